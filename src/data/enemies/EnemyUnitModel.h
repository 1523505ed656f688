#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/enemies/EnemyEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// One placement of an enemy in a quest, with its numbers and its drops.
struct EnemyUnitModel final : Model {
    int32_t MapEnemyId = 0;
    /// One for each of the `PopCount` enemies.
    WireArray<int32_t> EnemyUniqueIds;
    WireArray<Ptr<DropItemModel>> DefeatDropItems;
    WireArray<Ptr<DropItemModel>> BreakDropItems;
    WireArray<Ptr<DropItemModel>> PairingDropItems;
    int32_t Exp = 0;
    int64_t EnemyId = 0;
    int32_t GroupNo = 0;
    int32_t PopCount = 0;
    WireString Name;
    int32_t Level = 0;
    int32_t Hp = 0;
    int32_t PhysicalAttack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalAttack = 0;
    int32_t MagicalDefense = 0;
    bool Breakable = false;
    int32_t BreakHp = 0;
    int32_t BreakHpRegen = 0;
    float BreakTime = 0;
    int32_t WeakPointBreakDamage = 0;
    WireArray<Ptr<EnemyWeakPointModel>> WeakPoints;
    int32_t FireElement = 0;
    int32_t WindElement = 0;
    int32_t WaterElement = 0;
    int32_t ThunderElement = 0;
    int32_t LightElement = 0;
    int32_t DarkElement = 0;
    int32_t TapSkillFullComboCountHp = 0;
    /// Form n is entry n - 1; form 0 is the unit itself.
    WireArray<Ptr<EnemyFormModel>> Forms;
    WireArray<Ptr<EnemyBodyPartModel>> BodyParts;
    WireArray<Ptr<SummonModel>> Summons;
    int32_t Wince = 0;
    EnemyImpression Impression{};
    Velk::PushBackType PushBackType{};
    EnemyBlowCondition BlowCondition{};
    /// In percent; 0 keeps the default.
    int32_t BlowRate = 0;
    float ScaleFactor = 0;
    Velk::EnemySize EnemySize{};
    int32_t ModelId = 0;
    int32_t ShaderId = 0;
    int32_t MotionId = 0;
    int32_t SequenceId = 0;
    int32_t HateId = 0;
    Velk::MonsterCategory MonsterCategory{};
    /// It may join the party when defeated.
    bool HasMergePotential = false;
    Ptr<MonsterDesignModel> Design;

    bool IsSummon = false; ///< An enemy summoned from this unit is out.

    Ptr<HateModel> Hate() const;

    /// From the enemies of the current quest. Once found, it is kept for the life of the unit.
    const Ptr<EnemyModel>& Enemy() const;

    /// Goes by the impression of the enemy record, not by the unit's own.
    bool IsThreat() const;
    bool HasMultiForm() const { return !Forms.empty(); }

    /// 0 for any element but the enemy's own.
    int32_t GetElementValue(ElementalType element) const;

private:
    mutable Ptr<EnemyModel> m_Enemy;
};

/// The numbers of an enemy in another form.
struct EnemyFormModel final : Model {
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    int32_t BreakHp = 0;
    int32_t BreakHpRegen = 0;
    float BreakTime = 0;
    int32_t WeakPointBreakDamage = 0;
    Velk::ElementalType ElementalType{};
    int32_t FireElement = 0;
    int32_t WindElement = 0;
    int32_t WaterElement = 0;
    int32_t ThunderElement = 0;
    int32_t LightElement = 0;
    int32_t DarkElement = 0;
    int32_t PoisonResistance = 0;
    int32_t HighPoisonResistance = 0;
    int32_t DeadlyPoisonResistance = 0;
    int32_t AdhesionResistance = 0;
    int32_t ParalysisResistance = 0;
    int32_t FreezeResistance = 0;
    int32_t SleepResistance = 0;
    int32_t OblivionResistance = 0;
    int32_t FearResistance = 0;
    int32_t AngerResistance = 0;
    int32_t IncinerationResistance = 0;
};

/// A part of an enemy that breaks on its own.
struct EnemyBodyPartModel final : Model {
    int32_t BreakHp = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    Velk::ElementalType ElementalType{};
    int32_t ElementalPoint = 0;
    int32_t PhysicalDamageReductionRate = 0;
    int32_t MagicalDamageReductionRate = 0;
    int32_t PhysicalBreakReductionRate = 0;
    int32_t MagicalBreakReductionRate = 0;
    WireArray<Ptr<EnemyBodyPartDetailModel>> Details;

    int32_t GetElementValue(Velk::ElementalType element) const;
};

/// A node of the model that belongs to a body part.
struct EnemyBodyPartDetailModel final : Model {
    WireString Name;
    bool IsTargetable = false;
};

/// A weak point, and what it is weak to.
struct EnemyWeakPointModel final : Model {
    int32_t No = 0;
    int32_t WeakPointHp = 0;
    MountType WeakMountType{};
    ComboCommandType WeakCommandType{};
};

/// Enemies that a unit can call.
struct SummonModel final : Model {
    int32_t No = 0;
    /// In seconds.
    float PopInterval = 0;
    WireArray<Ptr<EnemyUnitModel>> EnemyUnits;
    /// From the summoner, parallel to `EnemyUnits`.
    WireArray<Vector3> OffsetPositions;
};

/// What an enemy drops.
struct DropItemModel final : Model {
    WireArray<Ptr<GeneralItemModel>> Contents;

    int32_t MapEnemyId = 0; ///< Of the unit that dropped it.
};

} // namespace Velk
