/*
 * Places bonus challenges and a challenge mission gimmick in a room with two doors, one back
 * towards the start and one to a reward room, and checks which door stands open after each
 * outcome. The gimmick owns the mission: BeginInteraction() starts it, and its success or failure
 * events come back to the gimmick, which moves the doors. Success opens both, failure opens the
 * room and shuts the reward, and a challenge that cannot be played shuts the reward at set-up.
 * Both doors are placed open, so a shut one is the gimmick's work.
 */
#include "ingame/challenge/DungeonChallengeGimmicks.h"

#include "RoomFloor.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "ingame/challenge/DungeonChallengeMissionProccessor.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestLogSaveData.h"

namespace Velk {
namespace {

using namespace RoomTests;

constexpr int ROOM_DOOR = 11;
constexpr int REWARD_DOOR = 13;
constexpr int CHALLENGE_GIMMICK = 30;
// Worked out from the quest and the number that PlaceChallenge() places under, so the id in the
// progress record names that very gimmick.
const uint64_t CHALLENGE_GIMMICK_ID = GimmickSetting::GetQuestGimmickID(QUEST, 1, CHALLENGE_GIMMICK);

/// The floor lists bonus challenge 31, a task-less one; `activated` says the server has it activated already.
std::string ProgressWith(bool activated) {
    // Gives an empty list when not activated, and otherwise a list with the one id.
    return std::string(R"({"IsQuestEnter": true, "ActivatedChallengeMissionGimmickIds": [)") +
           (activated ? std::to_string(CHALLENGE_GIMMICK_ID) : "") + "]}";
}

/// The room with a door back towards the start and a door to its reward room, both open as placed, a player in the
/// room's start zone, and the quest event clock running.
struct ChallengeGimmickTest : testing::Test, RoomFloor {
    // The challenge list and the progress go to the base constructor, because the floor has to
    // hold them before a gimmick is placed and reads them.
    explicit ChallengeGimmickTest(bool activated = false)
        : RoomFloor(R"(, "DungeonBonusChallenges": [{"DungeonBonusChallengeId": 31, "Description": "Clear the room"}])",
                    ProgressWith(activated)) {
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
        // Saved quest logs are not part of the fixture, so entries from an earlier test are
        // dropped here.
        QuestLogSaveData::ResetSaveData();
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Unit1")->AddComponent<Character>();
        // One unit right of the room's centre at x = 20 and well within its range of 4, so
        // position is not what makes a begin fail in these tests.
        player->GetTransform()->SetPosition({21, 0, 1});
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        roomDoor = PlaceDoor(ROOM_DOOR, {10, 0, 0});
        rewardDoor = PlaceDoor(REWARD_DOOR, {30, 0, 0});
    }

    // Places either kind of challenge with the same range, 20 second limit and doors; `idField`
    // carries the one JSON field that differs. TObject has to be the component that `type`
    // creates. The door ids are written out in the text and must stay in step with ROOM_DOOR and
    // REWARD_DOOR.
    template <class TObject>
    Handle<TObject> PlaceChallenge(GimmickType type, const std::string& idField) {
        const Handle<GimmickSetting> placed =
            Place(CHALLENGE_GIMMICK, type,
                  R"({"Range": {"x": 4, "y": 2, "z": 4}, "TimeLimit": 20, "RewardDoorIds": [13], "DoorIds": [11], )" +
                      idField + "}",
                  {20, 0, 0});
        // The gimmick sets itself up over the next frames, so its doors and mission are looked at
        // after these.
        RunFrames(3);
        return placed ? placed->GetSceneObject()->GetComponent<TObject>() : nullptr;
    }
    // 31 is the id the floor lists; another number gives a challenge the floor does not know.
    Handle<DungeonBonusChallengeGimmickObject> PlaceBonus(int challengeId = 31) {
        return PlaceChallenge<DungeonBonusChallengeGimmickObject>(
            GimmickType::DungeonBonusChallenge, "\"DungeonBonusChallengeId\": " + std::to_string(challengeId));
    }

