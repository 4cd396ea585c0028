#pragma once
// The key-value preference store: 32-bit integers, floats and texts under text keys, one value per
// key. Every value is held in memory, so a write is visible to the next read at once; Save() writes
// all changes since the last save to the file in one transaction. Whatever kills the process, the
// file holds the state of one complete save; unsaved writes are lost.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/storage/PrefDatabase.h"

namespace engine {

class PrefStore {
public:
    // Never fails: a file that is not a sound store is moved aside and a fresh one started; when no
    // file can be used at all, the store lives in memory only and Save() answers false.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A read under another type than the key holds answers the default.
    void SetInt(const std::string& key, std::int32_t value);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Makes every change since the last save durable; false (logged) when that failed, in which
    // case the changes stay pending for the next save.
    bool Save();

private:
    PrefStore(std::filesystem::path file, std::unique_ptr<PrefDatabase> database, PrefMap values);
    void Put(const std::string& key, PrefValue value);

    std::filesystem::path _file;
    std::unique_ptr<PrefDatabase> _database;  // null when the store lives in memory only
    PrefMap _values;
    std::unordered_set<std::string> _dirty;
    bool _clearPending = false;
};

}  // namespace engine
