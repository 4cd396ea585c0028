/*
 * Hands each call to the XPrefstore operation of the same name, with key, value and default
 * unchanged, and returns its answer. No state is kept here and no value is checked or converted,
 * so the rules on types and defaults are those of the layer below.
 */
#include "services/storage/Prefstore.h"

#include "services/storage/XPrefstore.h"

namespace orvik {

void Prefstore::SetInt(const std::string& key, std::int32_t value) {
    XPrefstore::SetInt(key, value);
}
std::int32_t Prefstore::GetInt(const std::string& key, std::int32_t defaultValue) {
    return XPrefstore::GetInt(key, defaultValue);
}
void Prefstore::SetString(const std::string& key, const std::string& value) {
    XPrefstore::SetString(key, value);
}
std::string Prefstore::GetString(const std::string& key, const std::string& defaultValue) {
    return XPrefstore::GetString(key, defaultValue);
}
void Prefstore::SetFloat(const std::string& key, float value) {
    XPrefstore::SetFloat(key, value);
}
float Prefstore::GetFloat(const std::string& key, float defaultValue) {
    return XPrefstore::GetFloat(key, defaultValue);
}
void Prefstore::DeleteAll() {
    XPrefstore::DeleteAll();
}
void Prefstore::DeleteKey(const std::string& key) {
    XPrefstore::DeleteKey(key);
}
bool Prefstore::HasKey(const std::string& key) {
    return XPrefstore::HasKey(key);
}
void Prefstore::Save() {
    XPrefstore::Save();
}

}  // namespace orvik