    Handle<QuestEventManager> events;
    Handle<Character> player;
    Handle<DoorGimmickObject> roomDoor;
    Handle<DoorGimmickObject> rewardDoor;
};

// A fixture of its own, because the activated ids are fixed when the floor is built and cannot be
// switched from within a test.
struct ActivatedChallengeTest : ChallengeGimmickTest {
    ActivatedChallengeTest() : ChallengeGimmickTest(true) {}
};

TEST_F(ChallengeGimmickTest, ALiveChallengeShutsTheRoomForItsCountDownAndOpensBothWaysOnSuccess) {
    ASSERT_TRUE(roomDoor && rewardDoor);
    AddGroup(4);
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge);
    ASSERT_TRUE(challenge->IsInitialized());
    ASSERT_TRUE(challenge->MissionProccessor());
    EXPECT_FALSE(area()->IsPopEnemyAtEntered()) << "the mission's start pops the room's enemies";
    EXPECT_EQ(challenge->RewardDoors(), std::vector<Handle<DoorGimmickObject>>{rewardDoor});
    EXPECT_EQ(challenge->Doors(), std::vector<Handle<DoorGimmickObject>>{roomDoor});

    EXPECT_TRUE(challenge->CanInteractByParam(player));
    // The count-down begins within this call, so the mission is running and the doors are shut
    // with no frame in between.
    challenge->BeginInteraction(player, false);
    EXPECT_TRUE(challenge->MissionProccessor()->IsRunningState());
    EXPECT_FALSE(roomDoor->IsOpen() || rewardDoor->IsOpen()) << "the count-down shuts the room";
    EXPECT_TRUE(area()->IsClosed);
    EXPECT_FALSE(challenge->CanInteractByParam(player)) << "in single play a running mission takes no second entry";

    // Count-down, then the limit of 20 seconds, then one to spare. The enemies are never touched:
    // with no task to miss, running out of time is a success.
    RunSeconds(DungeonChallengeMissionProccessor::GetStartWaitTime() + 21);
    EXPECT_FALSE(challenge->MissionProccessor()) << "the completed mission is forgotten";
    EXPECT_TRUE(roomDoor->IsOpen());
    EXPECT_TRUE(rewardDoor->IsOpen()) << "a task-less mission is met when its time is up";
    EXPECT_FALSE(area()->IsClosed);
    EXPECT_FALSE(challenge->CanInteractByParam(player)) << "a completed challenge never starts again";
}

TEST_F(ChallengeGimmickTest, AFailureOpensTheRoomAndShutsTheRewardRoomForGoodOnce) {
    AddGroup(4);
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge && challenge->MissionProccessor());
    challenge->BeginInteraction(player, false);
    // Raised by hand, this reaches the gimmick's handler directly and spares the test a mission
    // that really fails.
    challenge->MissionProccessor()->onFailedMission();
    EXPECT_TRUE(roomDoor->IsOpen());
    EXPECT_FALSE(rewardDoor->IsOpen());
    EXPECT_TRUE(challenge->IsDeactivated());
    // Opened by hand so that a second shutting would show; the doors were shut once already by the
    // failure.
    rewardDoor->Open();
    challenge->DeactivateDoorsToRewardRoom();
    EXPECT_TRUE(rewardDoor->IsOpen()) << "a later call does nothing more";
}

TEST_F(ChallengeGimmickTest, EnteringARoomWhoseEnemiesAreGoneShutsTheRewardRoomWithoutAMission) {
    // No group was added, so the area has no enemies when the player enters.
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge && challenge->MissionProccessor());
    challenge->BeginInteraction(player, false);
    // The mission exists but was never started, which is why the room door stays open while the
    // reward door shuts.
    EXPECT_TRUE(challenge->MissionProccessor()->IsReadyState());
    EXPECT_FALSE(rewardDoor->IsOpen());
    EXPECT_TRUE(roomDoor->IsOpen());
}

TEST_F(ChallengeGimmickTest, AChallengeTheFloorDoesNotListIsSpent) {
    // 77 is not on the floor's list, so there is no challenge to build a mission from and the
    // gimmick is spent from the start.
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus(77);
    ASSERT_TRUE(challenge);
    EXPECT_FALSE(challenge->IsInitialized());
    EXPECT_FALSE(challenge->MissionProccessor());
    EXPECT_FALSE(rewardDoor->IsOpen());
    EXPECT_TRUE(roomDoor->IsOpen());
    EXPECT_FALSE(challenge->CanInteractByParam(player));
}

