/*
 * Passes each preference operation to engine::PlayerPrefs and, while EnableLog is true, writes a
 * trace line for reads and writes of values. Writes are traced after the store call and reads
 * before it. DeleteAll, DeleteKey, HasKey and Save leave no trace.
 */
#include "services/storage/XPrefstore.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace orvik {
namespace {
// Gives the shortest text that reads back as the same float, so 0.1f is traced as "0.1". That form
// fits easily in 64 characters. to_chars writes no terminating zero, so the end has to come from
// result.ptr.
std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

// Does not test EnableLog itself; callers do, which spares them the number-to-text work when
// tracing is off.
void XPrefstore::Trace(const char* operation, const std::string& key, const std::string& value) {
    engine::Log::Info(engine::Log::Concat("====", operation, "==XPrefstore==", key, ",", value, "=="));
}

void XPrefstore::SetInt(const std::string& key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    if (EnableLog) Trace("SetInt", key, std::to_string(value));
}

// With 12 stored under "coins", GetInt("coins", 0) traces "====GetInt==XPrefstore==coins,0==" and
// returns 12.
std::int32_t XPrefstore::GetInt(const std::string& key, std::int32_t defaultValue) {
    if (EnableLog) Trace("GetInt", key, std::to_string(defaultValue));
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void XPrefstore::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    if (EnableLog) Trace("SetString", key, value);
}

std::string XPrefstore::GetString(const std::string& key, const std::string& defaultValue) {
    if (EnableLog) Trace("GetString", key, defaultValue);
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void XPrefstore::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
    if (EnableLog) Trace("SetFloat", key, FloatText(value));
}

float XPrefstore::GetFloat(const std::string& key, float defaultValue) {
    if (EnableLog) Trace("GetFloat", key, FloatText(defaultValue));
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

void XPrefstore::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
}
void XPrefstore::DeleteKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
}
bool XPrefstore::HasKey(const std::string& key) {
    return engine::PlayerPrefs::HasKey(key);
}
void XPrefstore::Save() {
    engine::PlayerPrefs::Save();
}

}  // namespace orvik
