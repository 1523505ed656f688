/*
 * Registers the enemy records by member name and answers questions that an enemy's own fields
 * settle or that need its monster. Monster data is not stored in the enemy: it is looked up in the
 * database through MonsterId when asked for. Questions about threat and hidden details all derive
 * from the single Impression value.
 */
#include "data/enemies/EnemyModel.h"

#include "data/battle/AttackRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

// The list names the struct's members, so a member renamed in the header must be renamed here too,
// as must the text given to Key.
VELK_RECORD(EnemyModel, EnemyId, Name, MonsterId, OriginalMonsterId, MonsterType, ScaleFactor, PlayerTargetScaleFactor,
            Breakable, Wince, PushBackType, BlowCondition, HateId, EnemyAiId, ControlTargetMonsterSpecies,
            ElementalType, IconId, WeakPointHp, Impression, PoisonResistance, HighPoisonResistance,
            DeadlyPoisonResistance, AdhesionResistance, ParalysisResistance, FreezeResistance, SleepResistance,
            OblivionResistance, FearResistance, AngerResistance, IncinerationResistance, EasyBreakPower,
            EasyBreakAttackType, EasyBreakMountType, EasyBreakElementalType, EasyBreakCommandType, EasyBreakPlayerSkill,
            EnemyAi, EnemyActions, BreakAdditionalEffectIds, PerformanceName, PerformanceSkipBehavior,
            DefeatedPerformanceName)
    .Key("EnemyId");
VELK_RECORD(EnemyActionModel, EnemyActionId, Name, Description, AttackType, Range, AttackPower, ElementalType1,
            ElementalPower1, ElementalType2, ElementalPower2, ElementalType3, ElementalPower3,
            DamageReductionToOptionMonster, IsAttackSpeedUpEnable, AttackId, AttackActionIds, AdditionalEffectIds,
            BulletIds)
    .Key("EnemyActionId");
VELK_RECORD(EnemyAiModel, EnemyAiId, AiId, BattleRange, SearchRange, PersonalSpace, FieldOfView, SearchOperationType,
            IsLeadable, IgnoresStatusHolderObject)
    .Key("EnemyAiId");
VELK_RECORD(EnemyDataSetModel, Enemies, AttackActions, AdditionalEffects, NewMountMonsterEncounters,
            MountMonsterEnemies);
VELK_RECORD(MountMonsterEnemyModel, MonsterId, Grade);
VELK_RECORD(NewMountMonsterEncounterModel, MonsterId, MountMonsterId, Name, Rarity, Grade, MountType, ElementalType,
            VoiceCategory, ModelId, SequenceId, Text);

// Fills in MonsterId alone, which is enough for Monster and GetMotionId. All else keeps its
// default, so the zero Impression makes the enemy neither a threat nor unknown.
Ptr<EnemyModel> EnemyModel::CreateModel(int32_t monsterId) {
    auto enemy = Make<EnemyModel>();
    enemy->MonsterId = monsterId;
    return enemy;
}

Ptr<MonsterModel> EnemyModel::Monster() const {
    return Database::I().Monsters().FindByKey(MonsterId);
}

// Keeps the looked-up monster in a local, so one search serves both the null test and the read.
int32_t EnemyModel::GetMotionId() const {
    const auto monster = Monster();
    return monster ? monster->GetMotionId() : 0;
}

bool EnemyModel::IsThreat() const {
    return EnemyImpressionHelper::IsThreatEnemy(Impression);
}

bool EnemyModel::IsUnknownName() const {
    return Impression == EnemyImpression::UnknownNormal || Impression == EnemyImpression::UnknownThreat;
}

// A hidden name implies a hidden level, but not the reverse: UnknownNormal (3) is true here and in
// IsUnknownName, LevelUnknownNormal (2) only here.
bool EnemyModel::IsUnknownLevel() const {
    return IsUnknownName() || Impression == EnemyImpression::LevelUnknownNormal ||
           Impression == EnemyImpression::LevelUnknownThreat;
}

// Compares with the named values rather than a range, so a new threat impression must be added
// here by hand.
bool EnemyImpressionHelper::IsThreatEnemy(EnemyImpression impression) {
    return impression == EnemyImpression::Threat || impression == EnemyImpression::LevelUnknownThreat ||
           impression == EnemyImpression::UnknownThreat;
}

} // namespace Velk
