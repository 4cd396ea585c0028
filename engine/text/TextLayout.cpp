/*
 * Cuts the runs into unbreakable tokens with measured widths, then fills lines greedily, opening a
 * new one when the next token would pass the wrap width. Once the lines are known, a second pass
 * gives each its ascent, height and y and finds the block's width. Alignment comes last, because
 * it needs the widest line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"

namespace engine {

namespace {
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// One unbreakable unit: a Chinese character, a Latin word, a space or a newline.
struct Token {
    std::string text;
    int pixelSize;
    Color color;
    int width;
    bool space;
    bool newline;
};

// A word ends with its run, so a line may also break where the style changes in the middle of a
// word.
std::vector<Token> Tokenize(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale) {
    std::vector<Token> out;
    for (const auto& run : runs) {
        // A size of 14 at a scale of 1.5 gives 21 pixels; tiny sizes are held at 1.
        const int px = std::max(1, int(std::lround(run.size * scale)));
        std::size_t i = 0;
        Token word{"", px, run.color, 0, false, false};
        auto endWord = [&] {
            if (!word.text.empty()) out.push_back(word);
            word.text.clear();
            word.width = 0;
        };
        while (i < run.text.size()) {
            const std::size_t start = i;
            const char32_t cp = NextCodepoint(run.text, i);
            const std::string bytes = run.text.substr(start, i - start);
            if (cp == '\r') continue;
            if (cp == '\n') {
                endWord();
                out.push_back({"", px, run.color, 0, false, true});
            } else if (cp == ' ' || cp == '\t') {
                endWord();
                // A tab is laid out as a single space.
                out.push_back({" ", px, run.color, fonts.Advance(px, ' '), true, false});
            } else if (BreaksAnywhere(cp)) {
                endWord();
                out.push_back({bytes, px, run.color, fonts.Advance(px, cp), false, false});
            } else {
                word.text += bytes;
                word.width += fonts.Advance(px, cp);
            }
        }
        endWord();
    }
    return out;
}

// Tokens of the same size and colour are joined into the last piece, so a line of plain text ends
// up as one piece. A new piece starts at the line's width so far.
void AddToLine(TextLine& line, const Token& t) {
    if (!line.pieces.empty()) {
        TextPiece& last = line.pieces.back();
        if (last.pixelSize == t.pixelSize && last.color == t.color) {
            last.text += t.text;
            last.width += t.width;
            line.width += t.width;
            return;
        }
    }
    line.pieces.push_back({t.text, t.pixelSize, t.color, line.width, t.width});
    line.width += t.width;
}

// A character-by-character split for a word wider than the whole line.
std::vector<Token> SplitWord(FontLibrary& fonts, const Token& t) {
    std::vector<Token> parts;
    std::size_t i = 0;
    while (i < t.text.size()) {
        const std::size_t start = i;
        const char32_t cp = NextCodepoint(t.text, i);
        parts.push_back({t.text.substr(start, i - start), t.pixelSize, t.color,
                         fonts.Advance(t.pixelSize, cp), false, false});
    }
    return parts;
}
}  // namespace

TextBlock LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, float pixelScale, int wrapWidth,
                     HorizontalAlign align, float lineSpacing) {
    TextBlock block;
    const int basePx = runs.empty() ? 1 : std::max(1, int(std::lround(runs.front().size * pixelScale)));
    std::vector<Token> tokens = Tokenize(fonts, runs, pixelScale);
    std::vector<TextLine> lines(1);
    // Runs beside `lines`, entry for entry: the size that gives a line its height if it ends up
    // without pieces.
    std::vector<int> lineSizes{basePx};
    // Closes the current line and opens the next. Spaces are taken off the end one at a time,
    // across pieces if need be, and a piece left empty is removed.
    auto newLine = [&](int px) {
        // Trailing spaces do not count for alignment.
        TextLine& l = lines.back();
        while (!l.pieces.empty() && !l.pieces.back().text.empty() && l.pieces.back().text.back() == ' ') {
            l.pieces.back().text.pop_back();
            const int sp = fonts.Advance(l.pieces.back().pixelSize, ' ');
            l.pieces.back().width -= sp;
            l.width -= sp;
            if (l.pieces.back().text.empty()) l.pieces.pop_back();
        }
        lines.emplace_back();
        lineSizes.push_back(px);
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.newline) {
            newLine(t.pixelSize);
            continue;
        }
        TextLine& line = lines.back();
        // A space never forces a wrap: it may hang over the edge, and is trimmed when the line
        // closes. A token that fits exactly stays on the line.
        if (wrapWidth > 0 && line.width + t.width > wrapWidth && !t.space) {
            if (line.width > 0) {
                newLine(t.pixelSize);
            }
            if (t.width > wrapWidth) {
                // With a wrap width of 50 and characters 20 wide, each line takes two. The width
                // check lets a character wider than the line stand alone instead of opening empty
                // lines for ever. The last part's line stays open for the tokens that follow.
                for (const Token& part : SplitWord(fonts, t)) {
                    // The last line is looked up again each time, since adding a line can move the
                    // vector's elements.
                    if (lines.back().width + part.width > wrapWidth && lines.back().width > 0)
                        newLine(part.pixelSize);
                    AddToLine(lines.back(), part);
                }
                continue;
            }
        }
        if (t.space && lines.back().width == 0 && lines.size() > 1 && wrapWidth > 0)
            continue;  // no leading space after a wrap
        AddToLine(lines.back(), t);
    }
    // Run only to trim the last line's trailing spaces; the extra line it opens is dropped at
    // once.
    newLine(basePx);
    lines.pop_back();

    int y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& l = lines[i];
        int ascent = 0, skip = 0;
        // A blank line still takes up the height of its font size.
        if (l.pieces.empty()) {
            ascent = fonts.Ascent(lineSizes[i]);
            skip = fonts.LineSkip(lineSizes[i]);
        }
        // The tallest piece sets the line's ascent and skip, so mixed sizes share one baseline.
        for (const auto& p : l.pieces) {
            ascent = std::max(ascent, fonts.Ascent(p.pixelSize));
            skip = std::max(skip, fonts.LineSkip(p.pixelSize));
        }
        l.ascent = ascent;
        l.height = int(std::lround(float(skip) * lineSpacing));
        l.y = y;
        y += l.height;
        block.width = std::max(block.width, l.width);
    }
    block.height = y;
    // Lines are aligned within the widest line, not the wrap width. In a block 100 wide, a line of
    // 60 moves by 20 when centred and by 40 when set right.
    for (auto& l : lines) {
        const int room = block.width - l.width;
        const int shift = align == HorizontalAlign::Left     ? 0
                          : align == HorizontalAlign::Center ? room / 2
                                                             : room;
        for (auto& p : l.pieces) p.x += shift;
    }
    block.lines = std::move(lines);
    return block;
}

}  // namespace engine
