/*
 * Covers the set-up of a map from two sides: how a sequence runs its stages, and which sequence is
 * built for which transition. The running tests fill sequences with recording steps that write
 * their start, end and teardown into one shared journal, so a single string shows the order. The
 * builder tests do not run what they build; they compare the class names of the processes stage by
 * stage. Played entering performances, the prologue setting and the current quest live outside the
 * sequences, so a test that depends on them sets them before building.
 */
#include "ingame/setup/InGameSetupSequence.h"

#include "actors/enemies/EnemyManager.h"
#include "app/shell/GameManager.h"
#include "data/maps/MapModel.h"
#include "data/party/UserPartyModel.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/setup/InGameSetupPostProcesses.h"
#include "ingame/setup/InGameSetupProcesses.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct Journal final : Object {
    // One string serves all steps of a test, so their interleaving can be read from it: "<a<b>b>a"
    // means that b started and ended while a was still running.
    std::string text;
    /// The frame in which each step started, and whether the enemies stood still for the set-up then.
    std::map<std::string, int32_t> startFrames;
    std::map<std::string, bool> enemiesPaused;
};

/// Writes "<name" when it starts, waits `frames`, writes ">name" when it ends, and "~name" when torn down.
class Step final : public InGameSetupBase {
public:
    // With 0 frames the step starts and ends in one go, with no wait between its two marks.
    Step(Ptr<Journal> journal, std::string name, int frames)
        : m_Journal(std::move(journal)), m_Name(std::move(name)), m_Frames(frames) {}

    // The stages passed in are ignored, and the empty routine leaves nothing to wait for.
    Routine Teardown(const std::vector<std::vector<Ptr<InGameSetupBase>>>&) override {
        m_Journal->text += "~" + m_Name;
        return {};
    }

private:
    Routine Process() override {
        m_Journal->text += "<" + m_Name;
        m_Journal->startFrames[m_Name] = Clock::FrameCount();
        // Both flags have to be set for a true entry. IsValid comes first, so that without an
        // enemy manager the entry is false and I() is not used.
        m_Journal->enemiesPaused[m_Name] =
            EnemyManager::IsValid() && EnemyManager::I()->IsPause && EnemyManager::I()->IsPauseForInGameSetup;
        for (int frame = 0; frame < m_Frames; ++frame)
            co_await NextFrame();
        m_Journal->text += ">" + m_Name;
    }

    Ptr<Journal> m_Journal;
    std::string m_Name;
    int m_Frames;
};

struct InGameSetupSequenceTest : testing::Test {
    // The outer list holds the stages in order, and a pair is a step's name and the number of
    // frames it waits: {{{"a", 3}, {"b", 1}}, {{"c", 0}}} is a stage of a and b followed by a
    // stage of c. All steps write to the fixture's journal.
    Ptr<InGameSetupSequence> Sequence(std::vector<std::vector<std::pair<const char*, int>>> stages) {
        const auto sequence = Make<InGameSetupSequence>();
        for (const auto& stage : stages) {
            InGameSetupSequence::Stage processes;
            for (const auto& [name, frames] : stage)
                processes.push_back(Make<Step>(journal, name, frames));
            sequence->AddProcesses(processes);
        }
        return sequence;
    }
    // Starts the sequence on the manager and runs frames until Processing is cleared. The result
    // is that of RunUntil, so a sequence that does not end shows up as a failed check in the
    // caller.
    bool Run(const Ptr<InGameSetupSequence>& sequence, const Ptr<InGameSetupSequence>& previous = nullptr) {
        manager->StartRoutine(sequence->Process(manager, previous));
        return RunUntil([&] { return !sequence->Processing; });
    }
    // Empties the journal as it reads it, so the next check sees just what was written since.
    std::string Take() { return std::exchange(journal->text, {}); }

    Ptr<Journal> journal = Make<Journal>();
    Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
};

