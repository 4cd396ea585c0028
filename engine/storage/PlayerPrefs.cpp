/*
 * Forwards static preference calls to one process-wide store that Install sets. Without a store,
 * reads quietly answer the caller's default, while writes and deletes are dropped with a logged
 * warning. Save also depends on a shared count of open commits, which holds it back while above
 * zero.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {
// A function-local static is initialised on first use, so calls made during other files' static
// initialisation still find a valid null pointer.
PrefStore*& Slot() {
    static PrefStore* store = nullptr;
    return store;
}

// Answers the installed store, or warns that the named write goes nowhere.
PrefStore* ForWrite(const char* operation, const std::string& key) {
    PrefStore* store = Slot();
    if (!store)
        Log::Warning(Log::Concat("PlayerPrefs: no store installed; ", operation, "(", key, ") dropped"));
    return store;
}
}  // namespace

// Only the pointer is kept and a replaced store is not deleted, so the store must outlive its
// installation; passing null uninstalls it.
void PlayerPrefs::Install(PrefStore* store) {
    Slot() = store;
}
PrefStore* PlayerPrefs::Installed() {
    return Slot();
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    if (auto* store = ForWrite("SetInt", key)) store->SetInt(key, value);
}
std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    auto* store = Slot();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (auto* store = ForWrite("SetFloat", key)) store->SetFloat(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto* store = Slot();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (auto* store = ForWrite("SetString", key)) store->SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* store = Slot();
    return store ? store->GetString(key, defaultValue) : defaultValue;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    auto* store = Slot();
    return store && store->HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (auto* store = ForWrite("DeleteKey", key)) store->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (auto* store = ForWrite("DeleteAll", "")) store->DeleteAll();
}
int& PlayerPrefs::OpenCommits() {
    static int open = 0;
    return open;
}

bool PlayerPrefs::Save() {
    // True here means postponed, not written: with a count of 2 the store is never asked, and even
    // a missing store goes unreported.
    if (OpenCommits() > 0) return true;
    auto* store = ForWrite("Save", "");
    return store && store->Save();
}

}  // namespace engine
