#pragma once

#include "engine/ui/widgets/ScrollRect.h"
#include "framework/uiextension/scroll/AutoScroller.h"
#include "framework/uiextension/scroll/ScrollViewItem.h"
#include "framework/uiextension/scroll/ScrollViewLayoutHelpers.h"

namespace Nivora::UIExtension {

/// Shows any number of elements, of any sizes, through a pool of copies of one template. Every element has a slot,
/// which the layout helper on the same object places; only the slots that overlap the viewport hold a copy. The content
/// must be a direct child of the viewport, neither rotated nor scaled.
class ScrollView : public ScrollRect {
public:
    static constexpr int DefaultContantCount = 10;
    /// Bounds the search of a ring for its visible part, in turns.
    static constexpr int ErrorLayoutWapScale = 10;
    static constexpr Vector2 DefaultScrollPosition{0, 1};

    /// Without a position the normalised one is kept.
    template <class TData>
    void Build(const std::vector<TData>& dataList, const Handle<SceneObject>& originCell,
               int contentCount = DefaultContantCount, std::optional<Vector2> initialPosition = {}) {
        BuildImpl(std::vector<Value>(dataList.begin(), dataList.end()), originCell, contentCount, initialPosition);
    }
    template <class TData>
    void Rebuild(const std::vector<TData>& dataList, std::optional<Vector2> initialPosition = {}) {
        Build(dataList, m_OriginalCell, m_ContentCount, initialPosition.value_or(DefaultScrollPosition));
    }

    /// Brings an element to a fraction of the viewport, from its left or top. A negative index counts from the end.
    void ScrollTo(int index, float anchor, float finishSpeed);

    bool IsSnap() const { return m_IsSnap; }
    const Handle<RectTransform>& SnapAnchor() const { return m_SnapAnchor; }
    /// Whether the list is an endless ring, which takes unrestricted movement.
    bool IsWrap() const { return m_IsWrap && GetMovementType() == MovementType::Unrestricted; }
    bool IsInitialized() const { return m_IsInitialized; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(ScrollView);
    class ItemHandler;
    struct Walk;

    class ItemPool {
    public:
        bool IsEmpty() const { return m_Stack.empty(); }
        void Initialize(const Handle<SceneObject>& original, const Handle<RectTransform>& parent, int count);
        Handle<IScrollViewItemHandler> Rent();
        void Return(const Handle<IScrollViewItemHandler>& item);
        void DestroyAll();

    private:
        void Create();

        std::vector<Handle<IScrollViewItemHandler>> m_Stack;
        Handle<SceneObject> m_OriginalItem;
        Handle<RectTransform> m_Parent;
    };

    void BuildImpl(const std::vector<Value>& dataList, const Handle<SceneObject>& originCell, int contentCount,
                   std::optional<Vector2> initialPosition);
    void CreateHandlers(const std::vector<Value>& dataList);
    void ReturnAllItems();
    void ChangeContentSize(Vector2 size);

    bool IsValid() const { return m_HandlerList.Count() > 0 && m_LayoutHelper; }
    ItemHandler& HandlerAt(int position) const;
    ItemHandler& HandlerOf(int realIndex) const { return HandlerAt(m_HandlerList.CalculateVirtualIndex(realIndex)); }
    /// From the content's space to the viewport's.
    Vector2 ContentOffset() const;
    Vector2 CenterInViewport(int position) const;
    bool IsInView(const Rect& slot) const;
    float AxisDistance(Vector2 a, Vector2 b) const;
    Vector2 AlongAxis(Vector2 move) const;
    void MoveContent(Vector2 move);
    int SearchNearHandlerItemIndex(Vector2 point) const;

    void UpdateScrollItems();
    bool UpdateCellPosition(Vector2 nearPoint, int& nearIndex);
    void WalkFrom(int& nearIndex, int direction, Walk& walk);
    bool IsInWorkSet(int position) const;
    bool ShowWorkSet();
    bool UpdateSize(int centerIndex);
    void ShiftContent(Vector2 shift);
    void UpdateVisibleRate();

    void Snap(bool immediate);
    bool CanSnapTargeting(Vector2 slotCenter, Vector2 anchor) const;
    Vector2 AnchorToTargetPosition(const Rect& slot, float anchor) const;
    void ReaimAutoScroll();

    bool m_IsSnap = false;
    /// A child of the viewport.
    Handle<RectTransform> m_SnapAnchor;
    float m_SnapPower = 6;
    bool m_IsWrap = false;
    Handle<SceneObject> m_OriginalCell;
    int m_ContentCount = DefaultContantCount;

    ItemPool m_ItemPool;
    Handle<Scroll::ScrollViewLayoutHelper> m_LayoutHelper;
    Scroll::LayoutItems m_HandlerList;
    /// The real indexes of the handlers that hold an item, and of those that a pass finds visible. They stay right when
    /// the ring turns.
    std::vector<int> m_VisibleHandlerList;
    std::vector<int> m_WorkVisibleHandlerList;
    Scroll::AutoScroller m_AutoScroller;
    Scroll::AutoScroller m_SnapScroller;
    float m_LatestAutoScrollAnchor = 0;
    int m_LatestScrollTargetRawIndex = -1;
    Subscription m_OnScrolled;
    bool m_IsOriginalCellActiveWhenEnabled = false;
    bool m_IsInitialized = false;
};

} // namespace Nivora::UIExtension
