#include "engine/storage/PrefDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Marks the file as ours, so that a foreign SQLite file is recognised as not a store.
constexpr int kApplicationId = 0x50524546;
constexpr int kSchemaVersion = 1;
// How long a commit waits for another connection's lock before it gives up until the next save.
constexpr int kCommitBusyWaitMs = 250;
// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which LoadAll checks against the type column.
constexpr const char* kCreateSchema =
    "PRAGMA application_id=1347568966;"
    "PRAGMA user_version=1;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID;";
static_assert(kApplicationId == 1347568966, "the literal in the creation script must match");

// Only a verdict on what the file holds allows moving it aside. A file that cannot be opened, is
// locked, sits on a full disk or fails to read says nothing against itself: it may hold the
// player's progress.
PrefOpenStatus Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return PrefOpenStatus::Broken;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefOpenStatus::Busy;
        default:
            return PrefOpenStatus::Unavailable;
    }
}

// The first column of the statement's first row as text; empty when there is none.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Copied here because the text belongs to the statement and is gone after the finalize
        // below.
        out = rc == SQLITE_ROW && text ? text : "";
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(stmt);
    return rc;
}

void SetCheckpointOnClose(sqlite3* db, bool enabled) {
    int ignored = 0;
    // The option is phrased as a negative, "no checkpoint on close", hence 0 for enabled.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, &ignored);
}
}  // namespace

void PrefDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PrefDatabase::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

// Statements go before the connection, since sqlite3_close_v2 puts off the real closing while any
// remain. The file is looked at only afterwards, and removed only if Open found none there, no
// commit succeeded and it is still 0 bytes long.
PrefDatabase::~PrefDatabase() {
    const bool removeFile = _removeIfUnused && _needsSchema;
    FinalizeTableStatements();
    _begin.reset();
    _commit.reset();
    _rollback.reset();
    _db.reset();
    std::error_code ec;
    if (removeFile && std::filesystem::file_size(_file, ec) == 0 && !ec) std::filesystem::remove(_file, ec);
}

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file, int busyWaitMs) {
    namespace fs = std::filesystem;
    Opened opened;
    opened.status = PrefOpenStatus::Unavailable;
    std::unique_ptr<PrefDatabase> database(new PrefDatabase());
    database->_file = file.string();

    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    const bool existed = fs::exists(status);
    if (ec && status.type() != fs::file_type::not_found) {
        opened.error = "cannot inspect it: " + ec.message();
        return opened;
    }
    if (existed && !fs::is_regular_file(status)) {
        opened.error = "it is not a regular file";
        return opened;
    }
    const std::uintmax_t size = existed ? fs::file_size(file, ec) : 0;

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(database->_file.c_str(), &raw, flags, nullptr);
    database->_db.reset(raw);
    if (rc != SQLITE_OK) {
        opened.status = Classify(rc);
        opened.error = database->Describe(rc);
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyWaitMs);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        opened.error = "the file cannot be written";
        return opened;
    }
    // Until the file is known to be ours, closing must not fold a write-ahead log into it.
    SetCheckpointOnClose(raw, false);

    Probe probe;
    rc = database->PrepareTransactionStatements();
    if (rc == SQLITE_OK) rc = database->ReadProbe(probe);
    if (rc != SQLITE_OK) {
        opened.status = Classify(rc);
        opened.error = database->Describe(rc);
        return opened;
    }

    const bool ourHeader = probe.applicationId == kApplicationId && probe.version == kSchemaVersion;
    const bool blankHeader = probe.applicationId == 0 && probe.version == 0;
    if (probe.objects == 0 && (ourHeader || blankHeader)) {
        // Nothing in it to keep: it becomes a fresh store, written at the first commit.
        if (existed)
            opened.replaced = size == 0 && !ec ? "it was empty (0 bytes)" : "it held no preference table";
        database->_needsSchema = true;
        database->_removeIfUnused = !existed;
    } else if (probe.applicationId == kApplicationId && probe.version > kSchemaVersion) {
        opened.status = PrefOpenStatus::Newer;
        opened.error = "written by a newer version of the game (schema version " +
                       std::to_string(probe.version) + ", this build knows " +
                       std::to_string(kSchemaVersion) + ")";
        return opened;
    } else if (!ourHeader) {
        opened.status = PrefOpenStatus::Broken;
        opened.error = "not a preference store (application id " + std::to_string(probe.applicationId) +
                       ", version " + std::to_string(probe.version) + ")";
        return opened;
    } else if (!probe.hasTable) {
        opened.status = PrefOpenStatus::Broken;
        opened.error = "its preference table is missing";
        return opened;
    } else {
        rc = database->PrepareTableStatements();
        if ((rc & 0xff) == SQLITE_ERROR) {
            opened.status = PrefOpenStatus::Broken;
            opened.error = "its preference table has another layout (" + database->Describe(rc) + ")";
            return opened;
        }
        if (rc == SQLITE_OK) rc = database->UseWriteAheadLog(false);
    }
    SetCheckpointOnClose(raw, true);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !database->_needsSchema) rc = database->LoadAll(opened.values);
    if (rc != SQLITE_OK) {
        opened.status = Classify(rc);
        opened.error = database->Describe(rc);
        opened.values.clear();
        return opened;
    }
    sqlite3_busy_timeout(raw, kCommitBusyWaitMs);
    opened.status = PrefOpenStatus::Ok;
    opened.database = std::move(database);
    return opened;
}

