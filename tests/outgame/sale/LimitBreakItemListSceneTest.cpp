/*
 * Drives the discard of limit-break materials through its screens against a test server: choose
 * stacks in the list, read the ticket preview in the confirmation, submit, then check the request,
 * the tickets held and the list. The fixture sets the server's start state before it signs a
 * player in, so that player begins as the veteran. Screens settle after each step, because the
 * next tap looks up its button on the screen then showing. Two tests make the server misbehave and
 * expect the confirmation to close with the holdings unchanged.
 */
#include "outgame/sale/LimitBreakItemListScene.h"

#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/registry/Database.h"
#include "devserver/Json.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/LimitBreakMaterialDiscardConfirmScene.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/shops/TradeItem.h"
#include "outgame/shops/TradeShopScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The faults and the request lookup both go by this path, so they speak of the same call.
constexpr const char* DISCARD = "/api/trade-shop/trade-limit-break-material";

/// A veteran with 4 crests (a rarity 3 material for characters), 6 embers (one for weapons) and 5 tickets 103, and
/// the boot data's rate row: 2 tickets 103 for each rarity 3 character material. The screens open without the
/// master data, so the test gives its rows.
struct LimitBreakItemListSceneTest : testing::Test {
    LimitBreakItemListSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        // Crest and ember share their rarity and differ in type. Only the crest matches the rate
        // row below, which shows that a row has to match in both.
        Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 1, "Name": "Crest", "Type": 1, "Rarity": 3})");
        Store<LimitBreakMaterialModel>(R"({"LimitBreakMaterialId": 2, "Name": "Ember", "Type": 2, "Rarity": 3})");
        Database::I().SetLimitBreakMaterialTradeRates(
            {Record<LimitBreakMaterialTradeRateInfoModel>(R"({"Type": 1, "Rarity": 3,
                "Item": {"Type": 21, "Id": 103, "Count": 2}})")});
    }

    /// The list, with every stack chosen.
    Handle<LimitBreakItemListScene> OpenWithEverythingChosen() {
        const auto list = PushScreen<LimitBreakItemListScene>();
        SettleScreens();
        const Ptr<SaleItemList> materials = list->Model()->GetSaleItemList();
        materials->SetMultipleSelection(true);
        // In multiple selection a tap on a chosen entry drops it again, so entries already chosen
        // are passed over.
        for (const Ptr<ProvidableItemInfo>& entry : materials->GetBaseList())
            if (!entry->IsSelect)
                materials->TapThumbnail(entry);
        SettleScreens();
        return list;
    }
    static Ptr<UIOutGameHeaderViewModel> Header() {
        // The header sits on the scene manager and not on the list scene, so it can be read
        // whichever screen is on top.
        const auto header = AppGameSceneManager::I()->GetComponent<UIOutGameHeaderController>();
        return header ? header->GetViewModel() : nullptr;
    }
    int32_t HeldTickets103() const {
        // The row's key joins the user id and the ticket number. A missing row counts as no
        // tickets.
        const auto stock = Database::I().UserTradeTickets().FindByKey(userId + "-tradeticket103");
        return stock ? stock->Count : 0;
    }

    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(LimitBreakItemListSceneTest, TheConfirmationPreviewsTheTicketsAndTheDiscardSendsWholeStacks) {
    const auto list = OpenWithEverythingChosen();
    ASSERT_TRUE(list && list->Model());
    ASSERT_EQ(list->Model()->CurrentSelectCount(), 2);
    EXPECT_EQ(Header()->PossessionTradeTicketRare3(), 5) << "the header shows the tickets held";
    EXPECT_TRUE(Header()->IsActiveFrame(UIOutGameHeaderViewModel::FrameType::TradeTicket));
    EXPECT_FALSE(Header()->IsActiveFrame(UIOutGameHeaderViewModel::FrameType::Money));
    EXPECT_FALSE(FindUI("Footer/Price")) << "a discard earns no money, so no total price shows";
    EXPECT_FALSE(FindUI("Preview/Page0/Price")) << "nor does the preview price what is discarded";
    EXPECT_EQ(TextOfUI("Preview/Page0/Item/Count/Text"), "-") << "the preview's material counts no stack";
    EXPECT_TRUE(FindUI("Footer/Sell"));
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    const auto confirm = TopScreen().As<LimitBreakMaterialDiscardConfirmScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    // To is the 5 held plus 4 crests * 2 = 13. Paying once per stack instead of once per piece
    // would give 7.
    EXPECT_EQ(confirm->ViewModel()->Rare3Diff()->From(), 5);
    EXPECT_EQ(confirm->ViewModel()->Rare3Diff()->To(), 13) << "4 crests, 2 each; embers bring nothing";
    EXPECT_TRUE(confirm->ViewModel()->Rare2Diff()->IsEqual());
    EXPECT_TRUE(confirm->ViewModel()->Rare4Diff()->IsEqual());
    EXPECT_TRUE(FindUI("Body/Rare3/Before") && FindUI("Body/Rare3/Arrow")) << "a kind that changes shows both counts";
    EXPECT_FALSE(FindUI("Body/Rare2/Before") || FindUI("Body/Rare2/Arrow"))
        << "one left as it is shows its count alone";
    EXPECT_TRUE(FindUI("Body/Rare2/Value"));
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), list);
    const auto requests = server.RequestsTo(DISCARD);
    ASSERT_EQ(requests.size(), 1u);
    // The body is decoded as the server received it. The counts are summed below because the order
    // of the two items is not part of the check: 4 + 6 = 10 in either order.
    const auto items = DevServer::Json::from_msgpack(requests.front().body).at("userGeneralItems");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(0).value("count", 0) + items.at(1).value("count", 0), 10) << "whole stacks";
    EXPECT_EQ(HeldTickets103(), 13);
    EXPECT_EQ(Header()->PossessionTradeTicketRare3(), 13) << "the header reads the tickets again";
    EXPECT_TRUE(list->Model()->GetSaleItemList()->GetBaseList().empty()) << "the list is rebuilt";
}

