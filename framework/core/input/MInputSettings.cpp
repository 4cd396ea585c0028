/*
 * Turns a JSON text file into an MInputSettings value. Load fills a local value field by field
 * through Read and stops at the first failure, which is logged, so a caller gets a complete set or
 * none.
 */
#include "framework/core/input/MInputSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace quillon {
namespace {

template <typename T>
bool Read(const nlohmann::json& json, const char* key, T& field, const std::string& path) {
    auto it = json.find(key);
    // An absent key counts as success and leaves the field at its initial value, so a file may
    // list just the settings it changes.
    if (it == json.end()) return true;
    // A bool takes only true or false, so 1 is refused; other fields take any JSON number, whole
    // or fractional.
    const bool ok = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
    if (!ok) {
        engine::Log::Error("[MInput]: " + path + ": field " + key + " has the wrong type");
        return false;
    }
    field = it->get<T>();
    return true;
}

}  // namespace

std::optional<MInputSettings> MInputSettings::Load(const std::string& path) {
    const std::optional<std::string> text = engine::ReadTextFile(path);
    if (!text) {
        engine::Log::Error("[MInput]: " + path + " can't be read");
        return std::nullopt;
    }
    // With exceptions turned off, malformed or empty text gives a discarded value, which the next
    // check rejects.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("[MInput]: " + path + " is not a JSON object");
        return std::nullopt;
    }
    MInputSettings s;
// The JSON key is the member's own name, so renaming a member also changes the file format.
#define QUILLON_READ(name) \
    if (!Read(json, #name, s.name, path)) return std::nullopt
    QUILLON_READ(_tapMaxHoldTime);
    QUILLON_READ(_dJoystickMinInputDistanceFromAnchor);
    QUILLON_READ(_dJoystickMaxInputDistanceFromAnchor);
    QUILLON_READ(_anchorPointMaxDistance);
    QUILLON_READ(_useSmoothAnchorMovement);
    QUILLON_READ(_anchorPointVelocity);
    QUILLON_READ(_sJoystickMinInputDistanceFromAnchor);
    QUILLON_READ(_sJoystickMaxInputDistanceFromAnchor);
    QUILLON_READ(_usePresetAnchorPosition);
    QUILLON_READ(_horizontalSwipeSensitivity);
    QUILLON_READ(_verticalSwipeSensitivity);
    QUILLON_READ(_directionalSwipeSensitivity);
    QUILLON_READ(_secondHorizontalSwipeSensitivity);
    QUILLON_READ(_secondVerticalSwipeSensitivity);
    QUILLON_READ(_secondDirectionalSwipeSensitivity);
    QUILLON_READ(_swipeResetDistanceYCoef);
    QUILLON_READ(_swipeResetDistanceXCoef);
    QUILLON_READ(_swipeResetDistance);
    QUILLON_READ(_pointerPositionTimeAgoTime);
#undef QUILLON_READ
    return s;
}

}  // namespace quillon
