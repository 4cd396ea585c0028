#pragma once
// Reading configuration assets from JSON into plain structs. A field that is missing, of the
// wrong type or out of its range raises ConfigFieldError naming the field; LoadConfigFile turns
// that into one logged error naming the file and the field, and answers null.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/curves/AnimationCurve.h"
#include "framework/core/types/Int2.h"

namespace tarnwick {

using ConfigJson = nlohmann::ordered_json;

class ConfigFieldError : public std::runtime_error {
public:
    ConfigFieldError(std::string field, const std::string& why)
        : std::runtime_error(why), Field(std::move(field)) {}
    std::string Field;
};

// The editor's clamp: below `low` gives `low`, else above `high` gives `high` (so an empty range
// [0, -1] turns 0 or more into -1 and a negative value into 0).
inline std::int32_t ClampLikeEditor(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

// Fails the load when `ok` is false.
inline void RequireField(bool ok, const std::string& field, const std::string& why) {
    if (!ok) throw ConfigFieldError(field, why);
}

void ReadValue(const ConfigJson& node, const std::string& field, bool& out);
void ReadValue(const ConfigJson& node, const std::string& field, std::int32_t& out);
void ReadValue(const ConfigJson& node, const std::string& field, std::int64_t& out);
void ReadValue(const ConfigJson& node, const std::string& field, float& out);
void ReadValue(const ConfigJson& node, const std::string& field, std::string& out);
// [r, g, b, a], each 0 to 1.
void ReadValue(const ConfigJson& node, const std::string& field, engine::Color& out);
void ReadValue(const ConfigJson& node, const std::string& field, engine::Vector3& out);
void ReadValue(const ConfigJson& node, const std::string& field, quillon::Int2& out);
// [[time, value, inTangent, outTangent], ...] with at least one key.
void ReadValue(const ConfigJson& node, const std::string& field, engine::AnimationCurve& out);

// Records read themselves from an object (declared first so lists of records in any namespace
// find it).
template <typename T>
requires requires(T& t, const ConfigJson& j, const std::string& f) {
    t.ReadFrom(j, f);
}
void ReadValue(const ConfigJson& node, const std::string& field, T& out);

template <typename T>
void ReadValue(const ConfigJson& node, const std::string& field, std::vector<T>& out) {
    RequireField(node.is_array(), field, "should be a list");
    out.clear();
    for (std::size_t i = 0; i < node.size(); ++i) {
        T item{};
        ReadValue(node[i], field + "[" + std::to_string(i) + "]", item);
        out.push_back(std::move(item));
    }
}

// Records read themselves from an object.
template <typename T>
requires requires(T& t, const ConfigJson& j, const std::string& f) {
    t.ReadFrom(j, f);
}
void ReadValue(const ConfigJson& node, const std::string& field, T& out) {
    RequireField(node.is_object(), field, "should be an object");
    out.ReadFrom(node, field);
}

// Enumerations are stored as their numbers; `valid` says which numbers exist.
template <typename E>
requires std::is_enum_v<E>
void ReadEnum(const ConfigJson& node, const std::string& field, E& out,
              const std::function<bool(int)>& valid) {
    std::int32_t number = 0;
    ReadValue(node, field, number);
    RequireField(valid(number), field, "has no member " + std::to_string(number));
    out = static_cast<E>(number);
}

// A field the asset must carry.
template <typename T>
void Required(const ConfigJson& object, const std::string& owner, const char* name, T& out) {
    const std::string field = owner + "." + name;
    RequireField(object.contains(name), field, "is missing");
    ReadValue(object[name], field, out);
}
// A field with a code default: absent keeps `out`.
template <typename T>
void Optional(const ConfigJson& object, const std::string& owner, const char* name, T& out) {
    if (object.contains(name)) ReadValue(object[name], owner + "." + name, out);
}

// Reads the file and hands its top-level object to `read`; null (one logged error) on failure.
template <typename T>
std::shared_ptr<T> LoadConfigFile(const std::filesystem::path& path,
                                  const std::function<void(const ConfigJson&, T&)>& read);
std::string ReadConfigText(const std::filesystem::path& path, bool& ok);
void ReportConfigError(const std::filesystem::path& path, const std::string& field, const std::string& why);

template <typename T>
std::shared_ptr<T> LoadConfigFile(const std::filesystem::path& path,
                                  const std::function<void(const ConfigJson&, T&)>& read) {
    bool ok = false;
    const std::string text = ReadConfigText(path, ok);
    if (!ok) return nullptr;
    ConfigJson root;
    try {
        root = ConfigJson::parse(text);
    } catch (const std::exception& e) {
        ReportConfigError(path, "", std::string("is not JSON: ") + e.what());
        return nullptr;
    }
    if (!root.is_object()) {
        ReportConfigError(path, "", "should hold one object");
        return nullptr;
    }
    auto asset = std::make_shared<T>();
    try {
        read(root, *asset);
    } catch (const ConfigFieldError& e) {
        ReportConfigError(path, e.Field, e.what());
        return nullptr;
    }
    return asset;
}

}  // namespace tarnwick
