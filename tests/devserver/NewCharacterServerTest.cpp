/*
 * Takes each way of gaining a character, from the new player's roster through shop, draw and
 * purchase to the tutorial, and shows that the character can be raised from level 1 to 2. For each
 * way an account is started with a known pool of experience, the character is made, its first
 * level's cost is worked out from the content files, and an upgrade is asked for with exactly that
 * cost. The pool must then be lower by the same amount. A last test removes the status from stored
 * characters and expects the upgrade to work all the same.
 */
#include "devserver/ClientKeys.h"
#include "devserver/Server.h"
#include "devserver/Store.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"
#include "support/game/ServiceTest.h"

#include <cmath>

using namespace DevServer;

namespace {

constexpr int PLAYABLE = 1;
/// More experience than any first level-up costs.
constexpr long long POOL = 300;

/// Every way that the server makes a character: each character made is playable, so that it levels up from the pool.
struct NewCharacterServerTest : Testing::ServiceTest {
    // Run again for each way, which sets the pool back to 300; otherwise the check against POOL -
    // cost would depend on what the way before had spent.
    void StartAs(const char* state) {
        Start();
        service->SetStartState(state);
        userId = Register().at("userId");
        ChangeStored(userId, [](Json& account) {
            account["data"]["userDataSet"]["userAttribute"]["characterExp"] = POOL;
            account["data"]["userDataSet"]["userGeneralItemDataSet"]["currentGold"] = {
                {"gold", 3000}, {"freeGold", 3000}, {"paidGold", 0}};
        });
    }

    // Reads the account as the server has stored it, not as some answer told it, and so sees a
    // change made through ChangeStored.
    Json Characters() const {
        return StoredAccount(userId).at("data").at("userDataSet").at("userGeneralItemDataSet").at("userCharacters");
    }

    /// What the first level costs a character of that kind, by the boot data's rule for its rarity.
    static long long FirstLevelCost(std::int64_t playableCharacterId) {
        // Two lookups: the kind gives its rarity, and the rarity gives the cost, 2 to the power of
        // the exponent, rounded up, plus the constant. With an exponent of 5.5 and a constant of
        // 10 that is 45.25..., so 46, plus 10, which makes 56. A kind or rarity that is not found
        // gives 0.
        const std::filesystem::path content = Options::DefaultContentDirectory();
        int rarity = 0;
        const Json playable = ReadJson(content / "master/playable-characters.json");
        for (const Json& row : playable.at("dataSet").at("playableCharacters"))
            if (row.at("playableCharacterId") == playableCharacterId)
                rarity = row.at("rarity");
        const Json boot = ReadJson(content / "boot.json");
        for (const Json& row : boot.at("bootMasterDataSet").at("characterUpgradeData").at("characterRarityDependences"))
            if (row.at("rarity") == rarity)
                return static_cast<long long>(std::ceil(std::pow(2.0f, row.at("upgradeCostExponent").get<float>()))) +
                       row.at("upgradeCostConstant").get<long long>();
        return 0;
    }

    /// The character of a shop's offer, by trade or as the free offer.
    Json Obtain(const char* path, const char* offer) {
        // An answer without a character gives a null value, which the caller's is_object check
        // turns into a failure.
        return Call("POST", path, {{"characterShopItemId", offer}}).value("userCharacter", Json());
    }

    /// The store's signed record of a purchase of the product.
    Answer Purchase(const std::string& product) {
        // The hash kept with the account goes into the record and ties the purchase to this
        // player.
        const std::string hash = StoredAccount(userId).at("data").at("userConstant").value("userHash", "");
        // Turned into text once, and that same string is both signed and sent. Dumping the object
        // a second time for the request could break the signature if a single byte came out
        // differently.
        const std::string data =
            Json{{"orderId", "order-" + product}, {"productId", product}, {"obfuscatedAccountId", hash}}.dump();
        const std::string key = ClientKeys(directory).value(DEVELOPMENT_STORE_KEY, "");
        const std::string signature = Engine::ToBase64(Engine::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(data)));
        return Send("POST", "/api/payment/android-purchase", {{"data", data}, {"signature", signature}});
    }

    /// A draw of ten until one hands over a character that the account did not hold; none if ten draws do not.
    Json DrawANewCharacter() {
        // Each draw has a token of its own, from draw-0 to draw-9.
        for (int draw = 0; draw < 10; ++draw) {
            const Json answer =
                Call("POST", "/api/gacha/lot",
                     {{"gachaHandleId", 102}, {"requiredAmount", 300}, {"token", "draw-" + std::to_string(draw)}});
            const Json made =
                answer.at("gachaResult").at("userGeneralItemDataSet").value("userCharacters", Json::array());
            // A draw that brings no new character has an empty list or none at all, and the loop
            // goes on to the next.
            if (!made.empty())
                return made.front();
        }
        return nullptr;
    }

