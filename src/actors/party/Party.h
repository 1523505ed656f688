#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "framework/core/Locker.h"

namespace Velk {

class PlayerController;
class ISkillModel;
struct PlayerStepSkillModel;

/// The part of a party unit's character that takes part in a change of the controlled unit: the cool time, the
/// change-out of the outgoing unit, the change-in of the incoming one, the hand-over of battle, lock-on and targeting,
/// and the SP regeneration while the unit waits.
class Party : public CharacterModule {
public:
    static constexpr float DefaultCoolTimeSec = 10;
    static constexpr float OnWinceCoolTimeSec = 30;
    static constexpr int ChangeInInvincibleTimeOnDied = 3;
    static constexpr float FORCED_CHANGE_SEC = 10;
    static constexpr float CHANGE_OUT_FADE_RATE = 2;
    static constexpr float RECOVERY_PER_SEC = 2;

    /// Keeps the first step skill of type ChangeInAttack.
    void InitializeChangeInSequence(const std::vector<Ptr<PlayerStepSkillModel>>& stepSkills);

    bool CanChange() const;
    bool CanChangeFrom() const;
    bool IsActiveCoolTime() const { return m_CoolTimeLeftSec > 0 && m_IsFinishedChangeOut; }
    void UpdateCoolTime(float seconds);
    void StartCoolTime();
    void ClearCoolTime();
    /// Adds 2 SP a second of the frame's delta time, whatever is passed.
    void UpdateSp(float seconds);
    bool IsWinceCoolTime() const { return m_CoolTimeMaxSec == OnWinceCoolTimeSec; }
    float RemainingCoolTimeRate() const { return m_CoolTimeMaxSec > 0 ? m_CoolTimeLeftSec / m_CoolTimeMaxSec : 0; }
    float CoolTimeLeftSec() const { return m_CoolTimeLeftSec; }
    int GetTotalChangeCount() const { return m_TotalChangeCount; }
    void ResetTotalChangeCount() { m_TotalChangeCount = 0; }
    bool IsFinishedChangeOut() const { return m_IsFinishedChangeOut; }
    bool IsPlayingChangeMotion() const { return m_IsPlayingChangeMotion; }
    void ForceRefreshChange();

    /// The outgoing half.
    void ChangeTo(const Handle<Character>& changeTo, bool isAction, bool isChangeOut, bool isAttachInvincible);
    /// The incoming half.
    void ChangeFrom(const Handle<Character>& changeFrom, bool isAction, bool isAttachInvincible);
    void AttachInvincibleBuffOnPartyChange();

    Action<> onChangeCoolTime;

protected:
    void OnAttach(Character& character) override;

private:
    class PlayerControllerLocker;

    Routine ReservedChangeOut();
    Routine DeathChangeOut();
    Routine Fade(float rate);
    Routine WaitIdleThenChangeFrom(Handle<Character> changeFrom);
    Routine DeferredChangeFrom(Handle<Character> changeFrom, bool isAction, bool isAttachInvincible);
    void OnCompleteChangeOut();
    void OnCompleteChangeIn(const Handle<Character>& changeFrom);
    void TakeControlLock();
    void ReleaseControlLock();

    Ptr<Locker> m_PlayerActionLocker;
    Ptr<PlayerControllerLocker> m_LockerHandler;
    Ptr<LockHandle> m_PlayerActionLockHandle;
    float m_ChangeOutFadeTimeSqr = CHANGE_OUT_FADE_RATE;
    float m_DiedFadeTimeSqr = 1.0f / 3;
    Handle<Character> m_Character;
    Handle<PlayerController> m_PlayerCtrl;
    float m_CoolTimeLeftSec = 0;
    float m_CoolTimeMaxSec = DefaultCoolTimeSec;
    Ptr<ISkillModel> m_ChangeInSkill;
    bool m_IsFinishedChangeOut = true;
    RoutineHandle m_ChangeOutCoroutine;
    bool m_IsPlayingChangeMotion = false;
    std::function<void()> m_OnEndChangOutMotion;
    int m_TotalChangeCount = 0;
    float m_SpRecoveryValue = 0;
};

/// Starts a change on the outgoing character, whose `Party` module carries it out.
class CharacterChangeCommand final : public CharacterCommand {
public:
    CharacterChangeCommand(Handle<Character> changeTo, bool isAction, bool isChangeOut, bool isAttachInvincible)
        : changeTo(std::move(changeTo)), isAction(isAction), isChangeOut(isChangeOut),
          isAttachInvincible(isAttachInvincible) {}
    void Execute(Character& character) override;

    Handle<Character> changeTo;
    bool isAction;
    bool isChangeOut;
    bool isAttachInvincible;
};

} // namespace Velk
