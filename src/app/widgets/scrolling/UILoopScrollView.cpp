/*
 * Keeps a ring of item slots and slides a few reused nodes over it, so that a carousel can turn
 * without end. Build measures the template and Fill creates and binds the nodes; after that,
 * drags, settling and tweened moves reach the nodes through SetPosition, which wraps the position,
 * has Relink rotate the nodes and has PlaceNodes put them in place. A drag goes through Grab, then
 * GrabSwipe or GrabCancel, and AfterFrameStep eases m_CurrentGrabPos towards m_GrabOriginPos until
 * the state is Release again.
 */
#include "app/widgets/scrolling/UILoopScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Velk {

namespace {

// In the units of m_Position. Damping closes in on its target ever more slowly, so this distance
// ends the settling.
constexpr float SETTLED_DISTANCE = 0.01f;

// A remainder that stays in range for negative input too: -1 in a length of 5 gives (-1 + 5) % 5 =
// 4. An empty ring gives 0.
int WrapIndex(int index, int length) {
    return length > 0 ? (index % length + length) % length : 0;
}

} // namespace

VELK_REGISTER(UILoopScrollView) {
    VELK_FIELDS(m_ViewPort, m_Spacing, m_Offset, m_Erasticity);
    VELK_STORED_EVENT(m_OnUiActive);
    VELK_STORED_EVENT(m_OnIndexChanged);
    VELK_STORED_EVENT(m_OnChangeElement);
    VELK_METHODS(Grab, GrabSwipe, GrabCancel, GotoNextPage, GotoPreviousPage, Set);
}

void UILoopScrollView::RegisterEvent(const Handle<IHasAsyncCommand>& command) {
    OnCompleteSetup.Add(command, &IHasAsyncCommand::OnEvent);
}

void UILoopScrollView::UnRegisterEvent(const Handle<IHasAsyncCommand>& command) {
    OnCompleteSetup.Remove(command, &IHasAsyncCommand::OnEvent);
}

void UILoopScrollView::Build(const Element& prefab, int count, int focusIndex) {
    Clear();
    const Handle<RectTransform> rect = prefab->GetRectTransform();
    m_ItemSize = m_Spacing + rect->SizeDelta().x * rect->LocalScale().x;
    if (m_ItemSize <= 0) {
        throw ArgumentException("The elements of a loop view need a width");
    }
    // The indexes and the position must agree, because ShowNode binds by index while PlaceNodes
    // places by position.
    m_PrevPositionIndex = m_PrevIndex = focusIndex;
    m_Position = m_ItemSize * static_cast<float>(focusIndex);
    Fill(prefab, count);
}

// Rebuilds from item 0 when the current item or slot would fall outside the new count, as when
// item 6 is current and 5 remain. Otherwise the existing nodes are bound again where they are.
void UILoopScrollView::ChangeElementCount(const Element& prefab, int count) {
    if (m_ItemSize <= 0 || count <= std::max(m_PrevIndex, m_PrevPositionIndex)) {
        Build(prefab, count, 0);
    } else {
        Fill(prefab, count);
    }
}

void UILoopScrollView::Fill(const Element& prefab, int count) {
    const float width = m_ViewPort->Size().x;
    const int perView = Math::TruncateToInt(width / m_ItemSize);
    m_TotalElementCount = count;
    // Rounds the ring up to whole views: 7 items at 3 a view give (7 + 2) / 3 * 3 = 9 slots. Views
    // narrower than one item use the plain count.
    m_VirtualElementCount = perView < 1 ? count : std::max((count + perView - 1) / perView, 1) * perView;

    // A 300 wide view with 100 wide items and an offset of 150 needs 2 slots before the current
    // one and 2 from it on, so 4 nodes.
    const int slots = m_VirtualElementCount > 0 ? SlotsBefore() + Math::CeilToInt((width - m_Offset) / m_ItemSize) : 0;
    while (std::ssize(m_Items) < slots) {
        m_Items.push_back(Instantiate(prefab.Cast<Component>(), m_ViewPort).As<IScrollElement>());
        m_Items.back()->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
        m_Items.back()->GetRectTransform()->SetPivot({0.5f, 0.5f});
        m_OnInstantiate(m_Items.back());
    }
    for (int place = 0; place < std::ssize(m_Items); ++place) {
        ShowNode(place);
    }
    PlaceNodes(m_PrevPositionIndex);
    OnCompleteSetup({Value(count)});
    m_OnChangeElement();
}

