#pragma once

#include "ingame/flow/InGameManager.h"

namespace Velk {

class Character;
class PassiveSkill;
class PlayerUnit;
struct UnitAdditionalDataModel;
struct UserPartyUnitModel;

/// The passive skills of a unit (from its mount monster, weapon and two accessories), kept in step with its
/// characters. It ticks the skills that run on the in-game clock.
class PlayerUnitAbility : public Object, public IInGameTick {
public:
    static constexpr std::size_t SKILL_CAPACITY = 16;

    ~PlayerUnitAbility() override;

    void SetUnit(const Ptr<UserPartyUnitModel>& unit, const Handle<Character>& player, const Handle<Character>& left,
                 const Handle<Character>& right);
    /// Without an entry for the unit it keeps no passive skills and subscribes to nothing.
    void SetPassiveSkills(const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData);
    const std::vector<Ptr<Velk::PassiveSkill>>& PassiveSkillList() const { return m_UnitPassiveSkillList; }
    void UpdatePassiveSkillStatus();
    /// Each in-game tick: the enabled skills on global time count their durations down; one that runs out refreshes
    /// the statuses.
    void Update(float deltaTime) override { TickGlobalTime(deltaTime); }
    void TickGlobalTime(float deltaTime);
    /// The player's passive-skill module is gone: the skills end and the ticks stop.
    void OnDestroy();

    Action<Ptr<Velk::PassiveSkill>> onEnablePassiveSkill;

private:
    Ptr<UserPartyUnitModel> m_UserPartyUnit;
    std::vector<Ptr<Velk::PassiveSkill>> m_UnitPassiveSkillList;
    Handle<Character> m_Player;
    Handle<Character> m_OptionMonsterLeft;
    Handle<Character> m_OptionMonsterRight;
    bool m_IsPassiveSkillDamageTriggerApplying = false;
    Subscription m_ChangeUnit;
    bool m_IsTickReceiver = false;
};

} // namespace Velk