TEST_F(InGameSetupSequenceTest, StartsAStageTogetherInOrderAndTheNextWhenAllHaveEnded) {
    const auto sequence = Sequence({{{"a", 3}, {"b", 1}}, {{"c", 0}}});
    EXPECT_TRUE(Run(sequence));
    // b waits one frame and a three, so b ends first although a started first; c appears once both
    // have ended.
    EXPECT_EQ(Take(), "<a<b>b>a<c>c");
    EXPECT_TRUE(InGameSetupSequence::AllProcessCompleted(sequence->Stages()[0]));
    // A stage without processes counts as completed.
    EXPECT_TRUE(InGameSetupSequence::AllProcessCompleted({}));
}

// The processes of a stage all start in the frame it begins, the next stage's in a later one; the enemies stand still
// for the set-up through every stage and go on once the last has ended.
TEST_F(InGameSetupSequenceTest, AStageStartsInOneFrameAndTheEnemiesWaitForTheLastStage) {
    const Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    EXPECT_TRUE(Run(Sequence({{{"a", 2}, {"b", 0}, {"c", 1}}, {{"d", 0}}})));
    // b waits for nothing, so it ends before c has even started, still within the same frame.
    EXPECT_EQ(Take(), "<a<b>b<c>c>a<d>d");
    EXPECT_EQ(journal->startFrames["a"], journal->startFrames["b"]);
    EXPECT_EQ(journal->startFrames["a"], journal->startFrames["c"]);
    EXPECT_GT(journal->startFrames["d"], journal->startFrames["a"]);
    for (const char* step : {"a", "b", "c", "d"})
        EXPECT_TRUE(journal->enemiesPaused[step]) << step;
    // The run sets both flags, so it has to clear both.
    EXPECT_FALSE(enemies->IsPause);
    EXPECT_FALSE(enemies->IsPauseForInGameSetup);
}

TEST_F(InGameSetupSequenceTest, TearsThePreviousDownOnceInOrderBeforeTheFirstStage) {
    const auto previous = Sequence({{{"p", 0}, {"q", 0}}, {{"r", 0}}});
    EXPECT_TRUE(Run(previous));
    // Drops the marks of the previous sequence's own run, so that the string below starts with its
    // teardown.
    Take();
    EXPECT_TRUE(Run(Sequence({{{"n", 0}}}), previous));
    // Teardown goes through the stages in order, p and q before r, each once, and n starts after
    // the last of them.
    EXPECT_EQ(Take(), "~p~q~r<n>n");
}

TEST_F(InGameSetupSequenceTest, WaitsWhileToldAndGoesOnOnceCleared) {
    const auto sequence = Sequence({{{"a", 0}}});
    // Set before the start: the first step must not begin while Wait is true, even though the
    // routine is already running and frames pass.
    sequence->Wait = true;
    manager->StartRoutine(sequence->Process(manager, nullptr));
    RunFrames(5);
    EXPECT_EQ(Take(), "");
    sequence->Wait = false;
    EXPECT_TRUE(RunUntil([&] { return !sequence->Processing; }));
    EXPECT_EQ(Take(), "<a>a");
}

TEST_F(InGameSetupSequenceTest, ThePlayStateFollowsTheCurrentSequence) {
    EXPECT_EQ(manager->PlayState(), InGamePlayState::None);
    EXPECT_EQ(manager->Mode(), InGameMode::Single);
    const auto sequence = Sequence({{{"a", 2}}});
    manager->StartRoutine(manager->Setup(sequence));
    // Checked without a frame in between: Loading applies as soon as Setup has been started, while
    // step a still has two frames to wait.
    EXPECT_EQ(manager->PlayState(), InGamePlayState::Loading);
    EXPECT_TRUE(RunUntil([&] { return !sequence->Processing; }));
    EXPECT_EQ(manager->PlayState(), InGamePlayState::Play);
}

