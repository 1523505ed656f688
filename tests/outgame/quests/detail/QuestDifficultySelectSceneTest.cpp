/*
 * Checks how the difficulty popup hands its result to the screen beneath it. A listener screen is
 * pushed first and the popup on top of it. Ok delivers the chosen difficulty through the Select
 * event and closes the popup, while Cancel closes it without an event.
 */
#include "outgame/quests/detail/QuestDifficultySelectScene.h"

#include "framework/scene/SceneEvents.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// Keeps what the popup above completed with.
class DifficultyListener final : public AppGameScene {
public:
    // Gets one entry for each event received, so a choice sent twice would show in the size.
    std::vector<QuestDifficulty> chosen;

private:
    VELK_REFLECT(DifficultyListener);
    bool OnSelect(const Value& difficulty) {
        chosen.push_back(difficulty.As<QuestDifficulty>());
        return true;
    }
};

VELK_REGISTER(DifficultyListener) {
    // Ties the popup's event to the handler; without this entry the list would stay empty.
    VELK_SCENE_EVENT(QuestDifficultySelectScene::SceneEvent::Select, OnSelect);
}

TEST(QuestDifficultySelectSceneTest, OkHandsTheChoiceBelowAndCancelNothing) {
    StartScreens();
    OffScreen screen;
    const Handle<DifficultyListener> below = PushScreen<DifficultyListener>();
    const auto popup = PushScreen<QuestDifficultySelectScene>(Value(QuestDifficulty::Easy));
    ASSERT_TRUE(popup->ViewModel());
    EXPECT_FALSE(popup->ViewModel()->IsActiveNormal()) << "Easy preselects neither";
    EXPECT_FALSE(popup->ViewModel()->IsActiveHard());
    Tap(FindUI("Frame/Body/Hard"));
    EXPECT_TRUE(popup->ViewModel()->IsActiveHard());
    screen.Screenshot("quest-difficulty-select");
    Tap(FindUI("Frame/Buttons/Ok"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(below->chosen, (std::vector<QuestDifficulty>{QuestDifficulty::Hard}));

    // The list is not cleared between the two rounds, so the single entry expected at the end is
    // the one from Ok.
    PushScreen<QuestDifficultySelectScene>(Value(QuestDifficulty::Normal));
    Tap(FindUI("Frame/Buttons/Cancel"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);
    EXPECT_EQ(below->chosen.size(), 1u) << "cancel chooses nothing";
}

} // namespace
} // namespace Velk
