#pragma once
// Typed values in the engine's preference store: flags as 1 or 0, 64-bit integers as Base64 of
// their 8 bytes (least significant first), colours as "#RRGGBBAA". Nothing here saves the store.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace quillon {

class Prefs {
public:
    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t deflt);
    static void SetBool(const std::string& key, bool state);
    static bool GetBool(const std::string& key, bool deflt);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& deflt);
    static void SetLong(const std::string& key, std::int64_t value);
    // Anything but Base64 of exactly 8 bytes answers `dflt`.
    static std::int64_t GetLong(const std::string& key, std::int64_t dflt);
    static bool ToggleBool(const std::string& key, bool deflt);
    static void SetColor(const std::string& key, const engine::Color& col);
    // A stored text that is no colour ("#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA") answers `deflt`.
    static engine::Color GetColor(const std::string& key, const engine::Color& deflt);
};

}  // namespace quillon