/// The processes of the first stage and of the last, by their kinds.
std::vector<std::string> Kinds(const Ptr<InGameSetupSequence>& sequence) {
    // Gives one string per stage, with the class names in order and separated by spaces. Comparing
    // two such lists therefore catches a process that is missing, added or moved to another place
    // or stage.
    std::vector<std::string> kinds;
    for (const auto& stage : sequence->Stages()) {
        std::string names;
        for (const Ptr<InGameSetupBase>& process : stage)
            names += std::string(names.empty() ? "" : " ") + process->GetTypeInfo().Name();
        kinds.push_back(names);
    }
    return kinds;
}

TEST(InGameSetupBuilders, BuildTheStagesOfEachKindOfQuestMap) {
    const auto field = InGameSetupSequence::CreateSingleFieldQuest(true, {});
    // The field quest has two stages: download, pre-process, resources, player and map start
    // together in the first, and the post-process has a stage of its own because it must not start
    // before all of them have ended.
    EXPECT_EQ(Kinds(field), (std::vector<std::string>{"InGameQuestAssetDownloadProcess InGameFieldSetupPreProcess "
                                                      "InGameResourceSetup InGameSinglePlayerSetup InGameQuestMapSetup",
                                                      "InGameQuestFieldSetupPostProcess"}));
    const auto entering = InGameSetupSequence::CreateSingleEnteringMap({});
    EXPECT_TRUE(entering->IsEnteringMap);
    EXPECT_EQ(Kinds(entering).back(), "InGameQuestEnteringMapSetupPostProcess");
    const auto nextLayout = InGameSetupSequence::CreateSingleDungeonQuestNextLayout(nullptr, true);
    // Unlike the field quest's first stage, this one has no asset download process, and its
    // pre-process is the dungeon's.
    EXPECT_EQ(Kinds(nextLayout).front(), "InGameDungeonSetupPreProcess InGameResourceSetup "
                                         "InGameSinglePlayerSetup InGameQuestMapSetup");
    const auto empty = InGameSetupSequence::CreateSingleEmptyMap();
    EXPECT_EQ(Kinds(empty).back(), "InGameMapSetupPostProcess");
}

struct ErrorCount final : Object {
    int count = 0;
};

/// A change into a quest stage of the given type.
Ptr<MapTransitionInfo> QuestTransition(QuestStageType type) {
    const auto info = Make<MapTransitionInfo>();
    info->QuestStage = Make<QuestStageModel>();
    info->QuestStage->QuestId = 100200001;
    info->QuestStage->StageType = type;
    return info;
}

