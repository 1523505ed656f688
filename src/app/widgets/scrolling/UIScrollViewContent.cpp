/*
 * Recycles a small set of element objects over a long list inside a scroll rect. Build measures
 * the prefab, sizes the buffer and the content, places a first range and scrolls to the focus
 * item; Measure must come first, since the later steps read what it stored. From then on
 * UpdateStep derives the visible range from the content's position and hands newly visible items
 * to In. Scroll positions run right and downward from the list's start, while anchored positions
 * grow upward; ContentPositionFor and GetScrollPosition convert between the two.
 */
#include "app/widgets/scrolling/UIScrollViewContent.h"

#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Velk {

namespace {

constexpr Vector2 FLIP_Y{1, -1};
constexpr Vector2 TOP_LEFT{0, 1};

} // namespace

VELK_REGISTER(UIScrollViewContent) {
    VELK_FIELDS(m_ScrollRect, m_Spacing, m_PaddingFirst, m_PaddingLast, m_Constraint, m_ConstraintCount,
                m_AutoAdjustConstraintCount);
    VELK_METHODS(RefreshView);
}

VELK_REGISTER(UIScrollViewContentMover) {
    VELK_FIELDS(m_MoveDuration, m_ShowElmCount, m_Content);
    VELK_METHODS(MoveTo);
}

void UIScrollViewContent::Build(const Element& prefab, int totalCount, int focusIndex) {
    m_ScrollRect = GetScrollRect();
    m_Prefab = prefab;
    m_TotalElementCount = totalCount;
    Measure();
    ResizeBuffer();
    ResizeContent();

    // The buffer is never longer than totalCount, so the upper bound cannot fall below zero. With
    // 20 items, 8 objects and a focus of 18, items 12 to 19 are placed.
    m_Placed.min = Math::Clamp(focusIndex, 0, totalCount - MaxVisibleElementCount());
    m_Placed.max = m_Placed.min + MaxVisibleElementCount() - 1;
    Place(m_Placed);
    MoveTo(focusIndex);
    m_ScrollRect->StopMovement();
}

void UIScrollViewContent::Measure() {
    const Handle<RectTransform> element = m_Prefab->GetRectTransform();
    m_ElementSize = element->Size() * Vector2(element->LocalScale().x, element->LocalScale().y);
    // From the element's top left corner to its pivot: a centred pivot on a 100 by 100 element
    // gives (50, -50).
    m_ElementPositionOffset = (element->Pivot() - TOP_LEFT) * m_ElementSize;
    m_ViewportSize = m_ScrollRect->Viewport()->Size();
    if (m_AutoAdjustConstraintCount) {
        // The last column needs no gap after it, hence the added spacing: 100 wide elements with
        // gaps of 10 in a viewport of 320 give 330 / 110 = 3.
        m_ConstraintCount = Math::FloorToInt(((m_ViewportSize + m_Spacing) / Pitch())[Across()]);
    }
    // OffsetOf and ResizeContent divide by this count, so it must not be zero.
    m_ConstraintCount = std::max(m_ConstraintCount, 1);
}

// A new buffer size changes which object an index maps to, so Build and ChangeElementCount place
// their whole range again afterwards.
void UIScrollViewContent::ResizeBuffer() {
    // One line more, because lines can be cut at both ends: a viewport of 250 with a pitch of 100
    // can touch 4 lines, which is ceil(2.5) + 1.
    const double lines = std::ceil(m_ViewportSize[Along()] / Pitch()[Along()]) + 1;
    const int length = Math::Clamp(Math::TruncateToInt(lines * m_ConstraintCount), 0, m_TotalElementCount);
    for (; MaxVisibleElementCount() > length; m_ElementBuffer.pop_back()) {
        if (m_ElementBuffer.back()) {
            Destroy(m_ElementBuffer.back()->GetRectTransform()->GetSceneObject());
        }
    }
    while (MaxVisibleElementCount() < length) {
        const Handle<Component> copy = Instantiate(m_Prefab.Cast<Component>(), m_ScrollRect->Content());
        copy->GetSceneObject()->SetActive(true);
        m_ElementBuffer.push_back(copy.As<IScrollElement>());
        // From the top left, so that an element stays where it is when the content grows.
        m_ElementBuffer.back()->GetRectTransform()->SetAnchors(TOP_LEFT, TOP_LEFT);
        m_ElementBuffer.back()->GetRectTransform()->SetSizeDelta(m_Prefab->GetRectTransform()->Size());
        m_OnInstantiate(m_ElementBuffer.back());
    }
}

void UIScrollViewContent::ResizeContent() {
    const int flexibleCount = (m_TotalElementCount + m_ConstraintCount - 1) / m_ConstraintCount;
    // Each pitch carries a gap, but n lines have only n - 1 between them: 3 rows of 100 with gaps
    // of 10 take 3 * 110 - 10 = 320, plus the padding.
    Vector2 size = -m_Spacing;
    size[Across()] += Pitch()[Across()] * static_cast<float>(m_ConstraintCount);
    size[Along()] += Pitch()[Along()] * static_cast<float>(flexibleCount) + m_PaddingFirst + m_PaddingLast;

    RectTransform& content = *m_ScrollRect->Content();
    // With both anchors at one point, the size delta is the content's actual size.
    content.SetAnchorMax(content.AnchorMin());
    content.SetSizeDelta(size);
    m_ContentStartPosition = (content.Pivot() - TOP_LEFT) * Vector2::Max(size, m_ViewportSize) +
                             (TOP_LEFT - content.AnchorMin()) * m_ViewportSize;
}

