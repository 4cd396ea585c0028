/*
 * Records drawing in call order for the renderer to walk later. Fills and images fit whole in
 * their command, while triangle vertices and glyphs go into shared arrays and the command keeps
 * only a first index and a count. Those ranges hold because the arrays only grow until Clear
 * empties them together with the commands.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Fill(const Quad& quad, Color color) {
    if (color.a <= 0) return;
    Command c;
    c.op = Op::Fill;
    c.quad = quad;
    c.color = color;
    _commands.push_back(c);
}

void DrawList::RoundedFill(const Quad& quad, float radiusPixels, Color color) {
    if (color.a <= 0) return;
    Command c;
    c.op = Op::RoundedFill;
    c.quad = quad;
    c.color = color;
    c.radius = radiusPixels;
    _commands.push_back(c);
}

void DrawList::Image(const Texture& texture, Rect source, const Quad& quad, Color color) {
    if (color.a <= 0) return;
    Command c;
    c.op = Op::Image;
    c.quad = quad;
    c.color = color;
    c.texture = &texture;
    c.source = source;
    _commands.push_back(c);
}

void DrawList::Triangles(const Texture* texture, std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    Command c;
    c.op = Op::Triangles;
    c.texture = texture;
    // Must be taken before the insert: with 6 vertices stored and 3 added, the range is first 6,
    // count 3.
    c.first = std::uint32_t(_vertices.size());
    c.count = std::uint32_t(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _commands.push_back(c);
}

void DrawList::Glyph(const GlyphAtlas& atlas, const GlyphDraw& glyph) {
    if (glyph.color.a <= 0 || glyph.width <= 0 || glyph.height <= 0) return;
    // Only the last command can be extended. A fill or clip change between two glyphs starts a new
    // run, which keeps the drawing order. The page is stored per glyph, so one run may span
    // several pages of its atlas.
    if (_commands.empty() || _commands.back().op != Op::Glyphs || _commands.back().atlas != &atlas) {
        Command c;
        c.op = Op::Glyphs;
        c.atlas = &atlas;
        c.first = std::uint32_t(_glyphs.size());
        _commands.push_back(c);
    }
    _glyphs.push_back(glyph);
    ++_commands.back().count;
}

void DrawList::PushClip(const Rect& screen) {
    Command c;
    c.op = Op::PushClip;
    c.source = screen;
    _commands.push_back(c);
}

void DrawList::PopClip() {
    Command c;
    c.op = Op::PopClip;
    _commands.push_back(c);
}

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _glyphs.clear();
}

}  // namespace engine
