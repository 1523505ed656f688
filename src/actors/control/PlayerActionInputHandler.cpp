/*
 * Collects input callbacks and passes them to one player controller. Button actions become
 * requests at once, while movement is stored by OnMove and sent by Update for as long as it lasts.
 * Update first adopts the current unit's controller, then sends movement, then reads the look
 * stick, which either switches the lock-on target or turns the free camera. Callbacks and Update
 * share the move direction and the camera flag, so a change to one affects the other.
 */
#include "actors/control/PlayerActionInputHandler.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "app/input/pointer/CursorCapture.h"
#include "engine/core/Clock.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

void PlayerActionInputHandler::SetPlayerController(const Handle<PlayerController>& controller) {
    // Only the first call subscribes; later controller changes reuse the same subscription, as its
    // callback refers to no particular controller.
    if (!m_Resize)
        m_Resize = Screen::OnResize().Subscribe(this, [] { PlayerController::InitDummyTouchInfo(); });
    PlayerController::InitDummyTouchInfo();
    m_CurrentPlayerController = controller;
}

void PlayerActionInputHandler::Initialize(const Ptr<InputAction>& /*move*/, const Ptr<InputAction>& look,
                                          const Ptr<InputAction>& lockOn) {
    m_LookAction = look;
    m_LookonAction = lockOn;
}

bool PlayerActionInputHandler::IsControlEnabled() {
    return CharacterManager::IsValid() && InGameManager::IsValid() && InGameManager::I()->IsPlayState();
}

void PlayerActionInputHandler::RemoveInteractGimmickEvent(const Func<bool()>& listener) {
    if (const auto found = std::ranges::find(m_OnInteractGimmick, listener); found != m_OnInteractGimmick.end())
        m_OnInteractGimmick.erase(found);
}

bool PlayerActionInputHandler::InvokeInteractGimmick() const {
    // Iterates over a copy, so a listener may add or remove listeners while it runs without
    // invalidating the loop.
    for (const Func<bool()>& listener : std::vector(m_OnInteractGimmick))
        if (listener && listener())
            return true;
    return false;
}

bool PlayerActionInputHandler::IsMouseOverUI(const InputContext& context) {
    return context.device == InputDevice::Mouse && EventSystem::Current() &&
           EventSystem::Current()->IsPointerOverUI(PointerEvent::MOUSE_ID);
}

void PlayerActionInputHandler::EndMove() {
    m_IsCharacterMove = false;
    // The direction is left in place here; Update clears it, so a step requested in between still
    // has a direction.
    m_WasCharacterMoveEndThisFrame = true;
    if (m_CurrentPlayerController)
        m_CurrentPlayerController->RequestMoveEnd();
}

void PlayerActionInputHandler::OnMove(const InputContext& context) {
    if (context.Started()) {
        m_MoveStartTime = Clock::Time();
    } else if (context.Performed()) {
        m_MoveDirection = context.value;
        // A zero value can end the move before the action is cancelled; the flag keeps the later
        // cancel from requesting the end twice.
        if (context.value == Vector2::Zero()) {
            if (m_IsCharacterMove)
                EndMove();
        } else {
            m_IsCharacterMove = true;
        }
    } else if (context.Canceled()) {
        if (m_IsCharacterMove)
            EndMove();
        // A short key press is a step as well as a move. It is timed from Started, and uses the
        // direction last performed, which EndMove has not cleared.
        if (context.device == InputDevice::Keyboard && Clock::Time() - m_MoveStartTime < TAP_SECONDS &&
            m_CurrentPlayerController)
            m_CurrentPlayerController->RequestStep(m_MoveDirection);
    }
}

void PlayerActionInputHandler::OnLook(const InputContext& context) {
    // The flag is checked so that only a camera this handler set moving is stopped.
    if (context.Canceled() && m_IsCameraControl) {
        if (CameraManager::IsValid())
            CameraManager::I()->RequestStopFreeCamera();
        m_IsCameraControl = false;
    }
}

