/*
 * Drives the recommendation popup from the party editor with taps against a test server, then
 * checks its stored condition without a screen. The fixture signs a veteran in, fills the registry
 * and the assets, and opens the editor. A test opens the popup by the editor's button and presses
 * Ok or Cancel. It then compares three things: the editor's party, the saved condition and the
 * requests sent. The condition lives in the saved data, so it outlasts the popup and shapes the
 * next opening.
 */
#include "outgame/party/recommend/RecommendPartyScene.h"

#include "../VeteranParty.h"
#include "VeteranStock.h"
#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "net/store/SaveData.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/recommend/RecommendationSetting.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's party editor, from which the recommendation popup opens.
struct RecommendPartySceneTest : testing::Test {
    // The order matters: the sign-in gives the id that the editor's parameter carries, and the
    // registry and assets have to be filled before the editor is pushed.
    RecommendPartySceneTest() {
        userId = SignInVeteranForParty(server);
        StoreBootData();
        StartAssets();
        const auto param = Make<PartyEditSceneParam>();
        param->UserId = userId;
        edit = PushScreen<PartyEditScene>(Value(param));
        SettleScreensAndNetwork();
        // Requests made up to here are dropped, so a count of 1 in a test is a request that the
        // test caused.
        server.ForgetRequests();
    }

    // Looks at the topmost scene alone, so it is null while a dialog covers the popup as well as
    // after the popup closed.
    Handle<RecommendPartyScene> Popup() const {
        return AppGameSceneManager::I()->PeekScene().As<RecommendPartyScene>();
    }
    bool DialogOpen() const { return static_cast<bool>(AppGameSceneManager::I()->PeekScene().As<CommonDialogScene>()); }

    // The expectation is not fatal, so a caller has to assert on the returned handle before using
    // it.
    Handle<RecommendPartyScene> Open() {
        Tap(FindUI("Buttons/Recommend"));
        SettleScreensAndNetwork();
        Handle<RecommendPartyScene> popup = Popup();
        EXPECT_TRUE(popup) << "the recommend button opens the popup";
        return popup;
    }

    // Returns a copy, so an id taken before a change can be compared with the one after it.
    std::string CharacterOf(int32_t no) const {
        return std::string(edit->Model()->GetUnit(no)->Unit()->UserCharacterId);
    }

    TestServer server;
    Handle<PartyEditScene> edit;
    std::string userId;
};

