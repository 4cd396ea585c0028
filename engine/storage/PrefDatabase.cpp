#include "engine/storage/PrefDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Marks the file as ours, so that a foreign SQLite file is recognised as not a store.
constexpr int kApplicationId = 0x50524546;
constexpr int kSchemaVersion = 1;

// Only a verdict on the file itself allows moving it aside. Locks, a full disk or failed reads say
// nothing against a file that may hold the player's progress.
PrefOpenStatus Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_CANTOPEN:
        case SQLITE_ERROR:  // a table or column of ours is missing
            return PrefOpenStatus::Broken;
        default:
            return PrefOpenStatus::Unavailable;
    }
}
}  // namespace

void PrefDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PrefDatabase::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefDatabase::~PrefDatabase() = default;

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file) {
    Opened opened;
    std::unique_ptr<PrefDatabase> database(new PrefDatabase());
    database->_file = file.string();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(database->_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database->_db.reset(raw);
    if (rc != SQLITE_OK) {
        opened.status = Classify(rc);
        opened.error = database->Describe(rc);
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);

    bool isStore = false;
    std::string why;
    rc = database->Setup(isStore, why);
    if (rc == SQLITE_OK && !isStore) {
        opened.status = PrefOpenStatus::Broken;
        opened.error = why;
        return opened;
    }
    if (rc == SQLITE_OK) rc = database->PrepareAll();
    if (rc == SQLITE_OK) rc = database->LoadAll(opened.values);
    if (rc != SQLITE_OK) {
        opened.status = Classify(rc);
        opened.error = database->Describe(rc);
        opened.values.clear();
        return opened;
    }
    opened.status = PrefOpenStatus::Ok;
    opened.database = std::move(database);
    return opened;
}

int PrefDatabase::Prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
}

int PrefDatabase::PrepareAll() {
    struct Entry {
        const char* sql;
        Stmt* stmt;
    };
    const Entry entries[] = {
        {"SELECT key, type, value FROM prefs", &_selectAll},
        {"INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &_upsert},
        {"DELETE FROM prefs WHERE key = ?1", &_deleteOne},
        {"DELETE FROM prefs", &_deleteAll},
        {"BEGIN IMMEDIATE", &_begin},
        {"COMMIT", &_commit},
        {"ROLLBACK", &_rollback},
    };
    for (const auto& entry : entries) {
        int rc = Prepare(entry.sql, *entry.stmt);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Switches the file to write-ahead logging with a sync per commit (a killed process leaves either
// the last commit or the one before it), and creates the table in an empty file.
int PrefDatabase::Setup(bool& isStore, std::string& why) {
    sqlite3* db = _db.get();
    int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;

    Stmt probe;
    rc = Prepare(
        "SELECT (SELECT count(*) FROM sqlite_master), (SELECT application_id FROM pragma_application_id), "
        "(SELECT user_version FROM pragma_user_version)",
        probe);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(probe.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    std::int64_t objects = sqlite3_column_int64(probe.get(), 0);
    int applicationId = sqlite3_column_int(probe.get(), 1);
    int version = sqlite3_column_int(probe.get(), 2);
    probe.reset();

    if (objects == 0) {
        rc = sqlite3_exec(db,
                          "BEGIN IMMEDIATE;"
                          "PRAGMA application_id=1347568966;"
                          "PRAGMA user_version=1;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                          "NULL, value) WITHOUT ROWID;"
                          "COMMIT;",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
        isStore = true;
        return SQLITE_OK;
    }
    static_assert(kApplicationId == 1347568966, "the literal in the creation script must match");
    if (applicationId != kApplicationId || version != kSchemaVersion) {
        why = "not a preference store (application id " + std::to_string(applicationId) + ", version " +
              std::to_string(version) + ")";
        return SQLITE_OK;
    }
    isStore = true;
    return SQLITE_OK;
}

int PrefDatabase::LoadAll(PrefMap& values) {
    sqlite3_stmt* stmt = _selectAll.get();
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        int type = sqlite3_column_int(stmt, 1);
        int storage = sqlite3_column_type(stmt, 2);
        if (type == 0 && storage == SQLITE_INTEGER) {
            std::int64_t v = sqlite3_column_int64(stmt, 2);
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max()) {
                values.insert_or_assign(std::move(key), PrefValue(static_cast<std::int32_t>(v)));
                continue;
            }
        } else if (type == 1 && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values.insert_or_assign(std::move(key),
                                    PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2))));
            continue;
        } else if (type == 1 && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            values.insert_or_assign(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
            continue;
        } else if (type == 2 && storage == SQLITE_TEXT) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
            values.insert_or_assign(
                std::move(key),
                PrefValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)))));
            continue;
        }
        ++skipped;
    }
    sqlite3_reset(stmt);
    if (skipped > 0) Log::Warning(Log::Concat("PrefStore: skipped ", skipped, " malformed rows in ", _file));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrefDatabase::Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int PrefDatabase::WriteChange(const PrefChange& change) {
    const std::string& key = *change.key;
    if (!change.value) {
        sqlite3_stmt* stmt = _deleteOne.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = Run(stmt);
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    sqlite3_stmt* stmt = _upsert.get();
    const PrefValue& value = *change.value;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value))
        sqlite3_bind_int(stmt, 3, *i);
    else if (const auto* f = std::get_if<float>(&value))
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = Run(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

bool PrefDatabase::Commit(bool clearFirst, const std::vector<PrefChange>& changes, std::string& error) {
    int rc = Run(_begin.get());
    if (rc == SQLITE_OK && clearFirst) rc = Run(_deleteAll.get());
    for (size_t i = 0; rc == SQLITE_OK && i < changes.size(); ++i) rc = WriteChange(changes[i]);
    if (rc == SQLITE_OK) rc = Run(_commit.get());
    if (rc == SQLITE_OK) return true;
    error = Describe(rc);
    if (!sqlite3_get_autocommit(_db.get())) Run(_rollback.get());
    return false;
}

std::string PrefDatabase::Describe(int code) const {
    std::string text = sqlite3_errstr(code);
    if (_db) {
        const char* detail = sqlite3_errmsg(_db.get());
        if (detail && text != detail) text += std::string(" (") + detail + ")";
    }
    return text;
}

}  // namespace engine
