/*
 * Answers every read from an in-memory map and writes changed keys to SQLite through PrefDatabase
 * when Save runs. Open builds the store and Attach loads the file; a damaged file is set aside and
 * its readable rows are carried into a fresh one. Setters and deletions touch only the map and the
 * record of pending changes, which Save turns into one transaction and clears only on success.
 * Without an attached database the map still works, but pending changes cannot be saved. RetryOpen
 * attaches again after a busy file, and what the file holds then replaces what was in memory.
 */
#include "engine/storage/PrefStore.h"

#include <chrono>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Appends to the name itself, without a separator: "prefs.db" and "-wal" give "prefs.db-wal",
// where operator/ would name a child of the file.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// True when something sits at the path; a path that cannot even be inspected counts as free.
bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    // Links are not followed, so a dangling link still counts as something at the path.
    auto type = std::filesystem::symlink_status(file, ec).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

// Keeps the unusable file (and its write-ahead log, which belongs to it) for inspection under a
// name of its own; a stale log left beside a fresh file would otherwise be replayed into it.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string base = ".corrupt-" + std::to_string(seconds);
    std::error_code ec;
    movedTo = WithSuffix(file, base);
    // Two moves within one second would share a name, so a taken one gets "-1", then "-2", up to
    // "-999".
    for (int n = 1; Exists(movedTo) && n < 1000; ++n)
        movedTo = WithSuffix(file, base + "-" + std::to_string(n));
    std::filesystem::rename(file, movedTo, ec);
    if (ec) return false;
    std::error_code ignored;
    // The log keeps the "-wal" ending after the file's new name, where SQLite looks for it, so
    // salvaging also sees commits that are still only in the log.
    if (std::filesystem::exists(WithSuffix(file, "-wal"), ignored))
        std::filesystem::rename(WithSuffix(file, "-wal"), WithSuffix(movedTo, "-wal"), ignored);
    // SQLite rebuilds this index from the log, so it is dropped rather than moved.
    std::filesystem::remove(WithSuffix(file, "-shm"), ignored);
    return true;
}

// Keeps a write-ahead log that is not the store's under a name of its own, with the index that
// belongs to it gone, so the store opens on its main file alone.
bool MoveLogAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string base = "-wal.foreign-" + std::to_string(seconds);
    movedTo = WithSuffix(file, base);
    for (int n = 1; Exists(movedTo) && n < 1000; ++n)
        movedTo = WithSuffix(file, base + "-" + std::to_string(n));
    std::error_code ec;
    std::filesystem::rename(WithSuffix(file, "-wal"), movedTo, ec);
    if (ec) return false;
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

// The index is that of the PrefValue alternative, so the names must keep the variant's order and
// cover all of it.
const char* TypeName(std::size_t index) {
    static constexpr const char* kNames[] = {"an integer", "a float", "a text"};
    return kNames[index];
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file, int busyWaitMs) {
    std::error_code ec;
    // A failure here is not reported on the spot: the database then cannot be created either, and
    // Attach logs that and sets the condition.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::unique_ptr<PrefStore> store(new PrefStore(file));
    store->Attach(busyWaitMs);
    return store;
}

bool PrefStore::RetryOpen(int busyWaitMs) {
    if (_condition != PrefStoreCondition::Busy) return false;
    // Counted before the records are emptied. A pending wipe counts as one change, so three dirty
    // keys and a wipe give 4.
    const std::size_t dropped = _dirty.size() + (_clearPending ? 1 : 0);
    _values.clear();
    _dirty.clear();
    _clearPending = false;
    _reportedMismatches.clear();
    Attach(busyWaitMs);
    if (_condition == PrefStoreCondition::Busy) return false;
    Log::Info(Log::Concat("PrefStore: ", _file.string(), " is free again and open"));
    if (dropped > 0)
        Log::Warning(Log::Concat("PrefStore: dropped ", dropped, " changes made while ", _file.string(),
                                 " was in use; the file's values hold"));
    return true;
}

