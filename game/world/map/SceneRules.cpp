/*
 * Checks a built continent, the camera bounds and the world curves, each in its own function that
 * only reads its arguments and returns one text line per broken rule. An empty result means that
 * the function's checks passed. Problems are gathered rather than stopping at the first, except
 * when the continent lacks its single region, since there is then nothing further to inspect.
 */
#include "game/world/map/SceneRules.h"

#include <cmath>
#include <set>

#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"
#include "game/world/systems/ESAreaView.h"

namespace tarnwick {

std::vector<std::string> ValidateBuiltMap(const CContinent& continent, int areaCount,
                                          const AreaColors& lockedColors) {
    std::vector<std::string> problems;
    if (continent.ChildRegions.size() != 1 || !continent.ChildRegions[0]) {
        problems.push_back("the continent must hold exactly one region");
        return problems;
    }
    const CRegion& region = *continent.ChildRegions[0];
    // Holds distinct, non-null areas only, so its size can be compared with areaCount at the end.
    // With three areas expected and one listed twice in place of another, the duplicate is
    // reported and so is the count of 2.
    std::set<const CArea*> seen;
    for (const auto& ref : region.ChildAreas) {
        const CArea* area = ref.Get();
        if (!area || !seen.insert(area).second)
            problems.push_back("the region lists an area twice or a missing one");
        // The missing entry is already reported; the checks below dereference the area.
        if (!area) continue;
        if (area->Cities.size() < 2) problems.push_back(area->MyName + " has fewer than 2 cities");
        for (const auto& city : area->Cities)
            if (city && city->GetSceneObject().ActiveSelf())
                problems.push_back(area->MyName + " shows a city while locked");
        if (!area->LockTransform || !area->LockTransform->ActiveSelf())
            problems.push_back(area->MyName + " has no lock shown");
        // The null tests come first so that the colour and order reads are never made on a missing
        // renderer. A single line covers all five failures.
        if (!area->StateSprite || !area->StateBorderSprite ||
            area->StateSprite->GetColor() != lockedColors.StateColor ||
            area->StateBorderSprite->GetColor() != lockedColors.BorderColor ||
            area->StateBorderSprite->SortingOrder() != ESAreaView::LockedBorderOrder)
            problems.push_back(area->MyName + " is not drawn in the locked colours");
    }
    if (static_cast<int>(seen.size()) != areaCount)
        problems.push_back("the region holds " + std::to_string(seen.size()) + " areas instead of " +
                           std::to_string(areaCount));
    return problems;
}

std::vector<std::string> ValidateCameraRange(const MapAsset& map, float orthographicSize, float aspect) {
    std::vector<std::string> problems;
    const engine::Rect& b = map.cameraBounds;
    for (const MapArea& area : map.areas)
        if (area.bounds.XMin() < b.XMin() || area.bounds.YMin() < b.YMin() || area.bounds.XMax() > b.XMax() ||
            area.bounds.YMax() > b.YMax())
            problems.push_back(area.name + " lies outside the camera's bounds");
    // The size is half the view's height: size 5 at aspect 0.5 needs bounds at least 10 high and 5
    // wide. An exact fit passes.
    if (b.height < 2 * orthographicSize || b.width < 2 * orthographicSize * aspect)
        problems.push_back("the camera's bounds are smaller than a view of size " +
                           std::to_string(orthographicSize));
    return problems;
}

std::vector<std::string> ValidateWorldCurves(const WorldCurves& c) {
    std::vector<std::string> problems;
    // Only the value at time 1 is tested, with a tolerance of 0.0001 for float rounding; the shape
    // before it is free.
    auto endsAt = [&](const engine::AnimationCurve& curve, float value, const std::string& name) {
        if (std::fabs(curve.Evaluate(1) - value) > 1e-4f)
            problems.push_back(name + " does not end at " + std::to_string(value));
    };
    endsAt(c.citySizeX, 1, "the city pop-in X curve");
    endsAt(c.citySizeY, 1, "the city pop-in Y curve");
    endsAt(c.mergeScale, 0, "the merge scale curve");
    endsAt(c.cityCoinX, 0, "the coin bounce X curve");
    endsAt(c.cityCoinY, 0, "the coin bounce Y curve");
    endsAt(c.mergeMovement, 1, "the merge movement curve");
    return problems;
}

}  // namespace tarnwick
