/*
 * Registers the item and shop structs of the matching header with the record system, one
 * VELK_RECORD statement per struct. Each statement lists the data fields, and all but the last add
 * Key with the name of the lookup field as text. C++ does not find fields by itself, so a field
 * added to a struct stays out of its record until it is listed here. The statements don't refer to
 * one another.
 */
#include "data/debug/DebugItemRecords.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(DebugAccessoryModel, AccessoryId, Name, Description, Rarity, Hp, Sp, Attack, PhysicalDefense,
            MagicalDefense, Price, PassiveSkill1Id, PassiveSkill2Id, PassiveSkill3Id)
    .Key("AccessoryId");
VELK_RECORD(DebugDevilStoneModel, DevilStoneId, Name, Description, Size, MonsterId).Key("DevilStoneId");
VELK_RECORD(DebugEmblemModel, EmblemId, Name, Description, Rarity).Key("EmblemId");
// Two ids sit in this list and the key is the handle's own, so several handles can carry the same
// GachaId.
VELK_RECORD(DebugGachaHandleModel, GachaHandleId, GachaId, Name, Description, CostType, Cost, LotCount, StampCount,
            PredeterminedResult, StartAt, EndAt)
    .Key("GachaHandleId");
VELK_RECORD(DebugGachaModel, GachaId, Name, Type, DisplayPriority, IsTermDisplayed, IsRateDisplayed, StartAt, EndAt)
    .Key("GachaId");
VELK_RECORD(DebugGachaTicketModel, GachaTicketId, Name, GachaId, ImageId, ExpireDay, StartAt, EndAt)
    .Key("GachaTicketId");
VELK_RECORD(DebugItemRecipeModel, ItemRecipeId, Name, No).Key("ItemRecipeId");
VELK_RECORD(DebugLimitBreakMaterialModel, LimitBreakMaterialId, Name, Description, Type, Rarity, Price,
            TrainedStatusType, TrainedPoint)
    .Key("LimitBreakMaterialId");
VELK_RECORD(DebugMaterialModel, MaterialId, Name, Description, Rarity, Price).Key("MaterialId");
VELK_RECORD(DebugPlatformProductModel, PlatformProductId, ProductId, Platform, ReferenceId).Key("PlatformProductId");
// The key is plainly called Id here, not named after the struct as in the neighbouring records.
VELK_RECORD(DebugProductModel, Id, Type, Name, ImageId, DisplayPriority, StartAt, EndAt).Key("Id");
VELK_RECORD(DebugQuestOnlyItemModel, QuestOnlyItemId, Name, Description).Key("QuestOnlyItemId");
VELK_RECORD(DebugStampModel, StampId, Name, Description, Text, Image, SeName, IsDefault).Key("StampId");
VELK_RECORD(DebugTradeTicketModel, TradeTicketId, Name, Description).Key("TradeTicketId");
VELK_RECORD(DebugUpgradeMaterialModel, UpgradeMaterialId, Name, Description, Rarity, Type, ElementalType, Exp, Price)
    .Key("UpgradeMaterialId");
VELK_RECORD(DebugUtilityTicketModel, UtilityTicketId, Name, Description, Type, Duration, Value).Key("UtilityTicketId");
VELK_RECORD(DebugWeaponModel, WeaponId, Name, Rarity, Description, WeaponType, Use, MinAttack, MidAttack, MaxAttack,
            ElementalType1, MinElementalPoint1, MidElementalPoint1, MaxElementalPoint1, ElementalType2,
            MinElementalPoint2, MidElementalPoint2, MaxElementalPoint2, MinPrice, MaxPrice, ModelId, ColorId, ShaderId)
    .Key("WeaponId");
// No Key follows, unlike the other records here, so this one names no field to look it up by.
VELK_RECORD(DebugSteamTxnItemModel, ItemId, Qty, Amount, Vat, ItemStatus);

} // namespace Velk
