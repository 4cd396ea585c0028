#pragma once
// Walks and picks over sequences. Index-addressable sequences are walked by index with the count
// read again after every call, so elements appended by `action` are visited too; each element is
// handed over as a copy, which stays valid while `action` grows the sequence.
#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillon {

// The sequence yielded fewer elements than it was counted to hold.
class KeyNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IEnumerableExtension {
public:
    template <typename R, typename F>
    static void ForEach(R&& source, F&& action) {
        if constexpr (requires {
                          source.size();
                          source[std::size_t{0}];
                      }) {
            for (std::size_t i = 0; i < source.size(); ++i) {
                auto item = source[i];
                action(item);
            }
        } else {
            for (auto&& item : source) action(item);
        }
    }

    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomElement(const R& source) {
        const auto count = std::ranges::distance(source);
        if (count == 0) {
            engine::Log::Error("无法获取随机元素。 源 IEnumerable 为空。");
            throw std::out_of_range("source is empty");
        }
        const int index = engine::Random::Range(0, static_cast<int>(count));
        int at = 0;
        for (const auto& item : source)
            if (at++ == index) return item;
        engine::Log::Error("无法获取随机元素。 原因=未知。");
        throw KeyNotFound("random element");
    }

    template <std::ranges::input_range R, std::ranges::input_range S>
    static bool ContainsAllItems(const R& source, const S& target) {
        for (const auto& item : target)
            if (std::ranges::find(source, item) == std::ranges::end(source)) return false;
        return true;
    }
    template <std::ranges::input_range R, std::ranges::input_range S>
    static bool ContainsAnyItems(const R& source, const S& target) {
        for (const auto& item : target)
            if (std::ranges::find(source, item) != std::ranges::end(source)) return true;
        return false;
    }

    // Of several smallest keys, the first in `source`.
    template <std::ranges::forward_range R, typename K>
    static std::ranges::range_value_t<R> GetMinElement(const R& source, K keySelector) {
        return Extreme(source, keySelector, "Couldn't get min element. Source IEnumerable is empty.",
                       [](const auto& key, const auto& best) { return key < best; });
    }
    // Of several largest keys, the last in `source`.
    template <std::ranges::forward_range R, typename K>
    static std::ranges::range_value_t<R> GetMaxElement(const R& source, K keySelector) {
        return Extreme(source, keySelector, "Couldn't get max element. Source IEnumerable is empty.",
                       [](const auto& key, const auto& best) { return !(key < best); });
    }

private:
    template <typename R, typename K, typename Better>
    static std::ranges::range_value_t<R> Extreme(const R& source, K& keySelector, const char* emptyText,
                                                 Better better) {
        auto it = std::ranges::begin(source);
        const auto end = std::ranges::end(source);
        if (it == end) {
            engine::Log::Error(emptyText);
            throw std::out_of_range("source is empty");
        }
        auto best = it;
        auto bestKey = keySelector(*it);
        for (++it; it != end; ++it) {
            auto key = keySelector(*it);
            if (better(key, bestKey)) {
                best = it;
                bestKey = std::move(key);
            }
        }
        return *best;
    }
};

}  // namespace quillon
