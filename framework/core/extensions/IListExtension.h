#pragma once
// In-place reordering of random-access lists.
#include <random>
#include <utility>

namespace quillon {

class IListExtension {
public:
    // Fisher–Yates from the end, drawing from the class's own generator only.
    template <typename L>
    static void Shuffle(L& list) {
        auto n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<decltype(n)> pick(0, n - 1);
            const auto k = pick(Generator());
            std::swap(list[k], list[n - 1]);
            --n;
        }
    }
    // Out-of-range indices raise the list's own std::out_of_range.
    template <typename L>
    static L& Swap(L& list, int indexA, int indexB) {
        auto saved = list.at(indexA);
        list.at(indexA) = list.at(indexB);
        list.at(indexB) = std::move(saved);
        return list;
    }
    // The shared generator, seeded from the clock when first used.
    static std::mt19937& Generator();
};

}  // namespace quillon
