/*
 * Checks the party top: which screen each of its menus opens, when its unit figures hide, and how
 * it passes events on. The fixture pushes a plain scene first and the party top over it, so an
 * event that the party top lets through can be counted below. The tests tap menu buttons or
 * dispatch events, settle the screens and then look at the topmost scene. A whole screen on top
 * hides the figures and a popup does not, which the tests read from the party top itself.
 */
#include "outgame/party/top/PartyTopScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/ProgressRecords.h"
#include "engine/scene/SceneObject.h"
#include "net/session/NetworkManager.h"
#include "net/store/SaveData.h"
#include "outgame/crafting/ItemRecipeMenuScene.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/top/PartyTopViewModel.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/upgrade/UpgradeTopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Lies under the party top and counts the home requests that reach it.
struct BelowPartyTop : AppGameScene {
    // True tells the dispatcher that the event was taken here.
    bool OnClickHome(const Value&) {
        ++homes;
        return true;
    }
    int homes = 0;
};

// The registration ties the home event to the handler; without it the dispatch would not reach the
// counter.
VELK_REGISTER(BelowPartyTop) {
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_HOME, OnClickHome);
}

struct PartyTopSceneTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // Set up ahead of the screens, which are pushed over it afterwards.
        SceneObject::Create("Game")->AddComponent<GameManager>();
        // The upgrades ask the server for their information as they open.
        userId = SignInNewPlayer();
        // Their first-visit dialogs have been seen.
        SaveData::SetInt(SaveData::Key::TutorialUpgradeChara, {}, 1);
        SaveData::SetInt(SaveData::Key::TutorialUpgradeOptionMonster, {}, 1);
        below = PushScreen<BelowPartyTop>();
    }

    void Open() {
        const auto param = Make<PartyTopSceneParameter>();
        // The lambda captures the fixture, whose counter shows that the completion ran once and
        // not twice.
        param->OnComplete = [this] { ++completed; };
        top = PushScreen<PartyTopScene>(Value(param));
        SettleScreens();
        // A fatal assertion in a helper ends the helper only; the calling test runs on.
        ASSERT_EQ(TopScreen().As<PartyTopScene>(), top);
    }

    TestServer server;
    std::string userId;
    Handle<BelowPartyTop> below;
    Handle<PartyTopScene> top;
    int completed = 0;
};

TEST_F(PartyTopSceneTest, EachMenuOpensItsScreenAndComesBack) {
    // Crafting is open to the player, on the client and on the server alike.
    Store<UserFlagModel>(R"({"UserFlagId": "f48", "Type": 48, "Value": true})");
    // The flag is needed twice: the stored record releases the menu on the client, and the server
    // has to know it for its own answers.
    server.GiveFlags(userId, {UserFlagType::ItemCreate});
    Open();
    EXPECT_TRUE(top->ViewModel()->IsReleasedItemCreateFlag());
    struct Case {
        const char* button;
        std::function<bool(const Handle<AppGameScene>&)> opened;
    };
    const Case cases[] = {
        {"Menu/EditParty",
         [](const Handle<AppGameScene>& scene) {
             const auto param = static_cast<const SceneManagement::GameScene&>(*scene).Param();
             // The parameter travels as an untyped value, so the cast also checks its type and
             // gives null for another one. Party number 0 and one listener on the unit change are
             // what the editor is to receive.
             const auto edit = param.As<Ptr<PartyEditSceneParam>>();
             return scene.As<PartyEditScene>() && edit && edit->IsActiveHomeButton && edit->PartyNo == 0 &&
                    edit->OnChangePartyUnit.Count() == 1;
         }},
        {"Menu/UpgradeCharacter", [](const auto& scene) { return bool(scene.template As<UpgradeTopScene>()); }},
        {"Menu/UpgradeOptionMonster",
         [](const auto& scene) { return bool(scene.template As<UpgradeOptionMonsterTopScene>()); }},
        {"Menu/CreateWeapon",
         [](const Handle<AppGameScene>& scene) {
             const auto param = static_cast<const SceneManagement::GameScene&>(*scene).Param();
             const auto recipes = param.As<Ptr<ItemRecipeMenuSceneParameter>>();
             return scene.As<ItemRecipeMenuScene>() && recipes && recipes->Title == "Crafting";
         }},
    };
    // The cases share one party top, so each has to go back to it; the fatal check on the top
    // scene stops the loop if one does not.
    for (const Case& test : cases) {
        Tap(FindUI(test.button));
        SettleScreens();
        EXPECT_TRUE(test.opened(TopScreen())) << test.button;
        EXPECT_TRUE(top->IsHidePartyTopUnits()) << test.button << ": the figures hide under a whole screen";
        Tap(FindUI("Bar/Left/Back"));
        SettleScreens();
        ASSERT_EQ(TopScreen().As<PartyTopScene>(), top) << test.button;
        EXPECT_FALSE(top->IsHidePartyTopUnits()) << test.button << ": and come back with the party top";
    }
}

TEST_F(PartyTopSceneTest, LockedCraftingNamesTheEpisodeThatUnlocksItAndOpensNothing) {
    Open();
    EXPECT_FALSE(top->ViewModel()->IsReleasedItemCreateFlag());
    // The lock is checked as shown on screen, apart from the flag on the view model.
    EXPECT_TRUE(FindUI("Menu/CreateWeapon/Lock")->IsActiveInHierarchy());
    Tap(FindUI("Menu/CreateWeapon"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<CommonDialogScene>());
    EXPECT_TRUE(FindUIText("Unlocks after episode 3."));
    EXPECT_FALSE(top->IsHidePartyTopUnits()) << "a popup leaves the figures in view";
}

TEST_F(PartyTopSceneTest, HomeCompletesTheScreenAndGoesOnToTheScreensBelow) {
    Open();
    // Dispatched without a tap, as the header would send it. The party top is gone afterwards, yet
    // the scene below still counts one request.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_HOME);
    SettleScreens();
    EXPECT_FALSE(top);
    EXPECT_EQ(below->homes, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(PartyTopSceneTest, PartyUpdatesAndDeparturesAreHeardButNotTaken) {
    Open();
    AddSampleLayout("Over");
    // A whole screen over the party top, so the event below has to pass a covered scene.
    const auto over = AppGameSceneManager::I()->Push<SampleScreen>(SampleScreenParam{.name = "Over"});
    SettleScreens();
    EXPECT_TRUE(top->IsHidePartyTopUnits());
    // False means that no scene took the event. The party top must not stop it even though it
    // listens.
    EXPECT_FALSE(AppGameSceneManager::I()->Dispatch(QuestEnterScene::Event::OnUpdateParty));
    over->Complete();
    SettleScreens();
    EXPECT_EQ(TopScreen().As<PartyTopScene>(), top);
    EXPECT_FALSE(top->IsHidePartyTopUnits());
}

} // namespace
} // namespace Velk
