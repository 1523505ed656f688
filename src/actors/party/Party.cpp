/*
 * Swaps the controlled character of a party and keeps each member's cool time and skill point
 * recovery. ChangeTo runs on the member that leaves: it starts the cool time, begins the
 * change-out, calls ChangeFrom on the member that enters and copies battle and targeting state
 * across. OnCompleteChangeOut is the common end of a change-out, and m_IsFinishedChangeOut lets it
 * take effect once per change. That flag and m_IsPlayingChangeMotion also decide how ChangeFrom
 * treats a member that is called back before it has left.
 */
#include "actors/party/Party.h"

#include "actors/character/Character.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/ControlLinks.h"
#include "actors/control/PlayerController.h"
#include "actors/players/BattleModule.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingSelector.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

/// Switches the owner's controller off while the lock is held.
class Party::PlayerControllerLocker final : public Object, public ILockerHandler {
public:
    explicit PlayerControllerLocker(Handle<PlayerController> controller) : m_Controller(std::move(controller)) {}
    void OnLocked(Locker& /*locker*/) override {
        if (m_Controller)
            m_Controller->SetEnabled(false);
    }
    void OnUnlocked(Locker& /*locker*/) override {
        if (m_Controller)
            m_Controller->SetEnabled(true);
    }

private:
    Handle<PlayerController> m_Controller;
};

