/*
 * Tests the rules of trading tickets for items without opening the trade shop's own screen.
 * TradeItem holds the ticket counts and the lineup by rarity, which a list response fills and a
 * single trade's answer updates; TradeStackableItem holds the chosen count for one offer and
 * builds the request from it. Both take the tickets held from the signed-in user's stored records,
 * so the tests store those first and construct the objects afterwards.
 */
#include "outgame/shops/TradeItem.h"

#include "data/items/TicketRecords.h"
#include "data/shops/ShopRecords.h"
#include "engine/core/format/Format.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Shared by the sign-in, the ticket record's id and the id expected in the trade request, so the
// three cannot drift apart.
constexpr const char* USER = "trader";

// Signs in and gives the user a stack of one ticket kind. The record's id joins user and ticket,
// so 25 tickets of kind 103 are stored as "trader-103". Doubled braces in the format string come
// out as single JSON braces.
void HoldTickets(int32_t ticketId, int32_t count) {
    SignIn(USER);
    Store<UserTradeTicketModel>(
        Format(R"({{"UserTradeTicketId": "{0}-{1}", "TradeTicketId": {1}, "Count": {2}}})", USER, ticketId, count));
}

// Builds an offer as a record from JSON, passed straight to the code under test. A limit of 0
// stands for a sold-out offer in these tests.
Ptr<TradeShopItemModel> Offer(int32_t id, int32_t ticketId, int32_t price, int32_t limit) {
    return Record<TradeShopItemModel>(
        Format(R"({{"TradeShopItemId": {0}, "TradeTicketId": {1}, "TradeTicketCount": {2}, "LimitCount": {3}}})", id,
               ticketId, price, limit));
}

TEST(TradeItemTest, RaritiesAndTicketIdsMapOntoEachOther) {
    StartScreens();
    EXPECT_EQ(TradeItem::GetRarity(104), TradeItem::Rarity::Rare4);
    EXPECT_EQ(TradeItem::GetRarity(103), TradeItem::Rarity::Rare3);
    EXPECT_EQ(TradeItem::GetRarity(102), TradeItem::Rarity::Rare2);
    EXPECT_EQ(TradeItem::GetRarity(101), TradeItem::Rarity::Unknown);
    EXPECT_EQ(TradeItem::GetRarity(105), TradeItem::Rarity::Unknown);
    EXPECT_EQ(TradeItem::GetRarityTicketId(TradeItem::Rarity::Rare2), 102);
    EXPECT_EQ(TradeItem::GetRarityTicketId(TradeItem::Rarity::Unknown), 0);
    // No ticket record is stored yet, so the name is empty rather than an error. The same call
    // answers with the name once the record exists.
    EXPECT_EQ(TradeItem::GetTicketName(104), "");
    Store<TradeTicketModel>(R"({"TradeTicketId": 104, "Name": "Gold Trade Ticket"})");
    EXPECT_EQ(TradeItem::GetTicketName(104), "Gold Trade Ticket");
}

