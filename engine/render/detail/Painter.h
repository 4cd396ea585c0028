#pragma once
// The render backends' drawing: consumes draw lists (quads, textures, rounded rectangles,
// triangles, glyph runs, clips) through one SDL_Renderer, in screen space (pixels, origin
// lower-left, y up). It owns the renderer-side textures: uploads of engine textures, copies
// scaled to their drawn size for the software renderer (which pays for scaling on every draw),
// rounded-rectangle masks and the glyph atlas's pages. Entries unused for a while are dropped
// at the end of a frame. Only the scene renderer uses it; nothing above the renderer sees SDL.
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/TextureAtlas.h"

namespace engine {

class GlyphAtlas;

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    bool Software() const { return _software; }
    // The surface the software renderer draws into. With one, axis-aligned images are blitted
    // straight onto it from run-length encoded copies, which skip transparent runs and copy
    // opaque ones, and glyphs are blended onto it from the atlas in one pass; null (a window, a
    // render target) draws everything through the renderer. Copies are made per drawn size and
    // tint (baked in), once an image is drawn at that size with that tint in two frames running;
    // an image scaled or faded anew every frame keeps going through the renderer rather than
    // making a direct copy a frame.
    void SetDirectTarget(SDL_Surface* surface) { _direct = surface; }
    // With a direct target, plain and rounded boxes (UI panels, buttons, the dim backdrop) are
    // blended straight onto it with the renderer's own arithmetic, so they come out pixel for
    // pixel as the renderer draws them, at a fraction of its cost. Off, they go through the
    // renderer, which draws the same frame the slow way (kept to compare the two).
    void SetDirectShapes(bool on) { _directShapes = on; }
    bool DirectShapes() const { return _directShapes; }
    // With a direct target, rotated images (the cars on their roads) are blitted from copies
    // made per whole degree of turn, size and tint, instead of SDL rotating the picture anew on
    // every draw. A copy may stand up to half a degree and half a pixel off the exact turn and
    // place; off, they go through the renderer.
    void SetRotatedCopies(bool on) { _rotatedCopies = on; }
    int RotatedDirect() const { return _rotatedDirect; }
    void BeginFrame(int screenWidth, int screenHeight);
    void EndFrame();
    std::int64_t Frame() const { return _frame; }
    int DrawCalls() const { return _drawCalls; }
    int ShapesDirect() const { return _shapesDirect; }
    // Renderer-side textures and surfaces held now.
    std::size_t TextureCount() const;

