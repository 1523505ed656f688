/*
 * Runs two held skills as small state machines: a rush that gains speed while SP is drained, and a
 * flight that becomes an attack on contact. The long-tap callbacks start, hold and end a skill,
 * while Update follows the animation clip and moves the state on when looping begins or stops. The
 * rush gives its speed to the character through the extra-status interface, so its state changes
 * are followed by a status refresh. The flight takes contacts from a character event and taps from
 * its control and command, and joins the two through short timers.
 */
#include "actors/skills/StrikeSkillModules.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"

namespace Velk {

namespace {

constexpr float PER_CENT = 0.01f;
constexpr float MILLISECONDS = 0.001f;

float DeltaTime() {
    return static_cast<float>(Clock::DeltaTime());
}

} // namespace

// Speed rush.

void StrikeSpeedRushLongTapSkillModule::OnAttachModule(Character& character) {
    // The status holds this module as a source of extra status from here on, so OnDetach has to
    // take it out again.
    if (const Ptr<CharacterStatus> status = character.Status())
        status->RegisterExtraStatus(Ptr<IExtraStatusModule>(this));
}

void StrikeSpeedRushLongTapSkillModule::OnDetach() {
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->UnregisterExtraStatus(Ptr<IExtraStatusModule>(this));
}

std::string StrikeSpeedRushLongTapSkillModule::CheckValues() const {
    // CurrentSpeedBonus divides by this rate, so zero or less is reported here as an error text;
    // an empty string means the values are usable.
    if (m_TotalConsumedSpRateToMaxSpeed <= 0)
        return "its rate to full speed is not above 0";
    return {};
}

void StrikeSpeedRushLongTapSkillModule::OnInitSkillModel() {
    // The values are taken all or none: a record with fewer than VALUE_COUNT entries leaves the
    // member defaults in force.
    if (!m_PlayerSkillModuleModel || m_PlayerSkillModuleModel->Values.size() < VALUE_COUNT)
        return;
    // The record gives speed as a percentage of normal, and subtracting 1 turns it into a bonus:
    // 40 becomes -0.6, slower than normal, and 220 becomes 1.2.
    m_MinSpeedValue = static_cast<float>(GetSkillModuleValue(MIN_SPEED_VALUE_INDEX)) * PER_CENT - 1;
    m_MaxSpeedValue = static_cast<float>(GetSkillModuleValue(MAX_SPEED_VALUE_INDEX)) * PER_CENT - 1;
    m_TotalConsumedSpRateToMaxSpeed =
        static_cast<float>(GetSkillModuleValue(TOTAL_CONSUMED_SP_RATE_TO_MAX_SPEED_INDEX)) * PER_CENT;
    m_ConsumedSpRatePerSec = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_RATE_PER_SEC_INDEX)) * PER_CENT;
    m_ConsumedSpRateOnStart = static_cast<float>(GetSkillModuleValue(CONSUMED_SP_RATE_ON_START)) * PER_CENT;
}

int StrikeSpeedRushLongTapSkillModule::GetConsumedSpOnStart() const {
    // The cast drops the fraction: a rate of 0.15 with 130 maximum SP gives 19.5, so 19 is
    // charged. CanUseSkill tests this same number, which keeps check and payment in step.
    return static_cast<int>(m_ConsumedSpRateOnStart * static_cast<float>(SpMax()));
}

bool StrikeSpeedRushLongTapSkillModule::CanUseSkill() const {
    return CanPaySp(static_cast<float>(GetConsumedSpOnStart()));
}

void StrikeSpeedRushLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    CurrentState = State::Start;
    // Clearing the total makes the new rush begin at the minimum speed again.
    m_TotalConsumedSpRate = 0;
    TurnToTarget();
    // The callback may arrive in a state other than End; OnMotionFinish ignores it then.
    PlayAction(0, 0, 0, {this, [this] { OnMotionFinish(); }});
    PaySp(GetConsumedSpOnStart());
}

void StrikeSpeedRushLongTapSkillModule::Update() {
    if (CurrentState == State::Start) {
        // The speed bonus starts with the looping part of the clip, so the status is refreshed at
        // the moment the state changes.
        if (CurrentClipIsLooping()) {
            CurrentState = State::Loop;
            UpdateExtraStatus();
        }
    } else if (CurrentState == State::Loop || CurrentState == State::End) {
        // In Loop the bonus grows with the SP drained, so the status must be recalculated each
        // frame. In End the recalculation finds no bonus and takes the speed away.
        UpdateExtraStatus();
    }
}

