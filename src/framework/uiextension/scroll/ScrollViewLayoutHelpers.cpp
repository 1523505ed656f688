/*
 * Places the slots of a scroll view in a column, a row or lines of a fixed count, in a space where
 * y grows upward. Alignment lays out every slot from the padded top left corner of the content and
 * returns the size it sums up. CalculateNextRect and CalculatePrevRect derive a single slot from
 * one already placed and only return it, so moving the slot is left to the caller. All of them
 * read the slots' current sizes, which must be set beforehand.
 */
#include "framework/uiextension/scroll/ScrollViewLayoutHelpers.h"

#include "framework/uiextension/Extensions.h"

namespace Nivora::UIExtension::Scroll {

using namespace Extensions;

namespace {

/// Turns a size into the way from a top left corner to the bottom right one.
constexpr Vector2 RIGHT_AND_DOWN{1, -1};

// A Rect starts at its bottom left corner, so the height comes off y: a slot 40 high with its top
// at 100 starts at y 60.
Rect WithLeftTop(const Rect& slot, Vector2 corner) {
    return {{corner.x, corner.y - slot.height}, slot.Size()};
}

Rect WithRightBottom(const Rect& slot, Vector2 corner) {
    return {{corner.x - slot.width, corner.y}, slot.Size()};
}

Vector2 TotalOf(const RectOffset& padding) {
    return {padding.Horizontal(), padding.Vertical()};
}

} // namespace

VELK_REGISTER(ScrollViewLayoutHelper) {
    VELK_FIELDS(spacing, padding);
}

VELK_REGISTER(VerticalScrollViewLayoutHelper) {
    VELK_FIELDS(m_Anchor);
}

Vector2 VerticalScrollViewLayoutHelper::Alignment(const RectTransform& content, const LayoutItems& items) const {
    const Rect area = content.GetRect();
    Vector2 cursor = LeftTop(padding.Shrink(area));
    Vector2 size = TotalOf(padding);
    for (int index = 0; index < items.Count(); ++index) {
        const Rect slot = items[index]->GetRect();
        const Vector2 cell = slot.Size() + spacing;
        // Centres the slot in a cell that includes the spacing, so half the gap lies on either
        // side. With heights of 100 and a spacing of 10, the first two centres fall 55 and 165
        // below the start, which leaves 10 between the slots.
        items[index]->SetPosition(ApplyAnchor(cursor + cell * RIGHT_AND_DOWN / 2, slot, area));
        size = {std::max(size.x, cell.x), size.y + cell.y};
        cursor.y -= cell.y;
    }
    return size;
}

// Left keeps the centre it is given. Right measures from the content's edge: with XMax 300,
// padding.right 10 and a width of 80, the centre is 250. Center takes the middle of the whole
// content, without regard to the padding.
Vector2 VerticalScrollViewLayoutHelper::ApplyAnchor(Vector2 center, const Rect& slot, const Rect& content) const {
    if (m_Anchor == Anchor::Right) {
        center.x = content.XMax() - padding.right - slot.width / 2;
    } else if (m_Anchor == Anchor::Center) {
        center.x = content.Center().x;
    }
    return center;
}

Rect VerticalScrollViewLayoutHelper::CalculateNextRect(const LayoutItems& items, int index) const {
    return WithLeftTop(items[index + 1]->GetRect(), LeftBottom(items[index]->GetRect()) - Vector2(0, spacing.y));
}

Rect VerticalScrollViewLayoutHelper::CalculatePrevRect(const LayoutItems& items, int index) const {
    // The current slot's top left corner, raised by the gap, is the previous slot's bottom left
    // one, from which a Rect starts, so no height is subtracted.
    return {LeftTop(items[index]->GetRect()) + Vector2(0, spacing.y), items[index - 1]->GetRect().Size()};
}

VELK_REGISTER(HorizontalScrollViewLayoutHelper) {
    VELK_FIELDS(m_Anchor);
}

Vector2 HorizontalScrollViewLayoutHelper::Alignment(const RectTransform& content, const LayoutItems& items) const {
    const Rect area = content.GetRect();
    Vector2 cursor = LeftTop(padding.Shrink(area));
    Vector2 size = TotalOf(padding);
    for (int index = 0; index < items.Count(); ++index) {
        const Rect slot = items[index]->GetRect();
        const Vector2 cell = slot.Size() + spacing;
        items[index]->SetPosition(ApplyAnchor(cursor + cell * RIGHT_AND_DOWN / 2, slot, area));
        size = {size.x + cell.x, std::max(size.y, cell.y)};
        cursor.x += cell.x;
    }
    return size;
}

Vector2 HorizontalScrollViewLayoutHelper::ApplyAnchor(Vector2 center, const Rect& slot, const Rect& content) const {
    if (m_Anchor == Anchor::Bottom) {
        center.y = content.YMin() + padding.bottom + slot.height / 2;
    } else if (m_Anchor == Anchor::Center) {
        center.y = content.Center().y;
    }
    return center;
}

Rect HorizontalScrollViewLayoutHelper::CalculateNextRect(const LayoutItems& items, int index) const {
    return WithLeftTop(items[index + 1]->GetRect(), RightTop(items[index]->GetRect()) + Vector2(spacing.x, 0));
}

Rect HorizontalScrollViewLayoutHelper::CalculatePrevRect(const LayoutItems& items, int index) const {
    const Rect previous = items[index - 1]->GetRect();
    // Steps left by the previous slot's own width as well as the gap: from 200, with width 80 and
    // spacing 10, it starts at 110 and ends at 190.
    return WithLeftTop(previous, LeftTop(items[index]->GetRect()) - Vector2(spacing.x + previous.width, 0));
}

VELK_REGISTER(GridScrollViewLayoutHelper) {
    VELK_FIELDS(m_Anchor, m_Axis, m_ColumnCount);
}

Vector2 GridScrollViewLayoutHelper::Alignment(const RectTransform& content, const LayoutItems& items) const {
    const Vector2 withinLine = IsVertival() ? Vector2::Down() : Vector2::Right();
    // The other half of the diagonal: right when a line runs down, down when it runs right.
    const Vector2 toNextLine = RIGHT_AND_DOWN - withinLine;
    Vector2 lineStart = LeftTop(padding.Shrink(content.GetRect()));
    Vector2 size = TotalOf(padding);
    for (int first = 0; first < items.Count(); first += IndexShiftCount()) {
        Vector2 cursor = lineStart;
        Vector2 largest;
        for (int index = first; index < std::min(first + IndexShiftCount(), items.Count()); ++index) {
            const Vector2 cell = items[index]->GetRect().Size() + spacing;
            items[index]->SetPosition(cursor + cell * RIGHT_AND_DOWN / 2);
            largest = Vector2::Max(largest, cell);
            cursor += cell * withinLine;
        }
        size += largest;
        // The largest cell of the line sets the step, so that uneven items do not reach into the
        // next line.
        lineStart += largest * toNextLine;
    }
    return size;
}

Rect GridScrollViewLayoutHelper::CalculateNextRect(const LayoutItems& items, int index) const {
    const int next = items.WrapIndex(index, 1);
    const bool startsLine = next % IndexShiftCount() == 0;
    // The first slot of a line is set against the first of the line before, any other against its
    // predecessor. With 5 to a line, item 5 goes beside item 0, and item 6 follows item 5.
    const Rect neighbour = items[startsLine ? next - IndexShiftCount() : index]->GetRect();
    const bool isBelow = IsVertival() != startsLine;
    return WithLeftTop(items[next]->GetRect(), isBelow ? LeftBottom(neighbour) - Vector2(0, spacing.y)
                                                       : RightTop(neighbour) + Vector2(spacing.x, 0));
}

Rect GridScrollViewLayoutHelper::CalculatePrevRect(const LayoutItems& items, int index) const {
    const bool startsLine = index % IndexShiftCount() == 0;
    Rect neighbour = items[index]->GetRect();
    if (startsLine) {
        // The last place of this line, which may be empty.
        const int lineEnd = index + IndexShiftCount() - 1;
        const int last = std::min(lineEnd, items.Count() - 1);
        // With 12 items, 5 to a line, and index 10, the line has room up to 14 but ends at 11, so
        // the last slot is moved on by 3 cells of item 10's size. The previous line's last item
        // then lines up with that place.
        const Vector2 missing = (neighbour.Size() + spacing) * static_cast<float>(lineEnd - last);
        const Rect lastSlot = items[last]->GetRect();
        neighbour = {lastSlot.Min() + missing * (IsVertival() ? Vector2::Down() : Vector2::Right()), lastSlot.Size()};
    }
    const bool isAbove = IsVertival() != startsLine;
    return WithRightBottom(items[index - 1]->GetRect(), isAbove ? RightTop(neighbour) + Vector2(0, spacing.y)
                                                                : LeftBottom(neighbour) - Vector2(spacing.x, 0));
}

} // namespace Nivora::UIExtension::Scroll
