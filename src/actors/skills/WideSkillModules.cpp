/*
 * Runs two held skills that can be used while walking: a charge that ends in a timed hit boost,
 * and a swing that goes on while touched and can be powered up. Both controls write the move
 * direction into their module and turn certain attack inputs into commands, which call back into
 * the module. The long-tap callbacks and Update then share the state, the timers and the SP drain.
 * SP builds up as a fraction and is paid in whole points. The boost reaches combat through the
 * extra-status interface and can outlast the charge that earned it.
 */
#include "actors/skills/WideSkillModules.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/RootMotion.h"
#include "actors/skills/SkillEffects.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

namespace {

constexpr float PER_CENT = 0.01f;
constexpr float MILLISECONDS = 0.001f;
const Vector3 EFFECT_OFFSET{0, 1, 0};

float DeltaTime() {
    return static_cast<float>(Clock::DeltaTime());
}

} // namespace

// Hit boost.

void WideHitBoostLongTapSkillModule::OnAttachModule(Character& character) {
    m_Died = character.onDied.Subscribe(this, &WideHitBoostLongTapSkillModule::OnCharacterDied);
}

// Drops the event subscriptions, the status registration made in OnInitSkillModel and the looping
// effect, each of which would otherwise outlast the attachment.
void WideHitBoostLongTapSkillModule::OnDetach() {
    m_Died = {};
    m_PlayWithSkill = {};
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->UnregisterExtraStatus(Ptr<IExtraStatusModule>(this));
    SkillEffects::Release(m_HitBoostEffectHandler);
}

std::string WideHitBoostLongTapSkillModule::CheckValues() const {
    // The drain per second is the whole cost divided by this time, so zero or less is reported.
    if (m_BoostRequiredTime <= 0)
        return "its time to a full charge is not above 0";
    return {};
}

// Each value is read by itself, so a missing one keeps its default while the others still apply.
void WideHitBoostLongTapSkillModule::OnInitSkillModel() {
    int value = 0;
    if (TryGetSkillModuleValue(BOOST_RADIUS_RATE_INDEX, value))
        m_BoostRadiusRate = static_cast<float>(value) * PER_CENT;
    if (TryGetSkillModuleValue(BOOST_HIT_COUNT_INDEX, value))
        m_BoostHitCount = value;
    if (TryGetSkillModuleValue(CONSUMED_SP_RATE_INDEX, value))
        m_ConsumedSpRate = static_cast<float>(value) * PER_CENT;
    if (TryGetSkillModuleValue(BOOST_REQUIRED_TIME_INDEX, value))
        m_BoostRequiredTime = static_cast<float>(value) * MILLISECONDS;
    // A cost of 0.3 of maximum SP over 2 seconds drains 0.15 of it per second. The zero case is
    // caught here as well, because this runs whether or not CheckValues has complained.
    m_ConsumedSpRatePerSec = m_BoostRequiredTime > 0 ? m_ConsumedSpRate / m_BoostRequiredTime : 0;
    // The full cost in points is fixed from the maximum SP at this moment: a rate of 0.3 with 100
    // SP needs 30 points.
    m_RequiredConsumedSpValue = m_ConsumedSpRate * static_cast<float>(SpMax());
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->RegisterExtraStatus(Ptr<IExtraStatusModule>(this));
}

bool WideHitBoostLongTapSkillModule::CanUseSkill() const {
    return Sp() >= static_cast<int>(m_RequiredConsumedSpValue);
}

float WideHitBoostLongTapSkillModule::GetChargeRate() const {
    // The share of the full cost paid so far; a skill without a cost reports 0 rather than
    // dividing by zero.
    return m_RequiredConsumedSpValue > 0 ? m_TotalConsumedSpValue / m_RequiredConsumedSpValue : 0;
}

// Resets everything that belongs to one charge. m_HitBoostTimeLeft is left alone, so a boost from
// an earlier charge runs on during the new one.
void WideHitBoostLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    CurrentState = State::Charging;
    m_TotalConsumedSpValue = 0;
    m_ConsumedSpValue = 0;
    m_QuickChargeTimeLeft = 0;
    m_ForceUpdateChargeMotion = false;
    m_IsCurrentPlayQuickChargeLoop = false;
    m_IsCharged = false;
    m_IsCurrentMotionIsWalking = IsWalking();
    PlayAction(m_IsCurrentMotionIsWalking ? MOTION_WALK_LOOP : MOTION_IDLE_LOOP);
}

