/*
 * Turns JSON nodes into typed values under strict checks, and reads and reports for
 * LoadConfigFile. Each ReadValue overload checks the node's type first and throws ConfigFieldError
 * through RequireField, with list elements named by index, as in "field[2]". LoadConfigFile
 * catches that error and passes it to ReportConfigError, which both logs it and records the file
 * in DamagedAssets.
 */
#include "game/app/configs/ConfigReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "game/app/configs/DamagedAssets.h"

namespace tarnwick {

namespace {
std::int64_t ReadInteger(const ConfigJson& node, const std::string& field, std::int64_t low,
                         std::int64_t high) {
    // A number written as 5.0 is stored as floating point and refused here, even though it has no
    // fraction.
    RequireField(node.is_number_integer(), field, "should be a whole number");
    // The parser stores non-negative whole numbers as unsigned. Comparing them unsigned matters
    // above the int64 range: 9223372036854775808 would turn negative if read as int64 and could
    // then pass the check below. `low` needs no test here because both callers pass a negative
    // one.
    if (node.is_number_unsigned()) {
        RequireField(node.get<std::uint64_t>() <= static_cast<std::uint64_t>(high), field, "is too large");
        return static_cast<std::int64_t>(node.get<std::uint64_t>());
    }
    const std::int64_t value = node.get<std::int64_t>();
    RequireField(value >= low && value <= high, field, "is out of range");
    return value;
}
float ReadFloat(const ConfigJson& node, const std::string& field) {
    RequireField(node.is_number(), field, "should be a number");
    const double value = node.get<double>();
    // Checked as double before narrowing: 1e39 is finite as a double but beyond the largest float,
    // about 3.4e38.
    RequireField(std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(), field,
                 "is out of range");
    return static_cast<float>(value);
}
}  // namespace

void ReadValue(const ConfigJson& node, const std::string& field, bool& out) {
    RequireField(node.is_boolean(), field, "should be true or false");
    out = node.get<bool>();
}
void ReadValue(const ConfigJson& node, const std::string& field, std::int32_t& out) {
    // The cast loses nothing because the range is already checked: 2147483648 fails as "is too
    // large" and -2147483649 as "is out of range".
    out = static_cast<std::int32_t>(ReadInteger(node, field, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
}
void ReadValue(const ConfigJson& node, const std::string& field, std::int64_t& out) {
    out = ReadInteger(node, field, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max());
}
void ReadValue(const ConfigJson& node, const std::string& field, float& out) {
    out = ReadFloat(node, field);
}
void ReadValue(const ConfigJson& node, const std::string& field, std::string& out) {
    RequireField(node.is_string(), field, "should be a text");
    out = node.get<std::string>();
}
void ReadValue(const ConfigJson& node, const std::string& field, engine::Color& out) {
    RequireField(node.is_array() && node.size() == 4, field, "should be [r, g, b, a]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = ReadFloat(node[i], field + "[" + std::to_string(i) + "]");
        // A component outside the range fails the load and is not clamped. `out` is assigned only
        // after all four pass.
        RequireField(c[i] >= 0 && c[i] <= 1, field + "[" + std::to_string(i) + "]", "should lie in 0 to 1");
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
}
void ReadValue(const ConfigJson& node, const std::string& field, engine::Vector3& out) {
    RequireField(node.is_array() && node.size() == 3, field, "should be [x, y, z]");
    out = engine::Vector3{ReadFloat(node[0], field + "[0]"), ReadFloat(node[1], field + "[1]"),
                          ReadFloat(node[2], field + "[2]")};
}
void ReadValue(const ConfigJson& node, const std::string& field, quillon::Int2& out) {
    RequireField(node.is_array() && node.size() == 2, field, "should be [x, y]");
    // Writes straight into `out`, so a bad y leaves x already changed; LoadConfigFile drops the
    // whole asset in that case.
    ReadValue(node[0], field + "[0]", out.x);
    ReadValue(node[1], field + "[1]", out.y);
}
void ReadValue(const ConfigJson& node, const std::string& field, engine::AnimationCurve& out) {
    RequireField(node.is_array() && !node.empty(), field, "should be a list of keys");
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string keyField = field + "[" + std::to_string(i) + "]";
        const ConfigJson& key = node[i];
        RequireField(key.is_array() && (key.size() == 2 || key.size() == 4), keyField,
                     "should be [time, value] or [time, value, inTangent, outTangent]");
        engine::Keyframe frame;
        frame.time = ReadFloat(key[0], keyField + "[0]");
        frame.value = ReadFloat(key[1], keyField + "[1]");
        // Tangents come as a pair or not at all; a key of two numbers keeps the defaults of
        // Keyframe.
        if (key.size() == 4) {
            frame.inTangent = ReadFloat(key[2], keyField + "[2]");
            frame.outTangent = ReadFloat(key[3], keyField + "[3]");
        }
        keys.push_back(frame);
    }
    out = engine::AnimationCurve(std::move(keys));
}

// `ok` tells an unreadable file from an empty one, since both give empty text. The unreadable one
// is reported here, so LoadConfigFile returns null without a second report; the empty one passes
// and fails later as not being JSON.
std::string ReadConfigText(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ok = false;
        ReportConfigError(path, "", "can't be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    ok = true;
    return text.str();
}

// For "core.json" and field "Levels[2]" the log line reads "[Configs]: core.json: Levels[2] should
// be a text", while DamagedAssets receives "core.json: Levels[2]" without the reason. An empty
// field leaves just the file name there.
void ReportConfigError(const std::filesystem::path& path, const std::string& field, const std::string& why) {
    std::string line = "[Configs]: " + path.filename().string() + ": ";
    if (!field.empty()) line += field + " ";
    engine::Log::Error(line + why);
    DamagedAssets::Report(path.filename().string() + (field.empty() ? "" : ": " + field));
}

}  // namespace tarnwick
