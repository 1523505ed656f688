/*
 * Shows a long or endless list with a few pooled items, giving each element a slot and only the
 * slots in view an item. A scroll event finds the slot nearest the viewport's centre, lays out its
 * neighbours until they leave the view, and repeats while newly shown items turn out to have other
 * sizes. Snapping, visible rates and the aim of a running scroll follow from the settled layout.
 * The visible lists hold real indices, which survive a turn of the ring, while layout works on
 * virtual positions, which don't.
 */
#include "framework/uiextension/scroll/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/layout/Layout.h"
#include "framework/uiextension/Extensions.h"

#include <ranges>

namespace Nivora::UIExtension {

using namespace Extensions;

namespace {

/// A move up to this long is made at once.
constexpr float JUMP_DISTANCE = 0.001f;
// Below this the slot counts as snapped. A move between this and JUMP_DISTANCE, such as 0.0005, is
// still made, but without starting the scroller.
constexpr float SNAPPED_DISTANCE = 1e-4f;
constexpr float SPEED_PER_SNAP_POWER = 100;
// The signs are used in arithmetic: they step the index and give the ring's turn its direction.
constexpr int BACKWARD = -1;
constexpr int FORWARD = 1;

} // namespace

/// One element: its slot, and the item that shows it while it is in view.
class ScrollView::ItemHandler final : public Scroll::IScrollViewLayoutItem {
public:
    ItemHandler(Vector2 size, Value data) : m_Rect({}, size), m_Data(std::move(data)) {}

    Rect GetRect() const override { return m_Rect; }
    const Handle<IScrollViewItemHandler>& Item() const { return m_Item; }
    bool IsVisible() const { return static_cast<bool>(m_Item); }
    // A slot without an item reports no change and keeps the last size it knew.
    bool IsSizeChanged() const {
        return m_Item && !Vector2::Approximately(m_Item->GetRectTransform()->Size(), m_Rect.Size());
    }

    void SetPosition(Vector2 position) override {
        m_Rect = {position - m_Rect.Size() / 2, m_Rect.Size()};
        SetItemPosition();
    }

    /// Takes the item's size, and returns by how much the slot grew.
    Vector2 ChangeSizeByItem() {
        const Vector2 oldSize = m_Rect.Size();
        // Keeps the minimum corner, so the centre moves with the size. The neighbours, and then
        // the slot itself, have to be placed again afterwards.
        m_Rect = {m_Rect.Min(), m_Item->GetRectTransform()->Size()};
        return m_Rect.Size() - oldSize;
    }

    void Visible(const Handle<IScrollViewItemHandler>& item) {
        m_Item = item;
        // New data can change the item's size. The layout is rebuilt at once so that the size
        // check in the same pass reads the new value.
        if (item->UpdateData(m_Data)) {
            Layout::RebuildNow(*item->GetRectTransform());
        }
        SetItemPosition();
    }

    Handle<IScrollViewItemHandler> Invisible() { return std::exchange(m_Item, nullptr); }

private:
    void SetItemPosition() const {
        if (m_Item) {
            ApplyPosition(*m_Item->GetRectTransform(), m_Rect);
        }
    }

