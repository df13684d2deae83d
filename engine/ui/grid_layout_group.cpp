/*
 * Turns a child count into a column and row count, then pins each child to its cell. Both arrange
 * and preferredSize collect the children into children_ and go through gridShape, so the measured
 * size and the placed block agree on the shape. Positions are worked out downward from the
 * top-left corner and negated when written.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::gridShape(int n, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) return;
    switch (constraint_) {
        case Constraint::FixedColumnCount: columns = count_; break;
        // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: columns = (n + count_ - 1) / count_; break;
        case Constraint::Flexible: {
            auto* self = getComponent<RectTransform>();
            float w = (self ? self->rect().width : 0) - padding_.left - padding_.right;
            // The last column has no spacing after it, so one spacing is added to the width first:
            // width 320, cells 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps an
            // exact fit from rounding down to 2.
            columns = std::max(1, int(std::floor((w + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
            break;
        }
    }
    // Keeps columns within 1..n, so the division below and the modulo in arrange never see zero.
    columns = std::max(1, std::min(columns, n));
    rows = (n + columns - 1) / columns;
}

void GridLayoutGroup::arrange() {
    auto* self = getComponent<RectTransform>();
    if (!self) return;
    collectChildren(children_);
    int n = int(children_.size()), cols, rows;
    gridShape(n, cols, rows);
    if (n == 0) return;
    Vector2 size = self->rect().size();
    float usedW = float(cols) * cellSize_.x + float(cols - 1) * spacing_.x;
    float usedH = float(rows) * cellSize_.y + float(rows - 1) * spacing_.y;
    float x0 = padding_.left + alignOffset(0, size.x - padding_.left - padding_.right, usedW);
    float y0 = padding_.top + alignOffset(1, size.y - padding_.top - padding_.bottom, usedH);
    for (int i = 0; i < n; ++i) {
        RectTransform* rt = children_[size_t(i)];
        int c = i % cols, r = i / cols;
        float x = x0 + float(c) * (cellSize_.x + spacing_.x), y = y0 + float(r) * (cellSize_.y + spacing_.y);
        if (rt->anchorMin() != Vector2{0, 1} || rt->anchorMax() != Vector2{0, 1}) rt->setAnchors({0, 1}, {0, 1});
        if (rt->sizeDelta() != cellSize_) rt->setSizeDelta(cellSize_);
        Vector2 p = rt->pivot();
        // The pivot is what gets positioned, and y points up: a 100 x 100 cell at x 0, y 110 with
        // a centred pivot lands at (50, -160).
        Vector2 want{x + p.x * cellSize_.x, -(y + (1 - p.y) * cellSize_.y)};
        if (rt->anchoredPosition() != want) rt->setAnchoredPosition(want);
    }
}

Vector2 GridLayoutGroup::preferredSize() {
    collectChildren(children_);
    int cols, rows;
    gridShape(int(children_.size()), cols, rows);
    float w = cols ? float(cols) * cellSize_.x + float(cols - 1) * spacing_.x : 0;
    float h = rows ? float(rows) * cellSize_.y + float(rows - 1) * spacing_.y : 0;
    return {w + padding_.left + padding_.right, h + padding_.top + padding_.bottom};
}

void GridLayoutGroup::CopyFrom(const Component& original) {
    LayoutGroup::CopyFrom(original);
    auto& o = static_cast<const GridLayoutGroup&>(original);
    cellSize_ = o.cellSize_;
    spacing_ = o.spacing_;
    constraint_ = o.constraint_;
    count_ = o.count_;
}

}  // namespace engine