void WideHitBoostLongTapSkillModule::Update() {
    if (CurrentState != State::None && IsWalking() && m_Character)
        m_Character->LookDirection(CurrentMoveVec, false);
    const float deltaTime = DeltaTime();
    if (m_QuickChargeTimeLeft > 0)
        m_QuickChargeTimeLeft -= deltaTime;
    // The boost timer runs in any state, including None after the charge is over. The outer check
    // makes EndHitBoost run once, on the frame that crosses zero.
    if (m_HitBoostTimeLeft > 0) {
        m_HitBoostTimeLeft -= deltaTime;
        if (m_HitBoostTimeLeft <= 0)
            EndHitBoost();
    }
    // Marks the point where the quick-charge timing begins by switching to the second loop motion.
    // The flag lets this happen once per charge, and the motion itself is changed by the next
    // OnKeepLongTap.
    if (CurrentState == State::Charging && !m_IsCurrentPlayQuickChargeLoop &&
        GetChargeRate() > QUICK_CHARGE_TIMING_START_RATE) {
        m_IsCurrentPlayQuickChargeLoop = true;
        m_ForceUpdateChargeMotion = true;
    }
}

void WideHitBoostLongTapSkillModule::OnKeepLongTap(const Vector3& /*moveVec*/) {
    m_ConsumedSpValue += m_ConsumedSpRatePerSec * static_cast<float>(SpMax()) * DeltaTime();
    // Rounding down pays only what has fully built up. At 0.3 SP per frame, three frames pay
    // nothing and the fourth reaches 1.2, pays 1 and keeps 0.2.
    const int paid = static_cast<int>(m_ConsumedSpValue);
    PaySp(paid);
    m_ConsumedSpValue -= static_cast<float>(paid);
    m_TotalConsumedSpValue += static_cast<float>(paid);
    if (!m_IsCharged && m_TotalConsumedSpValue >= m_RequiredConsumedSpValue) {
        // This must be set before EndLongTap, because OnEndLongTap reads it to choose between
        // starting the boost and dropping the charge.
        m_IsCharged = true;
        EndLongTap(CurrentMoveVec);
        return;
    }
    // With no SP left the charge ends uncharged, which can still open the quick-charge window if
    // the rate lies inside it.
    if (Sp() < 1) {
        EndLongTap(CurrentMoveVec);
        return;
    }
    // The motion is replayed only when walking starts or stops or when Update asks for it; doing
    // so each frame would keep restarting the clip.
    if (IsWalking() != m_IsCurrentMotionIsWalking || m_ForceUpdateChargeMotion) {
        m_ForceUpdateChargeMotion = false;
        PlayChargeMotion();
    }
}

void WideHitBoostLongTapSkillModule::PlayChargeMotion() {
    m_IsCurrentMotionIsWalking = IsWalking();
    if (m_IsCurrentMotionIsWalking)
        PlayAction(m_IsCurrentPlayQuickChargeLoop ? MOTION_WALK_LOOP2 : MOTION_WALK_LOOP);
    else
        PlayAction(m_IsCurrentPlayQuickChargeLoop ? MOTION_IDLE_LOOP2 : MOTION_IDLE_LOOP);
}

void WideHitBoostLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    const bool walking = IsWalking();
    if (m_IsCharged) {
        // A boost that is still running already has this subscription, so a second charge only
        // renews its time.
        if (m_HitBoostTimeLeft <= 0 && m_Character)
            m_PlayWithSkill = m_Character->onPrePlayAttack.Subscribe(
                this, &WideHitBoostLongTapSkillModule::UpdateHitBoostExtraStatus);
        m_HitBoostTimeLeft = BOOST_TIME;
        if (walking && m_Character)
            m_Character->LookDirection(CurrentMoveVec, false);
        // The state stays End until the closing motion calls back and clears it.
        PlayAction(walking ? MOTION_WALK_END : MOTION_IDLE_END, 0, 0, {this, [this] { CurrentState = State::None; }});
        CurrentState = State::End;
        SkillEffects::PlayOnCharacter(m_Character, InGameEffectDefine::WIDE_HIT_BOOST_START_EFFECT_HASH, EFFECT_OFFSET);
        // The looping effect of a running boost is kept; EndHitBoost releases it when the time is
        // over.
        if (!m_HitBoostEffectHandler)
            m_HitBoostEffectHandler = SkillEffects::PlayOnCharacter(
                m_Character, InGameEffectDefine::WIDE_HIT_BOOST_LOOP_EFFECT_HASH, EFFECT_OFFSET);
        return;
    }
    const float rate = GetChargeRate();
    // Letting go strictly between the two rates opens a short window in which a tap can finish the
    // charge. Outside it the paid SP brings nothing.
    if (rate > QUICK_CHARGE_TIMING_START_RATE && rate < QUICK_CHARGE_TIMING_END_RATE) {
        m_QuickChargeTimeLeft = QUICK_CHARGE_TIME_SEC;
        SkillEffects::PlayOnCharacter(m_Character, InGameEffectDefine::WIDE_HIT_BOOST_QUICK_EFFECT_HASH, EFFECT_OFFSET);
    }
    if (walking && m_Character)
        m_Character->LookDirection(CurrentMoveVec, false);
    QueueAction(walking ? MotionKey::Run : MotionKey::Idle);
    CurrentState = State::None;
}

// Finishes an early released charge by paying the rest in one go: with 30 points required and 24
// paid, it takes 6. If the SP does not suffice, nothing is paid and the charge ends without a
// boost.
void WideHitBoostLongTapSkillModule::OnQuickCharge() {
    const int missing = static_cast<int>(m_RequiredConsumedSpValue - m_TotalConsumedSpValue);
    if (Sp() >= missing) {
        PaySp(missing);
        m_QuickChargeTimeLeft = 0;
        m_TotalConsumedSpValue = 0;
        // Makes OnEndLongTap take the charged branch, where the boost starts.
        m_IsCharged = true;
        SkillEffects::PlayOnCharacter(m_Character, InGameEffectDefine::WIDE_HIT_BOOST_QUICK_SUCCESS_EFFECT_HASH,
                                      EFFECT_OFFSET);
    }
    EndLongTap();
}

// Called before an attack plays, so the status already fits the coming action. Only actions with
// the Tap command type get the boost; a null skill counts as not boosted.
void WideHitBoostLongTapSkillModule::UpdateHitBoostExtraStatus(const Ptr<ISkillModel>& skill) {
    m_IsCurrentHitBoostAction = skill && skill->GetCommandType() == ComboCommandType::Tap;
    UpdateExtraStatus();
}

void WideHitBoostLongTapSkillModule::CalcExtraStatus(CharacterStatusMainMember& mainStatusRate,
                                                     CharacterStatusRegionMember& /*regionStatusRate*/) {
    // Both conditions are needed: the timer says that a boost is running, the flag that the
    // current action may use it.
    if (m_HitBoostTimeLeft <= 0 || !m_IsCurrentHitBoostAction)
        return;
    mainStatusRate.ColliderRadiusRate.SetValue(m_BoostRadiusRate);
    mainStatusRate.SetColliderHitAddCount(m_BoostHitCount);
}

void WideHitBoostLongTapSkillModule::EndHitBoost() {
    m_PlayWithSkill = {};
    // Cleared before the refresh, so that CalcExtraStatus adds nothing and the boost leaves the
    // status.
    m_IsCurrentHitBoostAction = false;
    UpdateExtraStatus();
    SkillEffects::PlayOnCharacter(m_Character, InGameEffectDefine::WIDE_HIT_BOOST_END_EFFECT_HASH, EFFECT_OFFSET);
    SkillEffects::Release(m_HitBoostEffectHandler);
}

void WideHitBoostLongTapSkillModule::OnCharacterDied() {
    // Without a running boost there is nothing to undo, and the end effect must not play.
    if (m_HitBoostTimeLeft <= 0)
        return;
    // Zeroing the timer first keeps Update from ending the same boost a second time.
    m_HitBoostTimeLeft = 0;
    EndHitBoost();
}

void WideHitBoostLongTapSkillModule::UpdateExtraStatus() {
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->UpdateExtraStatus();
}

