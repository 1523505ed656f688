/*
 * Registers the flat debug tables by listing the fields of each record and naming its key. The
 * records refer to one another by id only: enemies list actions, actions and skills list attack
 * actions, bullets and additional effects, and bullets list attack actions in turn. No accessor
 * follows these ids, so whoever reads the tables has to join them. The one method here classifies
 * an enemy by its impression.
 */
#include "data/debug/DebugBattleRecords.h"

#include "data/enemies/EnemyModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

// The key names a field of the list as text, so renaming that field means changing the struct, the
// list and the key together. This applies to each registration below.
VELK_RECORD(DebugAdditionalEffectModel, AdditionalEffectId, Name, Type, Value, OtherValue, TargetType, RangeType, Range,
            Duration, DecorationId)
    .Key("AdditionalEffectId");
VELK_RECORD(DebugAttackActionModel, AttackActionId, Name, AttackPower, BreakPower, ElementalPower, AdditionalEffectIds)
    .Key("AttackActionId");
// A bullet carries no power of its own; that is found in the attack actions it lists.
VELK_RECORD(DebugBulletModel, BulletId, Name, AttackActionIds).Key("BulletId");
VELK_RECORD(DebugEnemyActionModel, EnemyActionId, Name, Description, AttackType, Range, AttackPower, ElementalType1,
            ElementalPower1, ElementalType2, ElementalPower2, ElementalType3, ElementalPower3, AttackId,
            AttackActionIds, AdditionalEffectIds, BulletIds)
    .Key("EnemyActionId");
// The list has to keep up with the struct, which is long; a field added there also needs its name
// here.
VELK_RECORD(DebugEnemyModel, EnemyId, Name, MonsterId, ScaleFactor, MinLevel, MaxLevel, MinHp, MaxHp, MinPhysicalAttack,
            MaxPhysicalAttack, MinPhysicalDefense, MaxPhysicalDefense, MinMagicalAttack, MaxMagicalAttack,
            MinMagicalDefense, MaxMagicalDefense, Breakable, MinBreakHp, MaxBreakHp, MinBreakHpRegen, MaxBreakHpRegen,
            MinBreakTime, MaxBreakTime, Wince, Impression, PushBackType, BlowCondition, HateId, EnemyAiId,
            ControlTargetMonsterSpecies, ElementalType, MinElementalPoint, MaxElementalPoint, MinFireElement,
            MaxFireElement, MinWindElement, MaxWindElement, MinWaterElement, MaxWaterElement, MinThunderElement,
            MaxThunderElement, MinLightElement, MaxLightElement, MinDarkElement, MaxDarkElement, PoisonResistance,
            HighPoisonResistance, DeadlyPoisonResistance, AdhesionResistance, EnemyActionIds, BreakAdditionalEffectId1,
            BreakAdditionalEffectId2, BreakAdditionalEffectId3, LayoutDivision, PerformanceName,
            DefeatedPerformanceName)
    .Key("EnemyId");
VELK_RECORD(DebugHateModel, HateId, Description, BasePoint, AttackUp, DebuffUp, HealUp, BuffUp, TimeDown, TargetDown,
            AttackHitDown)
    .Key("HateId");
VELK_RECORD(DebugOptionMonsterSkillModel, OptionMonsterSkillId, Name, Description, AttackType, Range, BreakPoint,
            WincePoint, MinAttackPower, MaxAttackPower, ElementalType1, MinElementalPower1, MaxElementalPower1,
            ElementalType2, MinElementalPower2, MaxElementalPower2, ElementalType3, MinElementalPower3,
            MaxElementalPower3, MinLevelCoolTime, MaxLevelCoolTime, AttackId, AttackActionIds, AdditionalEffectIds,
            AdditionalEffectBaseValues, AdditionalEffectBaseDurations, BulletIds)
    .Key("OptionMonsterSkillId");
VELK_RECORD(DebugPlayerSkillModel, PlayerSkillId, Name, Description, MountType, IconId, EasyBreakMonsterId1,
            EasyBreakMonsterId2, EasyBreakMonsterId3, EasyBreakMonsterId4, EasyBreakMonsterId5)
    .Key("PlayerSkillId");
// The key is the module's own id, while PlayerSkillId is an ordinary field, so several modules can
// belong to one skill.
VELK_RECORD(DebugPlayerSkillModuleModel, PlayerSkillModuleId, PlayerSkillId, ModuleType, Value1, Value2, Value3, Value4,
            Value5, Value6)
    .Key("PlayerSkillModuleId");
// Here too PlayerSkillId is not the key. Rows for the same skill can differ in Rank, so finding
// one takes both values, not a lookup by skill id.
VELK_RECORD(DebugPlayerSkillStatusModel, PlayerSkillStatusId, PlayerSkillId, Rank, ConsumedSp, RecoveredSp, BreakPoint,
            WincePoint, MinAttackPower, MaxAttackPower, ElementalType1, MinElementalPower1, MaxElementalPower1,
            ElementalType2, MinElementalPower2, MaxElementalPower2, ElementalType3, MinElementalPower3,
            MaxElementalPower3, AttackId, AttackActionIds, AdditionalEffectIds, BulletIds)
    .Key("PlayerSkillStatusId");
VELK_RECORD(DebugStatusHolderObjectModel, StatusHolderObjectId, Name, GimmickAssetName, ModelId, HateId,
            IsInteractableForPlayer, IsTargetForEnemy, IsInteractableForEnemy, Hp, PhysicalDefense, MagicalDefense,
            ElementalType, ElementalPoint, States, StateHpPercentages)
    .Key("StatusHolderObjectId");

// The decision is left to EnemyImpressionHelper and depends on nothing but Impression, so this
// record holds no threat rule of its own.
bool DebugEnemyModel::IsThreat() const {
    return EnemyImpressionHelper::IsThreatEnemy(Impression);
}

} // namespace Velk