    /// The tutorial's draw, taken: a character of it that the new player did not hold.
    Json TakeTheTutorialDraw() {
        // Two steps in this order: the first call makes the draw, the second takes it, and the
        // characters are read from the second answer.
        Call("POST", "/api/tutorial/gacha-lot", Json::object());
        const Json taken = Call("POST", "/api/tutorial/gacha-reflect", {{"mapEventId", 1}});
        const Json made = taken.at("userGeneralItemDataSet").value("userCharacters", Json::array());
        return made.empty() ? Json() : made.front();
    }

    std::string userId;
};

TEST_F(NewCharacterServerTest, EveryCharacterMadeIsPlayableAndLevelsUp) {
    // One row for each way: its name for failure messages, the start state it needs, and how to
    // make the character. The lambdas become plain function pointers, so they cannot capture this
    // and are handed the fixture instead.
    const struct {
        const char* what;
        const char* state;
        Json (*make)(NewCharacterServerTest& test);
    } ways[] = {
        {"the new player's leader", "road", [](NewCharacterServerTest& test) { return test.Characters().at(0); }},
        {"the new player's third", "road", [](NewCharacterServerTest& test) { return test.Characters().at(2); }},
        {"a trade in the character shop", "veteran",
         [](NewCharacterServerTest& test) { return test.Obtain("/api/character-shop/trade", "5003"); }},
        {"the character shop's free offer", "veteran",
         [](NewCharacterServerTest& test) { return test.Obtain("/api/character-shop/free-obtain", "3004"); }},
        {"a draw", "road", [](NewCharacterServerTest& test) { return test.DrawANewCharacter(); }},
        {"a store purchase", "veteran",
         [](NewCharacterServerTest& test) {
             // Purchase returns the raw answer, so its status is checked here and its MessagePack
             // body is parsed by hand.
             const Answer answer = test.Purchase("velk.package.2003");
             EXPECT_EQ(answer.status, 200);
             return Json::from_msgpack(answer.body).at("userCharacters").at(0);
         }},
        {"the tutorial's draw", "road", [](NewCharacterServerTest& test) { return test.TakeTheTutorialDraw(); }},
    };
    for (const auto& way : ways) {
        // Must come before the character is made, because it replaces the account and userId that
        // the helpers work on.
        StartAs(way.state);
        const Json made = way.make(*this);
        // Ends the whole test, not just this way, since the steps below need a character to work
        // with.
        ASSERT_TRUE(made.is_object()) << way.what;
        EXPECT_EQ(made.value("status", 0), PLAYABLE) << way.what;
        const std::string id = made.value("userCharacterId", "");
        const std::int64_t kind = made.value("playableCharacterId", std::int64_t{0});
        const long long cost = FirstLevelCost(kind);
        // Catches a kind or rarity missing from the content files, for which the lookup gives 0;
        // an upgrade that costs nothing would prove nothing.
        ASSERT_GT(cost, 0) << way.what;
        const Json raised = Call("POST", "/api/character/upgrade",
                                 {{"userCharacterId", id}, {"consumedCharacterExp", cost}, {"currentStoredExp", 0}});
        EXPECT_EQ(raised.at("userCharacter").value("level", 0), 2) << way.what;
        // The pool must fall by exactly the cost: a first level at 56 would leave 300 - 56 = 244.
        EXPECT_EQ(raised.at("userAttribute").value("characterExp", 0LL), POOL - cost) << way.what;
    }
}

// A character stored before the server wrote a status is playable too.
TEST_F(NewCharacterServerTest, ACharacterStoredWithoutAStatusLevelsUp) {
    StartAs("road");
    // Takes the status from all the stored characters, which leaves them in the older form.
    ChangeStored(userId, [](Json& account) {
        for (Json& character : account["data"]["userDataSet"]["userGeneralItemDataSet"]["userCharacters"])
            character.erase("status");
    });
    const Json leader = Characters().at(0);
    // Makes sure that the status is really gone from the store; with it still there, this test
    // would only repeat the one above.
    ASSERT_FALSE(leader.contains("status"));
    const long long cost = FirstLevelCost(leader.value("playableCharacterId", std::int64_t{0}));
    const Json raised = Call("POST", "/api/character/upgrade",
                             {{"userCharacterId", leader.value("userCharacterId", "")},
                              {"consumedCharacterExp", cost},
                              {"currentStoredExp", 0}});
    EXPECT_EQ(raised.at("userCharacter").value("level", 0), 2);
}

} // namespace
