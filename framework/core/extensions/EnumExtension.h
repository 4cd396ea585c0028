#pragma once
// Enumeration helpers. C++ cannot list an enumeration's names, so each enumeration that uses these
// declares them once:
//     template <> struct quillon::EnumEntries<Fruit> {
//         static constexpr std::array values{Fruit::Apple, Fruit::Pear};  // one per name, as declared
//     };
#include <algorithm>
#include <type_traits>
#include <vector>

#include "framework/core/extensions/IEnumerableExtension.h"

namespace quillon {

template <typename T>
struct EnumEntries;

class EnumExtension {
public:
    template <typename T>
    static int EntriesCount() {
        return static_cast<int>(EnumEntries<T>::values.size());
    }
    // One value per declared name, ascending by value read as an unsigned number.
    template <typename T>
    static std::vector<T> GetAllValues() {
        std::vector<T> values(EnumEntries<T>::values.begin(), EnumEntries<T>::values.end());
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::stable_sort(values.begin(), values.end(),
                         [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
        return values;
    }
    template <typename T>
    static T RandomFrom() {
        return IEnumerableExtension::GetRandomElement(GetAllValues<T>());
    }
    template <typename T>
    static T RandomFromWithExclude(T excludeValue) {
        auto values = GetAllValues<T>();
        std::erase(values, excludeValue);
        return IEnumerableExtension::GetRandomElement(values);
    }
};

}  // namespace quillon