int PrefDatabase::Prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // On failure the raw pointer is null, so `out` ends up empty and any statement it held before
    // is finalized.
    out.reset(raw);
    return rc;
}

int PrefDatabase::PrepareTransactionStatements() {
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up before any
    // change has been made.
    int rc = Prepare("BEGIN IMMEDIATE", _begin);
    if (rc == SQLITE_OK) rc = Prepare("COMMIT", _commit);
    if (rc == SQLITE_OK) rc = Prepare("ROLLBACK", _rollback);
    return rc;
}

int PrefDatabase::PrepareTableStatements() {
    int rc = Prepare("SELECT key, type, value FROM prefs", _selectAll);
    if (rc == SQLITE_OK)
        rc = Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", _upsert);
    if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs WHERE key = ?1", _deleteOne);
    if (rc == SQLITE_OK) rc = Prepare("DELETE FROM prefs", _deleteAll);
    return rc;
}

// Also needed after a failed first commit: its rollback takes away the table these refer to, and
// the next attempt prepares them anew.
void PrefDatabase::FinalizeTableStatements() {
    _selectAll.reset();
    _upsert.reset();
    _deleteOne.reset();
    _deleteAll.reset();
}

// Reads only: what the file holds decides whether anything is ever written to it.
int PrefDatabase::ReadProbe(Probe& probe) {
    Stmt stmt;
    // One statement reads all four facts, so they describe the same state of the file.
    int rc = Prepare(
        "SELECT (SELECT count(*) FROM sqlite_master), (SELECT application_id FROM pragma_application_id), "
        "(SELECT user_version FROM pragma_user_version), "
        "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs')",
        stmt);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt.get());
    // A SELECT of scalar subqueries yields one row by definition, so its absence is treated as
    // damage.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    probe.objects = sqlite3_column_int64(stmt.get(), 0);
    probe.applicationId = sqlite3_column_int(stmt.get(), 1);
    probe.version = sqlite3_column_int(stmt.get(), 2);
    probe.hasTable = sqlite3_column_int64(stmt.get(), 3) > 0;
    return SQLITE_OK;
}