    Rect m_Rect;
    Value m_Data;
    Handle<IScrollViewItemHandler> m_Item;
};

/// A ring can be thrown so far that no slot is in view. A pass then searches in one direction until one is.
struct ScrollView::Walk {
    bool isSearching = false;
    int searchDirection = BACKWARD;
};

void ScrollView::ItemPool::Initialize(const Handle<SceneObject>& original, const Handle<RectTransform>& parent,
                                      int count) {
    m_OriginalItem = original;
    m_Parent = parent;
    for (int made = 0; made < count; ++made) {
        Create();
    }
}

// Copies wait inactive in the stack. The original needs an IScrollViewItemHandler, since a copy
// without one never enters the pool.
void ScrollView::ItemPool::Create() {
    const Handle<SceneObject> copy = Instantiate(m_OriginalItem, m_Parent);
    copy->SetActive(false);
    if (const auto item = copy->GetComponent<IScrollViewItemHandler>()) {
        m_Stack.push_back(item);
    }
}

// Takes the item returned last. An empty pool grows by one copy, so the initial count is a
// starting size and not a limit.
Handle<IScrollViewItemHandler> ScrollView::ItemPool::Rent() {
    if (IsEmpty()) {
        EngineLog::Warning("ScrollView stack is empty.");
        Create();
    }
    const Handle<IScrollViewItemHandler> item = m_Stack.at(m_Stack.size() - 1);
    m_Stack.pop_back();
    IScrollViewItemHandlerExtension::SetActive(item, true);
    return item;
}

void ScrollView::ItemPool::Return(const Handle<IScrollViewItemHandler>& item) {
    if (item) {
        IScrollViewItemHandlerExtension::SetActive(item, false);
        m_Stack.push_back(item);
    }
}

// Reaches only items that lie in the pool, which is why WhenDestroyed returns the shown ones
// first.
void ScrollView::ItemPool::DestroyAll() {
    std::ranges::for_each(std::exchange(m_Stack, {}), IScrollViewItemHandlerExtension::Destroy);
}

VELK_REGISTER(ScrollView) {
    VELK_FIELDS(m_IsSnap, m_SnapAnchor, m_SnapPower, m_IsWrap, m_OriginalCell, m_ContentCount);
}

void ScrollView::WhenEnabled() {
    ScrollRect::WhenEnabled();
    m_LayoutHelper = GetComponent<Scroll::ScrollViewLayoutHelper>();
    m_OnScrolled = onValueChanged.Subscribe(this, [this](Vector2) { UpdateScrollItems(); });
    if (m_OriginalCell) {
        // Remembered so that WhenDisabled can give the template back the active state it had.
        m_IsOriginalCellActiveWhenEnabled = m_OriginalCell->IsActiveSelf();
        m_OriginalCell->SetActive(false);
    }
}

void ScrollView::WhenDisabled() {
    ScrollRect::WhenDisabled();
    m_OnScrolled.Dispose();
    if (m_OriginalCell) {
        m_OriginalCell->SetActive(m_IsOriginalCellActiveWhenEnabled);
    }
}

void ScrollView::WhenDestroyed() {
    ReturnAllItems();
    m_ItemPool.DestroyAll();
}

void ScrollView::AfterFrameStep() {
    for (Scroll::AutoScroller* scroller : {&m_AutoScroller, &m_SnapScroller}) {
        if (scroller->IsMoving()) {
            MoveContent(ToVector2(scroller->Update()));
        }
    }
    if (IsValid()) {
        const Vector2 position = Content()->AnchoredPosition();
        // Items can change size without a scroll event, so each frame checks sizes first and lays
        // out again only if one changed. The index goes by reference because a turn of the ring
        // renumbers the slots.
        int nearIndex = SearchNearHandlerItemIndex(Viewport()->GetRect().Center());
        const Vector2 nearPoint = CenterInViewport(nearIndex);
        while (UpdateSize(nearIndex) && UpdateCellPosition(nearPoint, nearIndex)) {
        }
        Content()->SetAnchoredPosition(position);
    }
    ScrollRect::AfterFrameStep();
}

void ScrollView::BuildImpl(const std::vector<Value>& dataList, const Handle<SceneObject>& originCell, int contentCount,
                           std::optional<Vector2> initialPosition) {
    // While this is false, Snap moves the content at once instead of starting a motion.
    m_IsInitialized = false;
    m_AutoScroller.Stop();
    m_SnapScroller.Stop();
    StopMovement();
    // Has to come before CreateHandlers, which discards the slots through which the shown items
    // are reached.
    ReturnAllItems();

    m_OriginalCell = originCell;
    m_ContentCount = contentCount;
    // A rebuild reuses the pooled items; copies are made here only when none are left.
    if (m_ItemPool.IsEmpty()) {
        m_ItemPool.Initialize(originCell, Content(), contentCount);
    }
    CreateHandlers(dataList);
    m_LayoutHelper = GetComponent<Scroll::ScrollViewLayoutHelper>();
    if (m_LayoutHelper) {
        ChangeContentSize(m_LayoutHelper->Alignment(*Content(), m_HandlerList));
    }
    Layout::RebuildNow(*Viewport());

    if (initialPosition) {
        SetNormalizedPosition(*initialPosition);
    }
    if (IsValid()) {
        // Read before the update, because that pass can resize and shift the content. The position
        // is then set again against the final size.
        const Vector2 position = initialPosition.value_or(NormalizedPosition());
        UpdateScrollItems();
        SetNormalizedPosition(position);
    }
    m_IsInitialized = true;
}

// Every slot starts with the template's size, and takes its item's own size once that item has
// been shown. The template is active only while it is measured.
void ScrollView::CreateHandlers(const std::vector<Value>& dataList) {
    m_OriginalCell->SetActive(true);
    const Vector2 size = m_OriginalCell->GetComponent<IScrollViewItemHandler>()->GetRectTransform()->Size();
    m_OriginalCell->SetActive(false);
    m_HandlerList.Clear();
    for (const Value& data : dataList) {
        m_HandlerList.Add(std::make_unique<ItemHandler>(size, data));
    }
}

void ScrollView::ReturnAllItems() {
    for (const int shown : m_VisibleHandlerList) {
        m_ItemPool.Return(HandlerOf(shown).Invisible());
    }
    m_VisibleHandlerList.clear();
}

// Changes only the scrolled axis: a vertical list keeps its width, a horizontal one its height.
void ScrollView::ChangeContentSize(Vector2 size) {
    const Vector2 current = Content()->SizeDelta();
    Content()->SetSizeDelta({Vertical() ? current.x : size.x, Horizontal() ? current.y : size.y});
}

ScrollView::ItemHandler& ScrollView::HandlerAt(int position) const {
    return static_cast<ItemHandler&>(*m_HandlerList[position]);
}

// Slots are stored in the content's space, while the viewport, the anchor and the near point are
// compared in the viewport's. Adding this offset converts a slot, and subtracting it converts
// back.
Vector2 ScrollView::ContentOffset() const {
    return ToVector2(Content()->LocalPosition());
}

Vector2 ScrollView::CenterInViewport(int position) const {
    return HandlerAt(position).GetRect().Center() + ContentOffset();
}

bool ScrollView::IsInView(const Rect& slot) const {
    return Viewport()->GetRect().Overlaps({slot.Min() + ContentOffset(), slot.Size()});
}

float ScrollView::AxisDistance(Vector2 a, Vector2 b) const {
    return DistanceAxis(a, b, Horizontal());
}

Vector2 ScrollView::AlongAxis(Vector2 move) const {
    return {Vertical() ? 0 : move.x, Horizontal() ? 0 : move.y};
}

void ScrollView::MoveContent(Vector2 move) {
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + move);
}