// Every transition gets a sequence, for the first map and for a later one alike. Those that no builder serves (a town
// other than the home, a dungeon by id outside a quest, a stage type outside 1-5) go home, with one logged error
// where a map was asked for that play cannot set up.
TEST(InGameSetupBuilders, EachTransitionGetsTheSequenceOfItsKindAndTheRestGoHome) {
    // The expected stages come from the builders themselves, so the table below checks which
    // builder is chosen and not what a builder puts in.
    const auto home = Kinds(InGameSetupSequence::CreateSingleHome(true));
    const auto field = Kinds(InGameSetupSequence::CreateSingleFieldQuest(true, {}));
    const auto empty = Kinds(InGameSetupSequence::CreateSingleEmptyMap());
    const auto dungeon = Kinds(InGameSetupSequence::CreateSingleDungeonQuest(true, {}));
    const auto nextLayout = Kinds(InGameSetupSequence::CreateSingleDungeonQuestNextLayout(nullptr, true));

    const auto otherTown = Make<MapTransitionInfo>();
    otherTown->IsTown = true;
    // Names a dungeon by id and is given no quest stage, so there is no stage type to choose a
    // builder by.
    const auto dungeonById = Make<MapTransitionInfo>(3010, false, 1, MapTransitionType::Fade);
    const auto nextFloor = QuestTransition(QuestStageType::FixedDungeon);
    // The layout matters just for a later map: as the first map this transition gets the whole
    // dungeon set-up, afterwards the one for the next layout.
    nextFloor->NextLayoutInfo = Make<DungeonGenerateInfoData>();
    struct Row {
        const char* name;
        Ptr<MapTransitionInfo> info;
        // first is what InGameStateInitialize must build and later what InGameStateEnd must build
        // for the same transition; the flags below say whether each of them logs an error.
        std::vector<std::string> first, later;
        bool firstLogs, laterLogs;
    };
    // Another town is the row where the two callers differ in logging: it goes home silently as
    // the first map and with an error as a later one.
    const std::vector<Row> table = {
        {"home", MapTransitionInfo::CreateHome(HomeSceneStartType::Normal), home, home, false, false},
        {"field quest", QuestTransition(QuestStageType::Field), field, field, false, false},
        {"episode", QuestTransition(QuestStageType::Episode), empty, empty, false, false},
        {"fixed dungeon", QuestTransition(QuestStageType::FixedDungeon), dungeon, dungeon, false, false},
        {"generated dungeon", QuestTransition(QuestStageType::AutoGeneratedDungeon), dungeon, dungeon, false, false},
        {"shrine", QuestTransition(QuestStageType::Shrine), dungeon, dungeon, false, false},
        {"next layout", nextFloor, dungeon, nextLayout, false, false},
        {"another town", otherTown, home, home, false, true},
        {"dungeon by id", dungeonById, home, home, true, true},
        {"stage type 9", QuestTransition(static_cast<QuestStageType>(9)), home, home, true, true},
        {"none", nullptr, home, home, true, true},
    };
    // Both messages recur during the loop: three rows log the first and four the second.
    ExpectError("No set-up serves the first map");
    ExpectError("No set-up serves the next map");
    const auto errors = Make<ErrorCount>();
    const auto counting =
        Engine::EngineLog::OnEntry().Subscribe(errors, [errors](const Engine::EngineLog::Entry& entry) {
            // The comparison adds 1 for an error and 0 for any other level, so warnings do not
            // disturb the count.
            errors->count += entry.Level == Engine::EngineLog::Level::Error;
        });
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // Reset before each of the two calls, so that the check is for one error per call and not
        // for a sum over the rows.
        errors->count = 0;
        EXPECT_EQ(Kinds(InGameStateInitialize::CreateFirstSequence(row.info)), row.first);
        EXPECT_EQ(errors->count, row.firstLogs ? 1 : 0);
        errors->count = 0;
        EXPECT_EQ(Kinds(InGameStateEnd::CreateSetupSequence(row.info)), row.later);
        EXPECT_EQ(errors->count, row.laterLogs ? 1 : 0);
    }
}

// A dungeon quest that asks to be entered across its entering map is, until that performance has played for the
// quest; from then on it, and only it, goes straight to its dungeon.
TEST(InGameSetupBuilders, ADungeonIsEnteredAcrossItsEnteringMapUntilThatHasPlayedForTheQuest) {
    const auto entering = Kinds(InGameSetupSequence::CreateSingleEnteringMap({}));
    const auto dungeon = Kinds(InGameSetupSequence::CreateSingleDungeonQuest(true, {}));
    // If the two were alike, the checks below could not tell which way was taken.
    ASSERT_NE(entering, dungeon);
    const auto across = [](int32_t questId, bool required) {
        const auto info = QuestTransition(QuestStageType::FixedDungeon);
        info->QuestStage->QuestId = questId;
        info->IsRequiredEnteringAcross = required;
        return info;
    };
    // Both callers get the entering map one after the other, so building the sequence does not
    // itself mark the performance as played.
    EXPECT_EQ(Kinds(InGameStateInitialize::CreateFirstSequence(across(100300001, true))), entering);
    EXPECT_EQ(Kinds(InGameStateEnd::CreateSetupSequence(across(100300001, true))), entering);
    EXPECT_EQ(Kinds(InGameStateEnd::CreateSetupSequence(across(100300001, false))), dungeon) << "not asked for";

    // The mark is kept by quest id and outside the transitions, which are made anew for each
    // check; that is why it also applies to the ones built below.
    DungeonEnteringPerformance::SetPlayedEnteringPerformance(100300001);
    EXPECT_EQ(Kinds(InGameStateInitialize::CreateFirstSequence(across(100300001, true))), dungeon);
    EXPECT_EQ(Kinds(InGameStateEnd::CreateSetupSequence(across(100300001, true))), dungeon);
    EXPECT_EQ(Kinds(InGameStateEnd::CreateSetupSequence(across(100300002, true))), entering) << "another quest";
}

