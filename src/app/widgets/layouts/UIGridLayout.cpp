/*
 * Works out a grid's geometry from numbers alone. The element count gives the rows and columns,
 * these give the content's size, and an index leads to a cell and then to a position measured from
 * the top left, with y falling. SetTotalElementCount comes first, since the other calculations
 * read the counts it stores. The viewport asks its layout which indices are in view and reports
 * the range when it changes or when forced.
 */
#include "app/widgets/layouts/UIGridLayout.h"

#include "engine/core/Log.h"

namespace Velk {

VELK_REGISTER(UIGridLayout) {
    VELK_FIELDS(m_Spacing, m_Padding, m_StartCorner, m_StartAxis, m_Constraint, m_ConstraintCount, ElementSize);
}

void UIGridLayout::SetTotalElementCount(int count) {
    TotalElementCount = count;
    CalcAxisElementCount();
    ApplyRectSize();
}

void UIGridLayout::CalcAxisElementCount() {
    const int fixed = std::max(m_ConstraintCount, 1);
    // Rounds up, so a part-filled line counts: 10 elements at 3 a line give (10 + 2) / 3 = 4.
    FlexibleCount = (TotalElementCount + fixed - 1) / fixed;
    ColumnCount = m_Constraint == Constraint::FixedColumnCount ? fixed : FlexibleCount;
    RowCount = m_Constraint == Constraint::FixedRowCount ? fixed : FlexibleCount;
}

Vector2 UIGridLayout::SizeDelta() const {
    const Vector2 cells(static_cast<float>(ColumnCount), static_cast<float>(RowCount));
    // One spacing is taken off because n cells have n - 1 gaps: three columns of 100 with a
    // spacing of 10 take 110 * 3 - 10 = 320, before padding.
    return (ElementSize + m_Spacing) * cells - m_Spacing + Vector2(m_Padding.Horizontal(), m_Padding.Vertical());
}

Vector2Int UIGridLayout::IndexToCell(int index) const {
    const bool fillsColumns = m_StartAxis == GridAxis::Vertical;
    const auto [line, place] = std::div(index, std::max(fillsColumns ? RowCount : ColumnCount, 1));
    return fillsColumns ? Vector2Int(line, place) : Vector2Int(place, line);
}

Vector2 UIGridLayout::CellToPosition(Vector2Int cell) const {
    const bool isRight = m_StartCorner == GridCorner::UpperRight || m_StartCorner == GridCorner::LowerRight;
    const bool isLower = m_StartCorner == GridCorner::LowerLeft || m_StartCorner == GridCorner::LowerRight;
    // The start corner only chooses which padding applies; cells run right and down from the top
    // left in each case.
    const Vector2 offset = (ElementSize + m_Spacing) * Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y));
    return {offset.x + (isRight ? m_Padding.right : m_Padding.left),
            -offset.y - (isLower ? m_Padding.bottom : m_Padding.top)};
}

void UIGridLayout::ApplyPosition(RectTransform& item, int index) const {
    constexpr Vector2 TOP_LEFT{0, 1};
    item.SetAnchors(TOP_LEFT, TOP_LEFT);
    // The position is for the item's top left corner, so the pivot's distance from it is added:
    // (50, -25) for a centred pivot on a 100 by 50 item.
    item.SetAnchoredPosition(CellToPosition(IndexToCell(index)) + item.SizeDelta() * (item.Pivot() - TOP_LEFT));
}

Rect UIGridLayout::GetElementRect(int index) const {
    return {CellToPosition(IndexToCell(index)) - Vector2(0, ElementSize.y), ElementSize};
}

std::pair<int, int> UIGridLayout::CalcVisibleRange(Vector2 viewportSize) const {
    const int axis = m_Constraint == Constraint::FixedColumnCount ? 1 : 0;
    const double perLine = axis == 1 ? ColumnCount : RowCount;
    const float scrolled = (GetRectTransform()->AnchoredPosition() * Vector2(-1, 1))[axis] - m_Padding.Leading(axis);
    const auto lineAt = [&](float offset) { return std::floor(offset / (ElementSize + m_Spacing)[axis]); };
    const auto clamped = [&](double index) {
        return Math::Clamp(Math::TruncateToInt(index), 0, TotalElementCount - 1);
    };
    return {clamped(lineAt(scrolled) * perLine), clamped((lineAt(scrolled + viewportSize[axis]) + 1) * perLine - 1)};
}

VELK_REGISTER(UILayoutViewport) {}

void UILayoutViewport::WhenCreated() {
    m_Layout = GetComponentInChildren<IUILayout>();
    if (!m_Layout) {
        EngineLog::Error("UILayoutViewport has no layout among its children.", this);
    }
}

void UILayoutViewport::RefreshViewRange(bool isForce) {
    if (!m_Layout) {
        return;
    }
    // Change stands before the flag so that the new range is stored on a forced refresh too.
    if (Change(m_VisibleRange, m_Layout->CalcVisibleRange(ViewportSize())) || isForce) {
        onChangeVisibleRange(m_VisibleRange.first, m_VisibleRange.second);
    }
}

} // namespace Velk
