/*
 * Answers the character shop's requests from the sample catalogue, which it only reads, and the
 * account's record, which it changes. Both trades and the free obtain go the same way: find the
 * offer by its id, check it, then hand it to CreditOffer, which adds the new records to the held
 * characters. One flag on the account joins the free obtain, which sets it, to the list, which
 * reads it.
 */
#include "devserver/ShopEndpoints.h"

#include "devserver/Characters.h"
#include "devserver/Wallet.h"

#include <algorithm>

namespace DevServer {
namespace {

constexpr const char* FREE_OFFER_TAKEN = "freeOfferTaken";

/// Walks the samples themselves, so that the offer found stays valid.
const Json* FindOffer(const SampleData& samples, const char* member, std::string_view value) {
    const Json& shop = samples.characterShop;
    if (!shop.contains("shelves"))
        return nullptr;
    for (const Json& shelf : shop.at("shelves")) {
        if (!shelf.contains("characterShopItems"))
            continue;
        for (const Json& offer : shelf.at("characterShopItems")) {
            if (offer.value(member, "") == value)
                return &offer;
        }
    }
    return nullptr;
}

/// The shelves as content/server/character-shop.json holds them. The free shelf is left out once the account has
/// taken its free offer.
Json CharacterShopList(Call& call) {
    const Json& shop = call.samples.characterShop;
    Json answer = {{"characterShopShelves", shop.value("shelves", Json::array())}};
    if (shop.contains("freeShelf") && !call.account->value(FREE_OFFER_TAKEN, false))
        answer["characterShopFreeShelf"] = shop["freeShelf"];
    return answer;
}

/// An offer for money holds one character, which the account must not hold yet; the price is the shop's, whatever
/// the client believes it to be.
Json Trade(Call& call, const std::string& characterShopItemId) {
    const Json* offer = FindShopOffer(call.samples, characterShopItemId);
    // Must come first, as the lines below dereference the offer and take the first of its
    // characters. A missing "isMoneyPayment" counts as false, so such an offer cannot be traded.
    call.Require(offer && offer->value("isMoneyPayment", false) &&
                     offer->value("playableCharacterIds", Json::array()).size() == 1,
                 "unknownProduct");
    // CreditOffer skips a character already held and would then answer an empty array, whose at(0)
    // throws; checking here settles that before any money is spent.
    call.Require(!HoldsCharacter(call, offer->at("playableCharacterIds")[0]), "alreadyOwned");
    Json attribute = SpendMoney(call, offer->value("price", std::int64_t{0}));
    return {{"userCharacter", CreditOffer(call, *offer).at(0)}, {"userAttribute", std::move(attribute)}};
}

Json CharacterShopTrade(Call& call) {
    return Trade(call, call.Text("characterShopItemId"));
}

Json TutorialCharacterShopTrade(Call& call) {
    // The tutorial's request nests the id one object deeper. If the object or the id is missing,
    // the id is empty, FindShopOffer finds nothing and Trade refuses with "unknownProduct".
    return Trade(call,
                 call.body.value("tutorialRequestCharacterShopTrade", Json::object()).value("characterShopItemId", ""));
}

/// One offer of the free shelf, once an account, and only while it holds none of the offer's characters.
Json FreeObtain(Call& call) {
    const std::string id = call.Text("characterShopItemId");
    const Json ids =
        call.samples.characterShop.value("freeShelf", Json::object()).value("characterShopItemIds", Json::array());
    const Json* offer = FindShopOffer(call.samples, id);
    // The free shelf lists only ids, and FindShopOffer searches only "shelves", so a free offer
    // has to stand in both places to be obtainable.
    call.Require(offer && std::ranges::find(ids, Json(id)) != ids.end(), "unknownProduct");
    call.Require(!call.account->value(FREE_OFFER_TAKEN, false), "freeOfferTaken");
    const Json characters = offer->value("playableCharacterIds", Json::array());
    call.Require(std::ranges::none_of(characters, [&](const Json& each) { return HoldsCharacter(call, each); }),
                 "alreadyOwned");
    (*call.account)[FREE_OFFER_TAKEN] = true;
    return {{"userCharacter", CreditOffer(call, *offer).at(0)}};
}

using enum Access;

constexpr Endpoint SHOP_ENDPOINTS[] = {
    {"GET", "/api/character-shop/list", Bearer, CharacterShopList, "CharacterShop"},
    {"POST", "/api/character-shop/trade", Bearer, CharacterShopTrade, "CharacterShop"},
    {"POST", "/api/character-shop/free-obtain", Bearer, FreeObtain, "CharacterShop"},
    {"POST", "/api/tutorial/character-shop-trade", Bearer, TutorialCharacterShopTrade, "CharacterShop",
     "CharacterShop"},
};

} // namespace

std::span<const Endpoint> ShopEndpoints() {
    return SHOP_ENDPOINTS;
}

// An offer without the member compares as "", so an empty id would match the first such offer;
// hence it finds nothing. The lookup by sku keeps the same rule.
const Json* FindShopOffer(const SampleData& samples, std::string_view characterShopItemId) {
    return characterShopItemId.empty() ? nullptr : FindOffer(samples, "characterShopItemId", characterShopItemId);
}

const Json* FindShopOfferBySku(const SampleData& samples, std::string_view sku) {
    return sku.empty() ? nullptr : FindOffer(samples, "sku", sku);
}

bool HoldsCharacter(const Call& call, std::int64_t playableCharacterId) {
    return std::ranges::any_of(HeldCharacters(call), [&](const Json& held) {
        return held.value("playableCharacterId", std::int64_t{0}) == playableCharacterId;
    });
}

// Answers only what was added: for ids 1 and 2 with 1 already held, the account gains 2 and the
// array has one record. It is empty when all were held, so callers that take at(0) must check
// beforehand.
Json CreditOffer(Call& call, const Json& offer) {
    Json credited = Json::array();
    for (const Json& id : offer.value("playableCharacterIds", Json::array())) {
        if (HoldsCharacter(call, id))
            continue;
        Json character = NewCharacter(call, id);
        // The account gets a copy first, because the next line moves the record into the answer.
        HeldCharacters(call).push_back(character);
        credited.push_back(std::move(character));
    }
    return credited;
}

} // namespace DevServer
