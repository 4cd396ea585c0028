#include "framework/core/data/DataPrefs.h"

#include "framework/core/data/Int64Text.h"

namespace quillon {

namespace {
void ReportUnreadable(const std::string& prefKey, const std::string& text) {
    engine::Log::Error("[DataManager]: couldn't read \"" + text + "\" stored under key \"" + prefKey +
                       "\" as an integer; the default is used and the stored text is kept until the value "
                       "changes");
}
}  // namespace

std::int32_t DataPrefs::GetIntFromPrefs(const std::string& prefKey, std::int32_t noKeyResult) {
    return orvik::Prefstore::GetInt(prefKey, noKeyResult);
}

std::int32_t DataPrefs::GetIntInRange(const std::string& prefKey, std::int32_t noKeyResult, IntRange range) {
    // A value of another type is answered with the default, and the store logs that itself.
    const std::int32_t value = orvik::Prefstore::GetInt(prefKey, noKeyResult);
    if (value >= range.min && value <= range.max) return value;
    const std::int32_t kept = value < range.min ? range.min : range.max;
    engine::Log::Error("[DataManager]: the value " + std::to_string(value) + " stored under key \"" +
                       prefKey + "\" is outside " + std::to_string(range.min) + ".." +
                       std::to_string(range.max) + "; " + std::to_string(kept) + " is used");
    return kept;
}

DataPrefs::Loaded<mpz_class> DataPrefs::LoadBigIntegerAtLeast(const std::string& prefKey,
                                                              const mpz_class& noKeyResult,
                                                              const mpz_class& minimum) {
    Loaded<mpz_class> loaded = LoadBigInteger(prefKey, noKeyResult);
    if (loaded.value >= minimum) return loaded;
    engine::Log::Error("[DataManager]: the value " + ToDecimalString(loaded.value) + " stored under key \"" +
                       prefKey + "\" is below " + ToDecimalString(minimum) + "; " + ToDecimalString(minimum) +
                       " is used");
    return {minimum};
}

float DataPrefs::GetFloatFromPrefs(const std::string& prefKey, float noKeyResult) {
    return orvik::Prefstore::GetFloat(prefKey, noKeyResult);
}

bool DataPrefs::GetBoolFromPrefs(const std::string& prefKey, bool noKeyResult) {
    // Bools are kept as ints, so the default goes in as 1 or 0; a stored 2 would also read as
    // true.
    return orvik::Prefstore::GetInt(prefKey, noKeyResult ? 1 : 0) != 0;
}

std::string DataPrefs::GetStringFromPrefs(const std::string& prefKey, const std::string& noKeyResult) {
    return orvik::Prefstore::GetString(prefKey, noKeyResult);
}

DataPrefs::Loaded<std::int64_t> DataPrefs::LoadLong(const std::string& prefKey, std::int64_t noKeyResult) {
    // The default goes in as text, so an absent key takes the same parsing path as a stored one
    // and comes out readable.
    const std::string text = GetStringFromPrefs(prefKey, std::to_string(noKeyResult));
    if (const auto value = TryParseDecimalInt64(text)) return {*value};
    if (const auto value = TryParseBase64Int64(text)) return {*value};  // written by Prefs.SetLong
    ReportUnreadable(prefKey, text);
    // The false flag makes BindWriteBack skip its first write, which would otherwise put the
    // default over the stored text.
    return {noKeyResult, false};
}

DataPrefs::Loaded<mpz_class> DataPrefs::LoadBigInteger(const std::string& prefKey,
                                                       const mpz_class& noKeyResult) {
    const std::string text = GetStringFromPrefs(prefKey, ToDecimalString(noKeyResult));
    mpz_class value;
    // TryParseBigInteger refuses blanks, so they are trimmed first; the report below still shows
    // the text as stored.
    if (TryParseBigInteger(TrimBlanks(text), value)) return {value};
    ReportUnreadable(prefKey, text);
    return {noKeyResult, false};
}

DataPrefs::Loaded<DateTime> DataPrefs::LoadDateTime(const std::string& prefKey, DateTime noKeyResult) {
    // "-1" means no value. It can't clash with a packed date-time: -1 has both top bits set, which
    // is kind 3, and DateTimeKind ends at 2.
    const std::string text = GetStringFromPrefs(prefKey, "-1");
    const auto packed = TryParseDecimalInt64(text);
    if (!packed) {
        ReportUnreadable(prefKey, text);
        return {noKeyResult, false};
    }
    return {*packed == -1 ? noKeyResult : DateTime::FromBinary(*packed)};
}

std::int64_t DataPrefs::GetLongFromPrefs(const std::string& prefKey, std::int64_t noKeyResult) {
    return LoadLong(prefKey, noKeyResult).value;
}

mpz_class DataPrefs::GetBigIntegerFromPrefs(const std::string& prefKey, const mpz_class& noKeyResult) {
    return LoadBigInteger(prefKey, noKeyResult).value;
}

DateTime DataPrefs::GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyResult) {
    return LoadDateTime(prefKey, noKeyResult).value;
}

void DataPrefs::SetIntToPrefs(const std::string& prefKey, std::int32_t setValue) {
    orvik::Prefstore::SetInt(prefKey, setValue);
}

void DataPrefs::SetFloatToPrefs(const std::string& prefKey, float setValue) {
    orvik::Prefstore::SetFloat(prefKey, setValue);
}

void DataPrefs::SetBoolToPrefs(const std::string& prefKey, bool setValue) {
    orvik::Prefstore::SetInt(prefKey, setValue ? 1 : 0);
}

void DataPrefs::SetStringToPrefs(const std::string& prefKey, const std::string& setValue) {
    orvik::Prefstore::SetString(prefKey, setValue);
}

void DataPrefs::SetDateTimeToPrefs(const std::string& prefKey, DateTime setValue) {
    // The packed form uses all 64 bits, so it is stored as decimal text, which LoadDateTime
    // parses.
    orvik::Prefstore::SetString(prefKey, std::to_string(setValue.ToBinary()));
}

}  // namespace quillon