    void Execute(const DrawList& list);
    void FillQuad(const Quad& quad, Color color);
    // `source` in texture pixels from the lower-left corner.
    void DrawTexture(const Texture& texture, Rect source, const Quad& quad, Color color);
    void DrawRoundedQuad(const Quad& quad, float radiusPixels, Color color);
    // A null texture draws plain colours.
    void DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices);
    void DrawGlyphs(const GlyphAtlas& atlas, std::span<const GlyphDraw> glyphs);

    void PushClip(const Rect& screen);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    Rect CurrentClip() const { return _clips.empty() ? Rect() : _clips.back(); }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };
    struct Upload {
        std::weak_ptr<const Texture> owner;
        std::uint32_t version = 0;
        std::uint64_t edits = 0;  // the texture's edit serial this copy holds
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;
        SDL_Surface* surface = nullptr;  // direct-blit copies only
        TextureAtlas::Slot slot;
    };
    // A renderer texture and where the image sits in it.
    struct Placed {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0;
    };
    using VariantKey = std::tuple<const Texture*, std::uint32_t, int, int, int, int, int, int>;
    // A variant's key and the tint baked into it (RGBA bytes, 0xFFFFFFFF for none).
    using DirectKey = std::tuple<const Texture*, std::uint32_t, int, int, int, int, int, int, std::uint32_t>;

    SDL_Texture* Uploaded(const Texture& texture);
    Upload BlitCopy(const Texture& texture, SDL_Surface* surface) const;
    // Brings a copy up to the texture's in-place edits by re-sending the changed rectangle (at
    // `dx`, `dy` in the copy); false when only a whole new copy will do.
    bool SendChanges(SDL_Texture* copy, const Texture& texture, std::uint64_t since, int dx, int dy);
    bool SendChanges(SDL_Surface* copy, const Texture& texture, std::uint64_t since);
    // Through the atlas on hardware renderers when the image is small enough.
    Placed Atlased(const Texture& texture);
    SDL_Texture* ScaledVariant(const Texture& texture, const SDL_Rect& src, int w, int h);
    // A rounded box's coverage, white with the coverage as alpha, kept as a surface (the direct
    // road blits its corners) and uploaded on the renderer's road.
    Cached* RoundedMaskEntry(int w, int h, int radius);
    SDL_Texture* RoundedMask(int w, int h, int radius);
    // Boxes onto the direct target (PainterShapes.cpp); false when only the renderer can draw
    // the box as it would (a size it would stretch, a flip, no direct target).
    bool FillDirect(const Quad& quad, Color color);
    bool RoundedDirect(const Quad& quad, int width, int height, int radius, Color color);
    // A rotated image onto the direct target from its copy at the nearest whole degree
    // (PainterRotated.cpp); false when the quad is mirrored, or skewed by more than `skew` (the
    // sine of the angle its sides stray from square), or there is no target.
    void TrianglesThroughRenderer(const Texture* texture, std::span<const DrawVertex> vertices);
    // Six vertices that make one quad over the whole texture in one colour, drawn as a turned
    // picture; false (nothing drawn) otherwise.
    bool QuadOfTriangles(const Texture& texture, std::span<const DrawVertex> six);
    // A copy still made from this texture as it stands (same owner, no edit since).
    static bool SameOwnerAndEdits(const Upload& copy, const Texture& texture);
    bool DrawRotatedDirect(const Texture& texture, const SDL_Rect& src, const Quad& quad, Color color,
                           float skew = 0.01f);
    SDL_Surface* RotatedVariant(const Texture& texture, const SDL_Rect& src, int w, int h, int step,
                                std::uint32_t tint);
    // Whether our blend of a corner's coverage gives what SDL's blitter gives, tried once.
    bool CornerArithmeticMatches();
    enum class CornerArithmetic { Unchecked, Own, Blitter };
    SDL_Texture* White();
    void Blit(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, Color color);
    // True when the draw went straight onto the direct target.
    bool BlitDirect(SDL_Surface* surface, const Quad& quad);
    SDL_Surface* DirectVariant(const Texture& texture, const SDL_Rect& src, int w, int h, std::uint32_t tint);
    // True when this size and tint of an image was drawn in the previous frame too (or earlier
    // in this one), so a copy of it will be used again.
    bool Settled(const DirectKey& key);
    // Glyphs the direct target cannot take (rotated ones, no direct target) go as triangles.
    void GlyphsThroughRenderer(const GlyphAtlas& atlas, std::span<const GlyphDraw> glyphs);
    bool GlyphDirect(const GlyphAtlas& atlas, const GlyphDraw& glyph);
    SDL_Texture* GlyphPage(const GlyphAtlas& atlas, int page);
    SDL_Rect DirectClip() const;
    void FlushRenderer();
    static void Free(Cached& c);
    static void Free(Upload& u);
    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, float(_screenHeight) - p.y}; }
    void ApplyClip();

    SDL_Renderer* _renderer;
    bool _software = false;
    int _screenWidth = 0;
    int _screenHeight = 0;
    std::int64_t _frame = 0;
    int _drawCalls = 0;
    int _shapesDirect = 0;
    std::unordered_map<const Texture*, Upload> _uploads;
    std::map<VariantKey, Upload> _variants;
    std::map<DirectKey, Upload> _directVariants;
    // A direct key with the turn in whole degrees.
    using RotatedKey =
        std::tuple<const Texture*, std::uint32_t, int, int, int, int, int, int, std::uint32_t, int>;
    std::map<RotatedKey, Upload> _rotatedVariants;
    std::map<DirectKey, std::int64_t> _variantsSeen;  // the last frame each was asked for
    SDL_Surface* _direct = nullptr;
    bool _directShapes = true;
    bool _rotatedCopies = true;
    int _rotatedDirect = 0;
    CornerArithmetic _cornerArithmetic = CornerArithmetic::Unchecked;
    std::unique_ptr<TextureAtlas> _atlas;  // hardware renderers only
    std::unordered_map<const Texture*, Upload> _atlased;
    bool _rendererPending = true;  // renderer commands queued since the last flush
    std::map<std::tuple<int, int, int>, Cached> _masks;
    std::map<std::pair<const GlyphAtlas*, int>, PageTexture> _glyphPages;
    std::vector<SDL_Vertex> _geometry;
    std::vector<int> _indices;
    std::vector<std::uint32_t> _pageUpload;
    std::vector<std::uint8_t> _changeUpload;
    SDL_Texture* _white = nullptr;
    std::vector<Rect> _clips;
};

}  // namespace engine