Ptr<CharacterCommand> WideHitBoostControl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_Module)
        return nullptr;
    if (info.controllType == ControllType::Move) {
        // Move input is only recorded, for turning the character and for the end of the charge; it
        // makes no command.
        m_Module->CurrentMoveVec = info.currentPlayerDirection;
        return nullptr;
    }
    if (info.controllType == ControllType::Attack && info.currentInputType == InputType::Tap &&
        m_Module->CanQuickCharge())
        return Make<WideHitBoostQuickChargeCommand>(Ptr<WideHitBoostLongTapSkillModule>(m_Module.Get()));
    return nullptr;
}

void WideHitBoostQuickChargeCommand::Execute(Character& character) {
    if (m_Module && CanStartSkill(character))
        m_Module->OnQuickCharge();
}

// Swing.

void WideSwingAttackLongTapSkillModule::OnAttachModule(Character& character) {
    m_SequenceChange =
        character.onChangeCurrentSequence.Subscribe(this, &WideSwingAttackLongTapSkillModule::CheckSequenceChange);
}

void WideSwingAttackLongTapSkillModule::OnDetach() {
    m_SequenceChange = {};
}

void WideSwingAttackLongTapSkillModule::OnInitSkillModel() {
    // Times are in milliseconds and SP values in points, not in percent of the maximum as for the
    // hit boost. The reserved time alone is optional and keeps its default when absent.
    m_PowerUpMaxTime = static_cast<float>(GetSkillModuleValue(POWER_UP_MAX_TIME_INDEX)) * MILLISECONDS;
    m_ConsumedSpValuePerSec = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_PER_SEC_INDEX));
    m_ConsumedSpValueOnStart = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_ON_START_INDEX));
    int value = 0;
    if (TryGetSkillModuleValue(POWER_UP_RESERVED_TIME_INDEX, value))
        m_PowerUpReservedMaxTime = static_cast<float>(value) * MILLISECONDS;
}

bool WideSwingAttackLongTapSkillModule::CanUseSkill() const {
    return CanPaySp(static_cast<float>(GetConsumedSpOnStart()));
}

void WideSwingAttackLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    // Starts with the full grace time, which Update needs above zero to keep the swing going.
    m_PowerUpReservedTimeLeft = m_PowerUpReservedMaxTime;
    m_IsCurrentMotionIsWalking = IsWalking();
    PlayAction(m_IsCurrentMotionIsWalking ? MOTION_WALK_ST_LP : MOTION_IDLE_ST_LP);
    m_CurrentState = State::Start;
}

void WideSwingAttackLongTapSkillModule::CheckSequenceChange() {
    // Aborts when a loop motion is cut off by something that takes the character out of the attack
    // state. Sequence changes within that state pass.
    if (IsCurrentLoopMotion() && m_Character && m_Character->State() != CharacterState::Attack)
        AbortLongTap();
}

void WideSwingAttackLongTapSkillModule::Update() {
    if (m_CurrentState == State::None)
        return;
    if (m_CurrentState == State::Start && CurrentClipIsLooping()) {
        m_CurrentState = State::Loop;
        // The starting cost is paid when the clip begins to loop, so a swing that ends earlier
        // costs nothing.
        PaySp(GetConsumedSpOnStart());
    }
    const bool wasWalking = m_IsCurrentMotionIsWalking;
    // Taken after the step from Start to Loop, so that step does not count as a change below and
    // the running clip is not replayed. The end of a power-up does count.
    const State before = m_CurrentState;
    const bool walking = IsWalking();
    if (walking && m_Character)
        m_Character->LookDirection(CurrentMoveVec, false);
    if (IsCurrentLoopMotion()) {
        const float deltaTime = DeltaTime();
        m_ConsumedSpValue += m_ConsumedSpValuePerSec * deltaTime;
        const int paid = static_cast<int>(m_ConsumedSpValue);
        PaySp(paid);
        m_ConsumedSpValue -= static_cast<float>(paid);
        m_TotalConsumedSpValue += static_cast<float>(paid);
        // Running out of SP uses up the grace time at once and so ends the swing below. Otherwise
        // a touch refills it and a lifted finger lets it run down.
        if (Sp() == 0)
            m_PowerUpReservedTimeLeft = 0;
        else if (IsTouch)
            m_PowerUpReservedTimeLeft = m_PowerUpReservedMaxTime;
        else
            m_PowerUpReservedTimeLeft -= deltaTime;
        // The power-up time runs out first; the following frame finds it spent and returns the
        // state to Loop once.
        if (m_PowerUpTimeLeft > 0) {
            m_PowerUpTimeLeft -= deltaTime;
        } else if (m_IsPlayingPowerUpMotion) {
            m_CurrentState = State::Loop;
            m_IsPlayingPowerUpMotion = false;
        }
    }
    if (walking != wasWalking || m_CurrentState != before)
        PlayStateMotion();
    // This asks for the end as soon as the touch is gone, but OnEndLongTap refuses during a loop
    // motion while grace time is left. A brief lift of the finger therefore does not stop the
    // swing.
    if (!(IsTouch && m_PowerUpReservedTimeLeft > 0))
        EndLongTap(CurrentMoveVec);
}

