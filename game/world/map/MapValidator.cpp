/*
 * Checks a loaded map in stages and collects a line for each broken rule instead of stopping at
 * the first. ValidateMap runs the size and per-area checks, goes on to cities and links only if
 * those found nothing, and checks the unlock orders in either case. LoadValidatedMap puts loading
 * in front of this and hands out the map only when the list of problems is empty.
 */
#include "game/world/map/MapValidator.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/app/configs/DamagedAssets.h"

namespace tarnwick {

namespace {
// Indexes without a check, so both numbers must be valid; link targets are passed in only after
// Exists has accepted them.
std::string CityName(const MapAsset& map, int area, int city) {
    return map.areas[static_cast<std::size_t>(area)].name + "/" +
           map.areas[static_cast<std::size_t>(area)].cities[static_cast<std::size_t>(city)].name;
}

// Has to come before map.City, whose at() calls throw on an index out of range.
bool Exists(const MapAsset& map, MapCityRef ref) {
    return ref.area >= 0 && ref.area < static_cast<int>(map.areas.size()) && ref.city >= 0 &&
           ref.city < static_cast<int>(map.areas[static_cast<std::size_t>(ref.area)].cities.size());
}

// Shared edges count as inside, so an area may touch the camera's bounds.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.XMin() >= outer.XMin() && inner.YMin() >= outer.YMin() && inner.XMax() <= outer.XMax() &&
           inner.YMax() <= outer.YMax();
}

bool HasArea(const engine::Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

// Sizes the map is drawn and framed by: a map of zeros would fold every area into one corner.
void CheckExtents(const MapAsset& map, std::vector<std::string>& problems) {
    if (map.pixelsPerUnit <= 0) problems.push_back("pixelsPerUnit is not positive");
    if (map.paletteSize <= 0) problems.push_back("paletteSize is not positive");
    if (!HasArea(map.cameraBounds)) problems.push_back("the camera's bounds are empty");
    if (map.areas.empty()) problems.push_back("the map has no areas");
    for (const MapArea& area : map.areas) {
        if (!HasArea(area.bounds)) problems.push_back(area.name + " has empty bounds");
        if (area.pictureSize.x <= 0 || area.pictureSize.y <= 0)
            problems.push_back(area.name + " has pictures of no size");
    }
}

// Needs area.index to equal the area's position in map.areas, because the names and self
// references are built from it. ValidateMap calls this only after confirming that.
void CheckCities(const MapAsset& map, std::vector<std::string>& problems) {
    for (const MapArea& area : map.areas) {
        // A link to itself is refused below, so a lone city could never have a neighbour in its
        // own area.
        if (area.cities.size() < 2) problems.push_back(area.name + " has fewer than 2 cities");
        for (std::size_t c = 0; c < area.cities.size(); ++c) {
            const MapCity& city = area.cities[c];
            const std::string name = CityName(map, area.index, static_cast<int>(c));
            const MapCityRef self{area.index, static_cast<int>(c)};
            if (city.roadCurveOffsets.empty()) problems.push_back(name + " has no road curve offsets");
            bool linkedInside = false;
            for (const MapCityRef& link : city.links) {
                // A link back to the same city gets the same message as one out of range. Skipping
                // the rest matters, since the lookup of the other city would throw for a bad
                // index.
                if (!Exists(map, link) || link == self) {
                    problems.push_back(name + " links to a city that does not exist");
                    continue;
                }
                const MapCity& other = map.City(link);
                const float length = (other.position - city.position).Magnitude();
                // Exactly MinRoadLength passes, exactly MaxRoadLength is refused. A pair linked
                // both ways is measured from each end, so a bad length appears twice in the list.
                if (length >= MaxRoadLength || length < MinRoadLength)
                    problems.push_back(name + " to " + CityName(map, link.area, link.city) + " is " +
                                       std::to_string(length) + " units long");
                if (std::find(other.links.begin(), other.links.end(), self) == other.links.end())
                    problems.push_back(name + " to " + CityName(map, link.area, link.city) +
                                       " runs one way only");
                linkedInside = linkedInside || link.area == area.index;
            }
            // A car in an opened area must always find an opened neighbour.
            if (!linkedInside) problems.push_back(name + " has no neighbour in its own area");
        }
    }
}

void CheckOrders(const MapAsset& map, int provinceCount, std::vector<std::string>& problems) {
    if (static_cast<int>(map.chooseIt.size()) != provinceCount)
        problems.push_back("chooseIt has " + std::to_string(map.chooseIt.size()) + " entries instead of " +
                           std::to_string(provinceCount));
    for (std::size_t p = 0; p < map.chooseIt.size(); ++p) {
        // Counts how often each area is named; a complete order gives 1 everywhere. With 3 areas
        // the order {2, 0, 0} gives the counts 2, 0, 1 and is reported in one line, though it has
        // both a repeat and a gap.
        std::vector<int> seen(map.areas.size(), 0);
        bool bad = false;
        for (int a : map.chooseIt[p].childAreas) {
            if (a < 0 || a >= static_cast<int>(map.areas.size())) {
                bad = true;
                continue;
            }
            ++seen[static_cast<std::size_t>(a)];
        }
        if (bad || std::any_of(seen.begin(), seen.end(), [](int n) { return n != 1; }))
            problems.push_back("chooseIt[" + std::to_string(p) + "] does not hold every area exactly once");
    }
    // Province p and area p are the same place, so order p has to begin with p. The two lists may
    // differ in length here, hence the double bound.
    for (std::size_t p = 0; p < map.chooseIt.size() && p < map.areas.size(); ++p) {
        const auto& order = map.chooseIt[p].childAreas;
        if (order.empty() || order.front() != static_cast<int>(p))
            problems.push_back("chooseIt[" + std::to_string(p) + "] does not start at its home province");
    }
}
}  // namespace

std::vector<std::string> ValidateMap(const MapAsset& map, int provinceCount) {
    std::vector<std::string> problems;
    CheckExtents(map, problems);
    for (std::size_t i = 0; i < map.areas.size(); ++i) {
        const MapArea& area = map.areas[i];
        // The city checks and the unlock orders both treat this number as the position in the
        // list.
        if (area.index != static_cast<int>(i)) problems.push_back(area.name + " is not at its own index");
        if (area.colorPaletteNumber < 0 || area.colorPaletteNumber >= map.paletteSize)
            problems.push_back(area.name + " has a colour outside the palette");
        for (int n : area.neighbours) {
            // Skipped so that the colour lookup below stays in range.
            if (n < 0 || n >= static_cast<int>(map.areas.size())) continue;
            if (map.areas[static_cast<std::size_t>(n)].colorPaletteNumber == area.colorPaletteNumber)
                problems.push_back(area.name + " shares its colour with its neighbour " +
                                   map.areas[static_cast<std::size_t>(n)].name);
        }
        if (!Contains(map.cameraBounds, area.bounds))
            problems.push_back(area.name + " lies outside the camera's bounds");
    }
    // The city checks index by area.index, so they run only on a list that is still empty. Even
    // one unrelated problem, such as a colour outside the palette, leaves the cities unchecked in
    // this run.
    if (problems.empty()) CheckCities(map, problems);
    CheckOrders(map, provinceCount, problems);
    return problems;
}

std::optional<MapAsset> LoadValidatedMap(const std::string& path, int provinceCount) {
    const std::string file = std::filesystem::path(path).filename().string();
    std::optional<MapAsset> map = MapAsset::Load(path);
    // Load logs the cause itself, so only the damage report is added here.
    if (!map) {
        DamagedAssets::Report(file);
        return std::nullopt;
    }
    const std::vector<std::string> problems = ValidateMap(*map, provinceCount);
    if (problems.empty()) return map;
    for (const std::string& problem : problems) engine::Log::Error("[MapAsset]: " + path + ": " + problem);
    // The log receives all the problems, the report just the first. front() is valid because an
    // empty list has already returned the map.
    DamagedAssets::Report(file + ": " + problems.front());
    return std::nullopt;
}

}  // namespace tarnwick
