/*
 * Checks the amounts and play verdicts that gacha handles and a gacha set give for stored
 * balances. GachaWith builds the gacha's record, while Hold and HoldTickets store what the user
 * owns, and no test passes a balance to the gacha itself. Hold also signs the user in and fixes
 * the clock, so the tests that need balances call it before storing tickets.
 */
#include "outgame/gacha/Gacha.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/ServerClock.h"
#include "engine/core/format/Format.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* USER = "drawer";
constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Gives each handle the next id from 11 upwards: GachaWith(7, {{Gold, 50}}) yields gacha 1 with
// ticket 7 and handle 11 at cost 50. An empty list leaves the gacha without handles.
Ptr<GachaModel> GachaWith(int32_t ticketId, std::initializer_list<std::pair<GachaCostType, int32_t>> handles) {
    const auto gacha = Record<GachaModel>(Format(R"({{"GachaId": 1, "GachaTicketId": {0}}})", ticketId));
    std::vector<Ptr<GachaHandleModel>> models;
    int32_t id = 10;
    for (const auto& [type, cost] : handles) {
        const auto handle = Make<GachaHandleModel>();
        handle->GachaHandleId = ++id;
        handle->CostType = type;
        handle->Cost = cost;
        models.push_back(handle);
    }
    gacha->GachaHandles = WireArray<Ptr<GachaHandleModel>>(std::move(models));
    return gacha;
}

void Hold(int32_t free, int32_t paid) {
    SignIn(USER);
    // A fixed date between the 2000 and 2099 expiries used below decides which tickets are live,
    // whatever day the tests run.
    ServerClock::Set([] { return DateTime(2027, 1, 1); });
    // Gold has to be the sum of both parts: Hold(30, 20) stores 50 in all, 20 paid and 30 free.
    Store<CurrentGoldModel>(
        Format(R"({{"UserId": "{0}", "Gold": {1}, "PaidGold": {2}, "FreeGold": {3}}})", USER, free + paid, paid, free));
}

void HoldTickets(const char* id, int32_t ticketId, int32_t count, const char* expireAt) {
    Store<UserGachaTicketModel>(Format(
        R"({{"UserId": "{0}", "UserGachaTicketId": "{1}", "GachaTicketId": {2}, "Count": {3}, "ExpireAt": "{4}"}})",
        USER, id, ticketId, count, expireAt));
}

// Each cost type reads its own balance: all orbs, paid orbs, live tickets of the gacha's ticket, and nothing else;
// equal is enough to play.
TEST(GachaHandleTest, EachCostTypeReadsItsOwnBalanceAndEqualIsEnough) {
    StartScreens();
    Hold(30, 20);
    HoldTickets("live", 7, 3, "2099-01-01T00:00:00");
    // Shares ticket 7 with the live lot, so counting it would give 8 instead of 3.
    HoldTickets("gone", 7, 5, "2000-01-01T00:00:00");
    // Paid orbs are judged alone: a cost of 50 fails on 20 paid although 50 are held in all. A
    // cost of 0 is playable on an amount of 0.
    const struct {
        GachaCostType type;
        int32_t cost;
        int32_t amount;
        bool canPlay;
    } cases[] = {
        {GachaCostType::Gold, 50, 50, true},          {GachaCostType::Gold, 51, 50, false},
        {GachaCostType::PaidGold, 50, 20, false},     {GachaCostType::PaidGold, 20, 20, true},
        {GachaCostType::Ticket, 3, 3, true},          {GachaCostType::Ticket, 4, 3, false},
        {GachaCostType::FriendPoint, 1, 0, false},    {GachaCostType::Money, 0, 0, true},
        {static_cast<GachaCostType>(9), 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("cost type {0}, cost {1}", static_cast<int>(c.type), c.cost));
        const Gacha gacha(GachaWith(7, {{c.type, c.cost}}));
        ASSERT_EQ(gacha.Handles().size(), 1u);
        EXPECT_EQ(gacha.Handles()[0]->GetCurrentAmount(), c.amount);
        EXPECT_EQ(gacha.Handles()[0]->CanPlay(), c.canPlay);
    }
    const Gacha expired(GachaWith(8, {{GachaCostType::Ticket, 1}}));
    HoldTickets("old", 8, 9, "2000-01-01T00:00:00");
    EXPECT_EQ(expired.Handles()[0]->GetCurrentAmount(), 0) << "expired tickets never count";
}

// Every handle draws its own 16-character token of letters and digits, and a refresh draws a new one.
TEST(GachaHandleTest, EveryHandleHasItsOwnTokenAndARefreshDrawsANewOne) {
    StartScreens();
    const Gacha gacha(GachaWith(0, {{GachaCostType::Gold, 5}, {GachaCostType::Gold, 50}}));
    ASSERT_EQ(gacha.Handles().size(), 2u);
    for (const auto& handle : gacha.Handles()) {
        EXPECT_EQ(handle->Token().size(), 16u);
        EXPECT_EQ(handle->Token().find_first_not_of(ALPHABET), std::string::npos) << handle->Token();
    }
    EXPECT_NE(gacha.Handles()[0]->Token(), gacha.Handles()[1]->Token());
    // Kept as a string of its own, so the refresh cannot change the value compared against.
    const std::string before = gacha.Handles()[0]->Token();
    gacha.Handles()[0]->RefreshToken();
    EXPECT_NE(gacha.Handles()[0]->Token(), before);
    EXPECT_EQ(gacha.Handles()[0]->Model()->GachaHandleId, 11) << "the handles keep the record's order";
}

// The set's tickets follow the first gacha of the list, whichever is shown; its orbs are all the orbs held.
TEST(GachaSetTest, TheTicketsFollowTheFirstGacha) {
    StartScreens();
    Hold(4, 6);
    HoldTickets("first", 7, 2, "2099-01-01T00:00:00");
    // The count differs from the first gacha's, so reading ticket 8 would give 9 and adding both
    // would give 11.
    HoldTickets("second", 8, 9, "2099-01-01T00:00:00");
    const GachaSet set({GachaWith(7, {}), nullptr, GachaWith(8, {})});
    EXPECT_EQ(set.Gachas().size(), 2u) << "an absent record is left out";
    EXPECT_EQ(set.Ticket(), 2);
    EXPECT_EQ(set.Orb(), 10);
    // With no first gacha to follow, the ticket count is 0.
    EXPECT_EQ(GachaSet({}).Ticket(), 0);
}

} // namespace
} // namespace Velk
