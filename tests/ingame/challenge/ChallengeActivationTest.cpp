/*
 * Starts a challenge mission in multi play and then in single play and counts the activation
 * requests that reach the development server. StartMission() sets up play in the given mode, takes
 * the mission through Ready() and its count-down, and lets traffic settle; ActivationsSent() then
 * unpacks what the server recorded. The mode has to be in force before the mission starts, since
 * it decides whether a request goes out.
 */
#include "RoomFloor.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/record/RecordWire.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "net/endpoints/quests/QuestApis.h"
#include "support/services/NetworkTest.h"

namespace Velk {
namespace {

using namespace RoomTests;

constexpr uint64_t MISSION_GIMMICK_ID = 9031;

/// The room floor on a dungeon map, signed in to the development server, with the quest event clock running.
struct ChallengeActivationTest : NetworkTest, RoomFloor {
    ChallengeActivationTest() : RoomFloor("", R"({"IsQuestEnter": true})", MapType::Dungeon) {
        Register();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    }

    /// Starts a task-less mission in the room once play runs in `mode`.
    void StartMission(InGameMode mode) {
        inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        inGame->StartRoutine(inGame->Setup(Make<InGameSetupSequence>(mode)));
        // The set-up runs as a routine, so it gets two frames before the mode is read.
        RunFrames(2);
        // ASSERT_* needs a void method, and a failure returns to the test body instead of ending
        // the test.
        ASSERT_EQ(inGame->Mode(), mode);
        DungeonBonusChallengeModel challenge;
        challenge.DungeonBonusChallengeId = 31;
        mission = Make<DungeonChallengeMissionProccessor>(challenge, MISSION_GIMMICK_ID, ChallengeMissionDifficulty::B,
                                                          area(), 20);
        mission->Ready();
        mission->CountdownStart();
        // The limit is the count-down's own length plus 2 seconds of slack.
        ASSERT_TRUE(RunUntil(
            [this] { return mission->State() == DungeonChallengeMissionProccessor::ChallengeState::InProgress; },
            DungeonChallengeMissionProccessor::GetStartWaitTime() + 2));
        // A request sent at the change to InProgress needs time to arrive before it is counted.
        Settle();
    }

    /// The mission gimmick ids of the activation requests the server received.
    std::vector<uint64_t> ActivationsSent() const {
        std::vector<uint64_t> ids;
        for (const DevServer::Request& request : server.Requests("/api/quest/activate-challenge-mission")) {
            // The recorded body is packed binary held as chars; the span views it as bytes in
            // place, without a copy.
            const std::span bytes(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size());
            ids.push_back(UnpackRecord<QuestActivateChallengeMissionRequest>(bytes)->ChallengeMissionGimmickId);
        }
        return ids;
    }

    Handle<QuestEventManager> events;
    Handle<InGameManager> inGame;
    Ptr<DungeonChallengeMissionProccessor> mission;
};

TEST_F(ChallengeActivationTest, AMissionsStartIsReportedToTheServerInSinglePlayOnly) {
    ASSERT_TRUE(area());
    StartMission(InGameMode::Multi);
    EXPECT_TRUE(ActivationsSent().empty()) << "multi play sends no activation";

    // The old mission and play manager go before the next pair is made. The server's list is not
    // cleared, so finding exactly one id afterwards also shows that nothing came late from the
    // multi run.
    mission = nullptr;
    DestroyImmediately(inGame->GetSceneObject());
    StartMission(InGameMode::Single);
    EXPECT_EQ(ActivationsSent(), std::vector<uint64_t>{MISSION_GIMMICK_ID}) << "sent once, for the mission's gimmick";

    mission->Finish();
    EXPECT_EQ(ActivationsSent().size(), 1U) << "the end sends nothing";
}

} // namespace
} // namespace Velk
