/*
 * Turns touches and mouse state into the handler calls of EventHandlers.h. Each finger and mouse
 * button has a PointerEvent record, which is moved and raycast, then hovered (for a button, only
 * the left one), and then pressed, dragged or released; hovering comes first so that an object is
 * entered before it is pressed. Handlers may call back into the system in the middle of these
 * steps, which is why Hover, Release and AbandonAll set their lists and records aside before they
 * send.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/containers/LentVector.h"
#include "engine/input/Input.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/events/UIEvents.h"

namespace Engine {

VELK_REGISTER(EventSystem) {
    VELK_FIELDS(m_DragThreshold, m_MultiTouch);
}

namespace {

constexpr float REPEATED_CLICK_SECONDS = 0.3f;

std::vector<Handle<EventSystem>> enabledSystems;
const ProcessReset reset([] { enabledSystems.clear(); });

/// Whether the list is the object and all its ancestors.
bool IsChainUpFrom(Handle<SceneObject> object, std::span<const Handle<SceneObject>> chain) {
    // Walks both in step: a differing link or too long a chain fails here, leftover ancestors fail
    // at the end. No object and an empty chain match.
    for (const Handle<SceneObject>& link : chain) {
        if (!object || link != object) {
            return false;
        }
        object = object->Parent();
    }
    return !object;
}

} // namespace

Handle<EventSystem> EventSystem::Current() {
    // The list keeps the order of enabling, so when the front system is disabled the next one
    // takes over.
    return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

void EventSystem::RaycastAll(const PointerEvent& pointer, std::vector<RaycastResult>& results) const {
    Raycaster::RaycastAll(pointer, results);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) const {
    PointerEvent probe;
    probe.position = screenPoint;
    RaycastAll(probe, m_TopResults);
    return m_TopResults.empty() ? RaycastResult{} : m_TopResults.front();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const std::span<const Touch> touches = Input::Touches();
    // A touch with this id goes first. Otherwise any negative id means the mouse, so -2 works like
    // -1, and an unknown finger id gives false.
    if (const auto touch = std::ranges::find(touches, pointerId, &Touch::id); touch != touches.end()) {
        return RaycastTop(touch->position).object != nullptr;
    }
    return pointerId < 0 && !Input::IsMouseCaptured() && RaycastTop(Input::GetMouse().position).object;
}

void EventSystem::SetSelected(const Handle<SceneObject>& object) {
    if (object == m_Selected) {
        return;
    }
    const Handle<SceneObject> next = object;
    UIEvent event;
    UIEvents::Send(std::exchange(m_Selected, next), &IDeselectHandler::OnDeselect, event);
    // A deselect handler may have selected something else. If A gives way to B and A's handler
    // selects C, the inner call has already notified B and C, so B must not be told now that it is
    // selected.
    if (m_Selected == next) {
        UIEvents::Send(next, &ISelectHandler::OnSelect, event);
    }
}

void EventSystem::WhenEnabled() {
    enabledSystems.emplace_back(this);
    for (int button = 0; PointerEvent & pointer : m_MouseButtons) {
        // Left, right and middle get the ids -1, -2 and -3; `button` is raised only in the next
        // statement, so both use the same number.
        pointer.pointerId = PointerEvent::MOUSE_ID - button;
        pointer.button = static_cast<PointerButton>(button++);
    }
}

void EventSystem::WhenDisabled() {
    // Leaves the list before letting go, so handlers called from here no longer get this system
    // from Current(). The selection stays.
    std::erase(enabledSystems, Handle<EventSystem>(this));
    AbandonAll();
}

void EventSystem::WhenFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        AbandonAll();
    }
}

void EventSystem::UpdateStep() {
    if (Current() == this) {
        Process();
    }
}

void EventSystem::Process() {
    if (const Ptr<InputSource> source = m_InputSource.Pin()) {
        for (int index = 0; index < source->TouchCount(); ++index) {
            ProcessTouch(source->GetTouch(index));
        }
        // A source replaces the devices altogether: while it exists, the mouse, its wheel and
        // Escape are not read here.
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (!touch.fromMouse) {
            ProcessTouch(touch);
        }
    }
    if (Input::IsMouseCaptured()) {
        AbandonMouse();
    } else {
        ProcessMouse();
    }
    if (Input::GetKeyboard().WasPressed(Key::Escape)) {
        UIEvent event;
        UIEvents::SendUp(m_Selected, &ICancelHandler::OnCancel, event);
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool begins = touch.phase == TouchPhase::Began;
    if (touch.fromMouse) {
        // The mouse's own record carries this press on to its release.
        MoveTo(m_MouseButtons[0], touch.position);
        if (begins) {
            Press(m_MouseButtons[0]);
        }
        return;
    }
    auto place =
        std::ranges::lower_bound(m_Fingers, touch.id, {}, [](const auto& finger) { return finger->pointerId; });
    if (place == m_Fingers.end() || (*place)->pointerId != touch.id) {
        // A finger without a record is taken up only as it begins. One that AbandonAll dropped, or
        // that was refused as a second finger, stays ignored until it begins anew.
        if (!begins || (!m_MultiTouch && !m_Fingers.empty())) {
            return;
        }
        place = m_Fingers.insert(place, NewFinger(touch.id));
    }

    // Keeps the record alive through the sends below: a handler may empty `m_Fingers`, which
    // leaves `place` dangling. That is why the erase further down goes by value.
    const std::shared_ptr<PointerEvent> finger = *place;
    finger->pointerId = touch.id;
    MoveTo(*finger, touch.position);
    Hover(*finger, finger->currentRaycast.object);
    if (begins) {
        Press(*finger);
    } else if (!touch.IsOver()) {
        Drag(*finger);
    } else {
        // A touch that is over for another reason than Ended still gets its pointer up, but no
        // click.
        finger->eligibleForClick = finger->eligibleForClick && touch.phase == TouchPhase::Ended;
        Release(*finger);
        Hover(*finger, nullptr);
        std::erase(m_Fingers, finger);
        m_SpareFingers.push_back(finger);
    }
}

std::shared_ptr<PointerEvent> EventSystem::NewFinger(int id) {
    std::shared_ptr<PointerEvent> finger;
    // A spare record that no handler still holds keeps the room of its list of hovered objects.
    const auto spare = std::ranges::find_if(m_SpareFingers, [](const auto& record) { return record.use_count() == 1; });
    if (spare != m_SpareFingers.end()) {
        finger = std::move(*spare);
        m_SpareFingers.erase(spare);
        std::vector<Handle<SceneObject>> hovered = std::move(finger->hovered);
        hovered.clear();
        *finger = PointerEvent();
        finger->hovered = std::move(hovered);
    } else {
        finger = std::make_shared<PointerEvent>();
    }
    finger->pointerId = id;
    return finger;
}

void EventSystem::ProcessMouse() {
    const Mouse& mouse = Input::GetMouse();
    for (PointerEvent& pointer : m_MouseButtons) {
        const auto button = static_cast<MouseButton>(pointer.button);
        // Only the left button's record hovers and scrolls. An idle mouse at rest costs no
        // raycast, so an object that slides under it is entered only at the next movement, scroll
        // or use of the left button.
        const bool isPrimary = button == MouseButton::Left;
        const bool scrolls = isPrimary && mouse.scroll != Vector2::Zero();
        const bool hovers = isPrimary && mouse.position != pointer.position;
        if (!mouse.IsDown(button) && !mouse.Changed(button) && !scrolls && !hovers) {
            continue;
        }

        MoveTo(pointer, mouse.position);
        if (isPrimary) {
            Hover(pointer, pointer.currentRaycast.object);
        }
        if (mouse.WasPressed(button)) {
            Press(pointer);
        } else if (mouse.WasReleased(button)) {
            Release(pointer);
        } else {
            Drag(pointer);
        }
        if (scrolls) {
            pointer.scrollDelta = mouse.scroll * PointerEvent::SCROLL_PER_NOTCH;
            UIEvents::SendUp(pointer.currentRaycast.object, &IScrollHandler::OnScroll, pointer);
        }
    }
}

void EventSystem::MoveTo(PointerEvent& pointer, Vector2 position) {
    pointer.used = false;
    pointer.scrollDelta = {};
    // The exchange stores the new position and yields the old one: from (100, 50) to (130, 45) the
    // delta is (30, -5).
    pointer.delta = position - std::exchange(pointer.position, position);
    pointer.currentRaycast = RaycastTop(position);
}

void EventSystem::Hover(PointerEvent& pointer, const Handle<SceneObject>& object) {
    if (IsChainUpFrom(object, pointer.hovered)) {
        return;
    }
    // The chains now and before, in a list of this call's own, as a handler may move the pointer again.
    LentVector<Handle<SceneObject>> lent;
    std::vector<Handle<SceneObject>>& chains = *lent;
    for (Handle<SceneObject> current = object; current; current = current->Parent()) {
        chains.push_back(current);
    }
    const auto nowCount = static_cast<std::ptrdiff_t>(chains.size());
    chains.insert(chains.end(), pointer.hovered.begin(), pointer.hovered.end());
    // The spans are taken only now that the list has stopped growing, since growth can move its
    // storage.
    const std::span<const Handle<SceneObject>> now(chains.begin(), chains.begin() + nowCount);
    const std::span<const Handle<SceneObject>> before(chains.begin() + nowCount, chains.end());
    // Stored before any send, so a handler that moves the pointer again compares with the new
    // chain. Shared ancestors hear nothing: going from a button's icon to its label exits the icon
    // and enters the label, but not the button.
    pointer.hovered.assign(now.begin(), now.end());
    for (const Handle<SceneObject>& left : before) {
        if (std::find(now.begin(), now.end(), left) == now.end()) {
            UIEvents::Send(left, &IPointerExitHandler::OnPointerExit, pointer);
        }
    }
    for (const Handle<SceneObject>& entered : now) {
        if (std::find(before.begin(), before.end(), entered) == before.end()) {
            UIEvents::Send(entered, &IPointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

void EventSystem::Press(PointerEvent& pointer) {
    Abandon(pointer);
    const Handle<SceneObject> hit = pointer.currentRaycast.object;
    const auto now = static_cast<float>(Clock::UnscaledTime());
    // Must run before the fields of the last press are overwritten. Presses on one object at 1.0,
    // 1.2 and 1.6 seconds count 1, 2 and 1.
    const bool isRepeated = hit == pointer.pressRaycast.object && now - pointer.clickTime < REPEATED_CLICK_SECONDS;
    pointer.clickCount = isRepeated ? pointer.clickCount + 1 : 1;
    pointer.clickTime = now;
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pressRaycast = pointer.currentRaycast;
    pointer.rawPressedObject = hit;
    pointer.eligibleForClick = true;
    pointer.useDragThreshold = true;

    const bool isInsideSelection = hit && m_Selected && hit->IsChildOf(*m_Selected);
    if (!isInsideSelection) {
        // Cleared before the press is sent, so an object that selects itself in its handler stays
        // selected.
        SetSelected(nullptr);
    }
    const Handle<SceneObject> taker = UIEvents::SendUp(hit, &IPointerDownHandler::OnPointerDown, pointer);
    pointer.clickObject = UIEvents::FindHandler<IPointerClickHandler>(hit);
    // With no taker, the object that would be clicked counts as pressed and gets the pointer up.
    pointer.pressedObject = taker ? taker : pointer.clickObject;
    pointer.dragObject = UIEvents::FindHandler<IDragHandler>(hit);
    // An object that hands the drag on to one further up leaves that one to be offered it in turn.
    for (Handle<SceneObject> offered; pointer.dragObject && pointer.dragObject != offered;) {
        offered = pointer.dragObject;
        UIEvents::Send(offered, &IPotentialDragHandler::OnPotentialDrag, pointer);
    }
}

void EventSystem::Drag(PointerEvent& pointer) {
    if (!pointer.dragObject || pointer.delta == Vector2::Zero()) {
        return;
    }
    if (!pointer.dragging) {
        // Measured from the press, so slow movements add up. With a threshold of 10, a press at
        // (100, 100) is no drag at (106, 100), 6 pixels away, but becomes one at (106, 108),
        // exactly 10 away.
        const float moved = Vector2::Distance(pointer.position, pointer.pressPosition);
        if (pointer.useDragThreshold && moved < static_cast<float>(m_DragThreshold)) {
            return;
        }
        // Set before the send, so if a handler ends the press here, Release still sends the end of
        // the drag.
        pointer.dragging = true;
        UIEvents::Send(pointer.dragObject, &IBeginDragHandler::OnBeginDrag, pointer);
        // A drag of another object takes the press away: a button in a scrolled list gets its
        // pointer up and no click. An object that is both pressed and dragged keeps its press and
        // may still be clicked at the release.
        if (pointer.pressedObject != pointer.dragObject) {
            pointer.eligibleForClick = false;
            UIEvents::Send(pointer.pressedObject, &IPointerUpHandler::OnPointerUp, pointer);
            pointer.pressedObject = pointer.rawPressedObject = nullptr;
        }
    }
    UIEvents::Send(pointer.dragObject, &IDragHandler::OnDrag, pointer);
}

void EventSystem::Release(PointerEvent& pointer) {
    // The record is emptied first, so that a handler which ends the press again finds nothing to end. Its handlers
    // get a copy, in a spare record whose list of hovered objects has room already.
    std::unique_ptr<PointerEvent> spare;
    if (!m_SpareReleases.empty()) {
        spare = std::move(m_SpareReleases.back());
        m_SpareReleases.pop_back();
    } else {
        spare = std::make_unique<PointerEvent>();
    }
    PointerEvent& last = *spare = pointer;
    pointer.pressedObject = pointer.rawPressedObject = pointer.clickObject = pointer.dragObject = nullptr;
    pointer.eligibleForClick = pointer.dragging = false;

    UIEvents::Send(last.pressedObject, &IPointerUpHandler::OnPointerUp, last);
    // Compares the objects that would take the click, not the hits, so pressing a button's icon
    // and releasing on its label still clicks.
    if (last.eligibleForClick &&
        last.clickObject == UIEvents::FindHandler<IPointerClickHandler>(last.currentRaycast.object)) {
        UIEvents::Send(last.clickObject, &IPointerClickHandler::OnPointerClick, last);
    }
    if (last.dragging) {
        UIEvents::SendUp(last.currentRaycast.object, &IDropHandler::OnDrop, last);
        UIEvents::Send(last.dragObject, &IEndDragHandler::OnEndDrag, last);
    }
    // Returned only after the last send, so a release from inside a handler uses another record.
    m_SpareReleases.push_back(std::move(spare));
}

void EventSystem::Abandon(PointerEvent& pointer) {
    // Only the click is withheld; the pointer up and the end of a drag are still sent.
    pointer.eligibleForClick = false;
    Release(pointer);
}

void EventSystem::AbandonAll() {
    for (const std::shared_ptr<PointerEvent>& finger : std::exchange(m_Fingers, {})) {
        Abandon(*finger);
        Hover(*finger, nullptr);
    }
    AbandonMouse();
}

void EventSystem::AbandonMouse() {
    for (PointerEvent& pointer : m_MouseButtons) {
        // This runs at each step while the mouse is captured, so idle records are passed over.
        if (pointer.pressedObject || pointer.dragObject || !pointer.hovered.empty()) {
            Abandon(pointer);
            Hover(pointer, nullptr);
        }
    }
}

} // namespace Engine