void StrikeSpeedRushLongTapSkillModule::OnKeepLongTap(const Vector3& /*moveVec*/) {
    // This callback may see the looping clip before Update does, so it makes the same change from
    // Start to Loop. Nothing is drained until then.
    if (CurrentState != State::Loop) {
        if (!CurrentClipIsLooping())
            return;
        CurrentState = State::Loop;
    }
    const float deltaTime = DeltaTime();
    m_CurrentConsumedSp += m_ConsumedSpRatePerSec * static_cast<float>(SpMax()) * deltaTime;
    // Rounding up pays ahead and leaves a negative balance. With 0.32 SP due per frame, the first
    // frame pays 1 and leaves -0.68; the next two pay nothing, and the fourth reaches 0.28 and
    // pays 1 again.
    if (const int owed = static_cast<int>(std::ceil(m_CurrentConsumedSp)); owed > 0) {
        PaySp(owed);
        m_CurrentConsumedSp -= static_cast<float>(owed);
    }
    // Progress to full speed follows time rather than the rounded payments, and leaves out the
    // starting cost. With the default rates, 0.65 at 0.2 per second takes 3.25 seconds.
    m_TotalConsumedSpRate += m_ConsumedSpRatePerSec * deltaTime;
    if (Sp() == 0)
        EndLongTap();
}

void StrikeSpeedRushLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    if (CurrentState == State::Start) {
        // A release before the loop has no loop to leave, so idle is queued and the state cleared
        // at once. The starting cost stays paid.
        QueueAction(MotionKey::Idle);
        CurrentState = State::None;
    } else if (CurrentState == State::Loop) {
        if (m_Character)
            m_Character->LoopEnd();
        // The state waits in End until OnMotionFinish clears it.
        CurrentState = State::End;
    }
}

void StrikeSpeedRushLongTapSkillModule::OnMotionFinish() {
    if (CurrentState != State::End)
        return;
    CurrentState = State::None;
    UpdateExtraStatus();
}

void StrikeSpeedRushLongTapSkillModule::OnAbortLongTap() {
    CurrentState = State::None;
    UpdateExtraStatus();
}

float StrikeSpeedRushLongTapSkillModule::CurrentSpeedBonus() const {
    if (CurrentState != State::Loop)
        return 0;
    // The rate is capped at 1, so holding on past full speed adds nothing. With the default
    // values, a total of 0.325 is half of 0.65 and gives -0.6 + 0.5 * 1.8 = 0.3.
    const float rate =
        std::min(m_TotalConsumedSpRate, m_TotalConsumedSpRateToMaxSpeed) / m_TotalConsumedSpRateToMaxSpeed;
    return m_MinSpeedValue + rate * (m_MaxSpeedValue - m_MinSpeedValue);
}

void StrikeSpeedRushLongTapSkillModule::CalcExtraStatus(CharacterStatusMainMember& mainStatusRate,
                                                        CharacterStatusRegionMember& /*regionStatusRate*/) {
    if (CurrentState == State::Loop)
        mainStatusRate.SeqSpeedRate.Add(CurrentSpeedBonus());
}

void StrikeSpeedRushLongTapSkillModule::UpdateExtraStatus() {
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->UpdateExtraStatus();
}

// Glider attack.

void StrikeGriderAttackLongTapSkillModule::OnAttachModule(Character& character) {
    m_Contact = character.onContactCharacter.Subscribe(this, &StrikeGriderAttackLongTapSkillModule::OnHit);
}

void StrikeGriderAttackLongTapSkillModule::OnDetach() {
    m_Contact = {};
}

void StrikeGriderAttackLongTapSkillModule::OnInitSkillModel() {
    // The cost comes from the status record of the flying motion. Without status records, or
    // without the reserved-time value, the member defaults stay.
    if (!m_SkillModuleStatusModels.empty())
        m_ConsumeSp = m_SkillModuleStatusModels[MOTION_FLYING]->PlayerSkillStatus()->ConsumedSp;
    int value = 0;
    if (TryGetSkillModuleValue(TAP_RESERVED_TIME_VALUE_INDEX, value))
        m_TapReservedMaxTime = static_cast<float>(value) * MILLISECONDS;
}

bool StrikeGriderAttackLongTapSkillModule::CanUseSkill() const {
    return CanPaySp(static_cast<float>(m_ConsumeSp));
}

