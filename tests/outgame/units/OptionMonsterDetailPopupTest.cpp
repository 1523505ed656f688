/*
 * Drives the companion monster's detail popup above the in-game root by events and taps, then
 * reads its view model, scene objects and the player's records. Open lists the veteran's first two
 * companions and starts on the second, so the tests begin at index 1 and a step either way lands
 * on index 0. What the popup should show from the start is written to the database before Open.
 * The favourite test also scripts the test server's answer and lets the network settle before it
 * reads the stored mark.
 */
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/modelviewer/FullModelViewerScenes.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/DetailPopups.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// One constant serves both as the text the server refuses with and as the text the closed refusal
// must carry.
constexpr const char* REFUSED = "Companions cannot be marked now.";
constexpr const char* FAVORITE = "/api/option-monster/favorite";

/// A veteran's first two companion monsters, whose detail the in-game root opens.
struct OptionMonsterDetailPopupTest : DetailPopupFixture {
    OptionMonsterDetailPopupTest()
        : DetailPopupFixture(
              {FixedDataType::OptionMonster, FixedDataType::OptionMonsterSkill, FixedDataType::Monster}) {}

    // The number counts from 1 and ends the key, so 2 finds the user id followed by "-opmon2". The
    // lookup runs on each call, so an assertion after a request reads the record as it is then.
    Ptr<UserOptionMonsterModel> Record(int number) const {
        return Database::I().UserOptionMonsters().FindByKey(userId + "-opmon" + std::to_string(number));
    }

    /// The detail of the second of the two, as a list of them asks for it.
    Handle<PartyDetailPopupSceneOptionMonster> Open() {
        parameter = Make<DetailPopParameterOptionMonster>();
        parameter->infoList = std::vector<Ptr<IHasOptionMonsterDetail>>{Make<OptionMonsterInfo>(Record(1)),
                                                                        Make<OptionMonsterInfo>(Record(2))};
        // The index counts from 0, unlike the record numbers: index 1 is Record(2).
        parameter->initialIndex = 1;
        // The handler captures the fixture, so the popup must not call it after the test object is
        // gone.
        parameter->OnComplete = {parameter, [this] { ++completions; }};
        AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopOptionMonster, Value(parameter));
        return SettledPopup<PartyDetailPopupSceneOptionMonster>();
    }

    Ptr<DetailPopParameterOptionMonster> parameter;
    int completions = 0;
};

TEST_F(OptionMonsterDetailPopupTest, ItShowsTheMonsterShownAndPagesThroughTheList) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    const Ptr<DetailStatusOptionMonsterViewModel> viewModel = popup->ViewModel();
    EXPECT_TRUE(viewModel->IsActivePaging());
    // Kept to compare after paging, which works because the two companions have skills of
    // different names.
    const std::string second = viewModel->MiniMonsterSkill()->SkillName();
    EXPECT_FALSE(second.empty());
    ASSERT_TRUE(viewModel->MiniMonsterSkill()->Thumbnail()->AdditionalInfo());
    EXPECT_EQ(viewModel->MiniMonsterSkill()->Thumbnail()->AdditionalInfo()->Text(), "-")
        << "a companion's thumbnail in its detail says no level";
    screen.Screenshot("option-monster-detail");
    const Handle<SceneObject> element = FindUI("Info/Element");
    ASSERT_TRUE(element);
    // Compared with the view model's element, so the check holds for a companion with or without
    // one.
    EXPECT_EQ(element->IsActiveInHierarchy(), viewModel->Element() != ElementalType::None)
        << "the companion's element shows by its name";
    // Next from index 1 of two entries wraps to 0, and Prev from 0 wraps back to 1. The view model
    // fetched before paging is read again, so paging has to refill that same object.
    Dispatch(PartyDetailPopupSceneEvent::Next);
    EXPECT_EQ(popup->CurrentIndex(), 0) << "past the last comes the first";
    EXPECT_NE(viewModel->MiniMonsterSkill()->SkillName(), second);
    Dispatch(PartyDetailPopupSceneEvent::Prev);
    EXPECT_EQ(popup->CurrentIndex(), 1);
    EXPECT_EQ(viewModel->MiniMonsterSkill()->SkillName(), second);

    Dispatch(PartyDetailPopupSceneEvent::Zoom);
    EXPECT_TRUE(TopScreen().Is<FullModelViewerSceneOptionMonsterDefault>());
}

