#pragma once
// The base of the layout groups: padding, the alignment of children that do not fill the group,
// and the sizes the group asks of its own parent (its totals), worked out in the layout pass.
// A group lays out its direct children that are active, have a rect transform and are not told
// to ignore layout. It moves a child's anchors to its own upper-left corner on each axis it
// places the child along.
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class SceneObject;

class LayoutGroup : public LayoutController {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);
    // The group's own min, preferred and flexible size along an axis, from the last layout pass.
    LayoutSizes Totals(LayoutAxis axis) const { return _totals[int(axis)]; }

    // The layout pass: totals from the children's sizes (bottom-up), then the children placed.
    virtual void CalculateLayout(LayoutAxis axis) = 0;
    virtual void SetLayout(LayoutAxis axis) = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    // What an object asks for along an axis: its own group's totals (or nothing), then its
    // layout element over that. The preferred size is never below the minimum.
    static LayoutSizes SizesOf(const SceneObject& object, LayoutAxis axis);

protected:
    std::size_t Signature() const override;
    void SetTotals(LayoutAxis axis, LayoutSizes totals) { _totals[int(axis)] = totals; }
    float OwnSize(LayoutAxis axis) const;
    float PaddingAlong(LayoutAxis axis) const;
    float PaddingStart(LayoutAxis axis) const;
    // 0 puts children at the start of the axis (left or top), 1 at its end.
    float AlignmentOnAxis(LayoutAxis axis) const;
    // Where children that need `required` (padding not counted) begin, after the alignment.
    float StartOffset(LayoutAxis axis, float required) const;
    // Places a child's edge `position` from this rect's left or top edge, with `size` along the axis.
    static void PlaceChild(RectTransform& child, LayoutAxis axis, float position, float size);
    static float SizeAlong(const RectTransform& rect, LayoutAxis axis);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    LayoutSizes _totals[2];
};

}  // namespace engine
