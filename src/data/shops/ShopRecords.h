#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/shops/ShopEnums.h"

namespace Velk {

/// A product of the character shop.
struct CharacterShopItemModel final : Model {
    WireString CharacterShopItemId;
    /// Its id in the platform's store.
    WireString Sku;
    WireString Name;
    int32_t ImageId = 0;
    /// Paid with in-game money rather than through the store.
    bool IsMoneyPayment = false;
    int32_t Price = 0;
    WireString PriceText;
    WireArray<int32_t> PlayableCharacterIds;
    WireArray<WireString> ContentTexts;
    int32_t DisplayPriority = 0;

    /// The first of its characters. Throws when it names none.
    Ptr<PlayableCharacterModel> PlayableCharacter() const;

    /// One per id, null where the registry lacks the character.
    std::vector<Ptr<PlayableCharacterModel>> PlayableCharacters() const;
};

/// A labelled row of products.
struct CharacterShopShelfModel final : Model {
    Velk::CharacterShopItemLabel CharacterShopItemLabel{};
    WireArray<Ptr<CharacterShopItemModel>> CharacterShopItems;
};

/// The row of products that can be had for nothing.
struct CharacterShopFreeShelfModel final : Model {
    Velk::CharacterShopItemLabel CharacterShopItemLabel{};
    WireArray<WireString> CharacterShopItemIds;
    WireString PriceText;
};

/// An offer of the trade shop.
struct TradeShopItemModel final : Model {
    int32_t TradeShopItemId = 0;
    int32_t TradeTicketId = 0;
    int32_t TradeTicketCount = 0;
    Ptr<GeneralItemModel> Item;
    int32_t MaxLimitCount = 0;
    /// The trades that are left.
    int32_t LimitCount = 0;
};

/// The offers that are paid with one kind of ticket.
struct TradeShopItemDataSetModel final : Model {
    int32_t TradeTicketId = 0;
    WireArray<Ptr<TradeShopItemModel>> Items;
};

/// The store's price of a product, and the device's locale.
struct PurchaseLocaleModel final : Model {
    WireString ProductId;
    WireString CountryCode;
    WireString Locale;
    WireString Price;
    WireString PriceLocale;
    WireString CurrencyCode;
};

struct ProductDailyBonusModel final : Model {
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
};

struct ProductNormalBonusModel final : Model {
    WireArray<Ptr<GeneralItemModel>> GeneralItems;
};

} // namespace Velk
