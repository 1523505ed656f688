/*
 * Children are placed by their index alone: CellCounts settles the columns and rows, and each
 * child's place follows by division and remainder. One axis is handled at a time, and measuring
 * and placing both take their counts from the same method, so they agree as long as the rectangle
 * and the children stay the same.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Engine {

VELK_REGISTER(GridLayoutGroup) {
    VELK_FIELDS(m_CellSize, m_Spacing, m_StartCorner, m_StartAxis, m_Constraint, m_ConstraintCount);
}

std::array<int, 2> GridLayoutGroup::CellCounts() const {
    constexpr float FIT_TOLERANCE = 0.001f;
    int boundAxis = m_Constraint == GridConstraint::FixedRowCount ? 1 : 0;
    int bound = m_ConstraintCount;
    if (m_Constraint == GridConstraint::Flexible) {
        boundAxis = static_cast<int>(m_StartAxis);
        // A row of n cells has only n - 1 gaps, so one more gap is added to the room. With 320
        // units, cells of 100 and a spacing of 10, 330 / 110 gives three. The tolerance keeps a
        // cell that fits exactly from being lost to rounding.
        const float room = GetRectTransform()->Size()[boundAxis] - Padding().Total(boundAxis) + m_Spacing[boundAxis];
        bound = Math::FloorToInt((room + FIT_TOLERANCE) / (m_CellSize[boundAxis] + m_Spacing[boundAxis]));
    }
    const int children = static_cast<int>(LaidOutChildren().size());
    // At least one, so that the division below is valid even without children, and no more than
    // there are children to fill.
    bound = std::clamp(bound, 1, std::max(children, 1));
    // Rounded up: seven children at three to a line need three lines, and no children need none.
    const int other = (children + bound - 1) / bound;
    return boundAxis == 0 ? std::array{bound, other} : std::array{other, bound};
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    return cells > 0 ? (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cells) - m_Spacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const float padding = Padding().Total(axis);
    const float needed = padding + Extent(axis, CellCounts().at(axis));
    // A flexible grid can go down to one cell along its start axis, since the rest wrap onto
    // further lines. On the other axis it needs all its cells.
    const bool canRewrap = m_Constraint == GridConstraint::Flexible && axis == static_cast<int>(m_StartAxis);
    return {.minimum = canRewrap ? padding + m_CellSize[axis] : needed, .preferred = needed};
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::array<int, 2> counts = CellCounts();
    const int startAxis = static_cast<int>(m_StartAxis);
    const int perLine = counts.at(startAxis);
    // Bit 0 of the corner is set for the right ones and bit 1 for the lower ones, so shifting by
    // the axis picks the bit that matters.
    const bool isReversed = (static_cast<int>(m_StartCorner) >> axis & 1) != 0;
    const float start = StartOffset(axis, Extent(axis, counts.at(axis)));
    for (int index = 0; const Handle<RectTransform>& child : LaidOutChildren()) {
        // With three to a line and a horizontal start, child 4 lands in column 1 and row 1. From a
        // right corner, column 1 of three stays and column 0 becomes 2.
        const int fromStart = axis == startAxis ? index % perLine : index / perLine;
        const int cell = isReversed ? counts.at(axis) - 1 - fromStart : fromStart;
        const float position = start + (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cell);
        PlaceChild(*child, axis, position, m_CellSize[axis]);
        ++index;
    }
}

} // namespace Engine
