#pragma once
// Deployment settings: a flat JSON object of texts in "settings.json" beside the save, overridden
// by "--set key=value" on the command line. Code reads them with a default; nothing deployment-
// specific is built into the code.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // Reads the file if it exists; a malformed file is a logged error and changes nothing.
    static bool LoadFile(const std::filesystem::path& file);
    static void Set(const std::string& key, std::string value);
    static std::string Get(const std::string& key, const std::string& defaultValue = "");
    static bool Has(const std::string& key);
    static void Clear();
    static const std::map<std::string, std::string>& All();
};

}  // namespace engine
