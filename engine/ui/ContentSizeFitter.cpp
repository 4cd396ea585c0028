/*
 * Sets the rect's size on each fitted axis from the sizes LayoutGroup reports for the same object.
 * The setters mark the layout dirty, Apply does the sizing one axis at a time, and Signature
 * condenses the inputs and the current size into one value.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The mode is not part of Signature, so the setter itself has to mark the layout dirty.
void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _fit[1] = mode;
    SetDirty();
}

void ContentSizeFitter::Apply(LayoutAxis axis) {
    const FitMode mode = _fit[int(axis)];
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutGroup::SizesOf(GetSceneObject(), axis);
    const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    Rect().SetSizeWithCurrentAnchors(
        axis == LayoutAxis::Horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
        size);
}

// Hashes both axes whatever their fit modes, plus the rect's own size, so the value reacts both to
// content that grows and to a rect resized from elsewhere.
std::size_t ContentSizeFitter::Signature() const {
    std::size_t seed = 0;
    for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        const LayoutSizes s = LayoutGroup::SizesOf(GetSceneObject(), axis);
        HashInto(seed, s.min);
        HashInto(seed, s.preferred);
    }
    const Vector2 size = Rect().Size();
    HashInto(seed, size.x);
    HashInto(seed, size.y);
    return seed;
}

}  // namespace engine