// Binary search, so centres must run in order: falling y in a vertical list, rising x otherwise.
// The list must not be empty. With centres at y 100, 0 and -100 and a point at 30, `after` is 1
// and `before` is 0; the distances 30 and 70 choose 1.
int ScrollView::SearchNearHandlerItemIndex(Vector2 point) const {
    const auto comesBefore = [&](int position) {
        const Vector2 center = CenterInViewport(position);
        return Vertical() ? center.y > point.y : center.x < point.x;
    };
    // Stops one short of the last slot, so a point beyond them all yields the last index and not
    // one past it.
    const auto positions = std::views::iota(0, m_HandlerList.Count() - 1);
    const int after = *std::ranges::partition_point(positions, comesBefore);
    const int before = std::max(after - 1, 0);
    return AxisDistance(CenterInViewport(before), point) < AxisDistance(CenterInViewport(after), point) ? before
                                                                                                        : after;
}

void ScrollView::UpdateScrollItems() {
    if (!IsValid()) {
        return;
    }
    int nearIndex = SearchNearHandlerItemIndex(Viewport()->GetRect().Center());
    const Vector2 nearPoint = CenterInViewport(nearIndex);
    // Newly shown items may differ in size from their slots, which can bring other slots into
    // view. The loop ends when a pass shows nothing new or finds no changed size.
    while (UpdateCellPosition(nearPoint, nearIndex) && UpdateSize(nearIndex)) {
    }
    Snap(!m_IsInitialized);
    UpdateVisibleRate();
    ReaimAutoScroll();
}

