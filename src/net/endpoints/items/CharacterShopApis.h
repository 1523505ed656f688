/*
 * Declares the calls that list the character shop, trade for a character and obtain a free one.
 * The list gives the shelves, and the chosen item's id goes into one of the other two calls. Those
 * return the character gained, so the list need not be fetched again to learn it.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/shops/ShopRecords.h"
#include "net/endpoints/Endpoint.h"

// The character shop, apart from purchases in the store.

namespace Velk {

struct CharacterShopListRequest final : Model {};
struct CharacterShopListResponse final : Model {
    WireArray<Ptr<CharacterShopShelfModel>> CharacterShopShelves;
    // Kept apart from the paid shelves, so code that loops over CharacterShopShelves does not meet
    // the free one.
    Ptr<CharacterShopFreeShelfModel> CharacterShopFreeShelf;
    Ptr<GeneralItemDataSetModel> GeneralItemDataSet;

    /// The store's ids of all that is not paid with in-game money, shelf by shelf.
    std::vector<std::string> GetBillingSkuIdList() const;
};
using CharacterShopListApi =
    GetApi<"/api/character-shop/list", CharacterShopListRequest, CharacterShopListResponse, ApiFlags::SendsManifest>;

struct CharacterShopTradeRequest final : Model {
    // The id of the shop's item, not of the character it gives.
    WireString CharacterShopItemId;
};
// Returns the user's attributes beside the character, while the free-obtain reply returns the
// character alone.
struct CharacterShopTradeResponse final : Model {
    Ptr<UserCharacterModel> UserCharacter;
    Ptr<UserAttributeModel> UserAttribute;
};
using CharacterShopTradeApi =
    PostApi<"/api/character-shop/trade", CharacterShopTradeRequest, CharacterShopTradeResponse>;

struct CharacterShopFreeObtainRequest final : Model {
    WireString CharacterShopItemId;
};
struct CharacterShopFreeObtainResponse final : Model {
    Ptr<UserCharacterModel> UserCharacter;
};
using CharacterShopFreeObtainApi =
    PostApi<"/api/character-shop/free-obtain", CharacterShopFreeObtainRequest, CharacterShopFreeObtainResponse>;

} // namespace Velk
