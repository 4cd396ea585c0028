#pragma once
// Real save files in the states a player's machine can leave them in, made with SQLite itself: a
// page overwritten with garbage, a higher schema version, a write-ahead log of another database
// beside the save, and a second connection that holds the save locked.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace save_files {

inline sqlite3* OpenRaw(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string());
    return db;
}

inline void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(std::string(sql) + ": " + why);
    }
}

inline std::vector<char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Overwrites with garbage one leaf page of the save's table that holds none of `spare` (keys or
// key prefixes the test wants to read back), choosing one between others so rows on both sides survive.
// Answers the page number. The save must be closed (its log folded into the file).
inline int DamageOneLeafPage(const std::filesystem::path& file, const std::vector<std::string>& spare) {
    constexpr std::size_t PageSize = 4096;
    std::vector<char> bytes = ReadBytes(file);
    std::vector<int> leaves;
    for (std::size_t page = 1; (page + 1) * PageSize <= bytes.size(); ++page) {
        const char* at = bytes.data() + page * PageSize;
        if (at[0] != 0x0a) continue;  // a leaf page of an index b-tree, as a table keyed by text is
        const std::string content(at, PageSize);
        bool holdsSpare = false;
        for (const std::string& key : spare)
            holdsSpare = holdsSpare || content.find(key) != std::string::npos;
        if (holdsSpare) continue;
        leaves.push_back(static_cast<int>(page));
    }
    if (leaves.empty()) throw std::runtime_error("the save has no leaf page to damage");
    const int page = leaves[leaves.size() / 2];
    for (std::size_t i = 0; i < PageSize; ++i)
        bytes[static_cast<std::size_t>(page) * PageSize + i] = static_cast<char>((i * 131 + 7) & 0xff);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return page + 1;
}

// Marks a closed save as written by a later schema of the game.
inline void RaiseSchemaVersion(const std::filesystem::path& file, int version) {
    sqlite3* db = OpenRaw(file);
    Exec(db, ("PRAGMA user_version=" + std::to_string(version)).c_str());
    sqlite3_close(db);
}

// Puts beside a closed save the write-ahead log of another database (of the same page size) that
// holds one commit, as a restored or copied file can leave it.
inline void PutForeignLogBeside(const std::filesystem::path& file) {
    const std::filesystem::path other = file.parent_path() / "other.sqlite";
    sqlite3* db = OpenRaw(other);
    Exec(db, "PRAGMA page_size=4096; PRAGMA journal_mode=WAL;");
    int ignored = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &ignored);
    Exec(db,
         "PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(text); INSERT INTO notes VALUES('not the game');");
    std::filesystem::path wal = other;
    wal += "-wal";
    std::filesystem::path target = file;
    target += "-wal";
    std::filesystem::copy_file(wal, target, std::filesystem::copy_options::overwrite_existing);
    sqlite3_close(db);
    std::filesystem::remove(other);
    std::filesystem::remove(wal);
    std::filesystem::path shm = other;
    shm += "-shm";
    std::filesystem::remove(shm);
}

// A second program's connection holding the save locked until released.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) : _db(OpenRaw(file)) {
        Exec(_db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET type=type;");
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    void Release() {
        if (!_db) return;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
        _db = nullptr;
    }

private:
    sqlite3* _db;
};

}  // namespace save_files