/// Lays the slots out around the near one, as far as they are in view. True when an item was newly shown.
bool ScrollView::UpdateCellPosition(Vector2 nearPoint, int& nearIndex) {
    m_WorkVisibleHandlerList.clear();
    ItemHandler& near = HandlerAt(nearIndex);
    // Pins the near slot to its place in the viewport, even if the content was shifted in between:
    // a point at y 20 with an offset of 300 puts the slot at -280.
    near.SetPosition(nearPoint - ContentOffset());

    Walk walk;
    if (IsInView(near.GetRect())) {
        m_WorkVisibleHandlerList.push_back(m_HandlerList.CalculateRealIndex(nearIndex));
    } else if (IsWrap()) {
        const Vector2 center = Viewport()->GetRect().Center();
        const bool isPastEnd = AxisDistance(CenterInViewport(m_HandlerList.Count() - 1), center) <
                               AxisDistance(CenterInViewport(0), center);
        // The search goes on from the end nearer to the viewport's centre. WalkFrom clears the
        // flag at the first slot in view.
        walk = {.isSearching = true, .searchDirection = isPastEnd ? FORWARD : BACKWARD};
    }
    WalkFrom(nearIndex, BACKWARD, walk);
    WalkFrom(nearIndex, FORWARD, walk);
    return ShowWorkSet();
}

/// Places slot after slot until one is out of view. At an end of a ring, the line from the other end is brought over.
void ScrollView::WalkFrom(int& nearIndex, int direction, Walk& walk) {
    const int count = m_HandlerList.Count();
    const int turn = direction * std::min(m_LayoutHelper->IndexShiftCount(), count);
    const auto shiftHandlerList = [&](int offset) {
        // The offset that turns the ring is taken off the near index, so it still names the same
        // element.
        m_HandlerList.Shift(offset);
        nearIndex = m_HandlerList.WrapIndex(nearIndex, -offset);
    };

    // Spent only on search steps, so a search that meets no visible slot still ends. Steps in view
    // need no budget, as each element enters the work set once.
    int budget = ErrorLayoutWapScale * count;
    for (int index = nearIndex + direction; budget > 0; index += direction) {
        const bool turns = index < 0 || index >= count;
        if (turns) {
            // An element has a single slot, so a ring too short to fill the view stops here
            // instead of showing one twice.
            if (!IsWrap() || IsInWorkSet(index)) {
                return;
            }
            // Going back from position 0 of five with a shift count of 1, index is -1 and turn is
            // -1. The last element becomes position 0, the near index rises by one and index
            // becomes 0.
            shiftHandlerList(turn);
            index -= turn;
        }
        if (IsInWorkSet(index)) {
            return;
        }
        const Rect slot = direction == FORWARD ? m_LayoutHelper->CalculateNextRect(m_HandlerList, index - 1)
                                               : m_LayoutHelper->CalculatePrevRect(m_HandlerList, index + 1);
        if (IsInView(slot)) {
            m_WorkVisibleHandlerList.push_back(m_HandlerList.CalculateRealIndex(index));
            walk.isSearching = false;
        } else if (walk.isSearching && walk.searchDirection == direction) {
            --budget;
        } else {
            // Undoes a turn made in this very step, since the slot brought over isn't in view and
            // keeps its old place.
            shiftHandlerList(turns ? -turn : 0);
            return;
        }
        // The next step measures from this slot, so it has to be placed even while the search is
        // passing over it.
        HandlerAt(index).SetPosition(slot.Center());
    }
}

bool ScrollView::IsInWorkSet(int position) const {
    return std::ranges::count(m_WorkVisibleHandlerList, m_HandlerList.CalculateRealIndex(position)) != 0;
}

bool ScrollView::ShowWorkSet() {
    // Items are returned before others are rented, so one that just left the view can serve a new
    // slot. An element that stays in view keeps its item and isn't given its data again.
    for (const int shown : m_VisibleHandlerList) {
        if (!IsInWorkSet(m_HandlerList.CalculateVirtualIndex(shown))) {
            m_ItemPool.Return(HandlerOf(shown).Invisible());
        }
    }
    m_VisibleHandlerList = m_WorkVisibleHandlerList;
    // The walks collect outwards from the near slot, such as 5, 4, 3, 6, 7; this restores display
    // order.
    std::ranges::sort(m_VisibleHandlerList, {},
                      [this](int shown) { return m_HandlerList.CalculateVirtualIndex(shown); });

    bool showedNew = false;
    for (const int shown : m_VisibleHandlerList) {
        if (!HandlerOf(shown).IsVisible()) {
            HandlerOf(shown).Visible(m_ItemPool.Rent());
            showedNew = true;
        }
    }
    return showedNew;
}