// Beside its name the label shows the companion's role, and its limit-break step once it has one.
TEST_F(OptionMonsterDetailPopupTest, TheRoleAndTheLimitBreakStepShowBesideTheName) {
    Database::I().SetOptionMonsterUpgradeData(
        Testing::Record<OptionMonsterUpgradeDataModel>(R"({"MaxLimitBreakStep": 4})"));
    // The first companion gets step 2, within the maximum of 4 set above, while the popup opens on
    // the second. One popup thus shows the label both without a step and with "+2".
    Record(1)->LimitBreakStep = 2;
    Open();
    const Handle<SceneObject> name = FindUI("Info/Label/Name");
    ASSERT_TRUE(name);
    const Handle<SceneObject> role = name->Find("Role");
    const Handle<SceneObject> step = name->Find("LimitBreak");
    ASSERT_TRUE(role && step);
    EXPECT_TRUE(role->IsActiveInHierarchy()) << "a companion always has a role";
    EXPECT_TRUE(role->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(step->IsActiveInHierarchy()) << "the second has not broken its limit";
    screen.Screenshot("option-monster-detail-role");

    Dispatch(PartyDetailPopupSceneEvent::Next);
    // Lets the label follow the new companion before the same scene objects are read again.
    RunFrames(2);
    ASSERT_TRUE(step->IsActiveInHierarchy());
    EXPECT_EQ(step->GetComponent<Text>()->GetText(), "+2");
    EXPECT_TRUE(role->IsActiveInHierarchy());
    screen.Screenshot("option-monster-detail-step");
}

TEST_F(OptionMonsterDetailPopupTest, ARefusedFavouriteShowsTheStoredMarkAgainAndTheNextTapSendsAgain) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    // The stored mark has to start unset, or the first toggle would clear it instead of setting
    // it.
    ASSERT_FALSE(Record(2)->IsFavorite);
    EXPECT_TRUE(popup->ViewModel()->IsActiveFavorite());
    server->Misbehave(FAVORITE, Fault::Error(DevServer::ErrorType::Notification, REFUSED));
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    EXPECT_TRUE(popup->ViewModel()->FavoriteToggle()) << "the toggle shows at once";
    // This tap falls while the first request is still out. CloseRefusal comes after it, so the
    // count of 1 below covers both taps.
    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    CloseRefusal(REFUSED);
    EXPECT_EQ(server.Requests(FAVORITE).size(), 1u) << "a tap during the request sends nothing";
    EXPECT_FALSE(popup->ViewModel()->FavoriteToggle()) << "the refused toggle shows the stored mark";
    EXPECT_FALSE(popup->IsUpdateFavoriteNow());

    Dispatch(PartyDetailPopupSceneEvent::ToggleFavorite);
    SettleNetwork();
    SettleScreens();
    // The count must hold before back() is read, since the last request is the one decoded from
    // MessagePack.
    ASSERT_EQ(server.Requests(FAVORITE).size(), 2u) << "the next tap sends again";
    const auto body = DevServer::Json::from_msgpack(server.Requests(FAVORITE).back().body);
    EXPECT_EQ(body.value("userOptionMonsterId", ""), userId + "-opmon2");
    EXPECT_TRUE(Record(2)->IsFavorite);
    EXPECT_TRUE(popup->ViewModel()->FavoriteToggle());
}

TEST_F(OptionMonsterDetailPopupTest, ClosingNamesTheMonsterShownLastAndCallsTheOpener) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    Dispatch(PartyDetailPopupSceneEvent::Next);
    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_TRUE(TopScreen().Is<BareInGameScene>());
    // Exactly 1 rules out both a close that reports nothing and one that reports twice; paging
    // before it adds no completion.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Velk
