/*
 * Keeps two input channels, m_MoveInfo and m_ActionInfo, which the gesture handlers and several
 * Request methods fill between frames and which Step reads and then empties. Input that comes too
 * early is held in the reserved fields of its channel, and UpdateMoveCtrl or UpdateActionCtrl
 * replays it once the character allows it. The move channel runs first because a flick found there
 * cancels the action input of the same frame. Commands leave through Enqueue, which also drops the
 * channel's reservation, except for the one that ends a loop. Initialize has to supply the
 * character first, since Step does nothing without one.
 */
#include "actors/control/PlayerController.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ControlLinks.h"
#include "actors/control/PlayerActionCommand.h"
#include "actors/control/PlayerActionInputHandler.h"
#include "actors/control/PlayerDodgeModuleCtrl.h"
#include "actors/control/Step.h"
#include "actors/skills/ExtremeSkill.h"
#include "actors/skills/SkillModule.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/TargetingSelector.h"
#include "app/input/InputManager.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/window/Screen.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(PlayerController) {}

namespace {

/// The long-tap skill that narrows the unit's targeting.
constexpr int32_t NARROW_TARGETING_SKILL_ID = 12000020;
constexpr float NARROW_TARGET_RANGE = 30;
constexpr float NARROW_ATTACK_RANGE = 10;
constexpr float NARROW_OBJECT_RANGE = 10;
// Compared with a squared length, so the shortest direction that still counts is 0.1 long.
constexpr float STEP_DIRECTION_MIN_SQR = 0.01f;
constexpr int DUMMY_TOUCH_ID = 1;

// Compares addresses, not contents: a handler must receive the shared dummy itself by reference,
// because a copy of it would pass for a real touch.
bool IsDummy(const TouchInfo& touch) {
    return &touch == &PlayerController::DummyMoveTouchInfo() || &touch == &PlayerController::DummyActionTouchInfo();
}

// Without a camera the screen axes map straight to the ground plane, up on the screen being
// positive z: (3, 4) becomes (0.6, 0, 0.8).
Vector3 ScreenToWorld(Vector2 direction) {
    if (CameraManager::IsValid())
        return CameraManager::I()->ScreenToWorldDirection(direction);
    return Vector3{direction.x, 0, direction.y}.Normalized();
}

// A vector of derived pointers does not convert to a vector of interface pointers, though each
// element does, so a new vector is built in the same order. ActionSelector can then take both
// kinds of record as ISkillModel.
template <class T>
std::vector<Ptr<ISkillModel>> AsSkills(const std::vector<Ptr<T>>& records) {
    std::vector<Ptr<ISkillModel>> skills;
    skills.reserve(records.size());
    for (const Ptr<T>& record : records)
        skills.push_back(record);
    return skills;
}

} // namespace

// Splits the plane along its two diagonals by the signs of y - x and y + x. For (0, 1) both are
// positive, giving FlickForward; for (-1, 0) they are 1 and -1, giving FlickLeft. A tie counts as
// not positive, so (1, 1) is FlickRight, (-1, 1) is FlickLeft and the zero vector is FlickBack.
ComboCommandType PlayerTouchInfo::FlickDirectionOf(Vector2 d) {
    if (d.y - d.x > 0)
        return d.y + d.x > 0 ? ComboCommandType::FlickForward : ComboCommandType::FlickLeft;
    return d.y + d.x > 0 ? ComboCommandType::FlickRight : ComboCommandType::FlickBack;
}

int PlayerController::SCREEN_CTRL_X() {
    return Screen::Width() / 2;
}

namespace {

TouchInfo s_DummyMoveTouchInfo;
TouchInfo s_DummyActionTouchInfo;

// The dummies are static and outlive any controller, so their state has to be dropped here. This
// also wipes the positions and control types, and InitDummyTouchInfo must run again before they
// are used.
const ProcessReset reset([] {
    s_DummyMoveTouchInfo = {};
    s_DummyActionTouchInfo = {};
});

} // namespace

TouchInfo& PlayerController::DummyMoveTouchInfo() {
    return s_DummyMoveTouchInfo;
}

TouchInfo& PlayerController::DummyActionTouchInfo() {
    return s_DummyActionTouchInfo;
}

// Gives the dummies what GetTouchInfoByScreenPos sorts by. On a screen 1920 wide the middle is
// 960, so they begin at 959 and 961, and 961 passes the strict comparison for the action channel.
// The positions come from the width at the time of the call, while the sorting uses the current
// width.
void PlayerController::InitDummyTouchInfo() {
    DummyMoveTouchInfo().beginPosition = {static_cast<float>(SCREEN_CTRL_X() - 1), 0};
    DummyMoveTouchInfo().ctrlType = TouchInfo::CtrlType::Joystick;
    DummyActionTouchInfo().beginPosition = {static_cast<float>(SCREEN_CTRL_X() + 1), 0};
    DummyActionTouchInfo().ctrlType = TouchInfo::CtrlType::Touch;
}

