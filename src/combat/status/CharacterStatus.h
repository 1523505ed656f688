#pragma once

#include "combat/status/BattleStatus.h"
#include "combat/status/CharacterStatusMembers.h"
#include "data/RecordsFwd.h"
#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

namespace Engine {
class Transform;
}

namespace Velk {

class Character;
class EnchantStatus;
class IPassiveSkillStatus;
class ISkillModel;
class ITargetable;
class ModuleExtraStatus;
class IExtraStatusModule;
class BulletAttackStatus;

/// One body region of a character, with the modifier sources that its character binds to it.
class CharacterRegionStatus final : public Object, public IRegionBattleStatus, public Recycled {
public:
    /// A region with break points above 0 is breakable, and its detail volumes are switched on.
    CharacterRegionStatus(CharacterStatusRegionMember member, std::vector<Handle<Collider>> details, int breakPoint);

    int TotalDef() const;
    int TotalMagicDef() const;
    float GetElementValue(ElementalType type) const override;
    int Def() const override { return TotalDef(); }
    int MagicDef() const override { return TotalMagicDef(); }

    bool ContainsDetail(const Handle<Collider>& collider) const;
    void SetObjectActive(bool active);
    void Reset() { StatusMember.Reset(); }
    void Init(int maxDp, int def, int mdef, ElementalType element) { StatusMember.Init(maxDp, def, mdef, element); }
    void CopyElement(const CharacterRegionStatus& other) { StatusMember.CopyElementValues(other.StatusMember); }

    void SetEnchantStatus(Ptr<Velk::EnchantStatus> status) { m_EnchantStatus = std::move(status); }
    void SetExtraStatus(Ptr<ModuleExtraStatus> status) { m_ModuleExtraStatus = std::move(status); }
    void SetPassiveSkillStatus(Ptr<IPassiveSkillStatus> status) { m_PassiveSkillStatus = std::move(status); }
    const Ptr<IPassiveSkillStatus>& PassiveSkillStatus() const { return m_PassiveSkillStatus; }

    CharacterStatusRegionMember StatusMember;
    /// Empty for the main region.
    std::vector<Handle<Collider>> Details;
    int BreakPoint = 0;
    bool IsBreakable = false;

private:
    Ptr<Velk::EnchantStatus> m_EnchantStatus;
    Ptr<ModuleExtraStatus> m_ModuleExtraStatus;
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
};

/// A character's live battle numbers. HP and SP change only through these setters, which clamp and raise the change
/// events. Totals combine the base with the status effects, the passive skills and the extra-status modules whenever
/// they are read; none of those is stored into the base.
class CharacterStatus : public Object, public IBattleStatus, public Recycled {
public:
    CharacterStatus(int maxHp, int maxSp, int atk, int def, ElementalType elmt, int matk, int mdef, int hate, int fire,
                    int water, int thunder, int wind, int light, int dark, int poison, int highPoison, int deadlyPoison,
                    int adhesion, int paralysis, int freeze, int sleep, int oblivion, int fear, int anger,
                    int incineration);
    ~CharacterStatus() override;

    /// Also builds the enemy's body regions.
    static Ptr<CharacterStatus> CreateFrom(const EnemyUnitModel& enemyUnit, Character& character);
    static Ptr<CharacterStatus> CreateFrom(const UserCharacterModel& userCharacter);
    static Ptr<CharacterStatus> CreateFrom(const UserOptionMonsterModel& userOptionMonster);
    static Ptr<CharacterStatus> CreateFrom(const StatusHolderObjectModel& statusHolderObject);
    /// The merged numbers of the unit's character, mount monster, weapon and accessories. Throws, naming the unit,
    /// when the unit has no user character.
    static Ptr<CharacterStatus> CreateFrom(const UserPartyUnitModel& userPartyUnit);
    /// HP, SP and defence 1000000, the element given, everything else 0.
    static Ptr<CharacterStatus> CreateDummy(ElementalType elementalType);
    /// floor(rate100 / 100 × v).
    static int ApplyMergeRate(int v, int rate100);

    int Hp() const { return m_StatusMainMember.Hp.Value(); }
    /// Stores max(0, hp) capped at the maximum; raises `onUpdateHp` when `hp` differs from the HP before.
    void SetHp(int hp);
    int Sp() const { return m_StatusMainMember.Sp.Value(); }
    void SetSp(int sp);
    int HpMax() const { return m_StatusMainMember.HpMax(); }
    int SpMax() const { return m_StatusMainMember.SpMax(); }
    float HpRate() const;
    float SpRate() const;
    float PrevSpRate() const;
    int PrevHp = 0;
    int PrevSp = 0;
    /// Raises `onUpdateHp`, then `onUpdateSp`.
    void UpdateStatus();

