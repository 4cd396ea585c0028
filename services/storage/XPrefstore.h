#pragma once
// Static operations on the application's preference store; each hands its arguments unchanged to
// the store and answers the store's answer, adding an optional trace line per read or write.
// Every reader and writer of preferences above the engine comes this way (Prefstore is this class
// under the game's name; the framework's Prefs and DataManager use it), so the trace sees them all.
//
// The store holds 32-bit integers, floats and texts. A read of a key that holds another type
// answers the default and the engine's store logs a warning; each read is one lookup.
#include <cstdint>
#include <string>

#include "engine/storage/PrefCommit.h"

namespace orvik {

class XPrefstore {
public:
    XPrefstore() = default;

    // Opened around one game action: Save() calls inside it are held, and the action's spend and
    // grant reach the disk in one commit when the outermost one ends.
    using Commit = engine::PrefCommit;

    // Traces every read and write while true. A read traces the default it was given.
    static inline bool EnableLog = false;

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

private:
    static void Trace(const char* operation, const std::string& key, const std::string& value);
};

}  // namespace orvik
