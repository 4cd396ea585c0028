/*
 * Turns tagged label text into runs by one pass over the bytes. Open size and colour tags are kept
 * on two stacks whose tops style the text being gathered, and a change of style first closes the
 * run built so far. The UTF-8 decoder stands apart from that pass and serves code that walks text
 * glyph by glyph.
 */
#include "engine/text/RichText.h"

#include <cstdlib>
#include <map>

namespace engine {

// The lead byte tells how many bytes follow. E4 B8 AD starts with 4, grows to 0x138 and ends as
// 0x4E2D.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end of the string uses up one byte,
    // so a caller's loop still moves on.
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

namespace {
bool ParseColor(const std::string& v, Color& out) {
    static const std::map<std::string, Color> named = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color(0, 0.5f, 0)},
        {"blue", Color::Blue()},
        {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.647f, 0)},
        {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"lime", Color(0, 1, 0)},
    };
    if (v.size() >= 7 && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        char* end = nullptr;
        const unsigned long n = std::strtoul(v.c_str() + 1, &end, 16);
        // Stops at the first character that is not a hex digit, which rejects the whole value.
        if (*end) return false;
        // Six digits get a full alpha byte: #FF8000 becomes 0xFF8000FF.
        out =
            v.size() == 7 ? Color::FromHex(std::uint32_t((n << 8) | 0xFF)) : Color::FromHex(std::uint32_t(n));
        return true;
    }
    auto it = named.find(v);
    if (it == named.end()) return false;
    out = it->second;
    return true;
}

// Strips one pair of quotes, and only when both ends match.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}
}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, float baseSize, Color baseColor, bool rich) {
    std::vector<TextRun> runs;
    // The base style sits at the bottom of each stack and is never popped, so surplus closing tags
    // do no harm.
    std::vector<float> sizes{baseSize};
    std::vector<Color> colors{baseColor};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({current, sizes.back(), colors.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    const std::string v = Unquote(tag.substr(5));
                    const float n = std::strtof(v.c_str(), &end);
                    // The number must fill the whole value and be above zero; "12px" leaves the
                    // tag as text.
                    known = end && *end == 0 && n > 0;
                    if (known) {
                        flush();
                        sizes.push_back(n);
                    }
                } else if (tag == "/size") {
                    flush();
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    known = ParseColor(Unquote(tag.substr(6)), c);
                    if (known) {
                        flush();
                        colors.push_back(c);
                    }
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken from an unknown tag, so a real tag further on is still
        // found: "1 <2 <b>" keeps "1 <2 " and drops <b>.
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
