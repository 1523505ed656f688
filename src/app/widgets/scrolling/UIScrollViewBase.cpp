/*
 * Shows a long grid with a small pool of items that are bound and placed again as the content
 * scrolls. InitPool leads to Build, at once or after the template has loaded, and ResizePool then
 * creates the items and sizes the content. From then on UpdateStep advances a requested move,
 * reads the position and lets RecycleRows shift the pool's first row, m_MoveIndex. Data item i
 * lives in pool slot i % m_PoolCount, a rule that creation, refreshing and recycling share.
 */
#include "app/widgets/scrolling/UIScrollViewBase.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Velk {

namespace {

// Rows held beyond the window. They cover the one to two rows that RecycleRows leaves behind the
// leading edge.
constexpr int SPARE_ROWS = 3;
/// Moving further than this in one frame shows the scroll bar.
constexpr float FAST_MOVE = 10;
constexpr float SCROLL_BAR_FADE_TIME = 1;
constexpr float HANDLE_SIZE_PER_FULL_PULL = 2.87f;
constexpr float velocityCoef = 0.04f;
constexpr float moveDuration = 0.3f;

} // namespace

VELK_REGISTER(UIScrollViewCore) {
    VELK_FIELDS(m_Resource, m_ResoureName, m_Padding, m_ScrollbarHideTime, m_Spacing, m_Axis, m_StartCorner,
                m_StartAnchor, m_ConstraintCount, scrollBar, diffMinThreshHold, easeOption);
    // Both overloads are registered under one name, and the casts choose between them.
    type.Method("UpdateScrollBar",
                static_cast<void (UIScrollViewCore::*)(Vector2)>(&UIScrollViewCore::UpdateScrollBar));
    type.Method("UpdateScrollBar", static_cast<void (UIScrollViewCore::*)(float)>(&UIScrollViewCore::UpdateScrollBar));
}

void UIScrollViewCore::InitPool(int itemCount) {
    m_ScrollRect = GetScrollRect();
    if (!m_ScrollRect) {
        EngineLog::Error("ScrollRect is null", this);
        return;
    }
    m_ScrollRect->SetVertical(m_Axis == GridAxis::Vertical);
    m_ScrollRect->SetHorizontal(m_Axis == GridAxis::Horizontal);
    ClearList();
    // Set after ClearList, which zeroes it, and kept in the field because LoadResource needs it
    // once the template arrives.
    m_DataCount = itemCount;
    if (m_Resource) {
        Build();
    } else if (m_ResoureName.empty()) {
        EngineLog::Error("Resource is null", this);
    } else {
        LoadResource();
    }
}

void UIScrollViewCore::LoadResource() {
    ResourceManager::I()
        ->Load<SceneObject>(AssetPath::UI_Prefabs::NameData(m_ResoureName), true)
        ->ObserveSuccess(this, [this](const Ptr<SceneObject>& loaded) {
            m_Resource = m_LoadedResource = loaded;
            if (loaded) {
                // Uses the count of the latest InitPool call. It is passed by value, so the
                // ClearList inside does not lose it.
                InitPool(m_DataCount);
            }
        });
}

void UIScrollViewCore::Build() {
    // Both sizes are measured here alone, so a window resized later counts only from the next
    // InitPool.
    m_ItemSize = RectTransform::Of(*m_Resource)->Size();
    m_WindowSize = m_ScrollRect->GetRectTransform()->Size();
    ResizePool(m_DataCount);

    if (const Handle<Scrollbar> bar =
            m_Axis == GridAxis::Vertical ? m_ScrollRect->VerticalScrollbar() : m_ScrollRect->HorizontalScrollbar()) {
        m_CanvasGroup = bar->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
        m_CanvasGroup->SetAlpha(0);
    }
    m_IsSetUp = true;
    // Matches the alpha of 0 above. With a flag left true by an earlier set-up, SetScrollBarShown
    // would see no change and leave the bar invisible.
    m_ScrollBarEnable = false;
    SetScrollBarShown(m_DataCount > 0);
    m_HideTime = m_ScrollbarHideTime;
}

