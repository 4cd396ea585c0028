#include "framework/core/data/Prefs.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/storage/PlayerPrefs.h"

namespace quillon {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const std::array<unsigned char, 8>& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += n > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict standard Base64 with padding; none for anything else.
std::optional<std::vector<unsigned char>> DecodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                ++pad;
                chunk <<= 6;
                continue;
            }
            const int v = Sextet(c);
            if (v < 0 || pad > 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<unsigned char>(chunk >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(chunk >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(chunk));
    }
    return out;
}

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
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        const int hi = HexDigit(text[1 + (shortForm ? i : 2 * i)]);
        const int lo = shortForm ? hi : HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return engine::Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}
}  // namespace

void Prefs::SetInt(const std::string& key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
}

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t deflt) {
    return engine::PlayerPrefs::GetInt(key, deflt);
}

void Prefs::SetBool(const std::string& key, bool state) {
    engine::PlayerPrefs::SetInt(key, state ? 1 : 0);
}

bool Prefs::GetBool(const std::string& key, bool deflt) {
    return engine::PlayerPrefs::GetInt(key, deflt ? 1 : 0) == 1;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& deflt) {
    return engine::PlayerPrefs::GetString(key, deflt);
}

void Prefs::SetLong(const std::string& key, std::int64_t value) {
    std::array<unsigned char, 8> bytes{};
    auto bits = static_cast<std::uint64_t>(value);
    for (auto& b : bytes) {
        b = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    engine::PlayerPrefs::SetString(key, EncodeBase64(bytes));
}

std::int64_t Prefs::GetLong(const std::string& key, std::int64_t dflt) {
    const auto bytes = DecodeBase64(engine::PlayerPrefs::GetString(key, ""));
    if (!bytes || bytes->size() != 8) return dflt;
    std::uint64_t bits = 0;
    for (std::size_t i = 8; i-- > 0;) bits = (bits << 8) | (*bytes)[i];
    return static_cast<std::int64_t>(bits);
}

bool Prefs::ToggleBool(const std::string& key, bool deflt) {
    const bool flag = engine::PlayerPrefs::GetInt(key, deflt ? 0 : 1) != 1;
    engine::PlayerPrefs::SetInt(key, flag ? 1 : 0);
    return flag;
}

void Prefs::SetColor(const std::string& key, const engine::Color& col) {
    engine::PlayerPrefs::SetString(key, ToHtmlRGBA(col));
}

engine::Color Prefs::GetColor(const std::string& key, const engine::Color& deflt) {
    return ParseHtmlColor(engine::PlayerPrefs::GetString(key, ToHtmlRGBA(deflt))).value_or(deflt);
}

}  // namespace quillon