TEST_F(LimitBreakItemListSceneTest, AFailedDiscardStillClosesAndTheListShowsWhatIsHeld) {
    server->Misbehave(DISCARD, Fault::Error(DevServer::ErrorType::Notification, "No (SAMPLE)"));
    const auto list = OpenWithEverythingChosen();
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    Tap(FindUI("Frame/Buttons/Submit"));
    // The answer arrives in real time, so the test waits for the message itself and not for a
    // number of frames.
    EXPECT_TRUE(RunUntilInRealTime([] { return bool(FindUIText("No (SAMPLE)")); }));
    // The message has its own submit button, under another path than the confirmation's, and has
    // to be closed before the list can come back on top.
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), list) << "the confirmation closed";
    EXPECT_EQ(list->Model()->GetSaleItemList()->GetBaseList().size(), 2u);
    EXPECT_EQ(Header()->PossessionTradeTicketRare3(), 5);
}

// An accepted discard whose answer leaves out its lists changes nothing held: the confirmation closes and the list
// still shows both stacks.
TEST_F(LimitBreakItemListSceneTest, AnAcceptedDiscardWithoutListsInItsAnswerKeepsWhatIsHeld) {
    server->Misbehave(DISCARD, Fault::Replace(Answer::FromJson("{}")));
    const auto list = OpenWithEverythingChosen();
    Tap(FindUI("Footer/Sell"));
    SettleScreens();
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), list);
    EXPECT_EQ(list->Model()->GetSaleItemList()->GetBaseList().size(), 2u);
    // The confirmation previewed 13, but the count held changes only with the records an answer
    // brings, so it stays at 5.
    EXPECT_EQ(HeldTickets103(), 5);
}

TEST_F(LimitBreakItemListSceneTest, TheHeadersTicketButtonOpensTheTradeShop) {
    const auto list = PushScreen<LimitBreakItemListScene>();
    // The click event is sent straight to the scene manager, which leaves the button's place in
    // the header out of this test.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_TRADE_TICKET);
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<TradeShopScene>());
}

} // namespace
} // namespace Velk
