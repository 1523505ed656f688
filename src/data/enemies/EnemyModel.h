/*
 * Declares the records that describe a quest's enemies: the enemy itself, its actions, its AI
 * settings and the set that bundles them. An enemy holds its AI and its actions directly, while an
 * action refers to attack actions, additional effects and bullets by id. Actions and AI settings
 * also implement shared interfaces, so code can read them without knowing the record type. The
 * getters behind those interfaces only forward or convert fields.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/enemies/EnemyEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

/// A kind of enemy. The registry holds those of the current quest.
struct EnemyModel final : Model {
    int64_t EnemyId = 0;
    WireString Name;
    // The key that Monster looks up; OriginalMonsterId plays no part in that lookup.
    int32_t MonsterId = 0;
    /// What the dictionary and first encounters go by.
    int32_t OriginalMonsterId = 0;
    // The field has the same name as its type and hides it inside the struct, hence the Velk::
    // prefix here and on similar fields.
    Velk::MonsterType MonsterType{};
    float ScaleFactor = 0;
    float PlayerTargetScaleFactor = 0;
    bool Breakable = false;
    int32_t Wince = 0;
    Velk::PushBackType PushBackType{};
    EnemyBlowCondition BlowCondition{};
    int32_t HateId = 0;
    int64_t EnemyAiId = 0;
    /// What it commands when it leads a group.
    WireArray<MonsterSpecies> ControlTargetMonsterSpecies;
    Velk::ElementalType ElementalType{};
    int32_t IconId = 0;
    int32_t WeakPointHp = 0;
    // The sole source for IsThreat, IsUnknownName and IsUnknownLevel, so changing it changes all
    // three answers.
    EnemyImpression Impression{};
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
    /// In percent; applies when every easy-break condition that is set holds.
    int32_t EasyBreakPower = 0;
    AttackType EasyBreakAttackType{};
    MountType EasyBreakMountType{};
    // Needs the prefix although its own name differs, because the ElementalType field above
    // already hides the type.
    Velk::ElementalType EasyBreakElementalType{};
    ComboCommandType EasyBreakCommandType{};
    Ptr<PlayerSkillModel> EasyBreakPlayerSkill;
    Ptr<EnemyAiModel> EnemyAi;
    WireArray<Ptr<EnemyActionModel>> EnemyActions;
    WireArray<int32_t> BreakAdditionalEffectIds;
    WireString PerformanceName;
    EnemyPerformanceSkipBehavior PerformanceSkipBehavior{};
    WireString DefeatedPerformanceName;

    // Makes a bare enemy that knows only its monster, for use where no full record is at hand.
    static Ptr<EnemyModel> CreateModel(int32_t monsterId);

    // Searches the registry on each call, so keep the result in a local when it is needed more
    // than once.
    Ptr<MonsterModel> Monster() const;

    /// 0 when the registry lacks the monster.
    int32_t GetMotionId() const;
    bool IsThreat() const;
    bool IsUnknownName() const;
    // Also true whenever IsUnknownName is true.
    bool IsUnknownLevel() const;
};

/// One action of an enemy.
struct EnemyActionModel final : Model, ISkillModel {
    int64_t EnemyActionId = 0;
    WireString Name;
    WireString Description;
    Velk::AttackType AttackType{};
    int32_t Range = 0;
    int32_t AttackPower = 0;
    // No prefix is needed in this struct, since no member is called ElementalType. The three types
    // pair by number with the three powers below.
    ElementalType ElementalType1{};
    int32_t ElementalPower1 = 0;
    ElementalType ElementalType2{};
    int32_t ElementalPower2 = 0;
    ElementalType ElementalType3{};
    int32_t ElementalPower3 = 0;
    int32_t DamageReductionToOptionMonster = 0;
    bool IsAttackSpeedUpEnable = false;
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    WireArray<int32_t> AdditionalEffectIds;
    WireArray<int32_t> BulletIds;

    // Tells callers that hold only an ISkillModel that this is an enemy action.
    SkillModelType GetSkillModelType() const override { return SkillModelType::EnemyAction; }
    // Returns the same value as GetEnemyActionId; this one is the id under the general skill
    // interface.
    int64_t SkillModelId() const override { return EnemyActionId; }
    // Returns a copy of the name, unlike the id lists below, which are handed out by reference.
    std::string GetName() const override { return Name; }
    int32_t GetAttackId() const override { return AttackId; }
    // The reference is tied to this record, so a caller must not keep it longer than the action
    // lives.
    const IdList& GetAttackActionIds() const override { return AttackActionIds; }
    const IdList& GetAdditionalEffectIds() const override { return AdditionalEffectIds; }
    const IdList& GetBulletIds() const override { return BulletIds; }
    int32_t GetAttackRange() const override { return Range; }
    int64_t GetEnemyActionId() const override { return EnemyActionId; }
    // AttackType means the field within this struct, so the return type has to be qualified.
    Velk::AttackType GetAttackType() const override { return AttackType; }
    int32_t GetAttackPower() const override { return AttackPower; }
    ElementalType GetElementType1() const override { return ElementalType1; }
    ElementalType GetElementType2() const override { return ElementalType2; }
    ElementalType GetElementType3() const override { return ElementalType3; }
    int32_t GetElementPower1() const override { return ElementalPower1; }
    int32_t GetElementPower2() const override { return ElementalPower2; }
    int32_t GetElementPower3() const override { return ElementalPower3; }
    int32_t GetDamageReductionToOptionMonster() const override { return DamageReductionToOptionMonster; }
    bool IsAttackSpeedUp() const override { return IsAttackSpeedUpEnable; }
};

/// The behaviour and the ranges of an enemy.
struct EnemyAiModel final : Model, IAIParameter {
    // The key of this record, which EnemyModel::EnemyAiId carries as well; AiId is a separate
    // number.
    int64_t EnemyAiId = 0;
    int32_t AiId = 0;
    int32_t BattleRange = 0;
    int32_t SearchRange = 0;
    int32_t PersonalSpace = 0;
    int32_t FieldOfView = 0;
    Velk::SearchOperationType SearchOperationType{};
    bool IsLeadable = false;
    bool IgnoresStatusHolderObject = false;

    // Lets a squared distance be compared without a square root: a SearchRange of 10 gives 100.
    // The product is taken after the conversion to float, so it cannot overflow an int32_t.
    float GetSqrSearchRange() const { return GetSearchRange() * GetSearchRange(); }
    // The ranges are stored as whole numbers and converted to float only on reading, as the
    // interface asks.
    float GetSearchRange() const override { return static_cast<float>(SearchRange); }
    float GetBattleRange() const override { return static_cast<float>(BattleRange); }
    float GetPersonalSpace() const override { return static_cast<float>(PersonalSpace); }
    // The interface's name for FieldOfView; the number is passed on with no change of unit.
    float GetLimitedView() const override { return static_cast<float>(FieldOfView); }
};

/// All that a quest stage needs to know about its enemies.
struct EnemyDataSetModel final : Model {
    // Each enemy here brings its own EnemyAi and EnemyActions, while attack actions and additional
    // effects have lists of their own below.
    WireArray<Ptr<EnemyModel>> Enemies;
    WireArray<Ptr<AttackActionModel>> AttackActions;
    WireArray<Ptr<AdditionalEffectModel>> AdditionalEffects;
    WireArray<Ptr<NewMountMonsterEncounterModel>> NewMountMonsterEncounters;
    WireArray<Ptr<MountMonsterEnemyModel>> MountMonsterEnemies;
};

/// An enemy that is also a mount monster.
struct MountMonsterEnemyModel final : Model {
    int32_t MonsterId = 0;
    int32_t Grade = 0;
};

/// The notice shown on first meeting a mount monster.
struct NewMountMonsterEncounterModel final : Model {
    int32_t MonsterId = 0;
    // A separate and wider id than MonsterId; the two must not be swapped.
    int64_t MountMonsterId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    int32_t Grade = 0;
    Velk::MountType MountType{};
    Velk::ElementalType ElementalType{};
    MonsterVoiceCategory VoiceCategory{};
    int32_t ModelId = 0;
    int32_t SequenceId = 0;
    WireString Text;
};

namespace EnemyImpressionHelper {
/// The threat impressions, 11 to 13.
bool IsThreatEnemy(EnemyImpression impression);
} // namespace EnemyImpressionHelper

} // namespace Velk
