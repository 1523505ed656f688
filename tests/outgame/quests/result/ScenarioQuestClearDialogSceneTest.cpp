/*
 * Checks how a quest's reward record becomes a list of entries and a choice between two layouts,
 * then runs the clear screen itself on a scene stack. The fixture pushes a counting list scene
 * first and the dialog above it, so the refresh the dialog asks for on closing lands in that
 * counter. The dialog's two callbacks append words to one string, which records their order as
 * well as their number. The screen is closed in turn by a tap, by a direct close call and by a
 * gamepad, in each language.
 */
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"

#include "app/input/InputManager.h"
#include "app/input/pad/UIPadInput.h"
#include "app/systemui/UIManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the quest list under the clear screen: counts the refreshes it is asked for.
struct QuestListBelow : AppGameScene {
    bool OnRequestUpdate(const Value&) {
        ++updates;
        return true;
    }
    int updates = 0;
};

// Without this binding the dialog's request would not reach the counter and the checks for one
// update would see 0.
VELK_REGISTER(QuestListBelow) {
    VELK_SCENE_EVENT(ScenarioQuestClearDialogScene::REQUEST_UPDATE, OnRequestUpdate);
}

// Type 24 is an egg, 3 experience and 4 money.
constexpr const char* WITH_MATERIAL = R"({"StageFirstClearRewards": [{"Type": 24, "Id": 7, "Count": 1}],
    "OtherRewards": [{"Type": 3, "Id": 0, "Count": 40}, {"Type": 4, "Id": 0, "Count": 300}]})";

TEST(ScenarioQuestClearDialogSceneTest, TheFirstClearRewardsComeFirstAndOnlyAnItemCallsForTheItemLayout) {
    const auto entries = ScenarioQuestClearDialogScene::RewardEntries(Record<QuestRewardModel>(WITH_MATERIAL));
    // One first-clear reward and two others give three entries: index 0 is the egg, 1 the
    // experience, 2 the 300 money.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_TRUE(entries[0]->isFirstClear);
    EXPECT_EQ(entries[0]->item->Type, GeneralItemType::MountMonsterEgg);
    EXPECT_FALSE(entries[1]->isFirstClear);
    EXPECT_EQ(entries[2]->item->Count, 300);

    // Only the egg leads to LAYOUT. Experience and money alone, an empty record and no record at
    // all share LAYOUT_NO_ITEM.
    const struct {
        const char* rewards;
        const char* layout;
    } cases[] = {
        {WITH_MATERIAL, ScenarioQuestClearDialogScene::LAYOUT},
        {R"({"OtherRewards": [{"Type": 3, "Count": 40}, {"Type": 4, "Count": 300}]})",
         ScenarioQuestClearDialogScene::LAYOUT_NO_ITEM},
        {"{}", ScenarioQuestClearDialogScene::LAYOUT_NO_ITEM},
        {nullptr, ScenarioQuestClearDialogScene::LAYOUT_NO_ITEM},
    };
    for (const auto& each : cases) {
        // A null pointer and an empty "{}" record are different inputs, and RewardEntries has to
        // take both.
        const Ptr<QuestRewardModel> reward = each.rewards ? Record<QuestRewardModel>(each.rewards) : nullptr;
        EXPECT_STREQ(ScenarioQuestClearDialogScene::LayoutFor(ScenarioQuestClearDialogScene::RewardEntries(reward)),
                     each.layout)
            << (each.rewards ? each.rewards : "no record");
    }
}

struct ScenarioClearScreen : testing::TestWithParam<Multilingual::Language> {
    // The members are built before this body runs, so the off-screen target exists when the
    // screens start.
    ScenarioClearScreen() { StartScreens(GetParam()); }

