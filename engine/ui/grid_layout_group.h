#pragma once
// GridLayoutGroup: children as cells of cellSize, filled row by row from the top-left, with spacing. The
// column count comes from the constraint: a fixed column count, a fixed row count, or as many as fit the
// width (Flexible). The block of cells sits in the rect by childAlignment.
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return count_; }
    // At least 1.
    void setConstraintCount(int n) { count_ = n < 1 ? 1 : n; }

    // Columns and rows for n children in the current rect.
    void gridShape(int n, int& columns, int& rows) const;

    void arrange() override;
    Vector2 preferredSize() override;
    void CopyFrom(const Component& original) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

}  // namespace engine
