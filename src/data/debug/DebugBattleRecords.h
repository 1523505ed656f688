/*
 * Declares flat records for enemies, their actions, skills, attacks and objects with a status.
 * Each struct holds its own values and the ids of related rows, never nested records, so a table
 * can be shown row by row. The numbered fields are fixed slots, while the arrays of ids can have
 * any length. Apart from the threat check on enemies there is no behaviour, and joining the tables
 * is up to the reader.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"
#include "data/debug/DebugEnums.h"
#include "data/enemies/EnemyEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"

namespace Velk {

// The master tables of enemies, skills and attacks in flat form, for tools. No response carries them.

struct DebugAdditionalEffectModel final : Model {
    int32_t AdditionalEffectId = 0;
    WireString Name;
    // The types of effect, target and range are separate enumerations, and a new record starts
    // with each at zero.
    AdditionalEffectType Type{};
    int32_t Value = 0;
    // Text, unlike Value, so a reader has to parse it before using it as a number.
    WireString OtherValue;
    AdditionalEffectTargetType TargetType{};
    AdditionalEffectRangeType RangeType{};
    int32_t Range = 0;
    int32_t Duration = 0;
    int32_t DecorationId = 0;
};

// One hit with its powers. Bullets, enemy actions and skills refer to it through their
// AttackActionIds.
struct DebugAttackActionModel final : Model {
    int32_t AttackActionId = 0;
    WireString Name;
    int32_t AttackPower = 0;
    int32_t BreakPower = 0;
    int32_t ElementalPower = 0;
    WireArray<int32_t> AdditionalEffectIds;
};

struct DebugBulletModel final : Model {
    int32_t BulletId = 0;
    WireString Name;
    // Ids of DebugAttackActionModel rows; an empty list leaves the bullet without any attack of
    // its own.
    WireArray<int32_t> AttackActionIds;
};

// One move of an enemy, found through the EnemyActionIds of DebugEnemyModel. It offers three
// element slots, each a type with its power.
struct DebugEnemyActionModel final : Model {
    // The id is 64 bits wide, as are the entries of EnemyActionIds; holding it in 32 bits could
    // cut it off.
    int64_t EnemyActionId = 0;
    WireString Name;
    WireString Description;
    // The namespace is needed because the field hides the type of the same name. ElementalType1 to
    // ElementalType3 carry a number and hide nothing, so they do without it.
    Velk::AttackType AttackType{};
    int32_t Range = 0;
    int32_t AttackPower = 0;
    ElementalType ElementalType1{};
    int32_t ElementalPower1 = 0;
    ElementalType ElementalType2{};
    int32_t ElementalPower2 = 0;
    ElementalType ElementalType3{};
    int32_t ElementalPower3 = 0;
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    WireArray<int32_t> AdditionalEffectIds;
    WireArray<int32_t> BulletIds;
};

// One enemy with its statuses as Min and Max pairs. The struct does not interpolate between them,
// and it does not check that Min stays below Max.
struct DebugEnemyModel final : Model {
    int64_t EnemyId = 0;
    WireString Name;
    int32_t MonsterId = 0;
    // Starts at 0, not 1, so a record has no usable scale until it is filled.
    float ScaleFactor = 0;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t MinHp = 0;
    int32_t MaxHp = 0;
    int32_t MinPhysicalAttack = 0;
    int32_t MaxPhysicalAttack = 0;
    int32_t MinPhysicalDefense = 0;
    int32_t MaxPhysicalDefense = 0;
    int32_t MinMagicalAttack = 0;
    int32_t MaxMagicalAttack = 0;
    int32_t MinMagicalDefense = 0;
    int32_t MaxMagicalDefense = 0;
    bool Breakable = false;
    int32_t MinBreakHp = 0;
    int32_t MaxBreakHp = 0;
    int32_t MinBreakHpRegen = 0;
    int32_t MaxBreakHpRegen = 0;
    // The break times are fractional, while the other Min and Max pairs are whole numbers.
    float MinBreakTime = 0;
    float MaxBreakTime = 0;
    int32_t Wince = 0;
    EnemyImpression Impression{};
    Velk::PushBackType PushBackType{};
    EnemyBlowCondition BlowCondition{};
    int32_t HateId = 0;
    int64_t EnemyAiId = 0;
    WireArray<MonsterSpecies> ControlTargetMonsterSpecies;
    // The enemy's own element with its points; the pairs for fire, wind, water, thunder, light and
    // dark further down are stored independently of it.
    Velk::ElementalType ElementalType{};
    int32_t MinElementalPoint = 0;
    int32_t MaxElementalPoint = 0;
    int32_t MinFireElement = 0;
    int32_t MaxFireElement = 0;
    int32_t MinWindElement = 0;
    int32_t MaxWindElement = 0;
    int32_t MinWaterElement = 0;
    int32_t MaxWaterElement = 0;
    int32_t MinThunderElement = 0;
    int32_t MaxThunderElement = 0;
    int32_t MinLightElement = 0;
    int32_t MaxLightElement = 0;
    int32_t MinDarkElement = 0;
    int32_t MaxDarkElement = 0;
    int32_t PoisonResistance = 0;
    int32_t HighPoisonResistance = 0;
    int32_t DeadlyPoisonResistance = 0;
    int32_t AdhesionResistance = 0;
    WireArray<int64_t> EnemyActionIds;
    // Three single slots instead of an array, so a fourth effect would need a new field and a new
    // entry in the registration.
    int32_t BreakAdditionalEffectId1 = 0;
    int32_t BreakAdditionalEffectId2 = 0;
    int32_t BreakAdditionalEffectId3 = 0;
    EnemyLayoutDivision LayoutDivision{};
    WireString PerformanceName;
    WireString DefeatedPerformanceName;

    // Reads only Impression, so the answer is the same at any level.
    bool IsThreat() const;
};

// A set of hate numbers under one id. Enemies and status holder objects each name a set through
// their HateId.
struct DebugHateModel final : Model {
    int32_t HateId = 0;
    WireString Description;
    int32_t BasePoint = 0;
    int32_t AttackUp = 0;
    int32_t DebuffUp = 0;
    int32_t HealUp = 0;
    int32_t BuffUp = 0;
    int32_t TimeDown = 0;
    int32_t TargetDown = 0;
    int32_t AttackHitDown = 0;
};

// A monster skill whose attack and elemental powers and cool time are given as Min and Max pairs.
struct DebugOptionMonsterSkillModel final : Model {
    int64_t OptionMonsterSkillId = 0;
    WireString Name;
    WireString Description;
    Velk::AttackType AttackType{};
    int32_t Range = 0;
    int32_t BreakPoint = 0;
    int32_t WincePoint = 0;
    int32_t MinAttackPower = 0;
    int32_t MaxAttackPower = 0;
    ElementalType ElementalType1{};
    int32_t MinElementalPower1 = 0;
    int32_t MaxElementalPower1 = 0;
    ElementalType ElementalType2{};
    int32_t MinElementalPower2 = 0;
    int32_t MaxElementalPower2 = 0;
    ElementalType ElementalType3{};
    int32_t MinElementalPower3 = 0;
    int32_t MaxElementalPower3 = 0;
    int32_t MinLevelCoolTime = 0;
    int32_t MaxLevelCoolTime = 0;
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    WireArray<int32_t> AdditionalEffectIds;
    // Values, durations and effect ids are separate arrays. The struct does not enforce equal
    // lengths, so check them before using one position in all three.
    WireArray<int32_t> AdditionalEffectBaseValues;
    WireArray<int32_t> AdditionalEffectBaseDurations;
    WireArray<int32_t> BulletIds;
};

// Only describes the skill; its powers and costs are in DebugPlayerSkillStatusModel, joined by
// PlayerSkillId.
struct DebugPlayerSkillModel final : Model {
    int32_t PlayerSkillId = 0;
    WireString Name;
    WireString Description;
    Velk::MountType MountType{};
    int32_t IconId = 0;
    int32_t EasyBreakMonsterId1 = 0;
    int32_t EasyBreakMonsterId2 = 0;
    int32_t EasyBreakMonsterId3 = 0;
    int32_t EasyBreakMonsterId4 = 0;
    int32_t EasyBreakMonsterId5 = 0;
};

struct DebugPlayerSkillModuleModel final : Model {
    int32_t PlayerSkillModuleId = 0;
    int32_t PlayerSkillId = 0;
    // A plain number rather than an enumeration, and the six values after it are equally untyped.
    int32_t ModuleType = 0;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;
    int32_t Value5 = 0;
    int32_t Value6 = 0;
};

// The numbers of a player skill at one rank, including the SP it consumes and recovers.
struct DebugPlayerSkillStatusModel final : Model {
    int64_t PlayerSkillStatusId = 0;
    int32_t PlayerSkillId = 0;
    int32_t Rank = 0;
    int32_t ConsumedSp = 0;
    int32_t RecoveredSp = 0;
    int32_t BreakPoint = 0;
    int32_t WincePoint = 0;
    int32_t MinAttackPower = 0;
    int32_t MaxAttackPower = 0;
    // The element types are plain integers in this struct, whereas the enemy action and monster
    // skill records use the enumeration, so comparing them needs a conversion.
    int32_t ElementalType1 = 0;
    int32_t MinElementalPower1 = 0;
    int32_t MaxElementalPower1 = 0;
    int32_t ElementalType2 = 0;
    int32_t MinElementalPower2 = 0;
    int32_t MaxElementalPower2 = 0;
    int32_t ElementalType3 = 0;
    int32_t MinElementalPower3 = 0;
    int32_t MaxElementalPower3 = 0;
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    WireArray<int32_t> AdditionalEffectIds;
    WireArray<int32_t> BulletIds;
};

// An object with hit points and defenses that is not an enemy. Three separate flags say whether
// players can interact with it, enemies can target it and enemies can interact with it, so any
// combination can be stored.
struct DebugStatusHolderObjectModel final : Model {
    int32_t StatusHolderObjectId = 0;
    WireString Name;
    WireString GimmickAssetName;
    int32_t ModelId = 0;
    int32_t HateId = 0;
    bool IsInteractableForPlayer = false;
    bool IsTargetForEnemy = false;
    bool IsInteractableForEnemy = false;
    int32_t Hp = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    Velk::ElementalType ElementalType{};
    int32_t ElementalPoint = 0;
    WireArray<int32_t> States;
    // Kept apart from States, with no rule here that both have the same length.
    WireArray<int32_t> StateHpPercentages;
};

} // namespace Velk
