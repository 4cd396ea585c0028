#pragma once
// What a layer above the renderer (the UI canvases) wants drawn this frame, in order: fills,
// rounded fills, textured quads, triangles, runs of glyphs from a glyph atlas and clip changes.
// The renderer consumes the list in the same frame; the textures and the atlas it names must
// live until then. Consecutive glyphs of one atlas join one command, so a screen of labels
// reaches the backend as a few batches.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Quad.h"

namespace engine {

class GlyphAtlas;
class Texture;

struct DrawVertex {
    Vector2 position;  // screen space, y up
    Color color;
    Vector2 uv;  // 0..1 over the texture, v from the top
};

// One glyph: where it lands on the screen and where its coverage sits in the atlas page (pixels
// from the page's top-left corner).
struct GlyphDraw {
    Quad quad;
    Color color;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

class DrawList {
public:
    enum class Op : std::uint8_t { Fill, RoundedFill, Image, Triangles, Glyphs, PushClip, PopClip };
    struct Command {
        Op op = Op::Fill;
        Quad quad;
        Color color;
        float radius = 0;                  // RoundedFill, in pixels
        const Texture* texture = nullptr;  // Image, Triangles (null: plain colours)
        Rect source;  // Image: texture pixels from the lower-left corner; PushClip: the clip
        const GlyphAtlas* atlas = nullptr;   // Glyphs
        std::uint32_t first = 0, count = 0;  // Triangles: vertices; Glyphs: glyphs
    };

    void Fill(const Quad& quad, Color color);
    void RoundedFill(const Quad& quad, float radiusPixels, Color color);
    void Image(const Texture& texture, Rect source, const Quad& quad, Color color);
    void Triangles(const Texture* texture, std::span<const DrawVertex> vertices);
    void Glyph(const GlyphAtlas& atlas, const GlyphDraw& glyph);
    // Clips nest: a pushed clip is intersected with the one in force.
    void PushClip(const Rect& screen);
    void PopClip();
    void Clear();

    const std::vector<Command>& Commands() const { return _commands; }
    std::span<const DrawVertex> Vertices(const Command& c) const {
        return std::span<const DrawVertex>(_vertices).subspan(c.first, c.count);
    }
    std::span<const GlyphDraw> Glyphs(const Command& c) const {
        return std::span<const GlyphDraw>(_glyphs).subspan(c.first, c.count);
    }

private:
    std::vector<Command> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<GlyphDraw> _glyphs;
};

}  // namespace engine