void PlayerActionInputHandler::OnAttack(const InputContext& context) {
    if (context.Performed() && m_CurrentPlayerController && !IsMouseOverUI(context))
        m_CurrentPlayerController->RequestAttack();
}

void PlayerActionInputHandler::OnStep(const InputContext& context) {
    if (context.Performed() && m_CurrentPlayerController)
        m_CurrentPlayerController->RequestStep(m_MoveDirection);
}

void PlayerActionInputHandler::OnLockOn(const InputContext& context) {
    if (!context.Performed() || IsMouseOverUI(context))
        return;
    // The camera turns forward only when the lock-on could be neither released nor engaged.
    if (!SwitchLockOn() && CameraManager::IsValid())
        CameraManager::I()->RequestLookForward();
}

void PlayerActionInputHandler::OnOpmon1(const InputContext& context) {
    if (context.Performed() && IsControlEnabled() && m_CurrentPlayerController)
        m_CurrentPlayerController->RequestUseOpmon1();
}

void PlayerActionInputHandler::OnOpmon2(const InputContext& context) {
    if (context.Performed() && IsControlEnabled() && m_CurrentPlayerController)
        m_CurrentPlayerController->RequestUseOpmon2();
}

void PlayerActionInputHandler::ChangeUnit(const InputContext& context, int sub) {
    // Changing units also needs the controller itself to be enabled, which the other requests here
    // do not check.
    if (!context.Performed() || !IsControlEnabled() || !m_CurrentPlayerController ||
        !m_CurrentPlayerController->IsEnabled())
        return;
    const Ptr<PlayerUnitSet> units = CharacterManager::I()->PlayerUnitSet();
    if (!units)
        return;
    const Ptr<PlayerUnit> next = sub == 1 ? units->Sub1PlayerUnit() : units->Sub2PlayerUnit();
    if (units->CanChangeUnit(next))
        units->ChangeUnit(next, true, false);
}

void PlayerActionInputHandler::OnCharacterChange1(const InputContext& context) {
    ChangeUnit(context, 1);
}

void PlayerActionInputHandler::OnCharacterChange2(const InputContext& context) {
    ChangeUnit(context, 2);
}

void PlayerActionInputHandler::OnLongTapSkill(const InputContext& context) {
    if (!m_CurrentPlayerController)
        return;
    // Only the press is tested against the UI; the release is passed on wherever the cursor is, so
    // a hold begun in play can end over a menu.
    if (context.Performed() && !IsMouseOverUI(context))
        m_CurrentPlayerController->RequestLongTapSkill();
    else if (context.Canceled())
        m_CurrentPlayerController->RequestLongTapRelease();
}

void PlayerActionInputHandler::OnOmegaDrive(const InputContext& context) {
    if (context.Performed() && m_CurrentPlayerController)
        m_CurrentPlayerController->RequestExtremeSkill();
}

void PlayerActionInputHandler::OnInteractGimmick(const InputContext& context) {
    if (context.Performed() && m_CurrentPlayerController && !IsMouseOverUI(context))
        m_CurrentPlayerController->RequestInteractGimmick();
}

void PlayerActionInputHandler::OnInteractGimmickSub(const InputContext& context) {
    if (context.Performed() && m_CurrentPlayerController && !IsMouseOverUI(context))
        m_CurrentPlayerController->RequestInteractGimmickSub();
}

void PlayerActionInputHandler::FlickSkill(const InputContext& context, Vector2 direction) {
    if (!context.Performed() || !m_CurrentPlayerController)
        return;
    m_CurrentPlayerController->RequestFlickSkill(direction);
    // Raised for each flick passed on, whether or not the controller plays a skill for it.
    OnInputFlickSkill();
}

void PlayerActionInputHandler::OnFlickSkillUp(const InputContext& context) {
    FlickSkill(context, {0, 1});
}

void PlayerActionInputHandler::OnFlickSkillDown(const InputContext& context) {
    FlickSkill(context, {0, -1});
}

void PlayerActionInputHandler::OnFlickSkillLeft(const InputContext& context) {
    FlickSkill(context, {-1, 0});
}

void PlayerActionInputHandler::OnFlickSkillRight(const InputContext& context) {
    FlickSkill(context, {1, 0});
}