void UILoopScrollView::Clear() {
    // A running move calls SetPosition on this object, so it has to end before the nodes go.
    Tweens::Kill(this);
    for (const Element& element : std::exchange(m_Items, {})) {
        Destroy(element->GetRectTransform()->GetSceneObject());
    }
    m_TotalElementCount = 0;
    m_CurrentGrabState = GrabState::Release;
}

void UILoopScrollView::ShowNode(int place) {
    // The current slot sits SlotsBefore() places from the left. With 2 before it, slot 0 current
    // and a ring of 9, place 0 shows slot 7, which is hidden if there are 7 items.
    const int index = WrapIndex(m_PrevPositionIndex - SlotsBefore() + place, m_VirtualElementCount);
    m_Items[place]->GetRectTransform()->GetSceneObject()->SetActive(index < m_TotalElementCount);
    if (index < m_TotalElementCount) {
        m_OnVisible(index, m_Items[place]);
    }
}

// Takes the slot before wrapping, so that it matches m_Position near the seam. The node of a slot
// whose position equals m_Position lands exactly on m_Offset.
void UILoopScrollView::PlaceNodes(int positionIndex) {
    for (int slot = positionIndex - SlotsBefore(); const Element& element : m_Items) {
        const float x = m_Offset + m_ItemSize * static_cast<float>(slot++) - m_Position;
        element->GetRectTransform()->SetAnchoredPosition({x, -m_ViewPort->Size().y / 2});
    }
}

float UILoopScrollView::Wrapped(float position) const {
    return TotalWidth() > 0 ? Math::Repeat(position, TotalWidth()) : 0;
}

void UILoopScrollView::SetPosition(float position, bool isForward) {
    m_Position = Wrapped(position);
    if (m_Items.empty()) {
        return;
    }
    const float exact = m_Position / m_ItemSize;
    // Rounds in the direction of travel. In a ring of 9 with 100 wide items, 850 going forward
    // gives slot 9, which is linked as slot 0 but still placed as 9.
    const int positionIndex = isForward ? Math::CeilToInt(exact) : Math::FloorToInt(exact);
    Relink(WrapIndex(positionIndex, m_VirtualElementCount), isForward);
    PlaceNodes(positionIndex);
}

/// Moves the nodes that left at one end to the other, and shows their new items.
void UILoopScrollView::Relink(int positionIndex, bool isForward) {
    const int passed = positionIndex - std::exchange(m_PrevPositionIndex, positionIndex);
    const int count = static_cast<int>(m_Items.size());
    // Counts the steps along the direction of travel, so crossing the seam from slot 8 to 0 of 9
    // is one step forward. After a longer jump the cap simply binds all nodes again.
    const int moved = std::min(WrapIndex(isForward ? passed : -passed, m_VirtualElementCount), count);
    std::ranges::rotate(m_Items, m_Items.begin() + (isForward ? moved : count - moved));
    for (int node = moved; node > 0; --node) {
        ShowNode(isForward ? count - node : node - 1);
    }
}

bool UILoopScrollView::IsMoving() const {
    return Tweens::IsTweening(this);
}

void UILoopScrollView::SetCurrentGrabState(GrabState state) {
    m_CurrentGrabState = state;
    m_OnUiActive();
}

void UILoopScrollView::Grab(Vector2 diff) {
    if (IsMoving()) {
        return;
    }
    // A drag that catches the view while it settles keeps m_GrabOriginPos, and so starts from the
    // settling target instead of the place on screen.
    if (m_CurrentGrabState == GrabState::Release) {
        m_CurrentGrabPos = m_GrabOriginPos = m_Position;
    }
    if (m_CurrentGrabState != GrabState::Grabbing) {
        SetCurrentGrabState(GrabState::Grabbing);
    }
    // Dragging to the left gives a negative diff and raises the position, which moves the view
    // forward.
    const float previous = std::exchange(m_CurrentGrabPos, m_GrabOriginPos - diff.x);
    SetPosition(m_CurrentGrabPos, previous < m_CurrentGrabPos);
}

