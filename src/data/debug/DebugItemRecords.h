/*
 * Declares one plain struct per table row, with no behaviour beyond a single test on weapons.
 * Every number, flag and enum has an initialiser, so a fresh object holds zeros and false until
 * something fills it. Rows point at one another by bare ids and have no resolving methods, so a
 * tool has to look up the other row itself. A field added here also has to be listed in the
 * struct's VELK_RECORD statement.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/debug/DebugEnums.h"
#include "data/equipment/EquipmentEnums.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"
#include "data/shops/ShopEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

// The master tables of items and shops in flat form, for tools. No response carries them.

struct DebugAccessoryModel final : Model {
    int64_t AccessoryId = 0;
    WireString Name;
    WireString Description;
    // The member takes the enum's own name, so the type is written with its namespace.
    // Unqualified, the name Rarity would change its meaning inside the struct, which compilers may
    // reject.
    Velk::Rarity Rarity{};
    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t Attack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    int32_t Price = 0;
    // Three fixed slots rather than an array: a fourth skill needs a new field and a new entry in
    // the record's list.
    int32_t PassiveSkill1Id = 0;
    int32_t PassiveSkill2Id = 0;
    int32_t PassiveSkill3Id = 0;
};

struct DebugDevilStoneModel final : Model {
    int64_t DevilStoneId = 0;
    WireString Name;
    WireString Description;
    DevilStoneSize Size{};
    int32_t MonsterId = 0;
};

struct DebugEmblemModel final : Model {
    int32_t EmblemId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
};

struct DebugGachaHandleModel final : Model {
    int32_t GachaHandleId = 0;
    int32_t GachaId = 0;
    WireString Name;
    WireString Description;
    int32_t CostType = 0;
    int32_t Cost = 0;
    int32_t LotCount = 0;
    int32_t StampCount = 0;
    WireString PredeterminedResult;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugGachaModel final : Model {
    int32_t GachaId = 0;
    WireString Name;
    GachaType Type{};
    int32_t DisplayPriority = 0;
    bool IsTermDisplayed = false;
    bool IsRateDisplayed = false;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugGachaTicketModel final : Model {
    int32_t GachaTicketId = 0;
    WireString Name;
    int32_t GachaId = 0;
    int32_t ImageId = 0;
    int32_t ExpireDay = 0;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugItemRecipeModel final : Model {
    int64_t ItemRecipeId = 0;
    WireString Name;
    int32_t No = 0;
};

struct DebugLimitBreakMaterialModel final : Model {
    int64_t LimitBreakMaterialId = 0;
    WireString Name;
    WireString Description;
    int32_t Type = 0;
    Velk::Rarity Rarity{};
    int32_t Price = 0;
    int32_t TrainedStatusType = 0;
    int32_t TrainedPoint = 0;
};

struct DebugMaterialModel final : Model {
    int32_t MaterialId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    int32_t Price = 0;
};

struct DebugPlatformProductModel final : Model {
    int64_t PlatformProductId = 0;
    // As wide as DebugProductModel::Id; keeping it in 32 bits would cut off large ids.
    int64_t ProductId = 0;
    WireString Platform;
    WireString ReferenceId;
};

struct DebugProductModel final : Model {
    int64_t Id = 0;
    int64_t Type = 0;
    WireString Name;
    // Text here, while DebugGachaTicketModel holds its ImageId as a number, so shared code has to
    // convert one of them.
    WireString ImageId;
    int64_t DisplayPriority = 0;
    DateTime StartAt;
    DateTime EndAt;
};

struct DebugQuestOnlyItemModel final : Model {
    int32_t QuestOnlyItemId = 0;
    WireString Name;
    WireString Description;
};

struct DebugStampModel final : Model {
    int32_t StampId = 0;
    WireString Name;
    WireString Description;
    WireString Text;
    WireString Image;
    WireString SeName;
    bool IsDefault = false;
};

struct DebugTradeTicketModel final : Model {
    int32_t TradeTicketId = 0;
    WireString Name;
    WireString Description;
};

struct DebugUpgradeMaterialModel final : Model {
    int32_t UpgradeMaterialId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    // This enum has no named values, so code can carry one or compare two, but a particular value
    // can be written only with a cast.
    UpgradeMaterialType Type{};
    Velk::ElementalType ElementalType{};
    int32_t Exp = 0;
    int32_t Price = 0;
};

struct DebugUtilityTicketModel final : Model {
    int64_t UtilityTicketId = 0;
    WireString Name;
    WireString Description;
    UtilityTicketType Type{};
    int32_t Duration = 0;
    int32_t Value = 0;
};

struct DebugWeaponModel final : Model {
    int32_t WeaponId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    WireString Description;
    Velk::WeaponType WeaponType{};
    WeaponUse Use{};
    int32_t MinAttack = 0;
    int32_t MidAttack = 0;
    int32_t MaxAttack = 0;
    // Both element slots are plain integers, unlike the typed ElementalType of
    // DebugUpgradeMaterialModel, so the compiler doesn't hold them to the enum.
    int32_t ElementalType1 = 0;
    int32_t MinElementalPoint1 = 0;
    int32_t MidElementalPoint1 = 0;
    int32_t MaxElementalPoint1 = 0;
    int32_t ElementalType2 = 0;
    int32_t MinElementalPoint2 = 0;
    int32_t MidElementalPoint2 = 0;
    int32_t MaxElementalPoint2 = 0;
    int32_t MinPrice = 0;
    int32_t MaxPrice = 0;
    int32_t ModelId = 0;
    int32_t ColorId = 0;
    int32_t ShaderId = 0;

    // Reads Use alone: rarity and prices play no part, and a value other than ForSale gives false.
    bool IsCommon() const { return Use == WeaponUse::ForSale; }
};

struct DebugSteamTxnItemModel final : Model {
    int64_t ItemId = 0;
    int64_t Qty = 0;
    int64_t Amount = 0;
    int64_t Vat = 0;
    WireString ItemStatus;
};

} // namespace Velk
