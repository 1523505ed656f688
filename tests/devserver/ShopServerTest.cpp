#include "devserver/ClientKeys.h"
#include "devserver/Json.h"
#include "devserver/Server.h"
#include "devserver/Store.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "support/game/ServiceTest.h"

#include <algorithm>
#include <filesystem>
#include <map>

using namespace DevServer;

namespace {

/// The sample shop's offers, as content/server/character-shop.json holds them.
constexpr const char* DAEL = "3001";     // 1002, in the store
constexpr const char* ILSE = "3004";     // 1004, in the store and free
constexpr const char* JOREN = "3005";    // 2004, for 2,000 money
constexpr const char* EMRY = "4001";     // 2002, for 1,500 money
constexpr const char* DUO_PACK = "2004"; // 1002 and 3004, in the store
constexpr const char* DUO_PACK_PRODUCT = "velk.package.2004";
/// The user flag that opens the character shop.
constexpr int CHARACTER_SHOP_RELEASE = 52;
constexpr int CHARACTER_SHOP_TUTORIAL = 57;

struct ShopServerTest : Testing::ServiceTest {
    void StartAs(const char* state) {
        Start();
        service->SetStartState(state);
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    Json Stored() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    Json StoredData() const { return Stored().at("data").at("userDataSet"); }
    std::int64_t Money() const { return StoredData().at("userAttribute").value("money", std::int64_t{0}); }
    bool Holds(std::int64_t playableCharacterId) const {
        const Json characters = StoredData().at("userGeneralItemDataSet").at("userCharacters");
        return std::ranges::any_of(characters, [&](const Json& each) {
            return each.value("playableCharacterId", std::int64_t{0}) == playableCharacterId;
        });
    }
    std::size_t CharacterCount() const { return StoredData().at("userGeneralItemDataSet").at("userCharacters").size(); }

    /// A purchase's record as the development store writes it, signed with the key that the client was given.
    Answer RegisterPurchase(const std::string& orderId, const std::string& product) {
        const std::string hash = Stored().at("data").at("userConstant").value("userHash", "");
        const std::string data =
            Json{{"orderId", orderId}, {"productId", product}, {"obfuscatedAccountId", hash}}.dump();
        const std::string key = ClientKeys(directory).value(DEVELOPMENT_STORE_KEY, "");
        const std::string signature = Engine::ToBase64(Engine::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(data)));
        return Send("POST", "/api/payment/android-purchase",
                    {{"data", data}, {"signature", signature}, {"purchaseLocale", {{"productId", product}}}});
    }