    bool CanUseSp(float cost) const { return cost <= static_cast<float>(Sp()); }
    bool CanUseSp(const ISkillModel& skill) const { return Sp() >= CalcConsumedSp(skill); }
    /// A flick skill costs at least 1 after the passive skills; any other skill its record's cost.
    int CalcConsumedSp(const ISkillModel& skill) const;
    /// Lowers SP by `sp` (not below 0) and raises `onConsumeSp` with the amount asked for.
    void ConsumeSp(int sp);

    int TotalAtk() const;
    int TotalMagicAtk() const;
    float TotalAtkSpdRate() const;
    float TotalMoveSpeedRate() const;
    /// The rate that the move total's base and passive share are multiplied by; only with status effects.
    float MoveSpeedRateFactor() const;
    float TotalSeqSpdRate() const;
    int TotalCrtProbability() const;
    float TotalCrtDamage() const;
    float TotalRecoverSpRate() const;
    float TotalBreakAtkRate() const;
    float TotalOpmonSkillCoolTime() const;
    float TotalConsumedSpRate() const;
    int TotalBaseHatePoint() const { return m_StatusMainMember.BaseHatePoint(); }
    float ColliderRadiusRate() const;
    int ColliderHitAddCount() const;
    int HatePoint() const;
    float TotalDamageRate() const;

    int BaseAtk() const { return m_StatusMainMember.Atk.Value(); }
    int BaseMagicAtk() const { return m_StatusMainMember.MagicAtk.Value(); }
    float SeqSpdRate() const { return m_StatusMainMember.SeqSpeedRate.Value(); }
    void SetSeqSpdRate(float rate) { m_StatusMainMember.SeqSpeedRate.SetValue(rate); }
    CharacterStatusMainMember& MainMember() { return m_StatusMainMember; }
    const CharacterStatusMainMember& MainMember() const { return m_StatusMainMember; }

    // The attacker's view.
    int Atk() const override { return TotalAtk(); }
    int MagicAtk() const override { return TotalMagicAtk(); }
    ElementalType Element() const override { return MainRegion->StatusMember.Element; }
    float TotalDamageMultiplier() const override { return TotalDamageRate(); }
    int CriticalProbability() const override { return TotalCrtProbability(); }
    float CriticalDamageMultiplier() const override { return TotalCrtDamage(); }
    float BreakAtkRate() const override { return TotalBreakAtkRate(); }
    float GetMainElementValue(ElementalType type) const override { return MainRegion->GetElementValue(type); }
    /// The last body region that lists the collider, else the main region; binds this status's modifiers to it.
    IRegionBattleStatus* GetRegion(const Handle<Collider>& collider) override;
    CharacterRegionStatus& GetRegionStatus(const Handle<Collider>& collider);

    void SetEnchantStatus(Ptr<Velk::EnchantStatus> status);
    const Ptr<Velk::EnchantStatus>& GetEnchantStatus() const { return m_EnchantStatus; }
    /// Follows the passive status's changes from now on.
    void SetPassiveSkillStatus(Ptr<IPassiveSkillStatus> status);
    const Ptr<IPassiveSkillStatus>& PassiveSkillStatus() const { return m_PassiveSkillStatus; }
    void RegisterExtraStatus(const Ptr<IExtraStatusModule>& module);
    void UnregisterExtraStatus(const Ptr<IExtraStatusModule>& module);
    void UpdateExtraStatus();
    const Ptr<ModuleExtraStatus>& GetModuleExtraStatus() const { return m_ModuleExtraStatus; }

    /// The region that an estimate of an attack of that type meets: the last body region for a physical or magical
    /// attack on a character with body regions, else the main region. Without `passiveSkillStatus`, the bound one.
    std::unique_ptr<IRegionBattleStatus> GetPermanentEffectiveRegion(AttackType attackType,
                                                                     Ptr<IPassiveSkillStatus> passiveSkillStatus);
    /// Builds the body regions and their lock-on points; logs and skips a detail whose node or volume is missing.
    void InitializeRegions(const std::vector<Ptr<EnemyBodyPartModel>>* parts, Character& character);
    const std::vector<Ptr<CharacterRegionStatus>>& Regions() const { return m_Regions; }

