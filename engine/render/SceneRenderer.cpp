/*
 * Turns the active scenes into draw lists and has the painter execute them through the backend's
 * SDL renderer. Render draws the cameras that have a target texture first, then the screen
 * cameras, then the overlays. Each camera pass and each overlay fills the one shared list from
 * empty and executes it before the next begins. The painter has to be told the output size before
 * a pass, and may hold a direct surface only while the screen itself is being drawn.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/detail/Painter.h"

namespace engine {

// Textures are keyed by the target's address, which a new target can reuse after the old one is
// gone; the weak owner tells the two apart without keeping a target alive.
struct SceneRenderer::Targets {
    struct Texture {
        std::weak_ptr<RenderTarget> owner;
        SDL_Texture* texture = nullptr;
    };
    std::map<const RenderTarget*, Texture> byTarget;
};

SceneRenderer::SceneRenderer(RenderBackend& backend)
    : _backend(backend),
      _painter(std::make_unique<Painter>(backend.Renderer())),
      _targets(std::make_unique<Targets>()) {}

// The textures belong to the backend's renderer, so this has to run while that renderer still
// exists. It is defined here because Targets and Painter are complete types only in this file.
SceneRenderer::~SceneRenderer() {
    for (auto& [k, t] : _targets->byTarget) SDL_DestroyTexture(t.texture);
}

void SceneRenderer::SetDirectShapes(bool on) {
    _painter->SetDirectShapes(on);
}

void SceneRenderer::SetRotatedCopies(bool on) {
    _painter->SetRotatedCopies(on);
}

// SDL reports 0 by 0 when the renderer has no logical size, and the backend's own output size is
// then used.
void SceneRenderer::OutputSize(RenderBackend& backend, int& width, int& height) {
    SDL_RenderGetLogicalSize(backend.Renderer(), &width, &height);
    if (width <= 0 || height <= 0) {
        width = backend.OutputWidth();
        height = backend.OutputHeight();
    }
}

// Does nothing without a current engine. The size goes to Screen before any camera is drawn, so
// code that asks for it while drawing gets this frame's value.
void SceneRenderer::Render() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    int w = 0, h = 0;
    OutputSize(_backend, w, h);
    Screen::SetSize(w, h);
    // The sprite counts add up over all cameras drawn from here on, those with a target texture
    // included; a later RenderCamera adds to them until the next frame.
    _stats = {};
    // Target cameras draw into textures, while direct blits would land on the screen's surface, so
    // these stay off until the targets are done.
    _painter->SetDirectTarget(nullptr);
    _painter->BeginFrame(w, h);

    auto cameras = engine->Scenes().FindAllActiveOfType<Camera>();
    std::erase_if(cameras, [](Camera* c) { return !c->Enabled(); });
    // Lower depths are drawn first and end up underneath; cameras of equal depth keep the order
    // they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* c : cameras)
        if (c->TargetTexture()) DrawToTarget(*c);
    // DrawToTarget has set the painter to the size of its target, so the screen's size is set
    // again.
    _painter->BeginFrame(w, h);
    // Only the off-screen surface at its own size can take direct blits; a logical size in a
    // window scales, so it never gets here.
    SDL_Surface* surface = _backend.TargetSurface();
    if (surface && surface->w == w && surface->h == h && surface->format->format == SDL_PIXELFORMAT_RGBA32)
        _painter->SetDirectTarget(surface);
    for (Camera* c : cameras)
        if (!c->TargetTexture()) DrawCamera(*c, w, h, true);
    DrawOverlays();
    _stats.drawCalls = _painter->DrawCalls();
    _stats.shapesDirect = _painter->ShapesDirect();
    _stats.rotatedDirect = _painter->RotatedDirect();
    _painter->EndFrame();
    _stats.textures = _painter->TextureCount();
    _painter->SetDirectTarget(nullptr);
    // Frees the textures whose targets no longer exist. erase returns the next entry, so the
    // iterator is advanced by hand only when nothing was removed.
    for (auto it = _targets->byTarget.begin(); it != _targets->byTarget.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _targets->byTarget.erase(it);
        } else {
            ++it;
        }
    }
}

// Ignores whether the camera is enabled and needs a current engine. True means only that the
// camera has a target: failures while drawing are logged, not returned.
bool SceneRenderer::RenderCamera(Camera& camera) {
    if (!camera.TargetTexture()) return false;
    DrawToTarget(camera);
    _painter->SetDirectTarget(nullptr);
    return true;
}

// Expects the painter to have begun a frame of the same output size. The clip keeps the
// background, the items and the particles inside the camera's area.
void SceneRenderer::DrawCamera(Camera& camera, int outputWidth, int outputHeight, bool opaqueBackground) {
    const CameraProjection projection = CameraProjection::Of(camera, outputWidth, outputHeight);
    _list.Clear();
    _list.PushClip(projection.Area());
    // False for target textures, which DrawToTarget has already cleared with the background's own
    // alpha.
    if (opaqueBackground && camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
        Color bg = camera.BackgroundColor();
        bg.a = 1;  // the screen has nothing behind it to show through
        _list.Fill(Quad::FromRect(projection.Area()), bg);
    }
    Engine* engine = Engine::Current();
    DrawWorldItems(camera, projection);
    // Effects draw over the sprites they belong to.
    auto emitters = engine->Scenes().FindAllActiveOfType<ParticleSystem>();
    std::erase_if(emitters, [&](ParticleSystem* p) {
        return !p->Enabled() || !camera.SeesLayer(p->GetSceneObject().Layer());
    });
    // sortingOrder ranks emitters among themselves only: one at 0 still draws over a sprite at
    // 100.
    std::stable_sort(emitters.begin(), emitters.end(),
                     [](ParticleSystem* a, ParticleSystem* b) { return a->sortingOrder < b->sortingOrder; });
    for (ParticleSystem* p : emitters) p->Draw(_list, projection);
    _list.PopClip();
    _painter->Execute(_list);
}

namespace {
// One world-space item of a camera's pass; equal sorting orders keep sprites, then lines, then
// trails, then texts, each in the order they are found.
struct WorldItem {
    int order;
    // Cast back by `kind` without a check, so the two have to be set together, as CollectVisible
    // does.
    Behaviour* item;
    enum class Kind { Sprite, Line, Trail, Text } kind;
};

// T needs Enabled and SortingOrder and has to derive from Behaviour; `kind` must name that same T.
template <typename T>
void CollectVisible(Engine& engine, const Camera& camera, WorldItem::Kind kind,
                    std::vector<WorldItem>& items) {
    for (T* r : engine.Scenes().FindAllActiveOfType<T>())
        if (r->Enabled() && camera.SeesLayer(r->GetSceneObject().Layer()))
            items.push_back({r->SortingOrder(), r, kind});
}

// False when the line lies wholly outside the camera's area.
bool DrawLine(DrawList& list, const CameraProjection& camera, const std::vector<LineVertex>& geometry,
              const Texture* texture, std::vector<DrawVertex>& scratch) {
    // Fewer than three vertices make no triangle, and the bounds below start from the first one.
    if (geometry.size() < 3) return false;
    scratch.clear();
    // Starting from a real vertex rather than from zero keeps the bounds from stretching to the
    // screen's origin.
    Vector2 low = camera.ToScreen({geometry[0].position.x, geometry[0].position.y, 0}), high = low;
    for (const LineVertex& v : geometry) {
        const Vector2 p = camera.ToScreen({v.position.x, v.position.y, 0});
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        scratch.push_back({p, v.color, v.uv});
    }
    // Tests the bounding box and not the triangles, so a diagonal line that only passes near a
    // corner of the area may still be drawn.
    if (!Rect::MinMax(low.x, low.y, high.x, high.y).Overlaps(camera.Area())) return false;
    list.Triangles(texture, scratch);
    return true;
}
}  // namespace

void SceneRenderer::DrawWorldItems(const Camera& camera, const CameraProjection& projection) {
    Engine& engine = *Engine::Current();
    std::vector<WorldItem> items;
    // The order of these four calls decides ties, since the sort is stable: a sprite and a line at
    // 5 with a text at 2 draw as text, sprite, line.
    CollectVisible<SpriteRenderer>(engine, camera, WorldItem::Kind::Sprite, items);
    CollectVisible<LineRenderer>(engine, camera, WorldItem::Kind::Line, items);
    CollectVisible<TrailRenderer>(engine, camera, WorldItem::Kind::Trail, items);
    CollectVisible<WorldText>(engine, camera, WorldItem::Kind::Text, items);
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    // One buffer serves all lines and trails, and DrawLine empties it for each.
    std::vector<DrawVertex> scratch;
    for (const WorldItem& i : items) {
        switch (i.kind) {
            case WorldItem::Kind::Sprite:
                // Draw returns whether the sprite was in view, and only sprites are counted this
                // way.
                if (static_cast<SpriteRenderer*>(i.item)->Draw(_list, projection))
                    ++_stats.spritesDrawn;
                else
                    ++_stats.spritesCulled;
                break;
            case WorldItem::Kind::Line: {
                auto* line = static_cast<LineRenderer*>(i.item);
                DrawLine(_list, projection, line->WorldGeometry(), line->GetTexture().get(), scratch);
                break;
            }
            case WorldItem::Kind::Trail: {
                auto* trail = static_cast<TrailRenderer*>(i.item);
                DrawLine(_list, projection, trail->WorldGeometry(), trail->GetTexture().get(), scratch);
                break;
            }
            case WorldItem::Kind::Text:
                static_cast<WorldText*>(i.item)->Draw(_list, projection);
                break;
        }
    }
}

// Draws the camera into a texture kept for its target, then copies the pixels back into the
// target. The renderer's previous target is put back at the end.
void SceneRenderer::DrawToTarget(Camera& camera) {
    const RenderTargetPtr& target = camera.TargetTexture();
    SDL_Renderer* renderer = _backend.Renderer();
    // Creates an empty slot for a target not seen before; the checks below fill it or remove it
    // again.
    auto& slot = _targets->byTarget[target.get()];
    // The address matches but the owner does not: this texture was made for an earlier target,
    // perhaps of another size.
    if (slot.texture && slot.owner.lock() != target) {
        SDL_DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         target->Width(), target->Height());
        slot.owner = target;
        // Removing the slot lets the next frame try again. `slot` refers into the map and is
        // invalid after the erase, hence the immediate return.
        if (!slot.texture) {
            Log::Error(std::string("A render target could not be made: ") + SDL_GetError());
            _targets->byTarget.erase(target.get());
            return;
        }
    }
    // A window draws its frame into a texture of its own; the camera's pass returns to it.
    SDL_Texture* frame = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, slot.texture) != 0) {
        Log::Error(std::string("A render target could not be drawn into: ") + SDL_GetError());
        return;
    }
    _painter->BeginFrame(target->Width(), target->Height());
    // A target keeps its background's own alpha, so a capture can be transparent.
    Color bg = camera.GetClearFlags() == Camera::ClearFlags::SolidColor ? camera.BackgroundColor()
                                                                        : Color(0, 0, 0, 0);
    // Clamps, then rounds to the nearest step: 0.5 becomes 128, and 1 or more becomes 255.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer, channel(bg.r), channel(bg.g), channel(bg.b), channel(bg.a));
    SDL_RenderClear(renderer);
    DrawCamera(camera, target->Width(), target->Height(), false);
    std::vector<std::uint8_t> pixels(std::size_t(target->Width()) * std::size_t(target->Height()) * 4);
    // Has to happen while the texture is still the render target, since SDL reads from the current
    // one. If it fails, the target keeps the pixels of its last good frame.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), target->Width() * 4) ==
        0)
        target->StorePixels(std::move(pixels));
    else
        Log::Error(std::string("A render target could not be read: ") + SDL_GetError());
    // Reached whether or not the read worked; a null `frame` selects the renderer's default
    // target.
    SDL_SetRenderTarget(renderer, frame);
}

// Each pass is executed before the next one fills the list, so later passes cover earlier ones. No
// camera clip applies here.
void SceneRenderer::DrawOverlays() {
    OverlayPasses* overlays = OverlayPasses::Current();
    if (!overlays) return;
    for (OverlayPasses::Pass pass : overlays->Passes()) {
        _list.Clear();
        pass(_list);
        _painter->Execute(_list);
    }
}

}  // namespace engine
