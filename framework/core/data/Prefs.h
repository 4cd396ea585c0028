#pragma once
// Typed values in the application's preference store, through XPrefstore like every other reader
// and writer: flags as 1 or 0, 64-bit integers as Base64 of their 8 bytes (least significant
// first; see Int64Text.h), colours as "#RRGGBBAA". Nothing here saves the store.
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
    // Base64 of exactly 8 bytes, or the decimal text a DataManager binding writes; an absent key or
    // empty text answers `dflt`, anything else answers `dflt` with a warning.
    static std::int64_t GetLong(const std::string& key, std::int64_t dflt);
    static bool ToggleBool(const std::string& key, bool deflt);
    static void SetColor(const std::string& key, const engine::Color& col);
    // A stored text that is no colour ("#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA") answers `deflt`
    // with a warning.
    static engine::Color GetColor(const std::string& key, const engine::Color& deflt);
};

}  // namespace quillon
