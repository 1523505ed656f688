/*
 * Runs the trade shop screen and its dialog against a test server, from the list request to the
 * point where a trade is sent or held back. The fixture signs in a prepared player and opens the
 * shop; each test then picks a tab through the view model and acts on the frames it lists.
 * Requests are counted at the server, which shows whether a lineup was fetched again or a trade
 * went out. The reload test moves the server clock around the shop's next reload time, so it must
 * read that time from the shop each time.
 */
#include "outgame/shops/TradeShopScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/shell/GameManager.h"
#include "data/registry/Database.h"
#include "data/shops/ShopRecords.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Selectable.h"
#include "net/session/ServerTime.h"
#include "outgame/shops/TradeShopViewModels.h"
#include "outgame/shops/TradeTicketIcon.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran, who holds 5 silver tickets, at the trade shop.
struct TradeShopSceneTest : testing::Test {
    // The start state is chosen before the sign-in that loads the player from the server, and
    // GameManager exists before the shop is pushed. The last call waits for the network as well,
    // so the tests begin with the lineup already fetched.
    TradeShopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        shop = PushScreen<TradeShopScene>();
        SettleScreensAndNetwork();
    }

    // The ids of the offers in the order the view model lists them, which lets the tests compare
    // contents and sorting at once.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (const auto& frame : shop->ViewModel()->Items())
            ids.push_back(frame->Model()->TradeShopItemId);
        return ids;
    }

    // Members are destroyed in reverse order, so the server outlives the screen and the shop's
    // handle.
    TestServer server;
    OffScreen screen;
    Handle<TradeShopScene> shop;
};

// The tabs show their ticket's offers, sold-out ones last even when the server lists them first, and an offer that
// the tickets held cannot pay is not tradable.
TEST_F(TradeShopSceneTest, EachTabShowsItsOffersWithTheSoldOutLast) {
    ASSERT_TRUE(shop && shop->ViewModel());
    // No tab has been selected yet, so these are the offers of the tab the shop opens on.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1401, 1402}));
    for (const auto& frame : shop->ViewModel()->Items())
        EXPECT_FALSE(frame->InteractableTrade()) << "no gold tickets";
    shop->ViewModel()->OnSelectTab(TradeItem::Rarity::Rare3);
    SettleScreens();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1303, 1302, 1301}));
    std::vector<std::pair<bool, bool>> states;
    for (const auto& frame : shop->ViewModel()->Items())
        states.emplace_back(frame->InteractableTrade(), frame->DisableTrade());
    // Each pair is tradable and then disabled. The sold-out offer 1301 is the last one and has
    // both the other way round.
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, true}}));
    // Three rows are shown but two trade buttons are found: the sold-out row offers none to tap,
    // although its ticket icon is still there below.
    const auto buttons = FindAllUI("Row(Clone)/Trade");
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& button : buttons)
        EXPECT_TRUE(button->GetComponent<Selectable>()->IsInteractable());
    const auto tickets = FindAllUI("Row(Clone)/Need/Ticket");
    ASSERT_EQ(tickets.size(), 3u);
    for (const auto& ticket : tickets) {
        EXPECT_EQ(ticket->GetComponent<TradeTicketIcon>()->TicketRarity(), TradeItem::Rarity::Rare3);
        const Handle<Image> icon = ticket->GetComponent<Image>();
        ASSERT_TRUE(icon->GetSprite());
        EXPECT_EQ(icon->GetSprite(), Resources::Load<Sprite>("UI/Art/TicketSilver"));
    }
    const Handle<TradeTicketIcon> icon = tickets.front()->GetComponent<TradeTicketIcon>();
    // The icon is changed by hand to try rarities the silver tab does not show. An unknown one
    // disables the image, and the next known one must bring a sprite back.
    icon->Set(TradeItem::Rarity::Unknown);
    EXPECT_FALSE(tickets.front()->GetComponent<Image>()->IsEnabled()) << "no sprite for an unknown ticket";
    icon->Set(TradeItem::Rarity::Rare4);
    EXPECT_EQ(tickets.front()->GetComponent<Image>()->GetSprite(), Resources::Load<Sprite>("UI/Art/TicketGold"));
    // Puts the silver ticket back so that the screenshot shows the tab as a player would see it.
    icon->Set(TradeItem::Rarity::Rare3);
    screen.Screenshot("trade-shop-silver");
}

