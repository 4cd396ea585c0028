#pragma once
// The store as the game names it: the same ten operations as XPrefstore, forwarded unchanged.
#include <cstdint>
#include <string>

namespace orvik {

class Prefstore {
public:
    Prefstore() = default;

    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void DeleteAll();
    static void DeleteKey(const std::string& key);
    static bool HasKey(const std::string& key);
    static void Save();
};

}  // namespace orvik