void PlayerActionInputHandler::FollowCurrentUnit() {
    const Handle<Character> character =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    const Handle<PlayerController> controller = character ? character->GetPlayerController() : nullptr;
    // Compared first, since setting a controller also resets the dummy touches, which would
    // otherwise happen every frame.
    if (controller && controller != m_CurrentPlayerController)
        SetPlayerController(controller);
}

void PlayerActionInputHandler::Update() {
    FollowCurrentUnit();
    if (m_CurrentPlayerController) {
        if (m_IsCharacterMove) {
            // Sent again every frame from the stored direction, so movement does not depend on new
            // callbacks arriving.
            m_CurrentPlayerController->RequestMove(m_MoveDirection);
        } else if (m_WasCharacterMoveEndThisFrame) {
            // Reached on the first update after a move has ended, so the old direction does not
            // feed a later step.
            m_MoveDirection = Vector2::Zero();
            m_WasCharacterMoveEndThisFrame = false;
        }
    }
    if (!CameraManager::IsValid())
        return;
    const InputPhase phase = m_LookAction ? m_LookAction->Phase() : InputPhase::Disabled;
    // Over the home's menus and the like the mouse's motion is the cursor's; it looks about only while play has the
    // input, held or, where the window cannot hold it, free.
    const bool isMouseOverMenus = phase != InputPhase::Disabled && m_LookAction->ActiveDevice() == InputDevice::Mouse &&
                                  !CursorCapture::IsWanted();
    // Letting go of the stick ends free look and rearms the target switch, so one push changes the
    // target once. The mouse over menus counts as let go.
    if ((phase != InputPhase::Started && phase != InputPhase::Performed) || isMouseOverMenus) {
        if (m_IsCameraControl) {
            CameraManager::I()->RequestStopFreeCamera();
            m_IsCameraControl = false;
        }
        m_IsTargetChanged = false;
        return;
    }
    const Vector2 stick = m_LookAction->ReadValue();
    // The stick goes to the camera only when the lock-on does not claim it.
    if (!ChangeLockOnTarget(stick)) {
        CameraManager::I()->RequestMoveFreeCamera(stick);
        m_IsCameraControl = true;
    }
}

bool PlayerActionInputHandler::ChangeLockOnTarget(Vector2 stick) {
    // Once free look has begun it keeps the stick until release, even if a target is locked
    // meanwhile.
    if (!m_CurrentPlayerController || m_IsCameraControl)
        return false;
    // Holding the lock-on input sends the stick to the camera although a target is locked.
    if (m_LookonAction && m_LookonAction->ReadValue().x > 0)
        return false;
    const Handle<Character>& character = m_CurrentPlayerController->GetCharacter();
    const Ptr<LockOnTargetingSelector> lockOn = character ? character->GetModule<LockOnTargetingSelector>() : nullptr;
    if (!lockOn || !lockOn->IsCurrentLockOn())
        return false;
    if (!m_IsTargetChanged && lockOn->CanChangeLockOnTarget()) {
        // A stick x of 0.4 moves the index up and -0.4 moves it down; the flag then blocks further
        // changes until the stick is released.
        if (stick.x > 0)
            lockOn->AddLockonIndex();
        else
            lockOn->SubLockonIndex();
        m_IsTargetChanged = true;
    }
    // True even when no change was made, so the camera does not start free look while the lock-on
    // holds.
    return true;
}

bool PlayerActionInputHandler::SwitchLockOn() {
    if (!m_CurrentPlayerController)
        return false;
    const Handle<Character>& character = m_CurrentPlayerController->GetCharacter();
    const Ptr<LockOnTargetingSelector> lockOn = character ? character->GetModule<LockOnTargetingSelector>() : nullptr;
    if (!lockOn)
        return false;
    if (lockOn->IsCurrentLockOn()) {
        lockOn->DisableLockOn(true);
        return true;
    }
    if (lockOn->CanLockOnTarget()) {
        lockOn->EnableLockOn(nullptr);
        return true;
    }
    return false;
}

} // namespace Velk