// Write-ahead logging with a sync per commit: a killed process leaves either the last commit or
// the one before it. A file that holds nothing yet has nothing to roll back to, so its switch
// writes the one header page without a rollback journal (and without that journal's syncs); a
// crash in between leaves a file with nothing in it, which the next start takes over again.
int PrefDatabase::UseWriteAheadLog(bool fileHoldsNothing) {
    // Must run outside a transaction, where SQLite refuses to enter WAL mode; Commit therefore
    // calls it before BEGIN.
    sqlite3* db = _db.get();
    std::string mode;
    int rc = QueryText(db, "PRAGMA journal_mode", mode);
    if (rc != SQLITE_OK || mode == "wal") return rc;
    if (fileHoldsNothing) rc = QueryText(db, "PRAGMA journal_mode=MEMORY", mode);
    if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA journal_mode=WAL", mode);
    // SQLite can answer a refused switch with the mode still in effect instead of an error, so the
    // name is compared. The code chosen classifies as Unavailable, which leaves the file in place.
    if (rc == SQLITE_OK && mode != "wal") rc = SQLITE_CANTOPEN;
    return rc;
}

int PrefDatabase::CreateSchema() {
    // Runs inside Commit's open transaction, so header marks and table appear together or not at
    // all.
    int rc = sqlite3_exec(_db.get(), kCreateSchema, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? PrepareTableStatements() : rc;
}

bool PrefDatabase::ReadRow(sqlite3_stmt* stmt, PrefMap& values) {
    const auto* keyText = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    int type = sqlite3_column_int(stmt, 1);
    int storage = sqlite3_column_type(stmt, 2);
    if (type == 0 && storage == SQLITE_INTEGER) {
        std::int64_t v = sqlite3_column_int64(stmt, 2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return false;
        values.insert_or_assign(std::move(key), PrefValue(static_cast<std::int32_t>(v)));
    } else if (type == 1 && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        values.insert_or_assign(std::move(key),
                                PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2))));
    } else if (type == 1 && storage == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        values.insert_or_assign(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
    } else if (type == 2 && storage == SQLITE_TEXT) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
        values.insert_or_assign(
            std::move(key),
            PrefValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)))));
    } else {
        return false;
    }
    return true;
}

int PrefDatabase::LoadAll(PrefMap& values) {
    sqlite3_stmt* stmt = _selectAll.get();
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (!ReadRow(stmt, values)) ++skipped;
    sqlite3_reset(stmt);
    if (skipped > 0) Log::Warning(Log::Concat("PrefStore: skipped ", skipped, " malformed rows in ", _file));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

PrefMap PrefDatabase::Salvage(const std::filesystem::path& file, std::string& error) {
    // Reading a file in write-ahead mode makes its log and index beside it: those it did not
    // have go again afterwards, so the file is left as it was found.
    namespace fs = std::filesystem;
    fs::path wal = file, shm = file;
    wal += "-wal";
    shm += "-shm";
    std::error_code ec;
    const bool hadWal = fs::exists(wal, ec), hadShm = fs::exists(shm, ec);
    PrefMap values = SalvageRows(file, error);
    if (!hadWal) fs::remove(wal, ec);
    if (!hadShm) fs::remove(shm, ec);
    return values;
}

PrefMap PrefDatabase::SalvageRows(const std::filesystem::path& file, std::string& error) {
    PrefMap values;
    sqlite3* raw = nullptr;
    const std::string name = file.string();
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        return values;
    }
    // Reading must leave the damaged file exactly as it was found.
    SetCheckpointOnClose(raw, false);
    sqlite3_exec(raw, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    // Only the game's own store gives rows back: another program's file is no one's progress.
    std::string applicationId;
    rc = QueryText(raw, "PRAGMA application_id", applicationId);
    if (rc != SQLITE_OK || applicationId != std::to_string(kApplicationId)) {
        error = rc != SQLITE_OK ? sqlite3_errmsg(raw) : "not a preference store";
        return values;
    }
    // Upwards until the scan meets damage, then downwards until it meets damage or the rows
    // already read.
    const char* const scans[] = {"SELECT key, type, value FROM prefs ORDER BY key ASC",
                                 "SELECT key, type, value FROM prefs ORDER BY key DESC"};
    for (const char* sql : scans) {
        sqlite3_stmt* rawStmt = nullptr;
        rc = sqlite3_prepare_v2(raw, sql, -1, &rawStmt, nullptr);
        Stmt stmt(rawStmt);
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(raw);
            return values;
        }
        while ((rc = sqlite3_step(rawStmt)) == SQLITE_ROW) {
            const auto* keyText = static_cast<const char*>(sqlite3_column_blob(rawStmt, 0));
            std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(rawStmt, 0)));
            if (sql == scans[1] && values.contains(key)) break;
            ReadRow(rawStmt, values);
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) error = sqlite3_errmsg(raw);
    }
    return values;
}

