/*
 * Turns level and ad happenings into named events with ordered name and value pairs, and writes
 * them to the engine log. The Track methods build a parameter list, through the shared level and
 * ad builders where those fit, and pass it to Emit, which drops the event unless MAnalytics has
 * logging enabled. No state is kept here between calls, so the order of log lines follows the
 * order of calls.
 */
#include "game/app/analytics/AppMetricaHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/app/analytics/MAnalytics.h"

namespace tarnwick {

namespace {
using Names = AppMetricaHelper::ParametersNames;
using Parameters = AppMetricaHelper::Parameters;

// Tries the integer and the bool first; a value holding neither must be a string, or std::get
// throws std::bad_variant_access. 7 becomes "7" and true becomes "True", with a capital.
std::string Text(const AppMetricaHelper::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return std::get<std::string>(value);
}

void Emit(const std::string& eventName, const Parameters& parameters) {
    // Callers have built their parameters by this point, so a bad result code throws even while
    // logging is off.
    if (!MAnalytics::LogEnabled()) return;
    engine::Log::Info("[AppMetrica]: " + eventName);
    for (const auto& [name, value] : parameters) engine::Log::Info("\t " + name + " = " + Text(value));
}

// The order here is the order of the log lines; callers append their own pairs after these six.
Parameters LevelParameters(int levelNumber, const std::string& levelName, int gamesPlayedCount,
                           int difficulty, int levelLoop, bool wasRandom) {
    return {{Names::LEVEL_NUMBER, levelNumber},     {Names::LEVEL_NAME, levelName},
            {Names::LEVEL_COUNT, gamesPlayedCount}, {Names::LEVEL_DIFFICULTY, difficulty},
            {Names::LEVEL_LOOP, levelLoop},         {Names::LEVEL_RANDOM, wasRandom}};
}
Parameters AdParameters(const std::string& adType, const std::string& placement, const std::string& result,
                        int connection) {
    return {{Names::AD_TYPE, adType},
            {Names::AD_PLACEMENT, placement},
            {Names::AD_RESULT, result},
            {Names::AD_CONNECTION, connection}};
}
}  // namespace

std::string AppMetricaHelper::Track::ResultText(int result) {
    switch (result) {
        case 0:
            return "win";
        case 1:
            return "lose";
        case 2:
            return "leaveToMenu";
        default:
            // Codes outside 0 to 2 throw instead of being logged under a made-up name.
            throw std::out_of_range("result");
    }
}

void AppMetricaHelper::Track::LevelStart(int levelNumber, const std::string& levelName, int gamesPlayedCount,
                                         int difficulty, int levelLoop, bool wasRandom) {
    Emit(Names::LEVEL_START,
         LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom));
}

void AppMetricaHelper::Track::LevelFinish(int levelNumber, const std::string& levelName, int gamesPlayedCount,
                                          int difficulty, int levelLoop, bool wasRandom, int result,
                                          int time) {
    Parameters parameters =
        LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom);
    // Converted before anything is emitted: a result of 3 throws here and neither event is logged.
    parameters.emplace_back(Names::RESULT, ResultText(result));
    parameters.emplace_back(Names::TIME, time);
    Emit(Names::LEVEL_FINISH, parameters);
    // One finished level gives two events. With result 1 the first carries "lose" among its eight
    // parameters, and the second pairs the level name with "lose".
    LevelResult(levelName, result);
}

void AppMetricaHelper::Track::LevelResult(const std::string& levelName, int result) {
    // The level's name is itself the parameter name, so the key varies from level to level.
    Emit(Names::LEVEL_RESULT, {{levelName, ResultText(result)}});
}

void AppMetricaHelper::Track::LevelCompleted(int level) {
    Emit(Names::LEVEL_COMPLETED, {{Names::LEVEL, level}});
}

void AppMetricaHelper::Track::AdAvailable(const std::string& adType, const std::string& placement,
                                          const std::string& result, int connection) {
    Emit(Names::AD_AVAILABLE, AdParameters(adType, placement, result, connection));
}

void AppMetricaHelper::Track::AdStarted(const std::string& adType, const std::string& placement,
                                        const std::string& result, int connection) {
    Emit(Names::AD_STARTED, AdParameters(adType, placement, result, connection));
}

void AppMetricaHelper::Track::AdWatch(const std::string& adType, const std::string& placement,
                                      const std::string& result, int connection, int levelNumber,
                                      const std::string& levelName, int gamesPlayedCount, int difficulty,
                                      int levelLoop, bool wasRandom) {
    Parameters parameters = AdParameters(adType, placement, result, connection);
    // The returned list is a temporary that lives until the loop ends, so its pairs can be moved
    // out. The four ad pairs stay ahead of the six level pairs.
    for (auto& p :
         LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom))
        parameters.push_back(std::move(p));
    Emit(Names::AD_WATCH, parameters);
}

void AppMetricaHelper::Track::ReportEvent(const std::string&, const Parameters&, bool) {}

}  // namespace tarnwick
