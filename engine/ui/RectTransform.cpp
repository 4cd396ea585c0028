/*
 * Turns anchors, pivot, size delta and anchored position into the x and y of the object's local
 * position, and takes back positions written straight to the Transform. _written holds the last
 * position stored here, so SyncSelf can tell an outside write from its own. Layout setters first
 * take in such a write, then change their field, then place the object again. World queries run
 * Sync beforehand, because a world point depends on the Transform of every rect up the chain.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

namespace {
// Null both for a root object and for a parent without a rect transform; the callers then lay out
// against the screen.
const RectTransform* ParentRect(const Component& c) {
    SceneObject* parent = c.GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* p = ParentRect(*this)) return p->GetRect().Size();
    return {float(Screen::Width()), float(Screen::Height())};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent;
    if (const RectTransform* p = ParentRect(*this))
        parent = p->GetRect();
    else
        parent = Rect(0, 0, float(Screen::Width()), float(Screen::Height()));
    // The reference point lies between the two anchors at the pivot's fraction. With anchors 0.25
    // and 0.75 and pivot 0.5 it is 0.5; in a parent 400 wide whose rect starts at -200, that gives
    // x = 0.
    Vector2 anchorAtPivot{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                          _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return parent.Position() + Vector2::Scale(parent.Size(), anchorAtPivot);
}

void RectTransform::SyncSelf() const {
    const Vector3 lp = GetTransform().LocalPosition();
    // Only a position that differs from _written changes the anchored position. If just the
    // parent's size changed, the anchored position is kept and the write below moves the object
    // along with its anchors.
    if (_hasWritten && (lp.x != _written.x || lp.y != _written.y)) {
        const Vector2 ref = AnchorReference();
        _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    } else if (!_hasWritten) {
        // A new rect transform takes over where its object already stands.
        const Vector2 ref = AnchorReference();
        _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    }
    WriteLocalPosition();
}

void RectTransform::WriteLocalPosition() const {
    const Vector2 ref = AnchorReference();
    // Read first so that z, which the layout does not set, survives the write.
    Vector3 lp = GetTransform().LocalPosition();
    lp.x = ref.x + _anchoredPosition.x;
    lp.y = ref.y + _anchoredPosition.y;
    GetTransform().SetLocalPosition(lp);
    _written = lp;
    _hasWritten = true;
}

void RectTransform::Sync() const {
    std::vector<const RectTransform*> chain;
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt) break;
        chain.push_back(rt);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

// With both anchors at zero the parent's size drops out, so the rect is exactly `size`. Recording
// _written keeps the next SyncSelf from taking this position for an outside write.
void RectTransform::Drive(Vector2 size, Vector3 localPosition, float scale) {
    _anchorMin = _anchorMax = {0, 0};
    _sizeDelta = size;
    GetTransform().SetLocalPosition(localPosition);
    GetTransform().SetLocalScale({scale, scale, 1});
    const Vector2 ref = AnchorReference();
    _anchoredPosition = {localPosition.x - ref.x, localPosition.y - ref.y};
    _written = localPosition;
    _hasWritten = true;
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncSelf();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // An outside write must be measured against the old anchors. After that the anchored position
    // stays fixed, so changing an anchor can move the object.
    SyncSelf();
    _anchorMin = v;
    WriteLocalPosition();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SyncSelf();
    _anchorMax = v;
    WriteLocalPosition();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncSelf();
    _anchorMin = min;
    _anchorMax = max;
    WriteLocalPosition();
}
void RectTransform::SetPivot(Vector2 v) {
    SyncSelf();
    _pivot = v;
    WriteLocalPosition();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // No SyncSelf is needed, since the new value replaces whatever an outside write would have led
    // to.
    _anchoredPosition = v;
    WriteLocalPosition();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    SyncSelf();
    _sizeDelta = v;
    WriteLocalPosition();
}

Vector2 RectTransform::OffsetMin() const {
    const Vector2 ap = AnchoredPosition();
    return ap - Vector2::Scale(_sizeDelta, _pivot);
}
Vector2 RectTransform::OffsetMax() const {
    const Vector2 ap = AnchoredPosition();
    return ap + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}
// Moves the lower-left corner and leaves the upper-right one in place. With anchored 10, size
// delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size delta
// 80 and anchored 20, so the maximum is still 60. OffsetMin also syncs, which the += on the
// anchored position relies on.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    WriteLocalPosition();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    WriteLocalPosition();
}
void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

// The size is the anchors' share of the parent plus the size delta: in a parent 400 wide, anchors
// 0 and 1 with delta -20 give 380, and pivot 0.5 puts the left edge at -190. The parent's size may
// in turn ask its own parent.
Rect RectTransform::GetRect() const {
    const Vector2 parent = ParentSize();
    const Vector2 size{parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                       parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Solves GetRect for the size delta: for 300 in a parent 400 wide with anchors 0.25 and 0.75, the
// delta becomes 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncSelf();
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    WriteLocalPosition();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = GetTransform().TransformPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    return Rect::Enclosing(GetWorldCorners());
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    Sync();
    return Vector2(GetTransform().InverseTransformPoint(Vector3(world)));
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    Sync();
    return Vector2(GetTransform().TransformPoint(Vector3(local)));
}

// Compares in local space, so a rotated or scaled rect is tested by its real shape; points on the
// edges count as inside.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const Rect r = GetRect();
    const Vector2 p = WorldToLocal(screen);
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

void RectTransform::SetParent(SceneObject* parent, bool worldPositionStays) {
    SceneObject& self = GetSceneObject();
    // Here the anchored position is what stays, and it is applied again relative to the new
    // parent.
    if (!worldPositionStays) {
        self.SetParent(parent);
        WriteLocalPosition();
        return;
    }
    // The world values read below are right only once the whole chain is in step.
    Sync();
    Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    const Vector3 scale = t.LossyScale();
    self.SetParent(parent);
    if (parent)
        if (auto* prt = parent->GetComponent<RectTransform>()) prt->Sync();
    t.SetPosition(position);
    t.SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
    // A zero parent scale cannot be divided out, so the value passes unchanged. Otherwise world
    // scale 2 under a parent scale of 0.5 becomes local scale 4.
    auto safe = [](float v, float by) { return by == 0 ? v : v / by; };
    t.SetLocalScale(
        {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)});
    const Vector3 lp = t.LocalPosition();
    const Vector2 ref = AnchorReference();
    // Taken from the restored position before the write, which would otherwise pull the object
    // back to its old anchored position.
    _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    WriteLocalPosition();
}

}  // namespace engine