void WideSwingAttackLongTapSkillModule::PlayStateMotion() {
    m_IsCurrentMotionIsWalking = IsWalking();
    const bool walking = m_IsCurrentMotionIsWalking;
    // Handing the current time to the new clip lets the swing go on from the same point when it
    // changes between standing and walking.
    const float time = CurrentAnimationTime();
    switch (m_CurrentState) {
    case State::Loop2:
        PlayAction(walking ? MOTION_WALK_LOOP2 : MOTION_IDLE_LOOP2, 0, time);
        break;
    case State::Loop:
        // Loop and Start use the same motions and differ only in the second argument.
        PlayAction(walking ? MOTION_WALK_ST_LP : MOTION_IDLE_ST_LP, 1, time);
        break;
    case State::Start:
        PlayAction(walking ? MOTION_WALK_ST_LP : MOTION_IDLE_ST_LP, 0, time);
        break;
    case State::None:
        break;
    }
}

void WideSwingAttackLongTapSkillModule::OnPowerUp() {
    // PlayStateMotion picks the motion from the state, so the state has to be set first.
    m_CurrentState = State::Loop2;
    PlayStateMotion();
    m_IsPlayingPowerUpMotion = true;
    // A further power-up sets the time back to its maximum; the times do not add up.
    m_PowerUpTimeLeft = m_PowerUpMaxTime;
}

void WideSwingAttackLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    // No loop motion is running, so there is no closing swing to play and idle is queued instead.
    if (!IsCurrentLoopMotion()) {
        QueueAction(MotionKey::Idle);
        m_CurrentState = State::None;
        return;
    }
    // Keeps the swing alive through the grace time; Update asks again on later frames.
    if (m_PowerUpReservedTimeLeft > 0)
        return;
    if (IsWalking()) {
        if (m_Character)
            if (const Ptr<InertiaMove>& inertia = m_Character->Optional().InertiaMove.Module()) {
                // The movement of the animator's latest step is passed on as inertia, so a walking
                // swing does not stop dead. Without an animator the inertia is zero.
                const Handle<Animator> animator = m_Character->MainAnimator();
                inertia->SetInertia(animator ? animator->DeltaPosition() : Vector3::Zero(), INERTIA_RATE);
            }
        PlayAction(MOTION_WALK_END);
    } else {
        PlayAction(MOTION_IDLE_END);
    }
    m_CurrentState = State::None;
}

// Stops without a closing motion, since whatever caused the abort decides what plays next.
void WideSwingAttackLongTapSkillModule::OnAbortLongTap() {
    m_PowerUpReservedTimeLeft = 0;
    m_CurrentState = State::None;
}

Ptr<CharacterCommand> WideSwingAttackControl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_Module)
        return nullptr;
    if (info.controllType == ControllType::Move) {
        m_Module->CurrentMoveVec = info.currentPlayerDirection;
        return nullptr;
    }
    if (info.controllType != ControllType::Attack)
        return nullptr;
    // Update reads this flag each frame, while it changes here only with attack input. Input
    // without touch data counts as no touch.
    m_Module->IsTouch = info.currentTouchInfo && info.currentTouchInfo->enable();
    // A long tap powers up a swing that is already looping and still has reserved time; in other
    // cases it makes no command here.
    if (info.currentInputType == InputType::LongTap && m_Module->IsCurrentLoopMotion() &&
        m_Module->IsCurrentPowerUpReserved())
        return Make<WideSwingAttackPowerUpCommand>(Ptr<WideSwingAttackLongTapSkillModule>(m_Module.Get()));
    return nullptr;
}

void WideSwingAttackPowerUpCommand::Execute(Character& /*character*/) {
    if (m_Module)
        m_Module->OnPowerUp();
}

} // namespace Velk
