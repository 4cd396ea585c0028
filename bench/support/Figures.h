#pragma once
// Timing and reporting for the benches of the real screens: a figure is timed in repeated runs
// (the mean per frame of each run), and reported as min/median/max over the runs beside the
// median of its anchor measured in the same process. Each figure is one line starting with
// "ROW" and tab-separated fields, which bench/run_real_screens.sh gathers into one table:
//   ROW  figure  what was drawn  anchor  anchor median  goal  min  median  max  unit  ratio
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

// Milliseconds per call of `timed`, averaged over `calls`; `between` runs untimed before each call.
inline double MillisecondsPerCall(int calls, const std::function<void()>& timed,
                                  const std::function<void()>& between = {}) {
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (int i = 0; i < calls; ++i) {
        if (between) between();
        const auto start = Clock::now();
        timed();
        spent += Clock::now() - start;
    }
    return std::chrono::duration<double, std::milli>(spent).count() / calls;
}

inline std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// One line of the table; `ratio` is the figure's median over the anchor's median.
inline void PrintRow(const std::string& figure, const std::string& drew, const std::string& anchor,
                     double anchorMedian, const std::string& goal, Spread measured, const std::string& unit,
                     int decimals = 3) {
    const double ratio = anchorMedian > 0 ? measured.median / anchorMedian : 0;
    std::printf("ROW\t%s\t%s\t%s\t%s %s\t%s\t%s\t%s\t%s\t%s\t%sx\n", figure.c_str(), drew.c_str(),
                anchor.c_str(), Fixed(anchorMedian, decimals).c_str(), unit.c_str(), goal.c_str(),
                Fixed(measured.min, decimals).c_str(), Fixed(measured.median, decimals).c_str(),
                Fixed(measured.max, decimals).c_str(), unit.c_str(),
                Fixed(ratio, ratio < 0.1 ? 4 : 2).c_str());
    std::fflush(stdout);
}

}  // namespace bench
