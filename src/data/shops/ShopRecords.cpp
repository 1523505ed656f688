/*
 * Lists the fields of the shop records and resolves a product's character ids to records. The
 * product stores ids only, so both lookups go to the database at each call and reflect what it
 * holds then.
 */
#include "data/shops/ShopRecords.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(CharacterShopItemModel, CharacterShopItemId, Sku, Name, ImageId, IsMoneyPayment, Price, PriceText,
            PlayableCharacterIds, ContentTexts, DisplayPriority);
VELK_RECORD(CharacterShopShelfModel, CharacterShopItemLabel, CharacterShopItems);
VELK_RECORD(CharacterShopFreeShelfModel, CharacterShopItemLabel, CharacterShopItemIds, PriceText);
VELK_RECORD(TradeShopItemModel, TradeShopItemId, TradeTicketId, TradeTicketCount, Item, MaxLimitCount, LimitCount);
VELK_RECORD(TradeShopItemDataSetModel, TradeTicketId, Items);
VELK_RECORD(PurchaseLocaleModel, ProductId, CountryCode, Locale, Price, PriceLocale, CurrencyCode);
VELK_RECORD(ProductDailyBonusModel, GeneralItems);
VELK_RECORD(ProductNormalBonusModel, GeneralItems);

Ptr<PlayableCharacterModel> CharacterShopItemModel::PlayableCharacter() const {
    // Uses the first id, so the order of `PlayableCharacterIds` matters. The result is null if the
    // database does not have that character.
    return Database::I().PlayableCharacters().FindByKey(PlayableCharacterIds.at(0));
}

std::vector<Ptr<PlayableCharacterModel>> CharacterShopItemModel::PlayableCharacters() const {
    std::vector<Ptr<PlayableCharacterModel>> characters;
    for (const int32_t id : PlayableCharacterIds) {
        // Nulls are kept so that positions match the ids: for ids 5, 6, 7 with 6 unknown, the
        // result has three entries and the middle one is null.
        characters.push_back(Database::I().PlayableCharacters().FindByKey(id));
    }
    return characters;
}

} // namespace Velk