void PrefStore::Attach(int busyWaitMs) {
    // Read before the condition is overwritten below; it keeps repeated attempts on a busy file
    // from logging the same error each time.
    const bool retrying = _condition == PrefStoreCondition::Busy;
    auto opened = PrefDatabase::Open(_file, busyWaitMs);
    const std::filesystem::path wal = WithSuffix(_file, "-wal");
    if (opened.status == PrefOpenStatus::Broken && Exists(wal)) {
        // A log left by another database (a copied or restored file) can make a sound store read
        // as foreign: try the file without it before giving up the player's progress.
        std::filesystem::path walAside;
        if (MoveLogAside(_file, walAside)) {
            auto alone = PrefDatabase::Open(_file, busyWaitMs);
            if (alone.status == PrefOpenStatus::Ok) {
                Log::Warning(Log::Concat("PrefStore: the write-ahead log beside ", _file.string(),
                                         " is not this store's (", opened.error, "); moved it to ",
                                         walAside.string(), " and opened the store without it"));
                opened = std::move(alone);
            } else {
                alone = {};
                std::error_code ignored;
                // The attempt without the log may have left an index of its own, which must not be
                // paired with the log that is put back. With the log under its old name again,
                // MoveAside below takes both along.
                std::filesystem::remove(WithSuffix(_file, "-shm"), ignored);
                std::filesystem::rename(walAside, wal, ignored);
            }
        }
    }
    PrefMap salvaged;
    if (opened.status == PrefOpenStatus::Broken && Exists(_file)) {
        std::filesystem::path movedTo;
        if (MoveAside(_file, movedTo)) {
            std::string stoppedBy;
            salvaged = PrefDatabase::Salvage(movedTo, stoppedBy);
            Log::Error(Log::Concat("PrefStore: ", _file.string(), " is not a usable store (", opened.error,
                                   "); moved it to ", movedTo.string(), " and started a fresh one with the ",
                                   salvaged.size(), " rows that still read",
                                   stoppedBy.empty() ? "" : " (reading stopped at: " + stoppedBy + ")"));
            // The old file has left this path, so this creates an empty store. Its status replaces
            // Broken and is judged by the checks below like that of a first open.
            opened = PrefDatabase::Open(_file, busyWaitMs);
            _setAside = PrefSetAside{movedTo, salvaged.size()};
        } else {
            Log::Error(Log::Concat("PrefStore: ", _file.string(), " is not a usable store (", opened.error,
                                   ") and could not be moved aside"));
        }
    }
    // Each branch returns before _database is set, and Save relies on that to know it has nowhere
    // to write. A broken file that could not be moved aside ends in the default case.
    if (opened.status != PrefOpenStatus::Ok) {
        switch (opened.status) {
            case PrefOpenStatus::Busy:
                _condition = PrefStoreCondition::Busy;
                if (!retrying)
                    Log::Error(Log::Concat("PrefStore: ", _file.string(), " is in use by another program (",
                                           opened.error,
                                           "); it is left as it is, preferences are kept in memory only "
                                           "until it can be opened"));
                return;
            case PrefOpenStatus::Newer:
                _condition = PrefStoreCondition::Newer;
                Log::Error(Log::Concat("PrefStore: ", _file.string(), " was ", opened.error,
                                       "; it is left as it is, preferences are kept in memory only and will "
                                       "not be saved"));
                return;
            default:
                _condition = PrefStoreCondition::Unwritable;
                Log::Error(Log::Concat("PrefStore: cannot open ", _file.string(), " (", opened.error,
                                       "); the file is left as it is, preferences are kept in memory only "
                                       "and will not be saved"));
                return;
        }
    }
    if (!opened.replaced.empty())
        Log::Warning(Log::Concat("PrefStore: ", _file.string(), " held no preferences (", opened.replaced,
                                 "); a fresh store takes its place"));
    _database = std::move(opened.database);
    _values = std::move(opened.values);
    _condition = _setAside ? PrefStoreCondition::SetAside : PrefStoreCondition::Saved;
    // Values loaded from the file are not dirty, because the file already has them. Salvaged rows
    // go through Put instead, so that Save writes them to the fresh file.
    if (salvaged.empty()) return;
    // What was read back is written at once: the damaged file is already aside.
    for (auto& [key, value] : salvaged) Put(key, std::move(value));
    Save();
}

PrefStore::PrefStore(std::filesystem::path file) : _file(std::move(file)) {}

// Does not save: changes made since the last successful Save end with the object.
PrefStore::~PrefStore() = default;

// Marks the key dirty even when the value is unchanged. Forgetting an earlier mismatch lets a
// wrong-typed read of the new value be reported again.
void PrefStore::Put(const std::string& key, PrefValue value) {
    _values.insert_or_assign(key, std::move(value));
    _dirty.insert(key);
    _reportedMismatches.erase(key);
}

void PrefStore::SetInt(const std::string& key, std::int32_t value) {
    Put(key, value);
}
void PrefStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

// Null means either that the key is missing or that it holds another type; nothing is converted,
// so an integer 3 read as a float answers the default, not 3.0. The pointer leads into _values, so
// the getters copy from it at once.
template <typename T>
const T* PrefStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    if (const auto* value = std::get_if<T>(&it->second)) return value;
    // insert reports true only the first time, so a key read with the wrong type every frame warns
    // once, until it is written or deleted.
    if (_reportedMismatches.insert(key).second)
        Log::Warning(Log::Concat("PrefStore: key \"", key, "\" holds ", TypeName(it->second.index()),
                                 ", read as ", TypeName(PrefValue(T{}).index()),
                                 "; the default is answered"));
    return nullptr;
}

std::int32_t PrefStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

bool PrefStore::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void PrefStore::DeleteKey(const std::string& key) {
    // The cache holds every key of the file that is not already being removed, so a key missing
    // from it has nothing left to remove.
    if (_values.erase(key) > 0) _dirty.insert(key);
    _reportedMismatches.erase(key);
}

// Earlier dirty keys are dropped because the wipe covers them. Keys set afterwards become dirty
// again, and Commit writes them after the wipe: DeleteAll followed by SetInt("a", 1) leaves just
// that row.
void PrefStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _reportedMismatches.clear();
    _clearPending = true;
}

bool PrefStore::Save() {
    // With nothing pending this succeeds even when no database is attached.
    if (_dirty.empty() && !_clearPending) return true;
    if (!_database) {
        _saveFailed = true;
        Log::Error(
            Log::Concat("PrefStore: ", _file.string(), " is held in memory only; changes are not saved"));
        return false;
    }
    std::vector<PrefChange> changes;
    changes.reserve(_dirty.size());
    // The changes hold pointers into _dirty and _values, so neither may be modified until Commit
    // returns.
    for (const auto& key : _dirty) {
        auto it = _values.find(key);
        // A dirty key missing from the map was deleted, and its null value asks for a removal.
        // SetInt("a", 5) followed by DeleteKey("a") therefore sends one delete and no insert.
        changes.push_back({&key, it == _values.end() ? nullptr : &it->second});
    }
    std::string error;
    if (!_database->Commit(_clearPending, changes, error)) {
        _saveFailed = true;
        Log::Error(Log::Concat("PrefStore: saving ", _file.string(), " failed (", error, ")"));
        return false;
    }
    // Reached only after the commit succeeded; a failed one leaves the pending changes whole, so
    // the next Save sends them all again.
    _dirty.clear();
    _clearPending = false;
    return true;
}

}  // namespace engine
