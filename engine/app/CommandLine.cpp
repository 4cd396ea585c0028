/*
 * Reads the arguments in one pass from left to right and stops at the first error, which is left
 * in `error` rather than thrown or printed. Fields read before the error stay filled, so `error`
 * has to be checked before the rest is used. A repeated option replaces its earlier value, while
 * each --set adds a pair.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace engine {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    // Takes `i` by reference and moves it onto the value, so the loop does not read the value as
    // an option. A null return means `error` is already set.
    auto needValue = [&](int& i, const std::string& flag) -> const char* {
        if (i + 1 >= argc) {
            line.error = flag + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            if (const char* v = needValue(i, arg)) {
                long n = 0;
                std::string text = v;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
                // The number must use up the whole text: "12x" stops at the x and is refused, as
                // is a number too large for a long.
                if (ec != std::errc() || end != text.data() + text.size() || n < 1)
                    line.error = "--frames needs a positive whole number, not '" + text + "'";
                else
                    line.frames = n;
            }
        } else if (arg == "--time-step") {
            if (const char* v = needValue(i, arg)) {
                std::string text = v;
                double seconds = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
                // Written as !(seconds > 0) because from_chars accepts "nan", which would pass a
                // plain `seconds <= 0` test.
                if (ec != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 0.25)
                    line.error = "--time-step needs seconds above 0 and at most 0.25, not '" + text + "'";
                else
                    line.timeStep = seconds;
            }
        } else if (arg == "--screenshot") {
            if (const char* v = needValue(i, arg)) line.screenshot = v;
        } else if (arg == "--replay") {
            if (const char* v = needValue(i, arg)) line.replay = v;
        } else if (arg == "--stop-in-scene") {
            if (const char* v = needValue(i, arg)) line.stopInScene = v;
        } else if (arg == "--data-dir") {
            if (const char* v = needValue(i, arg)) line.dataDir = v;
        } else if (arg == "--set") {
            if (const char* v = needValue(i, arg)) {
                std::string kv = v;
                // Splits at the first '=': "a=b=c" gives key "a" and value "b=c", and "a=" gives
                // an empty value. An empty key is refused.
                auto eq = kv.find('=');
                if (eq == std::string::npos || eq == 0)
                    line.error = "--set needs key=value, not '" + kv + "'";
                else
                    line.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            }
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            line.error = "unknown option '" + arg + "'";
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: richmerge [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] "
           "[--set key=value]... [--time-step SECONDS] [--replay FILE] [--stop-in-scene NAME]\n";
}

}  // namespace engine
