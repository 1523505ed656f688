/*
 * Opens the quest list screen over a sample home screen and drives it by taps, view model calls
 * and a dispatched event. The fixture hands the screen three quests in its parameter; the tests
 * then look at the selection, the dialog a locked quest raises, the layout of a long title and the
 * ways back to the screen below. Screens change over several frames, so the tests settle them
 * after an action before reading what is on top.
 */
#include "outgame/quests/list/QuestSelectScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/quests/QuestModel.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The server and the off-screen target are members, so they exist before the constructor body
// starts the screens and signs in. The sample screen goes in first, because the back and home
// tests need something below the list to return to.
struct QuestSelectSceneTest : testing::Test {
    QuestSelectSceneTest() {
        StartScreens();
        SignInNewPlayer();
        below = PushSample({.name = "Home"});
    }

    /// Plain quests: cleared, locked, open, in that order of the opener.
    Handle<QuestSelectScene> Open(int32_t rank, bool fromHome) {
        const auto param = Make<QuestSelectScene::Parameter>();
        for (const char* quest : {R"({"QuestId": 100200001, "Name": "Cleared", "Label": 1, "State": 7})",
                                  R"({"QuestId": 100200002, "Name": "Locked", "Label": 1, "State": 2})",
                                  R"({"QuestId": 100200003, "Name": "Open", "Label": 1, "State": 5})"})
            param->Quests.push_back(Record<QuestModel>(quest));
        param->Rank = rank;
        param->FromHome = fromHome;
        // Counts the calls to the opener's callback, so that a test can tell one return from none
        // or two. It writes to the fixture, which outlives the test body.
        param->OnBack = [this] { ++backs; };
        return PushScreen<QuestSelectScene>(Value(param));
    }

    TestServer server;
    OffScreen screen;
    Handle<SampleScreen> below;
    int backs = 0;
};

TEST(QuestSelectHeadingTest, AMissionNumberNamesTheListAndNoneLeavesItBlank) {
    StartScreens();
    EXPECT_EQ(QuestSelectScene::GroupName(0), "");
    EXPECT_EQ(QuestSelectScene::GroupName(12), "Mission12");
}

TEST_F(QuestSelectSceneTest, TheFirstQuestOfTheSortedListIsSelectedAndALockedOneEntersNothing) {
    const Handle<QuestSelectScene> list = Open(12, false);
    ASSERT_TRUE(list && list->SelectViewModel());
    EXPECT_EQ(TextOfUI("GroupName"), "Mission12");
    ASSERT_TRUE(list->SelectViewModel()->SelectedQuest());
    // The opener gave the locked quest second, yet it is the one selected: the screen sorts its
    // quests before it picks the first. A locked quest can therefore be the selection from the
    // start, although a tap cannot select it.
    EXPECT_EQ(list->SelectViewModel()->SelectedQuest()->QuestId, 100200002);
    screen.Screenshot("quest-select");

    // Departure is called directly on the view model, so the refusal is checked for the locked
    // quest itself and does not depend on how a button looks.
    list->SelectViewModel()->OnClickDepartureQuest(list->SelectViewModel()->SelectedQuest());
    SettleScreens();
    EXPECT_TRUE(FindUI("Frame/Buttons/Submit")) << "a locked quest tells why and enters nothing";
    EXPECT_FALSE(TopScreen().As<QuestEnterScene>());
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreens();

    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(backs, 1);
}

// A title too long for its row used to wrap where its width ran out, in Japanese inside a word; it narrows to one line.
TEST_F(QuestSelectSceneTest, ATitleTooLongForItsRowNarrowsToOneLine) {
    const std::string title = "見張り場のひと言（サンプル）見張り場";
    const auto param = Make<QuestSelectScene::Parameter>();
    param->Quests.push_back(
        Record<QuestModel>(R"({"QuestId": 100500013, "Name": ")" + title + R"(", "Label": 1, "State": 5})"));
    PushScreen<QuestSelectScene>(Value(param));
    SettleScreens();
    // The list's frame, not the panel's heading, which has the room.
    const Handle<SceneObject> frames = FindUI("Quests/Viewport/Content");
    ASSERT_TRUE(frames);
    Handle<Text> label;
    // Stops at the first frame whose title matches and passes over children without a Title
    // object. If none matches, label stays empty and the assertion after the loop ends the test.
    for (int i = 0; i < frames->GetTransform()->ChildCount() && !label; ++i) {
        const Handle<SceneObject> frameTitle = frames->GetTransform()->GetChild(i)->GetSceneObject()->Find("Title");
        if (frameTitle && frameTitle->GetComponent<Text>()->GetText() == title)
            label = frameTitle->GetComponent<Text>();
    }
    ASSERT_TRUE(label);
    // The label was found by its full text, so a single line here means that the title was fitted
    // and not cut short.
    EXPECT_EQ(label->CurrentLayout().Lines().size(), 1u);
    screen.Screenshot("quest-select-long-title");
}

TEST_F(QuestSelectSceneTest, TappingALockedQuestTellsWhatOpensItAndKeepsTheSelection) {
    const Handle<QuestSelectScene> list = Open(0, false);
    ASSERT_TRUE(list && list->SelectViewModel());
    const Ptr<QuestSelectViewModel> select = list->SelectViewModel();
    // The parameter keeps the opener's order even though the list is shown sorted, so index 2 is
    // the open quest and index 1 the locked one.
    const Ptr<QuestFrameViewModel> open = select->GetItemViewModel(list->Param()->Quests[2]);
    const Ptr<QuestFrameViewModel> locked = select->GetItemViewModel(list->Param()->Quests[1]);
    ASSERT_TRUE(open && locked);

    // The open quest is selected first, so that the later checks can tell a kept selection from
    // one that was never made.
    select->ClickItem(open);
    SettleScreens();
    ASSERT_EQ(select->SelectedQuest()->QuestId, 100200003);
    EXPECT_TRUE(open->Item()->Selected());

    select->ClickItem(locked);
    SettleScreens();
    EXPECT_EQ(TextOfUI("Frame/Body/Message"), "Clear \"Locked\" to unlock.");
    EXPECT_EQ(select->SelectedQuest()->QuestId, 100200003) << "the locked quest is not selected";
    EXPECT_FALSE(locked->Item()->Selected());
    EXPECT_TRUE(open->Item()->Selected());
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(list));
}

TEST_F(QuestSelectSceneTest, OpenedFromTheHomeItsHomeButtonIsOffAndItsHomeEventClosesIt) {
    const Handle<QuestSelectScene> list = Open(0, true);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->IsActiveHome());
    EXPECT_EQ(TextOfUI("GroupName"), "");
    EXPECT_TRUE(list->IsRequire(SharedUIType::UIOutGameHeader));
    EXPECT_FALSE(list->IsRequire(SharedUIType::UICommonBlurBg))
        << "a plain list shows the pattern, not a blurred still";
    // The header's home button is off for a list opened from the home, so the event is dispatched
    // by hand. The list has to close itself and show the screen it was opened over.
    AppGameSceneManager::I()->Dispatch(Value(std::string("ClickHome")));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
}

} // namespace
} // namespace Velk