    std::string userId;
};

// A trade takes the shop's price from the wallet, whatever the client thinks it is, and hands over the one character
// of the offer; the tutorial's trade is the same trade.
TEST_F(ShopServerTest, ATradeChargesTheShopsPriceAndHandsOverTheCharacter) {
    StartAs("veteran");
    const std::int64_t money = Money();
    const Json traded = Call("POST", "/api/character-shop/trade", {{"characterShopItemId", JOREN}, {"price", 1}});
    EXPECT_EQ(traded.at("userCharacter").value("playableCharacterId", 0), 2004);
    EXPECT_EQ(traded.at("userCharacter").value("userId", ""), userId);
    EXPECT_EQ(traded.at("userAttribute").value("money", std::int64_t{0}), money - 2000);
    EXPECT_EQ(Money(), money - 2000);
    EXPECT_TRUE(Holds(2004));

    MakeTutorialPending(userId, CHARACTER_SHOP_TUTORIAL);
    const Json tutorial = Call("POST", "/api/tutorial/character-shop-trade",
                               {{"tutorialRequestCharacterShopTrade",
                                 {{"tutorialType", 57}, {"tutorialStep", 0}, {"characterShopItemId", "4003"}}}});
    EXPECT_EQ(tutorial.at("userCharacter").value("playableCharacterId", 0), 3003);
    EXPECT_EQ(Money(), money - 2000 - 1500);
}

// Whatever is refused changes nothing: not the wallet, not the characters, not the free offer.
TEST_F(ShopServerTest, ARefusedTradeOrFreeObtainChangesNothing) {
    StartAs("new-player");
    GiveFlag(userId, CHARACTER_SHOP_RELEASE);
    const Json before = Stored();
    ASSERT_LT(before.at("data").at("userDataSet").at("userAttribute").value("money", 0), 1500);
    const std::pair<const char*, Json> refused[] = {
        {"/api/character-shop/trade", {{"characterShopItemId", EMRY}}},       // too little money
        {"/api/character-shop/trade", {{"characterShopItemId", "3002"}}},     // Bryn is held
        {"/api/character-shop/trade", {{"characterShopItemId", DAEL}}},       // sold in the store
        {"/api/character-shop/trade", {{"characterShopItemId", DUO_PACK}}},   // a package
        {"/api/character-shop/trade", {{"characterShopItemId", "9999"}}},     // no such offer
        {"/api/character-shop/free-obtain", {{"characterShopItemId", EMRY}}}, // not free
        {"/api/character-shop/free-obtain", {{"characterShopItemId", ""}}},
    };
    for (const auto& [path, body] : refused) {
        const Answer answer = Send("POST", path, body);
        EXPECT_EQ(answer.status, 422) << path << " " << body.dump();
        EXPECT_EQ(Stored(), before) << path << " " << body.dump();
    }
}

// The shop's shelves are named for their stars: each single offer's character is of its shelf's rarity as the
// character's own record says, and the free offers are four-star characters.
TEST_F(ShopServerTest, EachShelfHoldsCharactersOfItsStars) {
    StartAs("new-player");
    GiveFlag(userId, CHARACTER_SHOP_RELEASE);
    std::map<std::int64_t, int> rarities;
    const Json master = Call("GET", "/api/data/load?dataType=9");
    for (const Json& character : master.at("dataSet").at("playableCharacters"))
        rarities[character.at("playableCharacterId")] = character.at("rarity");
    const Json list = Call("GET", "/api/character-shop/list");
    // The labels of the rarity shelves, and their stars.
    const std::map<int, int> starsOfShelf = {{3, 4}, {4, 3}, {5, 2}};
    std::map<std::string, int> offered;
    for (const Json& shelf : list.at("characterShopShelves")) {
        const auto stars = starsOfShelf.find(shelf.at("characterShopItemLabel"));
        if (stars == starsOfShelf.end())
            continue;
        for (const Json& item : shelf.at("characterShopItems")) {
            const std::int64_t character = item.at("playableCharacterIds").at(0);
            EXPECT_EQ(rarities.at(character), stars->second)
                << "character " << character << " on shelf " << stars->first;
            offered[item.at("characterShopItemId")] = rarities.at(character);
        }
    }
    EXPECT_EQ(offered.size(), 13u);
    for (const Json& id : list.at("characterShopFreeShelf").at("characterShopItemIds"))
        EXPECT_EQ(offered.at(id), 4) << "the free offer " << id.get<std::string>();
}

// Each character of the sample content has a profile of its own, which names it as its record does in every language:
// the shop's detail and the cut scenes show a character by its profile.
TEST(SampleCharacters, EachHasAProfileOfItsOwnThatNamesIt) {
    const std::filesystem::path master = Options::DefaultContentDirectory() / "master";
    const Json profileFile = ReadJson(master / "character-profiles.json");
    std::map<std::int64_t, Json> profiles;
    for (const Json& profile : profileFile.at("dataSet").at("characterProfiles"))
        profiles[profile.at("characterProfileId")] = profile.at("name");
    std::map<std::int64_t, std::int64_t> ownerOf;
    const Json characters = ReadJson(master / "characters.json").at("dataSet").at("characters");
    for (const Json& character : characters) {
        const std::int64_t id = character.at("characterId");
        const std::int64_t profile = character.at("characterProfileId");
        const auto [owner, isFirst] = ownerOf.emplace(profile, id);
        EXPECT_TRUE(isFirst) << "characters " << owner->second << " and " << id << " share profile " << profile;
        ASSERT_TRUE(profiles.contains(profile)) << "character " << id;
        EXPECT_EQ(profiles.at(profile), character.at("name")) << "character " << id;
    }
    EXPECT_GE(characters.size(), 14u);
}

// The free offer is had once an account: a second, of the same or another free offer, is refused, and the list no
// longer shows the free shelf.
TEST_F(ShopServerTest, TheFreeOfferIsHadOnceAnAccount) {
    StartAs("new-player");
    GiveFlag(userId, CHARACTER_SHOP_RELEASE);
    EXPECT_TRUE(Call("GET", "/api/character-shop/list").contains("characterShopFreeShelf"));
    const Json obtained = Call("POST", "/api/character-shop/free-obtain", {{"characterShopItemId", ILSE}});
    EXPECT_EQ(obtained.at("userCharacter").value("playableCharacterId", 0), 1004);
    EXPECT_TRUE(Holds(1004));
    const std::size_t count = CharacterCount();
    for (const char* again : {ILSE, DAEL})
        EXPECT_EQ(Send("POST", "/api/character-shop/free-obtain", {{"characterShopItemId", again}}).status, 422);
    EXPECT_EQ(CharacterCount(), count);
    EXPECT_FALSE(Call("GET", "/api/character-shop/list").contains("characterShopFreeShelf"));
}

// A store offer may be bought while none of its characters is held; the purchase credits the characters of the
// offer that the signed record names that are not held yet, once for an order, and a resend is answered the same.
TEST_F(ShopServerTest, AStorePurchaseCreditsTheOffersUnheldCharactersOnce) {
    StartAs("veteran");
    ASSERT_TRUE(Holds(1002));
    const auto canPurchase = [&](int offer) {
        return Send("POST", "/api/payment/can-purchase", {{"productId", offer}, {"password", ""}}).status;
    };
    EXPECT_EQ(canPurchase(2004), 422) << "the duo pack holds Dael, whom the veteran has";
    EXPECT_EQ(canPurchase(3005), 422) << "Joren is sold for money";
    EXPECT_EQ(canPurchase(9999), 422);
    EXPECT_EQ(canPurchase(2003), 200);

    const std::size_t count = CharacterCount();
    const Answer first = RegisterPurchase("order 1", DUO_PACK_PRODUCT);
    ASSERT_EQ(first.status, 200);
    const Json credited = Json::from_msgpack(first.body).at("userCharacters");
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0].value("playableCharacterId", 0), 3004);
    EXPECT_EQ(CharacterCount(), count + 1);

    const Answer resent = RegisterPurchase("order 1", DUO_PACK_PRODUCT);
    ASSERT_EQ(resent.status, 200);
    EXPECT_EQ(Json::from_msgpack(resent.body).at("userCharacters"), credited);
    EXPECT_EQ(CharacterCount(), count + 1);
    EXPECT_EQ(RegisterPurchase("order 2", "velk.no-such-product").status, 422);
    EXPECT_EQ(CharacterCount(), count + 1);
}

} // namespace
