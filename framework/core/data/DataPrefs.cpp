#include "framework/core/data/DataPrefs.h"

#include <charconv>

namespace quillon {

namespace {
void ReportUnreadable(const std::string& prefKey, const std::string& text) {
    engine::Log::Error("[DataManager]: couldn't read \"" + text + "\" stored under key \"" + prefKey +
                       "\" as an integer; the default is used instead");
}

bool TryParseLong(const std::string& text, std::int64_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last || *first == '+') return false;
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}
}  // namespace

std::int32_t DataPrefs::GetIntFromPrefs(const std::string& prefKey, std::int32_t noKeyResult) {
    return orvik::Prefstore::HasKey(prefKey) ? orvik::Prefstore::GetInt(prefKey, noKeyResult) : noKeyResult;
}

float DataPrefs::GetFloatFromPrefs(const std::string& prefKey, float noKeyResult) {
    return orvik::Prefstore::HasKey(prefKey) ? orvik::Prefstore::GetFloat(prefKey, noKeyResult) : noKeyResult;
}

bool DataPrefs::GetBoolFromPrefs(const std::string& prefKey, bool noKeyResult) {
    return orvik::Prefstore::HasKey(prefKey) ? orvik::Prefstore::GetInt(prefKey, 0) != 0 : noKeyResult;
}

std::string DataPrefs::GetStringFromPrefs(const std::string& prefKey, const std::string& noKeyResult) {
    return orvik::Prefstore::HasKey(prefKey) ? orvik::Prefstore::GetString(prefKey, noKeyResult)
                                             : noKeyResult;
}

std::int64_t DataPrefs::GetLongFromPrefs(const std::string& prefKey, std::int64_t noKeyResult) {
    const std::string text = GetStringFromPrefs(prefKey, std::to_string(noKeyResult));
    std::int64_t value = 0;
    if (TryParseLong(text, value)) return value;
    ReportUnreadable(prefKey, text);
    return noKeyResult;
}

mpz_class DataPrefs::GetBigIntegerFromPrefs(const std::string& prefKey, const mpz_class& noKeyResult) {
    const std::string text = GetStringFromPrefs(prefKey, ToDecimalString(noKeyResult));
    mpz_class value;
    if (TryParseBigInteger(text, value)) return value;
    ReportUnreadable(prefKey, text);
    return noKeyResult;
}

DateTime DataPrefs::GetDateTimeFromPrefs(const std::string& prefKey, DateTime noKeyResult) {
    const std::string text = GetStringFromPrefs(prefKey, "-1");
    if (text == "-1") return noKeyResult;
    std::int64_t packed = 0;
    if (TryParseLong(text, packed)) return DateTime::FromBinary(packed);
    ReportUnreadable(prefKey, text);
    return noKeyResult;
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
    orvik::Prefstore::SetString(prefKey, std::to_string(setValue.ToBinary()));
}

}  // namespace quillon
