#pragma once

#include "actors/skills/SkillModule.h"
#include "combat/status/ModuleExtraStatus.h"

namespace Velk {

/// A held rush whose motion speeds up the longer the unit pays SP for it. SP owed is paid in whole points each frame;
/// the fraction paid ahead is carried, also into the next rush.
class StrikeSpeedRushLongTapSkillModule final : public SkillModule, public ITickModule, public IExtraStatusModule {
public:
    enum class State : int32_t {
        None = 0,
        Start = 1,
        Loop = 2,
        End = 3
    };

    static constexpr int MIN_SPEED_VALUE_INDEX = 0;
    static constexpr int MAX_SPEED_VALUE_INDEX = 1;
    static constexpr int TOTAL_CONSUMED_SP_RATE_TO_MAX_SPEED_INDEX = 2;
    static constexpr int CONSUMED_SP_RATE_PER_SEC_INDEX = 3;
    static constexpr int CONSUMED_SP_RATE_ON_START = 4;
    static constexpr int VALUE_COUNT = 5;

    bool CanUseSkill() const override;
    int RequiredStatusCount() const override { return 1; }
    std::string CheckValues() const override;
    int GetConsumedSpOnStart() const;
    void CalcExtraStatus(CharacterStatusMainMember& mainStatusRate,
                         CharacterStatusRegionMember& regionStatusRate) override;
    /// The sequence-speed bonus that the loop gives now.
    float CurrentSpeedBonus() const;

    State CurrentState = State::None;

protected:
    void OnAttachModule(Character& character) override;
    void OnDetach() override;
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnKeepLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override;

private:
    void Update() override;
    void OnMotionFinish();
    void UpdateExtraStatus();

    float m_TotalConsumedSpRate = 0;
    float m_CurrentConsumedSp = 0;
    float m_MinSpeedValue = -0.6f;
    float m_MaxSpeedValue = 1.2f;
    float m_TotalConsumedSpRateToMaxSpeed = 0.65f;
    float m_ConsumedSpRatePerSec = 0.2f;
    float m_ConsumedSpRateOnStart = 0.15f;
};

/// A flight paid on take-off that turns into an attack when the unit touches an enemy; a tap during the landing, or
/// soon after the contact attack, plays the follow-up attack.
class StrikeGriderAttackLongTapSkillModule final : public SkillModule, public ITickModule {
public:
    enum class State : int32_t {
        None = 0,
        Start = 1,
        Fly = 2,
        End = 3,
        AttackOnHit = 4,
        AttackOnTap = 5
    };

    static constexpr int MOTION_FLYING = 0;
    static constexpr int MOTION_ATTACK_ON_HIT = 1;
    static constexpr int MOTION_ATTACK_ON_TAP = 2;
    static constexpr int TAP_RESERVED_TIME_VALUE_INDEX = 1;

    bool CanUseSkill() const override;
    int RequiredStatusCount() const override { return 3; }
    int GetConsumedSpOnFlying() const { return m_ConsumeSp; }
    /// A tap that the control let through.
    void OnTap();
    void OnHit(const Handle<Character>& other);

    State CurrentState = State::None;
    float TapReservedTimeLeft() const { return m_TapReservedTimeLeft; }
    float CanTapAttackTimeLeft() const { return m_CanTapAttackTimeLeft; }

protected:
    void OnAttachModule(Character& character) override;
    void OnDetach() override;
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnKeepLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override;

private:
    void Update() override;
    void PlayTapAttack();

    float m_TapReservedTimeLeft = 0;
    float m_CanTapAttackTimeLeft = 0;
    int m_ConsumeSp = 20;
    float m_TapReservedMaxTime = 0.3f;
    Subscription m_Contact;
};

/// Lets an action-channel tap reach the glider while it lands or attacks on contact.
class StrikeGriderAttackControl final : public SkillModuleControl<StrikeGriderAttackLongTapSkillModule> {
public:
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;
};

class StrikeGriderAttackTapCommand final : public SkillModuleCommand<StrikeGriderAttackLongTapSkillModule> {
public:
    using SkillModuleCommand::SkillModuleCommand;
    void Execute(Character& character) override;
};

} // namespace Velk
