/*
 * Supplies what the concrete layout groups share: choosing the children, asking them for their
 * sizes, working out alignment offsets and writing a child's rect. A group's totals are read back
 * through SizesOf when its own parent is calculated, so children have to be calculated before
 * parents. Signature walks the same children as the layout does, so a child that is skipped there
 * cannot cause a rebuild either.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

namespace {
// Both are final, so an exact type match finds them; this walk runs for every child every
// frame, and a cast per component costs far more.
struct ChildParts {
    RectTransform* rect = nullptr;
    const LayoutElement* element = nullptr;  // enabled only
};
ChildParts PartsOf(const SceneObject& child) {
    ChildParts parts;
    for (const auto& c : child.Components()) {
        if (!c->IsAlive()) continue;
        const Component& component = *c;
        // typeid yields the dynamic type only for a dereferenced object; given the pointer it
        // would name the pointer's type and match nothing.
        const std::type_info& type = typeid(component);
        if (type == typeid(RectTransform))
            parts.rect = static_cast<RectTransform*>(c.get());
        else if (type == typeid(LayoutElement) && static_cast<const LayoutElement*>(c.get())->Enabled())
            parts.element = static_cast<const LayoutElement*>(c.get());
    }
    return parts;
}

// The children laid out, with their layout elements.
template <typename F>
void ForEachLayoutChild(const SceneObject& self, F&& f) {
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const SceneObject* child = self.Child(i);
        // A child marked for destruction is still in the child list, so it has to be skipped here
        // or it would keep its slot.
        if (!child->ActiveSelf() || child->IsMarkedForDestroy()) continue;
        const ChildParts parts = PartsOf(*child);
        // PartsOf reports enabled elements only, so a disabled element's ignore flag has no
        // effect.
        if (!parts.rect || (parts.element && parts.element->IgnoreLayout())) continue;
        f(*parts.rect, parts.element);
    }
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    ForEachLayoutChild(GetSceneObject(),
                       [&](RectTransform& rect, const LayoutElement*) { out.push_back(&rect); });
    return out;
}

LayoutSizes LayoutGroup::SizesOf(const SceneObject& object, LayoutAxis axis) {
    LayoutSizes sizes;
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        sizes = group->Totals(axis);
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled())
        sizes = element->Apply(axis, sizes);
    // An element can raise the minimum alone: min 80 over a group's preferred 50 makes preferred
    // 80 too.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

std::size_t LayoutGroup::Signature() const {
    std::size_t seed = 0;
    const Vector2 own = Rect().Size();
    HashInto(seed, own.x);
    HashInto(seed, own.y);
    // A child's size follows from the group's, its anchors and its size delta.
    ForEachLayoutChild(GetSceneObject(), [&](const RectTransform& child, const LayoutElement* element) {
        // The address stands for the child's identity, and folding depends on order, so swapping
        // or reordering children changes the signature.
        HashInto(seed, reinterpret_cast<std::size_t>(&child));
        // The anchored position is left out, so moving a child does not by itself make the
        // signature differ.
        for (Vector2 v : {child.AnchorMin(), child.AnchorMax(), child.SizeDelta(), child.Pivot()}) {
            HashInto(seed, v.x);
            HashInto(seed, v.y);
        }
        if (element)
            for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
                // Starting from -1 keeps a size that is not set distinct from one set to 0.
                const LayoutSizes s = element->Apply(axis, {-1, -1, -1});
                HashInto(seed, s.min);
                HashInto(seed, s.preferred);
                HashInto(seed, s.flexible);
            }
    });
    return seed;
}

float LayoutGroup::SizeAlong(const RectTransform& rect, LayoutAxis axis) {
    const Vector2 size = rect.Size();
    return axis == LayoutAxis::Horizontal ? size.x : size.y;
}

float LayoutGroup::OwnSize(LayoutAxis axis) const {
    return SizeAlong(Rect(), axis);
}

float LayoutGroup::PaddingAlong(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? _padding.Horizontal() : _padding.Vertical();
}

float LayoutGroup::PaddingStart(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? _padding.left : _padding.top;
}

float LayoutGroup::AlignmentOnAxis(LayoutAxis axis) const {
    // Relies on the anchor values counting row by row from 0, three to a row: value 5 is column 2
    // and row 1, giving 1 horizontally and 0.5 vertically.
    const int a = int(_childAlignment);
    return axis == LayoutAxis::Horizontal ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(LayoutAxis axis, float required) const {
    // With size 200, padding 10 on both sides and 100 required, the surplus is 80 and centring
    // starts at 10 + 40 = 50. A negative surplus is shared out the same way, so centred children
    // overflow both ends equally.
    const float surplus = OwnSize(axis) - PaddingAlong(axis) - required;
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, LayoutAxis axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    if (axis == LayoutAxis::Horizontal) {
        // With both anchors at one point the size delta is the size itself, so it can be written
        // directly.
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    // Only this axis's part is replaced below, so the other axis keeps its position. For position
    // 30, size 100 and a pivot of 0.5, x becomes 80 and y becomes -80, as y is measured upwards
    // from the top anchor.
    Vector2 anchored = child.AnchoredPosition();
    if (axis == LayoutAxis::Horizontal)
        anchored.x = position + size * child.Pivot().x;
    else
        anchored.y = -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
