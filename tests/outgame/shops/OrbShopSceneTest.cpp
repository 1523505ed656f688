/*
 * Opens the orb shop over a signed-in user who holds 40 orbs and checks what it lists, what a tap
 * on a pack does and what the header shows meanwhile. The fixture builds on ScreenTest and reads
 * the header's state through its view model, not through the picture on screen. The single test
 * runs in one line: sign in, store the balance, open, tap, dismiss the notice, complete. The steps
 * depend on one another, so their order matters.
 */
#include "outgame/shops/OrbShopScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/model/Property.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct OrbShopSceneTest : ScreenTest {
    static bool OrbButtonShows() {
        // The property is looked up by its name as text, so a renamed property shows up when the
        // test runs, not when it is compiled.
        const auto header = AppGameSceneManager::I()->GetComponent<UIOutGameHeaderController>()->GetViewModel();
        return header->GetProperty("ActiveOrbButton")->GetValue().As<bool>();
    }

    OffScreen screen;
};

// The packs stand in their order; one chosen is named and said not to be on sale, and leaves the balance as it was;
// the header's orb button stays hidden for as long as the shop is open.
TEST_F(OrbShopSceneTest, APackChosenBuysNothingAndTheOrbButtonHidesWhileTheShopIsOpen) {
    SignIn("orbs");
    Store<CurrentGoldModel>(R"({"UserId": "orbs", "Gold": 40, "PaidGold": 0, "FreeGold": 40})");
    // The button has to be visible beforehand, or finding it hidden later would prove nothing
    // about the shop.
    ASSERT_TRUE(OrbButtonShows());
    const auto shop = PushScreen<OrbShopScene>();
    ASSERT_TRUE(shop && shop->ViewModel());
    std::vector<std::pair<int32_t, int32_t>> packs;
    for (const auto& item : shop->ViewModel()->Items())
        packs.emplace_back(item->Model->Count(), item->Model->Price());
    // Each pair is a count and then its price, and the vectors compare element by element, so a
    // pack out of place fails as surely as a wrong price.
    EXPECT_EQ(packs, (std::vector<std::pair<int32_t, int32_t>>{
                         {8, 120}, {50, 730}, {110, 1480}, {250, 3300}, {450, 5860}, {780, 10000}}));
    EXPECT_FALSE(OrbButtonShows());
    EXPECT_TRUE(FindUIText("× 780"));
    screen.Screenshot("orb-shop");

    // The text is a label inside the pack's entry, so the tap goes to the label's parent object.
    // The OK button below is reached in the same way.
    Tap(FindUIText("× 780")->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
    SettleScreens();
    EXPECT_TRUE(FindUIText("The pack of 780 orbs cannot be bought right now."));
    Tap(FindUIText("OK")->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
    SettleScreens();
    EXPECT_EQ(TopScreen(), shop);
    EXPECT_EQ(UserManager::I()->My()->CurrentGold()->Gold, 40);

    shop->Complete();
    SettleScreens();
    EXPECT_TRUE(OrbButtonShows());
}

} // namespace
} // namespace Velk
