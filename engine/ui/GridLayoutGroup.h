#pragma once
// Children in cells of one size, `Spacing` apart, filled from the upper-left corner row by row
// (or column by column with a vertical start axis). The count of columns is fixed, follows from
// a fixed count of rows, or (flexible) is as many as fit in the group's width. The block of
// cells is aligned inside the padding by the child alignment.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    LayoutAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(LayoutAxis axis);
    Constraint GetConstraint() const { return _constraint; }
    // The count is at least 1.
    void SetConstraint(Constraint constraint, int count = 2);
    int ConstraintCount() const { return _constraintCount; }

    void CalculateLayout(LayoutAxis axis) override;
    void SetLayout(LayoutAxis axis) override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{};
    LayoutAxis _startAxis = LayoutAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