// Nothing is paid here; the cost falls due in OnKeepLongTap when the clip begins to loop.
void StrikeGriderAttackLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    PlayAction(MOTION_FLYING);
    TurnToTarget();
    CurrentState = State::Start;
}

void StrikeGriderAttackLongTapSkillModule::OnKeepLongTap(const Vector3& /*moveVec*/) {
    if (CurrentState != State::Start)
        return;
    // Moving to Fly closes this branch through the check above, so a flight is paid for once.
    // Until then the SP may still fall below the cost, and the start is then aborted.
    if (CurrentClipIsLooping()) {
        PaySp(m_ConsumeSp);
        CurrentState = State::Fly;
    } else if (!CanUseSkill()) {
        AbortLongTap();
    }
}

void StrikeGriderAttackLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    if (CurrentState == State::Fly) {
        if (m_Character)
            m_Character->LoopEnd();
        // Landing still counts as flight for OnHit, so a contact during End can start an attack.
        CurrentState = State::End;
    } else if (CurrentState == State::Start) {
        AbortLongTap();
    }
}

void StrikeGriderAttackLongTapSkillModule::OnAbortLongTap() {
    CurrentState = State::None;
}

void StrikeGriderAttackLongTapSkillModule::OnHit(const Handle<Character>& other) {
    // Leaving Fly and End on the first accepted contact keeps further contacts from restarting the
    // attack.
    if (CurrentState != State::Fly && CurrentState != State::End)
        return;
    if (!other || other->GroupType() == CharacterGroup::Player)
        return;
    m_CanTapAttackTimeLeft = m_TapReservedMaxTime;
    // A tap made during the landing is still waiting, so the follow-up plays at once and the
    // contact attack is skipped.
    if (CurrentState == State::End && m_TapReservedTimeLeft > 0) {
        PlayTapAttack();
        return;
    }
    PlayAction(MOTION_ATTACK_ON_HIT);
    CurrentState = State::AttackOnHit;
}

// A tap acts at once after a contact attack while its window is open. During the landing it is
// only remembered for m_TapReservedMaxTime, and OnHit uses it if a contact comes in that time.
void StrikeGriderAttackLongTapSkillModule::OnTap() {
    if (CurrentState == State::AttackOnHit && m_CanTapAttackTimeLeft > 0)
        PlayTapAttack();
    else if (CurrentState == State::End)
        m_TapReservedTimeLeft = m_TapReservedMaxTime;
}

void StrikeGriderAttackLongTapSkillModule::PlayTapAttack() {
    PlayAction(MOTION_ATTACK_ON_TAP);
    CurrentState = State::AttackOnTap;
}

void StrikeGriderAttackLongTapSkillModule::Update() {
    const float deltaTime = DeltaTime();
    const auto countDown = [deltaTime](float& timeLeft) {
        if (timeLeft > 0)
            timeLeft -= deltaTime;
    };
    if (CurrentState == State::Fly) {
        // The clip can leave its loop without a release, and this brings the state to End in that
        // case too.
        if (!CurrentClipIsLooping()) {
            CurrentState = State::End;
            countDown(m_TapReservedTimeLeft);
        }
    } else if (CurrentState == State::AttackOnHit) {
        countDown(m_CanTapAttackTimeLeft);
    } else if (CurrentState == State::End) {
        countDown(m_TapReservedTimeLeft);
    }
    // Another motion has taken over from the attack sequence, so the skill gives up its state and
    // later contacts and taps are ignored.
    if (CurrentState != State::None && m_Character && m_Character->CurrentSequenceType() != MotionKey::Attack)
        CurrentState = State::None;
}

Ptr<CharacterCommand> StrikeGriderAttackControl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_Module || info.controllType != ControllType::Attack || info.currentInputType != InputType::Tap)
        return nullptr;
    using State = StrikeGriderAttackLongTapSkillModule::State;
    const State state = m_Module->CurrentState;
    // Taps matter to the glider in these two states; in the others no command is made.
    if (state != State::End && state != State::AttackOnHit)
        return nullptr;
    return Make<StrikeGriderAttackTapCommand>(Ptr<StrikeGriderAttackLongTapSkillModule>(m_Module.Get()));
}

void StrikeGriderAttackTapCommand::Execute(Character& /*character*/) {
    if (m_Module)
        m_Module->OnTap();
}

} // namespace Velk
