/*
 * Runs challenge missions without any gimmick or room object: the tests raise the area's and the
 * player's events themselves and read the outcome from the mission's two callbacks, its viewer and
 * the saved quest log. Run() takes a mission through Ready() and its count-down to InProgress;
 * Defeat(), Skill() and Hit() then play the part of the fight. A mission ends once, by its tasks
 * or by its time limit, and leaves one log entry. The last test covers the provider that hands out
 * a floor's missions by order or by kind of room.
 */
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/dungeons/DungeonDesignRecords.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/challenge/DungeonChallengeMissionProvider.h"
#include "ingame/challenge/DungeonChallengeMissionViewer.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;
using Task = DungeonBonusChallengeTaskType;

constexpr int AREA_ID = 4;

/// A room with two enemies on a map in play, a party of one, and the quest event clock running.
struct ChallengeMissionTest : testing::Test {
    ChallengeMissionTest() {
        StartSampleMap();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(Record<QuestStageModel>(R"({"FloorCount": 1})"), Record<QuestCurrentFloorModel>("{}"));
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Unit1")->AddComponent<Character>();
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        // The area is made from an id alone, so its enemies are no more than a count that Defeat()
        // lowers.
        const auto data = Make<DungeonPartAreaData>();
        data->PartAreaId = AREA_ID;
        area = Make<DungeonPartArea>(data);
        area->SetAreaRemainedEnemyCount(2);
        QuestLogSaveData::ResetSaveData();
    }

    /// A mission of those tasks, started after its count-down.
    Ptr<DungeonChallengeMissionProccessor> Run(const std::vector<std::pair<Task, int>>& tasks, int timeLimit = 60) {
        DungeonBonusChallengeModel challenge;
        challenge.DungeonBonusChallengeId = 31;
        challenge.Description = "Clear the room";
        for (const auto& [type, value] : tasks) {
            const auto task = Make<DungeonBonusChallengeTaskModel>();
            task->TaskType = type;
            task->TaskValue = value;
            challenge.Tasks.push_back(task);
        }
        const auto mission =
            Make<DungeonChallengeMissionProccessor>(challenge, 77, ChallengeMissionDifficulty::B, area, timeLimit);
        // Both outcomes are hooked up before the mission starts, so one that ended too early would
        // still be seen in `results`.
        mission->onSuccessMission.Add([this] { results.push_back("success"); });
        mission->onFailedMission.Add([this] { results.push_back("failure"); });
        // Ready() comes before the count-down; a mission is InProgress only once that has run out.
        mission->Ready();
        mission->CountdownStart();
        // The player joins during the count-down, and the HUD's view follows the mission from then on.
        viewer = Make<DungeonChallengeMissionViewer>(mission, AREA_ID);
        // The viewer was made after the count-down began, so it has to pick up the time that is
        // left instead of waiting for a start event.
        EXPECT_TRUE(viewer->IsInCountdown);
        EXPECT_NEAR(viewer->CountdownTime(), DungeonChallengeMissionProccessor::GetStartWaitTime(), 0.05);
        EXPECT_TRUE(RunUntil(
            [mission] { return mission->State() == DungeonChallengeMissionProccessor::ChallengeState::InProgress; },
            5));
        EXPECT_FALSE(viewer->IsInCountdown);
        return mission;
    }

    /// An enemy of the room runs out of hit points; the last one clears the room.
    void Defeat() {
        // The count goes down before the events go out, so a listener that reads it sees the new
        // value. From 2, the first call gives 1 and one event; the second gives 0 and also the
        // event for a cleared room.
        area->SetAreaRemainedEnemyCount(area->AreaRemainedEnemyCount() - 1);
        area->onHpEmptyEnemy(nullptr, nullptr);
        if (area->AreaRemainedEnemyCount() == 0)
            area->onHpEmptyAllEnemies();
    }

    void Skill(ComboCommandType command) {
        // The event carries a model with nothing but its command type set, which is what tells a
        // tap from a skill.
        const auto skill = Make<PlayerSkillModel>();
        skill->CommandType = command;
        player->onPlayActionWithModel(skill);
    }

    void Hit(int damage, bool shrinkOnly = false) {
        HitProcessInfo hit(nullptr);
        hit.damageValue = Make<DamageValue>(damage, false, AffinityType{}, false);
        // The amount stays in the hit; the flag alone marks it as a flinch, so 30 with the flag is
        // harmless to a no-damage task while 1 without it is not.
        if (shrinkOnly)
            hit.damageValue->SetShrinkOnlyFlag();
        player->onDamage(hit);
    }

