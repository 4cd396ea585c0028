/*
 * Keeps what is left of a float range after pieces are cut out of it. The constructor starts with
 * one interval, ordering its limits first, and exclusions then edit the list in place; the queries
 * read that same list, so they reflect the cuts made so far.
 */
#include "framework/core/types/NumberSet.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"

namespace quillon {

NumberSet::NumberSet(float lowLimit, float highLimit)
    : _includedIntervals{{std::min(lowLimit, highLimit), std::max(lowLimit, highLimit)}} {}

void NumberSet::ExcludeInterval(float from, float to) {
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // Fixed before the loop, so upper parts appended by a split are not visited again.
    const std::size_t count = _includedIntervals.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied rather than bound by reference, because element i is overwritten before b is read
        // for the appended part.
        const auto [a, b] = _includedIntervals[i];
        if (hi < a || lo > b) continue;
        // Cutting 4 to 6 out of (0, 10) leaves (0, 4) here and appends (6, 10).
        if (a < lo && hi < b) {
            _includedIntervals[i] = {a, lo};
            _includedIntervals.emplace_back(hi, b);
        } else if (lo <= a && hi >= b) {
            // An empty placeholder keeps the indices steady during the loop; the erase at the end
            // drops it.
            _includedIntervals[i] = {0.0f, 0.0f};
        } else if (lo > a && hi > b) {
            _includedIntervals[i] = {a, lo};
        } else if (lo < a && hi < b) {
            _includedIntervals[i] = {hi, b};
        } else {
            engine::Log::Warning("[NumberSet]: Couldn't exclude interval.");
        }
    }
    std::erase_if(_includedIntervals, [](const Interval& v) { return v.first == v.second; });
}

std::optional<NumberSet::Interval> NumberSet::GetLargestInterval() const {
    float largest = 0;
    for (const auto& [a, b] : _includedIntervals) largest = std::max(largest, b - a);
    if (largest == 0) return std::nullopt;
    // The exact comparison works because largest is one of these same differences, unchanged.
    for (const auto& interval : _includedIntervals)
        if (interval.second - interval.first == largest) return interval;
    return std::nullopt;
}

void NumberSet::LogNumberSet() const {
    engine::Log::Info("--- NumberSet current state ---");
    for (const auto& [a, b] : _includedIntervals) {
        std::ostringstream line;
        line << " ---> (" << a << ", " << b << ")";
        engine::Log::Info(line.str());
    }
    engine::Log::Info("-------------------------------");
}

}  // namespace quillon