void UIScrollViewContent::ChangeElementCount(int count) {
    // Read before ResizeContent changes m_ContentStartPosition, from which the scroll position is
    // reckoned.
    const Vector2 position = GetScrollPosition();
    m_TotalElementCount = count;
    ResizeBuffer();
    ResizeContent();
    m_ScrollRect->Content()->SetAnchoredPosition(ContentPositionFor(position));
    m_Placed = VisibleRange();
    Place(m_Placed);
}

void UIScrollViewContent::Clear() {
    // m_Placed keeps its old range until the next UpdateStep; the checks for an empty buffer in In
    // and GetElement cover the time between.
    m_TotalElementCount = 0;
    ResizeBuffer();
}

void UIScrollViewContent::RefreshView() {
    Place(m_Placed);
}

void UIScrollViewContent::UpdateStep() {
    const IndexRange before = std::exchange(m_Placed, VisibleRange());
    for (int index = m_Placed.min; index <= m_Placed.max; ++index) {
        // With 8 objects, going from items 0-7 to 2-9 places only 8 and 9, on the objects that 0
        // and 1 have given up.
        if (!before.Contains(index)) {
            In(index);
        }
    }
    if (m_Placed.max + 1 == m_TotalElementCount) {
        OnPageBottom();
    }
}

void UIScrollViewContent::Place(IndexRange range) {
    for (int index = range.min; index <= range.max; ++index) {
        In(index);
    }
}

void UIScrollViewContent::In(int index) {
    // An empty range runs from -1 to -1, so the loops still ask for index -1 once.
    if (index < 0 || index >= m_TotalElementCount || m_ElementBuffer.empty()) {
        return;
    }
    Vector2 offset = OffsetOf(index);
    offset[Along()] += m_PaddingFirst;
    const Element element = m_ElementBuffer[index % MaxVisibleElementCount()];
    element->GetRectTransform()->SetAnchoredPosition(m_ElementPositionOffset + offset * FLIP_Y);
    m_OnVisible(index, element);
}

UIScrollViewContent::Element UIScrollViewContent::GetElement(int index) const {
    // The empty range contains -1, so a negative index has to be turned away separately.
    const bool isPlaced = index >= 0 && m_Placed.Contains(index) && !m_ElementBuffer.empty();
    return isPlaced ? m_ElementBuffer[index % MaxVisibleElementCount()] : nullptr;
}

void UIScrollViewContent::MoveTo(int index, bool immediate, float duration) {
    Vector2 position = OffsetOf(index);
    position[Across()] = 0;
    const Handle<RectTransform> content = GetScrollRect()->Content();
    // As near as the ends allow: a row that fits its viewport stays at its start, with nothing scrolled out of view.
    const float travel = std::max(content->Size()[Along()] - m_ViewportSize[Along()], 0.0f);
    // Content of 1000 in a viewport of 400 can travel 600, so an item at 800 stops at 600.
    position[Along()] = Math::Clamp(position[Along()], 0.0f, travel);
    // An earlier move still running would otherwise pull the content away from the new position.
    Tweens::Kill(this);
    if (immediate) {
        content->SetAnchoredPosition(ContentPositionFor(position));
    } else {
        Tweens::AnchoredMove(content, ContentPositionFor(position), duration)->SetId(this);
    }
}

Vector2 UIScrollViewContent::OffsetOf(int index) const {
    Vector2 cell;
    // With 3 columns, index 7 is in row 2 and column 1.
    cell[Along()] = static_cast<float>(index / m_ConstraintCount);
    cell[Across()] = static_cast<float>(index % m_ConstraintCount);
    return cell * Pitch();
}

Vector2 UIScrollViewContent::GetScrollPosition() const {
    return (m_ContentStartPosition - GetScrollRect()->Content()->AnchoredPosition()) * FLIP_Y;
}

Vector2 UIScrollViewContent::ContentPositionFor(Vector2 scrollPosition) const {
    return m_ContentStartPosition - scrollPosition * FLIP_Y;
}

int UIScrollViewContent::FirstIndexAt(Vector2 scrollPosition) const {
    const int line = Math::FloorToInt((scrollPosition[Along()] - m_PaddingFirst) / Pitch()[Along()]);
    return Math::Clamp(line, 0, m_TotalElementCount) * m_ConstraintCount;
}

int UIScrollViewContent::ScrollPositionToCenterElementIndex(Vector2 scrollPosition) const {
    return FirstIndexAt(scrollPosition + m_ViewportSize / 2) + m_ConstraintCount / 2;
}

UIScrollViewContent::IndexRange UIScrollViewContent::VisibleRange() const {
    if (m_TotalElementCount == 0) {
        // Before the first Build this also avoids using element sizes that have not been measured.
        return {};
    }
    const Vector2 position = GetScrollPosition();
    const int last = m_TotalElementCount - 1;
    return {std::min(FirstIndexAt(position), last),
            std::min(FirstIndexAt(position + m_ViewportSize) + m_ConstraintCount - 1, last)};
}

} // namespace Velk
