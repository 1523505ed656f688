#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "framework/uiextension/scroll/CircularList.h"

namespace Nivora::UIExtension::Scroll {

/// What a layout helper sees of an element: its slot, in the content's space.
class IScrollViewLayoutItem {
public:
    virtual ~IScrollViewLayoutItem() = default;
    virtual Rect GetRect() const = 0;
    /// Moves the slot's centre.
    virtual void SetPosition(Vector2 position) = 0;
};

using LayoutItems = CircularList<std::unique_ptr<IScrollViewLayoutItem>>;

/// Decides where the elements of the ScrollView beside it go.
class ScrollViewLayoutHelper : public Component {
public:
    /// How many positions a ring turns at a time: one line of items.
    virtual int IndexShiftCount() const { return 1; }
    /// Places every slot, and returns the size that the content needs.
    virtual Vector2 Alignment(const RectTransform& content, const LayoutItems& items) const = 0;
    /// The slot of the item after, or before, the one at `index`, placed next to that one.
    virtual Rect CalculateNextRect(const LayoutItems& items, int index) const = 0;
    virtual Rect CalculatePrevRect(const LayoutItems& items, int index) const = 0;

    Vector2 spacing;
    RectOffset padding;
};

class VerticalScrollViewLayoutHelper : public ScrollViewLayoutHelper {
public:
    VELK_MEMBER_ENUM(Anchor, Left = 0, Center = 1, Right = 2);

    Vector2 Alignment(const RectTransform& content, const LayoutItems& items) const override;
    Rect CalculateNextRect(const LayoutItems& items, int index) const override;
    Rect CalculatePrevRect(const LayoutItems& items, int index) const override;

private:
    VELK_REFLECT(VerticalScrollViewLayoutHelper);
    Vector2 ApplyAnchor(Vector2 center, const Rect& slot, const Rect& content) const;

    Anchor m_Anchor = Anchor::Left;
};

class HorizontalScrollViewLayoutHelper : public ScrollViewLayoutHelper {
public:
    VELK_MEMBER_ENUM(Anchor, Top = 0, Center = 1, Bottom = 2);

    Vector2 Alignment(const RectTransform& content, const LayoutItems& items) const override;
    Rect CalculateNextRect(const LayoutItems& items, int index) const override;
    Rect CalculatePrevRect(const LayoutItems& items, int index) const override;

private:
    VELK_REFLECT(HorizontalScrollViewLayoutHelper);
    Vector2 ApplyAnchor(Vector2 center, const Rect& slot, const Rect& content) const;

    Anchor m_Anchor = Anchor::Top;
};

/// Lines of a fixed number of items. The axis is that of a line: Vertical grows sideways, Horizontal downward.
class GridScrollViewLayoutHelper : public ScrollViewLayoutHelper {
public:
    VELK_MEMBER_ENUM(Anchor, Left = 0, Center = 1, Right = 2);
    VELK_MEMBER_ENUM(Axis, Vertical = 0, Horizontal = 1);

    bool IsVertival() const { return m_Axis == Axis::Vertical; }
    int IndexShiftCount() const override { return std::max(m_ColumnCount, 1); }
    Vector2 Alignment(const RectTransform& content, const LayoutItems& items) const override;
    Rect CalculateNextRect(const LayoutItems& items, int index) const override;
    Rect CalculatePrevRect(const LayoutItems& items, int index) const override;

private:
    VELK_REFLECT(GridScrollViewLayoutHelper);

    /// Has no effect.
    Anchor m_Anchor = Anchor::Left;
    Axis m_Axis = Axis::Vertical;
    int m_ColumnCount = 5;
};

} // namespace Nivora::UIExtension::Scroll
