/*
 * Keeps typed values in a store that takes only 32-bit integers and strings here. Flags go through
 * the integer calls; 64-bit integers and colours become text on writing and are parsed on reading.
 * Each setter therefore fixes the format that its getter must still accept, so the two have to
 * change together. Values already stored also depend on these formats. Nothing is cached between
 * calls.
 */
#include "framework/core/data/Prefs.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "framework/core/data/Int64Text.h"
#include "services/storage/XPrefstore.h"

namespace quillon {

namespace {
using orvik::XPrefstore;

std::string ToHtmlRGBA(const engine::Color& c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (float channel : {c.r, c.g, c.b, c.a}) {
        const std::uint8_t byte = engine::Color::ToByte(channel);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

// Answers 0 to 15, or -1 for a character that is no hexadecimal digit; the parser relies on the
// negative value to reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#" and 3, 4, 6 or 8 hexadecimal digits; a missing alpha is opaque.
std::optional<engine::Color> ParseHtmlColor(const std::string& text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::size_t digits = text.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return std::nullopt;
    const bool shortForm = digits <= 4;
    const std::size_t channels = shortForm ? digits : digits / 2;
    // Alpha starts at 255, so forms with three channels leave it opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        // A short digit stands for itself twice: in "#F80" the 8 gives 8 * 16 + 8 = 136, so the
        // colour is 255, 136, 0. In the long form channel i begins at index 1 + 2 * i.
        const int hi = HexDigit(text[1 + (shortForm ? i : 2 * i)]);
        const int lo = shortForm ? hi : HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return engine::Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}
}  // namespace

void Prefs::SetInt(const std::string& key, std::int32_t value) {
    XPrefstore::SetInt(key, value);
}

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t deflt) {
    return XPrefstore::GetInt(key, deflt);
}

void Prefs::SetBool(const std::string& key, bool state) {
    XPrefstore::SetInt(key, state ? 1 : 0);
}

bool Prefs::GetBool(const std::string& key, bool deflt) {
    // Only a stored 1 reads as true; any other integer, such as 2, is false.
    return XPrefstore::GetInt(key, deflt ? 1 : 0) == 1;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    XPrefstore::SetString(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& deflt) {
    return XPrefstore::GetString(key, deflt);
}

void Prefs::SetLong(const std::string& key, std::int64_t value) {
    XPrefstore::SetString(key, Int64ToBase64(value));
}

std::int64_t Prefs::GetLong(const std::string& key, std::int64_t dflt) {
    const std::string text = XPrefstore::GetString(key, "");
    // Empty text is how an absent key shows here, so it answers the default without a warning.
    if (text.empty()) return dflt;
    if (const auto value = TryParseBase64Int64(text)) return *value;
    if (const auto value = TryParseDecimalInt64(text)) return *value;  // written by a DataManager binding
    engine::Log::Warning("[Prefs]: key \"" + key + "\" holds \"" + text +
                         "\", which is no 64-bit integer; the default is answered");
    return dflt;
}

bool Prefs::ToggleBool(const std::string& key, bool deflt) {
    // The fallback is the opposite of `deflt`, so an absent key toggles to `deflt` itself: with
    // `deflt` true it reads 0, then stores 1 and answers true.
    const bool flag = XPrefstore::GetInt(key, deflt ? 0 : 1) != 1;
    XPrefstore::SetInt(key, flag ? 1 : 0);
    return flag;
}

void Prefs::SetColor(const std::string& key, const engine::Color& col) {
    XPrefstore::SetString(key, ToHtmlRGBA(col));
}

engine::Color Prefs::GetColor(const std::string& key, const engine::Color& deflt) {
    // The default takes the same path through text, so for an absent key it comes back rounded to
    // 8 bits per channel.
    const std::string text = XPrefstore::GetString(key, ToHtmlRGBA(deflt));
    if (const auto color = ParseHtmlColor(text)) return *color;
    engine::Log::Warning("[Prefs]: key \"" + key + "\" holds \"" + text +
                         "\", which is no colour; the default is answered");
    return deflt;
}

}  // namespace quillon