// May be called again to give the unit another set of skills. The character must not be null, as
// it is dereferenced at once. Either skill may be null, and its module is then left out.
void PlayerController::Initialize(const Handle<Character>& character, std::vector<Ptr<PlayerTapSkillModel>> tapSkills,
                                  std::vector<Ptr<PlayerSkillSlotModel>> skillSlots,
                                  const Ptr<PlayerSkillModel>& longTapSkill, const Ptr<PlayerSkillModel>& extremeSkill,
                                  int extremeSkillTime) {
    m_Character = character;
    // Has to come before the new modules are attached; otherwise the old ones would stay in the
    // lists and answer the same input twice.
    DetachSkillModules(*character);
    // HasAction reads this pointer, so it must be null when the new set has no long tap skill.
    m_LongTapSkillModule = nullptr;
    actionSelector.Initialize(AsSkills(tapSkills), AsSkills(skillSlots), character);
    if (longTapSkill) {
        if (const Ptr<SkillModule> module =
                SkillModuleHelper::AttachSkillModule(longTapSkill, *character, &character->Optional().LongTapSkill)) {
            // A module is recorded only if attaching gave one. The list is what DetachSkillModules
            // and LoadAssets later walk, so a module left out of it would be neither detached nor
            // loaded by this class.
            m_SkillModules.push_back(module);
            m_LongTapSkillModule = module;
            if (const Ptr<IPlayerControllerModule> control = module->GetCtrlModule())
                m_SkillControllerModules.push_back(control);
        }
    }
    // The extreme skill has two parts: the ExtremeSkill object, which RequestExtremeSkill plays,
    // and an ordinary skill module, whose control, if it has one, joins the skill controls after
    // that of the long tap.
    if (extremeSkill) {
        const auto extreme = Make<ExtremeSkill>();
        extreme->Initialize(extremeSkill, extremeSkillTime);
        character->Optional().ExtremeSkill.Attach(extreme);
        if (const Ptr<SkillModule> module = SkillModuleHelper::AttachSkillModule(extremeSkill, *character, nullptr)) {
            m_SkillModules.push_back(module);
            if (const Ptr<IPlayerControllerModule> control = module->GetCtrlModule())
                m_SkillControllerModules.push_back(control);
        }
    }
    // Added anew on each call; DetachSkillModules has removed the dodge of the call before, so
    // there is one at a time.
    AddInputModule(Make<PlayerDodgeModuleCtrl>(character));
    if (longTapSkill && longTapSkill->PlayerSkillId == NARROW_TARGETING_SKILL_ID)
        if (const Ptr<TargetingSelector> selector = Selector())
            selector->SetRangeParam(NARROW_TARGET_RANGE, NARROW_ATTACK_RANGE, NARROW_OBJECT_RANGE);
    m_MoveInfo.controllType = ControllType::Move;
    m_ActionInfo.controllType = ControllType::Attack;
}

void PlayerController::DetachSkillModules(Character& character) {
    // Their controls go with them: a control left behind would still answer for a skill the unit no longer has.
    for (const Ptr<SkillModule>& module : m_SkillModules) {
        if (const Ptr<IPlayerControllerModule> control = module->GetCtrlModule())
            std::erase(m_SkillControllerModules, control);
        character.DetachModule(module);
    }
    m_SkillModules.clear();
    RemoveInputModule<PlayerDodgeModuleCtrl>();
}

// Covers the modules attached by the last Initialize, so it has no effect before that call.
void PlayerController::LoadAssets() {
    for (const Ptr<SkillModule>& module : m_SkillModules)
        module->LoadAssets();
}

void PlayerController::ChangeSkillSlots(std::vector<Ptr<ISkillModel>> skillSlots) {
    actionSelector.ChangeSkillSlots(std::move(skillSlots));
}

// Looked up on each call and not cached. The result is null without a character or without a
// selector module, and callers check for that.
Ptr<TargetingSelector> PlayerController::Selector() const {
    return m_Character ? m_Character->GetModule<TargetingSelector>() : nullptr;
}

void PlayerController::SetEnableControl(bool isEnabled) {
    m_IsControlable = isEnabled;
    if (isEnabled)
        return;
    // While control is off, Step clears the current inputs but not the reservations, so a reserved
    // attack would otherwise go off when control comes back.
    m_ActionInfo.reservedInputType = InputType::None;
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
}

