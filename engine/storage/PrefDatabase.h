#pragma once
// The SQLite side of the preference store: one file, one table of typed rows. It knows nothing of
// caching or dirty tracking; PrefStore decides what to write and when.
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
    Broken,       // not a store, damaged, or not openable at all: the caller may move it aside
    Unavailable,  // locked, disk full, read failed: the file may be sound, so it must be left alone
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
    };

    // Opens (or creates) the file, checks that it is a preference store and reads every row.
    static Opened Open(const std::filesystem::path& file);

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

    PrefDatabase() = default;
    int Prepare(const char* sql, Stmt& out);
    int PrepareAll();
    int Setup(bool& ok, std::string& why);
    int LoadAll(PrefMap& values);
    int Run(sqlite3_stmt* stmt);
    int WriteChange(const PrefChange& change);
    std::string Describe(int code) const;

    std::string _file;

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
