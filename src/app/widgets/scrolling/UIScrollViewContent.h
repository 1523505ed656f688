#pragma once

#include "app/widgets/scrolling/ScrollInterfaces.h"

namespace Velk {

/// Fills a scroll rectangle with a grid of equal elements over any number of items, through only as many element
/// objects as can be seen, plus one row. Item i always uses object i modulo their number.
class UIScrollViewContent : public Component {
public:
    /// Fixed columns scroll vertically, and fixed rows horizontally.
    VELK_MEMBER_ENUM(Constraint, FixedColumnCount = 0, FixedRowCount = 1);
    using Element = Handle<IScrollElement>;

    /// May be called again at any time: it keeps its objects, and starts at `focusIndex`. `onVisible` is called
    /// whenever an element is placed for an index.
    template <std::derived_from<IScrollElement> T>
    void Setup(const Handle<T>& prefab, int totalCount, std::type_identity_t<Action<Handle<T>>> onInstantiate,
               std::type_identity_t<Action<int, Handle<T>>> onVisible, int focusIndex = 0) {
        m_OnInstantiate = [onInstantiate](const Element& element) { onInstantiate(element.As<T>()); };
        m_OnVisible = [onVisible](int index, const Element& element) { onVisible(index, element.As<T>()); };
        Build(prefab, totalCount, focusIndex);
    }
    /// Keeps the scroll position.
    void ChangeElementCount(int count);
    void Clear();
    /// Places the shown items again, after their data changed.
    void RefreshView();
    /// Brings the item's row to the start of the viewport.
    void MoveTo(int index, bool immediate = true, float duration = 0);

    /// None outside the placed range.
    Element GetElement(int index) const;
    void In(int index);
    void Out(int /*index*/) {}

    /// From the start of the list, growing to the right and downward.
    Vector2 GetScrollPosition() const;
    int ScrollPositionToCenterElementIndex(Vector2 scrollPosition) const;

    /// The content's size follows at the next set-up or change of count.
    void SetPaddingFirst(float padding) { m_PaddingFirst = padding; }
    void SetPaddingLast(float padding) { m_PaddingLast = padding; }
    void SetSpacing(Vector2 spacing) { m_Spacing = spacing; }

    /// The one on its own object unless another is set.
    Handle<ScrollRect> GetScrollRect() const { return m_ScrollRect ? m_ScrollRect : GetComponent<ScrollRect>(); }
    int ConstraintCount() const { return m_ConstraintCount; }
    int TotalElementCount() const { return m_TotalElementCount; }
    int MaxVisibleElementCount() const { return static_cast<int>(m_ElementBuffer.size()); }
    int MinVisibleIndex() const { return m_Placed.min; }
    int MaxVisibleIndex() const { return m_Placed.max; }

    /// Raised in every frame in which the last item is in range, or there is none.
    Action<> OnPageBottom;

private:
    VELK_REFLECT(UIScrollViewContent);

    struct IndexRange {
        bool Contains(int index) const { return index >= min && index <= max; }

        int min = -1;
        int max = -1;
    };

    void UpdateStep() override;
    void Build(const Element& prefab, int totalCount, int focusIndex);
    void Measure();
    void ResizeBuffer();
    void ResizeContent();
    void Place(IndexRange range);

    int Along() const { return m_Constraint == Constraint::FixedColumnCount ? 1 : 0; }
    int Across() const { return 1 - Along(); }
    Vector2 Pitch() const { return m_ElementSize + m_Spacing; }
    /// From the first item to this one, to the right and downward.
    Vector2 OffsetOf(int index) const;
    Vector2 ContentPositionFor(Vector2 scrollPosition) const;
    int FirstIndexAt(Vector2 scrollPosition) const;
    IndexRange VisibleRange() const;

    Handle<ScrollRect> m_ScrollRect;
    Vector2 m_Spacing;
    float m_PaddingFirst = 0;
    float m_PaddingLast = 0;
    Constraint m_Constraint = Constraint::FixedColumnCount;
    int m_ConstraintCount = 1;
    /// Takes as many columns, or rows, as fit the viewport.
    bool m_AutoAdjustConstraintCount = false;

    Element m_Prefab;
    std::vector<Element> m_ElementBuffer;
    Action<Element> m_OnInstantiate;
    Action<int, Element> m_OnVisible;
    int m_TotalElementCount = 0;
    IndexRange m_Placed;
    Vector2 m_ElementSize;
    Vector2 m_ViewportSize;
    /// The content's anchored position at the start of the list.
    Vector2 m_ContentStartPosition;
    /// The first element's anchored position, without the padding.
    Vector2 m_ElementPositionOffset;
};

/// Scrolls a list to an item in a set time.
class UIScrollViewContentMover : public Component {
public:
    void MoveTo(int index) { m_Content->MoveTo(index, m_MoveDuration <= 0, m_MoveDuration); }
    float MoveDuration() const { return m_MoveDuration; }
    int ShowElmCount() const { return m_ShowElmCount; }

private:
    VELK_REFLECT(UIScrollViewContentMover);

    float m_MoveDuration = 0.4f;
    int m_ShowElmCount = 0;
    Handle<UIScrollViewContent> m_Content;
};

} // namespace Velk
