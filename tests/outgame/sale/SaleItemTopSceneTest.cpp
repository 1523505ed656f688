/*
 * Drives the bag's entrance screen through its buttons against a test server, as a player would.
 * The fixture signs in, remembers the screen underneath and pushes the entrance on top; the tests
 * then tap, let the screens settle and look at which screen is on top. The second test also
 * follows a sold weapon through the registry, from being marked to being dropped when the entrance
 * closes.
 */
#include "outgame/sale/SaleItemTopScene.h"

#include "data/account/UserAttributeModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/sale/LimitBreakItemListScene.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleMaterialSelectScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran at the bag's entrance.
struct SaleItemTopSceneTest : testing::Test {
    // The start state is chosen before signing in, so that the new player is given it. The screen
    // below is read before the push, because afterwards TopScreen would return the entrance
    // itself.
    SaleItemTopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SignInNewPlayer();
        below = TopScreen();
        top = PushScreen<SaleItemTopScene>();
    }

    // Looks at presence alone and ignores Status, so a weapon marked Deleted still counts as held
    // until it is removed from the registry.
    static bool Held(std::string_view userWeaponId) {
        return bool(Database::I().UserWeapons().Find(
            [userWeaponId](const Ptr<UserWeaponModel>& weapon) { return weapon->UserWeaponId == userWeaponId; }));
    }
    static Ptr<UserAttributeModel> Attribute() { return UserManager::I()->My()->Attribute(); }

    TestServer server;
    Handle<AppGameScene> below;
    Handle<SaleItemTopScene> top;
};

TEST_F(SaleItemTopSceneTest, EachKindsButtonOpensItsListAndBackComesToTheEntrance) {
    ASSERT_TRUE(top && top->ViewModel());
    struct Case {
        // Type descriptors are compared by address, so the screen must be of exactly this type; a
        // derived one would fail.
        const char* button;
        const TypeInfo* screen;
    };
    const Case cases[] = {
        {"Kinds/Weapon", &TypeOf<SaleWeaponSelectScene>()},
        {"Kinds/Accessory", &TypeOf<SaleAccessorySelectScene>()},
        {"Kinds/MountMonster", &TypeOf<SaleMountMonsterSelectScene>()},
        {"Kinds/Minion", &TypeOf<SaleOptionMonsterSelectScene>()},
        {"Kinds/Item", &TypeOf<SaleMaterialSelectScene>()},
        {"Kinds/Character", &TypeOf<LimitBreakItemListScene>()},
    };
    for (const Case& test : cases) {
        Tap(FindUI(test.button));
        // Opening a list waits for the network as well as the screens, whereas going back waits
        // for the screens only.
        SettleScreensAndNetwork();
        ASSERT_TRUE(TopScreen()) << test.button;
        EXPECT_EQ(&TopScreen()->GetTypeInfo(), test.screen) << test.button;
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        // Stops the test on failure, since the next round looks for its button on the entrance.
        ASSERT_EQ(TopScreen(), top) << test.button;
    }
}

// What a sale earned is shown on coming back, and what it sold leaves the registry once the entrance closes.
TEST_F(SaleItemTopSceneTest, ComingBackShowsTheMoneyNowAndClosingDropsWhatWasSold) {
    ASSERT_TRUE(top && top->ViewModel());
    const int32_t before = Attribute()->Money;
    EXPECT_EQ(top->ViewModel()->Money(), before);
    // More than one weapon is needed because one gets dropped: with two, one remains for the last
    // check.
    ASSERT_GT(Database::I().UserWeapons().Count(), 1);
    const Ptr<UserWeaponModel> sold = Database::I().UserWeapons()[0];
    // The id is copied out, so the later lookups do not depend on the record.
    const std::string soldId(sold->UserWeaponId);

    Tap(FindUI("Kinds/Weapon"));
    SettleScreensAndNetwork();
    ASSERT_TRUE(TopScreen().As<SaleWeaponSelectScene>());
    // As an accepted sale leaves them: the money raised, the weapon marked and kept until the bag closes.
    Attribute()->Money = before + 400;
    sold->Status = EquipmentStatus::Deleted;
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    ASSERT_EQ(TopScreen(), top);
    EXPECT_EQ(top->ViewModel()->Money(), before + 400);
    EXPECT_TRUE(Held(soldId)) << "kept while the bag is open";

    // The same button path now belongs to the entrance, so this tap closes it and uncovers the
    // screen below.
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_FALSE(Held(soldId)) << "gone once it closes";
    EXPECT_GT(Database::I().UserWeapons().Count(), 0) << "the others stay";
}

} // namespace
} // namespace Velk
