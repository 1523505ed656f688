/*
 * Builds grantable items: takes a master or debug record, picks the matching GeneralItemType and
 * hands the record's id and the count to GeneralItemModel::Create. Weapons, accessories, option
 * monsters and mount monsters also get a parameter object, which MakeParam fills before the item
 * is created; the other factories pass no parameter. The id is read straight through the record
 * pointer, so callers must pass a non-null record. The registrations at the top name the fields of
 * the parameter classes in the order in which the header declares them.
 */
#include "data/items/GeneralItemParams.h"

#include "data/debug/DebugItemRecords.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

// The names repeat the struct's fields, so a field renamed or removed in the header must change
// here too.
VELK_RECORD(GeneralItemParamAsWeaponModel, Level, LimitBreakStep, LimitBreakSteps, LimitBreakStepsWeight);
// Level stands last here but first for weapons and option monsters, because the accessory struct
// declares it last.
VELK_RECORD(GeneralItemParamAsAccessoryModel, LimitBreakStep, LimitBreakSteps, LimitBreakStepsWeight, Level);
VELK_RECORD(GeneralItemParamAsOptionMonsterModel, Level, LimitBreakStep, LimitBreakSteps, LimitBreakStepsWeight);
// The stats run in the same order in each of five groups: Hp, Sp, Attack, PhysicalDefense,
// MagicalDefense, ElementalPoint. That makes 30 names, so a new stat means five more entries here
// and five more fields in the header.
VELK_RECORD(GeneralItemParamAsMountMonsterModel, PlayerSkillIds, PlayerSkillLevels, PassiveSkillIds,
            PassiveSkillRarities, PassiveSkillLevels, IndividualHp, IndividualSp, IndividualAttack,
            IndividualPhysicalDefense, IndividualMagicalDefense, IndividualElementalPoint, TrainedHp, TrainedSp,
            TrainedAttack, TrainedPhysicalDefense, TrainedMagicalDefense, TrainedElementalPoint, PlusPoint,
            StatusBonusRatio, HpLevel, SpLevel, AttackLevel, PhysicalDefenseLevel, MagicalDefenseLevel,
            ElementalPointLevel, HpExp, SpExp, AttackExp, PhysicalDefenseExp, MagicalDefenseExp, ElementalPointExp,
            HpPotentialLevel, SpPotentialLevel, AttackPotentialLevel, PhysicalDefensePotentialLevel,
            MagicalDefensePotentialLevel, ElementalPointPotentialLevel, Size, Gender, Status, Level, LimitBreakStep,
            HaveDefaultPassiveSkills, TextureName, Design);
VELK_RECORD(GeneralItemParamAsPlayableCharacterModel, Level, LimitBreakStep);
VELK_RECORD(GeneralItemParamAsGachaTicketModel, ExpireAt);
VELK_RECORD(GeneralItemParamAsGoldModel, SettlementType);
// From here down the classes have no fields of their own, so the registration names just the type.
VELK_RECORD(GeneralItemParamAsMoneyModel);
VELK_RECORD(GeneralItemParamAsDevilStoneModel);
VELK_RECORD(GeneralItemParamAsMaterialModel);
VELK_RECORD(GeneralItemParamAsLimitBreakMaterialModel);
VELK_RECORD(GeneralItemParamAsUpgradeMaterialModel);
VELK_RECORD(GeneralItemParamAsUtilityTicketModel);
VELK_RECORD(GeneralItemParamAsItemRecipeModel);
VELK_RECORD(GeneralItemParamAsFarmBuildingModel);
VELK_RECORD(GeneralItemParamAsCharacterExpModel);
VELK_RECORD(GeneralItemParamAsStampModel);
VELK_RECORD(GeneralItemParamAsQuestOnlyItemModel);
VELK_RECORD(GeneralItemParamAsEmblemModel);
VELK_RECORD(GeneralItemParamAsTradeTicketModel);
VELK_RECORD(GeneralItemParamAsMountMonsterEggModel);
VELK_RECORD(GeneralItemParamAsFreeWalkPointModel);