int PrefDatabase::Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    // Resetting at once makes the statement reusable and stops it from staying active into the
    // COMMIT; the result was already taken from the step.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int PrefDatabase::WriteChange(const PrefChange& change) {
    const std::string& key = *change.key;
    // No value means the key is to be deleted. The key pointer itself is required in both cases.
    if (!change.value) {
        sqlite3_stmt* stmt = _deleteOne.get();
        // SQLITE_STATIC makes no copy, so the key must outlive the Run. Clearing the bindings
        // afterwards keeps the long-lived statement from holding a pointer into the caller's
        // string.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = Run(stmt);
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    sqlite3_stmt* stmt = _upsert.get();
    const PrefValue& value = *change.value;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant index is the stored type: LoadAll reads 0 as integer, 1 as float and 2 as
    // string. The order of the alternatives is thus part of the file format.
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

// All or nothing: the old rows go first when asked, then the changes apply in order, so the later
// of two for one key wins. Clearing with the single change a=1 leaves exactly one row.
bool PrefDatabase::Commit(bool clearFirst, const std::vector<PrefChange>& changes, std::string& error) {
    int rc = _needsSchema ? UseWriteAheadLog(true) : SQLITE_OK;
    if (rc == SQLITE_OK) rc = Run(_begin.get());
    // A fresh file gets its header and table in the same transaction as its first values.
    if (rc == SQLITE_OK && _needsSchema) rc = CreateSchema();
    if (rc == SQLITE_OK && clearFirst) rc = Run(_deleteAll.get());
    for (size_t i = 0; rc == SQLITE_OK && i < changes.size(); ++i) rc = WriteChange(changes[i]);
    if (rc == SQLITE_OK) rc = Run(_commit.get());
    if (rc == SQLITE_OK) {
        // Cleared only after COMMIT succeeded, so a failed first commit leaves the next one to
        // create the table again.
        _needsSchema = false;
        _removeIfUnused = false;
        return true;
    }
    // Taken before the rollback, which would replace the connection's last error message.
    error = Describe(rc);
    // Autocommit is back on when BEGIN failed or SQLite already rolled back by itself, as it may
    // on a full disk; another ROLLBACK would then only fail.
    if (!sqlite3_get_autocommit(_db.get())) Run(_rollback.get());
    if (_needsSchema) FinalizeTableStatements();
    return false;
}

std::string PrefDatabase::Describe(int code) const {
    std::string text = sqlite3_errstr(code);
    if (!_db) return text;
    // Reflects the most recent call on the connection, so Describe has to come right after the
    // failure. It is appended only when it differs from the generic text.
    const char* detail = sqlite3_errmsg(_db.get());
    if (detail && text != detail) text += std::string(" (") + detail + ")";
    // The system's reason is what tells a player "permission denied" from "is a directory".
    const int primary = code & 0xff;
    const int system = sqlite3_system_errno(_db.get());
    // Limited to codes that stem from file access; for others the system error could be left over
    // from something unrelated.
    if (system != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY))
        text += std::string(": ") + std::strerror(system);
    return text;
}

}  // namespace engine
