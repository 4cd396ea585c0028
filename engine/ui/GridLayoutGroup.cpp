/*
 * Sizes and places a group's children in equal cells. The setters store a value and call SetDirty,
 * while the layout work happens in two steps, each done per axis: CalculateLayout reports how much
 * room the grid wants, and SetLayout works out columns and rows and places the children. Both read
 * the same constraint. A flexible grid derives its row count from the group's own width, so that
 * width has to be settled before the vertical axis is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up so that a partly filled line still counts: 7 children in 3 columns give (7 + 2) / 3 =
// 3 rows. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
// How many cells of `cell` with `spacing` between them fit in `room`; at least one.
int CellsThatFit(float room, float cell, float spacing) {
    const float step = cell + spacing;
    // Without this a zero step would divide by zero below, and a negative one would turn the count
    // around.
    if (step <= 0) return 1;
    // The last cell has no gap after it, so one spacing is added to the room before dividing: room
    // 320, cell 100 and spacing 10 give 330 / 110 = 3. The small extra keeps float rounding from
    // losing a cell that fits exactly.
    return std::max(1, int(std::floor((room + spacing + 0.001f) / step)));
}
float Span(int cells, float cell, float spacing) {
    // Gaps lie only between cells: 3 cells of 100 with spacing 10 take 320. No cells take 0, not
    // minus one gap.
    return cells <= 0 ? 0 : float(cells) * cell + float(cells - 1) * spacing;
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(LayoutAxis axis) {
    _startAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // The count is used as a divisor and as a line length, so it must stay positive.
    _constraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayout(LayoutAxis axis) {
    const int n = int(LayoutChildren().size());
    const float padding = PaddingAlong(axis);
    if (axis == LayoutAxis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        if (_constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = _constraintCount;
        } else if (_constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, _constraintCount);
        } else {
            // A flexible grid prefers a roughly square shape, 4 columns for 10 children, but its
            // minimum stays at one column.
            preferredColumns = int(std::ceil(std::sqrt(double(n))));
        }
        // An empty group asks for its padding alone, even with a fixed column count.
        if (n == 0) minColumns = preferredColumns = 0;
        SetTotals(axis, {padding + Span(minColumns, _cellSize.x, _spacing.x),
                         padding + Span(preferredColumns, _cellSize.x, _spacing.x), 0});
        return;
    }
    int rows;
    if (_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount)
        rows = n == 0 ? 0 : _constraintCount;
    else
        rows = CeilDiv(n, CellsThatFit(OwnSize(LayoutAxis::Horizontal) - PaddingAlong(LayoutAxis::Horizontal),
                                       _cellSize.x, _spacing.x));
    const float height = padding + Span(rows, _cellSize.y, _spacing.y);
    // Cells don't stretch, so the minimum and the preferred height are the same.
    SetTotals(axis, {height, height, 0});
}

void GridLayoutGroup::SetLayout(LayoutAxis axis) {
    const auto children = LayoutChildren();
    const int n = int(children.size());
    if (n == 0) return;
    const bool rowsFirst = _startAxis == LayoutAxis::Horizontal;
    int columns, rows;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(n, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(n, rows);
    } else if (rowsFirst) {
        columns = CellsThatFit(OwnSize(LayoutAxis::Horizontal) - PaddingAlong(LayoutAxis::Horizontal),
                               _cellSize.x, _spacing.x);
        rows = CeilDiv(n, columns);
    } else {
        rows = CellsThatFit(OwnSize(LayoutAxis::Vertical) - PaddingAlong(LayoutAxis::Vertical), _cellSize.y,
                            _spacing.y);
        columns = CeilDiv(n, rows);
    }
    // Cells along the start axis before the next row (or column) begins.
    const int perLine = rowsFirst ? columns : rows;
    // Only occupied cells count for the alignment: 2 children where 5 columns fit make a block 2
    // columns wide, and that block is aligned.
    const int usedColumns = rowsFirst ? std::min(columns, n) : CeilDiv(n, perLine);
    const int usedRows = rowsFirst ? CeilDiv(n, perLine) : std::min(rows, n);
    const bool horizontal = axis == LayoutAxis::Horizontal;
    const float cell = horizontal ? _cellSize.x : _cellSize.y;
    const float gap = horizontal ? _spacing.x : _spacing.y;
    const float start = StartOffset(axis, Span(horizontal ? usedColumns : usedRows, cell, gap));
    for (int i = 0; i < n; ++i) {
        const int column = rowsFirst ? i % perLine : i / perLine;
        const int row = rowsFirst ? i / perLine : i % perLine;
        const int at = horizontal ? column : row;
        PlaceChild(*children[std::size_t(i)], axis, start + float(at) * (cell + gap), cell);
    }
}

}  // namespace engine