TEST_F(ActivatedChallengeTest, AChallengeTheServerHasActivatedShutsItsRewardRoomAndLeavesTheRoomOpen) {
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge);
    EXPECT_FALSE(challenge->MissionProccessor());
    EXPECT_TRUE(challenge->IsDeactivated());
    EXPECT_FALSE(rewardDoor->IsOpen());
    EXPECT_TRUE(roomDoor->IsOpen());
}

TEST_F(ChallengeGimmickTest, AChallengeMissionGimmickCanNeverBeEntered) {
    // With enemies in the room and the player in range, neither can be the reason why entry is
    // refused below.
    AddGroup(4);
    const Handle<DungeonChallengeMissionGimmickObject> mission =
        PlaceChallenge<DungeonChallengeMissionGimmickObject>(GimmickType::DungeonChallengeMission, R"("MissionId": 5)");
    ASSERT_TRUE(mission);
    // Set-up does finish for this kind, unlike for an unlisted challenge, but it makes no mission
    // and shuts the reward door.
    EXPECT_TRUE(mission->IsInitialized());
    EXPECT_FALSE(mission->MissionProccessor());
    EXPECT_FALSE(rewardDoor->IsOpen());
    EXPECT_TRUE(roomDoor->IsOpen());
    EXPECT_FALSE(mission->CanInteractByParam(player));
}

TEST_F(ChallengeGimmickTest, DestroyingARunningChallengeEndsItsMissionAndMovesNoDoor) {
    AddGroup(4);
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge && challenge->MissionProccessor());
    // A pointer of the test's own keeps the mission alive, so its state can be read once the
    // gimmick is gone.
    const Ptr<DungeonChallengeMissionProccessor> mission = challenge->MissionProccessor();
    challenge->BeginInteraction(player, false);
    // Destruction is carried out over the following frames. The doors were shut by the count-down
    // and have to stay so, as nobody completed the challenge.
    Destroy(challenge->GetSceneObject());
    RunFrames(2);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(roomDoor->IsOpen() || rewardDoor->IsOpen());
}

TEST_F(ChallengeGimmickTest, ARestoredSuccessOpensBothWaysWithoutAMissionRun) {
    AddGroup(4);
    const Handle<DungeonBonusChallengeGimmickObject> challenge = PlaceBonus();
    ASSERT_TRUE(challenge);
    // The room door would be open anyway as placed; shutting it first makes its opening the work
    // of the restore.
    challenge->CloseRoom();
    challenge->RestoreChallengeMission(100, 105, true);
    EXPECT_TRUE(roomDoor->IsOpen() && rewardDoor->IsOpen());
    EXPECT_FALSE(challenge->MissionProccessor());
}

// Needs no floor, since the rule reads nothing but the part's model data. The accepted case is a
// normal room with 2 gates, and each refused one differs from it in a single point: gate count,
// category or type.
TEST(ChallengeSettings, AChallengeFitsANormalRoomOfMoreThanOneGate) {
    const auto part = [](DungeonPartCategory category, DungeonPartType type, int gates) {
        const auto model = Make<DungeonPartModelData>();
        model->m_Category = category;
        model->m_Type = type;
        // Empty gates are enough here: it is their number that is varied.
        model->m_Gates.resize(static_cast<std::size_t>(gates));
        DungeonPartData data;
        data.m_ModelData = model;
        return DungeonBonusChallengeGimmickSetting::IsInstallableGimmickPart(data);
    };
    EXPECT_TRUE(part(DungeonPartCategory::Normal, DungeonPartType::Room, 2));
    EXPECT_FALSE(part(DungeonPartCategory::Normal, DungeonPartType::Room, 1));
    EXPECT_FALSE(part(DungeonPartCategory::Boss, DungeonPartType::Room, 2));
    EXPECT_FALSE(part(DungeonPartCategory::Normal, DungeonPartType::Path, 2));
}

} // namespace
} // namespace Velk
