/*
 * Sends list and trade requests to a running service and checks both its answers and the account
 * in the SQLite store. The fixture registers one account on a clock of its own. Each test pays
 * through Pay and reads the effect back through Offer, which asks the list, and Held, which reads
 * the store. The tests rely on the prices and limits of the sample lineup.
 */
#include "devserver/Store.h"
#include "devserver/TradeShopEndpoints.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

constexpr const char* LIST = "/api/trade-shop/list";
constexpr const char* TRADE = "/api/trade-shop/trade";
constexpr int TRADE_TICKET = 21;
constexpr std::int64_t WEEK = 7 * 24 * 3600;

/// A veteran, who holds 5 silver tickets (103), on a clock that the test moves.
struct TradeShopServerTest : Testing::ServiceTest {
    TradeShopServerTest() {
        // The clock reads the member at each call; its initialiser has run before this body, so
        // the first reading is already valid.
        Start([this] { return now; });
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Opens the database file anew at each call, so a test sees what was stored and not just what
    // the service answered.
    Json Data() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data"); }
    Json Items() const { return Data().at("userDataSet").at("userGeneralItemDataSet"); }
    // Gives 0 for a missing list or record too, so spent tickets read as 0 whether their record is
    // kept or dropped.
    long long Held(const char* records, const char* key, long long id) const {
        const Json items = Items();
        for (const Json& record : items.value(records, Json::array()))
            if (record.value(key, 0LL) == id)
                return record.value("count", 0LL);
        return 0;
    }
    // Gives JSON null for an unknown offer. Calling value() on null throws, so a wrong id fails
    // the test instead of passing as a default.
    Json Offer(int offerId) {
        const Json list = Call("GET", LIST);
        for (const Json& lineup : list.at("items"))
            for (const Json& offer : lineup.at("items"))
                if (offer.value("tradeShopItemId", 0) == offerId)
                    return offer;
        return nullptr;
    }
    // The currentCount stays 5 whatever is held: the second trade of the reload test sends it with
    // 2 tickets left and is still expected to succeed.
    Json Pay(int offerId, long long count, std::string stock = {}) const {
        return {{"tradeShopItemId", offerId},
                {"userGeneralItem",
                 {{"type", TRADE_TICKET},
                  {"id", stock.empty() ? userId + "-tradeticket103" : stock},
                  {"count", count},
                  {"currentCount", 5}}}};
    }

    std::int64_t now = 10 * WEEK + 100;
    std::string userId;
};

// The lineups come by ticket with the trades left and the week's end as the reload; a trade pays whole multiples of
// the price, grants the item that many times and lowers the trades left.
TEST_F(TradeShopServerTest, ATradePaysWholeMultiplesOfThePriceWithinTheTradesLeft) {
    const Json list = Call("GET", LIST);
    EXPECT_EQ(list.value("nextReloadAt", 0LL), 11 * WEEK);
    ASSERT_EQ(list.at("items").size(), 3u);
    EXPECT_EQ(Offer(1301).value("limitCount", -1), 0) << "sold out";
    EXPECT_EQ(Offer(1302).value("limitCount", -1), 5);
    const long long crests = Held("userLimitBreakMaterials", "limitBreakMaterialId", 2);

    // One trade costs 2 tickets, so 4 make two trades: the limit falls from 5 to 3, the tickets
    // from 5 to 1, and two crests arrive.
    const Json answer = Call("POST", TRADE, Pay(1302, 4));
    EXPECT_EQ(answer.at("item").value("limitCount", -1), 3);
    EXPECT_EQ(answer.at("item").value("tradeTicketId", 0), 103);
    EXPECT_EQ(Held("userTradeTickets", "tradeTicketId", 103), 1);
    EXPECT_EQ(Held("userLimitBreakMaterials", "limitBreakMaterialId", 2), crests + 2);
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userTradeTickets").at(0).value("count", -1), 1);
    EXPECT_EQ(Offer(1302).value("limitCount", -1), 3) << "the list says the same";
}

// Every refused trade changes nothing.
TEST_F(TradeShopServerTest, EveryRefusedTradeChangesNothing) {
    const Json before = Data();
    // Paying 6 for offer 1302 would be three of its five trades, so there the 5 tickets held are
    // what stands in the way.
    const struct {
        const char* what;
        Json body;
    } refused[] = {
        {"an unknown offer", Pay(9999, 2)},
        {"not a multiple of the price", Pay(1302, 3)},
        {"nothing paid", Pay(1302, 0)},
        {"a sold-out offer", Pay(1301, 1)},
        {"more trades than are left", Pay(1303, 9)},
        {"more tickets than are held", Pay(1302, 6)},
        {"another player's tickets", Pay(1302, 2, "someone-tradeticket103")},
        {"the wrong kind of ticket", Pay(1201, 1)},
        {"not a ticket", {{"tradeShopItemId", 1302}, {"userGeneralItem", {{"type", 10}, {"id", "x"}, {"count", 2}}}}},
    };
    for (const auto& test : refused) {
        EXPECT_NE(Send("POST", TRADE, test.body).status, 200) << test.what;
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
}

// The lineup is reloaded at the week's end, or at the setting's time while it lies ahead, with every limit whole again.
TEST_F(TradeShopServerTest, AReloadGivesEveryOfferItsWholeLimitAgain) {
    // One trade of this offer costs 3 tickets, which leaves 2: just enough for the single trade of
    // 1302 further down.
    Call("POST", TRADE, Pay(1303, 3));
    EXPECT_EQ(Offer(1303).value("limitCount", -1), 1);
    service->Set(TRADE_SHOP_RELOAD_SETTING, now + 60);
    EXPECT_EQ(Call("GET", LIST).value("nextReloadAt", 0LL), now + 60);
    EXPECT_EQ(Offer(1303).value("limitCount", -1), 2) << "a new reload time is a new lineup";
    Call("POST", TRADE, Pay(1302, 2));
    EXPECT_EQ(Offer(1302).value("limitCount", -1), 4);
    // One second past the set time the setting no longer lies ahead, so the week's end, still 11 *
    // WEEK, counts again.
    service->MoveClock(61);
    EXPECT_EQ(Call("GET", LIST).value("nextReloadAt", 0LL), 11 * WEEK);
    EXPECT_EQ(Offer(1302).value("limitCount", -1), 5);
    EXPECT_EQ(Held("userTradeTickets", "tradeTicketId", 103), 0) << "the tickets spent stay spent";
}

} // namespace
