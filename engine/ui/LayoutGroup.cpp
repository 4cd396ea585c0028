#include "engine/ui/LayoutGroup.h"

#include <algorithm>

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

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const SceneObject& self = GetSceneObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        SceneObject* child = self.Child(i);
        if (!child->ActiveSelf() || child->IsMarkedForDestroy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout())
            continue;
        out.push_back(rect);
    }
    return out;
}

LayoutSizes LayoutGroup::SizesOf(const SceneObject& object, LayoutAxis axis) {
    LayoutSizes sizes;
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        sizes = group->Totals(axis);
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled())
        sizes = element->Apply(axis, sizes);
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

std::size_t LayoutGroup::Signature() const {
    std::size_t seed = 0;
    HashInto(seed, OwnSize(LayoutAxis::Horizontal));
    HashInto(seed, OwnSize(LayoutAxis::Vertical));
    for (RectTransform* child : LayoutChildren()) {
        HashInto(seed, reinterpret_cast<std::size_t>(child));
        const Vector2 size = child->Size();
        HashInto(seed, size.x);
        HashInto(seed, size.y);
        HashInto(seed, child->Pivot().x);
        HashInto(seed, child->Pivot().y);
        if (auto* element = child->GetSceneObject().GetComponent<LayoutElement>();
            element && element->Enabled())
            for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
                const LayoutSizes s = element->Apply(axis, {-1, -1, -1});
                HashInto(seed, s.min);
                HashInto(seed, s.preferred);
                HashInto(seed, s.flexible);
            }
    }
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
    const int a = int(_childAlignment);
    return axis == LayoutAxis::Horizontal ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(LayoutAxis axis, float required) const {
    const float surplus = OwnSize(axis) - PaddingAlong(axis) - required;
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, LayoutAxis axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    if (axis == LayoutAxis::Horizontal) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.AnchoredPosition();
    if (axis == LayoutAxis::Horizontal)
        anchored.x = position + size * child.Pivot().x;
    else
        anchored.y = -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
