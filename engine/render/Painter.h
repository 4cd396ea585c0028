#pragma once
// Draws quads, textures, rounded rectangles and triangles through one SDL_Renderer, in screen
// space (pixels, origin lower-left, y up). It owns the renderer-side textures: uploads of
// engine textures, copies scaled to their drawn size for the software renderer (which pays for
// scaling on every draw), rounded-rectangle masks and the caller's cached textures (labels).
// Entries unused for a while are dropped at the end of a frame.
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

// Lower-left, upper-left, upper-right, lower-right.
struct Quad {
    Vector2 p[4];
    static Quad FromRect(const Rect& r) {
        return {{{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}}};
    }
    Rect Bounds() const;
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    bool Software() const { return _software; }
    // The surface the software renderer draws into. With one, unmodulated axis-aligned images are
    // blitted straight onto it from run-length encoded copies, which skip transparent runs and
    // copy opaque ones; null (a window, a render target) draws everything through the renderer.
    void SetDirectTarget(SDL_Surface* surface) { _direct = surface; }
    void BeginFrame(int screenWidth, int screenHeight);
    void EndFrame();
    std::int64_t Frame() const { return _frame; }
    int DrawCalls() const { return _drawCalls; }

    void FillQuad(const Quad& quad, Color color);
    // `source` in texture pixels from the lower-left corner.
    void DrawTexture(const Texture& texture, Rect source, const Quad& quad, Color color);
    void DrawRoundedQuad(const Quad& quad, float radiusPixels, Color color);
    // Vertices in screen space (y up); a null texture draws plain colours.
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 uv;  // 0..1 over the texture, v from the top
    };
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices);

    // Textures the caller builds once and keys itself (label images).
    struct Cached {
        SDL_Texture* texture = nullptr;  // made on first use through the renderer
        SDL_Surface* surface = nullptr;  // kept for direct blits, or to place in the atlas again
        TextureAtlas::Slot slot;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };
    Cached* FindCached(const std::string& key);
    // Copies the surface into a new cached texture; null when it cannot be made.
    Cached* StoreCached(const std::string& key, SDL_Surface* surface);
    void DrawCached(Cached& cached, const Quad& quad, Color color);
    std::size_t CachedCount() const { return _cached.size(); }

    void PushClip(const Rect& screen);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    Rect CurrentClip() const { return _clips.empty() ? Rect() : _clips.back(); }

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        std::uint32_t version = 0;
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

    SDL_Texture* Uploaded(const Texture& texture);
    // Through the atlas on hardware renderers when the image is small enough.
    Placed Atlased(const Texture& texture);
    SDL_Texture* ScaledVariant(const Texture& texture, const SDL_Rect& src, int w, int h);
    SDL_Texture* RoundedMask(int w, int h, int radius);
    SDL_Texture* White();
    void Blit(SDL_Texture* texture, const SDL_Rect* src, const Quad& quad, Color color);
    // True when the draw went straight onto the direct target.
    bool BlitDirect(SDL_Surface* surface, const Quad& quad, Color color);
    SDL_Surface* DirectVariant(const Texture& texture, const SDL_Rect& src, int w, int h);
    SDL_Texture* TextureOf(Cached& cached);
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
    std::unordered_map<const Texture*, Upload> _uploads;
    std::map<VariantKey, Upload> _variants;
    std::map<VariantKey, Upload> _directVariants;
    SDL_Surface* _direct = nullptr;
    std::unique_ptr<TextureAtlas> _atlas;  // hardware renderers only
    std::unordered_map<const Texture*, Upload> _atlased;
    bool _rendererPending = true;  // renderer commands queued since the last flush
    std::map<std::tuple<int, int, int>, Cached> _masks;
    std::unordered_map<std::string, Cached> _cached;
    SDL_Texture* _white = nullptr;
    std::vector<Rect> _clips;
};

}  // namespace engine
