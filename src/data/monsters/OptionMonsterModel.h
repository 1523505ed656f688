#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A kind of companion that fights beside a unit.
struct OptionMonsterModel final : Model,
                                  IIconifyable,
                                  IGeneralizableModel,
                                  IHasOptionMonsterRole,
                                  IHasElementalType,
                                  IHasMonsterIndexNoSortStrategyValue {
    int64_t OptionMonsterId = 0;
    WireString Name;
    int32_t IndexNo = 0;
    int32_t MonsterId = 0;
    int32_t IconId = 0;
    Velk::Rarity Rarity{};
    float Radius = 0;
    float ScaleFactor = 0;
    OptionMonsterRole Role{};
    int32_t Price = 0;
    int32_t BaseAttack = 0;
    Velk::ElementalType ElementalType{};
    int32_t BaseElementalPoint = 0;
    int32_t BaseEvaluation = 0;
    int64_t OptionMonsterSkillId = 0;
    int32_t HateId = 0;
    Ptr<OptionMonsterAiModel> OptionMonsterAi;

    Ptr<MonsterModel> Monster() const;
    Ptr<HateModel> Hate() const;
    Ptr<OptionMonsterSkillModel> OptionMonsterSkill() const;

    /// 0 when the registry lacks the monster.
    int32_t GetMotionId() const;
    int32_t MaxLimitBreakStep() const;
    std::string GetBehaveSettingAssetName() const;

    /// The skill's description with the values of that step filled in; empty without a skill. Throws when the text
    /// has a place for which there is no value.
    std::string SkillDescription(int32_t limitBreakStep) const;

    std::string GetIconName() const override;
    Ptr<GeneralItemModel> CreateAsGeneralItem() override;
    OptionMonsterRole GetOptionMonsterRole() const override { return Role; }
    Velk::ElementalType GetElementalType() const override { return ElementalType; }
    int32_t GetMonsterIndexNo() const override { return IndexNo; }
};

/// The behaviour and the ranges of an option monster.
struct OptionMonsterAiModel final : Model, IAIParameter {
    int64_t OptionMonsterAiId = 0;
    int32_t AiId = 0;
    int32_t BattleRange = 0;
    int32_t SearchRange = 0;
    int32_t PersonalSpace = 0;
    int32_t FieldOfView = 0;

    float GetSearchRange() const override { return static_cast<float>(SearchRange); }
    float GetBattleRange() const override { return static_cast<float>(BattleRange); }
    float GetPersonalSpace() const override { return static_cast<float>(PersonalSpace); }
    float GetLimitedView() const override { return static_cast<float>(FieldOfView); }
};

/// The rules by which option monsters grow.
struct OptionMonsterUpgradeDataModel final : Model {
    WireArray<Ptr<OptionMonsterRarityDependenceModel>> OptionMonsterRarityDependences;
    WireArray<Ptr<OptionMonsterLimitBreakDependenceModel>> OptionMonsterLimitBreakDependences;
    WireArray<Ptr<MonsterGradeDependenceModel>> GradeDependences;
    int32_t MaxLimitBreakStep = 0;
    float SameElementalTypeBonus = 0;
    float UpgradeMaterialMatchingBonus = 0;
    WireArray<Ptr<MonsterStatusConstantModel>> MonsterStatusConstants;
    WireArray<Ptr<AvailableLimitBreakMaterialModel>> AvailableLimitBreakMaterials;
    int32_t LimitBreakMoneyCostCoefficient = 0;
    int32_t LimitBreakMoneyCostExponentialBase = 0;
    WireArray<OptionMonsterSkillUpgradeCategory> SubtractionOperatorUpgradeCategories;

    bool IsSubtractionCategory(OptionMonsterSkillUpgradeCategory category) const;

    /// 0 when nothing is listed for that step and rarity.
    float GetLimitBreakEvaluationCoefficient(int32_t limitBreakStep, Rarity rarity) const;
};

/// The limit-break steps of the option monsters of one rarity.
struct OptionMonsterRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    WireArray<Ptr<OptionMonsterLimitBreakDependenceModel>> OptionMonsterLimitBreakDependences;
};

/// What a limit-break step costs, and what it does to evaluation and price.
struct OptionMonsterLimitBreakDependenceModel final : Model {
    int32_t LimitBreakStep = 0;
    Ptr<LimitBreakCostModel> LimitBreakCost;
    float EvaluationCoefficient = 0;
    float PriceCoefficient = 0;
};

} // namespace Velk