void UIScrollViewCore::ClearList() {
    for (const PoolItem& item : std::exchange(m_PoolItems, {})) {
        if (item.CacheRect) {
            DestroyImmediately(item.CacheRect->GetSceneObject());
        }
    }
    // A pool count of 0 also makes UpdateStep idle. m_IsSetUp stays as it is, so Refresh can fill
    // the list again.
    m_PoolCount = m_DataCount = m_MoveIndex = 0;
}

// A 450 long window with a pitch of 100 and 2 columns needs (5 + 3) * 2 = 16 items. A window or
// item without length gets a single item.
int UIScrollViewCore::IdealPoolCount() const {
    if (m_WindowSize[Along()] == 0 || m_ItemSize[Along()] == 0) {
        return 1;
    }
    return ConstraintCount() * (Math::CeilToInt(m_WindowSize[Along()] / RowPitch()) + SPARE_ROWS);
}

void UIScrollViewCore::Refresh(int dataCount) {
    if (!m_IsSetUp) {
        return;
    }
    if (dataCount == 0) {
        SetScrollBarShown(false);
        ClearList();
        return;
    }
    // Worked out before ResizePool overwrites m_DataCount.
    const bool isSingleChange = std::abs(m_DataCount - dataCount) == 1;
    if (dataCount != m_DataCount) {
        ResizePool(dataCount);
    }
    if (!isSingleChange) {
        for (const PoolItem& item : m_PoolItems) {
            Tweens::Kill(item.CacheCanvasGroup);
            item.CacheCanvasGroup->SetAlpha(0);
            Tweens::Fade(item.CacheCanvasGroup, 1, FadeTime);
        }
    }
    for (int row = 0; row < RowsFor(m_PoolCount); ++row) {
        RebindRow((m_MoveIndex + row) * ConstraintCount(), isSingleChange);
    }
}

void UIScrollViewCore::ResizePool(int dataCount) {
    // Going from 100 items to 90 in 2 columns moves the pool back 5 rows. The clamp below then
    // keeps its first row within what the data can fill.
    m_MoveIndex -= std::max(m_DataCount - dataCount, 0) / ConstraintCount();
    m_DataCount = dataCount;
    // A new pool count changes the slot that an index maps to, so the shown rows must be bound
    // again afterwards, as Refresh does.
    m_PoolCount = std::min(IdealPoolCount(), dataCount);
    m_MoveIndex = Math::Clamp(m_MoveIndex, 0, RowsFor(m_DataCount - m_PoolCount));

    for (int slot = 0; const PoolItem& item : m_PoolItems) {
        // Surplus items are switched off and kept, ready for a later growth.
        item.CacheRect->GetSceneObject()->SetActive(slot++ < m_PoolCount);
    }
    while (std::ssize(m_PoolItems) < m_PoolCount) {
        CreateItem(static_cast<int>(m_PoolItems.size()));
    }
    // 11 items in 2 columns take 6 rows; with a pitch of 100 and 20 of padding in total the
    // content is 620 long.
    ScrollContent()->SetSize(Along(), RowPitch() * static_cast<float>(RowsFor(m_DataCount)) + m_Padding.Vertical());
}

void UIScrollViewCore::CreateItem(int slot) {
    const Handle<SceneObject> copy = Instantiate(m_Resource, ScrollContent());
    copy->SetName(m_Resource->Name() + Format("{0:D3}", slot));
    copy->SetActive(true);
    const PoolItem item{RectTransform::Of(*copy), copy->GetOrAddComponent<CanvasGroup>()};
    item.CacheRect->SetLocalPosition(Vector3::Zero());
    // ItemPosition measures from the content's upper left corner, which these anchors make the
    // origin.
    item.CacheRect->SetAnchors({0, 1}, {0, 1});
    m_PoolItems.push_back(item);
    PlaceItem(item, slot, false);
    UpdateItem(slot, item);
}

