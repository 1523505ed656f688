/*
 * Turns the sticks and the submit button into pointer events for the UI under the on-screen
 * cursor. The stick handlers store the latest value and start a routine, and MoveCursor and Scroll
 * apply that value frame by frame until the stick's release stops them. Each move of the pad's
 * cursor casts a new ray, which begins or ends the hover and may choose the scroll view. Submit
 * starts a drag when pressed on a draggable object, clicks when performed and ends the drag when
 * cancelled. Hover, click and drag share m_PointerData, while scrolling has an event of its own.
 */
#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pointer/EventCamera.h"
#include "app/widgets/buttons/UIExtendedButton.h"
#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/events/UIEvents.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Velk {
namespace {

constexpr const char* ANIM_NAME_SHOW = "show";
constexpr const char* ANIM_NAME_LOOP = "loop";
constexpr const char* ANIM_NAME_HIDE = "hide";
/// The tag of an object that the cursor may drag.
constexpr const char* DRAGGABLE_TAG = "GamePadDragable";
constexpr float OWN_FADE_TIME = -1;
constexpr int SCROLL_POINTER_ID = 2;

/// The component of the nearest object that takes clicks.
template <class T>
Handle<T> OnClickTaker(const Handle<SceneObject>& hit) {
    // The component is sought only on the nearest object that takes clicks. One that sits further
    // up, behind a nearer taker, is not found.
    const Handle<SceneObject> taker = UIEvents::FindHandler<IPointerClickHandler>(hit);
    return taker ? taker->GetComponent<T>() : nullptr;
}

Handle<ScrollRect> ScrollRectAbove(const Handle<SceneObject>& object) {
    return object ? object->GetComponentInParent<ScrollRect>() : nullptr;
}

} // namespace

void UIPadInput::AddCursorHandlers() {
    // A filled list means that the handlers are subscribed, so repeated calls add no duplicates.
    if (!m_CursorHandlers.empty() || !InputManager::IsValid())
        return;
    const auto on = [this](Action<InputContext>& event, auto handler) {
        m_CursorHandlers.push_back(event.Subscribe(this, handler));
    };
    const OutGameUIActions& actions = InputManager::I()->OutGameUI();
    on(actions.Submit()->onStarted, [this](const InputContext&) { OnClickStart(); });
    on(actions.Submit()->onPerformed, [this](const InputContext&) { OnClick(); });
    on(actions.Submit()->onCanceled, [this](const InputContext&) { EndDrag(); });
    on(actions.LeftStick()->onStarted, &UIPadInput::OnStickMove);
    on(actions.LeftStick()->onPerformed, &UIPadInput::OnStickMove);
    on(actions.LeftStick()->onCanceled, [this](const InputContext&) { m_MoveRoutine.Stop(); });
}

// Stops the movement and the drag by hand, because once the handlers are cleared no onCanceled
// arrives to do it.
void UIPadInput::RemoveCursorHandlers() {
    m_MoveRoutine.Stop();
    EndDrag();
    m_CursorHandlers.clear();
}

void UIPadInput::OnStickMove(const InputContext& context) {
    // Both onStarted and onPerformed lead here, so the test keeps a single routine running while
    // the stick is held.
    if (!m_MoveRoutine.IsRunning())
        m_MoveRoutine = StartRoutine(MoveCursor());
    m_LeftStickValue = context.value;
}

Routine UIPadInput::MoveCursor() {
    for (;; co_await NextFrame()) {
        if (!m_IsEnableCursor)
            continue;
        // The cursor slows down over clickable things so that they are easier to hit. At full
        // tilt, a speed factor of 1 and a frame of 0.02 s, it moves 800 * 0.02 = 16 units, or 8
        // over a button at the hover rate of 400.
        const float rate = m_IsCursorHover && !m_IsHoverCursorNormalSpeed ? m_HoverMoveRate : m_MoveRate;
        const Vector2 moved =
            GetCurrentCursorPosition() + m_LeftStickValue * (rate * m_CursorSpeedFactor * Clock::DeltaTime());
        // Clamps each axis on its own, so a cursor pushed against one edge still slides along it.
        m_PadCursor.Rect->SetAnchoredPosition(
            Vector2::Min(Vector2::Max(moved, m_ScreenRect.Min()), m_ScreenRect.Max()));
        if (m_CurrentCursorType == CursorType::GamePad)
            UpdateCursorPosition();
    }
}

// Takes the position as it is. The clamp to the screen's rectangle happens only in MoveCursor.
void UIPadInput::WarpCursorPosition(Vector2 position) {
    m_PadCursor.Rect->SetAnchoredPosition(position);
    UpdateCursorPosition();
}

Handle<SceneObject> UIPadInput::RaycastAtCursor() {
    return m_PointerData.Raycast(RectTransform::WorldToScreen(m_PadCursor.Rect->Position(), EventCameraOf(*this)));
}

