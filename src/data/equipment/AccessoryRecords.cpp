/*
 * Registers the accessory records and resolves what they store as ids or rules. An owned accessory
 * points to its kind by AccessoryId, and the kind's rarity selects the entry of the upgrade rules
 * that holds limits and prices. Skills, wearers and kinds are looked up in the database on each
 * call, so results follow its present content.
 */
#include "data/equipment/AccessoryRecords.h"

#include "data/equipment/UpgradeRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_RECORD(AccessoryModel, AccessoryId, Name, Description, Rarity, SubRarity, IconId, MonsterModelId, EffectId, Price,
            Hp, Sp, Attack, PhysicalDefense, MagicalDefense, PassiveSkillIds, PassiveSkill1Id, PassiveSkill2Id,
            PassiveSkill3Id)
    .Key("AccessoryId");
VELK_RECORD(UserAccessoryModel, UserId, UserAccessoryId, AccessoryId, IsFavorite, IsNew, Status, LimitBreakStep, Level,
            Exp, Hp, Sp, Attack, PhysicalDefense, MagicalDefense, MinHp, MaxHp, MinSp, MaxSp, MinAttack, MaxAttack,
            MinPhysicalDefense, MaxPhysicalDefense, MinMagicalDefense, MaxMagicalDefense, PassiveSkillIds, ObtainedAt)
    .Key("UserAccessoryId");
VELK_RECORD(UserAccessoryAdditionalDataModel, UserAccessoryId, AvaiablePassiveSkillIds).Key("UserAccessoryId");
VELK_RECORD(AccessoryUpgradeDataModel, AccessoryRarityDependences, AvailableLimitBreakMaterials, UpgradeCostCoefficient,
            LimitBreakMoneyCostCoefficient, LimitBreakMoneyCostExponentialBase, SubtractionOperatorUpgradeCategories,
            MinLevel, MaxLevel);
VELK_RECORD(AccessoryRarityDependenceModel, Rarity, AccessoryLimitBreakDependences, UpgradeCostExponent,
            UpgradeCostConstant, MaxLimitBreakStep, EquipmentPrices);
VELK_RECORD(AccessoryLimitBreakDependenceModel, LimitBreakStep, LimitBreakCost);
VELK_RECORD(AccessoryUpgradeModel, AccessoryId, Details);

// The limit belongs to the rarity, not to the single accessory: all kinds of one rarity share it.
// Both missing upgrade data and a missing rarity entry end in 0.
int32_t AccessoryModel::MaxLimitBreakStep() const {
    const auto& upgrades = Database::I().AccessoryUpgradeData();
    const auto dependence =
        upgrades ? FindBy(upgrades->AccessoryRarityDependences, &AccessoryRarityDependenceModel::Rarity, Rarity)
                 : nullptr;
    return dependence ? dependence->MaxLimitBreakStep : 0;
}

std::string AccessoryModel::GetIconName() const {
    return "";
}

// Goes by the PassiveSkillIds list; the three numbered skill fields are not read.
std::vector<Ptr<PassiveSkillModel>> AccessoryModel::PassiveSkills() const {
    return PassiveSkillModel::IdToModel(PassiveSkillIds);
}

Ptr<AccessoryModel> UserAccessoryModel::Accessory() const {
    return Database::I().Accessories().FindByKey(AccessoryId);
}

// Nothing in the accessory says who wears it, so the party units are searched, and both accessory
// slots must be checked.
std::string UserAccessoryModel::EquippedCharaId() const {
    const auto unit = Database::I().UserPartyUnits().Find([this](const Ptr<UserPartyUnitModel>& candidate) {
        return candidate->UserAccessory1Id == UserAccessoryId || candidate->UserAccessory2Id == UserAccessoryId;
    });
    return unit ? unit->UserCharacterId : "";
}

// The price depends on rarity and limit-break step alone; Level and the accessory's Price field do
// not enter into it.
int32_t UserAccessoryModel::SellPrice() const {
    const auto& upgrades = Database::I().AccessoryUpgradeData();
    // Without upgrade data there is no price table to read, so the price is 0.
    if (!upgrades)
        return 0;
    const auto dependence = FindSingleBy(upgrades->AccessoryRarityDependences, &AccessoryRarityDependenceModel::Rarity,
                                         Accessory()->Rarity);
    return dependence ? PriceAtStep(dependence->EquipmentPrices, LimitBreakStep) : 0;
}

std::vector<Ptr<PassiveSkillModel>> UserAccessoryModel::PassiveSkills() const {
    return PassiveSkillModel::IdToModel(PassiveSkillIds);
}

// Walks the skill table and not the id list, which is why repeats collapse: ids 7, 3, 7 give two
// skills. Ids of 0 or below are filtered out.
std::vector<Ptr<PassiveSkillModel>> UserAccessoryModel::GetPassiveSkills() const {
    return Database::I().PassiveSkills().FindAll([this](const Ptr<PassiveSkillModel>& skill) {
        return skill->PassiveSkillId > 0 && PassiveSkillIds.Contains(skill->PassiveSkillId);
    });
}

// The detail does the matching; this method only supplies the accessory's current skills. The
// detail must not be null.
Ptr<PassiveSkillModel> UserAccessoryModel::GetPassiveSkill(const Ptr<EquipmentUpgradeDetailModel>& detail) const {
    return detail->FindRaisedSkill(PassiveSkills());
}

// Gives sorting and filtering the kind of accessory, since name and rarity are stored there and
// not on the owned item.
Ptr<Object> UserAccessoryModel::GetModel() const {
    return Accessory();
}

Ptr<UserAccessoryModel> UserAccessoryAdditionalDataModel::UserAccessory() const {
    return Database::I().UserAccessories().FindByKey(UserAccessoryId);
}

bool AccessoryUpgradeDataModel::IsSubtractionCategory(EquipmentUpgradeCategory category) const {
    return SubtractionOperatorUpgradeCategories.Contains(category);
}

// One step may change several things, so this returns a list: details for steps 1, 2 and 2 give
// two entries for step 2.
std::vector<Ptr<EquipmentUpgradeDetailModel>> AccessoryUpgradeModel::GetEquipmentDetailForStep(
    int32_t limitBreakStep) const {
    return FindAllBy(Details, &EquipmentUpgradeDetailModel::LimitBreakStep, limitBreakStep);
}

} // namespace Velk
