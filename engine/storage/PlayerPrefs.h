#pragma once
// The static road to the application's one preference store. The app installs its store at start
// and uninstalls it (Install(nullptr)) before destroying it. With nothing installed, reads answer
// their default and writes are dropped with a warning.
#include <cstdint>
#include <string>

namespace engine {

class PrefStore;

class PlayerPrefs {
public:
    static void Install(PrefStore* store);
    static PrefStore* Installed();

    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits every change since the last save. Inside a PrefCommit it answers true and leaves the
    // commit to the end of the outermost one.
    static bool Save();

private:
    friend class PrefCommit;
    static int& OpenCommits();
};

}  // namespace engine
