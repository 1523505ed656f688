/*
 * Checks the shop menu, the purchase result popup and three plain notice popups, each pushed as a
 * real screen and driven by taps or keys. The tests read labels by their path in the UI and
 * compare the top screen with the one they pushed to tell whether it has opened or closed. After a
 * tap or key they settle the screens before looking, because the top screen is read straight
 * afterwards.
 */
#include "outgame/shops/ShopTopScene.h"

#include "outgame/shops/OrbShopScene.h"
#include "outgame/shops/ShopPopups.h"
#include "outgame/shops/TradeShopScene.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct ShopTopSceneTest : ScreenTest {
    OffScreen screen;
};

// The menu opens the orb shop; neither entry has a badge, before or after.
TEST_F(ShopTopSceneTest, TheMenuOpensTheOrbShopAndShowsNoBadge) {
    SignIn("shopper");
    const auto menu = PushScreen<ShopTopScene>();
    ASSERT_TRUE(menu && menu->ViewModel());
    // The badges are read before the visit and again after it, so a badge raised by opening or
    // leaving the orb shop would be caught too.
    EXPECT_FALSE(menu->ViewModel()->OrbShop()->HasNew());
    EXPECT_FALSE(menu->ViewModel()->TradeShop()->HasNew());
    EXPECT_EQ(TextOfUI("OrbShop/Label"), "Buy Orbs");
    EXPECT_EQ(TextOfUI("TradeShop/Label"), "Trade");
    screen.Screenshot("shop-menu");
    Tap(FindUI("Buttons/OrbShop"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().Is<OrbShopScene>());
    TopScreen()->Complete();
    SettleScreens();
    // Completing the orb shop must uncover the same menu instance that opened it, not a new one.
    EXPECT_EQ(TopScreen(), menu);
    EXPECT_FALSE(menu->ViewModel()->OrbShop()->HasNew());
    EXPECT_FALSE(menu->ViewModel()->TradeShop()->HasNew());
}

// The purchase result says the orbs bought and shows the counts; its close button ends it.
TEST_F(ShopTopSceneTest, ThePurchaseResultShowsTheOrbsAndClosesByItsButton) {
    const auto parameter = Make<PurchaseResultPopParameter>();
    // The five numbers all differ, so a count bound to the wrong label fails. The added orbs agree
    // with their parts: 10 free and 40 paid make 50.
    parameter->AddedOrbCount = 50;
    parameter->CurrentFreeOrbCount = 300;
    parameter->AddedFreeOrbCount = 10;
    parameter->CurrentPayOrbCount = 140;
    parameter->AddedPayOrbCount = 40;
    // The popup takes its counts from the parameter given at the push, so the parameter is filled
    // in beforehand.
    const auto result = PushScreen<ShopPurchaseResultPopScene>(Value(parameter));
    ASSERT_TRUE(result);
    EXPECT_EQ(TextOfUI("Body/Added"), "You bought 50 orbs.");
    EXPECT_EQ(TextOfUI("Free/Held"), "300");
    EXPECT_EQ(TextOfUI("Free/Added"), "10");
    EXPECT_EQ(TextOfUI("Paid/Held"), "140");
    EXPECT_EQ(TextOfUI("Paid/Added"), "40");
    screen.Screenshot("shop-purchase-result");
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().Is<ShopPurchaseResultPopScene>());
}

// The alert, warehouse and warehouse result popups show their notice and close by Escape.
TEST_F(ShopTopSceneTest, TheNoticePopupsShowTheirTextAndCloseByEscape) {
    const struct {
        // Lambdas without captures convert to plain function pointers. Each wraps its own scene
        // type in a handle to the common base, so that one table can hold all three popups.
        Engine::Handle<AppGameScene> (*push)();
        const char* text;
    } popups[] = {
        {[] { return Engine::Handle<AppGameScene>(PushScreen<ShopAlertPopScene>()); },
         "Orbs cannot be bought right now."},
        {[] { return Engine::Handle<AppGameScene>(PushScreen<ShopWarehousePopScene>()); },
         "Items bought are kept in storage until you collect them."},
        {[] { return Engine::Handle<AppGameScene>(PushScreen<ShopWarehouseResultPop>()); },
         "The items in storage have been collected."},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.text);
        const auto shown = popup.push();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(FindUIText(popup.text));
        // Looked for while the popup is still up. After Escape the search would find nothing in
        // any case.
        EXPECT_FALSE(FindUI("Buttons/Close")) << "no button closes it";
        PressKey(Key::Escape);
        SettleScreens();
        // Each popup must be gone before the next turn of the loop pushes another, so that the
        // texts found belong to the popup under test.
        EXPECT_NE(TopScreen(), shown);
    }
}

} // namespace
} // namespace Velk
