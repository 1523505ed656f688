#pragma once

#include "app/widgets/layouts/UIListLayoutPositionCache.h"

namespace Velk {

/// Lays the elements of a long list along one axis without their having to exist: a UILayoutViewport above asks it
/// which are in view, and the list's owner places the items it shows with ApplyPosition. A list whose pivot lies at
/// the end towards which it grows is laid out reversed, from that end.
class UIListLayout : public UIComponent, public IUILayout {
public:
    using LayoutDirection = ListLayoutDirection;
    VELK_MEMBER_ENUM(Anchor, Top = 0, Left = 1, Bottom = 2, Right = 3);

    /// Nothing else works before it.
    void Setup(const Ptr<IUILayoutElementList>& list);

    float Spacing() const { return m_Spacing; }
    LayoutDirection Direction() const { return m_Direction; }
    bool IsReversePosition() const { return m_IsReversePosition; }
    /// The elements' extent and the paddings.
    float Size() const;

    Vector2 SizeDelta() const override;
    std::pair<int, int> CalcVisibleRange(Vector2 viewportSize) const override;
    void ApplyPosition(RectTransform& item, int index) const override;
    Rect GetElementRect(int index) const override;

    /// The part of the list that a viewport of that size sees with the content at that position, as start and end
    /// along the axis.
    std::pair<float, float> CalcVisibleArea(Vector2 anchoredPosition, Vector2 size) const;
    /// The element that contains the position, scanning up from `startIndex`; the last one when none does.
    int FindGreaterThanOrEqual(float position, int startIndex) const;
    /// The first element from `startIndex` down that starts at or before the position; the last one when none does.
    int FindLessThanOrEqual(float position, int startIndex) const;
    Vector2 GetAnchoredPosition(int index) const;

private:
    VELK_REFLECT(UIListLayout);

    bool IsHorizontal() const { return m_Direction == LayoutDirection::Right || m_Direction == LayoutDirection::Left; }
    /// The scroll offset and the viewport's extent along the axis.
    std::pair<float, float> OffsetAndExtent(Vector2 anchoredPosition, Vector2 size) const;
    void UpdateSize(const Ptr<IUILayoutElement>&);

    LayoutDirection m_Direction = LayoutDirection::Down;
    Anchor m_Pivot = Anchor::Top;
    float m_PaddingFirst = 0;
    float m_PaddingLast = 0;
    float m_Spacing = 0;

    Handle<RectTransform> m_RectTransform;
    Ptr<IUILayoutElementList> m_ElementList;
    Ptr<UIListLayoutPositionCache> m_PositionCaches;
    Vector2 m_ElementAnchor;
    Vector2 m_ElementPivot;
    bool m_IsReversePosition = false;
};

} // namespace Velk