/// Gives the slots their items' sizes. True when one changed, and the list was laid out again from the centre.
bool ScrollView::UpdateSize(int centerIndex) {
    bool changed = false;
    Vector2 total;
    Vector2 shift;
    for (const int shown : m_VisibleHandlerList) {
        if (!HandlerOf(shown).IsSizeChanged()) {
            continue;
        }
        const Vector2 growth = HandlerOf(shown).ChangeSizeByItem();
        const int position = m_HandlerList.CalculateVirtualIndex(shown);
        total += growth;
        if (position <= centerIndex) {
            // Growth before the centre slot counts in full and its own by half, which holds its
            // centre still. If the slot before it grows by 20 and the centre slot by 10, the shift
            // is 25.
            shift += position == centerIndex ? growth / 2 : growth;
        }
        changed = true;
    }
    if (!changed) {
        return false;
    }
    // A ring has no fixed ends, so its content size stays as it is.
    if (!IsWrap()) {
        ChangeContentSize(Content()->SizeDelta() + total);
        ShiftContent(shift);
    }
    // Both loops run outwards from the centre slot, because each rectangle is derived from the
    // neighbour placed just before it.
    for (int position = centerIndex - 1; position >= 0; --position) {
        HandlerAt(position).SetPosition(m_LayoutHelper->CalculatePrevRect(m_HandlerList, position + 1).Center());
    }
    for (int position = centerIndex + 1; position < m_HandlerList.Count(); ++position) {
        HandlerAt(position).SetPosition(m_LayoutHelper->CalculateNextRect(m_HandlerList, position - 1).Center());
    }
    ReaimAutoScroll();
    return true;
}

/// Makes room for what grew before the centre. A drag in progress goes on from the moved content.
void ScrollView::ShiftContent(Vector2 shift) {
    // Later slots lie at lower y or higher x, hence the opposite signs: a shift of 25 moves a
    // vertical list by +25 and a horizontal one by -25.
    const Vector2 move = Vertical() ? Vector2(0, shift.y) : Vector2(Horizontal() ? -shift.x : 0, 0);
    MoveContent(move);
    m_ContentStartPosition += move;
}

// The rate is 1 at the reference point and falls to 0 at the viewport's edge, positive before the
// point and negative after it. In a view from y -200 to 200 with its reference at 0, a slot at 100
// gets 0.5 and one at -150 gets -0.25.
void ScrollView::UpdateVisibleRate() {
    const Rect view = Viewport()->GetRect();
    const Vector2 reference = m_IsSnap && m_SnapAnchor ? ToVector2(m_SnapAnchor->LocalPosition()) : view.Center();
    for (const int shown : m_VisibleHandlerList) {
        const Vector2 center = HandlerOf(shown).GetRect().Center() + ContentOffset();
        const bool isBefore = Horizontal() ? center.x <= reference.x : center.y >= reference.y;
        const float reach = AxisDistance(reference, isBefore ? LeftTop(view) : RightBottom(view));
        const float rate = 1 - Math::InverseLerp(0, reach, AxisDistance(center, reference));
        HandlerOf(shown).Item()->UpdateByVisibleRate(isBefore ? rate : -rate);
    }
}

void ScrollView::Snap(bool immediate) {
    if (!m_IsSnap || !m_SnapAnchor || m_SnapScroller.IsMoving() || IsDragging()) {
        return;
    }
    const Vector2 anchor = ToVector2(m_SnapAnchor->LocalPosition());
    const Vector2 from = CenterInViewport(SearchNearHandlerItemIndex(anchor));
    const Vector2 move = AlongAxis(anchor - from);
    if (move.Magnitude() <= SNAPPED_DISTANCE ||
        (GetMovementType() == MovementType::Elastic && !CanSnapTargeting(from, anchor))) {
        return;
    }
    const float finishSpeed = m_SnapPower * SPEED_PER_SNAP_POWER;
    const Vector2 snapVelocity =
        Scroll::AutoScroller::CalculateInitialVelocity({}, move, finishSpeed, DecelerationRate());
    // A faster throw or scroll runs on until it has slowed to the speed at which the snap would
    // start. With 50 to go, a finish speed of 100 and a rate of 0.135, that is about 200.
    if ((Velocity() + m_AutoScroller.Velocity()).SqrMagnitude() > snapVelocity.SqrMagnitude()) {
        return;
    }
    // Both motions end before the snap begins, or their steps would add up.
    if (!immediate) {
        StopMovement();
        m_AutoScroller.Stop();
    }
    if (immediate || move.Magnitude() <= JUMP_DISTANCE) {
        MoveContent(move);
    } else {
        m_SnapScroller.Start(from, from + move, finishSpeed, DecelerationRate());
    }
}

