#pragma once

#include "actors/skills/SkillModule.h"
#include "combat/status/ModuleExtraStatus.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/sequences/SequenceEvent.h"

namespace Velk {

/// A charge paid over a fixed time, movable while held. A full charge grants the hit boost: for 45 s the tap attacks
/// get larger volumes and extra hits. Releasing at the right moment opens a short window in which one tap pays the
/// rest of the charge at once.
class WideHitBoostLongTapSkillModule final : public SkillModule, public ITickModule, public IExtraStatusModule {
public:
    enum class State : int32_t {
        None = 0,
        Charging = 1,
        End = 2
    };

    static constexpr float QUICK_CHARGE_TIMING_START_RATE = 0.14f;
    static constexpr float QUICK_CHARGE_TIMING_END_RATE = 0.17f;
    static constexpr float QUICK_CHARGE_TIME_SEC = 0.5f;
    static constexpr float BOOST_TIME = 45;
    static constexpr int BOOST_RADIUS_RATE_INDEX = 0;
    static constexpr int BOOST_HIT_COUNT_INDEX = 1;
    static constexpr int CONSUMED_SP_RATE_INDEX = 2;
    static constexpr int BOOST_REQUIRED_TIME_INDEX = 3;
    static constexpr int MOTION_IDLE_START = 0;
    static constexpr int MOTION_IDLE_LOOP = 1;
    static constexpr int MOTION_IDLE_LOOP2 = 2;
    static constexpr int MOTION_IDLE_END = 3;
    static constexpr int MOTION_WALK_START = 4;
    static constexpr int MOTION_WALK_LOOP = 5;
    static constexpr int MOTION_WALK_LOOP2 = 6;
    static constexpr int MOTION_WALK_END = 7;

    bool CanUseSkill() const override;
    int RequiredStatusCount() const override { return 8; }
    std::string CheckValues() const override;
    bool CanQuickCharge() const { return m_QuickChargeTimeLeft > 0; }
    float GetChargeRate() const;
    void OnQuickCharge();
    void CalcExtraStatus(CharacterStatusMainMember& mainStatusRate,
                         CharacterStatusRegionMember& regionStatusRate) override;
    /// Before each skill action while a boost runs: only tap attacks are boosted.
    void UpdateHitBoostExtraStatus(const Ptr<ISkillModel>& skill);
    void EndHitBoost();

    State CurrentState = State::None;
    Vector3 CurrentMoveVec;
    float HitBoostTimeLeft() const { return m_HitBoostTimeLeft; }
    float QuickChargeTimeLeft() const { return m_QuickChargeTimeLeft; }
    float TotalConsumedSp() const { return m_TotalConsumedSpValue; }
    float RequiredConsumedSp() const { return m_RequiredConsumedSpValue; }
    bool IsPlayingSecondLoop() const { return m_IsCurrentPlayQuickChargeLoop; }
    bool IsCurrentHitBoostAction() const { return m_IsCurrentHitBoostAction; }

protected:
    void OnAttachModule(Character& character) override;
    void OnDetach() override;
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnKeepLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override { CurrentState = State::None; }

private:
    void Update() override;
    void OnCharacterDied();
    void PlayChargeMotion();
    void UpdateExtraStatus();
    bool IsWalking() const { return CurrentMoveVec.x != 0 || CurrentMoveVec.z != 0; }

