#include "app/boot/BootScene.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/EpisodeStage.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Testing;

/// A stage that is nothing but a story, which its watching clears.
constexpr int STORY_STAGE = 100590001;

/// A registered player on a map with the quest manager, the episode player and the client's screens.
struct EpisodeStoryStageTest : NetworkTest {
    EpisodeStoryStageTest() {
        Register();
        StartSampleMap();
        SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    }

    /// Enters the story stage, whose story then plays.
    void Enter() {
        quest->StartQuest(STORY_STAGE, {}, false, false);
        ASSERT_TRUE(RunUntilInRealTime([&] { return !stage.completed.empty() || !stage.failed.empty(); }, 30));
        SettleNetwork();
        RunFrames(30);
        SettleNetwork();
    }

    EpisodeStage stage;
    Handle<QuestManager> quest;
};

// The story plays and its end clears the stage.
TEST_F(EpisodeStoryStageTest, AStoryWatchedClearsItsStage) {
    PlayEveryEpisodeAsHeaderOnly(stage.manager);
    Enter();
    EXPECT_EQ(stage.completed, std::vector<std::string>{"1_000_000_001"});
    EXPECT_EQ(server.Requests("/api/quest/clear").size(), 1u);
    EXPECT_FALSE(BootTitle::BootTitleFlag);
}

// A story that cannot be played sends no clear for it: the player is told that the data could not be loaded, and goes
// back to the title.
TEST_F(EpisodeStoryStageTest, AStoryThatCannotBePlayedClearsNothingAndGoesBackToTheTitle) {
    stage.manager->SetScriptSource({stage.manager, [](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                        return Make<ProbeUnpacker>(std::string("garbled"));
                                    }});
    ExpectError("The episode 1_000_000_001 cannot be played");
    Enter();
    EXPECT_EQ(stage.failed, std::vector<std::string>{"1_000_000_001"});
    EXPECT_TRUE(stage.completed.empty());
    EXPECT_EQ(server.Requests("/api/quest/enter").size(), 1u);
    EXPECT_TRUE(server.Requests("/api/quest/clear").empty()) << "a story never shown clears nothing";
    EXPECT_EQ(TextOfUI("Body/Message"), TextHolder::ErrorTxt(TextIdError::LoadErrorGoToTitle));
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOutKeep());
    EXPECT_FALSE(BootTitle::BootTitleFlag);
    Tap(FindUI("Buttons/Submit"));
    RunFrames(30);
    EXPECT_TRUE(BootTitle::BootTitleFlag) << "the client starts again at the title";
    EXPECT_TRUE(server.Requests("/api/quest/clear").empty());
}

} // namespace
} // namespace Velk