namespace {

// TParam must have both Level and LimitBreakStep, so the field-less parameter classes don't
// compile here. Other fields keep the defaults of the struct; for weapons, accessories and option
// monsters that leaves the arrays of steps and weights empty, and the item carries one fixed step.
// The values are stored as given, with no range check or clamping.
template <class TParam>
Ptr<TParam> MakeParam(int32_t level, int32_t limitBreakStep) {
    auto param = Make<TParam>();
    param->Level = level;
    param->LimitBreakStep = limitBreakStep;
    return param;
}

} // namespace

// Level comes before limitBreakStep here, the reverse of the accessory factories. Both are
// int32_t, so swapped arguments still compile.
Ptr<GeneralItemModel> GeneralItemParamAsWeaponModel::Create(const Ptr<WeaponModel>& weapon, int32_t count,
                                                            int32_t level, int32_t limitBreakStep) {
    return GeneralItemModel::Create(GeneralItemType::Weapon, weapon->WeaponId, count,
                                    MakeParam<GeneralItemParamAsWeaponModel>(level, limitBreakStep));
}

// A debug weapon is granted at level 1, as this overload takes no level. With count 2 and
// limitBreakStep 3 the result is two of the weapon with Level 1 and LimitBreakStep 3. The third
// argument is the step here, but the level in the WeaponModel overload.
Ptr<GeneralItemModel> GeneralItemParamAsWeaponModel::Create(const Ptr<DebugWeaponModel>& weapon, int32_t count,
                                                            int32_t limitBreakStep) {
    return GeneralItemModel::Create(GeneralItemType::Weapon, weapon->WeaponId, count,
                                    MakeParam<GeneralItemParamAsWeaponModel>(1, limitBreakStep));
}

// The caller gives the step first and the level second, while MakeParam wants the level first, so
// the two are crossed over in the call below. For limitBreakStep 2 and level 10 the parameter gets
// Level 10 and LimitBreakStep 2.
Ptr<GeneralItemModel> GeneralItemParamAsAccessoryModel::Create(const Ptr<AccessoryModel>& accessory, int32_t count,
                                                               int32_t limitBreakStep, int32_t level) {
    return GeneralItemModel::Create(GeneralItemType::Accessory, accessory->AccessoryId, count,
                                    MakeParam<GeneralItemParamAsAccessoryModel>(level, limitBreakStep));
}

// Unlike the debug weapon, the debug accessory takes its level from the caller, in the same
// argument order as the overload above.
Ptr<GeneralItemModel> GeneralItemParamAsAccessoryModel::Create(const Ptr<DebugAccessoryModel>& accessory, int32_t count,
                                                               int32_t limitBreakStep, int32_t level) {
    return GeneralItemModel::Create(GeneralItemType::Accessory, accessory->AccessoryId, count,
                                    MakeParam<GeneralItemParamAsAccessoryModel>(level, limitBreakStep));
}

Ptr<GeneralItemModel> GeneralItemParamAsOptionMonsterModel::Create(const Ptr<OptionMonsterModel>& optionMonster,
                                                                   int32_t count, int32_t level,
                                                                   int32_t limitBreakStep) {
    return GeneralItemModel::Create(GeneralItemType::OptionMonster, optionMonster->OptionMonsterId, count,
                                    MakeParam<GeneralItemParamAsOptionMonsterModel>(level, limitBreakStep));
}

// Works like the debug weapon: the level is fixed at 1 and the last argument is the limit-break
// step.
Ptr<GeneralItemModel> GeneralItemParamAsOptionMonsterModel::Create(const Ptr<DebugOptionMonsterModel>& optionMonster,
                                                                   int32_t count, int32_t limitBreakStep) {
    return GeneralItemModel::Create(GeneralItemType::OptionMonster, optionMonster->OptionMonsterId, count,
                                    MakeParam<GeneralItemParamAsOptionMonsterModel>(1, limitBreakStep));
}

// Mount monsters take no limit-break step from the caller; it is set to 0. Everything else on the
// status sheet, such as skills, stats and gender, stays at its default.
Ptr<GeneralItemModel> GeneralItemParamAsMountMonsterModel::Create(const Ptr<MountMonsterModel>& mountMonster,
                                                                  int32_t count, int32_t level) {
    return GeneralItemModel::Create(GeneralItemType::MountMonster, mountMonster->MountMonsterId, count,
                                    MakeParam<GeneralItemParamAsMountMonsterModel>(level, 0));
}

