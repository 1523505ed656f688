#pragma once

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Velk {

/// All of UIScrollViewBase that does not depend on the item's class.
class UIScrollViewCore : public Component {
public:
    static constexpr float MOVE_TIME = 0.25f;
    static constexpr float FadeTime = 0.3f;
    static constexpr float RootMoveTime = 0.15f;
    /// In rows.
    static constexpr float RootMoveDistanceItemSizeRate = 1;
    static constexpr float SCROLL_BAR_MIN_SIZE = 0.01f;
    static constexpr const char* SCROLL_VIEW_TWEEN_ID = "scroll_view_tween_id";

    struct PoolItem {
        Handle<RectTransform> CacheRect;
        Handle<CanvasGroup> CacheCanvasGroup;
    };

    /// Binds the shown items again. With one item more or fewer the changed ones slide in; otherwise all fade in.
    void Refresh(int dataCount);

    /// A move waits at its start until only MOVE_TIME is left.
    void SetContentPosition(float position, float moveTime);
    void SetContentPositionByIndex(int index, float moveTime) { SetContentPosition(OffsetOfRow(index), moveTime); }
    void ResetContentPosition(float moveTime) { SetContentPosition(0, moveTime); }
    float GetContentPosition() const;
    float GetContentPositionIndex(int index) const { return OffsetOfRow(index) + GetContentPosition(); }
    bool IsMoving() const { return m_MoveTime > 0; }

    /// `top` leads and `bottom` trails, on either axis.
    const RectOffset& GetPadding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { m_Padding = padding; }
    void SetScrollBarOffset(float top, float bottom);
    /// Shrinks the bar's handle while the list is pulled past an end.
    void UpdateScrollBar(Vector2 normalizedPosition);
    /// Bounces the content as the bar comes to an end.
    void UpdateScrollBar(float value);

    Vector2 Spacing() const { return m_Spacing; }
    Handle<ScrollRect> GetScrollRect() const { return m_ScrollRect ? m_ScrollRect : GetComponent<ScrollRect>(); }
    Handle<RectTransform> ScrollContent() const { return GetScrollRect()->Content(); }
    const Handle<SceneObject>& Resource() const { return m_Resource; }
    const std::string& ResourceName() const { return m_ResoureName; }
    int ConstraintCount() const { return std::max(m_ConstraintCount, 1); }
    /// The active items, then the spare ones.
    const std::vector<PoolItem>& PoolItems() const { return m_PoolItems; }

protected:
    /// With only a template's name, the list is filled once that has loaded.
    void InitPool(int itemCount);
    /// True when the item's content changed.
    virtual bool UpdateItem(int index, const PoolItem& item) = 0;

    void WhenDestroyed() override { ClearList(); }

private:
    VELK_REFLECT(UIScrollViewCore);

    enum class BarPos {
        None = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4
    };

    void UpdateStep() override;
    void LoadResource();
    void Build();
    void ClearList();
    void ResizePool(int dataCount);
    void CreateItem(int slot);
    void RebindRow(int firstIndex, bool isSingleChange);
    void PlaceItem(const PoolItem& item, int index, bool animates);
    void AdvanceMove();
    void RecycleRows();
    void SetScrollBarShown(bool shown);

    int Along() const { return ToNumber(m_Axis); }
    float RowPitch() const { return (m_ItemSize + m_Spacing)[Along()]; }
    int RowsFor(int count) const { return (count + ConstraintCount() - 1) / ConstraintCount(); }
    float OffsetOfRow(int index) const { return m_ItemSize[Along()] * static_cast<float>(index / ConstraintCount()); }
    int IdealPoolCount() const;
    Vector2 ItemPosition(int index, float extraRows) const;

    Handle<SceneObject> m_Resource;
    std::string m_ResoureName;
    RectOffset m_Padding;
    float m_ScrollbarHideTime = 1;
    Vector2 m_Spacing;
    GridAxis m_Axis = GridAxis::Horizontal;
    /// Has no effect.
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    TextAnchor m_StartAnchor = TextAnchor::UpperLeft;
    int m_ConstraintCount = 1;
    Handle<Scrollbar> scrollBar;
    float diffMinThreshHold = 0;
    TweenEase easeOption = TweenEase::OutCubic;

    Handle<ScrollRect> m_ScrollRect;
    Ptr<SceneObject> m_LoadedResource;
    std::vector<PoolItem> m_PoolItems;
    int m_PoolCount = 0;
    int m_DataCount = 0;
    /// The first row that the pool holds.
    int m_MoveIndex = 0;
    Vector2 m_WindowSize;
    Vector2 m_ItemSize;
    bool m_IsSetUp = false;

    float m_MoveTime = 0;
    float m_MoveStartPos = 0;
    float m_MoveEndPos = 0;

    /// The scroll bar's.
    Handle<CanvasGroup> m_CanvasGroup;
    float m_HideTime = 0;
    float m_BeforePosition = 0;
    bool m_ScrollBarEnable = false;
    BarPos currentBarPos = BarPos::None;
};

/// A scrolling grid over a small pool of items that carry a T, bound by a callback in place of data binding.
template <class T>
class UIScrollViewBase : public UIScrollViewCore {
public:
    using UpdateDelegate = Func<bool(int, Handle<T>)>;

    void Init(int itemCount, UpdateDelegate onUpdate = {}) {
        m_OnUpdateDelegate = std::move(onUpdate);
        InitPool(itemCount);
    }

    /// Shows a data item. True when that changed what the item shows.
    virtual bool UpdateView(int index, const Handle<T>& item) {
        if (!m_OnUpdateDelegate) {
            EngineLog::Error("Delegate is null", this);
            return false;
        }
        return m_OnUpdateDelegate(index, item);
    }

private:
    bool UpdateItem(int index, const PoolItem& item) final {
        return UpdateView(index, item.CacheRect->template GetComponent<T>());
    }

    UpdateDelegate m_OnUpdateDelegate;
};

} // namespace Velk
