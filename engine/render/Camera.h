#pragma once
// An orthographic camera looking down its object's forward axis. It projects between world
// space, viewport space (0..1 across its output) and screen pixels (origin lower-left), draws
// the sprite renderers on the layers of its culling mask, to the screen or a render target.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Camera final : public Behaviour {
public:
    enum class ClearFlags { SolidColor, Nothing };

    // The first active camera tagged "MainCamera"; null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight > 0 ? halfHeight : 0.01f; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u); }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags f) { _clearFlags = f; }
    // The part of the output it draws to, in viewport fractions.
    Rect ViewportRect() const { return _rect; }
    void SetViewportRect(Rect r) { _rect = r; }
    const RenderTargetPtr& TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTargetPtr target) { _target = std::move(target); }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

private:
    float _orthographicSize = 5;
    float _depth = 0;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    Color _background = Color(0.19f, 0.3f, 0.47f, 1);
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    Rect _rect{0, 0, 1, 1};
    RenderTargetPtr _target;
};

}  // namespace engine
