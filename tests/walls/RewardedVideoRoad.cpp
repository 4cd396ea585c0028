/*
 * Reports each place where guarded code names one of the facade's two video functions.
 * CheckRewardedVideoRoad skips unguarded files and the road itself, has CodeOnly blank what is not
 * code, then searches the result for whole words. Blanking keeps the length and the line breaks,
 * so an offset in the blanked copy gives the right source line.
 */
#include "walls/RewardedVideoRoad.h"

#include <array>
#include <cctype>
#include <string_view>

namespace walls {

namespace {

constexpr std::string_view TheRoad = "game/economy/common/RewardedVideo.cpp";
constexpr std::array<std::string_view, 5> LayersAboveServices = {"framework/", "game/", "features/",
                                                                 "scenes/", "app/"};
constexpr std::array<std::string_view, 2> FacadeNames = {"AdShowRewardVideo", "OnVideoAdShowed"};

bool Guarded(const std::string& file) {
    for (std::string_view layer : LayersAboveServices)
        if (file.rfind(layer, 0) == 0) return true;
    return false;
}

bool IsWordChar(char c) {
    // std::isalnum is undefined for negative values other than EOF, which a plain char may hold
    // for non-ASCII bytes; hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text with comments, string and character literals blanked out; line breaks are kept so
// lines still count.
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    std::size_t i = 0;
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < text.size()) {
        // Each branch moves i past the whole token, so a // inside a string or a quote inside a
        // comment does not open a token of its own.
        if (text.compare(i, 2, "//") == 0) {
            const std::size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? text.size() : end);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (text[i] == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !IsWordChar(text[i - 1]))) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            // A raw string ends at its own delimiter: one opened with R"x( closes at )x", and
            // quotes before that are text.
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = text.find(closing, open);
            const std::size_t stop = end == std::string::npos ? text.size() : end + closing.size();
            blank(i, stop);
            i = stop;
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            // A backslash skips two characters, so \" does not end the literal; a line break does,
            // which keeps an unclosed quote from blanking the lines after it.
            std::size_t k = i + 1;
            while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            const std::size_t stop = k < text.size() ? k + 1 : text.size();
            blank(i, stop);
            i = stop;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

std::vector<RoadBreach> CheckRewardedVideoRoad(const std::string& file, const std::string& text) {
    std::vector<RoadBreach> breaches;
    if (!Guarded(file) || file == TheRoad) return breaches;
    const std::string code = CodeOnly(text);
    for (std::string_view name : FacadeNames) {
        for (std::size_t at = code.find(name); at != std::string::npos;
             at = code.find(name, at + name.size())) {
            const bool wordStart = at == 0 || !IsWordChar(code[at - 1]);
            const bool wordEnd = at + name.size() >= code.size() || !IsWordChar(code[at + name.size()]);
            if (!wordStart || !wordEnd) continue;
            int line = 1;
            // A true comparison adds 1, so this counts the line breaks before the match. Breaches
            // come out grouped by name, then by position.
            for (std::size_t k = 0; k < at; ++k) line += code[k] == '\n';
            breaches.push_back({file, line, std::string(name)});
        }
    }
    return breaches;
}

}  // namespace walls
