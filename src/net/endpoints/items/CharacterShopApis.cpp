/*
 * Names the structs of the character shop calls to VELK_RECORD and collects the store ids from a
 * shop list that has already been received.
 */
#include "net/endpoints/items/CharacterShopApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(CharacterShopListRequest);
VELK_RECORD(CharacterShopListResponse, CharacterShopShelves, CharacterShopFreeShelf, GeneralItemDataSet);
VELK_RECORD(CharacterShopTradeRequest, CharacterShopItemId);
VELK_RECORD(CharacterShopTradeResponse, UserCharacter, UserAttribute);
VELK_RECORD(CharacterShopFreeObtainRequest, CharacterShopItemId);
VELK_RECORD(CharacterShopFreeObtainResponse, UserCharacter);

// Walks the shelves and their items in order. With items a and b (b for in-game money) on the
// first shelf and c on the second, the result is a, c. Repeated ids are kept, no shelves give an
// empty list, and the free shelf is not searched.
std::vector<std::string> CharacterShopListResponse::GetBillingSkuIdList() const {
    std::vector<std::string> skus;
    for (const auto& shelf : CharacterShopShelves) {
        for (const auto& item : shelf->CharacterShopItems) {
            if (!item->IsMoneyPayment) {
                skus.push_back(item->Sku);
            }
        }
    }
    return skus;
}

} // namespace Velk
