#pragma once
// Draws the running engine's scenes into a render backend: first every enabled camera by depth
// (its background, then the sprites, lines, trails and world texts on its layers by sorting
// order, those outside its view culled), then the overlay passes (the UI canvases) on top. It owns the
// renderer-side textures; make it after the backend and drop it before, and call Render once a frame after
// the backend's BeginFrame.
#include <cstddef>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Camera;
class CameraProjection;
class Painter;

// What the last frame cost the backend.
struct RenderStats {
    int drawCalls = 0;
    int spritesDrawn = 0;
    int spritesCulled = 0;
    std::size_t textures = 0;  // renderer-side textures and surfaces held
    int shapesDirect = 0;      // boxes and fills blended straight onto the off-screen surface
    int rotatedDirect = 0;     // rotated pictures blitted from their copies per degree
};

class SceneRenderer {
public:
    explicit SceneRenderer(RenderBackend& backend);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Render();
    // Draws one camera into its target texture now (captures); false without a target.
    bool RenderCamera(Camera& camera);
    RenderBackend& Backend() { return _backend; }
    // Headless, boxes and fills are blended straight onto the off-screen surface (on by
    // default); off, they take SDL's renderer as they used to, for the same pixels at its cost.
    void SetDirectShapes(bool on);
    // Headless, rotated pictures are blitted from copies per whole degree of turn (on by
    // default); off, SDL's renderer rotates them on every draw.
    void SetRotatedCopies(bool on);
    RenderStats Stats() const { return _stats; }
    // The game's view of the output size: the window's logical size, else the output's.
    static void OutputSize(RenderBackend& backend, int& width, int& height);

private:
    void DrawCamera(Camera& camera, int outputWidth, int outputHeight, bool opaqueBackground);
    // Sprites, lines, trails and world texts together, by sorting order, those outside the
    // camera's area skipped.
    void DrawWorldItems(const Camera& camera, const CameraProjection& projection);
    void DrawToTarget(Camera& camera);
    void DrawOverlays();

    RenderBackend& _backend;
    std::unique_ptr<Painter> _painter;
    DrawList _list;  // reused every pass, so its storage is kept
    RenderStats _stats;
    struct Targets;  // the renderer's textures behind render targets
    std::unique_ptr<Targets> _targets;
};

}  // namespace engine