TEST_F(RecommendPartySceneTest, ASubmittedChoiceIsStoredFillsThePartyClosesThePopupAndLeavingSavesTheWholeParty) {
    const Handle<RecommendPartyScene> popup = Open();
    ASSERT_TRUE(popup);
    const auto& view = *popup->ViewModel();
    // The ranges differ at the lower end: elements run from 0 to 6, seven toggles, and mount types
    // from 1 to 5.
    for (int32_t element = 0; element <= 6; ++element)
        EXPECT_TRUE(popup->ViewModel()->IsToggled(static_cast<ElementalType>(element))) << "first opening: all on";
    for (int32_t type = 1; type <= 5; ++type)
        EXPECT_TRUE(popup->ViewModel()->IsToggled(static_cast<MountType>(type)));
    EXPECT_EQ(view.MarkedFocus(), RecommendationSetting::FOCUS_BATTLE_POWER);

    Tap(FindUI("Focus/List/PhysicalAttack"));
    SettleScreens();
    EXPECT_EQ(view.MarkedFocus(), RecommendationSetting::FOCUS_PHYSICAL_ATTACK);
    Tap(FindUI("Frame/Buttons/Ok"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(Popup()) << "a recommendation that took closes the popup";
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(RecommendPartyScene::LoadCondition().focusType, RecommendationSetting::FOCUS_PHYSICAL_ATTACK);
    EXPECT_TRUE(edit->Model()->IsEditByRecommend());
    // Zero here and one after the Back button prove together that the leaving sends the party, not
    // the Ok.
    EXPECT_TRUE(server.RequestsTo("/api/party/edit").empty()) << "nothing is sent before leaving";

    for (int32_t no = 1; no <= 3; ++no)
        EXPECT_EQ(edit->Model()->GetUnit(no)->Unit()->No, no) << "each recommended unit in its own slot";
    Tap(FindUI("Bar/Left/Back"));
    SettleScreensAndNetwork();
    ASSERT_EQ(server.RequestsTo("/api/party/edit").size(), 1u) << "leaving sends the recommended party whole";
    EXPECT_TRUE(server.RequestsTo("/api/party/edit-simply").empty());
}

TEST_F(RecommendPartySceneTest, AFailedRecommendationShowsItsMessageAndKeepsThePopupAndThePartyWhileTheChoiceIsKept) {
    // Taken before the popup opens, as the value that the failed run must leave in place.
    const std::string leader = CharacterOf(1);
    const Handle<RecommendPartyScene> popup = Open();
    ASSERT_TRUE(popup);
    // Set on the view model without taps. With all seven elements off, too few candidates are left
    // and the recommendation fails.
    for (int32_t element = 0; element <= 6; ++element)
        popup->ViewModel()->Toggle(static_cast<ElementalType>(element), false);
    Tap(FindUI("Frame/Buttons/Ok"));
    SettleScreensAndNetwork();
    ASSERT_TRUE(DialogOpen()) << "too few candidates";
    Tap(FindUI("Buttons/Submit"));
    EXPECT_TRUE(RunUntilInRealTime([this] {
        SettleScreens();
        return !DialogOpen();
    }));
    EXPECT_TRUE(Popup()) << "the popup stays open";
    EXPECT_FALSE(edit->Model()->IsEditByRecommend());
    EXPECT_EQ(CharacterOf(1), leader);
    // The seven elements 0 to 6 were switched off, and the choice is in the saved data although
    // the run failed.
    EXPECT_EQ(RecommendPartyScene::LoadCondition().ignoreElements.size(), 7u) << "stored before it ran";

    // Closing and reopening makes a new popup, whose toggles can come from the saved condition
    // alone.
    Tap(FindUI("Frame/Buttons/Cancel"));
    SettleScreens();
    ASSERT_FALSE(Popup());
    const Handle<RecommendPartyScene> again = Open();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->ViewModel()->IsToggled(ElementalType::Fire)) << "reopened on the stored choice";
    EXPECT_TRUE(again->ViewModel()->IsToggled(MountType::RapidMagic));
}

TEST(RecommendPartySceneCondition, AStoredConditionKeepsOnlyKnownValuesAndAnUnknownFocusIsBattlePower) {
    struct Case {
        const char* stored;
        std::vector<ElementalType> elements;
        std::vector<MountType> jobs;
        int32_t focus;
    };
    // In the third case 9 and -1 are no elements and 7 is no mount type, so 1 and 6 and the job 2
    // are left, while focus 10 is known and stays. In the fourth, focus 3 is unknown and becomes
    // 14.
    const Case cases[] = {
        {"", {}, {}, 14},
        {"not json", {}, {}, 14},
        {R"({"ignoreElements": [1, 9, -1, 6], "ignoreJobs": [2, 7], "focusType": 10})",
         {ElementalType::Fire, ElementalType::Dark},
         {MountType::Power},
         10},
        {R"({"ignoreElements": [], "ignoreJobs": [], "focusType": 3})", {}, {}, 14},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        // The error has to be announced before LoadCondition runs, and for this case alone, since
        // the other texts load without one.
        if (std::string_view(each.stored) == "not json")
            ExpectError("The saved entry PartyRecommendCondition: cannot be read.");
        SaveData::SetString(SaveData::Key::PartyRecommendCondition, "", each.stored);
        const PartyRecommendor::Condition condition = RecommendPartyScene::LoadCondition();
        EXPECT_EQ(condition.ignoreElements, each.elements);
        EXPECT_EQ(condition.ignoreJobs, each.jobs);
        EXPECT_EQ(condition.focusType, each.focus);
        // The stored text has no key for the regulations, so a loaded condition has none.
        EXPECT_TRUE(condition.QuestRegulations.empty());
    }
    PartyRecommendor::Condition stored;
    stored.ignoreElements = {ElementalType::Light};
    stored.ignoreJobs = {MountType::RapidMagic};
    stored.focusType = 8;
    // The way back: what StoreCondition writes, LoadCondition must read unchanged.
    RecommendPartyScene::StoreCondition(stored);
    const PartyRecommendor::Condition back = RecommendPartyScene::LoadCondition();
    EXPECT_EQ(back.ignoreElements, stored.ignoreElements);
    EXPECT_EQ(back.ignoreJobs, stored.ignoreJobs);
    EXPECT_EQ(back.focusType, 8);
}

} // namespace
} // namespace Velk
