/*
 * Declares the master record of a rideable monster and the table of growth rules shared by all of
 * them. The first holds plain values and ids; its accessors turn those ids into records on demand,
 * and its overrides expose fields to code that sorts, filters or shows items through the
 * interfaces. The second supplies the limit-break cap and the experience curves by grade.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// A kind of monster that characters ride.
struct MountMonsterModel final : Model,
                                 IIconifyable,
                                 IGeneralizableModel,
                                 IHasMonsterIndexNoSortStrategyValue,
                                 IHasRarity,
                                 IHasGrade,
                                 IHasMountType {
    // The key by which an owned monster finds this record.
    int64_t MountMonsterId = 0;
    WireString Name;
    int32_t IndexNo = 0;
    // Leads to the general monster record, which supplies the model, the motion and both icon
    // names.
    int32_t MonsterId = 0;
    // GetIconName does not use this id; it asks the monster record.
    int32_t IconId = 0;
    // The type is written with Velk:: because the member of the same name hides the enum inside
    // this struct. MountType and ElementalType need it for the same reason.
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    /// Ridden by units of its mount type that have no monster of their own.
    bool IsDefault = false;
    int32_t Grade = 0;
    int32_t SequenceId = 0;
    /// 0 or less for none.
    int32_t LongTapSkillId = 0;
    // Starts the first of several parallel groups over the same six stats: HP, SP, attack,
    // physical defense, magical defense and elemental point. A further stat needs an entry in each
    // group and in the record list of the source file.
    int32_t BaseHp = 0;
    int32_t BaseSp = 0;
    int32_t BaseAttack = 0;
    int32_t BasePhysicalDefense = 0;
    int32_t BaseMagicalDefense = 0;
    // With None, the elemental level is left out when an owned monster is tested for full growth.
    Velk::ElementalType ElementalType{};
    int32_t BaseElementalPoint = 0;
    float HpLevelCoefficient = 0;
    float SpLevelCoefficient = 0;
    float AttackLevelCoefficient = 0;
    float PhysicalDefenseLevelCoefficient = 0;
    float MagicalDefenseLevelCoefficient = 0;
    float ElementalPointLevelCoefficient = 0;
    float HpExpCoefficient = 0;
    float SpExpCoefficient = 0;
    float AttackExpCoefficient = 0;
    float PhysicalDefenseExpCoefficient = 0;
    float MagicalDefenseExpCoefficient = 0;
    float ElementalPointExpCoefficient = 0;
    // The trained limits come as a minimum and a maximum for each stat.
    int32_t MinTrainedHpLimit = 0;
    int32_t MaxTrainedHpLimit = 0;
    int32_t MinTrainedSpLimit = 0;
    int32_t MaxTrainedSpLimit = 0;
    int32_t MinTrainedAttackLimit = 0;
    int32_t MaxTrainedAttackLimit = 0;
    int32_t MinTrainedPhysicalDefenseLimit = 0;
    int32_t MaxTrainedPhysicalDefenseLimit = 0;
    int32_t MinTrainedMagicalDefenseLimit = 0;
    int32_t MaxTrainedMagicalDefenseLimit = 0;
    int32_t MinTrainedElementalPointLimit = 0;
    int32_t MaxTrainedElementalPointLimit = 0;
    int32_t Price = 0;
    // UserMountMonsterModel::BaseHatePoint follows this id and needs it to resolve.
    int32_t HateId = 0;
    int32_t PlayerSkill1Id = 0;

    Ptr<MonsterModel> Monster() const;
    Ptr<HateModel> Hate() const;
    Ptr<PlayerSkillModel> LongTapSkill() const;
    Ptr<PlayerSkillModel> PlayerSkill1() const;

    /// Both are 0 when the registry lacks the monster.
    int32_t GetModelId() const;
    int32_t GetMotionId() const;
    int32_t MaxLimitBreakStep() const;
    std::string GetIconNameRound() const;

    std::string GetIconName() const override;
    Ptr<GeneralItemModel> CreateAsGeneralItem() override;
    int32_t GetMonsterIndexNo() const override { return IndexNo; }
    Velk::Rarity GetRarity() const override { return Rarity; }
    int32_t GetGrade() const override { return Grade; }
    Velk::MountType GetMountType() const override { return MountType; }
};

/// The rules by which mount monsters grow.
struct MountMonsterDataModel final : Model {
    // Searched by grade from the end, so the order of the rows matters when a grade is repeated.
    WireArray<Ptr<MonsterGradeDependenceModel>> GradeDependences;
    int32_t MaxPlayerSkillNum = 0;
    int32_t MaxPassiveSkillNum = 0;
    int32_t MaxLimitBreakStep = 0;
    float SameElementalTypeBonus = 0;
    float UpgradeMaterialMatchingBonus = 0;
    WireArray<Ptr<MonsterStatusConstantModel>> MonsterStatusConstants;
    WireArray<Ptr<AvailableLimitBreakMaterialModel>> AvailableLimitBreakMaterials;
    int32_t SkillLevelUpLimit = 0;
    Rarity TreasureEggRarity{};

    /// The largest integer for a grade that has no curve. Of two curves for one grade, the later counts.
    int32_t CalcNeedExpToNextLevel(int32_t nextLevel, int32_t grade, float coefficient) const;
};

} // namespace Velk
