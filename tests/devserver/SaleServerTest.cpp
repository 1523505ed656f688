/*
 * Drives the game service through its bag sale, discard and rename endpoints, then reads the
 * account back from the SQLite file, so the checks cover what was stored as well as what was
 * answered. The fixture registers one veteran account, and the tests name its items by the
 * account's id plus a suffix such as -mount14. Refusal tests compare the whole stored data before
 * and after a request. Resend tests send one body under one idempotency key on both sides of a
 * restart.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// These numbers go out as the type of an item in a request, so they have to agree with the
// numbering that the service uses.
constexpr int WEAPON = 1;
constexpr int MOUNT_MONSTER = 6;
constexpr int OPTION_MONSTER = 7;
constexpr int PLAYABLE_CHARACTER = 15;
constexpr int UTILITY_TICKET = 13;
constexpr int MATERIAL = 10;
constexpr int CHARACTER_EXP = 3;
constexpr int LIMIT_BREAK_MATERIAL = 11;
// Takes the same body as a sale, but pays in trade tickets.
constexpr const char* DISCARD = "/api/trade-shop/trade-limit-break-material";
/// Every sample mount monster sells for this.
constexpr long long MOUNT_PRICE = 120;

/// A veteran's account: mount monsters in and out of the parties, weapons, one of them a favourite.
struct SaleServerTest : Testing::ServiceTest {
    // The start state is set before the registration, so that the account is created as a
    // veteran's. The ids of the sample items begin with the userId read here.
    SaleServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Opens the store anew at each call and returns a copy, so a value taken before a request
    // stays a snapshot to compare with afterwards.
    Json Data() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data"); }
    long long Money() const { return Data().at("userDataSet").at("userAttribute").value("money", 0LL); }
    // Looks in the list named by records for the entry whose field key equals id. Without a match
    // it returns a null Json, on which value() throws, so a check on a missing record fails
    // instead of passing by its default.
    Json Owned(const char* records, const char* key, const std::string& id) const {
        // The copy needs a name: the loop runs over a reference into it, and a temporary inside
        // the range expression could be gone before the first pass.
        const Json data = Data();
        for (const Json& record : data.at("userDataSet").at("userGeneralItemDataSet").at(records))
            if (record.value(key, "") == id)
                return record;
        return nullptr;
    }
    // Starting from Json::array() makes a sale of nothing an empty list rather than null.
    static Json Sale(std::initializer_list<Json> items) {
        Json list = Json::array();
        for (const Json& item : items)
            list.push_back(item);
        return {{"userGeneralItems", list}};
    }
    static Json Item(int type, const std::string& id, int count = 1) {
        return {{"type", type}, {"id", id}, {"count", count}};
    }
    // A missing ticket list and a list without this ticket both count as 0, so a test can ask for
    // a ticket that was never held.
    long long Tickets(long long ticketId) const {
        const Json data = Data();
        for (const Json& stock :
             data.at("userDataSet").at("userGeneralItemDataSet").value("userTradeTickets", Json::array()))
            if (stock.value("tradeTicketId", 0LL) == ticketId)
                return stock.value("count", 0LL);
        return 0;
    }
    /// Changes the stored account while the service is down.
    template <class F>
    void Change(F change) {
        Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
        change(account["data"]["userDataSet"]);
        // The service is down while the file is written and comes up again on the changed account.
        // The change itself was made through a reference into account, so writing account stores
        // it.
        service.reset();
        Store(directory / "server.sqlite").WriteAccount(userId, account);
        Start();
    }
    // Builds the request by hand because the test has to choose the idempotency key: the same key
    // with the same body stands for a resend.
    Answer SendKeyed(const Json& body, const std::string& key, const char* path = "/api/bag/sell") {
        Request request{.method = "POST", .path = path, .target = path};
        request.headers.Set("Idempotency-Key", key);
        request.headers.Set("Authorization", token);
        request.body = Pack(body);
        return service->Respond(request);
    }

    std::string userId;
};

// One request sells a ridden and a free monster. Both pay 120, so 240 in all, but only the ridden
// one brings a changed party unit into the answer.
TEST_F(SaleServerTest, ASaleMarksWhatWasSoldPaysTheServersPriceAndTakesItOutOfItsUnit) {
    const long long before = Money();
    // The first mount monster rides with the first party's leader; the fourteenth with nobody.
    const std::string ridden = userId + "-mount1";
    const std::string free = userId + "-mount14";
    const Json answer = Call("POST", "/api/bag/sell", Sale({Item(MOUNT_MONSTER, ridden), Item(MOUNT_MONSTER, free)}));
    EXPECT_EQ(Money(), before + 2 * MOUNT_PRICE) << "the request names no price";
    // The sale's answer spells this key userGeneralItemDataset, while the store and the discard's
    // answer spell it userGeneralItemDataSet.
    EXPECT_EQ(answer.at("userGeneralItemDataset").at("userAttribute").value("money", 0LL), Money());
    // A sold monster keeps its record and is marked by status 1, which is why Owned() still finds
    // it.
    EXPECT_EQ(Owned("userMountMonsters", "userMountMonsterId", ridden).value("status", 0), 1);
    EXPECT_EQ(answer.at("userGeneralItemDataset").at("userMountMonsters").size(), 2u);
    ASSERT_EQ(answer.at("userPartyUnits").size(), 1u);
    // The fallback "?" makes a missing field fail: the answer has to carry the emptied id itself.
    EXPECT_EQ(answer.at("userPartyUnits").at(0).value("userMountMonsterId", "?"), "");
    const Json data = Data();
    // The answer holds the changed unit only, so the stored units are all searched for a leftover
    // reference to the sold monster.
    for (const Json& unit : data.at("userDataSet").at("userPartyDataSet").at("userPartyUnits"))
        EXPECT_NE(unit.value("userMountMonsterId", ""), ridden);
}

TEST_F(SaleServerTest, EveryRefusalChangesNothing) {
    // The favourite weapon is the 31st of the stock.
    const std::string favourite = userId + "-weapon31";
    // Checked first, so that the refusals below are due to the favourite mark and not to a
    // different weapon at this place in the sample.
    Json favouriteWeapon = Owned("userWeapons", "userWeaponId", favourite);
    ASSERT_TRUE(favouriteWeapon.value("isFavorite", false)) << favouriteWeapon.dump();
    struct Case {
        const char* what;
        Json body;
    };
    // The case with a good item ahead of a favourite shows that a sale is all or nothing: mount14
    // sells alone further down, so selling item by item would leave it sold here.
    const Case refused[] = {
        {"nothing", Sale({})},
        {"a character", Sale({Item(PLAYABLE_CHARACTER, userId + "-character")})},
        {"a utility ticket", Sale({Item(UTILITY_TICKET, "ticket")})},
        {"a favourite", Sale({Item(WEAPON, favourite)})},
        {"someone else's", Sale({Item(MOUNT_MONSTER, "someone-mount1")})},
        {"the same twice", Sale({Item(MOUNT_MONSTER, userId + "-mount14"), Item(MOUNT_MONSTER, userId + "-mount14")})},
        {"a good one with a favourite", Sale({Item(MOUNT_MONSTER, userId + "-mount14"), Item(WEAPON, favourite)})},
        {"a companion in training", Sale({Item(OPTION_MONSTER, userId + "-opmon6")})},
        {"more of a stack than is held", Sale({Item(MATERIAL, userId + "-material1", 13)})},
        {"none of a stack", Sale({Item(MATERIAL, userId + "-material1", 0)})},
        {"a kind that is never sold", Sale({Item(CHARACTER_EXP, "", 10)})},
    };
    // An entry in the farm's assignments is what puts a companion in training. Without it opmon6
    // can be sold, as the equipment test does.
    Change([&](Json& data) {
        data["userFarmAssignDataSet"]["userOptionMonsters"].push_back({{"userOptionMonsterId", userId + "-opmon6"}});
    });
    // Taken after Change(), so that the added assignment is part of the state that the refusals
    // must leave alone.
    const Json trained = Data();
    for (const Case& test : refused) {
        const Answer answer = Send("POST", "/api/bag/sell", test.body);
        EXPECT_NE(answer.status, 200) << test.what;
        EXPECT_EQ(Data(), trained) << test.what << ": nothing changes";
    }
    // The stack holds 12, so the refused count of 13 was one too many.
    EXPECT_EQ(Owned("userMaterials", "userMaterialId", userId + "-material1").value("count", 0), 12);
    ASSERT_EQ(Send("POST", "/api/bag/sell", Sale({Item(MOUNT_MONSTER, userId + "-mount14")})).status, 200);
    EXPECT_NE(Send("POST", "/api/bag/sell", Sale({Item(MOUNT_MONSTER, userId + "-mount14")})).status, 200)
        << "what is sold is gone";
}

// By the time of the resend mount14 is already sold, so running the sale again would be refused.
// Equal bodies show that the first answer is repeated instead, and the money has risen by 120
// once.
TEST_F(SaleServerTest, AResendAfterARestartPaysOnce) {
    const long long before = Money();
    const Json body = Sale({Item(MOUNT_MONSTER, userId + "-mount14")});
    const Answer first = SendKeyed(body, "sale");
    ASSERT_EQ(first.status, 200);
    Start();
    const Answer again = SendKeyed(body, "sale");
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Money(), before + MOUNT_PRICE);
}

TEST_F(SaleServerTest, EquipmentAndCompanionsSellByTheRulesThatTheClientShows) {
    const long long before = Money();
    // The fifth weapon is of rarity 2 at step 0: 100 by the boot data's equipment prices. The sixth companion is of
    // rarity 1 at step 0: its master price 100 times the coefficient 1.
    const Json answer = Call("POST", "/api/bag/sell",
                             Sale({Item(WEAPON, userId + "-weapon5"), Item(OPTION_MONSTER, userId + "-opmon6")}));
    EXPECT_EQ(Money(), before + 200);
    // Weapons and companions also stay in their lists after a sale, marked by status 1.
    EXPECT_EQ(Owned("userWeapons", "userWeaponId", userId + "-weapon5").value("status", 0), 1);
    EXPECT_EQ(Owned("userOptionMonsters", "userOptionMonsterId", userId + "-opmon6").value("status", 0), 1);
}

// A stack sells in part by the count asked, at its master price each; a resend pays once.
TEST_F(SaleServerTest, PartOfAStackSellsAtItsMasterPrice) {
    const long long before = Money();
    const std::string stones = userId + "-material1";
    const Json body = Sale({Item(MATERIAL, stones, 3)});
    const Answer first = SendKeyed(body, "stones");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(Owned("userMaterials", "userMaterialId", stones).value("count", 0), 9) << "12 held, 3 sold";
    EXPECT_EQ(Money(), before + 3 * 10) << "a river stone sells for 10";
    Start();
    EXPECT_EQ(SendKeyed(body, "stones").body, first.body);
    // Selling again on the resend would have left 6.
    EXPECT_EQ(Owned("userMaterials", "userMaterialId", stones).value("count", 0), 9);
}

// The veteran holds 4 of a rarity 3 material for characters, 6 of one for weapons and 5 tickets 103; by the boot
// data, a rarity 3 character material brings 2 tickets 103 each.
TEST_F(SaleServerTest, DiscardingLimitBreakMaterialsTakesWholeStacksForTheRateRowsTickets) {
    const std::string crest = userId + "-lbmaterial1";
    const std::string ember = userId + "-lbmaterial2";
    ASSERT_EQ(Tickets(103), 5);
    const Json answer =
        Call("POST", DISCARD, Sale({Item(LIMIT_BREAK_MATERIAL, crest, 4), Item(LIMIT_BREAK_MATERIAL, ember, 6)}));
    // The 5 tickets held and 4 crests at 2 each make 13.
    EXPECT_EQ(Tickets(103), 13) << "8 for the crests; the weapon material brings nothing";
    EXPECT_EQ(Tickets(102), 0);
    // An emptied stack stays as a record with count 0. The default of -1 keeps a record without a
    // count from passing for one.
    EXPECT_EQ(Owned("userLimitBreakMaterials", "userLimitBreakMaterialId", crest).value("count", -1), 0);
    EXPECT_EQ(Owned("userLimitBreakMaterials", "userLimitBreakMaterialId", ember).value("count", -1), 0);
    ASSERT_EQ(answer.at("generalItems").size(), 1u);
    // This entry tells the gain, 8, while the ticket stock checked below tells the new total, 13.
    EXPECT_EQ(answer.at("generalItems").at(0), (Json{{"type", 21}, {"id", 103}, {"count", 8}}));
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userLimitBreakMaterials").size(), 2u);
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userTradeTickets").at(0).value("count", 0), 13);
}

TEST_F(SaleServerTest, EveryRefusedDiscardChangesNothingAndAResendCreditsOnce) {
    const std::string crest = userId + "-lbmaterial1";
    const Json before = Data();
    struct Case {
        const char* what;
        Json body;
    };
    // The crest stack holds 4, so the counts 3 and 5 miss it by one on either side: a discard
    // takes the whole stack or nothing.
    const Case refused[] = {
        {"nothing", Sale({})},
        {"part of a stack", Sale({Item(LIMIT_BREAK_MATERIAL, crest, 3)})},
        {"more than the stack", Sale({Item(LIMIT_BREAK_MATERIAL, crest, 5)})},
        {"someone else's", Sale({Item(LIMIT_BREAK_MATERIAL, "someone-lbmaterial1", 4)})},
        {"the same twice", Sale({Item(LIMIT_BREAK_MATERIAL, crest, 4), Item(LIMIT_BREAK_MATERIAL, crest, 4)})},
        {"another kind of item", Sale({Item(MATERIAL, userId + "-material1", 12)})},
        {"a good one with a bad one", Sale({Item(LIMIT_BREAK_MATERIAL, crest, 4), Item(MOUNT_MONSTER, "m")})},
    };
    for (const Case& test : refused) {
        EXPECT_NE(Send("POST", DISCARD, test.body).status, 200) << test.what;
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
    const Json body = Sale({Item(LIMIT_BREAK_MATERIAL, crest, 4)});
    const Answer first = SendKeyed(body, "discard", DISCARD);
    ASSERT_EQ(first.status, 200);
    Start();
    EXPECT_EQ(SendKeyed(body, "discard", DISCARD).body, first.body);
    // The 5 held plus 8 credited once; a second credit would make 21.
    EXPECT_EQ(Tickets(103), 13);
    // The count 0 now equals what the record holds, and it is refused all the same.
    EXPECT_NE(Send("POST", DISCARD, Sale({Item(LIMIT_BREAK_MATERIAL, crest, 0)})).status, 200)
        << "a discarded stack is gone";
}

} // namespace

// A mount monster sold is no longer the player's: its name cannot be changed, while one still held can be.
TEST_F(SaleServerTest, AMountMonsterSoldCannotBeRenamed) {
    // The sold monster's record is still stored with its id, so finding the id is not enough to
    // allow a new name.
    const std::string sold = userId + "-mount14";
    ASSERT_EQ(Send("POST", "/api/bag/sell", Sale({Item(MOUNT_MONSTER, sold)})).status, 200);
    const Json before = Data();
    const Answer refused =
        Send("POST", "/api/mount-monster/change-name", {{"userMountMonsterId", sold}, {"name", "Rex"}});
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(Data(), before) << "the sold monster keeps the name it had";
    // The same request for a monster still held succeeds, which ties the refusal above to the sale
    // and not to the form of the request.
    const Json renamed =
        Call("POST", "/api/mount-monster/change-name", {{"userMountMonsterId", userId + "-mount13"}, {"name", "Rex"}});
    EXPECT_EQ(renamed.at("userMountMonster").value("name", ""), "Rex");
}
