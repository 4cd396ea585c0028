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
    // Never fails. A file whose content is not a sound store is moved aside and a fresh one started;
    // one that held nothing (no bytes, no table) is taken over with a warning. A file that cannot be
    // opened or written (permissions, a folder in its place, a lock) is left untouched: the store
    // then lives in memory only, says so in an error, and Save() answers false. A store that does
    // not exist yet is written first by the first Save(), so a first start costs no syncs.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A read under another type than the key holds answers the default and logs a warning (once
    // per key until it is written again): a key shared by two callers that disagree on its type is
    // a fault to see, not a value to guess. Each read is one lookup.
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
    template <typename T>
    const T* Find(const std::string& key) const;

    std::filesystem::path _file;
    std::unique_ptr<PrefDatabase> _database;  // null when the store lives in memory only
    PrefMap _values;
    std::unordered_set<std::string> _dirty;
    bool _clearPending = false;
    mutable std::unordered_set<std::string> _reportedMismatches;
};

}  // namespace engine
