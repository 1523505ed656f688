#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

class AttackData;
class BulletPassiveSkillStatus;
class IPassiveSkillStatusSet;
class ISkillModel;
class PassiveSkill;
class PlayerUnitAbility;
struct AdditionalEffectModel;
struct HitProcessInfo;
struct UserPartyUnitModel;

/// The summed enabled passive skills of a unit, as its battle numbers read them: the details go to one column per
/// equipment owner. A unit without a party unit sums into the empty set: every value 0.
class PassiveSkillStatus final : public Object, public ForwardedPassiveSkillValues<IPassiveSkillStatus> {
public:
    explicit PassiveSkillStatus(const Ptr<UserPartyUnitModel>& userPartyUnit);

    /// A status without a party unit, updated once with the skills.
    static Ptr<PassiveSkillStatus> CreatePassiveSkill(const Handle<Character>& target,
                                                      PassiveSkillTargetType targetType,
                                                      const std::vector<Ptr<PassiveSkill>>& skills);

    /// Re-sums the enabled details of the enabled skills that count for the target, and tells `OnChangedValue`.
    void Update(const Handle<Character>& target, PassiveSkillTargetType targetType,
                const std::vector<Ptr<PassiveSkill>>& skills);
    /// Ticks the enabled skills of limited duration; true when one of them ran out.
    bool TickPassiveSkillDuration();
    void Reset();

    Action<>& OnChangedValue() override { return m_OnChangedValue; }

private:
    const IPassiveSkillValue& Values() const override;

    Action<> m_OnChangedValue;
    std::vector<Ptr<PassiveSkill>> m_EnabledDurationPassiveSkillList;
    Ptr<IPassiveSkillStatusSet> m_PassiveSkillStatusSet;
};

/// The passive skills of a player character's unit: their status, their steps around each hit, the status effects
/// they add to its hits, and the passive status of each bullet it fires.
class PassiveSkillModule : public CharacterModule, public ITickModule {
public:
    /// The ids of the three status effects that passive skills add to hits.
    static constexpr int32_t POISON_EFFECT_ID = 2000000001;
    static constexpr int32_t INCINERATION_EFFECT_ID = 2000000002;
    static constexpr int32_t FREEZE_EFFECT_ID = 2000000003;

    explicit PassiveSkillModule(Ptr<UserPartyUnitModel> userPartyUnit);

    const Ptr<PassiveSkillStatus>& Status() const { return m_Status; }
    void SetPlayerUnitAbility(const Ptr<PlayerUnitAbility>& ability) { m_PlayerUnitAbility = ability; }
    /// The unit ability's skills; none without one.
    const std::vector<Ptr<PassiveSkill>>& PassiveSkills() const;
    void OnUpdateValue(const Action<>& handler, bool add);
    /// Ticks the durations; an expiry refreshes the unit.
    void Update() override;

    /// Lets the skills that a hit triggers act on it, before its damage is computed; a skill that applies refreshes
    /// the statuses.
    void PreDamageCalculate(Character& player, Character& enemy, HitProcessInfo& hitProcessInfo,
                            AttackData& attackData);
    /// Appends the poison, incineration and freeze that the skills add to a hit; the same records while their sums
    /// stay.
    void SetAbnormalEffect(std::vector<Ptr<AdditionalEffectModel>>& effects);
    /// Ends what the hit triggered.
    void PostDamageCalculate();
    /// Re-sums the status and the live bullets' statuses from the unit's skills.
    void RefreshEnabledSkills(const std::vector<Ptr<PassiveSkill>>& skills);
    void UpdateEnabled() { RefreshEnabledSkills(PassiveSkills()); }
    /// The passive status a bullet of that skill carries: the unit's skills that are on, or that its hits would
    /// switch on.
    Ptr<IPassiveSkillStatus> CreateBulletPassiveSkillStatus(const Ptr<ISkillModel>& skill);
    /// A bullet that carried that passive status ended.
    void OnDestroyBullet(const Ptr<IPassiveSkillStatus>& status);
    /// The status of the permanent skills alone, summed over the unit; none without any.
    Ptr<IPassiveSkillStatus> CreatePermanentPassiveSkillStatus();
    PassiveSkillTargetType TargetType() const { return m_TargetType; }
    std::size_t LiveBulletStatusCount() const { return m_BulletPassiveSkillStatuses.size(); }

protected:
    void OnAttach(Character& character) override;
    void OnDestroy() override;

private:
    Ptr<AdditionalEffectModel> CurrentEffect(AdditionalEffectType type, int32_t id, Ptr<AdditionalEffectModel>& cache);

    Ptr<UserPartyUnitModel> m_UserPartyUnit;
    Handle<Character> m_Character;
    Ptr<PassiveSkillStatus> m_Status;
    PassiveSkillTargetType m_TargetType{};
    Weak<PlayerUnitAbility> m_PlayerUnitAbility;
    std::vector<Ptr<BulletPassiveSkillStatus>> m_BulletPassiveSkillStatuses;
    Ptr<AdditionalEffectModel> m_PoisonModel;
    Ptr<AdditionalEffectModel> m_IncinerationModel;
    Ptr<AdditionalEffectModel> m_FreezeModel;
    bool m_IsDamageTriggerApplying = false;
    std::vector<Ptr<PassiveSkill>> m_NoSkills;
};

} // namespace Velk
