/*
 * Keeps one process-wide table of text settings behind static functions. LoadFile turns the fields
 * of a JSON object into texts, Set writes a single key, and Get and Has look keys up without
 * adding them. The last write to a key wins, so the file has to be loaded before the overrides
 * meant to beat it.
 */
#include "engine/app/Settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace engine {

namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    const std::optional<std::string> text = ReadTextFile(file.string());
    if (!text) {
        Log::Error("Settings file " + file.string() + " can't be read; it is ignored");
        return false;
    }
    // With exceptions turned off, bad input comes back as a discarded value, and both checks run
    // before the table is touched.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Settings file " + file.string() + " is not a JSON object; it is ignored");
        return false;
    }
    for (auto& [key, value] : json.items()) {
        // get drops the JSON quotes that dump would keep; numbers and booleans take their JSON
        // spelling, so true is stored as "true".
        if (value.is_string())
            Values()[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            Values()[key] = value.dump();
        else
            Log::Error("Settings file " + file.string() + ": field '" + key +
                       "' is not a text; it is ignored");
    }
    return true;
}

void Settings::Set(const std::string& key, std::string value) {
    Values()[key] = std::move(value);
}

std::string Settings::Get(const std::string& key, const std::string& defaultValue) {
    auto it = Values().find(key);
    return it == Values().end() ? defaultValue : it->second;
}

bool Settings::Has(const std::string& key) {
    return Values().count(key) > 0;
}
void Settings::Clear() {
    Values().clear();
}
const std::map<std::string, std::string>& Settings::All() {
    return Values();
}

}  // namespace engine