namespace {

bool IsKnockedAbout(CharacterState state) {
    return state == CharacterState::Wince || state == CharacterState::BigWince || state == CharacterState::Blow ||
           state == CharacterState::Down;
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

bool PartyChangeAllowed(const Character& character) {
    return CanPartyChangeNow(character);
}

} // namespace

void Party::OnAttach(Character& character) {
    m_Character = &character;
    m_PlayerCtrl = character.GetPlayerController();
    m_LockerHandler = Make<PlayerControllerLocker>(m_PlayerCtrl);
    m_PlayerActionLocker = Make<Locker>(Weak<ILockerHandler>(m_LockerHandler), 0);
    // Both fade members hold rates, in alpha per second, as Fade takes them: a fade-out time of
    // 0.5 seconds gives a rate of 2.
    m_ChangeOutFadeTimeSqr = CHANGE_OUT_FADE_RATE;
    m_CoolTimeMaxSec = DefaultCoolTimeSec;
    const float fadeOut = ClientConfig::GetChangeOutCharacterFadeOutTime();
    // A fade time of 0 or less ends the fade after death at once.
    m_DiedFadeTimeSqr = fadeOut > 0 ? 1 / fadeOut : std::numeric_limits<float>::infinity();
}

void Party::InitializeChangeInSequence(const std::vector<Ptr<PlayerStepSkillModel>>& stepSkills) {
    for (const Ptr<PlayerStepSkillModel>& skill : stepSkills) {
        if (skill && skill->Type == PlayerStepSkillType::ChangeInAttack) {
            m_ChangeInSkill = skill;
            return;
        }
    }
}

bool Party::CanChange() const {
    return m_Character && !m_Character->IsDead() && m_CoolTimeLeftSec <= 0 && PartyChangeAllowed(*m_Character) &&
           m_IsFinishedChangeOut;
}

// Neither death nor a running cool time counts here, unlike in CanChange: a dead member can still
// be changed from.
bool Party::CanChangeFrom() const {
    return m_Character && PartyChangeAllowed(*m_Character);
}

void Party::UpdateCoolTime(float seconds) {
    m_CoolTimeLeftSec -= seconds;
    onChangeCoolTime();
}

void Party::StartCoolTime() {
    m_CoolTimeLeftSec = m_CoolTimeMaxSec;
    onChangeCoolTime();
}

void Party::ClearCoolTime() {
    m_CoolTimeLeftSec = 0;
    onChangeCoolTime();
}

// Recovery follows Clock::DeltaTime, not the argument. Only whole points are handed out and the
// fraction is carried over: at 1.25 one point is added and 0.25 stays for the next frames.
void Party::UpdateSp(float /*seconds*/) {
    m_SpRecoveryValue += RECOVERY_PER_SEC * Clock::DeltaTime();
    if (m_SpRecoveryValue < 1 || !m_Character)
        return;
    const int whole = static_cast<int>(m_SpRecoveryValue);
    AddSp(*m_Character, whole);
    m_SpRecoveryValue -= static_cast<float>(whole);
}

void Party::TakeControlLock() {
    if (!m_PlayerActionLockHandle)
        m_PlayerActionLockHandle = m_PlayerActionLocker->HandledLock();
}

// The handle is emptied before it is disposed of, so a repeated call does nothing and the next
// TakeControlLock can lock again.
void Party::ReleaseControlLock() {
    if (m_PlayerActionLockHandle)
        std::exchange(m_PlayerActionLockHandle, nullptr)->Dispose();
}

// The lock goes first: completing stops a change-out that may still be waiting for an idle motion,
// and that routine would then never reach its own release.
void Party::ForceRefreshChange() {
    ReleaseControlLock();
    OnCompleteChangeOut();
}

// m_Character must be set, as it is used unchecked. Without a changeTo the member only leaves: no
// facing or state is passed on and the change is not counted.
void Party::ChangeTo(const Handle<Character>& changeTo, bool isAction, bool isChangeOut, bool isAttachInvincible) {
    Character& self = *m_Character;
    m_CoolTimeMaxSec = IsKnockedAbout(self.State()) ? OnWinceCoolTimeSec : DefaultCoolTimeSec;
    self.ClearCommand();
    // Cleared before either way out below, since OnCompleteChangeOut returns at once while it is
    // set.
    m_IsFinishedChangeOut = false;
    m_CoolTimeLeftSec = m_CoolTimeMaxSec;
    onChangeCoolTime();
    if (isAction)
        m_ChangeOutCoroutine = self.StartRoutine(isChangeOut ? ReservedChangeOut() : DeathChangeOut());
    else
        OnCompleteChangeOut();
    if (!changeTo)
        return;
    if (const Ptr<Party> incoming = changeTo->GetModule<Party>())
        incoming->ChangeFrom(m_Character, isAction, isAttachInvincible);
    const Ptr<Targeting> targeting = self.GetTargeting();
    Vector3 facing;
    if (targeting->HasTarget())
        facing = targeting->TargetPoint() - changeTo->RootTransform()->Position();
    else if (const Handle<Camera> camera = FindMainCamera())
        facing = camera->GetTransform()->Forward();
    // Height is dropped so that a target above or below does not tilt the character: an offset of
    // (3, 7, 4) gives the direction (0.6, 0, 0.8). A target straight overhead leaves nothing to
    // face, and the direction stays as it is.
    if (Flat(facing) != Vector3::Zero())
        changeTo->LookDirectionImmediately(Flat(facing).Normalized(), true);

    if (const auto battle = changeTo->GetModule<BattleModule>())
        if (const auto own = self.GetModule<BattleModule>())
            battle->CopyModuleStateFrom(*own);
    if (const auto lockOn = changeTo->GetModule<LockOnTargetingSelector>())
        if (const auto own = self.GetModule<LockOnTargetingSelector>())
            lockOn->CopyModuleStateFrom(*own);
    if (const auto selector = changeTo->GetModule<TargetingSelector>())
        if (const auto own = self.GetModule<TargetingSelector>())
            selector->CopyModuleStateFrom(*own);
    if (const auto combo = changeTo->GetModule<ComboHandler>())
        combo->Reset();
    ++m_TotalChangeCount;
}

Routine Party::ReservedChangeOut() {
    Character& self = *m_Character;
    TakeControlLock();
    SetPushBack(self, false, false);
    // The wait for an idle or run motion is bounded, so a long motion can delay the change-out by
    // no more than about this time.
    float forcedTime = FORCED_CHANGE_SEC;
    while (self.CurrentSequenceType() != MotionKey::Idle && self.CurrentSequenceType() != MotionKey::Run &&
           forcedTime > 0) {
        forcedTime -= Clock::DeltaTime();
        AbortLongTapSkill(self);
        co_await NextFrame();
    }
    SetChangeInvincible(self, true);
    ReleaseControlLock();
    // From here on a call to ChangeFrom is put off until the motion ends instead of cancelling the
    // change-out. Set before PlayAnimation, so that a completion from within the call can still
    // clear it.
    m_IsPlayingChangeMotion = true;
    const bool played = self.PlayAnimation(
        MotionKey::ChangeOut, 0, 0, true, 0, [this] { OnCompleteChangeOut(); }, [this] { OnCompleteChangeOut(); });
    if (!played) {
        OnCompleteChangeOut();
        co_return;
    }
    // The fade only changes the look. The motion's callbacks complete the change-out, and stop
    // this routine if it is still fading.
    co_await Fade(m_ChangeOutFadeTimeSqr);
}

Routine Party::DeathChangeOut() {
    co_await Fade(m_DiedFadeTimeSqr);
    OnCompleteChangeOut();
}

Routine Party::Fade(float rate) {
    float alpha = 1;
    while (alpha > 0) {
        // At rate 2 with frames of 0.25 seconds alpha goes 0.5, then 0. The 0 must stay the first
        // argument: an infinite rate times a frame time of 0 is NaN, for which std::max returns
        // its first argument, so the loop still ends.
        alpha = std::max(0.0f, alpha - rate * Clock::DeltaTime());
        SetTransparency(*m_Character, alpha);
        if (alpha > 0)
            co_await NextFrame();
    }
}

void Party::OnCompleteChangeOut() {
    if (m_IsFinishedChangeOut || !m_Character)
        return;
    Character& self = *m_Character;
    m_IsPlayingChangeMotion = false;
    m_IsFinishedChangeOut = true;
    SetPushBack(self, true, true);
    SetChangeInvincible(self, false);
    self.GetSceneObject()->SetActive(false);
    if (m_ChangeOutCoroutine.IsRunning())
        m_ChangeOutCoroutine.Stop();
    // Opaque again once the object is off, so the member is not still faded out when it next
    // enters.
    SetTransparency(self, 1);
    EnemiesSearchAgain();
    // Taken out before it is called, so a put-off change-in runs once and may be set anew.
    if (auto deferred = std::exchange(m_OnEndChangOutMotion, nullptr))
        deferred();
}

// Three cases: a member that has left enters now; one whose change-out has not reached its motion,
// a fade after death included, cancels it and stays; one in the middle of the motion enters after
// it ends.
void Party::ChangeFrom(const Handle<Character>& changeFrom, bool isAction, bool isAttachInvincible) {
    Character& self = *m_Character;
    if (m_IsFinishedChangeOut) {
        if (changeFrom)
            changeFrom->ClearCommand();
        SetPushBack(self, false, true);
        self.GetSceneObject()->SetActive(true);
        if (isAction && m_ChangeInSkill) {
            m_IsPlayingChangeMotion = true;
            PlaySkill(self, m_ChangeInSkill, true, true, 0, 0, [self = Handle<Party>(this), changeFrom] {
                if (self)
                    self->OnCompleteChangeIn(changeFrom);
            });
        } else {
            // Without an action, or without a change-in attack for the mount type, the change-in completes at once.
            OnCompleteChangeIn(changeFrom);
        }
        if (isAttachInvincible)
            AttachInvincibleBuffOnPartyChange();
        ResetGroundingSlope(self);
        return;
    }
    if (!m_IsPlayingChangeMotion) {
        if (m_ChangeOutCoroutine.IsRunning())
            m_ChangeOutCoroutine.Stop();
        SetPushBack(self, true, true);
        ReleaseControlLock();
        SetTransparency(self, 1);
        EnemiesSearchAgain();
        // Must be set before the routine starts, because its own call to ChangeFrom has to take
        // the branch for a finished change-out.
        m_IsFinishedChangeOut = true;
        self.StartRoutine(WaitIdleThenChangeFrom(changeFrom));
        return;
    }
    // The routine runs on InGameManager, since the member's own scene object has just been
    // switched off when this is called.
    m_OnEndChangOutMotion = [self = Handle<Party>(this), changeFrom, isAction, isAttachInvincible] {
        if (self && InGameManager::IsValid())
            InGameManager::I()->StartRoutine(self->DeferredChangeFrom(changeFrom, isAction, isAttachInvincible));
    };
}

Routine Party::DeferredChangeFrom(Handle<Character> changeFrom, bool isAction, bool isAttachInvincible) {
    // The call comes from the end of OnCompleteChangeOut; a frame's wait lets that return before
    // the member is switched on again.
    co_await NextFrame();
    ChangeFrom(changeFrom, isAction, isAttachInvincible);
}

Routine Party::WaitIdleThenChangeFrom(Handle<Character> changeFrom) {
    while (m_Character && m_Character->CurrentSequenceType() != MotionKey::Idle &&
           m_Character->CurrentSequenceType() != MotionKey::Run)
        co_await NextFrame();
    // The member never left, so it comes back without a change-in attack and without the
    // invincible buff.
    ChangeFrom(changeFrom, false, false);
}

void Party::OnCompleteChangeIn(const Handle<Character>& changeFrom) {
    m_IsPlayingChangeMotion = false;
    if (m_Character)
        SetPushBack(*m_Character, true, true);
    if (changeFrom)
        LeaveInteractiveObjects(*changeFrom);
}

void Party::AttachInvincibleBuffOnPartyChange() {
    if (m_Character)
        GrantChangeInvincible(*m_Character, ChangeInInvincibleTimeOnDied);
}

void CharacterChangeCommand::Execute(Character& character) {
    if (const Ptr<Party> party = character.GetModule<Party>())
        party->ChangeTo(changeTo, isAction, isChangeOut, isAttachInvincible);
}

} // namespace Velk