// Only the prologue's first field builds the young main character; the same quest after the prologue, or another
// prologue quest, puts the party on the field.
TEST(InGameSetupBuilders, OnlyTheProloguesFirstFieldBuildsTheYoungMainCharacter) {
    const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    const Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    // A signed-in user with a stored party is in place before a builder is asked for a set-up that
    // puts the party on the field.
    SignIn("u1");
    Store<UserPartyModel>(R"({"UserId": "u1", "UserPartyId": "p1", "No": 0})");
    struct Row {
        bool prologue;
        int32_t questId;
        const char* player;
    };
    // The second and third rows each change one thing from the first: the prologue is over, or the
    // quest is another. Either alone brings back the normal player set-up.
    for (const Row& row :
         {Row{true, 900001109, "InGameSinglePlayerRirurAzadSetup"}, Row{false, 900001109, "InGameSinglePlayerSetup"},
          Row{true, 900001110, "InGameSinglePlayerSetup"}}) {
        SCOPED_TRACE(row.questId);
        if (row.prologue)
            game->SetPrologueSetting();
        else
            game->ClearPrologue();
        ASSERT_EQ(game->IsPrologue(), row.prologue);
        const auto stage = Make<QuestStageModel>();
        stage->QuestId = row.questId;
        stage->StageType = QuestStageType::Field;
        // CreateSingleFieldQuest is given no quest, so it has to learn the id from the quest
        // manager; without this call the row's id would have no effect.
        quest->InitalizeQuest(stage, nullptr, nullptr, nullptr);
        EXPECT_EQ(Kinds(InGameSetupSequence::CreateSingleFieldQuest(true, {})).front(),
                  std::string("InGameQuestAssetDownloadProcess InGameFieldSetupPreProcess InGameResourceSetup ") +
                      row.player + " InGameQuestMapSetup");
    }
}

TEST(InGameSetupBuilders, ATownPartyWithoutUnitsBuildsNone) {
    // A new party has no units, and the result must then be empty and not a unit built from
    // missing data.
    const auto party = Make<UserPartyModel>();
    EXPECT_FALSE(InGameSinglePlayerSetup::TownUnit(*party));
}

TEST(InGameSetupSounds, DefaultMusicStandsInForZero) {
    const auto map = Make<MapModel>();
    // The new map names no music of its own: exploring falls back to 4 and a boss battle to 13.
    EXPECT_EQ(InGameSetupPostProcessBase::GetExploreBgmId(*map), 4);
    EXPECT_EQ(InGameSetupPostProcessBase::GetBossBgmId(*map), 13);
    map->BgmId = 21;
    map->BossBgmId = -1;
    map->Type = MapType::Dungeon;
    // An id that is set is used as it is, so 21 is not replaced by 4.
    EXPECT_EQ(InGameSetupPostProcessBase::GetExploreBgmId(*map), 21);
    EXPECT_EQ(InGameSetupPostProcessBase::GetSoundSceneType(*map), SoundDef::SCENE_TYPE::Dungeon);
    map->Type = MapType::Town;
    // A town has the Forest sound scene, so the scene does not simply carry over the name of the
    // map type.
    EXPECT_EQ(InGameSetupPostProcessBase::GetSoundSceneType(*map), SoundDef::SCENE_TYPE::Forest);
}

} // namespace
} // namespace Velk
