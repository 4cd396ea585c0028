#pragma once
// Children in one row (horizontal) or one column (vertical, from the top), `Spacing` apart.
// On each axis the group may control its children's size: they get their preferred size when
// there is room, shrink towards their minimum when there is not, and share what is left over by
// their flexible sizes. Force-expand counts every child as flexible (at least 1). Across the row
// a controlled child fills the group when it is flexible, else takes its preferred size.
// Children whose size is not controlled keep it and are aligned within the space they get.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return _control[0]; }
    bool ChildControlHeight() const { return _control[1]; }
    void SetChildControlWidth(bool on);
    void SetChildControlHeight(bool on);
    bool ChildForceExpandWidth() const { return _expand[0]; }
    bool ChildForceExpandHeight() const { return _expand[1]; }
    void SetChildForceExpandWidth(bool on);
    void SetChildForceExpandHeight(bool on);

    void CalculateLayout(LayoutAxis axis) override;
    void SetLayout(LayoutAxis axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool AlongMainAxis(LayoutAxis axis) const { return (axis == LayoutAxis::Vertical) == _vertical; }
    LayoutSizes ChildSizes(const RectTransform& child, LayoutAxis axis) const;

    bool _vertical;
    float _spacing = 0;
    bool _control[2] = {false, false};
    bool _expand[2] = {false, false};
};

}  // namespace engine