void PlayerController::SetCanExSkill(bool active) {
    if (m_Character)
        if (const Ptr<ExtremeSkill> extreme = m_Character->GetModule<ExtremeSkill>())
            extreme->SetCanExSkillOnTutorial(active);
}

void PlayerController::SetCanStep(bool active) {
    if (m_Character)
        if (const Ptr<Velk::Step> step = m_Character->GetModule<Velk::Step>())
            step->SetCanStepOnTutorial(active);
}

bool PlayerController::HasAction(ComboCommandType commandType) const {
    // The long tap skill lives in its own module, not in the action selector, so the selector is
    // not asked about it.
    if (commandType == ComboCommandType::LongTap)
        return m_LongTapSkillModule != nullptr;
    return actionSelector.HasAction(commandType);
}

// For a long tap the module switch counts too: with m_EnableModuleCtrl off, UpdateActionCtrl does
// not ask the skill controls, so the skill could not start even when it is ready.
bool PlayerController::CanUseAttackCommand(ComboCommandType commandType) const {
    if (commandType == ComboCommandType::LongTap)
        return m_LongTapSkillModule && m_LongTapSkillModule->CanUseSkill() && m_EnableModuleCtrl;
    return actionSelector.CanUseAttackCommand(commandType);
}

// Requests of the pad and the keyboard.

void PlayerController::RequestMove(Vector2 direction) {
    TouchInfo& dummy = DummyMoveTouchInfo();
    dummy.id = DUMMY_TOUCH_ID;
    dummy.axis = direction;
    dummy.activeStick = true;
    OnStick(dummy);
}

// Goes through OnTouchOff like a lifted finger, which also makes the next stick movement a
// SwipeStart again. The axis is zeroed last so that the shared dummy keeps no old direction.
void PlayerController::RequestMoveEnd() {
    TouchInfo& dummy = DummyMoveTouchInfo();
    dummy.Clear();
    dummy.activeStick = false;
    OnTouchOff(dummy);
    dummy.axis = Vector2::Zero();
}

void PlayerController::RequestStep(Vector2 direction) {
    if (!m_Character || !m_Character->GetModule<Velk::Step>())
        return;
    // A step without a direction goes backwards, away from where the character faces. The limit is
    // on the squared length: (0.05, 0.05) gives 0.005 and is replaced, (0.1, 0.05) gives 0.0125
    // and is kept. The facing is turned into a screen direction because Step turns the channel's
    // direction back into the world.
    if (direction.SqrMagnitude() < STEP_DIRECTION_MIN_SQR && CameraManager::IsValid())
        direction = CameraManager::I()->WorldToScreenDirection(-m_Character->RootTransform()->Forward());
    TouchInfo& dummy = DummyMoveTouchInfo();
    dummy.Clear();
    // Writes the flick straight into the channel and marks the touch as ended, so Step forgets it
    // after one frame. The direction only takes effect when UpdateMoveCtrl runs.
    if (PlayerTouchInfo* info = GetTouchInfoByScreenPos(dummy)) {
        info->currentTouchInfo = dummy;
        info->currentInputDirection = direction;
        info->currentInputType = InputType::Flick;
        info->isCurrentTouchOff = true;
    }
    dummy.axis = Vector2::Zero();
}

void PlayerController::RequestAttack() {
    TouchInfo& dummy = DummyActionTouchInfo();
    dummy.Clear();
    dummy.id = DUMMY_TOUCH_ID;
    dummy.beginTime = static_cast<float>(Clock::Time());
    // Passing the dummy itself lets OnTap recognise it and skip the interaction check, so this
    // request attacks even beside an object that is ready.
    OnTap(dummy);
}

void PlayerController::RequestLongTapSkill() {
    TouchInfo& dummy = DummyActionTouchInfo();
    dummy.Clear();
    dummy.id = DUMMY_TOUCH_ID;
    dummy.calledLongTouch = true;
    m_ActionInfo.currentInputType = InputType::LongTap;
    m_ActionInfo.currentTouchInfo = dummy;
    // Held until the release, as a long touch is: the skill keeps it for as long as the button is down.
    m_ActionInfo.isCurrentTouchOff = false;
}

// Ends the hold that RequestLongTapSkill began: the touch is not yet marked as ended, so
// OnTouchOff turns the input into TouchOff.
void PlayerController::RequestLongTapRelease() {
    TouchInfo& dummy = DummyActionTouchInfo();
    dummy.Clear();
    OnTouchOff(dummy);
}

