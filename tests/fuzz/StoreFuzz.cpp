// The preference store's file and the typed values read out of it. The first byte picks the form
// of the input: even, a list of rows of any key, type code and SQLite value, written into a file of
// the store's own schema; odd, the file's raw bytes. The store must open whatever it finds, keep
// every row it can read, and read each value back unchanged after a save; the framework's readers
// of stored 64-bit values, colours, amounts and dates must answer a value or their default.
#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "framework/core/data/DataPrefs.h"
#include "framework/core/data/Prefs.h"

namespace {

constexpr const char* kSchema =
    "PRAGMA application_id=1347568966;"
    "PRAGMA user_version=1;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";

void BindPiece(sqlite3_stmt* stmt, int column, fuzz::Bytes& in) {
    switch (in.Byte() % 5) {
        case 0:
            sqlite3_bind_null(stmt, column);
            break;
        case 1:
            sqlite3_bind_int64(stmt, column, in.Integer<std::int64_t>());
            break;
        case 2: {
            const auto bits = in.Integer<std::uint64_t>();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            sqlite3_bind_double(stmt, column, d);
            break;
        }
        case 3: {
            const std::string text = in.Text();
            sqlite3_bind_text(stmt, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const std::string blob = in.Text();
            sqlite3_bind_blob(stmt, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
    }
}

// Writes the described rows; answers the keys that went in as texts (their values decide nothing).
std::vector<std::string> WriteRows(const std::filesystem::path& file, fuzz::Bytes& in) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return keys;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=MEMORY;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int row = 0; row < 64 && !in.Empty(); ++row) {
        const std::uint8_t shape = in.Byte();
        const std::string key = in.Text();
        if (shape & 1)
            sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (shape & 2)
            BindPiece(insert, 2, in);
        else
            sqlite3_bind_int(insert, 2, (shape >> 2) % 4);
        BindPiece(insert, 3, in);
        if (sqlite3_step(insert) == SQLITE_DONE) keys.push_back(key);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return keys;
}

// What a key reads as, under every type the store knows.
struct Reading {
    bool has = false;
    std::int32_t integer = 0;
    float real = 0;
    std::string text;
    bool operator==(const Reading& other) const {
        const bool sameReal =
            std::memcmp(&real, &other.real, sizeof real) == 0 || (std::isnan(real) && std::isnan(other.real));
        return has == other.has && integer == other.integer && sameReal && text == other.text;
    }
};

Reading Read(const engine::PrefStore& store, const std::string& key) {
    Reading r;
    r.has = store.HasKey(key);
    r.integer = store.GetInt(key, -7);
    r.real = store.GetFloat(key, -7.5f);
    r.text = store.GetString(key, "\x01none");
    return r;
}

// The framework's readers decode stored texts; each must answer, whatever the text.
void ReadThroughFramework(const std::string& key) {
    (void)quillon::Prefs::GetLong(key, 5);
    (void)quillon::Prefs::GetColor(key, engine::Color{0.1f, 0.2f, 0.3f, 0.4f});
    (void)quillon::Prefs::GetBool(key, true);
    (void)quillon::DataPrefs::GetLongFromPrefs(key, 9);
    (void)quillon::DataPrefs::GetBigIntegerFromPrefs(key, mpz_class(11));
    (void)quillon::DataPrefs::GetDateTimeFromPrefs(key, quillon::DateTime{});
    try {
        (void)quillon::DataPrefs::GetSerializedFromPrefs<nlohmann::json>(key, nlohmann::json::object());
    } catch (const nlohmann::json::exception&) {
        // Documented: a text that is not JSON raises the reader's parse error.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    fuzz::Bytes in(data, size);
    const std::filesystem::path folder = fuzz::ScratchFolder() / "store";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.db";

    std::vector<std::string> keys;
    if (in.Byte() & 1) {
        const std::string raw = in.Rest();
        fuzz::WriteScratchFile("store/prefs.db", raw);
    } else {
        keys = WriteRows(file, in);
    }
    keys.push_back("absent");

    std::vector<Reading> first;
    {
        auto store = engine::PrefStore::Open(file);
        if (!store) fuzz::Fail("open answered no store");
        for (const std::string& key : keys) first.push_back(Read(*store, key));
        engine::PlayerPrefs::Install(store.get());
        for (const std::string& key : keys) ReadThroughFramework(key);
        engine::PlayerPrefs::Install(nullptr);
        // Rewriting what was read makes it the store's own; a save and a fresh open keep it.
        std::set<std::string> written;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Reading& r = first[i];
            if (!r.has || !written.insert(keys[i]).second) continue;
            if (r.text != "\x01none")
                store->SetString(keys[i], r.text);
            else if (r.integer != -7 || store->GetInt(keys[i], -8) == -7)
                store->SetInt(keys[i], r.integer);
            else
                store->SetFloat(keys[i], r.real);
        }
        if (!store->Save()) return 0;  // a store in memory only: nothing to reopen
    }
    auto again = engine::PrefStore::Open(file);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!(Read(*again, keys[i]) == first[i])) fuzz::Fail("a value changed across a save");
    return 0;
}