void UIScrollViewCore::RebindRow(int firstIndex, bool isSingleChange) {
    for (int column = 0; column < ConstraintCount(); ++column) {
        int index = firstIndex + column;
        if (index >= m_DataCount) {
            // With fewer items than the ideal pool, the pool already shows the whole data and no
            // slot is left over for this column.
            if (m_DataCount < IdealPoolCount()) {
                return;
            }
            index -= m_PoolCount; // the slot keeps the item that it had a cycle ago
        }
        // An index moved by a whole pool finds the same slot: with 16 items, 37 and 21 both use
        // slot 5.
        const PoolItem item = m_PoolItems.at(index % m_PoolCount);
        const bool changed = UpdateItem(index, item);
        PlaceItem(item, index, changed && isSingleChange);
    }
}

// Gives the middle of an item, with y negative because it points up. In a vertical list, row 2
// with a height of 80, a pitch of 90 and a top padding of 20 lies at -(40 + 20 + 180) = -240.
// Across the axis the columns are centred by the margin, unless the list is anchored right.
Vector2 UIScrollViewCore::ItemPosition(int index, float extraRows) const {
    const int across = 1 - Along();
    const auto columns = static_cast<float>(ConstraintCount());
    const auto column = static_cast<float>(index % ConstraintCount());
    const float row = static_cast<float>(index / ConstraintCount()) + extraRows;
    const float margin =
        (m_WindowSize[across] - m_ItemSize[across] * columns - std::abs(m_Spacing[across]) * (columns - 1)) / 2;
    const bool isAnchoredRight = AnchorFractions(m_StartAnchor).x == 1;

    Vector2 position = m_ItemSize / 2;
    position[Along()] += m_Padding.top + row * RowPitch();
    position[across] += (isAnchoredRight ? 0 : margin) + column * (m_ItemSize + m_Spacing)[across];
    return {position.x, -position.y};
}

void UIScrollViewCore::PlaceItem(const PoolItem& item, int index, bool animates) {
    // A slide still running from an earlier binding would pull the item away from its new place.
    Tweens::Kill(item.CacheRect);
    item.CacheRect->SetLocalScale(Vector3::One());
    item.CacheRect->SetAnchoredPosition(ItemPosition(index, animates ? RootMoveDistanceItemSizeRate : 0));
    if (animates) {
        Tweens::AnchoredMove(item.CacheRect, ItemPosition(index, 0), RootMoveTime)->SetEase(TweenEase::OutBack);
    }
}

void UIScrollViewCore::UpdateStep() {
    if (m_PoolCount == 0) {
        return;
    }
    if (m_HideTime > 0) {
        m_HideTime -= Clock::DeltaTime();
        if (m_HideTime <= 0) {
            SetScrollBarShown(false);
        }
    }
    // Including 0 lets a move without duration take one step, which puts the content at its
    // target. After that the time is negative and the content is free to scroll.
    if (m_MoveTime >= 0) {
        AdvanceMove();
    }
    const float position = GetContentPosition();
    if (std::abs(std::exchange(m_BeforePosition, position) - position) > FAST_MOVE) {
        m_HideTime = m_ScrollbarHideTime;
        SetScrollBarShown(true);
    }
    // Comes last, so that the rows follow the position that this frame's move has set.
    RecycleRows();
}

void UIScrollViewCore::AdvanceMove() {
    m_MoveTime -= Clock::DeltaTime();
    // The time runs down, so the fraction falls from 1 to 0 and the end comes first: with 0.125 of
    // 0.25 left the content is halfway.
    const float position = Math::Lerp(m_MoveEndPos, m_MoveStartPos, m_MoveTime / MOVE_TIME);
    ScrollContent()->SetAnchoredPosition(m_Axis == GridAxis::Vertical ? Vector2(0, position) : Vector2(-position, 0));
}

