#include "outgame/shops/CharacterShopScene.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/ShopRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/shops/CharacterShop.h"
#include "outgame/shops/CharacterShopViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

struct CharacterShopSceneTest : testing::Test {
    CharacterShopSceneTest() {
        StartScreens();
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        SignIn(answer->GetValue()->UserDataSet->UserAttribute->UserId);
    }

    Handle<CharacterShopScene> Open(std::vector<int32_t> ids = {}) {
        const auto param = Make<CharacterShopScene::Parameter>();
        param->PlayableCharacterIds = std::move(ids);
        const auto screen = PushScreen<CharacterShopScene>(Value(param));
        SettleScreens();
        return screen;
    }

    static std::string SelectedId(const CharacterShopScene& shop) {
        const Ptr<CharacterShopItem>& item = shop.ViewModel()->CurrentList()->CurrentSelectedItem();
        return item ? std::string(item->Model->CharacterShopItemId) : std::string();
    }

    /// Whether a text of the layout shows, on a node that is active all the way up.
    static bool Shows(std::string_view text) {
        const auto label = FindUIText(text);
        return label && label->GetSceneObject()->IsActiveInHierarchy();
    }

    /// The sample server answers in Japanese; the client's own texts are English.
    TestServer server;
    OffScreen screen;
};

TEST_F(CharacterShopSceneTest, OpensOnTheFreeOfferAndShowsEachShelfInOrderWithItsPrices) {
    const auto shop = Open();
    ASSERT_TRUE(shop && shop->ViewModel());
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::FREE_TAB);
    EXPECT_EQ(SelectedId(*shop), "3001");
    EXPECT_TRUE(Shows("Free"));

    Tap(FindUI("Tabs/Package"));
    SettleScreens();
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), CharacterShopViewModel::PACKAGE_TAB);
    EXPECT_TRUE(Shows("スターターパック：ダエルとエムリ"));
    EXPECT_TRUE(Shows("$9.99")) << "without the store, the server's price text";
    screen.Screenshot("character-shop-packages");

    Tap(FindUI("Tabs/Rarity4"));
    SettleScreens();
    EXPECT_EQ(shop->ViewModel()->CurrentTab(), 1);
    EXPECT_EQ(SelectedId(*shop), "3001") << "the store offer before those of in-game money";
    EXPECT_TRUE(Shows("3,000"));
    EXPECT_FALSE(Shows("Not enough coins."));
}

TEST_F(CharacterShopSceneTest, TappingAnOfferSelectsItAndTellsWhyItCannotBeBought) {
    UserManager::I()->My()->Attribute()->Money = 1000;
    const auto shop = Open();
    using enum CharacterShop::DisableReasonType;
    const struct {
        const char* tab;
        const char* name;
        const char* id;
        CharacterShop::DisableReasonType reason;
    } cases[] = {
        {"Tabs/Rarity3", "エムリ", "4001", MoneyShort},
        {"Tabs/Rarity2", "ヘイル", "5002", None},
        {"Tabs/Rarity4", "ソレル", "3003", Purchased},
    };
    for (const auto& each : cases) {
        Tap(FindUI(each.tab));
        SettleScreens();
        const auto row = FindUIText(each.name);
        ASSERT_TRUE(row) << each.name;
        Tap(row->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
        SettleScreens();
        ASSERT_EQ(SelectedId(*shop), each.id) << each.name;
        const Ptr<CharacterShopItem>& selected = shop->ViewModel()->CurrentList()->CurrentSelectedItem();
        EXPECT_EQ(shop->Shop()->GetDisableReason(*selected).Type, each.reason) << each.name;
        EXPECT_EQ(Shows("Not enough coins."), each.reason == MoneyShort) << each.name;
        if (each.reason == MoneyShort)
            screen.Screenshot("character-shop-money-short");
    }
}

TEST_F(CharacterShopSceneTest, OpensOnTheShelfOfTheGivenCharacters) {
    const struct {
        std::vector<int32_t> ids;
        int tab;
        const char* selected;
    } cases[] = {
        {{3002}, 2, "4002"},
        {{1002, 2002}, 0, "2001"},
        {{9999}, CharacterShopViewModel::FREE_TAB, "3001"},
    };
    for (const auto& each : cases) {
        const auto shop = Open(each.ids);
        ASSERT_TRUE(shop && shop->ViewModel());
        EXPECT_EQ(shop->ViewModel()->CurrentTab(), each.tab) << each.selected;
        EXPECT_EQ(SelectedId(*shop), each.selected);
        shop->Complete();
        SettleScreens();
    }
}

} // namespace
} // namespace Velk
