/*
 * The settings of a grid of equal cells, each changed through the layout group's common field
 * setter. Two of the enums are also used as numbers in the arithmetic of the layout, so their
 * values matter as much as their names.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

// The values are two bits, right and lower, which SetLayout reads one by one. Renumbering them
// would mirror the grid.
VELK_ENUM(GridCorner, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3);
// Doubles as the index of the axis in vectors and cell counts: 0 for x, 1 for y.
VELK_ENUM(GridAxis, Horizontal = 0, Vertical = 1);
VELK_ENUM(GridConstraint, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2);

/// Puts its children into cells of one size, filling along the start axis from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetLayoutField(m_CellSize, size); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutField(m_Spacing, spacing); }
    GridCorner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(GridCorner corner) { SetLayoutField(m_StartCorner, corner); }
    GridAxis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(GridAxis axis) { SetLayoutField(m_StartAxis, axis); }
    GridConstraint Constraint() const { return m_Constraint; }
    void SetConstraint(GridConstraint constraint) { SetLayoutField(m_Constraint, constraint); }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { SetLayoutField(m_ConstraintCount, count); }

    void SetLayout(int axis) override;

protected:
    LayoutSizes Measure(int axis) override;

private:
    VELK_REFLECT(GridLayoutGroup);

    /// The columns and the rows in use.
    std::array<int, 2> CellCounts() const;
    // The length of that many cells with the gaps between them but none after the last: three
    // cells of 100 at a spacing of 10 take 320. No cells take 0.
    float Extent(int axis, int cells) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    // Columns or rows, as the constraint says, and ignored when it is flexible. It is held between
    // one and the number of children when used, so the stored value may lie outside.
    int m_ConstraintCount = 2;
};

} // namespace Engine
