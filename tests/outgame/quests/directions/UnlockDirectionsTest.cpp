/*
 * Plays the scenes that announce newly opened ranks, places, quests and generations, and checks
 * their belt texts and how they are put away. The scene tests share one course: fill a Parameter,
 * push the scene, run frames until it takes a tap, read the belt, tap, settle, and see that the
 * scene has left the top. Where an OnComplete is given, it must have run exactly once by then. The
 * rank text and the event order are checked by calling static functions, with no scene pushed.
 */
#include "outgame/quests/directions/UIUnlockBeltDirection.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/quests/directions/FreeWalkQuestUnlockDirectionScene.h"
#include "outgame/quests/directions/QuestUnlockRankupQuestScene.h"
#include "outgame/quests/directions/UnlockGenerationDirectionScene.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Event = UIUnlockBeltDirection::DelayCallSceneEvent;

TEST(UnlockDirectionsTest, HardOpenedForARankHasItsOwnText) {
    StartScreens();
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Hard), "Hard unlocked for rank 5!");
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Normal), "Rank 5 unlocked!");
    EXPECT_EQ(UIUnlockRankDirection::RankText(5, QuestDifficulty::Easy), "Rank 5 unlocked!") << "no difficulty named";
}

TEST(UnlockDirectionsTest, APlaceOpenedIsNamedOnItsBeltAndReportsItsEndOnce) {
    StartScreens();
    int completed = 0;
    const auto param = Make<QuestUnlockFreeWalkPlaceDirectionScene::Parameter>();
    param->Name = "Greenway at Night";
    // The callback holds the counter by reference, so the scene has to be finished before the test
    // returns.
    param->OnComplete = [&completed] { ++completed; };
    const Handle<QuestUnlockFreeWalkPlaceDirectionScene> direction =
        PushScreen<QuestUnlockFreeWalkPlaceDirectionScene>(Value(param));
    // The handle is tested before it is used, so a scene that is gone counts as not ready.
    ASSERT_TRUE(RunUntil([&direction] { return direction && direction->IsActiveTapScreen(); }));
    EXPECT_EQ(TextOfUI("UIOpenRank(Clone)/Belt/Text"), "Greenway at Night unlocked!");
    // Still zero here, which shows that the tap ends the scene and not the belt's appearance.
    EXPECT_EQ(completed, 0);

    Testing::Tap(FindUI("UIOpenRank(Clone)/Tap"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<QuestUnlockFreeWalkPlaceDirectionScene>());
    EXPECT_EQ(completed, 1);
}

TEST(UnlockDirectionsTest, NewFreeWalkQuestsHaveTheirBeltWhichATapPutsAwayOnce) {
    StartScreens();
    int completed = 0;
    const auto param = Make<FreeWalkQuestUnlockDirectionScene::Parameter>();
    param->OnComplete = [&completed] { ++completed; };
    PushScreen<FreeWalkQuestUnlockDirectionScene>(Value(param));
    // The tap object is looked up anew on each try, because the cloned layout need not exist right
    // after the push. Being found is not enough; it must also be reachable.
    ASSERT_TRUE(RunUntil([] {
        const Handle<SceneObject> tap = FindUI("UIOpenFreeWalkQuest(Clone)/Tap");
        return tap && IsReachable(tap);
    }));
    EXPECT_EQ(TextOfUI("UIOpenFreeWalkQuest(Clone)/Belt/Text"), "A new expedition has been unlocked!");
    EXPECT_EQ(completed, 0);
    Testing::Tap(FindUI("UIOpenFreeWalkQuest(Clone)/Tap"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<FreeWalkQuestUnlockDirectionScene>());
    EXPECT_EQ(completed, 1);
}

TEST(UnlockDirectionsTest, OpenedFreeWalkQuestsAreNamedInTurnAndOnlyATapOnTheLastPutsThemAway) {
    StartScreens();
    int completed = 0;
    const auto param = Make<QuestUnlockRankupQuestScene::Parameter>();
    // Three names give a first, a middle and a last belt. The quests are put in as Locked and the
    // belts still call them open.
    for (const char* name : {"Mossy Hollow", "Ember Steps", "Tidal Vault"}) {
        const auto quest = Make<FreeWalkQuestModel>();
        quest->Name = name;
        quest->State = QuestState::Locked;
        const auto item = Make<FreeWalkQuestItemViewModel>();
        // The scene takes item view models, so each quest record is wrapped as a selectable quest
        // and then set into an item.
        item->Setup(Make<SelectableFreeWalkQuest>(quest));
        param->FreeWalkItemViewModel.push_back(item);
    }
    param->OnComplete = [&completed] { ++completed; };
    const Handle<QuestUnlockRankupQuestScene> screen = PushScreen<QuestUnlockRankupQuestScene>(Value(param));
    // One layout serves all the names in turn, so the text at the same path tells which belt is
    // showing.
    const std::string layout = "UIAdventureUnLock(Clone)";
    const auto tapShown = [&layout] {
        const Handle<SceneObject> tap = FindUI(layout + "/Tap");
        return tap && IsReachable(tap);
    };
    ASSERT_TRUE(RunUntil([&layout] { return TextOfUI(layout + "/Belt/Text") == "Mossy Hollow is now open!"; }));
    EXPECT_FALSE(tapShown()) << "no tap is taken before the last belt has shown";
    // The middle belt is not checked by name. What matters is that once the tap can be reached,
    // the text is already that of the last quest.
    ASSERT_TRUE(RunUntil(tapShown));
    EXPECT_EQ(TextOfUI(layout + "/Belt/Text"), "Tidal Vault is now open!");

    // Escape is pressed only after the tap has become reachable, so its having no effect cannot be
    // put down to the belts still playing.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<QuestUnlockRankupQuestScene>()) << "Escape does not put it away";
    EXPECT_EQ(completed, 0);

    Testing::Tap(FindUI(layout + "/Tap"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<QuestUnlockRankupQuestScene>());
    // Leaving the top is not enough: the handle kept from the push must be empty too.
    EXPECT_FALSE(screen);
    EXPECT_EQ(completed, 1);
}

// One case: the number goes into both the scene's Parameter and the layout's name, and the text is
// what that layout's belt must say.
struct GenerationBelt {
    int generation;
    const char* text;
};

struct UnlockGenerationDirectionTest : testing::TestWithParam<GenerationBelt> {};

TEST_P(UnlockGenerationDirectionTest, EachGenerationHasItsOwnBeltWhichATapPutsAway) {
    StartScreens();
    const auto param = Make<UnlockGenerationDirectionScene::Parameter>();
    param->Generation = GetParam().generation;
    PushScreen<UnlockGenerationDirectionScene>(Value(param));
    // For generation 3 this gives "UIUnLockGeneration_3_en(Clone)". Since the number is part of
    // the path, a scene that opened another generation's layout would never meet the wait below.
    const std::string layout = "UIUnLockGeneration_" + std::to_string(GetParam().generation) + "_en(Clone)";
    ASSERT_TRUE(RunUntil([&] {
        const Handle<SceneObject> tap = FindUI(layout + "/Tap");
        return tap && IsReachable(tap);
    }));
    EXPECT_EQ(TextOfUI(layout + "/Belt/Text"), GetParam().text);
    Testing::Tap(FindUI(layout + "/Tap"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<UnlockGenerationDirectionScene>());
}

INSTANTIATE_TEST_SUITE_P(Generations, UnlockGenerationDirectionTest,
                         testing::Values(GenerationBelt{3, "Third-generation monsters can now be bred!"},
                                         GenerationBelt{4, "Fourth-generation monsters can now be bred!"},
                                         GenerationBelt{5, "Fifth-generation monsters can now be bred!"}));

TEST(UnlockDirectionsTest, DelayedEventsComeInTheOrderOfTheirDelaysEqualOnesAsGiven) {
    // The two middle delays are different floats: 0.5000001f is stored as about 0.50000012. A sort
    // by exact value would put "second" before "first", so the expected order needs a small
    // tolerance as well as a stable sort that keeps the given order of equals.
    const std::vector<Event> sorted =
        UIUnlockBeltDirection::SortedByDelay({{"late", 1.0f}, {"first", 0.5000001f}, {"second", 0.5f}, {"zero", 0}});
    std::vector<std::string> names;
    for (const Event& each : sorted)
        names.push_back(each.m_EventName);
    EXPECT_EQ(names, (std::vector<std::string>{"zero", "first", "second", "late"}));
}

} // namespace
} // namespace Velk
