#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/equipment/EquipmentEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A kind of weapon.
struct WeaponModel final : Model,
                           IHasPassiveSkills,
                           IGeneralizableModel,
                           IIconifyable,
                           IHasMountType,
                           IHasStatus,
                           IHasElementalType,
                           IHasRarity,
                           IHasNameSortStrategyValue,
                           IHasIdSortStrategyValue {
    int32_t WeaponId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    Velk::Rarity SubRarity{};
    WireString Description;
    Velk::WeaponType WeaponType{};
    WeaponUse Use{};
    int32_t Attack = 0;
    int32_t ElementalPoint = 0;
    Velk::ElementalType ElementalType{};
    /// An id of 0 or less is an empty slot.
    WireArray<int32_t> PassiveSkillIds;
    int32_t Price = 0;
    int32_t MinPrice = 0;
    int32_t MaxPrice = 0;
    int32_t ModelId = 0;
    int32_t ColorId = 0;
    int32_t ShaderId = 0;

    bool IsCommon() const;
    /// 0 while the master data has no upgrade rules for its rarity.
    int32_t MaxLimitBreakStep() const;
    static std::string GetTypeIconName();
    std::vector<Ptr<PassiveSkillModel>> PassiveSkills() const override;

    Ptr<GeneralItemModel> CreateAsGeneralItem() override;
    std::string GetIconName() const override;
    MountType GetMountType() const override;
    int32_t GetHp() const override { return 0; }
    int32_t GetSp() const override { return 0; }
    int32_t GetAttack() const override { return Attack; }
    int32_t GetPhysicalDefense() const override { return 0; }
    int32_t GetMagicalDefense() const override { return 0; }
    int32_t GetElementalPoint() const override { return ElementalPoint; }
    Velk::ElementalType GetElementalType() const override { return ElementalType; }
    Velk::Rarity GetRarity() const override { return Rarity; }
    std::string GetName() const override { return Name; }
    SortId GetId() const override { return WeaponId; }
};

/// A weapon that someone owns; friends' weapons share the table.
struct UserWeaponModel final : Model, IHasSortFilterTargetModel, IHasObtainingSortStrategyValue, IHasFavorite {
    WireString UserId;
    WireString UserWeaponId;
    int32_t WeaponId = 0;
    bool IsFavorite = false;
    bool IsNew = false;
    EquipmentStatus Status{};
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t LimitBreakStep = 0;
    int32_t Attack = 0;
    int32_t ElementalPoint = 0;
    int32_t MinAttack = 0;
    int32_t MaxAttack = 0;
    int32_t MinElementalPoint = 0;
    int32_t MaxElementalPoint = 0;
    int32_t Price = 0;
    WireArray<int32_t> PassiveSkillIds;
    DateTime ObtainedAt;

    Ptr<WeaponModel> Weapon() const;

    ElementalType GetElementalType() const;
    int32_t GetElementValue(ElementalType element) const;

    /// The owned character whose unit carries the weapon, or the empty text.
    std::string EquippedCharaId() const;

    /// 0 when the price table has no entry for this rarity and limit-break step.
    int32_t SellPrice() const;

    /// Those of the master record: the weapon's own `PassiveSkillIds` are not read.
    std::vector<Ptr<PassiveSkillModel>> PassiveSkills() const;
    std::vector<Ptr<PassiveSkillModel>> GetPassiveSkills() const;

    /// The skill that `detail` levels up, or null.
    Ptr<PassiveSkillModel> GetPassiveSkill(const Ptr<EquipmentUpgradeDetailModel>& detail) const;

    Ptr<Object> GetModel() const override;
    DateTime GetObtaining() const override { return ObtainedAt; }
    bool GetIsFavorite() const override { return IsFavorite; }
};

/// The passive skills that an owned weapon may use in a quest.
struct UserWeaponAdditionalDataModel final : Model {
    WireString UserWeaponId;
    WireArray<int32_t> AvaiablePassiveSkillIds;

    Ptr<UserWeaponModel> UserWeapon() const;
};

/// The rules by which weapons grow.
struct WeaponUpgradeDataModel final : Model {
    WireArray<Ptr<WeaponRarityDependenceModel>> WeaponRarityDependences;
    WireArray<Ptr<AvailableLimitBreakMaterialModel>> AvailableLimitBreakMaterials;
    int32_t UpgradeCostCoefficient = 0;
    int32_t LimitBreakMoneyCostCoefficient = 0;
    int32_t LimitBreakMoneyCostExponentialBase = 0;
    WireArray<EquipmentUpgradeCategory> SubtractionOperatorUpgradeCategories;
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    float SameWeaponTypeBonus = 0;

    bool IsSubtractionCategory(EquipmentUpgradeCategory category) const;
};

/// Costs, prices and limits of the weapons of one rarity.
struct WeaponRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    WireArray<Ptr<WeaponLimitBreakDependenceModel>> WeaponLimitBreakDependences;
    float UpgradeCostExponent = 0;
    int32_t UpgradeCostConstant = 0;
    int32_t MaxLimitBreakStep = 0;
    WireArray<Ptr<EquipmentPriceModel>> EquipmentPrices;
};

/// What one limit-break step of a weapon costs.
struct WeaponLimitBreakDependenceModel final : Model {
    int32_t LimitBreakStep = 0;
    Ptr<LimitBreakCostModel> LimitBreakCost;
};

/// What each limit-break step changes in one kind of weapon.
struct WeaponUpgradeModel final : Model {
    int32_t WeaponId = 0;
    WireArray<Ptr<EquipmentUpgradeDetailModel>> Details;

    std::vector<Ptr<EquipmentUpgradeDetailModel>> GetEquipmentDetailForStep(int32_t limitBreakStep) const;
};

} // namespace Velk