// A lineup is split by ticket, later sets replacing earlier ones and other tickets left out; a trade's answer takes the
// place of its offer; an offer is tradable only when not sold out and with enough tickets of its kind.
TEST(TradeItemTest, TheLineupIsSplitByTicketAndAnOfferIsTradableOnlyWithEnoughTickets) {
    StartScreens();
    HoldTickets(103, 25);
    TradeItem shop;
    EXPECT_EQ(shop.TradeTicketRare3Count, 25);
    // Before a lineup arrives the answer is null. After one, a known rarity without offers gives
    // an empty list instead, as Rare2 shows below, so callers must handle both.
    EXPECT_FALSE(shop.GetRarityTradeItems(TradeItem::Rarity::Rare3)) << "no lineup yet";
    TradeShopListResponse answer;
    const auto set = [](int32_t ticketId, std::vector<Ptr<TradeShopItemModel>> items) {
        const auto data = Make<TradeShopItemDataSetModel>();
        data->TradeTicketId = ticketId;
        data->Items = WireArray<Ptr<TradeShopItemModel>>(std::move(items));
        return data;
    };
    // Ticket 103 comes twice, with another ticket's set between. The later set wins whole: offer 1
    // is gone and offers 3 and 4 remain, not all three.
    answer.Items = {set(103, {Offer(1, 103, 10, 5)}), set(101, {Offer(2, 101, 1, 5)}),
                    set(103, {Offer(3, 103, 10, 0), Offer(4, 103, 30, 2)})};
    shop.UpdateTradeItemLineup(answer);
    const auto* silver = shop.GetRarityTradeItems(TradeItem::Rarity::Rare3);
    ASSERT_TRUE(silver);
    ASSERT_EQ(silver->size(), 2u) << "the later set replaces the earlier";
    EXPECT_EQ((*silver)[0]->TradeShopItemId, 3);
    ASSERT_TRUE(shop.GetRarityTradeItems(TradeItem::Rarity::Rare2));
    EXPECT_TRUE(shop.GetRarityTradeItems(TradeItem::Rarity::Rare2)->empty());
    EXPECT_FALSE(shop.GetRarityTradeItems(TradeItem::Rarity::Unknown));

    EXPECT_FALSE(shop.IsCanTradeItem(*Offer(3, 103, 10, 0))) << "sold out";
    // A price of 25 against 25 tickets held is the boundary: an exact match is enough.
    EXPECT_TRUE(shop.IsCanTradeItem(*Offer(5, 103, 25, 1)));
    EXPECT_FALSE(shop.IsCanTradeItem(*Offer(4, 103, 30, 2))) << "too few tickets";
    EXPECT_FALSE(shop.IsCanTradeItem(*Offer(2, 101, 1, 5))) << "no such ticket";

    // The answer is matched by offer id and lowers the limit of offer 4 from 2 to 1. It is read
    // back through the pointer taken earlier, so the update must happen inside the existing list.
    shop.UpdateTradeItem(Offer(4, 103, 30, 1));
    EXPECT_EQ((*silver)[1]->LimitCount, 1);
    shop.UpdateTradeItem(Offer(9, 103, 30, 1));
    EXPECT_EQ(silver->size(), 2u) << "an unknown offer changes nothing";
}

// With 25 tickets at a price of 10, the whole trades spend at most 20; the count stays within 1..LimitCount, and the
// slider maps onto it with halves to the even neighbour.
TEST(TradeItemTest, TheCountStaysWithinTheLimitAndTheSliderRoundsHalvesToEven) {
    StartScreens();
    HoldTickets(103, 25);
    TradeStackableItem item(Offer(1, 103, 10, 4));
    EXPECT_EQ(item.TradeCount, 1);
    // 25 tickets at 10 each pay for two whole trades, hence 20; the 5 left over cannot buy
    // anything.
    EXPECT_EQ(item.MaxTradeTicketCount, 20);
    item.Decrement();
    EXPECT_EQ(item.TradeCount, 1);
    // Five steps up from 1 would reach 6, but the limit of 4 stops them. The tickets do not stop
    // the count: they pay for two trades and it still reaches 4.
    for (int step = 0; step < 5; ++step)
        item.Increment();
    EXPECT_EQ(item.TradeCount, 4);
    // The slider covers the steps above the first trade: 0.5 * (4 - 1) = 1.5, rounded to 2, plus 1
    // gives 3. Read back, the ratio is (3 - 1) / (4 - 1), so it snaps to the count and does not
    // return the 0.5 set.
    item.SetRatio(0.5f);
    EXPECT_EQ(item.TradeCount, 3) << "1.5 rounds to 2";
    EXPECT_FLOAT_EQ(item.GetRatio(), 2.0f / 3.0f);
    TradeStackableItem six(Offer(2, 103, 10, 6));
    // 0.5 * (6 - 1) = 2.5 goes down to 2, plus 1 gives 3. Rounding halves upwards would give 4,
    // which is why both limits are tried.
    six.SetRatio(0.5f);
    EXPECT_EQ(six.TradeCount, 3) << "2.5 rounds to 2";
    six.SetMax();
    EXPECT_EQ(six.TradeCount, 6);
    // A price of 0 must not be divided by; the result is simply 0.
    EXPECT_EQ(TradeStackableItem(Offer(3, 103, 0, 6)).MaxTradeTicketCount, 0);

    // Two trades at 10 tickets make the 20 sent as Count, while CurrentCount carries the 25 held
    // before the trade.
    item.TradeCount = 2;
    const auto api = item.CreateTradeApi();
    EXPECT_EQ(api->Param->TradeShopItemId, 1);
    ASSERT_TRUE(api->Param->UserGeneralItem);
    EXPECT_EQ(std::string(api->Param->UserGeneralItem->Id), std::string(USER) + "-103");
    EXPECT_EQ(api->Param->UserGeneralItem->Count, 20);
    EXPECT_EQ(api->Param->UserGeneralItem->CurrentCount, 25);
}

} // namespace
} // namespace Velk
