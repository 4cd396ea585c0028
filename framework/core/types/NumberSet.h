#pragma once
// A list of included float intervals from which ranges are cut out. Intervals keep their place when
// trimmed; the upper part of a split goes to the end.
#include <optional>
#include <utility>
#include <vector>

namespace quillon {

class NumberSet {
public:
    using Interval = std::pair<float, float>;

    NumberSet(float lowLimit, float highLimit);

    const std::vector<Interval>& IncludedIntervals() const { return _includedIntervals; }
    void ExcludeInterval(float from, float to);
    // The first interval of the greatest length; none when that length is 0 or nothing is left.
    std::optional<Interval> GetLargestInterval() const;
    void LogNumberSet() const;

private:
    std::vector<Interval> _includedIntervals;
};

}  // namespace quillon
