#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/EventTimer.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

struct OptionMonsterSkillModel;
struct OptionMonsterSkillStatusModel;

/// Decides when a summoned companion vanishes: when it has not started its skill within 5 s, when its skill has run
/// for the skill's vanish wait time, or right after the skill ends when it has none; never in the middle of one of
/// the skill's no-vanish attacks.
class OptionMonsterSkillModule final : public CharacterModule, public ITickModule {
public:
    static constexpr float WAIT_TIME_UNTIL_VANISH_BEFORE_SKILL = 5;
    static constexpr float MOVE_BASE_SPEED_AFTER_SKILL = 0.8f;

    /// The controller has brought the companion out.
    void OnSummon();
    void ResetStatus();

    bool ShouldVanish() const { return m_ShouldVanish; }
    int LastAttackIndex() const { return m_LastAttackIndex; }

    Action<> onComp;
    Action<> onInvokeSkill;
    Action<> onVanish;
    /// A reservation waits or runs.
    bool IsReserveSkill = false;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;

private:
    void Update() override;
    void OnChageSequence();
    void OnPlayAction(MotionKey key, int index);
    void StartVanishEventForWait();
    void StartVanishEventForSkill();
    void CancelTimers();
    void Vanish();
    bool IsNoVanishmentAttack() const;

    Handle<Character> m_Character;
    Ptr<EventTimer::Reservation> m_VanishEventForWait;
    Ptr<EventTimer::Reservation> m_VanishEventForSkill;
    bool m_ShouldVanish = false;
    MotionKey m_LastSequenceType = MotionKey::None;
    int m_LastAttackIndex = -1;
    Ptr<OptionMonsterSkillModel> m_Skill;
    Ptr<OptionMonsterSkillStatusModel> m_SkillStatus;
    std::vector<Subscription> m_Subscriptions;
};

} // namespace Velk
