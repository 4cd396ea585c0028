#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own size), the anchored position of the pivot and a size delta.
// It rides on the object's Transform: the local position is kept in step with the anchored
// position, and a local position written straight to the Transform is taken over as well.
// UI world space is screen pixels, origin at the lower-left corner, y up.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class RectTransform final : public Component {
public:
    // The rect transform of `object`, added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors stretched over the whole parent, offsets zero.
    void Stretch();

    // Local rectangle around the pivot, in this object's own units.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Axis-aligned screen rectangle around the world corners.
    Rect WorldRect() const;
    Vector2 WorldToLocal(Vector2 world) const;
    Vector2 LocalToWorld(Vector2 local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    // Brings the local position in step with the layout, parents first.
    void Sync() const;
    // Rects of the root of a canvas tree are driven by the canvas.
    void Drive(Vector2 size, Vector3 localPosition, float scale);

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void SyncSelf() const;
    void WriteLocalPosition() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    mutable Vector3 _written{};
    mutable bool _hasWritten = false;
};

}  // namespace engine