void UIPadInput::UpdateCursorPosition() {
    const Handle<SceneObject> hit = RaycastAtCursor();
    const Handle<SceneObject> taker = UIEvents::FindHandler<IPointerClickHandler>(hit);
    const Handle<UIDummyButton> dummy = taker ? taker->GetComponent<UIDummyButton>() : nullptr;
    // Keeps the last value when nothing takes clicks. MoveCursor reads it only during a hover, so
    // a stale value has no effect there.
    if (taker)
        m_IsHoverCursorNormalSpeed = dummy && dummy->IsMoveCursorNormalSpeed();
    const bool isClickable = taker && (!dummy || m_IsHoverCursorNormalSpeed);

    // With a single view, SetScrollRects has already chosen it. With several, the one around the
    // clickable object or the scroll handler under the cursor is used. A dummy button that is not
    // clickable yields none, and the right stick then scrolls nothing.
    if (m_ScrollRectList.size() > 1) {
        const Handle<SceneObject> scrolled = taker ? nullptr : UIEvents::FindHandler<IScrollHandler>(hit);
        m_CurrentScrollRect = ScrollRectAbove(isClickable ? taker : scrolled);
    }
    if (!isClickable)
        EndHover();
    else if (!m_IsCursorHover)
        StartHover(hit);
}

void UIPadInput::StartHover(const Handle<SceneObject>& hit) {
    m_IsCursorHover = true;
    // The object that took the enter event is kept, so that EndHover can send the exit event to
    // the same one. The event goes out even if the cursor is hidden; only the animation is
    // skipped.
    m_HoverObject = UIEvents::SendUp(hit, &IPointerEnterHandler::OnPointerEnter, m_PointerData.event);
    if (!m_PadCursor.Cursor->IsActiveInHierarchy())
        return;
    const auto loop = [this] {
        // The hover may have ended while the show animation was playing, and the loop must not
        // start then.
        if (m_IsCursorHover)
            m_PadCursor.CursorAnimation->Play(ANIM_NAME_LOOP);
    };
    m_PadCursor.CursorAnimation->Play(ANIM_NAME_SHOW, OWN_FADE_TIME, 1, {this, loop});
}

void UIPadInput::EndHover() {
    // Clears the flag and leaves at once if there was no hover, so callers need not check first.
    if (!std::exchange(m_IsCursorHover, false))
        return;
    if (m_PadCursor.Cursor->IsActiveInHierarchy())
        m_PadCursor.CursorAnimation->Play(ANIM_NAME_HIDE);
    UIEvents::SendUp(std::exchange(m_HoverObject, nullptr), &IPointerExitHandler::OnPointerExit, m_PointerData.event);
}

bool UIPadInput::IsPlay() const {
    return m_PadCursor.CursorAnimation->Player()->IsPlaying();
}

void UIPadInput::PlayClickAnimation() {
    if (m_IsCursorHover && m_PadCursor.Cursor->IsActiveInHierarchy())
        m_PadCursor.ClickAnimation->Play(ANIM_NAME_SHOW);
}

void UIPadInput::OnClick() {
    const Handle<SceneObject> hit = RaycastAtCursor();
    if (!hit)
        return;
    const Handle<SceneObject> pressTaker = m_PointerData.Press();
    // An object that takes drags but no clicks gets no click from here; OnClickStart handles those
    // with the draggable tag.
    if (UIEvents::FindHandler<IPointerClickHandler>(hit))
        PlayClickAnimation();
    else if (UIEvents::FindHandler<IDragHandler>(hit))
        return;

    // The dropdown is looked up before the click, which may change what lies under the cursor, and
    // asked for its scroll view after it.
    const Handle<IHasPopupScrollRect> dropdown = OnClickTaker<IHasPopupScrollRect>(hit);
    m_PointerData.Click(pressTaker);
    if (const Handle<ScrollRect> popup = dropdown ? dropdown->GetScrollRect() : nullptr) {
        // Stops the old view from gliding on, as the right stick now drives the popup. If the list
        // holds several views, the cursor's next move chooses anew.
        if (m_CurrentScrollRect)
            m_CurrentScrollRect->SetVelocity({});
        m_CurrentScrollRect = popup;
    }
}

void UIPadInput::OnClickStart() {
    if (m_DragObject)
        return;
    const Handle<SceneObject> taker = UIEvents::FindHandler<IDragHandler>(RaycastAtCursor());
    if (!taker || taker->Tag() != DRAGGABLE_TAG)
        return;
    m_PointerData.Press();
    // Set before the routine starts, because Drag runs only while there is a drag object and would
    // otherwise end at once.
    m_DragObject = taker;
    m_DragRoutine = StartRoutine(Drag());
    PlayClickAnimation();
    UIEvents::Send(m_DragObject, &IBeginDragHandler::OnBeginDrag, m_PointerData.event);
}

