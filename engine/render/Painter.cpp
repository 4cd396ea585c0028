#include "engine/render/detail/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Frames an unused cache entry is kept. In frame 500 the cutoff is 320, so an entry last used in
// frame 319 goes and one from 320 stays.
constexpr std::int64_t kKeepFrames = 180;

// The tolerance, a hundredth of a pixel, lets corners that differ only by float rounding still
// count as lying on one line.
bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// SDL keeps the modulation on the texture after the draw, so whoever draws a shared texture next
// has to set its own.
void Modulate(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b));
    SDL_SetTextureAlphaMod(t, Color::ToByte(c.a));
}

// The software renderer's scaled copy overflows on destinations many times the screen's size
// (a picture zoomed far in), and when it clips such a copy to the screen it rounds the source to
// whole texels, which shifts a picture whose texels are large. Such copies are cut here to the
// whole texels that reach the screen; texels larger than a block are drawn one by one, each
// already cut to the screen, so no texel is ever rounded away.
void DrawVisiblePart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                     int screenW, int screenH) {
    SDL_Rect from{0, 0, 0, 0};
    if (src)
        from = *src;
    else
        SDL_QueryTexture(texture, nullptr, nullptr, &from.w, &from.h);
    if (from.w <= 0 || from.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const double perX = double(dst.w) / from.w, perY = double(dst.h) / from.h;
    const int tx0 = std::clamp(int(std::floor(-dst.x / perX)), 0, from.w);
    const int tx1 = std::clamp(int(std::ceil((screenW - dst.x) / perX)), tx0, from.w);
    const int ty0 = std::clamp(int(std::floor(-dst.y / perY)), 0, from.h);
    const int ty1 = std::clamp(int(std::ceil((screenH - dst.y) / perY)), ty0, from.h);
    if (tx0 == tx1 || ty0 == ty1) return;
    constexpr double kBlock = 64;
    if (perX <= kBlock && perY <= kBlock) {
        const SDL_Rect cut{from.x + tx0, from.y + ty0, tx1 - tx0, ty1 - ty0};
        const SDL_FRect to{float(dst.x + tx0 * perX), float(dst.y + ty0 * perY), float((tx1 - tx0) * perX),
                           float((ty1 - ty0) * perY)};
        SDL_RenderCopyF(renderer, texture, &cut, &to);
        return;
    }
    for (int ty = ty0; ty < ty1; ++ty)
        for (int tx = tx0; tx < tx1; ++tx) {
            const double left = std::max(0.0, dst.x + tx * perX),
                         right = std::min(double(screenW), dst.x + (tx + 1) * perX);
            const double top = std::max(0.0, dst.y + ty * perY),
                         bottom = std::min(double(screenH), dst.y + (ty + 1) * perY);
            if (!(left < right) || !(top < bottom)) continue;
            const SDL_Rect texel{from.x + tx, from.y + ty, 1, 1};
            const SDL_FRect to{float(left), float(top), float(right - left), float(bottom - top)};
            SDL_RenderCopyF(renderer, texture, &texel, &to);
        }
}

// Opaque white leaves every channel as it is, so DirectVariant skips the baking pass for it.
constexpr std::uint32_t kNoTint = 0xFFFFFFFFu;

// Part of the key for direct copies: colours that come to the same four bytes share one copy.
// Opaque red packs to 0xFF0000FF.
std::uint32_t TintBytes(Color c) {
    return std::uint32_t(Color::ToByte(c.r)) << 24 | std::uint32_t(Color::ToByte(c.g)) << 16 |
           std::uint32_t(Color::ToByte(c.b)) << 8 | std::uint32_t(Color::ToByte(c.a));
}

// Multiplies every pixel of an ARGB8888 surface by the tint, as the renderer's colour and alpha
// modulation does (each channel times its factor over 255, truncated).
void BakeTint(SDL_Surface* surface, std::uint32_t tint) {
    // The tint keeps alpha in its lowest byte but the pixels keep it in their highest, hence the
    // different shifts. A pixel alpha of 200 under a tint alpha of 128 becomes 25600 / 255, cut to
    // 100.
    const std::uint32_t mr = tint >> 24, mg = (tint >> 16) & 0xFF, mb = (tint >> 8) & 0xFF, ma = tint & 0xFF;
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = (p >> 24) * ma / 255, r = ((p >> 16) & 0xFF) * mr / 255;
            const std::uint32_t g = ((p >> 8) & 0xFF) * mg / 255, b = (p & 0xFF) * mb / 255;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

// The caches are keyed by address, and a new texture can be allocated where a dead one lay. The
// weak pointer no longer locks in that case, so the old entry is not taken for the new texture's.
bool SameOwner(const std::weak_ptr<const Texture>& w, const Texture& t) {
    auto live = w.lock();
    return live && live.get() == &t;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A renderer whose info cannot be read counts as hardware and gets an atlas too.
    if (renderer && !_software) _atlas = std::make_unique<TextureAtlas>(renderer);
}

void Painter::Free(Cached& c) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    if (c.surface) SDL_FreeSurface(c.surface);
    c.texture = nullptr;
    c.surface = nullptr;
}

// Upload caches fill only one of the two: uploads and scaled variants a texture, direct variants a
// surface.
void Painter::Free(Upload& u) {
    if (u.texture) SDL_DestroyTexture(u.texture);
    if (u.surface) SDL_FreeSurface(u.surface);
    u.texture = nullptr;
    u.surface = nullptr;
}

Painter::~Painter() {
    for (auto& [k, u] : _uploads) Free(u);
    for (auto& [k, u] : _variants) Free(u);
    for (auto& [k, u] : _directVariants) Free(u);
    for (auto& [k, u] : _rotatedVariants) Free(u);
    _atlased.clear();
    _atlas.reset();
    for (auto& [k, c] : _masks) Free(c);
    for (auto& [k, p] : _glyphPages) SDL_DestroyTexture(p.texture);
    if (_white) SDL_DestroyTexture(_white);
}

void Painter::BeginFrame(int screenWidth, int screenHeight) {
    ++_frame;
    _drawCalls = 0;
    _shapesDirect = 0;
    _rotatedDirect = 0;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _rendererPending = true;  // the backend's clear is queued
}

void Painter::EndFrame() {
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    const std::int64_t cutoff = _frame - kKeepFrames;
    auto evict = [cutoff](auto& map, auto stale) {
        for (auto it = map.begin(); it != map.end();) {
            if (stale(it->second) || it->second.lastUsed < cutoff) {
                Free(it->second);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    evict(_uploads, [](const Upload& u) { return u.owner.expired(); });
    evict(_variants, [](const Upload& u) { return u.owner.expired(); });
    evict(_directVariants, [](const Upload& u) { return u.owner.expired(); });
    evict(_rotatedVariants, [](const Upload& u) { return u.owner.expired(); });
    // A size or tint not asked for in this frame has to be seen twice again before it gets a copy.
    std::erase_if(_variantsSeen, [this](const auto& entry) { return entry.second < _frame; });
    for (auto it = _atlased.begin(); it != _atlased.end();)
        it =
            (it->second.owner.expired() || it->second.lastUsed < cutoff) ? _atlased.erase(it) : std::next(it);
    evict(_masks, [](const Cached&) { return false; });
    for (auto it = _glyphPages.begin(); it != _glyphPages.end();) {
        if (it->second.lastUsed < cutoff) {
            SDL_DestroyTexture(it->second.texture);
            it = _glyphPages.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t Painter::TextureCount() const {
    return _uploads.size() + _variants.size() + _directVariants.size() + _rotatedVariants.size() +
           _masks.size() + _glyphPages.size() + (_atlas ? _atlas->PageCount() : 0) + (_white ? 1 : 0);
}

// Commands run strictly in list order, because later draws cover earlier ones and a clip applies
// to what follows it. Image and Glyphs commands must carry a texture or atlas, while Triangles may
// have a null texture.
void Painter::Execute(const DrawList& list) {
    for (const DrawList::Command& c : list.Commands()) {
        switch (c.op) {
            case DrawList::Op::Fill:
                FillQuad(c.quad, c.color);
                break;
            case DrawList::Op::RoundedFill:
                DrawRoundedQuad(c.quad, c.radius, c.color);
                break;
            case DrawList::Op::Image:
                DrawTexture(*c.texture, c.source, c.quad, c.color);
                break;
            case DrawList::Op::Triangles:
                DrawTriangles(c.texture, list.Vertices(c));
                break;
            case DrawList::Op::Glyphs:
                DrawGlyphs(*c.atlas, list.Glyphs(c));
                break;
            case DrawList::Op::PushClip:
                PushClip(c.source);
                break;
            case DrawList::Op::PopClip:
                PopClip();
                break;
        }
    }
}

// One white pixel, made on first use, that Blit stretches, turns and tints into a solid quad. A
// failure returns null, which Blit ignores, and the next call tries again.
SDL_Texture* Painter::White() {
    if (_white) return _white;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    *static_cast<Uint32*>(s->pixels) = 0xFFFFFFFFu;
    _white = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (_white) SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
    return _white;
}

// A surface made from `texture` for the direct path, ready to blend and remembered with the
// texture's version and edits so a changed picture is made again.
Painter::Upload Painter::BlitCopy(const Texture& texture, SDL_Surface* surface) const {
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    Upload u;
    u.owner = texture.weak_from_this();
    u.version = texture.Version();
    u.edits = texture.EditSerial();
    u.surface = surface;
    u.lastUsed = _frame;
    return u;
}

SDL_Texture* Painter::Uploaded(const Texture& texture) {
    auto& u = _uploads[&texture];
    if (u.texture && (!SameOwner(u.owner, texture) || u.version != texture.Version() ||
                      (u.edits != texture.EditSerial() && !SendChanges(u.texture, texture, u.edits, 0, 0)))) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    u.edits = texture.EditSerial();
    if (!u.texture) {
        u.texture = SDL_CreateTextureFromSurface(_renderer, texture.Surface());
        if (!u.texture) {
            Log::Error("Texture " + texture.Name() + " could not be uploaded: " + SDL_GetError());
            _uploads.erase(&texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        u.owner = texture.weak_from_this();
        u.version = texture.Version();
    }
    u.lastUsed = _frame;
    return u.texture;
}

bool Painter::SendChanges(SDL_Texture* copy, const Texture& texture, std::uint64_t since, int dx, int dy) {
    PixelRect r;
    if (!texture.ChangedSince(since, r)) return false;
    if (r.Empty()) return true;
    const SDL_Surface* s = texture.Surface();
    const auto* from = static_cast<const std::uint8_t*>(s->pixels) +
                       std::size_t(r.y) * std::size_t(s->pitch) + std::size_t(r.x) * 4;
    Uint32 format = 0;
    if (SDL_QueryTexture(copy, &format, nullptr, nullptr, nullptr) != 0) return false;
    const SDL_Rect at{dx + r.x, dy + r.y, r.w, r.h};
    if (format == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(copy, &at, from, s->pitch) == 0;
    // The renderer chose its own layout for the copy; the changed part is converted to it.
    _changeUpload.resize(std::size_t(r.w) * std::size_t(r.h) * 4);
    if (SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGBA32, from, s->pitch, format, _changeUpload.data(),
                          r.w * 4) != 0)
        return false;
    return SDL_UpdateTexture(copy, &at, _changeUpload.data(), r.w * 4) == 0;
}

bool Painter::SendChanges(SDL_Surface* copy, const Texture& texture, std::uint64_t since) {
    PixelRect r;
    if (!texture.ChangedSince(since, r)) return false;
    if (r.Empty()) return true;
    // A copy that keeps changing is kept plain: re-encoding its runs would cost every frame.
    SDL_SetSurfaceRLE(copy, 0);
    SDL_Surface* source = texture.Surface();
    SDL_Rect from{r.x, r.y, r.w, r.h};
    SDL_Rect to{r.x, r.y, r.w, r.h};
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const bool ok = SDL_BlitSurface(source, &from, copy, &to) == 0;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    return ok;
}

SDL_Texture* Painter::ScaledVariant(const Texture& texture, const SDL_Rect& src, int w, int h) {
    VariantKey key{&texture, texture.Version(), src.x, src.y, src.w, src.h, w, h};
    auto it = _variants.find(key);
    // A scaled copy is made again after an edit; textures edited often are drawn at their size.
    if (it != _variants.end() && SameOwner(it->second.owner, texture) &&
        it->second.edits == texture.EditSerial()) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }
    if (it != _variants.end()) {
        SDL_DestroyTexture(it->second.texture);
        _variants.erase(it);
    }
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!scaled) return nullptr;
    SDL_Rect s = src;
    if (SDL_SoftStretchLinear(texture.Surface(), &s, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, scaled);
    SDL_FreeSurface(scaled);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    _variants[key] =
        Upload{texture.weak_from_this(), texture.Version(), texture.EditSerial(), t, _frame, nullptr, {}};
    return t;
}

void Painter::Blit(SDL_Texture* texture, const SDL_Rect* src, const Quad& q, Color color) {
    if (!texture) return;
    Modulate(texture, color);
    ++_drawCalls;
    _rendererPending = true;
    const bool aligned = Near(q.p[0].x, q.p[1].x) && Near(q.p[0].y, q.p[3].y);
    if (aligned) {
        const bool flipX = q.p[3].x < q.p[0].x;
        const bool flipY = q.p[1].y < q.p[0].y;
        const Rect b = q.Bounds();
        SDL_FRect dst{b.x, float(_screenHeight) - b.YMax(), b.width, b.height};
        if (!flipX && !flipY) {
            if (dst.w > 4.0f * float(_screenWidth) || dst.h > 4.0f * float(_screenHeight)) {
                DrawVisiblePart(_renderer, texture, src, dst, _screenWidth, _screenHeight);
                return;
            }
            SDL_RenderCopyF(_renderer, texture, src, &dst);
        } else {
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(_renderer, texture, src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        }
        return;
    }
    const Vector2 right = q.p[3] - q.p[0];
    const Vector2 up = q.p[1] - q.p[0];
    const float w = right.Magnitude(), h = up.Magnitude();
    const Vector2 c = (q.p[0] + q.p[2]) * 0.5f;
    const double angle = -std::atan2(right.y, right.x) * 180.0 / 3.14159265358979;
    SDL_FRect dst{c.x - w / 2, float(_screenHeight) - c.y - h / 2, w, h};
    SDL_RenderCopyExF(_renderer, texture, src, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void Painter::FillQuad(const Quad& q, Color color) {
    if (color.a <= 0) return;
    if (FillDirect(q, color)) return;
    const bool aligned = Near(q.p[0].x, q.p[1].x) && Near(q.p[0].y, q.p[3].y);
    if (aligned) {
        const Rect b = q.Bounds();
        SDL_FRect dst{b.x, float(_screenHeight) - b.YMax(), b.width, b.height};
        SDL_SetRenderDrawColor(_renderer, Color::ToByte(color.r), Color::ToByte(color.g),
                               Color::ToByte(color.b), Color::ToByte(color.a));
        // An opaque fill needs no blending; the software renderer blends every pixel otherwise.
        const bool opaque = Color::ToByte(color.a) == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(_renderer, &dst);
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        ++_drawCalls;
        _rendererPending = true;
        return;
    }
    Blit(White(), nullptr, q, color);
}

void Painter::DrawTexture(const Texture& texture, Rect source, const Quad& q, Color color) {
    if (color.a <= 0) return;
    const int th = texture.Height();
    SDL_Rect src{int(std::lround(source.x)), int(std::lround(th - source.YMax())),
                 int(std::lround(source.width)), int(std::lround(source.height))};
    if (src.w <= 0 || src.h <= 0) return;
    const bool aligned = Near(q.p[0].x, q.p[1].x) && Near(q.p[0].y, q.p[3].y);
    if (_software && aligned) {
        const Rect b = q.Bounds();
        const int x0 = int(std::lround(b.x)), x1 = int(std::lround(b.XMax()));
        const int y0 = int(std::lround(b.y)), y1 = int(std::lround(b.YMax()));
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        const bool flipped = q.p[3].x < q.p[0].x || q.p[1].y < q.p[0].y;
        const std::uint32_t tint = TintBytes(color);
        const bool fits = w <= 4096 && h <= 4096;
        if (_direct && !flipped && fits) {
            if (Settled(DirectKey{&texture, texture.Version(), src.x, src.y, src.w, src.h, w, h, tint})) {
                if (SDL_Surface* v = DirectVariant(texture, src, w, h, tint))
                    if (BlitDirect(v, Quad::FromRect(Rect(float(x0), float(y0), float(w), float(h))))) return;
            }
            // A size or tint seen for the first time (an image being scaled or faded) takes the
            // renderer's road: a direct copy made now might never be used again.
        }
        if ((w != src.w || h != src.h) && fits) {
            if (SDL_Texture* v = ScaledVariant(texture, src, w, h)) {
                Quad snapped = q;
                // Keep the flip the quad asks for, on pixel-exact edges.
                for (auto& p : snapped.p) {
                    p.x = p.x <= b.x + b.width / 2 ? float(x0) : float(x1);
                    p.y = p.y <= b.y + b.height / 2 ? float(y0) : float(y1);
                }
                Blit(v, nullptr, snapped, color);
                return;
            }
        }
    }
    if (_software && !aligned && DrawRotatedDirect(texture, src, q, color)) return;
    const Placed placed = Atlased(texture);
    src.x += placed.x;
    src.y += placed.y;
    Blit(placed.texture, &src, q, color);
}

Painter::Placed Painter::Atlased(const Texture& texture) {
    if (_atlas && texture.Surface()->format->format == SDL_PIXELFORMAT_RGBA32) {
        auto& u = _atlased[&texture];
        bool current = SameOwner(u.owner, texture) && u.version == texture.Version() && _atlas->Valid(u.slot);
        if (current && u.edits != texture.EditSerial())
            current = SendChanges(_atlas->Page(u.slot.page), texture, u.edits, u.slot.rect.x, u.slot.rect.y);
        if (current || _atlas->Place(texture.Surface(), u.slot)) {
            u.edits = texture.EditSerial();
            u.owner = texture.weak_from_this();
            u.version = texture.Version();
            u.lastUsed = _frame;
            return {_atlas->Page(u.slot.page), u.slot.rect.x, u.slot.rect.y};
        }
        _atlased.erase(&texture);
    }
    return {Uploaded(texture), 0, 0};
}

namespace {
// A rounded box's coverage: white, the coverage as alpha.
SDL_Surface* MakeRoundedMask(int w, int h, int radius) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = float(radius);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float cx = std::clamp(px, r, float(w) - r);
            const float cy = std::clamp(py, r, float(h) - r);
            const float d = std::hypot(px - cx, py - cy);
            const float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = Uint8(std::lround(coverage * 255));
        }
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}
}  // namespace

Painter::Cached* Painter::RoundedMaskEntry(int w, int h, int radius) {
    Cached& c = _masks[std::make_tuple(w, h, radius)];
    c.lastUsed = _frame;
    c.width = w;
    c.height = h;
    if (!c.surface) c.surface = MakeRoundedMask(w, h, radius);
    if (!c.surface && !c.texture) {
        _masks.erase(std::make_tuple(w, h, radius));
        return nullptr;
    }
    return &c;
}

SDL_Texture* Painter::RoundedMask(int w, int h, int radius) {
    if (auto it = _masks.find(std::make_tuple(w, h, radius)); it != _masks.end() && it->second.texture) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }
    Cached* c = RoundedMaskEntry(w, h, radius);
    if (!c || !c->surface) return nullptr;
    if (!c->texture) {
        c->texture = SDL_CreateTextureFromSurface(_renderer, c->surface);
        if (c->texture) SDL_SetTextureBlendMode(c->texture, SDL_BLENDMODE_BLEND);
    }
    // Without a direct target (a window) only the renderer's copy is ever used again.
    if (c->texture && !_direct) {
        SDL_FreeSurface(c->surface);
        c->surface = nullptr;
    }
    return c->texture;
}

void Painter::DrawRoundedQuad(const Quad& q, float radiusPixels, Color color) {
    if (color.a <= 0) return;
    const float w = (q.p[3] - q.p[0]).Magnitude(), h = (q.p[1] - q.p[0]).Magnitude();
    const int iw = int(std::lround(w)), ih = int(std::lround(h));
    const int r = int(std::lround(std::min(radiusPixels, std::min(w, h) / 2)));
    if (r <= 0 || iw <= 0 || ih <= 0 || iw > 4096 || ih > 4096) {
        FillQuad(q, color);
        return;
    }
    if (RoundedDirect(q, iw, ih, r, color)) return;
    Blit(RoundedMask(iw, ih, r), nullptr, q, color);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    if (texture && _direct && _rotatedCopies) {
        // Runs of whole textured quads (a dotted line's dots) go as turned pictures; the rest
        // keeps the renderer's road, in order.
        std::size_t pending = 0, i = 0;
        while (i + 6 <= vertices.size()) {
            if (QuadOfTriangles(*texture, vertices.subspan(i, 6))) {
                if (pending < i) TrianglesThroughRenderer(texture, vertices.subspan(pending, i - pending));
                i += 6;
                pending = i;
            } else {
                i += 3;
            }
        }
        if (pending < vertices.size()) TrianglesThroughRenderer(texture, vertices.subspan(pending));
        return;
    }
    TrianglesThroughRenderer(texture, vertices);
}

void Painter::TrianglesThroughRenderer(const Texture* texture, std::span<const DrawVertex> vertices) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    // SDL refuses a whole batch if one coordinate strays past 0..1, as a tile's end does by a
    // rounding error: the line would not be drawn at all.
    for (const auto& in : vertices)
        v.push_back({ToSdl(in.position),
                     {Color::ToByte(in.color.r), Color::ToByte(in.color.g), Color::ToByte(in.color.b),
                      Color::ToByte(in.color.a)},
                     {std::clamp(in.uv.x, 0.0f, 1.0f), std::clamp(in.uv.y, 0.0f, 1.0f)}});
    SDL_Texture* t = texture ? Uploaded(*texture) : nullptr;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(_renderer, t, v.data(), int(v.size()), nullptr, 0);
    ++_drawCalls;
    _rendererPending = true;
}

bool Painter::QuadOfTriangles(const Texture& texture, std::span<const DrawVertex> v) {
    // Two triangles a0 a1 b1, a0 b1 b0 over the whole texture in one colour: a line's tile.
    auto same = [](const DrawVertex& x, const DrawVertex& y) {
        return x.position.x == y.position.x && x.position.y == y.position.y && x.uv.x == y.uv.x &&
               x.uv.y == y.uv.y;
    };
    if (!same(v[0], v[3]) || !same(v[2], v[4])) return false;
    const DrawVertex &a0 = v[0], &a1 = v[1], &b1 = v[2], &b0 = v[5];
    // A tile's ends are sums of floats: they reach 0 and 1 within a rounding error.
    auto at = [](Vector2 uv, float u, float v) {
        return std::fabs(uv.x - u) < 1e-3f && std::fabs(uv.y - v) < 1e-3f;
    };
    const bool wholeTexture = at(a0.uv, 0, 0) && at(a1.uv, 0, 1) && at(b1.uv, 1, 1) && at(b0.uv, 1, 0);
    if (!wholeTexture) return false;
    for (const DrawVertex& x : v)
        if (TintBytes(x.color) != TintBytes(a0.color)) return false;
    // The texture's top (v = 0) runs along a0 b0, its left edge (u = 0) along a0 a1.
    const Quad q{{a1.position, a0.position, b0.position, b1.position}};
    const SDL_Rect src{0, 0, texture.Width(), texture.Height()};
    // A line's tiles lean a little where its joints' mitres fan them; on a dot a few pixels
    // across, a lean of up to 6 degrees moves no corner by a pixel.
    return DrawRotatedDirect(texture, src, q, a0.color, 0.1f);
}

// SDL holds back draw commands, so pixels written straight to the surface could end up beneath
// draws issued before them. The flag spares runs of direct blits a flush each.
void Painter::FlushRenderer() {
    if (!_rendererPending) return;
    SDL_RenderFlush(_renderer);
    _rendererPending = false;
}

SDL_Rect Painter::DirectClip() const {
    SDL_Rect whole{0, 0, _direct ? _direct->w : 0, _direct ? _direct->h : 0};
    if (_clips.empty()) return whole;
    const Rect& c = _clips.back();
    const int x0 = int(std::floor(c.x)), x1 = int(std::ceil(c.XMax()));
    const int top = int(std::floor(float(_screenHeight) - c.YMax()));
    const int bottom = int(std::ceil(float(_screenHeight) - c.y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_Rect out{};
    if (!SDL_IntersectRect(&r, &whole, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

void Painter::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& c = _clips.back();
    const int x0 = int(std::floor(c.x)), x1 = int(std::ceil(c.XMax()));
    const int top = int(std::floor(float(_screenHeight) - c.YMax()));
    const int bottom = int(std::ceil(float(_screenHeight) - c.y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void Painter::PushClip(const Rect& screen) {
    // Each entry is stored already cut by the one below, so the top alone is the clip in force.
    // Pushing 50 to 200 inside 0 to 100 stores 50 to 100, and popping it brings back 0 to 100.
    _clips.push_back(_clips.empty() ? screen : _clips.back().Intersect(screen));
    ApplyClip();
}

void Painter::PopClip() {
    // A pop with nothing pushed does no harm and leaves drawing unclipped.
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

// A key first seen in frame 10 gives false, and true in frame 11. If frame 11 does not ask for it,
// EndFrame forgets it and frame 12 gives false again.
bool Painter::Settled(const DirectKey& key) {
    // The end of every frame forgets the tints it did not see, so one still known was asked for
    // in the frame before or earlier in this one.
    auto [it, inserted] = _variantsSeen.try_emplace(key, _frame);
    it->second = _frame;
    return !inserted;
}

SDL_Surface* Painter::DirectVariant(const Texture& texture, const SDL_Rect& src, int w, int h,
                                    std::uint32_t tint) {
    DirectKey key{&texture, texture.Version(), src.x, src.y, src.w, src.h, w, h, tint};
    auto it = _directVariants.find(key);
    if (it != _directVariants.end() && SameOwner(it->second.owner, texture)) {
        Upload& u = it->second;
        const bool whole = w == src.w && h == src.h && src.x == 0 && src.y == 0 && w == texture.Width() &&
                           h == texture.Height();
        if (u.edits == texture.EditSerial() || (whole && SendChanges(u.surface, texture, u.edits))) {
            u.edits = texture.EditSerial();
            u.lastUsed = _frame;
            return u.surface;
        }
    }
    if (it != _directVariants.end()) {
        Free(it->second);
        _directVariants.erase(it);
    }
    // ARGB with run-length encoding: SDL's fastest alpha blit onto an RGBA target.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Surface* source = texture.Surface();
    SDL_Rect s = src;
    bool ok;
    if (w == src.w && h == src.h) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        ok = SDL_BlitSurface(source, &s, out, nullptr) == 0;
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    } else {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ok = scaled && SDL_SoftStretchLinear(source, &s, scaled, nullptr) == 0;
        if (ok) {
            SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
            ok = SDL_BlitSurface(scaled, nullptr, out, nullptr) == 0;
        }
        if (scaled) SDL_FreeSurface(scaled);
    }
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    if (tint != kNoTint) BakeTint(out, tint);
    _directVariants[key] = BlitCopy(texture, out);
    return out;
}

// False means nothing was drawn and the caller has to use the renderer. The surface is copied at
// its own size, so it must already match the quad.
bool Painter::BlitDirect(SDL_Surface* surface, const Quad& q) {
    if (!_direct || !surface) return false;
    if (!(Near(q.p[0].x, q.p[1].x) && Near(q.p[0].y, q.p[3].y)) || q.p[3].x < q.p[0].x || q.p[1].y < q.p[0].y)
        return false;
    FlushRenderer();
    const Rect b = q.Bounds();
    SDL_Rect dst{int(std::lround(b.x)), int(std::lround(float(_screenHeight) - b.YMax())), surface->w,
                 surface->h};
    const SDL_Rect clip = DirectClip();
    // The renderer draws into this same surface, so the clip is set only for the blit and lifted
    // right after.
    SDL_SetClipRect(_direct, &clip);
    SDL_BlitSurface(surface, nullptr, _direct, &dst);
    SDL_SetClipRect(_direct, nullptr);
    ++_drawCalls;
    return true;
}

}  // namespace engine