// Fills the action channel directly. Whether the flick is used, reserved or dropped is decided in
// UpdateActionCtrl, as for a finger's flick.
void PlayerController::RequestFlickSkill(Vector2 direction) {
    TouchInfo& dummy = DummyActionTouchInfo();
    dummy.Clear();
    m_ActionInfo.currentInputDirection = direction;
    m_ActionInfo.currentTouchInfo = dummy;
    m_ActionInfo.currentInputType = InputType::Flick;
    m_ActionInfo.isCurrentTouchOff = true;
}

// Calls the module directly and not through the action channel, so it is not reserved when it
// comes too early and leaves the tap combo alone.
void PlayerController::RequestExtremeSkill() {
    if (!IsEnabled() || !m_Character)
        return;
    if (const Ptr<ExtremeSkill> extreme = m_Character->GetModule<ExtremeSkill>())
        extreme->PlayExtremeSkill();
}

void PlayerController::RequestUseOpmon1() {
    if (!IsEnabled() || !m_Character)
        return;
    if (const Ptr<UnitOptionMonsterModule> companions = m_Character->GetModule<UnitOptionMonsterModule>())
        if (companions->CanUseSkill(OptionMonsterStandType::Left))
            companions->UseSkill(OptionMonsterStandType::Left);
}

void PlayerController::RequestUseOpmon2() {
    if (!IsEnabled() || !m_Character)
        return;
    if (const Ptr<UnitOptionMonsterModule> companions = m_Character->GetModule<UnitOptionMonsterModule>())
        if (companions->CanUseSkill(OptionMonsterStandType::Right))
            companions->UseSkill(OptionMonsterStandType::Right);
}

// Gestures.

PlayerTouchInfo* PlayerController::GetTouchInfoByScreenPos(const TouchInfo& touch) {
    // The control type is tested before the position, so a joystick touch drives movement wherever
    // it began. Of the rest, the right half is for actions, and the left half counts only for a
    // flick, which becomes a step. With a width of 1920, x = 1200 is an action, while x = 960 is
    // still left. Null means the touch belongs to no channel, and handlers ignore it.
    if (touch.ctrlType == TouchInfo::CtrlType::Joystick)
        return &m_MoveInfo;
    if (touch.beginPosition.x > static_cast<float>(SCREEN_CTRL_X()))
        return &m_ActionInfo;
    return touch.calledFlick ? &m_MoveInfo : nullptr;
}

void PlayerController::OnStick(const TouchInfo& touch) {
    PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch);
    if (!info)
        return;
    if (info == &m_MoveInfo) {
        // A flick already waiting for this frame must not be overwritten by stick movement, or the
        // step would be lost. The time limit keeps the short drag at the start of a flick from
        // moving the character.
        if (Clock::Time() - touch.beginTime < MOVE_START_TIME || info->currentInputType == InputType::Flick)
            return;
    }
    // The first movement after neutral or a release is SwipeStart and later ones are Swipe, which
    // become the start and update commands of a move. The flag is set again at neutral so that the
    // next push starts a new move.
    if (touch.isStickNeutral) {
        info->currentInputType = InputType::Stay;
        info->firstSwipe = true;
    } else if (info->firstSwipe) {
        info->currentInputType = InputType::SwipeStart;
        info->firstSwipe = false;
    } else {
        info->currentInputType = InputType::Swipe;
    }
    info->currentTouchInfo = touch;
    info->currentInputDirection = touch.axis;
}

bool PlayerController::CanInteract() const {
    return m_Character && m_Character->IsEnabled() && InteractWithReadyObject(*m_Character, false, false, false);
}

void PlayerController::OnTap(const TouchInfo& touch) {
    PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch);
    if (!info)
        return;
    // A real tap beside a ready object is spent on the object and never reaches the channel, so it
    // does not also attack. A tap that belongs to no channel has already returned above and
    // interacts with nothing.
    if (!IsDummy(touch) && CanInteract()) {
        InteractWithReadyObject(*m_Character, false, false, true);
        return;
    }
    info->currentInputType = InputType::Tap;
    info->currentTouchInfo = touch;
    info->isCurrentTouchOff = true;
}

void PlayerController::OnFlick(const TouchInfo& touch, const Vector2& flick) {
    if (PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch)) {
        info->currentInputType = InputType::Flick;
        info->currentInputDirection = flick;
        info->currentTouchInfo = touch;
        // The gesture is complete even if the finger is still down, so the touch counts as ended
        // and Step drops it after this frame.
        info->isCurrentTouchOff = true;
    }
}

void PlayerController::OnLongFlick(const TouchInfo& touch, const Vector2& flick) {
    if (PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch)) {
        info->currentInputType = InputType::LongFlick;
        info->currentInputDirection = flick;
        info->currentTouchInfo = touch;
        info->isCurrentTouchOff = true;
    }
}

