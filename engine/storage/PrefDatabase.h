#pragma once
// The SQLite side of the preference store: one file, one table of typed rows. It knows nothing of
// caching or dirty tracking; PrefStore decides what to write and when.
//
// Opening looks before it touches: a file that is not ours is judged on what it holds and closed
// unchanged (no journal switch, no checkpoint). A store that does not exist yet costs nothing at
// start: the file is created empty and only the first commit gives it its write-ahead log, header
// and table, in one transaction with the first values.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The alternative index is the type code stored in the file: 0 integer, 1 float, 2 text.
using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

enum class PrefOpenStatus {
    Ok,
    Broken,       // what the file holds is not a sound store: the caller may move it aside
    Unavailable,  // cannot be opened, read-only, disk full, read failed: it must be left alone
    Busy,         // another connection holds it locked past the wait: sound, try again later
    Newer,        // a store of a later schema than this build knows: leave it for that build
};

// One change of a save: a key and its new value, or no value for a removal.
struct PrefChange {
    const std::string* key;
    const PrefValue* value;
};

class PrefDatabase {
public:
    struct Opened {
        PrefOpenStatus status = PrefOpenStatus::Broken;
        std::unique_ptr<PrefDatabase> database;
        PrefMap values;
        std::string error;
        // Set when a file that was there but held nothing (no bytes, or no table of ours) is taken
        // over as a fresh store: says which, for the log.
        std::string replaced;
    };

    // Opens (or creates) the file, checks that it is a preference store and reads every row. A lock
    // held by another connection is waited for up to busyWaitMs; later commits wait less, so a
    // save never stalls the frame for long (a failed save stays pending for the next one).
    static Opened Open(const std::filesystem::path& file, int busyWaitMs);

    // Every row that still reads from a damaged store, which is left unchanged. A damaged page
    // ends a scan, so the rows are read key by key upwards from the first and downwards from the
    // last: one bad page costs only the rows on it.
    static PrefMap Salvage(const std::filesystem::path& file, std::string& error);
    static PrefMap SalvageRows(const std::filesystem::path& file, std::string& error);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Applies the changes in one durable transaction, after wiping every row when clearFirst is set.
    // On failure nothing of it reaches the file and error says why.
    bool Commit(bool clearFirst, const std::vector<PrefChange>& changes, std::string& error);

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    struct Probe {
        std::int64_t objects = 0;
        int applicationId = 0;
        int version = 0;
        bool hasTable = false;
    };

    PrefDatabase() = default;
    int Prepare(const char* sql, Stmt& out);
    int PrepareTransactionStatements();
    int PrepareTableStatements();
    void FinalizeTableStatements();
    int ReadProbe(Probe& probe);
    int UseWriteAheadLog(bool fileHoldsNothing);
    int CreateSchema();
    int LoadAll(PrefMap& values);
    // Adds the row the statement stands on to values; false when its type and value disagree.
    static bool ReadRow(sqlite3_stmt* stmt, PrefMap& values);
    int Run(sqlite3_stmt* stmt);
    int WriteChange(const PrefChange& change);
    std::string Describe(int code) const;

    std::string _file;
    // The file still lacks its header and table; the next commit writes them.
    bool _needsSchema = false;
    // This connection created the file; if nothing was ever committed the empty file goes again,
    // so a run that saved nothing leaves nothing behind.
    bool _removeIfUnused = false;

    // Statements are declared after the connection so they are finalized before it closes.
    Db _db;
    Stmt _selectAll;
    Stmt _upsert;
    Stmt _deleteOne;
    Stmt _deleteAll;
    Stmt _begin;
    Stmt _commit;
    Stmt _rollback;
};

}  // namespace engine
