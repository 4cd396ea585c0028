#pragma once
// The key-value preference store: 32-bit integers, floats and texts under text keys, one value per
// key. Every value is held in memory, so a write is visible to the next read at once; Save() writes
// all changes since the last save to the file in one transaction. Whatever kills the process, the
// file holds the state of one complete save; unsaved writes are lost.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/storage/PrefDatabase.h"

namespace engine {

// What became of the file the store was opened on; anything but Saved means the player should
// hear of it.
enum class PrefStoreCondition {
    Saved,       // the file is the store and saves reach it
    SetAside,    // it was damaged: kept aside, a fresh file holds what of it still read
    Busy,        // another program holds it locked: in memory until RetryOpen() gets it
    Newer,       // a later version of the game wrote it: left in place, this run is not saved
    Unwritable,  // it cannot be opened or written: left in place, this run is not saved
};

// A damaged file kept aside and the rows of it that still read (already in the fresh store).
struct PrefSetAside {
    std::filesystem::path movedTo;
    std::size_t rowsRecovered = 0;
};

class PrefStore {
public:
    static constexpr int OpenBusyWaitMs = 3000;
    static constexpr int RetryBusyWaitMs = 100;

    // Never fails. A file whose content is not a sound store is moved aside and a fresh one started
    // with every row of it that still reads; one that held nothing (no bytes, no table) is taken
    // over with a warning. When the store is unsound only with the write-ahead log beside it, the
    // log (not ours) is moved aside instead and the file opened. A file that cannot be opened or
    // written (permissions, a folder in its place), or that a newer version of the game wrote, is
    // left untouched: the store then lives in memory only, says so in an error, and Save() answers
    // false. A file another program holds locked past busyWaitMs is left untouched too, in memory
    // until RetryOpen() succeeds. A store that does not exist yet is written first by the first
    // Save(), so a first start costs no syncs.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file,
                                           int busyWaitMs = OpenBusyWaitMs);

    PrefStoreCondition Condition() const { return _condition; }
    const std::optional<PrefSetAside>& SetAside() const { return _setAside; }
    // True once a Save() has failed in this run.
    bool SaveEverFailed() const { return _saveFailed; }
    // For a Busy store: opens the file again, waiting at most busyWaitMs for the lock. On success
    // the store holds the file's values (writes made meanwhile are dropped, logged) and answers
    // true; while the lock holds it answers false and stays Busy.
    bool RetryOpen(int busyWaitMs = RetryBusyWaitMs);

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
    explicit PrefStore(std::filesystem::path file);
    // Opens the file into this store and sets its condition.
    void Attach(int busyWaitMs);
    void Put(const std::string& key, PrefValue value);
    template <typename T>
    const T* Find(const std::string& key) const;

    std::filesystem::path _file;
    std::unique_ptr<PrefDatabase> _database;  // null when the store lives in memory only
    PrefMap _values;
    std::unordered_set<std::string> _dirty;
    bool _clearPending = false;
    PrefStoreCondition _condition = PrefStoreCondition::Saved;
    std::optional<PrefSetAside> _setAside;
    bool _saveFailed = false;
    mutable std::unordered_set<std::string> _reportedMismatches;
};

}  // namespace engine