/// Whether the slot can reach the anchor without pulling the content past an end.
bool ScrollView::CanSnapTargeting(Vector2 slotCenter, Vector2 anchor) const {
    const Rect view = Viewport()->GetRect();
    const Rect content = Content()->GetRect();
    const Vector2 inContent = slotCenter - ContentOffset();
    return AxisDistance(LeftTop(content), inContent) >= AxisDistance(LeftTop(view), anchor) &&
           AxisDistance(RightBottom(content), inContent) >= AxisDistance(RightBottom(view), anchor);
}

void ScrollView::ScrollTo(int index, float anchor, float finishSpeed) {
    // For ten elements, -10 to 9 is accepted.
    if (index >= m_HandlerList.Count() || index < -m_HandlerList.Count()) {
        EngineLog::Error("index = " + std::to_string(index) + " is out of range", this);
        return;
    }
    // Kept so that ReaimAutoScroll can repeat this call when the slots have moved.
    m_LatestAutoScrollAnchor = anchor;
    m_LatestScrollTargetRawIndex = index;
    const Rect slot = HandlerOf(index).GetRect();
    const Vector2 from = slot.Center() + ContentOffset();
    const Vector2 move = AlongAxis(AnchorToTargetPosition(slot, anchor) - from);
    if (move.Magnitude() <= JUMP_DISTANCE) {
        m_AutoScroller.Stop();
        MoveContent(move);
    } else {
        StopMovement();
        // The start speed is worked out from the distance left, so a re-aim at a slot that hasn't
        // moved goes on at nearly the same speed.
        m_AutoScroller.Start(from, from + move, finishSpeed, DecelerationRate());
    }
}

// Anchor 0 places the slot at the start of the view and 1 at its end, inside the padding. In a
// view 400 high without padding, a slot of 100 has its centre between 50 and 350 from the top.
Vector2 ScrollView::AnchorToTargetPosition(const Rect& slot, float anchor) const {
    const auto centersWithin = [&](const Rect& area) {
        const Rect inner = m_LayoutHelper->padding.Shrink(area);
        return Rect(inner.Min() + slot.Size() / 2, inner.Size() - slot.Size());
    };
    const Rect inView = centersWithin(Viewport()->GetRect());
    const Vector2 target = Vector2::Lerp(LeftTop(inView), RightBottom(inView), anchor);
    if (IsWrap()) {
        return target;
    }
    // An element near an end of the list stops where that end meets the viewport's.
    const Rect inContent = centersWithin(Content()->GetRect());
    const Vector2 fromFirst = AlongAxis(slot.Center() - LeftTop(inContent));
    const Vector2 fromLast = AlongAxis(slot.Center() - RightBottom(inContent));
    const bool isNearFirst = fromFirst.SqrMagnitude() < fromLast.SqrMagnitude();
    const Vector2 fromEnd = isNearFirst ? fromFirst : fromLast;
    const Vector2 end = isNearFirst ? LeftTop(inView) : RightBottom(inView);
    // With slots of 100 in that view and an anchor of 0.5, the second slot is 100 from the first
    // position and the target 150. The smaller distance wins, so the slot stops at 100.
    return fromEnd.Magnitude() < AxisDistance(target, end) ? end + fromEnd : target;
}

// Slots can move while a scroll is under way, which would leave it heading for the old place. A
// scroll that has ended isn't started again.
void ScrollView::ReaimAutoScroll() {
    if (m_AutoScroller.IsMoving()) {
        ScrollTo(m_LatestScrollTargetRawIndex, m_LatestAutoScrollAnchor, m_AutoScroller.FinishSpeed);
    }
}

} // namespace Nivora::UIExtension
