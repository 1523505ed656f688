#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A crafting material.
struct MaterialModel final : Model, IIconifyable {
    int32_t MaterialId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    int32_t Price = 0;
    MaterialBackgroundImageType BackgroundImageType{};
    int32_t MonsterModelId = 0;

    std::string GetIconName() const override;
};

/// An owned stack of a material.
struct UserMaterialModel final : Model, IHasIdSortStrategyValue {
    WireString UserId;
    WireString UserMaterialId;
    int32_t MaterialId = 0;
    int32_t Count = 0;
    bool IsNew = false;

    Ptr<MaterialModel> Material() const;

    SortId GetId() const override { return MaterialId; }
};

/// A material that raises a limit-break step.
struct LimitBreakMaterialModel final : Model, IIconifyable {
    int64_t LimitBreakMaterialId = 0;
    WireString Name;
    WireString Description;
    LimitBreakMaterialType Type{};
    Velk::Rarity Rarity{};
    WireString BaseImage;
    int64_t IconId = 0;

    std::string GetIconName() const override;
};

/// An owned stack of a limit-break material.
struct UserLimitBreakMaterialModel final : Model {
    WireString UserId;
    WireString UserLimitBreakMaterialId;
    int64_t LimitBreakMaterialId = 0;
    int32_t Count = 0;
    bool IsNew = false;

    Ptr<LimitBreakMaterialModel> LimitBreakMaterial() const;
};

/// What trading in a limit-break material of a type and rarity gives.
struct LimitBreakMaterialTradeRateInfoModel final : Model {
    LimitBreakMaterialType Type{};
    Velk::Rarity Rarity{};
    Ptr<GeneralItemModel> Item;
};

/// A material that gives experience.
struct UpgradeMaterialModel final : Model {
    int32_t UpgradeMaterialId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    /// The kind of item that it upgrades.
    Velk::GeneralItemType GeneralItemType{};
    Velk::WeaponType WeaponType{};
    int32_t Exp = 0;
    int32_t MoneyCost = 0;
    int32_t Price = 0;
};

/// An owned stack of an upgrade material.
struct UserUpgradeMaterialModel final : Model {
    WireString UserId;
    WireString UserUpgradeMaterialId;
    int32_t UpgradeMaterialId = 0;
    int32_t Count = 0;
    bool IsNew = false;

    Ptr<UpgradeMaterialModel> UpgradeMaterial() const;
};

/// A stone left by a monster.
struct DevilStoneModel final : Model {
    int32_t DevilStoneId = 0;
    WireString Name;
    WireString Description;
    DevilStoneSize Size{};
    int32_t MonsterModelId = 0;
};

/// An owned stack of a devil stone.
struct UserDevilStoneModel final : Model {
    WireString UserId;
    WireString UserDevilStoneId;
    int32_t DevilStoneId = 0;
    int32_t Count = 0;

    Ptr<DevilStoneModel> DevilStone() const;
};

/// An item that exists only for the length of a quest.
struct QuestOnlyItemModel final : Model {
    int32_t QuestOnlyItemId = 0;
    WireString Name;
    WireString Description;
};

} // namespace Velk
