/*
 * Registers the material records and links the user's stacks to their master data. A stack holds
 * just an id and a count; its accessor looks the master record up in the Database by that id on
 * each call and caches nothing. Stacks are keyed by their own string id, not by the id of the
 * material they hold.
 */
#include "data/items/MaterialRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"

namespace Velk {

// The key is given as text, so it has to follow any renaming of the field.
VELK_RECORD(MaterialModel, MaterialId, Name, Description, Rarity, Price, BackgroundImageType, MonsterModelId)
    .Key("MaterialId");
VELK_RECORD(UserMaterialModel, UserId, UserMaterialId, MaterialId, Count, IsNew).Key("UserMaterialId");
VELK_RECORD(LimitBreakMaterialModel, LimitBreakMaterialId, Name, Description, Type, Rarity, BaseImage, IconId)
    .Key("LimitBreakMaterialId");
VELK_RECORD(UserLimitBreakMaterialModel, UserId, UserLimitBreakMaterialId, LimitBreakMaterialId, Count, IsNew)
    .Key("UserLimitBreakMaterialId");
// Registered without a key: a rate is told apart by Type and Rarity together.
VELK_RECORD(LimitBreakMaterialTradeRateInfoModel, Type, Rarity, Item);
VELK_RECORD(UpgradeMaterialModel, UpgradeMaterialId, Name, Description, Rarity, GeneralItemType, WeaponType, Exp,
            MoneyCost, Price)
    .Key("UpgradeMaterialId");
VELK_RECORD(UserUpgradeMaterialModel, UserId, UserUpgradeMaterialId, UpgradeMaterialId, Count, IsNew)
    .Key("UserUpgradeMaterialId");
VELK_RECORD(DevilStoneModel, DevilStoneId, Name, Description, Size, MonsterModelId).Key("DevilStoneId");
VELK_RECORD(UserDevilStoneModel, UserId, UserDevilStoneId, DevilStoneId, Count).Key("UserDevilStoneId");
VELK_RECORD(QuestOnlyItemModel, QuestOnlyItemId, Name, Description).Key("QuestOnlyItemId");

// D4 pads the id with zeros to four digits: 37 gives icn_col0037_001. Longer ids are not cut, so
// 12345 gives icn_col12345_001.
std::string MaterialModel::GetIconName() const {
    return Format("icn_col{0:D4}_001", MaterialId);
}

Ptr<MaterialModel> UserMaterialModel::Material() const {
    return Database::I().Materials().FindByKey(MaterialId);
}

std::string LimitBreakMaterialModel::GetIconName() const {
    return Format("icn_col{0:D4}_001", LimitBreakMaterialId);
}

// The lookup id is 64-bit, as in the master record.
Ptr<LimitBreakMaterialModel> UserLimitBreakMaterialModel::LimitBreakMaterial() const {
    return Database::I().LimitBreakMaterials().FindByKey(LimitBreakMaterialId);
}

Ptr<UpgradeMaterialModel> UserUpgradeMaterialModel::UpgradeMaterial() const {
    return Database::I().UpgradeMaterials().FindByKey(UpgradeMaterialId);
}

Ptr<DevilStoneModel> UserDevilStoneModel::DevilStone() const {
    return Database::I().DevilStones().FindByKey(DevilStoneId);
}

} // namespace Velk