    bool HasRegionTransforms() const { return m_DetailTransforms && !m_DetailTransforms->empty(); }
    const std::vector<Ptr<ITargetable>>& GetRegionTransforms() const;
    /// Creates the list of target points when the regions never did.
    void AddRegionTransform(const Ptr<ITargetable>& targetable);
    void RemoveRegionTransform(const Ptr<ITargetable>& targetable);
    bool HasForceTargetTransform() const { return static_cast<bool>(m_ForceTargetTransform); }
    void SetForceTargetTransform(Ptr<ITargetable> targetable) { m_ForceTargetTransform = std::move(targetable); }
    const Ptr<ITargetable>& GetForceTargetTransform() const { return m_ForceTargetTransform; }

    /// A stand-alone status of this one's totals now, for an attack that outlives the moment.
    Ptr<CharacterStatus> GetNowAttackStatus() const;
    /// The attack values a bullet fired now carries: the base attacks with the status effects' and extra rates, the
    /// main region's element values and the base critical and break values; the bullet adds its own passive skills.
    Ptr<BulletAttackStatus> GetBulletAttackStatus() const;

    Ptr<CharacterRegionStatus> MainRegion;

    Action<> onUpdateHp;
    Action<> onUpdateSp;
    Action<int> onConsumeSp;

private:
    void OnChangePassiveSkill();

    CharacterStatusMainMember m_StatusMainMember;
    std::vector<Ptr<CharacterRegionStatus>> m_Regions;
    std::optional<std::vector<Ptr<ITargetable>>> m_DetailTransforms;
    Ptr<ITargetable> m_ForceTargetTransform;
    Ptr<Velk::EnchantStatus> m_EnchantStatus;
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
    Ptr<ModuleExtraStatus> m_ModuleExtraStatus;
};

/// An attacker's view that counts only permanent passive skills and is never critical: for estimates.
class ConstantCharacterBattleStatus final : public IBattleStatus {
public:
    explicit ConstantCharacterBattleStatus(Character& character);

    int PermanentTotalAtk() const;
    int PermanentTotalMagicAtk() const;

    int Atk() const override { return PermanentTotalAtk(); }
    int MagicAtk() const override { return PermanentTotalMagicAtk(); }
    ElementalType Element() const override { return m_Status->Element(); }
    float TotalDamageMultiplier() const override { return m_Status->TotalDamageRate(); }
    int CriticalProbability() const override { return -2147483647; }
    float CriticalDamageMultiplier() const override { return m_Status->TotalCrtDamage(); }
    float BreakAtkRate() const override { return m_Status->TotalBreakAtkRate(); }
    float GetMainElementValue(ElementalType type) const override { return m_Status->GetMainElementValue(type); }
    IRegionBattleStatus* GetRegion(const Handle<Collider>& collider) override { return m_Status->GetRegion(collider); }
    bool IsConstantStatus() const override { return true; }

private:
    Ptr<CharacterStatus> m_Status;
    /// None when the character has no passive skill module.
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
};

/// A defender's view of one region with a chosen passive status: for estimates.
class ConstantCharacterRegionBattleStatus final : public IRegionBattleStatus, public Recycled {
public:
    ConstantCharacterRegionBattleStatus(Ptr<CharacterRegionStatus> region, Ptr<IPassiveSkillStatus> passiveValues)
        : m_RegionStatus(std::move(region)), m_PassiveSkillStatus(std::move(passiveValues)) {}

    int PermanentTotalDef() const;
    int PermanentTotalMagicDef() const;
    int Def() const override { return PermanentTotalDef(); }
    int MagicDef() const override { return PermanentTotalMagicDef(); }
    float GetElementValue(ElementalType type) const override { return m_RegionStatus->GetElementValue(type); }

private:
    Ptr<CharacterRegionStatus> m_RegionStatus;
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
};

/// The counters of one party unit during a quest.
struct UnitActionRecord {
    int ConsumedSp() const { return m_ConsumedSp; }
    void SetConsumedSp(int value) { m_ConsumedSp = value; }
    int FullSkillChainCount() const { return m_FullSkillChainCount; }
    void SetFullSkillChainCount(int value) { m_FullSkillChainCount = value; }

    int m_ConsumedSp = 0;
    int m_FullSkillChainCount = 0;
};

} // namespace Velk
