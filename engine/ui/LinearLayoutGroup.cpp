/*
 * Sizes and places children in a single row or column. CalculateLayout sums the children's sizes
 * along the main axis and takes the largest across it. SetLayout reads those totals back along the
 * main axis to decide how far children grow or shrink, so it needs CalculateLayout to have run for
 * the same axis first. Both get a child's sizes from ChildSizes, which keeps the totals and the
 * placement consistent.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void LinearLayoutGroup::SetChildControlWidth(bool on) {
    _control[0] = on;
    SetDirty();
}
void LinearLayoutGroup::SetChildControlHeight(bool on) {
    _control[1] = on;
    SetDirty();
}
void LinearLayoutGroup::SetChildForceExpandWidth(bool on) {
    _expand[0] = on;
    SetDirty();
}
void LinearLayoutGroup::SetChildForceExpandHeight(bool on) {
    _expand[1] = on;
    SetDirty();
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, LayoutAxis axis) const {
    LayoutSizes sizes;
    if (_control[int(axis)]) {
        sizes = SizesOf(child.GetSceneObject(), axis);
    } else {
        // A child that is not controlled has equal minimum and preferred sizes, so its slot never
        // shrinks below its current size.
        sizes.min = sizes.preferred = SizeAlong(child, axis);
    }
    // Raises flexible 0 to 1 but leaves a 3 at 3.
    if (_expand[int(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayout(LayoutAxis axis) {
    const float padding = PaddingAlong(axis);
    const bool along = AlongMainAxis(axis);
    LayoutSizes total{padding, padding, 0};
    const auto children = LayoutChildren();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            // The padding counts once, around the largest child: children of 40 and 60 with
            // padding 20 give 80.
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && children.size() > 1) {
        // Three children 10 apart have two gaps, 20 in all.
        const float gaps = _spacing * float(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.preferred = std::max(total.min, total.preferred);
    SetTotals(axis, total);
}

void LinearLayoutGroup::SetLayout(LayoutAxis axis) {
    const auto children = LayoutChildren();
    const bool control = _control[int(axis)];
    const float size = OwnSize(axis);
    const float alignment = AlignmentOnAxis(axis);
    if (!AlongMainAxis(axis)) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // With 200 inside, min 50 and preferred 120, a child gets 120, or 200 if flexible;
            // with 30 inside it gets 50 and overflows. The inner max keeps the upper bound from
            // falling below the lower one, which std::clamp requires.
            const float space =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? inner : s.preferred));
            const float start = StartOffset(axis, space);
            if (control) {
                PlaceChild(*child, axis, start, space);
            } else {
                const float own = SizeAlong(*child, axis);
                PlaceChild(*child, axis, start + (space - own) * alignment, own);
            }
        }
        return;
    }
    const LayoutSizes total = Totals(axis);
    float position = PaddingStart(axis);
    float perFlexible = 0;
    // A surplus of 80 over flexible sizes 1 and 3 is 20 per unit, so the children grow by 20 and
    // 60. With nothing flexible, the whole block is shifted by the alignment instead.
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // Short of room, every child gives up the same share of the way from preferred to minimum.
    float towardsPreferred = 1;
    // Equal totals would divide by zero. With size 150 between min 100 and preferred 200 the
    // factor is 0.5, and a child of min 20 and preferred 60 gets 40.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float space = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (control) {
            PlaceChild(*child, axis, position, space);
        } else {
            const float own = SizeAlong(*child, axis);
            PlaceChild(*child, axis, position + (space - own) * alignment, own);
        }
        // Advances by the slot, not by the child's own size, so a child that keeps its size does
        // not pull the next one closer.
        position += space + _spacing;
    }
}

}  // namespace engine
