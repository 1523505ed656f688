/*
 * Drives the upgrade screen's character list as a player would and checks which character counts
 * as chosen after each change. The fixture signs in a player and opens the screen; its tests then
 * change the list through the view model or dispatch events to the scene manager, and compare the
 * scene's selection with the infos behind the thumbnails. Settle calls stand between an action and
 * the checks that need its outcome. The last test uses the list's view model alone, with neither
 * server nor screen.
 */
#include "outgame/upgrade/UpgradeTopScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/UserCharacterModel.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/units/UnitApis.h"
#include "net/store/SaveData.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/upgrade/UpgradeCharaTopViewModel.h"
#include "outgame/upgrade/UpgradeCharacterTopScene.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "outgame/upgrade/UpgradeTopViewModel.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The frame beside the list shows the character chosen first, with the way to its detail.
TEST(UpgradeTopSceneTest, TheSideFrameShowsTheFirstCharacter) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    StartAssets();
    OffScreen screen;
    SignInNewPlayer();
    PushScreen<UpgradeTopScene>();
    SettleNetwork();
    SettleScreens();
    EXPECT_TRUE(FindUI("Owned"));
    EXPECT_TRUE(FindUI("Frame/Label/Name")) << "the chosen character's label shows";
    EXPECT_TRUE(FindUI("Frame/Detail")) << "with the way to its detail";
}

/// A veteran's characters on the upgrade top, whose first-visit explanation has been read.
struct UpgradeTopSceneFlow : testing::Test {
    // The start state is chosen before the sign-in that creates the player, and the tutorial key
    // is written before the screen is pushed, so the screen finds it set when it opens.
    UpgradeTopSceneFlow() {
        server.SetStartState("veteran");
        StartScreens();
        StartAssets();
        SignInNewPlayer();
        SaveData::SetInt(SaveData::Key::TutorialUpgradeChara, {}, 1);
        top = PushScreen<UpgradeTopScene>();
        SettleNetwork();
        SettleScreens();
    }

    // Reads the infos in the order the list shows them now, so a result taken before
    // UpdateCollection keeps the old order. It goes through top without a check, which is why the
    // tests assert top first.
    std::vector<Ptr<UpgradeCharacterInfo>> Shown() const {
        std::vector<Ptr<UpgradeCharacterInfo>> shown;
        for (const Ptr<ThumbnailViewModel>& thumbnail : top->ViewModel()->CurrentVisibleCollection())
            shown.push_back(UpgradeTopViewModel::InfoOf(*thumbnail));
        return shown;
    }

    // Members are destroyed in reverse order, so the handle and the off-screen target go before
    // the server.
    TestServer server;
    OffScreen screen;
    Handle<UpgradeTopScene> top;
};

