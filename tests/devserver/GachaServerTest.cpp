/*
 * Exercises the development server's gacha endpoints and compares each answer with the account
 * that the store holds on disk. A fixture starts the service, registers a player in a chosen start
 * state and keeps the user id. Tests then draw through Call or Send and reopen the database file
 * to see what was really paid and credited. Changes to an account go in through Fill, which
 * restarts the service around the write, and the prize fixture swaps in its own rates before the
 * service starts.
 */
#include "devserver/Server.h"
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <fstream>
#include <map>

using namespace DevServer;

namespace {

constexpr const char* LOT = "/api/gacha/lot";

/// A veteran, who holds 300 free and 100 paid orbs.
struct GachaServerTest : Testing::ServiceTest {
    GachaServerTest() {
        Start();
        // The start state has to be set before Register, which makes the account from it.
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Opens the database file anew on each call, so it sees what the service has written and not
    // what it holds in memory. The result is a copy, as the accounts it is read from end with the
    // statement.
    Json Data() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data"); }
    Json Gold() const { return Data().at("userDataSet").at("userGeneralItemDataSet").at("currentGold"); }
    /// Changes the stored account's items while the service is down.
    template <class F>
    void Fill(F change) {
        // The change is made on a copy of the account. The service must be gone before that copy
        // is written back, and Start then brings up one that finds the changed account.
        Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
        change(account["data"]["userDataSet"]["userGeneralItemDataSet"]);
        service.reset();
        Store(directory / "server.sqlite").WriteAccount(userId, account);
        Start();
    }
    // The required amount is the price that the client expects to pay, and the server refuses it
    // if the handle costs something else. The token names the draw, so each new draw in a test
    // needs a new one.
    static Json Lot(int handleId, int required, const std::string& token) {
        return {{"gachaHandleId", handleId}, {"currentAmount", 0}, {"requiredAmount", required}, {"token", token}};
    }

    std::string userId;
};

// The list holds the open gachas with their handles and without their rates.
TEST_F(GachaServerTest, TheListHoldsTheOpenGachasWithoutTheirRates) {
    const Json info = Call("GET", "/api/gacha/info");
    ASSERT_EQ(info.at("gachas").size(), 3u);
    for (const Json& gacha : info.at("gachas")) {
        EXPECT_FALSE(gacha.contains("rates"));
        EXPECT_EQ(gacha.at("gachaHandles").size(), 2u);
    }
}

// The showcase's characters stand at their first level, with the status that each starts from.
TEST_F(GachaServerTest, TheShowcaseCharactersCarryTheirFirstLevelsStatus) {
    const Json file = ReadJson(Options::DefaultContentDirectory() / "master" / "playable-characters.json");
    // Keyed by character id, so that at() below throws for a showcase character that the master
    // data does not know.
    std::map<int, Json> masters;
    for (const Json& master : file.at("dataSet").at("playableCharacters"))
        masters[master.at("playableCharacterId")] = master;
    // Gachas without a showcase are skipped, so this count keeps the test from passing when no
    // character was compared at all.
    std::size_t shown = 0;
    const Json info = Call("GET", "/api/gacha/info");
    for (const Json& gacha : info.at("gachas")) {
        if (!gacha.contains("showcaseItemDataSet"))
            continue;
        for (const Json& character : gacha.at("showcaseItemDataSet").at("userCharacters")) {
            const Json& master = masters.at(character.at("playableCharacterId"));
            EXPECT_EQ(character.at("level"), 1);
            EXPECT_EQ(character.at("hp"), master.at("minHp"));
            EXPECT_EQ(character.at("physicalDefense"), master.at("minPhysicalDefense"));
            EXPECT_EQ(character.at("magicalDefense"), master.at("minMagicalDefense"));
            EXPECT_EQ(character.at("elementalPoint"), master.at("minElementalPoint"));
            // These two are only required to be positive, not compared with the master data.
            EXPECT_GT(character.at("sp"), 0);
            EXPECT_GT(character.at("attack"), 0);
            ++shown;
        }
    }
    EXPECT_GT(shown, 0u);
}

// A ten-draw pays its cost once, free orbs first, and credits the characters drawn; the same token gets the same
// answer again and pays nothing.
TEST_F(GachaServerTest, ADrawPaysOnceAndTheSameTokenGetsTheFirstAnswer) {
    std::map<std::string, int> seen;
    // Kept in a named variable because at() returns a reference into it. Looping straight over
    // Data().at(...) would leave that reference dangling before C++23.
    const Json before = Data();
    for (const Json& held : before.at("userDataSet").at("userGeneralItemDataSet").at("userCharacters"))
        ++seen[held.value("userCharacterId", "")];
    // The draw costs 300 and the veteran holds 300 free and 100 paid orbs, so the free ones fall
    // to 0 and the paid ones stay at 100.
    const Json first = Call("POST", LOT, Lot(102, 300, "token-one"));
    // The default of -1 makes a missing field fail, where a default of 0 would pass for an empty
    // purse.
    EXPECT_EQ(Gold().value("freeGold", -1), 0);
    EXPECT_EQ(Gold().value("paidGold", -1), 100);
    const Json& items = first.at("gachaResult").at("gachaResultItems");
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(first.value("canRetry", false));
    for (const Json& item : items) {
        const Json& drawn = item.at("userGeneralItem");
        // Only items of type 15 have ids to look up among the held characters.
        if (drawn.value("type", 0) != 15)
            continue;
        const std::string id = drawn.value("id", "");
        // The count is read before it is raised. A character not held before and drawn twice in
        // this ten gives 0 and then 1, so the first item must say false and the second true; one
        // held from the start says true at once.
        EXPECT_EQ(item.value("isAlreadyOwned", false), seen[id]++ > 0) << "held before that item, in draw order";
    }
    const Json after = Data();
    std::map<std::string, int> held;
    for (const Json& character : after.at("userDataSet").at("userGeneralItemDataSet").at("userCharacters"))
        EXPECT_EQ(++held[character.value("userCharacterId", "")], 1) << "a duplicate is not credited again";
    // Only 100 orbs are left, too few for another draw at 300, so an equal answer can only be the
    // remembered one.
    const Json again = Call("POST", LOT, Lot(102, 300, "token-one"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(Gold().value("paidGold", -1), 100) << "nothing paid again";
}

// Every refused draw changes nothing. Only the veteran's expired tickets are left, which pay nothing.
TEST_F(GachaServerTest, EveryRefusedDrawChangesNothing) {
    Fill([](Json& items) {
        Json& tickets = items["userGachaTickets"];
        // A failed ASSERT leaves only this lambda, not the test. Passing it also means that the
        // search below has an element to point to.
        ASSERT_GE(tickets.size(), 2u) << "live tickets and an expired one";
        const auto soonest = std::ranges::min_element(
            tickets, {}, [](const Json& ticket) { return ticket.value("expireAt", std::int64_t{0}); });
        // The array copies the ticket before the assignment replaces the list that the iterator
        // points into.
        tickets = Json::array({*soonest});
    });
    const Json before = Data();
    // The tokens differ from case to case, so that no case can be given the answer of another.
    const struct {
        const char* what;
        Json body;
    } refused[] = {
        {"an unknown handle", Lot(999, 30, "a")},
        {"a cost that is not the handle's", Lot(101, 29, "b")},
        {"no token", Lot(101, 30, "")},
        {"more paid orbs than are held", Lot(202, 500, "c")},
        {"only expired tickets", Lot(301, 1, "d")},
    };
    for (const auto& test : refused) {
        EXPECT_NE(Send("POST", LOT, test.body).status, 200) << test.what;
        // The whole account is compared, so a refusal that took orbs or tickets, or credited an
        // item, would show.
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
}

// The tutorial's draws cost nothing and credit nothing until one is kept; keeping credits the last one's characters
// once, and after it neither another keep nor another tutorial draw is taken, and nothing changes.
TEST_F(GachaServerTest, TheTutorialDrawIsKeptOnceAndCreditedOnlyThen) {
    EXPECT_EQ(Send("POST", "/api/tutorial/gacha-lot", Json::object()).status, 422) << "the veteran's draw is long past";
    EXPECT_EQ(Send("POST", "/api/tutorial/gacha-reflect", {{"mapEventId", 1}}).status, 422);
    // A player on the road has its tutorial draw to come.
    service->SetStartState("road");
    // Data looks the account up by this id, so it has to be replaced for the checks below to
    // follow the new player.
    userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    const Json before = Data();
    EXPECT_NE(Send("POST", "/api/tutorial/gacha-reflect", {{"mapEventId", 1}}).status, 200) << "nothing drawn yet";
    const Json info = Call("GET", "/api/tutorial/gacha-info");
    ASSERT_EQ(info.at("gachas").size(), 1u);
    EXPECT_EQ(info.value("tutorialGachaHandleId", 0), 102);
    Call("POST", "/api/tutorial/gacha-lot", Json::object());
    // Only the second draw's answer is kept, since that is the one that the keep must credit.
    const Json last = Call("POST", "/api/tutorial/gacha-lot", Json::object());
    EXPECT_EQ(Data(), before) << "the draws cost and credit nothing";
    const Json& items = last.at("gachaResult").at("gachaResultItems");
    ASSERT_EQ(items.size(), 10u);

    Call("POST", "/api/tutorial/gacha-reflect", {{"mapEventId", 1}});
    // Counted by the numeric character id, while the drawn items carry theirs as text, hence the
    // conversion below. A character drawn twice in the ten must still be held just once.
    std::map<std::int64_t, int> held;
    const Json afterKeep = Data();
    for (const Json& character : afterKeep.at("userDataSet").at("userGeneralItemDataSet").at("userCharacters"))
        ++held[character.value("playableCharacterId", std::int64_t{0})];
    for (const Json& item : items)
        if (item.at("userGeneralItem").value("type", 0) == 15)
            EXPECT_EQ(held[std::stoll(item.at("userGeneralItem").value("id", "0"))], 1)
                << "each character of the last draw is held once";
    EXPECT_NE(Send("POST", "/api/tutorial/gacha-reflect", {{"mapEventId", 1}}).status, 200);
    EXPECT_NE(Send("POST", "/api/tutorial/gacha-lot", Json::object()).status, 200);
    EXPECT_EQ(Data(), afterKeep) << "refusals change nothing";
}

// A thousand items of ten-draws fall within 4 points of the rate table's shares by rarity: 6% four-star characters,
// 14% three-star ones and 80% one-star items.
TEST_F(GachaServerTest, DrawsMatchTheRateTable) {
    // A hundred draws at 300 cost 30,000, so 40,000 pays for all of them and leaves 10,000. The
    // total is set along with the free orbs so that the two agree.
    Fill([](Json& items) { items["currentGold"] = {{"gold", 40000}, {"freeGold", 40000}, {"paidGold", 0}}; });
    std::map<int, int> byRarity;
    for (int index = 0; index < 100; ++index) {
        // Each draw needs its own token, or the server would repeat the first answer and the same
        // ten items would be counted a hundred times.
        const Json answer = Call("POST", LOT, Lot(102, 300, "draw-" + std::to_string(index)));
        for (const Json& item : answer.at("gachaResult").at("gachaResultItems"))
            ++byRarity[item.value("rarity", 0)];
    }
    // Of 1000 items, a count divided by 10 is a percentage: 60 four-star items make 6.0, and 20 to
    // 100 of them pass. If items are drawn independently, the widest spread, that of the 80%
    // share, has a standard deviation of about 1.3 points, so chance rarely goes beyond 4.
    EXPECT_NEAR(byRarity[4] / 10.0, 6, 4);
    EXPECT_NEAR(byRarity[3] / 10.0, 14, 4);
    EXPECT_NEAR(byRarity[1] / 10.0, 80, 4);
    EXPECT_EQ(Gold().value("gold", -1), 40000 - 100 * 300);
}

// A ticket draw takes the earliest-expiring live tickets first and never an expired one.
TEST_F(GachaServerTest, TicketsArePaidEarliestExpiringFirst) {
    Fill([this](Json& items) {
        // The stacks stand out of expiry order, so taking them as listed would give the wrong
        // result. Read as Unix seconds, "gone" expired in 1970 while the other two last beyond
        // 2060.
        items["userGachaTickets"] = Json::array({
            {{"userId", userId},
             {"userGachaTicketId", "late"},
             {"gachaTicketId", 1},
             {"count", 5},
             {"expireAt", 4000000000LL}},
            {{"userId", userId},
             {"userGachaTicketId", "gone"},
             {"gachaTicketId", 1},
             {"count", 9},
             {"expireAt", 1000LL}},
            {{"userId", userId},
             {"userGachaTicketId", "soon"},
             {"gachaTicketId", 1},
             {"count", 3},
             {"expireAt", 3000000000LL}},
        });
    });
    // The live stacks hold 5 + 3 = 8 tickets. Counting the 9 expired ones would make 17 and let
    // the draw through.
    EXPECT_NE(Send("POST", LOT, Lot(302, 10, "too-many")).status, 200) << "8 live tickets pay no ten-draw";
    // Four single draws under four tokens: the first three empty "soon" from 3 to 0, and the
    // fourth takes "late" from 5 to 4.
    Call("POST", LOT, Lot(301, 1, "one"));
    Call("POST", LOT, Lot(301, 1, "two"));
    Call("POST", LOT, Lot(301, 1, "three"));
    Call("POST", LOT, Lot(301, 1, "four"));
    std::map<std::string, int> left;
    const Json data = Data();
    for (const Json& ticket : data.at("userDataSet").at("userGeneralItemDataSet").at("userGachaTickets"))
        left[ticket.value("userGachaTicketId", "")] = ticket.value("count", -1);
    // An emptied stack stays in the list with a count of 0, and comparing whole maps also fails on
    // a stack that is missing or added.
    EXPECT_EQ(left, (std::map<std::string, int>{{"gone", 9}, {"late", 4}, {"soon", 0}}));
}

// The coins that a veteran is taken to start with; only a larger amount shows that a draw paid
// some out.
constexpr int VETERAN_MONEY = 100'000;

/// A veteran whose content's first gacha hands out coins, orbs and both kinds of material, each draw a tenth of it.
struct GachaPrizeServerTest : Testing::ServiceTest {
    GachaPrizeServerTest() {
        // The rates are changed in a copy of the content under the test's own directory, so the
        // default content stays as it is for other tests. The copy must be complete and named in
        // contentDirectory before Start.
        const std::filesystem::path content = directory / "content";
        std::filesystem::copy(Options::DefaultContentDirectory(), content, std::filesystem::copy_options::recursive);
        Json gacha = ReadJson(content / "gacha.json");
        // The weights are relative and add up to 7, so coins take 4 of every 7 draws on average.
        // Only the first gacha is changed, the one that handle 102 draws from.
        gacha["gachas"][0]["rates"] = Json::parse(R"([
            {"weight": 4, "rarity": 1, "item": {"type": 4, "id": 0, "count": 500}},
            {"weight": 1, "rarity": 1, "item": {"type": 5, "id": 0, "count": 3}},
            {"weight": 1, "rarity": 1, "item": {"type": 10, "id": 1, "count": 2}},
            {"weight": 1, "rarity": 1, "item": {"type": 10, "id": 2, "count": 2}}])");
        // The unnamed stream is closed at the end of this statement, so the file is fully written
        // before the service starts.
        std::ofstream(content / "gacha.json") << gacha.dump();
        contentDirectory = content;
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    Json Items() const {
        return Store(directory / "server.sqlite")
            .ReadAccounts()
            .at(userId)["data"]["userDataSet"]["userGeneralItemDataSet"];
    }

    std::string userId;
};

// A ten-draw of coins, orbs and materials answers the wallet, the coins and each stack as the store now holds them,
// once each, so that the client's records end as the server's.
TEST_F(GachaPrizeServerTest, ADrawOfCoinsOrbsAndMaterialsAnswersEachAsItNowStands) {
    const Json before = Items();
    const Json answer =
        Call("POST", LOT, {{"gachaHandleId", 102}, {"currentAmount", 0}, {"requiredAmount", 300}, {"token", "prizes"}});
    const Json& changes = answer.at("gachaResult").at("userGeneralItemDataSet");
    const Json after = Items();
    // The answer carries the wallet in two places, and both must match the store.
    EXPECT_EQ(changes.at("currentGold"), after.at("currentGold"));
    EXPECT_EQ(answer.at("currentGold"), after.at("currentGold"));
    // The coins are kept in the user's attributes, beside the item set and so out of reach of
    // Items.
    const Json attribute =
        Store(directory / "server.sqlite").ReadAccounts().at(userId)["data"]["userDataSet"]["userAttribute"];
    EXPECT_GT(attribute.value("money", 0), VETERAN_MONEY) << "coins were drawn";
    // A missing entry becomes null and fails the comparison with the whole answer printed, instead
    // of throwing.
    EXPECT_EQ(changes.value("userAttribute", Json()), attribute) << changes.dump();
    std::size_t changedStacks = 0;
    for (const Json& stack : after.at("userMaterials")) {
        // A stack equal to one held before was not touched by the draw. One whose count rose, or
        // that is new, matches none and is checked.
        if (std::ranges::count(before.at("userMaterials"), stack) > 0)
            continue;
        ++changedStacks;
        // Exactly one match is needed: two wins of 2 of the same material must arrive as a single
        // stack raised by 4, not as two entries or a halfway count.
        EXPECT_EQ(std::ranges::count(changes.value("userMaterials", Json::array()), stack), 1)
            << "answered once, as stored: " << stack.dump() << " in " << changes.dump();
    }
    EXPECT_GT(changedStacks, 0u);
}

} // namespace
