#pragma once
// Draws the running engine's scenes into a render backend: first every enabled camera by depth
// (its background, then the sprite renderers on its layers by sorting order), then every UI
// canvas on top in sorting order. It owns the renderer-side textures; make it after the
// backend and drop it before, and call Render once a frame after the backend's BeginFrame.
#include <map>
#include <memory>

#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    explicit SceneRenderer(RenderBackend& backend);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render();
    // Draws one camera into its target texture now (captures); false without a target.
    bool RenderCamera(Camera& camera);
    Painter& GetPainter() { return _painter; }
    RenderBackend& Backend() { return _backend; }
    // The game's view of the output size: the window's logical size, else the output's.
    static void OutputSize(RenderBackend& backend, int& width, int& height);

private:
    void DrawCamera(Camera& camera, int outputWidth, int outputHeight, bool opaqueBackground);
    void DrawToTarget(Camera& camera);
    void DrawUI();

    RenderBackend& _backend;
    Painter _painter;
    struct TargetTexture {
        std::weak_ptr<RenderTarget> owner;
        SDL_Texture* texture = nullptr;
    };
    std::map<const RenderTarget*, TargetTexture> _targets;
};

}  // namespace engine