Routine UIPadInput::Drag() {
    PointerEvent& event = m_PointerData.event;
    for (Vector2 last = event.position; m_DragObject && m_IsEnableCursor; co_await NextFrame()) {
        // The exchange returns the previous position and stores the current one. Going from x =
        // 100 to x = 112 gives a delta of 12, and 112 becomes the next starting point. The first
        // delta is zero.
        event.delta = event.position - std::exchange(last, event.position);
        UIEvents::Send(m_DragObject, &IDragHandler::OnDrag, event);
    }
    EndDrag();
}

void UIPadInput::EndDrag() {
    // Emptied before the events go out, so a handler that leads back here finds no drag to end a
    // second time.
    const Handle<SceneObject> dragged = std::exchange(m_DragObject, nullptr);
    UIEvents::Send(dragged, &IEndDragHandler::OnEndDrag, m_PointerData.event);
    UIEvents::Send(dragged, &IPointerUpHandler::OnPointerUp, m_PointerData.event);
    m_DragRoutine.Stop();
}

void UIPadInput::OnLongTap() {
    // Without the detail flag the button stays null, and no ray is cast.
    if (const Handle<UIExtendedButton> button =
            m_IsEnableDetail ? OnClickTaker<UIExtendedButton>(RaycastAtCursor()) : nullptr)
        button->InvokeLongTap();
}

void UIPadInput::InvokePCFunction(PCKeyFunctionType type) {
    const bool isGamePad = m_CurrentCursorType == CursorType::GamePad;
    // The pad aims with the on-screen cursor, any other device with the mouse position.
    const Handle<SceneObject> hit = isGamePad ? RaycastAtCursor() : m_PointerData.Raycast(Input::GetMouse().position);
    const Handle<SceneObject> taker = UIEvents::FindHandler<IKeyFunctionHandler>(hit);
    if (taker && isGamePad)
        PlayClickAnimation();
    UIEvents::Send(taker, &IKeyFunctionHandler::OnKeyInput, type);
}

void UIPadInput::SetScrollRects(ScrollRects scrollRects) {
    // Done before the gamepad test, so the views get this sensitivity even when no pad is
    // connected.
    for (const Handle<ScrollRect>& view : scrollRects)
        view->SetScrollSensitivity(m_ScrollSensitivity);
    if (scrollRects.empty() || !InputManager::IsGamePadActivated() || !InputManager::IsValid()) {
        // Must come before the current view is replaced below, since StopScroll reports the end of
        // scrolling to the old one.
        StopScroll();
        scrollRects.clear();
        m_ScrollHandlers.clear();
    } else if (m_ScrollHandlers.empty()) {
        InputAction& stick = *InputManager::I()->OutGameUI().RightStick();
        m_ScrollHandlers.push_back(stick.onStarted.Subscribe(this, &UIPadInput::OnScrollMove));
        m_ScrollHandlers.push_back(stick.onPerformed.Subscribe(this, &UIPadInput::OnScrollMove));
        m_ScrollHandlers.push_back(stick.onCanceled.Subscribe(this, [this](const InputContext&) { StopScroll(); }));
    }
    m_ScrollRectList = std::move(scrollRects);
    // A single view needs no aiming. With several, the choice is left to UpdateCursorPosition.
    m_CurrentScrollRect = m_ScrollRectList.size() == 1 ? m_ScrollRectList.front() : nullptr;
}

void UIPadInput::OnScrollMove(const InputContext& context) {
    if (!m_ScrollRoutine.IsRunning())
        m_ScrollRoutine = StartRoutine(Scroll());
    m_RightStickValue = context.value;
}

Routine UIPadInput::Scroll() {
    PointerEvent event;
    event.pointerId = SCROLL_POINTER_ID;
    for (;; co_await NextFrame()) {
        // The routine idles without a view instead of ending, so a stick that is held starts to
        // scroll once the cursor reaches one.
        if (!m_CurrentScrollRect)
            continue;
        // The axis blanks the other component of the stick. In a vertical view a stick at (0.6,
        // 0.8) counts as (0, 0.8), which at a velocity of 400 and a frame of 0.02 s scrolls by 0.8
        // * 8 = 6.4.
        const Vector2 axis = m_CurrentScrollRect->Vertical() ? Vector2::Up() : Vector2::Right();
        event.scrollDelta =
            m_RightStickValue * axis * (static_cast<float>(m_ScrollVelocity) * Clock::UnscaledDeltaTime());
        UIEvents::Send(m_CurrentScrollRect->GetSceneObject(), &IScrollHandler::OnScroll, event);
    }
}

void UIPadInput::StopScroll() {
    // Checked before the routine is stopped, so that the view hears of the end only if a scroll
    // was under way.
    if (m_ScrollRoutine.IsRunning() && m_CurrentScrollRect) {
        if (const auto receiver = m_CurrentScrollRect->GetComponent<IHasOnScrollEndInterporate>())
            receiver->OnEnd();
    }
    m_ScrollRoutine.Stop();
}

} // namespace Velk