    bool m_IsCurrentMotionIsWalking = false;
    bool m_IsCurrentPlayQuickChargeLoop = false;
    bool m_IsCharged = false;
    float m_HitBoostTimeLeft = 0;
    float m_QuickChargeTimeLeft = 0;
    float m_ConsumedSpValue = 0;
    float m_ConsumedSpRatePerSec = 0;
    float m_RequiredConsumedSpValue = 0;
    float m_TotalConsumedSpValue = 0;
    bool m_IsCurrentHitBoostAction = false;
    EffectLease m_HitBoostEffectHandler;
    bool m_ForceUpdateChargeMotion = false;
    float m_BoostRadiusRate = 0.5f;
    int m_BoostHitCount = 2;
    float m_ConsumedSpRate = 0.5f;
    float m_BoostRequiredTime = 5;
    Subscription m_PlayWithSkill;
    Subscription m_Died;
};

/// A spinning swing, movable while held, that goes on while the press is held and SP lasts. After a release a grace
/// time runs in which a new long press powers the swing up for a few seconds.
class WideSwingAttackLongTapSkillModule final : public SkillModule, public ITickModule {
public:
    enum class State : int32_t {
        Start = 0,
        Loop = 1,
        Loop2 = 2,
        None = 3
    };

    static constexpr int POWER_UP_MAX_TIME_INDEX = 0;
    static constexpr int CONSUMED_SP_PER_SEC_INDEX = 1;
    static constexpr int CONSUMED_SP_ON_START_INDEX = 2;
    static constexpr int POWER_UP_RESERVED_TIME_INDEX = 3;
    static constexpr int MOTION_IDLE_ST_LP = 0;
    static constexpr int MOTION_IDLE_LOOP2 = 1;
    static constexpr int MOTION_IDLE_END = 2;
    static constexpr int MOTION_WALK_ST_LP = 3;
    static constexpr int MOTION_WALK_LOOP2 = 4;
    static constexpr int MOTION_WALK_END = 5;
    static constexpr float INERTIA_RATE = 0.925f;

    bool CanUseSkill() const override;
    int RequiredValueCount() const override { return 3; }
    int RequiredStatusCount() const override { return 6; }
    void OnPowerUp();
    bool IsCurrentLoopMotion() const { return m_CurrentState == State::Loop || m_CurrentState == State::Loop2; }
    bool IsCurrentPowerUpReserved() const { return m_PowerUpReservedTimeLeft > 0; }
    int GetConsumedSpOnStart() const { return static_cast<int>(m_ConsumedSpValueOnStart); }
    State CurrentState() const { return m_CurrentState; }
    float PowerUpTimeLeft() const { return m_PowerUpTimeLeft; }

    Vector3 CurrentMoveVec;
    bool IsTouch = false;

protected:
    void OnAttachModule(Character& character) override;
    void OnDetach() override;
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override;

private:
    void Update() override;
    void CheckSequenceChange();
    void PlayStateMotion();
    bool IsWalking() const { return CurrentMoveVec.x != 0 || CurrentMoveVec.z != 0; }

    State m_CurrentState = State::None;
    float m_PowerUpTimeLeft = 0;
    float m_PowerUpMaxTime = 3;
    float m_PowerUpReservedTimeLeft = 0;
    float m_PowerUpReservedMaxTime = 1;
    bool m_IsPlayingPowerUpMotion = false;
    bool m_IsCurrentMotionIsWalking = false;
    float m_ConsumedSpValue = 0;
    float m_TotalConsumedSpValue = 0;
    float m_ConsumedSpValuePerSec = 20;
    float m_ConsumedSpValueOnStart = 20;
    Subscription m_SequenceChange;
};

/// Records the stick for the hit boost, and turns a tap in the quick-charge window into the quick charge.
class WideHitBoostControl final : public SkillModuleControl<WideHitBoostLongTapSkillModule> {
public:
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;
};

/// Records the stick and the held touch for the swing, and turns a long press in its grace time into the power-up.
class WideSwingAttackControl final : public SkillModuleControl<WideSwingAttackLongTapSkillModule> {
public:
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;
};

class WideHitBoostQuickChargeCommand final : public SkillModuleCommand<WideHitBoostLongTapSkillModule> {
public:
    using SkillModuleCommand::SkillModuleCommand;
    void Execute(Character& character) override;
};

class WideSwingAttackPowerUpCommand final : public SkillModuleCommand<WideSwingAttackLongTapSkillModule> {
public:
    using SkillModuleCommand::SkillModuleCommand;
    void Execute(Character& character) override;
};

} // namespace Velk