/// A row goes to the far end once it is a whole row out of view, and comes back a row earlier than that.
void UIScrollViewCore::RecycleRows() {
    const float row = GetContentPosition() / RowPitch();
    // Loops, so a long jump is caught up in one frame. At row 5.5 the pool starts at row 4; back
    // at 4.5 it starts at row 3.
    while (row > static_cast<float>(m_MoveIndex + 2) && m_MoveIndex * ConstraintCount() < m_DataCount - m_PoolCount) {
        RebindRow(m_MoveIndex++ * ConstraintCount() + m_PoolCount, false);
    }
    while (m_MoveIndex > 0 && row < static_cast<float>(m_MoveIndex + 1)) {
        RebindRow(--m_MoveIndex * ConstraintCount(), false);
    }
}

float UIScrollViewCore::GetContentPosition() const {
    const Vector2 position = ScrollContent()->AnchoredPosition();
    // Grows as the list scrolls on, for either axis; a horizontal content moves towards negative
    // x.
    return m_Axis == GridAxis::Vertical ? position.y : -position.x;
}

void UIScrollViewCore::SetContentPosition(float position, float moveTime) {
    m_MoveTime = moveTime;
    // Starts from where the content is now, so a new request takes over smoothly from an
    // unfinished one.
    m_MoveStartPos = GetContentPosition();
    m_MoveEndPos = std::min(ScrollContent()->Size()[Along()], position);
}

void UIScrollViewCore::SetScrollBarShown(bool shown) {
    // Returning when nothing changes keeps repeated calls from restarting the fade.
    if (!m_CanvasGroup || shown == m_ScrollBarEnable) {
        return;
    }
    m_ScrollBarEnable = shown;
    Tweens::Kill(m_CanvasGroup);
    if (shown) {
        m_CanvasGroup->SetAlpha(1);
    } else {
        Tweens::Fade(m_CanvasGroup, 0, SCROLL_BAR_FADE_TIME);
    }
}

void UIScrollViewCore::SetScrollBarOffset(float top, float bottom) {
    if (!scrollBar) {
        return;
    }
    RectTransform& rect = *scrollBar->GetRectTransform();
    Vector2 min = rect.OffsetMin();
    Vector2 max = rect.OffsetMax();
    min[Along()] = bottom;
    max[Along()] = top;
    rect.SetOffsets(min, max);
}

void UIScrollViewCore::UpdateScrollBar(Vector2 normalizedPosition) {
    if (!scrollBar || !m_ScrollRect) {
        return;
    }
    const float position = normalizedPosition[Along()];
    // The distance outside 0 to 1: a position of 1.1 gives about 0.1, one inside the range gives
    // 0.
    const float pull = std::abs(position - Math::Clamp01(position));
    const float size = scrollBar->Size();
    // With a threshold of 0 and a size of 0.287, the handle is smallest at a pull of 0.287 / 2.87
    // = 0.1. A pull of 0.05 gives about 0.149.
    scrollBar->SetSize(Math::Lerp(size, SCROLL_BAR_MIN_SIZE,
                                  Math::InverseLerp(diffMinThreshHold, size / HANDLE_SIZE_PER_FULL_PULL, pull)));
}

void UIScrollViewCore::UpdateScrollBar(float value) {
    if (!m_ScrollRect || Tweens::IsTweening(SCROLL_VIEW_TWEEN_ID)) {
        return;
    }
    const bool isVertical = m_Axis == GridAxis::Vertical;
    const BarPos reached =
        value >= 1 ? (isVertical ? BarPos::Top : BarPos::Right) : (isVertical ? BarPos::Bottom : BarPos::Left);
    // Leaving the ends clears the mark, so the next arrival bounces again. A repeated report of
    // the same end clears it too, without a bounce.
    if ((value > 0 && value < 1) || reached == currentBarPos) {
        currentBarPos = BarPos::None;
        return;
    }
    currentBarPos = reached;
    // Carries the content on by 0.04 seconds of its speed: 500 units a second add 20.
    const float target = ScrollContent()->LocalPosition()[Along()] + m_ScrollRect->Velocity()[Along()] * velocityCoef;
    Tweens::LocalMoveAxis(ScrollContent(), Along(), target, moveDuration)
        ->SetEase(easeOption)
        ->SetId(SCROLL_VIEW_TWEEN_ID);
}

} // namespace Velk
