/*
 * Turns the colour scheme configuration and a level into a decision, without logging or drawing a
 * random number itself. The data checks come first, then the forced index, the single scheme and
 * last the change logic, so an earlier rule wins over a later one.
 */
#include "game/app/managers/ColorSchemeChoice.h"

#include <unordered_set>

namespace tarnwick {

namespace {
ColorSchemeChoice None(std::string problem) {
    return {ColorSchemeChoice::Kind::None, -1, std::move(problem)};
}
ColorSchemeChoice Index(int index, std::string problem = {}) {
    return {ColorSchemeChoice::Kind::Index, index, std::move(problem)};
}
}  // namespace

ColorSchemeChoice ChooseColorScheme(const ColorSchemesConfig& config, int level) {
    const int count = static_cast<int>(config.ColorSchemesList.size());
    if (count == 0) return None("the configuration lists no colour scheme");
    for (int i = 0; i < count; ++i) {
        // A fresh set for each scheme: two schemes may share a material, one scheme may not repeat
        // it.
        std::unordered_set<std::string> seen;
        for (const std::string& material : config.ColorSchemesList[i].ColoredMaterialsList)
            if (!seen.insert(material).second)
                return None("scheme " + std::to_string(i) + " lists the material \"" + material + "\" twice");
    }
    if (config.ForceSpecificScheme) {
        if (config.ForcedSchemeIndex < 0 || config.ForcedSchemeIndex >= count)
            return None("the forced scheme index " + std::to_string(config.ForcedSchemeIndex) +
                        " is outside the list of " + std::to_string(count));
        return Index(config.ForcedSchemeIndex);
    }
    if (count == 1) return Index(0);
    if (config.ChangeLogic == ColorSchemeChangeLogic::ChangeWithLevelProgression) {
        if (config.Interval < 1)
            return Index(0, "the interval " + std::to_string(config.Interval) +
                                " is below 1; the scheme does not change with the level");
        // With an interval of 3 and 3 schemes, level 7 gives step 2 and scheme 2, while level 9
        // gives step 3 and wraps to scheme 0. A negative level counts as 0.
        const int steps = (level < 0 ? 0 : level) / config.Interval;
        return Index(steps % count);
    }
    // The index stays -1 here; the caller draws one.
    return {ColorSchemeChoice::Kind::Random, -1, {}};
}

}  // namespace tarnwick
