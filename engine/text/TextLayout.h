#pragma once
// Lays runs of text out in lines, in pixels: wraps at spaces between Latin words and between
// any two Chinese characters, breaks at newlines, and aligns each line.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/RichText.h"

namespace engine {

class FontLibrary;

enum class HorizontalAlign { Left, Center, Right };

struct TextPiece {
    std::string text;
    int pixelSize = 0;
    Color color;
    int x = 0;  // from the left edge of the block
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
    int y = 0;  // from the top of the block
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
};

// `wrapWidth` <= 0 lays every paragraph out on one line. Sizes of the runs are multiplied by
// `pixelScale` and rounded to whole pixels.
TextBlock LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, float pixelScale, int wrapWidth,
                     HorizontalAlign align, float lineSpacing = 1);

}  // namespace engine
