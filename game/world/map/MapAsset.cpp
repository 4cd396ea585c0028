/*
 * Parses the map's JSON into plain structs, checking the kind of each value it reads. Small typed
 * readers take a node together with its path in the document and throw when the node does not fit;
 * the city and area readers are built from them and extend the path as they descend. Load is the
 * one place that catches, so a caller gets either a complete map or nothing. Only the shape of the
 * data is checked here: whether indices point at real areas or cities is left open.
 */
#include "game/world/map/MapAsset.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace tarnwick {

namespace {
using nlohmann::json;

// Reading stops at the first bad field; the path names it for the log line.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into the parsed document, so it is good only while the root lives. The
// object test comes first so that a list or a number in this place is reported as a missing key
// with its path.
const json& Field(const json& node, const char* key, const std::string& at) {
    if (!node.is_object() || !node.contains(key)) throw FieldError(at + "." + key + " is missing");
    return node.at(key);
}

float Number(const json& node, const std::string& at) {
    if (!node.is_number()) throw FieldError(at + " is not a number");
    return node.get<float>();
}

// A number written as 3.0 is refused, since the parser stores it as floating point. The range is
// tested on a double before narrowing, so 3000000000 is reported instead of wrapping around in the
// int.
int Integer(const json& node, const std::string& at) {
    if (!node.is_number_integer()) throw FieldError(at + " is not an integer");
    const double value = node.get<double>();
    if (value < -1e9 || value > 1e9) throw FieldError(at + " is out of range");
    return static_cast<int>(node.get<long long>());
}

std::string Text(const json& node, const std::string& at) {
    if (!node.is_string()) throw FieldError(at + " is not a text");
    return node.get<std::string>();
}

const json& List(const json& node, const std::string& at) {
    if (!node.is_array()) throw FieldError(at + " is not a list");
    return node;
}

engine::Vector2 Point(const json& node, const std::string& at) {
    if (!node.is_array() || node.size() != 2) throw FieldError(at + " is not a point [x, y]");
    return {Number(node[0], at + "[0]"), Number(node[1], at + "[1]")};
}

// The four numbers share the box's own path, so an error names the box but not which of its
// corners is wrong.
engine::Rect Box(const json& node, const std::string& at) {
    if (!node.is_array() || node.size() != 4) throw FieldError(at + " is not a box [xMin, yMin, xMax, yMax]");
    return engine::Rect::MinMax(Number(node[0], at), Number(node[1], at), Number(node[2], at),
                                Number(node[3], at));
}

// Links are kept as raw index pairs, because the area they name may come later in the file and
// cannot be looked up yet.
MapCity ReadCity(const json& node, const std::string& at) {
    MapCity city;
    city.name = Text(Field(node, "name", at), at + ".name");
    city.position = {Number(Field(node, "x", at), at + ".x"), Number(Field(node, "y", at), at + ".y")};
    city.building = Integer(Field(node, "building", at), at + ".building");
    const json& links = List(Field(node, "links", at), at + ".links");
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Carries the position into the message: a bad third link of the first city in the first
        // area reads map.areas[0].cities[0].links[2].
        const std::string l = at + ".links[" + std::to_string(i) + "]";
        if (!links[i].is_array() || links[i].size() != 2)
            throw FieldError(l + " is not an [area, city] pair");
        city.links.push_back({Integer(links[i][0], l), Integer(links[i][1], l)});
    }
    const json& offsets = List(Field(node, "roadCurveOffsets", at), at + ".roadCurveOffsets");
    for (std::size_t i = 0; i < offsets.size(); ++i)
        city.roadCurveOffsets.push_back(
            Point(offsets[i], at + ".roadCurveOffsets[" + std::to_string(i) + "]"));
    return city;
}

// Fields are read in a fixed order and the first bad one ends the read, so a file with several
// mistakes reveals them one load at a time. Keys that are not asked for are ignored.
MapArea ReadArea(const json& node, const std::string& at) {
    MapArea area;
    area.index = Integer(Field(node, "index", at), at + ".index");
    area.name = Text(Field(node, "name", at), at + ".name");
    area.colorPaletteNumber = Integer(Field(node, "colorPaletteNumber", at), at + ".colorPaletteNumber");
    area.lock = Point(Field(node, "lock", at), at + ".lock");
    area.bounds = Box(Field(node, "bounds", at), at + ".bounds");
    for (const json& n : List(Field(node, "neighbours", at), at + ".neighbours"))
        area.neighbours.push_back(Integer(n, at + ".neighbours"));
    area.fillPicture = Text(Field(node, "fill", at), at + ".fill");
    area.borderPicture = Text(Field(node, "border", at), at + ".border");
    area.pictureOrigin = Point(Field(node, "origin", at), at + ".origin");
    area.pictureSize = Point(Field(node, "size", at), at + ".size");
    const json& cities = List(Field(node, "cities", at), at + ".cities");
    for (std::size_t i = 0; i < cities.size(); ++i)
        area.cities.push_back(ReadCity(cities[i], at + ".cities[" + std::to_string(i) + "]"));
    return area;
}
}  // namespace

std::optional<MapAsset> MapAsset::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    json root;
    try {
        // Thrown inside the try so that a file that does not open is logged in the same form as a
        // syntax error.
        if (!in) throw FieldError("the file cannot be opened");
        root = json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::Error("[MapAsset]: " + path + ": " + e.what());
        return std::nullopt;
    }
    // The map is local to this block, so a failure halfway drops the areas already read. Catching
    // std::exception covers the parser library's own errors as well as FieldError.
    try {
        MapAsset map;
        map.pixelsPerUnit = Integer(Field(root, "pixelsPerUnit", "map"), "map.pixelsPerUnit");
        map.paletteSize = Integer(Field(root, "paletteSize", "map"), "map.paletteSize");
        map.cameraBounds = Box(Field(root, "cameraBounds", "map"), "map.cameraBounds");
        const json& areas = List(Field(root, "areas", "map"), "map.areas");
        for (std::size_t i = 0; i < areas.size(); ++i)
            map.areas.push_back(ReadArea(areas[i], "map.areas[" + std::to_string(i) + "]"));
        const json& orders = List(Field(root, "chooseIt", "map"), "map.chooseIt");
        // The position in this list is the province index, so the entries must be kept in file
        // order.
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const std::string at = "map.chooseIt[" + std::to_string(i) + "]";
            MapUnlockOrder order;
            order.names = Text(Field(orders[i], "names", at), at + ".names");
            for (const json& a : List(Field(orders[i], "childAreas", at), at + ".childAreas"))
                order.childAreas.push_back(Integer(a, at + ".childAreas"));
            map.chooseIt.push_back(std::move(order));
        }
        return map;
    } catch (const std::exception& e) {
        engine::Log::Error("[MapAsset]: " + path + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace tarnwick