// The character upgrade opens on the selection, with the characters chained in the order the list shows them; back
// from a level-up the list is built again around the same character.
TEST_F(UpgradeTopSceneFlow, TheUpgradeChainsTheListAsShownAndALevelUpKeepsTheSelection) {
    ASSERT_TRUE(top && top->ViewModel());
    std::vector<Ptr<ThumbnailViewModel>> reversed = top->ViewModel()->CurrentVisibleCollection();
    // With three characters the one at index 1 has a neighbour on both sides, so the links are
    // tested in the middle as well as at the ends.
    ASSERT_GE(reversed.size(), 3u);
    std::ranges::reverse(reversed);
    top->ViewModel()->UpdateCollection(reversed, nullptr);
    const std::vector<Ptr<UpgradeCharacterInfo>> shown = Shown();
    EXPECT_EQ(top->CurrentSelection(), shown.back()) << "still listed, still chosen";
    // The list opened on its first character, which the reversal moved to the end. With A, B, C
    // reversed to C, B, A, dropping the last entry filters out the chosen A, and C takes over.
    top->ViewModel()->UpdateCollection({reversed.begin(), reversed.end() - 1}, nullptr);
    EXPECT_EQ(top->CurrentSelection(), shown.front()) << "filtered away, the first one shown is chosen";
    // The full list goes back in before the tap, since the links checked below must run through
    // everything in shown.
    top->ViewModel()->UpdateCollection(reversed, nullptr);
    const Ptr<UpgradeCharacterInfo> chosen = shown.at(1);
    top->ViewModel()->TapItemEvent(reversed.at(1));
    EXPECT_EQ(top->CurrentSelection(), chosen);

    top->ViewModel()->ClickSelect();
    SettleScreens();
    const auto upgrade = TopScreen().As<UpgradeCharacterTopScene>();
    ASSERT_TRUE(upgrade && upgrade->ViewModel());
    EXPECT_EQ(upgrade->ViewModel()->Model(), chosen);
    EXPECT_FALSE(shown.front()->LinkPrev.Pin());
    EXPECT_FALSE(shown.back()->LinkNext.Pin());
    for (size_t index = 1; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index]->LinkPrev.Pin(), shown[index - 1]) << index;
        EXPECT_EQ(shown[index - 1]->LinkNext.Pin(), shown[index]) << index;
    }

    // The response carries the chosen character's own model, and the event is sent while the
    // upgrade screen still covers the list. Escape then leads back to the list, where the
    // selection is checked.
    const auto response = Make<CharacterUpgradeResponse>();
    response->UserCharacter = chosen->Model();
    AppGameSceneManager::I()->Dispatch(UpgradeTopScene::Event::OnLevelUpSuccess, Value(response));
    PressKey(Engine::Key::Escape);
    SettleScreens();
    ASSERT_EQ(TopScreen(), top);
    EXPECT_NE(top->ViewModel()->CurrentVisibleCollection().front(), reversed.back()) << "the list was built again";
    EXPECT_EQ(top->CurrentSelection(), chosen);
    ASSERT_TRUE(top->ViewModel()->CurrentSelection());
    EXPECT_EQ(top->ViewModel()->CurrentSelection()->Model, chosen) << "and the same character stays chosen";
}

// The character detail, paged and closed, chooses in the list the character it showed last.
TEST_F(UpgradeTopSceneFlow, TheCharacterShownLastInTheDetailIsChosen) {
    ASSERT_TRUE(top && top->ViewModel());
    const std::vector<Ptr<UpgradeCharacterInfo>> shown = Shown();
    ASSERT_GE(shown.size(), 2u);
    // The test needs a start on the first character, with the last one a different character;
    // otherwise the selection at the end would prove nothing about the event.
    ASSERT_EQ(top->CurrentSelection(), shown.front());
    // The detail names its character through an info of its own.
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter,
                                       Value(Make<UserCharacterInfo>(shown.back()->Model())));
    SettleScreens();
    EXPECT_EQ(top->CurrentSelection(), shown.back());
    ASSERT_TRUE(top->ViewModel()->CurrentSelection());
    EXPECT_EQ(top->ViewModel()->CurrentSelection()->Model, shown.back());
}

TEST(UpgradeTopViewModel, WithoutCharactersTheListIsEmptyAndChoosesNothing) {
    UpgradeTopViewModel list;
    int taps = 0;
    // The handler is added before Setup, so a tap raised by Setup itself would be counted along
    // with one from ResetSelection.
    list.OnTapItemEvent.Add([&](const Ptr<ThumbnailViewModel>&) { ++taps; });
    list.Setup({}, UpgradeTopScene::MAX_COUNT, nullptr);
    EXPECT_EQ(list.PossessionCount(), 0);
    EXPECT_FALSE(list.ExsistItem());
    EXPECT_TRUE(list.CurrentVisibleCollection().empty());
    EXPECT_FALSE(list.CurrentSelection());
    list.ResetSelection();
    EXPECT_EQ(taps, 0);
}

} // namespace
} // namespace Velk