void PlayerController::OnLongTouch(const TouchInfo& touch) {
    if (PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch)) {
        info->currentInputType = InputType::LongTap;
        info->currentTouchInfo = touch;
        // The finger is still down, so the touch must survive the end of the frame:
        // UpdateActionCtrl keeps a reserved long tap only while its touch is there and enabled.
        info->isCurrentTouchOff = false;
    }
}

void PlayerController::OnTouchOff(const TouchInfo& touch) {
    PlayerTouchInfo* info = GetTouchInfoByScreenPos(touch);
    if (!info)
        return;
    // A tap or flick that came earlier in the same frame has already set this flag. It is left in
    // place, since replacing it with TouchOff would lose the gesture before Step reads it.
    if (!info->isCurrentTouchOff) {
        info->currentInputType = InputType::TouchOff;
        info->currentTouchInfo = touch;
    }
    info->firstSwipe = true;
    info->isCurrentTouchOff = true;
}

void PlayerController::OnUntouch() {
    // The move is ended here because the inputs are wiped just below, reservations included.
    // Enqueue needs a character, which the condition ensures.
    if (m_Character && m_Character->State() == CharacterState::Move)
        Enqueue(Make<MoveEndCommand>(), m_MoveInfo);
    for (PlayerTouchInfo* info : {&m_MoveInfo, &m_ActionInfo}) {
        info->currentInputType = InputType::None;
        info->reservedInputType = InputType::None;
    }
}

void PlayerController::WhenFocusChanged(bool hasFocus) {
    if (hasFocus)
        return;
    // Without focus a release may never be reported, so touches still held are ended here as if
    // lifted. Touches already marked as ended keep their gesture.
    for (PlayerTouchInfo* info : {&m_MoveInfo, &m_ActionInfo}) {
        if (info->currentTouchInfo && info->currentTouchInfo->enable() && !info->isCurrentTouchOff) {
            info->currentInputType = InputType::TouchOff;
            info->isCurrentTouchOff = true;
        }
    }
}

// Input left from before the component was disabled is thrown away. The subscriptions are kept in
// m_InputHandlers, which WhenDisabled empties, so enabling again does not pile them up.
void PlayerController::WhenEnabled() {
    actionSelector.ResetTapCombo();
    m_MoveInfo.currentInputType = InputType::None;
    m_ActionInfo.currentInputType = InputType::None;
    const auto on = [this](auto& event, auto handler) { m_InputHandlers.push_back(event.Subscribe(this, handler)); };
    on(InputManager::onTouchOff, &PlayerController::OnTouchOff);
    on(InputManager::onTap, &PlayerController::OnTap);
    on(InputManager::onFlick, &PlayerController::OnFlick);
    on(InputManager::onLongFlick, &PlayerController::OnLongFlick);
    on(InputManager::onStick, &PlayerController::OnStick);
    on(InputManager::onLongTouch, &PlayerController::OnLongTouch);
    on(InputManager::onUnTouch, &PlayerController::OnUntouch);
}

void PlayerController::WhenDisabled() {
    m_InputHandlers.clear();
}

// The frame.

void PlayerController::Step() {
    // Only the current inputs are cleared on this path; touches and reservations stay as they are.
    if (!m_Character || !m_Character->IsEnabled() || !m_IsControlable || m_Character->IsDead() ||
        m_Character->CurrentSequenceType() == MotionKey::ChangeOut) {
        m_MoveInfo.currentInputType = InputType::None;
        m_ActionInfo.currentInputType = InputType::None;
        return;
    }
    // Must be set before the target and move updates, which both read it. It is zero without
    // input, so an old direction cannot steer.
    m_MoveInfo.currentPlayerDirection =
        m_MoveInfo.HasInput() ? ScreenToWorld(m_MoveInfo.currentInputDirection) : Vector3::Zero();
    // A successful interaction takes the whole frame: no targeting, movement or attack follows,
    // and the action touch is dropped so that a held button does not act next.
    if (m_RequestInteractGimmick != InteractType::None && TryInteractGimmick()) {
        m_ActionInfo.currentTouchInfo.reset();
        m_ActionInfo.isCurrentTouchOff = false;
    } else {
        UpdateTarget();
        UpdateMoveCtrl();
        UpdateActionCtrl();
    }
    // Inputs last one frame, so a move goes on only while the stick keeps reporting. The touch
    // stays until it is marked as ended, which lets a module follow a held button over several
    // frames.
    for (PlayerTouchInfo* info : {&m_MoveInfo, &m_ActionInfo}) {
        if (info->isCurrentTouchOff) {
            info->currentTouchInfo.reset();
            info->isCurrentTouchOff = false;
        }
        info->currentInputType = InputType::None;
    }
    m_RequestInteractGimmick = InteractType::None;
}