void UILoopScrollView::GrabSwipe(int direction) {
    if (IsMoving() || m_TotalElementCount == 0) {
        return;
    }
    const int pages =
        std::max(Math::RoundToInt(std::abs(m_CurrentGrabPos - m_GrabOriginPos) / m_ViewPort->Size().x), 1);
    // A page is one item less than the number of nodes: 4 nodes and direction -1 give -1 * 1 * (1
    // - 4) = 3 items ahead.
    const int step = direction * pages * (1 - static_cast<int>(m_Items.size()));
    // Both ends stay unwrapped, so that the view settles the way it was swiped, across the seam too.
    m_GrabOriginPos += m_ItemSize * static_cast<float>(step);
    SetPosition(m_CurrentGrabPos, direction < 0);
    m_PrevIndex = WrapIndex(m_PrevIndex + step, m_TotalElementCount);
    Settle();
    m_OnIndexChanged(m_PrevIndex);
}

void UILoopScrollView::GrabCancel() {
    if (!IsMoving() && m_CurrentGrabState != GrabState::Release) {
        // The origin is unchanged here, so the view settles back where the drag began.
        Settle();
    }
}

void UILoopScrollView::Settle() {
    SetEnabled(true);
    SetCurrentGrabState(GrabState::SystemGrabbing);
}

void UILoopScrollView::TurnPage(int direction) {
    // Stands in for a drag of no length. The one unit added next rounds to zero pages, which
    // GrabSwipe raises to one.
    Grab({});
    m_CurrentGrabPos += static_cast<float>(direction);
    GrabSwipe(-direction);
    m_OnIndexChanged(m_PrevIndex);
}

void UILoopScrollView::AfterFrameStep() {
    if (m_CurrentGrabState != GrabState::SystemGrabbing) {
        return;
    }
    // Read before the damping, because both positions are equal once the view snaps to its target.
    const bool isForward = m_CurrentGrabPos < m_GrabOriginPos;
    m_CurrentGrabPos =
        Math::SmoothDamp(m_CurrentGrabPos, m_GrabOriginPos, m_Velocity, m_Erasticity, Clock::DeltaTime());
    if (std::abs(m_CurrentGrabPos - m_GrabOriginPos) < SETTLED_DISTANCE) {
        m_CurrentGrabPos = m_GrabOriginPos;
        SetCurrentGrabState(GrabState::Release);
    }
    SetPosition(m_CurrentGrabPos, isForward);
}

void UILoopScrollView::MoveTo(int index, float time) {
    if (m_TotalElementCount == 0) {
        return;
    }
    m_OnUiActive();
    const int direct = index - m_PrevIndex;
    // The other way round the ring: in a ring of 9, going from 1 to 8 is 7 direct or 7 - 9 = -2
    // around, so the view goes back two.
    const int around = direct < 1 ? direct + m_VirtualElementCount : direct - m_VirtualElementCount;
    MoveToRelative(std::abs(around) < std::abs(direct) ? around : direct, time);
}

void UILoopScrollView::MoveToRelative(int count, float time) {
    if (IsMoving() || m_TotalElementCount == 0) {
        return;
    }
    m_OnUiActive();
    m_PrevIndex = WrapIndex(m_PrevIndex + count, m_TotalElementCount);
    // Left unwrapped so that the tween runs straight over the seam; SetPosition wraps each value
    // that it passes.
    const float target = m_Position + m_ItemSize * static_cast<float>(count);
    const auto move = [this, isForward = count > 0](float position) { SetPosition(position, isForward); };
    if (time > 0) {
        Tweens::FromTo(this, m_Position, target, time, move);
    } else {
        move(target);
    }
}

} // namespace Velk
