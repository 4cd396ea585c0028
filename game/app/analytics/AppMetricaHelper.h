/*
 * Gives analytics events one vocabulary and one shape: fixed key texts, a value that is a whole
 * number, a flag or a text, and an ordered list of key-value pairs. Callers such as MAnalytics go
 * through the static builders of Track, which take plain arguments and need no instance of the
 * class. ReportEvent is the one call here that takes a finished event name together with its list.
 */
#pragma once
// Event records for an analytics service that this game never connects: the builders only log
// what they would send (when MAnalytics' logging is on), and nothing is sent.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"

namespace tarnwick {

// The builders take a result as int and a scoped enum does not convert by itself, so a caller
// casts: static_cast<int>(RoundResults::Leave) passes 2. Renumbering a member therefore changes
// what the builders receive.
enum class RoundResults { Win = 0, Lose = 1, Leave = 2 };

class AppMetricaHelper : public engine::Behaviour {
public:
    struct ParametersNames {
        static constexpr const char* AD_AVAILABLE = "video_ads_available";
        static constexpr const char* AD_STARTED = "video_ads_started";
        static constexpr const char* AD_WATCH = "video_ads_watch";
        static constexpr const char* LEVEL_START = "level_start";
        static constexpr const char* LEVEL_FINISH = "level_finish";
        static constexpr const char* LEVEL_COMPLETED = "level_completed";
        static constexpr const char* LEVEL_RESULT = "level_result";
        static constexpr const char* AD_TYPE = "ad_type";
        static constexpr const char* AD_PLACEMENT = "placement";
        // Same text as RESULT below. Parameters is a vector and does not reject repeated keys, so
        // a list given both would carry "result" twice.
        static constexpr const char* AD_RESULT = "result";
        static constexpr const char* AD_CONNECTION = "connection";
        static constexpr const char* LEVEL_NUMBER = "level_number";
        static constexpr const char* LEVEL_NAME = "level_name";
        static constexpr const char* LEVEL_COUNT = "level_count";
        static constexpr const char* LEVEL_DIFFICULTY = "level_diff";
        static constexpr const char* LEVEL_LOOP = "level_loop";
        static constexpr const char* LEVEL_RANDOM = "level_random";
        static constexpr const char* RESULT = "result";
        static constexpr const char* TIME = "time";
        static constexpr const char* LEVEL = "level";
    };

    using Value = std::variant<std::int32_t, bool, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    class Track {
    public:
        static void LevelStart(int levelNumber, const std::string& levelName, int gamesPlayedCount,
                               int difficulty, int levelLoop, bool wasRandom);
        // Throws std::out_of_range for a result without a name.
        static void LevelFinish(int levelNumber, const std::string& levelName, int gamesPlayedCount,
                                int difficulty, int levelLoop, bool wasRandom, int result, int time);
        static void LevelResult(const std::string& levelName, int result);
        static void LevelCompleted(int level);
        // MAnalytics passes "success" or "not_available" as the result, and 1 or 0 as the
        // connection.
        static void AdAvailable(const std::string& adType, const std::string& placement,
                                const std::string& result, int connection);
        static void AdStarted(const std::string& adType, const std::string& placement,
                              const std::string& result, int connection);
        // Takes the four ad arguments, then the same six as LevelStart in the same order.
        // Neighbouring ints are interchangeable to the compiler, so a swapped pair still builds.
        static void AdWatch(const std::string& adType, const std::string& placement,
                            const std::string& result, int connection, int levelNumber,
                            const std::string& levelName, int gamesPlayedCount, int difficulty, int levelLoop,
                            bool wasRandom);
        // The sending step: this game sends nothing.
        static void ReportEvent(const std::string& eventName, const Parameters& parameters, bool sendBuffer);

        // "win", "lose" or "leaveToMenu".
        static std::string ResultText(int result);
    };
};

}  // namespace tarnwick
