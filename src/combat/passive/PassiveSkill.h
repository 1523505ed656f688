#pragma once

#include "data/RecordsFwd.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

class AttackData;
class Character;
class ISkillModel;
class PassiveSkillTriggerChecker;
class PlayerUnit;
class PlayerUnitAbility;
struct HitProcessInfo;

/// The equipment slot that carries a passive skill; it picks the column its details add to.
VELK_ENUM(PassiveSkillOwnerType, MountMonster = 0, Weapon = 1, Accessory1 = 2, Accessory2 = 3);

/// One effect of a passive skill: counted while enabled, run once when its skill fires, or counted only during the
/// hits its target type names.
class PassiveSkillDetail final : public Object {
public:
    explicit PassiveSkillDetail(Ptr<PassiveSkillDetailModel> model);

    PassiveSkillTargetType TargetType() const;
    /// True outside the hit-limited target types; else the hit's skill or enemy must be of that kind.
    bool IsEnableAction(const Character& player, const Character& enemy, const AttackData& attackData) const;
    void OnPreDamageCalculate(const Character& player, const Character& enemy, const AttackData& attackData);
    void OnPostDamageCalculate();

    Ptr<PassiveSkillDetailModel> Model;
    bool IsEnable = false;
    bool IsOneShot = false;
    bool HasTargetLimitation = false;
};

/// One battle instance of a passive-skill record on a unit's player character: its details, its battle triggers,
/// whether it takes effect, and an optional duration.
class PassiveSkill final : public Object {
public:
    /// The checker of a battle trigger type (1001 and above); the plain checker, which never enables, for a type
    /// without one.
    static Ptr<PassiveSkillTriggerChecker> CreateTriggerChecker(PassiveSkillTriggerType type,
                                                                const std::vector<int32_t>& values);
    /// Appends the skill of the record, or ten silent pieces of it for a record with a remaining-HP-rate trigger.
    static void AddPassiveSkill(std::vector<Ptr<PassiveSkill>>& list, const Handle<Character>& owner,
                                const Ptr<PlayerUnitAbility>& ownerUnit, PassiveSkillTargetType targetType,
                                const Ptr<PassiveSkillModel>& model, PassiveSkillOwnerType ownerType);

    PassiveSkill(const Handle<Character>& owner, const Ptr<PlayerUnitAbility>& ownerUnit,
                 PassiveSkillTargetType targetType, const Ptr<PassiveSkillModel>& model,
                 PassiveSkillOwnerType ownerType);
    PassiveSkill(const Handle<Character>& owner, const Ptr<PlayerUnitAbility>& ownerUnit,
                 PassiveSkillTargetType targetType, const std::vector<Ptr<PassiveSkillDetailModel>>& details,
                 const std::vector<Ptr<PassiveSkillTriggerModel>>& triggers, PassiveSkillOwnerType ownerType);

    /// False exactly when the duration ran out in this call.
    bool TickDuration(float deltaTime);
    /// Whether a hit of that skill would meet every trigger: a bullet's choice of skills.
    bool TestPreDamageTrigger(const ISkillModel* skill) const;
    /// Lets the hit fire the pre-damage triggers and the hit-limited details; true when the skill applies to it.
    bool PreDamageCalclate(Character& player, Character& enemy, HitProcessInfo& hit, AttackData& attackData);
    /// Switches the hit-limited details off again.
    void PostDamageCalclate();
    void OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>& prevUnit);
    void OnDestroy();
    /// Asks the owner's unit to refresh the statuses.
    void UpdatePassiveSkillStatus();

    bool IsPermanent() const { return m_TriggerCheckers.empty(); }
    bool HasDuration() const { return IsEnableDurationSetting; }
    float Duration() const { return m_Duration; }
    const std::vector<Ptr<PassiveSkillTriggerChecker>>& TriggerCheckers() const { return m_TriggerCheckers; }

    Handle<Character> Owner;
    PassiveSkillTargetType TargetType{};
    Ptr<PassiveSkillModel> Model;
    std::vector<Ptr<PassiveSkillDetail>> Details;
    PassiveSkillOwnerType OwnerType = PassiveSkillOwnerType::MountMonster;
    Weak<PlayerUnitAbility> OwnerUnit;
    bool IsEnable = false;
    bool IsGlobalTime = false;
    bool IsEnableDurationSetting = false;
    bool IsDamageTrigger = false;
    bool IsSilent = false;
    Action<Ptr<PassiveSkill>> onEnable;

private:
    void Construct(const std::vector<Ptr<PassiveSkillDetailModel>>& details,
                   const std::vector<Ptr<PassiveSkillTriggerModel>>& triggers);
    void OnToggleTrigger();
    void ExecuteOneShotDetails();
    void ReleaseOneShotCheckers();

    std::vector<Ptr<PassiveSkillTriggerChecker>> m_TriggerCheckers;
    float m_MaxDuration = 0;
    float m_Duration = 0;
    bool m_ImmediatelyEnd = false;
};

} // namespace Velk
