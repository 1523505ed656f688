/*
 * Turns an element's index into a place along the list's axis, and a scroll position into a range
 * of indexes. Setup builds the position cache, which holds the start of each element without the
 * paddings; sizes, positions and searches read it. Additions and removals in the element list
 * update the cache and resize the content through UpdateSize. The scroll position is not stored
 * here: CalcVisibleRange reads it from the content's own anchored position.
 */
#include "app/widgets/layouts/UIListLayout.h"

namespace Velk {

VELK_REGISTER(UIListLayout) {
    VELK_FIELDS(m_Direction, m_Pivot, m_PaddingFirst, m_PaddingLast, m_Spacing);
}

namespace {

using Direction = ListLayoutDirection;
using Anchor = UIListLayout::Anchor;

bool IsReversed(Direction direction, Anchor pivot) {
    return (direction == Direction::Down && pivot == Anchor::Bottom) ||
           (direction == Direction::Right && pivot == Anchor::Right) ||
           (direction == Direction::Up && pivot == Anchor::Top) ||
           (direction == Direction::Left && pivot == Anchor::Left);
}

Vector2 AnchorPoint(Anchor pivot) {
    switch (pivot) {
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::Right:
        return {1, 0.5f};
    }
    return {0.5f, 0.5f};
}

} // namespace

void UIListLayout::Setup(const Ptr<IUILayoutElementList>& list) {
    m_RectTransform = GetRectTransform();
    m_ElementList = list;
    // The cache hooks the list's events in its constructor, so it is built before UpdateSize is
    // added below: UpdateSize reads a total that the cache must already have brought up to date.
    m_PositionCaches = Make<UIListLayoutPositionCache>(list, m_Spacing, m_Direction);
    m_IsReversePosition = IsReversed(m_Direction, m_Pivot);
    m_ElementAnchor = m_ElementPivot = AnchorPoint(m_Pivot);
    for (auto* event : {&list->OnAddFirst, &list->OnAddLast, &list->OnRemoveFirst, &list->OnRemoveLast}) {
        event->Add(this, &UIListLayout::UpdateSize);
    }
    UpdateSize(nullptr);
}

void UIListLayout::UpdateSize(const Ptr<IUILayoutElement>&) {
    m_RectTransform->SetSizeDelta(SizeDelta());
}

// Each slot carries one spacing, the last one too: three elements of 100 with spacing 10 and
// paddings 5 and 20 give 330 + 25 = 355.
float UIListLayout::Size() const {
    return m_PositionCaches->Size() + m_PaddingFirst + m_PaddingLast;
}

Vector2 UIListLayout::SizeDelta() const {
    const Vector2 current = m_RectTransform->SizeDelta();
    return IsHorizontal() ? Vector2(Size(), current.y) : Vector2(current.x, Size());
}

// Gives the element's leading edge, measured from the pivot's end of the content. Reversed, the
// distance counts from the far end: with Down, slots of 110, a total of 330 and a last padding of
// 20, element 1 gets 20 + 330 - 110 = 240 above the bottom.
Vector2 UIListLayout::GetAnchoredPosition(int index) const {
    const float p = m_PositionCaches->Get(index);
    const float total = m_PositionCaches->Size();
    const bool reversed = m_IsReversePosition;
    switch (m_Direction) {
    case Direction::Down:
        return {0, reversed ? m_PaddingLast + total - p : -(m_PaddingFirst + p)};
    case Direction::Up:
        return {0, reversed ? -(m_PaddingLast + total) + p : m_PaddingFirst + p};
    case Direction::Right:
        return {reversed ? -(m_PaddingLast + total) + p : m_PaddingFirst + p, 0};
    case Direction::Left:
        return {reversed ? m_PaddingLast + total - p : -(m_PaddingFirst + p), 0};
    }
    return {};
}

void UIListLayout::ApplyPosition(RectTransform& item, int index) const {
    Vector2 anchorMin = item.AnchorMin();
    Vector2 anchorMax = item.AnchorMax();
    Vector2 pivot = item.Pivot();
    // Only the list's axis is overridden, so an item keeps its own anchors across it; its cross
    // coordinate still becomes 0.
    if (IsHorizontal()) {
        anchorMin.x = anchorMax.x = m_ElementAnchor.x;
        pivot.x = m_ElementPivot.x;
    } else {
        anchorMin.y = anchorMax.y = m_ElementAnchor.y;
        pivot.y = m_ElementPivot.y;
    }
    item.SetAnchors(anchorMin, anchorMax);
    item.SetPivot(pivot);

    Vector2 position = GetAnchoredPosition(index);
    // The item's pivot now lies on its trailing edge while the position is that of the leading
    // one, so the item's size makes up the difference: 240 becomes 140 for an item 100 tall.
    if (m_IsReversePosition) {
        const Vector2 size = item.Size();
        switch (m_Direction) {
        case Direction::Down:
            position.y -= size.y;
            break;
        case Direction::Up:
            position.y += size.y;
            break;
        case Direction::Right:
            position.x += size.x;
            break;
        case Direction::Left:
            position.x -= size.x;
            break;
        }
    }
    item.SetAnchoredPosition(position);
}

// Content moves against the direction of growth as it scrolls, hence the signs: a Right list
// scrolled by 300 stands at x = -300 and gives an offset of 300.
std::pair<float, float> UIListLayout::OffsetAndExtent(Vector2 anchoredPosition, Vector2 size) const {
    switch (m_Direction) {
    case Direction::Right:
        return {-anchoredPosition.x, size.x};
    case Direction::Left:
        return {anchoredPosition.x, size.x};
    case Direction::Up:
        return {-anchoredPosition.y, size.y};
    case Direction::Down:
        return {anchoredPosition.y, size.y};
    }
    return {};
}

// Reversed, both numbers are distances from the list's far end, the larger first: a Down list at y
// = -50 in a viewport of 500 gives (550, 50).
std::pair<float, float> UIListLayout::CalcVisibleArea(Vector2 anchoredPosition, Vector2 size) const {
    const auto [offset, extent] = OffsetAndExtent(anchoredPosition, size);
    return m_IsReversePosition ? std::pair(extent - offset, -offset) : std::pair(offset, offset + extent);
}

std::pair<int, int> UIListLayout::CalcVisibleRange(Vector2 viewportSize) const {
    // {0, 0} is also the answer for a list whose single element is in view, so a caller needs the
    // count to tell the two apart.
    if (!m_PositionCaches || m_PositionCaches->Count() == 0) {
        return {0, 0};
    }
    const auto [offset, extent] = OffsetAndExtent(m_RectTransform->AnchoredPosition(), viewportSize);
    if (m_IsReversePosition) {
        // Distances from the far end are turned into distances from the start: with a Size of
        // 2000, an offset of -50 and a viewport of 500, the searches look for 1450 and 1950.
        const int min = FindGreaterThanOrEqual(Size() - (extent - offset), 0);
        return {min, FindGreaterThanOrEqual(offset + Size(), min)};
    }
    const int min = FindGreaterThanOrEqual(offset, 0);
    return {min, FindGreaterThanOrEqual(offset + extent, min)};
}

// Steps back one from the first start that reaches the position: with starts 0, 110 and 220, 150
// gives 1. A position exactly on a start gives the element before it, so 110 gives 0. An empty
// list gives -1.
int UIListLayout::FindGreaterThanOrEqual(float position, int startIndex) const {
    const int count = m_PositionCaches->Count();
    for (int i = std::max(startIndex, 0); i < count; ++i) {
        if (m_PositionCaches->Get(i) >= position) {
            return std::max(0, i - 1);
        }
    }
    return count - 1;
}

// Here a position exactly on a start gives the element that begins there: scanning down from 2
// with starts 0, 110 and 220, 110 gives 1.
int UIListLayout::FindLessThanOrEqual(float position, int startIndex) const {
    const int count = m_PositionCaches->Count();
    for (int i = std::min(startIndex, count - 1); i >= 0; --i) {
        if (m_PositionCaches->Get(i) <= position) {
            return i;
        }
    }
    return count - 1;
}

Rect UIListLayout::GetElementRect(int index) const {
    const Ptr<IUILayoutElement> element = m_ElementList->Get(index);
    Vector2 origin = GetAnchoredPosition(index);
    // The position is an edge, while the rectangle begins at its lower left corner: with Down and
    // Top, a top edge at -110 and a height of 100 give a y of -210.
    if (m_Pivot == Anchor::Right) {
        origin.x -= element->Width();
    } else if (m_Pivot == Anchor::Top) {
        origin.y -= element->Height();
    }
    return {origin.x, origin.y, element->Width(), element->Height()};
}

} // namespace Velk
