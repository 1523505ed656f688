#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/equipment/EquipmentEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A kind of accessory. Accessories have no element.
struct AccessoryModel final : Model,
                              IHasPassiveSkills,
                              IHasStatus,
                              IHasElementalType,
                              IHasRarity,
                              IHasNameSortStrategyValue,
                              IHasIdSortStrategyValue {
    int64_t AccessoryId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    Velk::Rarity SubRarity{};
    int64_t IconId = 0;
    int32_t MonsterModelId = 0;
    int32_t EffectId = 0;
    int32_t Price = 0;
    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t Attack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    WireArray<int32_t> PassiveSkillIds;
    int32_t PassiveSkill1Id = 0;
    int32_t PassiveSkill2Id = 0;
    int32_t PassiveSkill3Id = 0;

    /// 0 while the master data has no upgrade rules for its rarity.
    int32_t MaxLimitBreakStep() const;
    std::string GetIconName() const;
    std::vector<Ptr<PassiveSkillModel>> PassiveSkills() const override;

    int32_t GetHp() const override { return Hp; }
    int32_t GetSp() const override { return Sp; }
    int32_t GetAttack() const override { return Attack; }
    int32_t GetPhysicalDefense() const override { return PhysicalDefense; }
    int32_t GetMagicalDefense() const override { return MagicalDefense; }
    int32_t GetElementalPoint() const override { return 0; }
    ElementalType GetElementalType() const override { return ElementalType::None; }
    Velk::Rarity GetRarity() const override { return Rarity; }
    std::string GetName() const override { return Name; }
    SortId GetId() const override { return AccessoryId; }
};

/// An accessory that someone owns; friends' accessories share the table.
struct UserAccessoryModel final : Model, IHasSortFilterTargetModel, IHasObtainingSortStrategyValue, IHasFavorite {
    WireString UserId;
    WireString UserAccessoryId;
    int64_t AccessoryId = 0;
    bool IsFavorite = false;
    bool IsNew = false;
    EquipmentStatus Status{};
    int32_t LimitBreakStep = 0;
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t Attack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    int32_t MinHp = 0;
    int32_t MaxHp = 0;
    int32_t MinSp = 0;
    int32_t MaxSp = 0;
    int32_t MinAttack = 0;
    int32_t MaxAttack = 0;
    int32_t MinPhysicalDefense = 0;
    int32_t MaxPhysicalDefense = 0;
    int32_t MinMagicalDefense = 0;
    int32_t MaxMagicalDefense = 0;
    WireArray<int32_t> PassiveSkillIds;
    DateTime ObtainedAt;

    Ptr<AccessoryModel> Accessory() const;

    /// The owned character whose unit wears the accessory, or the empty text.
    std::string EquippedCharaId() const;

    /// 0 when the price table has no entry for this rarity and limit-break step.
    int32_t SellPrice() const;
    std::vector<Ptr<PassiveSkillModel>> PassiveSkills() const;

    /// Unlike `PassiveSkills`: each skill once, in the order of the registry's table.
    std::vector<Ptr<PassiveSkillModel>> GetPassiveSkills() const;

    /// The skill that `detail` levels up, or null.
    Ptr<PassiveSkillModel> GetPassiveSkill(const Ptr<EquipmentUpgradeDetailModel>& detail) const;

    Ptr<Object> GetModel() const override;
    DateTime GetObtaining() const override { return ObtainedAt; }
    bool GetIsFavorite() const override { return IsFavorite; }
};

/// The passive skills that an owned accessory may use in a quest.
struct UserAccessoryAdditionalDataModel final : Model {
    WireString UserAccessoryId;
    WireArray<int32_t> AvaiablePassiveSkillIds;

    Ptr<UserAccessoryModel> UserAccessory() const;
};

/// The rules by which accessories grow.
struct AccessoryUpgradeDataModel final : Model {
    WireArray<Ptr<AccessoryRarityDependenceModel>> AccessoryRarityDependences;
    WireArray<Ptr<AvailableLimitBreakMaterialModel>> AvailableLimitBreakMaterials;
    int32_t UpgradeCostCoefficient = 0;
    int32_t LimitBreakMoneyCostCoefficient = 0;
    int32_t LimitBreakMoneyCostExponentialBase = 0;
    WireArray<EquipmentUpgradeCategory> SubtractionOperatorUpgradeCategories;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;

    bool IsSubtractionCategory(EquipmentUpgradeCategory category) const;
};

/// Costs, prices and limits of the accessories of one rarity.
struct AccessoryRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    WireArray<Ptr<AccessoryLimitBreakDependenceModel>> AccessoryLimitBreakDependences;
    float UpgradeCostExponent = 0;
    int32_t UpgradeCostConstant = 0;
    int32_t MaxLimitBreakStep = 0;
    WireArray<Ptr<EquipmentPriceModel>> EquipmentPrices;
};

/// What one limit-break step of an accessory costs.
struct AccessoryLimitBreakDependenceModel final : Model {
    int32_t LimitBreakStep = 0;
    Ptr<LimitBreakCostModel> LimitBreakCost;
};

/// What each limit-break step changes in one kind of accessory.
struct AccessoryUpgradeModel final : Model {
    int64_t AccessoryId = 0;
    WireArray<Ptr<EquipmentUpgradeDetailModel>> Details;

    std::vector<Ptr<EquipmentUpgradeDetailModel>> GetEquipmentDetailForStep(int32_t limitBreakStep) const;
};

} // namespace Velk
