/*
 * Registers the weapon records and answers questions about them by joining tables of the Database.
 * An owned weapon reaches its master record through Weapon() and takes its element, rarity and
 * skills from there, while its elemental points and limit-break step are its own. Step limits and
 * sell prices go one join further, from the rarity to the matching entry of the upgrade rules.
 * Nothing looked up is kept here, so answers follow what the Database holds at the time of the
 * call.
 */
#include "data/equipment/WeaponRecords.h"

#include "data/equipment/UpgradeRecords.h"
#include "data/items/GeneralItemParams.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_RECORD(WeaponModel, WeaponId, Name, Rarity, SubRarity, Description, WeaponType, Use, Attack, ElementalPoint,
            ElementalType, PassiveSkillIds, Price, MinPrice, MaxPrice, ModelId, ColorId, ShaderId)
    .Key("WeaponId");
VELK_RECORD(UserWeaponModel, UserId, UserWeaponId, WeaponId, IsFavorite, IsNew, Status, Level, Exp, LimitBreakStep,
            Attack, ElementalPoint, MinAttack, MaxAttack, MinElementalPoint, MaxElementalPoint, Price, PassiveSkillIds,
            ObtainedAt)
    .Key("UserWeaponId");
// The key holds the same id as the owned weapon's key, which is how UserWeapon() gets from this
// record to that weapon.
VELK_RECORD(UserWeaponAdditionalDataModel, UserWeaponId, AvaiablePassiveSkillIds).Key("UserWeaponId");
VELK_RECORD(WeaponUpgradeDataModel, WeaponRarityDependences, AvailableLimitBreakMaterials, UpgradeCostCoefficient,
            LimitBreakMoneyCostCoefficient, LimitBreakMoneyCostExponentialBase, SubtractionOperatorUpgradeCategories,
            MinLevel, MaxLevel, SameWeaponTypeBonus);
VELK_RECORD(WeaponRarityDependenceModel, Rarity, WeaponLimitBreakDependences, UpgradeCostExponent, UpgradeCostConstant,
            MaxLimitBreakStep, EquipmentPrices)
    .Key("Rarity");
VELK_RECORD(WeaponLimitBreakDependenceModel, LimitBreakStep, LimitBreakCost);
VELK_RECORD(WeaponUpgradeModel, WeaponId, Details);

bool WeaponModel::IsCommon() const {
    return Use == WeaponUse::ForSale;
}

// The limit belongs to the rarity, so all weapons of one rarity share it. The rules are tested for
// null before their entries are searched, and a rarity without an entry gives 0 as well.
int32_t WeaponModel::MaxLimitBreakStep() const {
    const auto& upgrades = Database::I().WeaponUpgradeData();
    const auto dependence =
        upgrades ? FindBy(upgrades->WeaponRarityDependences, &WeaponRarityDependenceModel::Rarity, Rarity) : nullptr;
    return dependence ? dependence->MaxLimitBreakStep : 0;
}

std::string WeaponModel::GetTypeIconName() {
    return "icon_type_weapon";
}

std::vector<Ptr<PassiveSkillModel>> WeaponModel::PassiveSkills() const {
    return PassiveSkillModel::IdToModel(PassiveSkillIds);
}

// Describes one weapon in its starting state; an owned weapon's level and limit breaks play no
// part, as this is the master record.
Ptr<GeneralItemModel> WeaponModel::CreateAsGeneralItem() {
    return GeneralItemParamAsWeaponModel::Create(this, /*count*/ 1, /*level*/ 1, /*limitBreakStep*/ 0);
}

// The id is padded to four digits: weapon 42 gives "icn_wep0042_001".
std::string WeaponModel::GetIconName() const {
    return Format("icn_wep{0:D4}_001", WeaponId);
}

MountType WeaponModel::GetMountType() const {
    switch (WeaponType) {
    case WeaponType::Sword:
        return MountType::Strike;
    case WeaponType::Axe:
        return MountType::Power;
    case WeaponType::Spear:
        return MountType::Wide;
    case WeaponType::Rod:
        return MountType::HeavyMagic;
    case WeaponType::Bow:
        return MountType::RapidMagic;
    // A weapon type without a case above gets no mount type, so a new type needs its own case to
    // be matched with one.
    default:
        return MountType::None;
    }
}

Ptr<WeaponModel> UserWeaponModel::Weapon() const {
    return Database::I().Weapons().FindByKey(WeaponId);
}

// Needs the master record of WeaponId to be in the Database, because the result of Weapon() is
// dereferenced directly.
ElementalType UserWeaponModel::GetElementalType() const {
    return Weapon()->ElementalType;
}

// The element comes from the master record but the points from the owned weapon: one with 120
// points gives 120 for its own element and 0 for another.
int32_t UserWeaponModel::GetElementValue(ElementalType element) const {
    return element == GetElementalType() ? ElementalPoint : 0;
}

// The weapon does not store who carries it; the link is held by the party unit, so the units are
// searched for this weapon's id.
std::string UserWeaponModel::EquippedCharaId() const {
    const auto unit = FindBy(Database::I().UserPartyUnits(), &UserPartyUnitModel::UserWeaponId, UserWeaponId);
    return unit ? unit->UserCharacterId : "";
}

// Computed from the rules for the rarity, not read from the Price field. If the rarity lists 100
// for step 0 and 250 for step 1, a weapon at step 1 sells for 250 and one at step 2 for 0.
int32_t UserWeaponModel::SellPrice() const {
    const auto& upgrades = Database::I().WeaponUpgradeData();
    const auto dependence =
        upgrades ? FindBy(upgrades->WeaponRarityDependences, &WeaponRarityDependenceModel::Rarity, Weapon()->Rarity)
                 : nullptr;
    return dependence ? PriceAtStep(dependence->EquipmentPrices, LimitBreakStep) : 0;
}

std::vector<Ptr<PassiveSkillModel>> UserWeaponModel::PassiveSkills() const {
    return Weapon()->PassiveSkills();
}

std::vector<Ptr<PassiveSkillModel>> UserWeaponModel::GetPassiveSkills() const {
    return PassiveSkills();
}

// The detail must not be null. It is matched against the master record's skills, so a skill id
// missing from those finds nothing.
Ptr<PassiveSkillModel> UserWeaponModel::GetPassiveSkill(const Ptr<EquipmentUpgradeDetailModel>& detail) const {
    return detail->FindRaisedSkill(PassiveSkills());
}

Ptr<Object> UserWeaponModel::GetModel() const {
    return Weapon();
}

Ptr<UserWeaponModel> UserWeaponAdditionalDataModel::UserWeapon() const {
    return Database::I().UserWeapons().FindByKey(UserWeaponId);
}

// The master data decides this, not the name of the category: even PassiveSkillLevelDown counts
// only if it is listed.
bool WeaponUpgradeDataModel::IsSubtractionCategory(EquipmentUpgradeCategory category) const {
    return SubtractionOperatorUpgradeCategories.Contains(category);
}

// Takes the details of exactly this step, without those of earlier ones. With details at steps 1,
// 1 and 2, asking for 1 gives two and asking for 3 gives none.
std::vector<Ptr<EquipmentUpgradeDetailModel>> WeaponUpgradeModel::GetEquipmentDetailForStep(
    int32_t limitBreakStep) const {
    return FindAllBy(Details, &EquipmentUpgradeDetailModel::LimitBreakStep, limitBreakStep);
}

} // namespace Velk