    /// Opens the screen over the list, as the in-game scene does, and waits for the rewards to show.
    Handle<ScenarioQuestClearDialogScene> Open(const char* rewards) {
        below = PushScreen<QuestListBelow>();
        // Each callback adds its word with a trailing space, so a full run reads "faded finish "
        // and a swapped or repeated call changes the text.
        const auto param = Make<ScenarioQuestClearDialogScene::SceneParam>(
            "The Long Road (SAMPLE)", rewards ? Record<QuestRewardModel>(rewards) : nullptr,
            Action<>([this] { heard += "finish "; }), Action<>([this] { heard += "faded "; }));
        const auto dialog = AppGameSceneManager::I()->Push<ScenarioQuestClearDialogScene>(Value(param));
        // EXPECT is used here because ASSERT needs a function that returns void, and this one
        // returns the dialog.
        EXPECT_TRUE(RunUntil([&] { return dialog->ShownState() == QuestResultRewardState::RewardItems; }, 10))
            << "the clear banner moves on by itself";
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("Next/Button")); }, 10));
        RunSeconds(2);
        return dialog;
    }
    // Goes into the screenshot names so that the two languages do not write over each other.
    std::string Language() const { return GetParam() == Multilingual::Language::English ? "en" : "ja"; }

    Handle<QuestListBelow> below;
    std::string heard;
    OffScreen screen;
};

TEST_P(ScenarioClearScreen, FadesInShowsTheRewardsAndCompletesOnTheNextTapAskingTheListToRefresh) {
    const Handle<ScenarioQuestClearDialogScene> dialog = Open(WITH_MATERIAL);
    EXPECT_EQ(dialog->LayoutPath(), ScenarioQuestClearDialogScene::LAYOUT);
    // Only the fade has reported so far; the finish callback has to wait for the tap.
    EXPECT_EQ(heard, "faded ");
    screen.Screenshot("story-clear-" + Language());
    Tap(FindUI("Next/Button"));
    SettleScreens();
    // The handle turns false once the scene it points to is gone.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(heard, "faded finish ");
    EXPECT_EQ(below->updates, 1);
}

TEST_P(ScenarioClearScreen, AQuestWithoutARewardRecordShowsTheEmptyPanelAndClosesTheSameWay) {
    const Handle<ScenarioQuestClearDialogScene> dialog = Open(nullptr);
    EXPECT_EQ(dialog->LayoutPath(), ScenarioQuestClearDialogScene::LAYOUT_NO_ITEM);
    screen.Screenshot("story-clear-no-item-" + Language());
    // Closes through the scene's own method instead of the button, and the list must still be
    // asked exactly once.
    EXPECT_TRUE(dialog->UpdateClose());
    SettleScreens();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(below->updates, 1);
}

// A gamepad works the screen: its cursor taps the next button once the rewards have shown.
TEST_P(ScenarioClearScreen, AGamepadsConfirmReachesTheNextButtonOnceTheRewardsShow) {
    const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    // Held in a local so that the lock lasts until the test ends.
    const Ptr<LockHandle> menus = input->InputLock();
    const Pad pad;
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);

    const Handle<ScenarioQuestClearDialogScene> dialog = Open(WITH_MATERIAL);
    const Handle<SceneObject> next = FindUI("Next/Button");
    // Measures the remaining way anew on each call and tilts the stick half way towards the
    // button. An offset of (30, 40) has length 50 and gives a tilt of (0.3, 0.4); under 15 the
    // steering stops.
    const auto steer = [&] {
        const Vector2 offset = ScreenPointOf(next) - ScreenPointOf(cursor->GetSceneObject()->Find("Bounds/Cursor"));
        pad.LeftStick(offset.Normalized() * 0.5f);
        return offset.Magnitude() < 15;
    };
    ASSERT_TRUE(RunUntil(steer, 10));
    // The stick is centred before the press, or the cursor would keep moving off the button.
    pad.LeftStick({});
    pad.Press(GamepadButton::South);
    SettleScreens();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(below->updates, 1);
}

// Parameterised tests run only when instantiated: three tests in two languages make six runs.
INSTANTIATE_TEST_SUITE_P(Languages, ScenarioClearScreen,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