    // Reads the log back from the save data and checks that its entries belong to this room and
    // this challenge.
    std::vector<QuestLogResultType> Logged() const {
        std::vector<QuestLogResultType> logged;
        for (const Ptr<QuestChallengeMissionLogModel>& log : QuestLogSaveData::Load().ChallengeMissionLogs()) {
            EXPECT_EQ(log->AreaId, AREA_ID);
            // The entry carries the bonus challenge's id, 31, and not the 77 that the mission was
            // made with as its gimmick id.
            EXPECT_EQ(log->MissionId, 31);
            logged.push_back(log->Result);
        }
        return logged;
    }

    Handle<QuestEventManager> events;
    Handle<Character> player;
    Ptr<DungeonPartArea> area;
    Ptr<DungeonChallengeMissionViewer> viewer;
    std::vector<std::string> results;
};

TEST_F(ChallengeMissionTest, EachTaskKindIsMetOrBrokenByWhatItWatches) {
    struct Case {
        const char* name;
        std::vector<std::pair<Task, int>> tasks;
        // The fixture is passed in, so the table can hold lambdas that capture nothing.
        std::function<void(ChallengeMissionTest&)> play;
        const char* result;
        QuestLogResultType logged;
    };
    // None of these plays comes near the 60 second limit, so each result is brought about by an
    // event. No-skill and no-damage hold as long as nothing happens; clearing the room is what
    // ends them in success, while a breach fails them at once. Defeats 0.2 seconds apart count as
    // together and 1 second apart do not, and then no enemy is left to try again with. The
    // unlisted kind 9 is paired with a task that can end the mission.
    const Case cases[] = {
        {"all defeated",
         {{Task::DefeatAllEnemies, 0}},
         [](auto& t) { t.Defeat(), t.Defeat(); },
         "success",
         QuestLogResultType::Clear},
        {"a tap attack is no skill",
         {{Task::NoSkill, 0}},
         [](auto& t) { t.Skill(ComboCommandType::Tap), t.Defeat(), t.Defeat(); },
         "success",
         QuestLogResultType::Clear},
        {"a flick skill breaks no-skill",
         {{Task::NoSkill, 0}},
         [](auto& t) { t.Skill(ComboCommandType::FlickLeft); },
         "failure",
         QuestLogResultType::Fail},
        {"a flinch is no damage",
         {{Task::NoDamageTaken, 0}},
         [](auto& t) { t.Hit(30, true), t.Defeat(), t.Defeat(); },
         "success",
         QuestLogResultType::Clear},
        {"damage breaks no-damage",
         {{Task::NoDamageTaken, 0}},
         [](auto& t) { t.Hit(1); },
         "failure",
         QuestLogResultType::Fail},
        {"two defeats together",
         {{Task::DefeatMultipleEnemies, 2}},
         [](auto& t) { t.Defeat(), RunSeconds(0.2), t.Defeat(); },
         "success",
         QuestLogResultType::Clear},
        {"two defeats apart",
         {{Task::DefeatMultipleEnemies, 2}},
         [](auto& t) { t.Defeat(), RunSeconds(1), t.Defeat(); },
         "failure",
         QuestLogResultType::Fail},
        {"a kind outside the list counts as met",
         {{static_cast<Task>(9), 0}, {Task::DefeatAllEnemies, 0}},
         [](auto& t) { t.Defeat(), t.Defeat(); },
         "success",
         QuestLogResultType::Clear},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One fixture serves the whole table, so the enemy count, the saved log and the results of
        // the case before are cleared ahead of the next mission.
        area->SetAreaRemainedEnemyCount(2);
        QuestLogSaveData::ResetSaveData();
        results.clear();
        const auto mission = Run(test.tasks);
        test.play(*this);
        // No frame runs after the play, so the outcome has to be there as soon as the last event
        // returns.
        EXPECT_EQ(results, std::vector<std::string>{test.result});
        EXPECT_TRUE(mission->IsFinished());
        EXPECT_TRUE(viewer->IsCompleted);
        EXPECT_EQ(viewer->IsSucceed, std::string(test.result) == "success");
        EXPECT_EQ(Logged(), std::vector<QuestLogResultType>{test.logged}) << "one log entry per mission";
        // A finished mission hears nothing more.
        Defeat();
        Skill(ComboCommandType::FlickLeft);
        // More defeats and a skill add no second result, whichever way the mission ended.
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(ChallengeMissionTest, TheTimeLimitSucceedsOnlyWithEveryTaskMet) {
    const auto untouched = Run({{Task::NoSkill, 0}}, 10);
    EXPECT_EQ(viewer->Timelimit(), 10);
    EXPECT_TRUE(viewer->HasTime());
    // Half a second beyond the limit of 10, with both enemies still standing.
    RunSeconds(10.5);
    EXPECT_EQ(results, std::vector<std::string>{"success"}) << "no skill used up to the end";
    EXPECT_FALSE(viewer->HasTime());

    // The log is emptied so that the next check sees the second mission's entry alone. The enemy
    // count needs no reset, as the first mission left it at 2.
    QuestLogSaveData::ResetSaveData();
    results.clear();
    const auto unfinished = Run({{Task::DefeatAllEnemies, 0}}, 10);
    // One of the two enemies falls, so the task is begun but not met when time runs out.
    Defeat();
    RunSeconds(10.5);
    EXPECT_EQ(results, std::vector<std::string>{"failure"});
    // The callback is the same as for a broken task; it is the log that tells TimeOut from Fail.
    EXPECT_EQ(Logged(), std::vector<QuestLogResultType>{QuestLogResultType::TimeOut});
    // 2 at the start less the one defeated leaves 1, while the whole count keeps the starting
    // number.
    EXPECT_EQ(viewer->ProgressInfo->RemainingCountData.RemainingTargetCount, 1);
    EXPECT_EQ(viewer->ProgressInfo->RemainingCountData.WholeCount, 2);
}

TEST_F(ChallengeMissionTest, TheViewerOfAMissionWithoutTextShowsTheStandInTitle) {
    // The model is left as it is made, with neither description nor tasks.
    DungeonBonusChallengeModel challenge;
    const auto mission = Make<DungeonChallengeMissionProccessor>(challenge, 1, ChallengeMissionDifficulty::S, area, 30);
    // The mission was not even made ready: title and difficulty can be read before it runs.
    const auto view = Make<DungeonChallengeMissionViewer>(mission, AREA_ID);
    EXPECT_EQ(view->Title, DungeonChallengeMissionViewer::NO_TITLE);
    ChallengeMissionDifficulty difficulty{};
    EXPECT_TRUE(view->TryGetDifficulty(difficulty));
    EXPECT_EQ(difficulty, ChallengeMissionDifficulty::S);
    // A viewer without a mission returns false but still writes its answer: the S from above is
    // replaced by C, so the argument does not keep its old value.
    EXPECT_FALSE(Make<DungeonChallengeMissionViewer>()->TryGetDifficulty(difficulty));
    EXPECT_EQ(difficulty, ChallengeMissionDifficulty::C);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// Takes four missions out by turns, in list order or by kind of room. In each case the mission has
// to leave the list and the count together, or a later call would hand it out twice.
TEST(ChallengeMissionProvider, HandsOutInOrderOrByRoomAndKeepsTheListsInStep) {
    WireArray<Ptr<DungeonLayoutChallengeMissionModel>> missions;
    // The two MidBoss missions, at 1 and 3, count for the boss room; None at 0 and Boss at 2 make
    // up the normal count.
    for (const DungeonEnemyClass enemy :
         {DungeonEnemyClass::None, DungeonEnemyClass::MidBoss, DungeonEnemyClass::Boss, DungeonEnemyClass::MidBoss}) {
        const auto mission = Make<DungeonLayoutChallengeMissionModel>();
        mission->EnemyClass = enemy;
        missions.push_back(mission);
    }
    DungeonChallengeMissionProvider provider(missions);
    EXPECT_EQ(provider.BossRoomMissionCount(), 2) << "a mid boss's mission belongs in the boss room";
    EXPECT_EQ(provider.NormalMissionCount(), 2);

    // Takes the front of the list whatever its kind. Here that is a normal one, so the normal
    // count falls from 2 to 1.
    EXPECT_EQ(provider.PopMission(), missions[0]);
    EXPECT_EQ(provider.NormalMissionCount(), 1);
    // Skips missions[2], which is of the other kind, only in the sense that it takes the first
    // boss room mission it finds; order within a kind is kept.
    EXPECT_EQ(provider.GetBossRoomMissionAndRemove(), missions[1]);
    // 4 less the two handed out, one by each way of asking.
    EXPECT_EQ(provider.MissionList()->size(), 2u);
    EXPECT_EQ(provider.PopMission(), missions[2]);
    // missions[2] was the last normal one, so this gives null although a boss room mission is
    // still in the list.
    EXPECT_EQ(provider.GetNormalMissionAndRemove(), nullptr);
    EXPECT_EQ(provider.GetBossRoomMissionAndRemove(), missions[3]);
    EXPECT_EQ(provider.PopMission(), nullptr);

    // With nothing to hand out the list itself is null, not an empty one, so callers test it
    // before use; counting and popping still work.
    DungeonChallengeMissionProvider none({});
    EXPECT_FALSE(none.MissionList());
    EXPECT_EQ(none.BossRoomMissionCount(), 0);
    EXPECT_EQ(none.PopMission(), nullptr);
}

} // namespace
} // namespace Velk