// The request flags can both be set, and the common one is tried first. The input handler is asked
// only when no object is ready and only for a common request; if an object is ready but neither
// call succeeds, the result is false and the frame goes on as usual.
bool PlayerController::TryInteractGimmick() {
    const bool common = (m_RequestInteractGimmick & InteractType::Common) != InteractType::None;
    const bool nextFloor = (m_RequestInteractGimmick & InteractType::NextFloor) != InteractType::None;
    if (CanInteract()) {
        if (common && InteractWithReadyObject(*m_Character, false, true, true))
            return true;
        if (nextFloor && InteractWithReadyObject(*m_Character, true, false, true))
            return true;
        return false;
    }
    if (common && InputManager::IsValid())
        if (const Ptr<PlayerActionInputHandler>& handler = InputManager::I()->PlayerActionHandler())
            return handler->InvokeInteractGimmick();
    return false;
}

void PlayerController::UpdateTarget() {
    const Ptr<TargetingSelector> selector = Selector();
    if (!selector)
        return;
    const bool swiping = m_MoveInfo.currentTouchInfo && (m_MoveInfo.currentInputType == InputType::SwipeStart ||
                                                         m_MoveInfo.currentInputType == InputType::Swipe);
    // While the stick moves, the target follows its direction. If that finds nothing, the fallback
    // picks a target only when there is none, so the present one is kept.
    if (swiping) {
        if (!selector->ForceUpdateOnPlayAttack(m_MoveInfo.currentPlayerDirection, true))
            UpdateTargetOnAction(false);
        return;
    }
    // Without stick movement a target is replaced only once it cannot be targeted or is out of
    // range. With no target at all nothing is chosen here; that waits for UpdateTargetOnAction.
    if (const ITargetable* target = selector->CurrentTarget()) {
        if (target->CanTarget() && selector->IsInRangeTarget(*m_Character, *target))
            return;
        selector->ForceUpdateOnPlayAttack(Vector3::Zero(), true);
    }
}

void PlayerController::UpdateTargetOnAction(bool updateList) {
    if (const Ptr<TargetingSelector> selector = Selector(); selector && !selector->CurrentTarget())
        selector->ForceUpdateOnPlayAttack(Vector3::Zero(), updateList);
}

// Asks the modules in list order and stops at the first that returns a command or sets
// forceDisable. The second case uses up the input without any command. Returns true in both, and
// callers then skip their built-in handling.
bool PlayerController::Input(const std::vector<Ptr<IPlayerControllerModule>>& modules, PlayerTouchInfo& info) {
    // A module may add or remove modules while it converts the input, so the walk goes over a copy; the copies are
    // kept between frames, one for each level of nesting, so that a steady frame allocates nothing for them.
    std::vector<Ptr<IPlayerControllerModule>> snapshot;
    if (!m_ModuleSnapshots.empty()) {
        snapshot = std::move(m_ModuleSnapshots.back());
        m_ModuleSnapshots.pop_back();
    }
    snapshot.assign(modules.begin(), modules.end());
    bool consumed = false;
    for (const Ptr<IPlayerControllerModule>& module : snapshot) {
        bool forceDisable = false;
        if (const Ptr<CharacterCommand> command = module->ConvertInput(info, forceDisable)) {
            Enqueue(command, info);
            consumed = true;
            break;
        }
        if (forceDisable) {
            consumed = true;
            break;
        }
    }
    // Clearing releases the module pointers but keeps the capacity for the next walk. A nested
    // call finds the pool without this vector and takes or makes another, so the two never share
    // one.
    snapshot.clear();
    m_ModuleSnapshots.push_back(std::move(snapshot));
    // Reported whether or not the input was used up. The call also resets the event, so the next
    // list of modules does not report it again.
    if (info.eventState != Event::None)
        InvokeCtrlEvent(info, ComboCommandType::None);
    return consumed;
}

// A new command outdates whatever the channel had reserved. It also forgets the last flick,
// movement commands included, so a caller that wants the flick remembered must set m_PrevFlick
// afterwards.
void PlayerController::Enqueue(const Ptr<CharacterCommand>& command, PlayerTouchInfo& info) {
    m_Character->EnqueueCommand(command);
    info.reservedInputType = InputType::None;
    m_PrevFlick = ComboCommandType::None;
}

