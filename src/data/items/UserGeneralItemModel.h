#pragma once

#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A reference to one owned record, or an amount of a currency, as requests that spend or sell send it.
struct UserGeneralItemModel final : Model {
    GeneralItemType Type{};
    /// Of the owned record; absent for a currency.
    WireString Id;
    /// How many the request concerns.
    int32_t Count = 0;
    /// How many the user holds.
    int32_t CurrentCount = 0;

    static Ptr<UserGeneralItemModel> Create(GeneralItemType type, WireString id, int32_t count,
                                            int32_t currentCount = 0);
    static Ptr<UserGeneralItemModel> Create(GeneralItemType type, int32_t count, int32_t currentCount);

    /// A unique record counts 1 of 1.
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserCharacterModel>& owned);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserWeaponModel>& owned);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserAccessoryModel>& owned);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserMountMonsterModel>& owned);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserOptionMonsterModel>& owned);

    /// `count` out of a stack.
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserMaterialModel>& stack, int32_t count);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserLimitBreakMaterialModel>& stack, int32_t count);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserUtilityTicketModel>& stack, int32_t count);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserDevilStoneModel>& stack, int32_t count);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserUpgradeMaterialModel>& stack, int32_t count);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserTradeTicketModel>& stack, int32_t count);

    /// A whole stack, with a `CurrentCount` of 0.
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserMaterialModel>& stack);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserLimitBreakMaterialModel>& stack);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserUtilityTicketModel>& stack);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserDevilStoneModel>& stack);
    static Ptr<UserGeneralItemModel> CreateWithModel(const Ptr<UserUpgradeMaterialModel>& stack);

    /// The registry also holds other players' equipment: a `userId` that is not empty must be the owner's.
    Ptr<UserWeaponModel> GetUserWeapon(const std::string& userId) const;
    Ptr<UserAccessoryModel> GetUserAccessory(const std::string& userId) const;
    Ptr<UserMountMonsterModel> GetUserMountMonster() const;
    Ptr<UserOptionMonsterModel> GetUserOptionMonster() const;
    Ptr<UserMaterialModel> GetUserMaterial() const;
    Ptr<UserLimitBreakMaterialModel> GetUserLimitBreakMaterial() const;
    Ptr<UserUtilityTicketModel> GetUserUtilityTicket() const;
    Ptr<UserDevilStoneModel> GetUserDevilStone() const;
    Ptr<UserUpgradeMaterialModel> GetUserUpgradeMaterial() const;
    Ptr<UserCharacterModel> GetUserCharacter() const;
    Ptr<UserStampModel> GetUserStamp() const;

    /// The current user's records that can stand for a master item, in table order. Stacks come with a `Count` of 0.
    static std::vector<Ptr<UserGeneralItemModel>> FindUserGeneralItemModel(const Ptr<GeneralItemModel>& model);
};

/// The user's item records that a request changed.
struct UserGeneralItemDataSetModel final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<CurrentGoldModel> CurrentGold;
    WireArray<Ptr<UserWeaponModel>> UserWeapons;
    WireArray<Ptr<UserAccessoryModel>> UserAccessories;
    WireArray<Ptr<UserMountMonsterModel>> UserMountMonsters;
    WireArray<Ptr<UserOptionMonsterModel>> UserOptionMonsters;
    WireArray<Ptr<UserMaterialModel>> UserMaterials;
    WireArray<Ptr<UserLimitBreakMaterialModel>> UserLimitBreakMaterials;
    WireArray<Ptr<UserUpgradeMaterialModel>> UserUpgradeMaterials;
    WireArray<Ptr<UserCharacterModel>> UserCharacters;
    WireArray<Ptr<UserUtilityTicketModel>> UserUtilityTickets;
    WireArray<Ptr<UserDevilStoneModel>> UserDevilStones;
    WireArray<Ptr<UserStampModel>> UserStamps;
    WireArray<Ptr<UserEmblemModel>> UserEmblems;
    WireArray<Ptr<UserGachaTicketModel>> UserGachaTickets;
    WireArray<Ptr<UserFarmBuildingModel>> UserFarmBuildings;
    WireArray<Ptr<UserTradeTicketModel>> UserTradeTickets;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;
    Ptr<UserMountMonsterEggStatusModel> UserMountMonsterEggStatus;
};

/// The id of a placeholder owned item, which lets the crafting screen show a recipe's product.
struct DummyUserGeneralItemAdaptDataModel final : Model {
    GeneralItemType Type{};
    int64_t Id = 0;
    WireString UserGeneralItemId;
};

} // namespace Velk
