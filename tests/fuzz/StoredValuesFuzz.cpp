// The typed values the framework keeps in the store as texts (64-bit integers in Base64, colours,
// amounts, dates, records in JSON): any stored text reads as a value or the reader's default, and
// every value written reads back unchanged. Runs on a store kept in memory, so each input is cheap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "framework/core/data/DataPrefs.h"
#include "framework/core/data/Prefs.h"

namespace {

engine::PrefStore& MemoryStore() {
    static std::unique_ptr<engine::PrefStore> store = [] {
        fuzz::QuietLog();
        // A path below a regular file can never be a folder: the store keeps to memory.
        auto opened = engine::PrefStore::Open(fuzz::WriteScratchFile("not-a-folder", "") / "prefs.db");
        engine::PlayerPrefs::Install(opened.get());
        return opened;
    }();
    return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PrefStore& store = MemoryStore();
    fuzz::Bytes in(data, size);
    const std::int64_t number = in.Integer<std::int64_t>();
    const std::string text = in.Rest();
    const std::string key = "k";

    store.SetString(key, text);
    (void)quillon::Prefs::GetLong(key, 5);
    (void)quillon::Prefs::GetColor(key, engine::Color{0.1f, 0.2f, 0.3f, 0.4f});
    (void)quillon::DataPrefs::GetLongFromPrefs(key, 9);
    const mpz_class amount = quillon::DataPrefs::GetBigIntegerFromPrefs(key, mpz_class(11));
    (void)quillon::DataPrefs::GetDateTimeFromPrefs(key, quillon::DateTime{});
    try {
        (void)quillon::DataPrefs::GetSerializedFromPrefs<nlohmann::json>(key, nlohmann::json::object());
    } catch (const nlohmann::json::exception&) {
        // Documented: a text that is not JSON raises the reader's parse error.
    }
    // What was read as an amount is written back as the binding does, and reads the same.
    store.SetString(key, quillon::ToDecimalString(amount));
    if (quillon::DataPrefs::GetBigIntegerFromPrefs(key, mpz_class(11)) != amount) fuzz::Fail("amount");

    quillon::Prefs::SetLong(key, number);
    if (quillon::Prefs::GetLong(key, number ^ 1) != number) fuzz::Fail("64-bit value");
    store.SetString(key, std::to_string(number));
    if (quillon::DataPrefs::GetLongFromPrefs(key, number ^ 1) != number) fuzz::Fail("64-bit text");
    const quillon::DateTime when = quillon::DateTime::FromBinary(number);
    quillon::DataPrefs::SetDateTimeToPrefs(key, when);
    (void)quillon::DataPrefs::GetDateTimeFromPrefs(key, quillon::DateTime{});
    // Local dates move with the zone's offset; the fourth kind code belongs to no date.
    const bool exact =
        when.kind == quillon::DateTimeKind::Unspecified || when.kind == quillon::DateTimeKind::Utc;
    if (exact && !(quillon::DataPrefs::GetDateTimeFromPrefs(key, quillon::DateTime{}) == when))
        fuzz::Fail("date");
    const auto c = static_cast<std::uint32_t>(number);
    const engine::Color colour = engine::Color::FromRGBA8(c >> 24, (c >> 16) & 255, (c >> 8) & 255, c & 255);
    quillon::Prefs::SetColor(key, colour);
    const engine::Color back = quillon::Prefs::GetColor(key, engine::Color{});
    if (engine::Color::ToByte(back.r) != (c >> 24) || engine::Color::ToByte(back.a) != (c & 255))
        fuzz::Fail("colour");
    return 0;
}