void PlayerController::UpdateMoveCtrl() {
    PlayerTouchInfo& info = m_MoveInfo;
    const Ptr<Velk::Step> step = m_Character->GetModule<Velk::Step>();
    // A reserved step replaces this frame's input as soon as the character can avoid. It waits
    // while early input is still allowed and is dropped when that window closes. The world
    // direction is restored too, because Step has already computed it from the current input.
    if (step && info.reservedInputType != InputType::None) {
        if (step->CanAvoid()) {
            info.currentInputType = info.reservedInputType;
            info.currentInputDirection = info.reservedInputDirection;
            info.currentPlayerDirection = info.reservedPlayerDirection;
            info.reservedInputType = InputType::None;
        } else if (!step->CanPrecedeAvoidInput) {
            info.reservedInputType = InputType::None;
        }
    }
    // Buff modules come first and can block all the others. Unlike the modules below, they leave
    // the tap combo running when they take the move input.
    if (Input(m_BuffModules, info)) {
        info.currentInputType = InputType::None;
        return;
    }
    // The input is cleared after use so that UpdateActionCtrl does not see a flick here and throw
    // the action away.
    if (Input(m_InputModules, info) || (m_EnableModuleCtrl && Input(m_SkillControllerModules, info))) {
        info.currentInputType = InputType::None;
        actionSelector.ResetTapCombo();
        return;
    }
    if (!info.HasInput()) {
        if (m_Character->State() == CharacterState::Move)
            Enqueue(Make<MoveEndCommand>(), info);
        return;
    }
    const bool run = MoveTypeExtensions::IsRun(RunOrWalk);
    // m_CanMove blocks these three commands but not the step below, which has its own lock through
    // SetCanStep.
    if (m_Character->CanMove()) {
        const InputType input = info.currentInputType;
        if (input == InputType::SwipeStart && m_CanMove)
            Enqueue(Make<MoveStartCommand>(info.currentPlayerDirection, run), info);
        else if (input == InputType::Swipe && m_CanMove)
            Enqueue(Make<MoveUpdateCommand>(info.currentPlayerDirection, run), info);
        else if ((input == InputType::Stay || info.isCurrentTouchOff) && m_CanMove &&
                 m_Character->State() == CharacterState::Move)
            Enqueue(Make<MoveEndCommand>(), info);
    }
    if (info.currentInputType != InputType::Flick || !step)
        return;
    // Too early to step: the flick is stored with both directions for the start of a later call,
    // or ignored when early input is not allowed.
    if (!step->CanAvoid()) {
        if (step->CanPrecedeAvoidInput) {
            info.reservedInputType = info.currentInputType;
            info.reservedInputDirection = info.currentInputDirection;
            info.reservedPlayerDirection = info.currentPlayerDirection;
        }
        return;
    }
    // The input stays Flick after this, which makes UpdateActionCtrl drop an attack made in the
    // same frame.
    Enqueue(Make<StepCommand>(info.currentPlayerDirection), info);
    UpdateTargetOnAction(true);
    actionSelector.ResetTapCombo();
}

// Unlike Enqueue, it leaves m_PrevFlick alone.
void PlayerController::ClearAction(PlayerTouchInfo& info) {
    info.currentInputType = InputType::None;
    info.reservedInputType = InputType::None;
}

// Decides whether the character's state accepts this input now. Inputs other than flicks, long
// taps and taps give false, so they never get as far as the action selector.
bool PlayerController::CanCommandAttack(InputType inputType, const PlayerTouchInfo& info) const {
    const Character& character = *m_Character;
    const Ptr<EnchantStatus> enchant = character.GetEnchantStatus();
    switch (inputType) {
    case InputType::Flick:
    case InputType::LongFlick:
        if (enchant && !enchant->CanFlickSkill())
            return false;
        if (character.IsControllableState())
            return true;
        // Outside a controllable state a flick has to chain from the running action. Repeating the
        // last direction depends on its own flag: after FlickForward, another FlickForward needs
        // the same-direction flag, while FlickLeft needs either of the two general ones.
        if (info.GetFlickDirection() == m_PrevFlick)
            return character.canTransitionToNextSameDirectionFlickSkillAttack;
        return character.canTransitionToNextAttack || character.canTransitionToNextSkillAttack;
    case InputType::LongTap:
        return CanLongTapSkillNow(character) && (character.CanAttack() || character.canTransitionToNextSkillAttack);
    case InputType::Tap:
        return character.CanAttack();
    default:
        return false;
    }
}

// The forward flick passes with either flag: after SetCanFlickAttack(false, true) it works while
// left, right and back are blocked. Command types not listed, None among them, are not restricted.
bool PlayerController::CanAttackOnTutorial(ComboCommandType commandType) const {
    switch (commandType) {
    case ComboCommandType::Tap:
        return m_CanTapAttack;
    case ComboCommandType::FlickForward:
        return m_CanFlickAttack || m_CanFlickAttackForwardOnly;
    case ComboCommandType::FlickLeft:
    case ComboCommandType::FlickRight:
    case ComboCommandType::FlickBack:
        return m_CanFlickAttack;
    case ComboCommandType::LongTap:
        return m_CanLongTapAttack;
    default:
        return true;
    }
}