// Gender is written as Velk::Gender because the class has a member named Gender, which would hide
// the enum in this parameter list.
Ptr<GeneralItemModel> GeneralItemParamAsMountMonsterModel::Create(const Ptr<DebugMountMonsterModel>& mountMonster,
                                                                  int32_t count, int32_t level, Velk::Gender gender,
                                                                  float statusBonusRatio, int32_t plusPoint) {
    const auto param = MakeParam<GeneralItemParamAsMountMonsterModel>(level, 0);
    // These three values have no place in MakeParam, so they are set on the finished parameter
    // before it goes into the item. The skills, the six-stat groups and the size keep their
    // defaults in debug grants too.
    param->Gender = gender;
    param->StatusBonusRatio = statusBonusRatio;
    param->PlusPoint = plusPoint;
    return GeneralItemModel::Create(GeneralItemType::MountMonster, mountMonster->MountMonsterId, count, param);
}

// Gold and money are separate item types (5 and 4) with different display names, so the two texts
// must not be merged.
std::string GeneralItemParamAsGoldModel::GetName() {
    return "ゴールド";
}

std::string GeneralItemParamAsMoneyModel::GetName() {
    return "コイン";
}

// With no parameter class fields to fill, the type, id and count describe the whole grant. The
// remaining factories follow the same pattern.
Ptr<GeneralItemModel> GeneralItemParamAsDevilStoneModel::Create(const Ptr<DevilStoneModel>& master, int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::DevilStone, master->DevilStoneId, count);
}

// The debug overload yields the same item type as the master one, so after creation nothing set
// here tells which record it came from.
Ptr<GeneralItemModel> GeneralItemParamAsDevilStoneModel::Create(const Ptr<DebugDevilStoneModel>& master,
                                                                int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::DevilStone, master->DevilStoneId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsMaterialModel::Create(const Ptr<MaterialModel>& master, int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::Material, master->MaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsMaterialModel::Create(const Ptr<DebugMaterialModel>& master, int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::Material, master->MaterialId, count);
}

// LimitBreakMaterialId is int64_t in the master record, whereas MaterialId is int32_t, so don't
// pass it through a 32-bit variable on the way.
Ptr<GeneralItemModel> GeneralItemParamAsLimitBreakMaterialModel::Create(const Ptr<LimitBreakMaterialModel>& master,
                                                                        int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::LimitBreakMaterial, master->LimitBreakMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsLimitBreakMaterialModel::Create(const Ptr<DebugLimitBreakMaterialModel>& master,
                                                                        int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::LimitBreakMaterial, master->LimitBreakMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsUpgradeMaterialModel::Create(const Ptr<UpgradeMaterialModel>& master,
                                                                     int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::UpgradeMaterial, master->UpgradeMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsUpgradeMaterialModel::Create(const Ptr<DebugUpgradeMaterialModel>& master,
                                                                     int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::UpgradeMaterial, master->UpgradeMaterialId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsUtilityTicketModel::Create(const Ptr<UtilityTicketModel>& master,
                                                                   int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::UtilityTicket, master->UtilityTicketId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsUtilityTicketModel::Create(const Ptr<DebugUtilityTicketModel>& master,
                                                                   int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::UtilityTicket, master->UtilityTicketId, count);
}

// The id is that of the recipe, not of the product it crafts; the product is the recipe's own
// Item. This id is 64-bit as well.
Ptr<GeneralItemModel> GeneralItemParamAsItemRecipeModel::Create(const Ptr<ItemRecipeModel>& master, int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::ItemRecipe, master->ItemRecipeId, count);
}

Ptr<GeneralItemModel> GeneralItemParamAsItemRecipeModel::Create(const Ptr<DebugItemRecipeModel>& master,
                                                                int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::ItemRecipe, master->ItemRecipeId, count);
}

// Farm buildings can be built from the debug record alone; there is no overload for a master
// record.
Ptr<GeneralItemModel> GeneralItemParamAsFarmBuildingModel::Create(const Ptr<DebugFarmBuildingModel>& master,
                                                                  int32_t count) {
    return GeneralItemModel::Create(GeneralItemType::FarmBuilding, master->FarmBuildingId, count);
}

} // namespace Velk
