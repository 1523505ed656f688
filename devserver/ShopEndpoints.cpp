#include "devserver/ShopEndpoints.h"

namespace DevServer {
namespace {

/// The shelves as content/server/character-shop.json holds them. The free shelf is left out once the account has
/// taken its free offer.
Json CharacterShopList(Call& call) {
    const Json& shop = call.samples.characterShop;
    Json answer = {{"characterShopShelves", shop.value("shelves", Json::array())}};
    if (shop.contains("freeShelf") && !call.account->value("freeOfferTaken", false))
        answer["characterShopFreeShelf"] = shop["freeShelf"];
    return answer;
}

using enum Access;

constexpr Endpoint SHOP_ENDPOINTS[] = {
    {"GET", "/api/character-shop/list", Bearer, CharacterShopList},
};

} // namespace

std::span<const Endpoint> ShopEndpoints() {
    return SHOP_ENDPOINTS;
}

} // namespace DevServer
