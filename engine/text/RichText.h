#pragma once
// Splits label text with rich tags into runs of one size and colour. Understood: <size=N>,
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and their closing tags; <b> and <i> are
// dropped. Anything else that looks like a tag stays as text.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    float size = 0;
    Color color;
};

std::vector<TextRun> ParseRichText(const std::string& text, float baseSize, Color baseColor,
                                   bool rich = true);

// Decodes one UTF-8 code point at `i` and moves past it; a broken byte reads as U+FFFD.
char32_t NextCodepoint(const std::string& s, std::size_t& i);

}  // namespace engine
