#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The quest manager on an initialised map, with the episode player, which plays every episode as a script of its
/// header alone; each ended episode's name is kept.
struct QuestEpisodesTest : testing::Test {
    QuestEpisodesTest() {
        StartSampleMap();
        SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        episodes = SceneObject::Create("Episodes")->AddComponent<EpisodeManager>();
        PlayEveryEpisodeAsHeaderOnly(episodes);
        StartScreens();
        PushScreen<EpisodeStageScene>();
        follow = episodes->onCompleteEpisode.Subscribe([this](const std::string& name) { played.push_back(name); });
    }

    /// Enters a field stage of quest type `questType` with those episodes, as the enter answer does.
    void Enter(const std::string& episodes, int questType = 1) {
        quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 3, "QuestType": )" + std::to_string(questType) +
                                                  R"(, "StageType": 1, "FloorCount": 1, "Episodes": )" + episodes +
                                                  "}"),
                          Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    }
    /// Long enough for an episode's fades.
    static constexpr double EPISODE_SECONDS = 3;

    void Play() {
        quest->OnInGameStart();
        RunSeconds(EPISODE_SECONDS);
    }

    Handle<QuestManager> quest;
    Handle<EpisodeManager> episodes;
    Subscription follow;
    std::vector<std::string> played;
};

using Names = std::vector<std::string>;

TEST_F(QuestEpisodesTest, AStagesFirstPrologueChoosesWhereItPlaysOrThatNonePlays) {
    struct Case {
        const char* name;
        const char* episodes;
        Names beforePlay;
        Names afterPlay;
    };
    const Case cases[] = {
        {"on the quest map", R"([{"Type": 1, "Timing": 2, "AssetName": "ep_quest"}])", {}, {"ep_quest"}},
        {"at home, before the map change",
         R"([{"Type": 1, "Timing": 1, "AssetName": "ep_home"}])",
         {"ep_home"},
         {"ep_home"}},
        {"a first prologue without a timing",
         R"([{"Type": 1, "Timing": 0, "AssetName": "ep_none"},
            {"Type": 1, "Timing": 2, "AssetName": "ep_later"}])",
         {},
         {}},
        {"only an epilogue", R"([{"Type": 2, "Timing": 2, "AssetName": "ep_after"}])", {}, {}},
    };
    for (const Case& each : cases) {
        played.clear();
        Enter(each.episodes);
        RunSeconds(EPISODE_SECONDS);
        EXPECT_EQ(played, each.beforePlay) << each.name;
        Play();
        EXPECT_EQ(played, each.afterPlay) << each.name;
        EXPECT_FALSE(quest->IsInGameStartPlayEpisode()) << each.name << ": a played prologue is no longer pending";
        EXPECT_TRUE(quest->IsShowStartQuestEffect()) << each.name << ": the quest-start effect still waits for play";
        quest->StopQuest();
    }
}

TEST_F(QuestEpisodesTest, ARankingQuestHasNoQuestStartEffect) {
    Enter("[]", 4);
    EXPECT_FALSE(quest->IsShowStartQuestEffect());
    Enter("[]", 1);
    EXPECT_TRUE(quest->IsShowStartQuestEffect());
}

TEST_F(QuestEpisodesTest, AnEpilogueOutlivesTheQuestAndPlaysOnItsWayHomeOrAtHome) {
    // On the quest map: the way home from the result plays it before the map changes.
    Enter(R"([{"Type": 2, "Timing": 2, "AssetName": "ep_at_quest"}])");
    Play();
    quest->CompleteQuest(0, 0);
    EXPECT_TRUE(quest->IsEpilogueEpisode());
    quest->StopQuest();
    EXPECT_TRUE(quest->IsEpilogueEpisode()) << "the quest's end keeps its epilogue";
    quest->PlayEpilogue(false);
    RunSeconds(EPISODE_SECONDS);
    EXPECT_EQ(played, Names{"ep_at_quest"});
    EXPECT_FALSE(quest->IsEpilogueEpisode());

    // At home: the way home passes it by, and the home's play start plays it.
    played.clear();
    Enter(R"([{"Type": 2, "Timing": 1, "AssetName": "ep_at_home"}])");
    Play();
    quest->CompleteQuest(0, 0);
    quest->StopQuest();
    quest->PlayEpilogue(false);
    RunSeconds(EPISODE_SECONDS);
    EXPECT_TRUE(played.empty());
    quest->OnInGameStart();
    RunSeconds(EPISODE_SECONDS);
    EXPECT_EQ(played, Names{"ep_at_home"});
    EXPECT_FALSE(quest->IsEpilogueEpisode());
}

// The way home waits for the end of the epilogue played on the quest map; nothing is left waiting for an episode that
// has ended.
TEST_F(QuestEpisodesTest, TheWayHomeTakesTheEndOfTheEpiloguePlayedOnTheQuestMap) {
    const std::size_t listeners = episodes->onCompleteEpisode.Count();
    Enter(R"([{"Type": 2, "Timing": 2, "AssetName": "ep_at_quest"}])");
    Play();
    quest->CompleteQuest(0, 0);
    quest->StopQuest();
    quest->PlayEpilogue(false);
    EXPECT_TRUE(played.empty()) << "it plays";
    RunSeconds(EPISODE_SECONDS);
    EXPECT_EQ(played, Names{"ep_at_quest"});
    EXPECT_EQ(episodes->onCompleteEpisode.Count(), listeners) << "the epilogue's end was taken";
    played.clear();
    episodes->onCompleteEpisode("ep_next");
    EXPECT_EQ(played, Names{"ep_next"});
    EXPECT_EQ(episodes->onCompleteEpisode.Count(), listeners);
}

TEST_F(QuestEpisodesTest, ACompletionByADepartureQuestChoosesNoEpilogue) {
    Enter(R"([{"Type": 2, "Timing": 2, "AssetName": "ep_after"}])");
    Play();
    quest->CompleteQuest(100200002, 0);
    EXPECT_FALSE(quest->IsEpilogueEpisode());
}

} // namespace
} // namespace Velk