void PlayerController::UpdateActionCtrl() {
    if (IsTownMap())
        return;
    PlayerTouchInfo& info = m_ActionInfo;
    info.eventState = Event::None;
    // A reserved tap or flick may outlive its touch, but a long tap is dropped once the button is
    // released. When the state allows it, the reserved input replaces the current one and goes
    // through the same checks as fresh input.
    if (info.reservedInputType != InputType::None) {
        const bool touchGone = !info.currentTouchInfo || !info.currentTouchInfo->enable();
        if (info.reservedInputType == InputType::LongTap && touchGone) {
            info.reservedInputType = InputType::None;
        } else if (CanCommandAttack(info.reservedInputType, info)) {
            info.currentInputType = info.reservedInputType;
            info.currentInputDirection = info.reservedInputDirection;
            info.reservedInputType = InputType::None;
        }
    }
    if (Input(m_BuffModules, info) || Input(m_InputModules, info)) {
        ClearAction(info);
        actionSelector.ResetTapCombo();
        return;
    }
    // Stepping wins over attacking, even when the step is only reserved; the action's own
    // reservation goes too, so no attack follows it from before.
    if (m_MoveInfo.reservedInputType == InputType::Flick || m_MoveInfo.currentInputType == InputType::Flick) {
        ClearAction(info);
        return;
    }
    if (m_EnableModuleCtrl) {
        // The tutorial lock has to be checked here as well, because the long tap skill is started
        // by its control module just below, before CanAttackOnTutorial is reached.
        if (info.currentInputType == InputType::LongTap && !m_CanLongTapAttack)
            return;
        if (Input(m_SkillControllerModules, info)) {
            ClearAction(info);
            actionSelector.ResetTapCombo();
            return;
        }
    }
    if (!info.HasInput())
        return;
    if (!CanCommandAttack(info.currentInputType, info)) {
        const bool touchEnded = info.isCurrentTouchOff || !info.currentTouchInfo || !info.currentTouchInfo->enable();
        // A long tap is reserved without regard to the early-input window. Other input is reserved
        // only if the character cannot attack yet, allows early input, and the touch has ended.
        if (info.currentInputType == InputType::LongTap ||
            (!m_Character->CanAttack() && m_Character->canPrecedeAttackInput && touchEnded)) {
            info.reservedInputType = info.currentInputType;
            info.reservedInputDirection = info.currentInputDirection;
        } else if (info.currentInputType == InputType::Tap && m_Character->State() == CharacterState::Down) {
            // Goes to the character directly, not through Enqueue, so the reservation and the last
            // flick stay as they are.
            m_Character->EnqueueCommand(LoopEndCommand::Instance());
        }
        return;
    }
    const ComboCommandType commandType =
        ActionSelector::ActionTypeFromInput(info.currentInputType, info.currentInputDirection);
    if (!CanAttackOnTutorial(commandType)) {
        info.currentInputType = InputType::None;
        return;
    }
    if (commandType != ComboCommandType::None) {
        // On a mount, a command with no skill behind it is answered with a notice to the HUD
        // instead of an attempt to attack.
        if (!HasAction(commandType) && IsMounted(*m_Character)) {
            info.eventState = Event::NoneExistsSkill;
            InvokeCtrlEvent(info, commandType);
            return;
        }
        // The control modules have already been offered the long tap above, so the action selector
        // is not asked for it.
        if (commandType == ComboCommandType::LongTap) {
            if (info.eventState != Event::None)
                InvokeCtrlEvent(info, commandType);
            return;
        }
    }
    Event failed = Event::None;
    if (const Ptr<PlayerActionCommand> command = actionSelector.Command(commandType, failed, true, nullptr)) {
        Enqueue(command, info);
        // Has to follow Enqueue, which clears this field. The next flick is compared with it in
        // CanCommandAttack.
        m_PrevFlick = info.GetFlickDirection();
        UpdateTargetOnAction(true);
    }
    info.eventState = failed;
    if (failed != Event::None)
        InvokeCtrlEvent(info, commandType);
}

// None as the command type means that the caller does not know it, and it is worked out from the
// current input. The event is reset after the call so that it is reported once.
void PlayerController::InvokeCtrlEvent(PlayerTouchInfo& info, ComboCommandType commandType) {
    if (commandType == ComboCommandType::None)
        commandType = ActionSelector::ActionTypeFromInput(info.currentInputType, info.currentInputDirection);
    onCtrlEvent(info.eventState, commandType);
    info.eventState = Event::None;
}

} // namespace Velk