// A trade tapped a second after the reload time opens no dialog: the lineup is fetched again and the player told; a
// trade submitted after it is not sent either.
TEST_F(TradeShopSceneTest, ATradeAfterTheReloadFetchesTheLineupAndSaysSo) {
    shop->ViewModel()->OnSelectTab(TradeItem::Rarity::Rare3);
    SettleScreens();
    const auto serverTime = GameManager::I()->GetServerTime();
    serverTime->Set(shop->GetTradeItem()->NextReloadTime() + TimeSpan::FromSeconds(1));
    shop->ViewModel()->Items()[1]->ClickTrade();
    SettleScreensAndNetwork();
    // One request came from opening the shop and the second from the tap after the reload time.
    EXPECT_EQ(server.Requests("/api/trade-shop/list").size(), 2u);
    EXPECT_FALSE(TopScreen().Is<TradeItemDialogScene>());
    ASSERT_TRUE(FindUIText("The trade shop's lineup has changed."));
    // Dismisses the notice, so that the next tap on an offer starts from the shop itself.
    Tap(FindUI("Buttons/Submit"));
    SettleScreens();

    // The reload time is read again because the lineup has been fetched since. A minute before it
    // the same tap opens the dialog, which is needed for the second half.
    serverTime->Set(shop->GetTradeItem()->NextReloadTime() - TimeSpan::FromSeconds(60));
    shop->ViewModel()->Items()[1]->ClickTrade();
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<TradeItemDialogScene>());
    // The reload time now passes while the dialog is open, so the check made on opening it no
    // longer helps; submitting has to check again.
    serverTime->Set(shop->GetTradeItem()->NextReloadTime() + TimeSpan::FromSeconds(1));
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(server.Requests("/api/trade-shop/trade").empty());
    EXPECT_EQ(server.Requests("/api/trade-shop/list").size(), 3u);
    EXPECT_EQ(TopScreen().Is<CommonDialogScene>(), true);
}

// The dialog's count: plus and minus within 1..LimitCount, the tickets in red and no trade past what is held.
TEST_F(TradeShopSceneTest, ACountPastTheTicketsHeldShowsRedAndCannotBeSent) {
    shop->ViewModel()->OnSelectTab(TradeItem::Rarity::Rare3);
    SettleScreens();
    // Index 1 is offer 1302 in the sorted silver list, one that is still tradable.
    shop->ViewModel()->Items()[1]->ClickTrade();
    SettleScreens();
    const auto dialog = TopScreen().As<TradeItemDialogScene>();
    ASSERT_TRUE(dialog && dialog->ViewModel());
    const auto view = dialog->ViewModel();
    const struct {
        const char* step;
        int32_t count;
        int32_t pay;
        bool red;
    } steps[] = {{"open", 1, 2, false},
                 {"Increment", 2, 4, false},
                 {"Increment", 3, 4, true},
                 {"ClickMax", 5, 4, true},
                 {"Decrement", 4, 4, true}};
    // The "open" row matches no branch, so it checks the dialog as it first appears. The later
    // rows build on the count left by the row before and cannot be reordered freely.
    for (const auto& step : steps) {
        const std::string name = step.step;
        if (name == "Increment")
            view->Increment();
        else if (name == "Decrement")
            view->Decrement();
        else if (name == "ClickMax")
            view->ClickMax();
        SCOPED_TRACE(name + " to " + std::to_string(step.count));
        EXPECT_EQ(view->TradeCount(), step.count);
        EXPECT_EQ(view->PayCount(), step.pay);
        EXPECT_EQ(view->NeedCount(), step.count * 2);
        EXPECT_EQ(view->PayCountColor() == Color(1, 0, 0, 1), step.red);
        EXPECT_EQ(view->InteractableTrade(), !step.red);
        EXPECT_EQ(view->EnableIncrement(), step.count < 5);
        EXPECT_EQ(view->EnableDecrement(), step.count > 1);
    }
    // 0.5 * (5 - 1) = 2 steps above the first trade, so the count is 3.
    view->SetSlider(0.5f);
    EXPECT_EQ(view->TradeCount(), 3) << "halfway between 1 and 5";
}

} // namespace
} // namespace Velk
