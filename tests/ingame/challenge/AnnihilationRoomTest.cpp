/*
 * Puts an annihilation room between two doors on the test floor and follows it from Ready through
 * Progress to Finish, checking doors, area flags and events on the way. PlaceRoom() brings the
 * room to Ready; a test then starts or shuts it and, where it needs a clear, raises the area's
 * onHpEmptyAllEnemies by hand instead of fighting. Room, area and doors act on one another: the
 * room closes the area and shuts the doors, and the area's event makes the room open them again.
 */
#include "ingame/challenge/DungeonAnnihilationGimmick.h"

#include "RoomFloor.h"
#include "actors/character/Character.h"
#include "engine/physics/Physics.h"
#include "ingame/LayerDefine.h"
#include "presentation/camera/CameraParameter.h"
#include "presentation/camera/FollowCamera.h"

namespace Velk {
namespace {

using namespace RoomTests;

constexpr int DOOR_BACK = 11;
constexpr int DOOR_ON = 12;

/// The floor with the doors of the room at its two gates.
struct AnnihilationRoomTest : testing::Test, RoomFloor {
    // The doors go in before a test calls PlaceRoom(), so the ids 11 and 12 name doors that exist
    // when the room looks them up.
    AnnihilationRoomTest() {
        doorBack = PlaceDoor(DOOR_BACK, {10, 0, 0});
        doorOn = PlaceDoor(DOOR_ON, {30, 0, 0});
    }

    /// The room of area 2 whose zone is 8 by 8 around its centre, over those doors, once its set-up has run.
    Handle<DungeonAnnihilationGimmickObject> PlaceRoom(const std::string& doorIds = "[11, 12]") {
        const Handle<GimmickSetting> placed =
            Place(20, GimmickType::DungeonAnnihilation,
                  R"({"Range": {"x": 4, "y": 2, "z": 4}, "DefeatGroupId": 5, "DoorIds": )" + doorIds + "}", {20, 0, 0});
        // An empty handle goes back to the test, whose ASSERT_TRUE(room) stops it before anything
        // is called on the room.
        if (!placed)
            return nullptr;
        const Handle<DungeonAnnihilationGimmickObject> room =
            placed->GetSceneObject()->GetComponent<DungeonAnnihilationGimmickObject>();
        dungeon->InitializeEnemies();
        // Ready is reached over frames, not within Place(), so Doors() and the start calls are
        // left until after this wait. A wait that fails is recorded here, and the handle is
        // returned all the same.
        EXPECT_TRUE(
            RunUntil([room] { return room->CurrentState() == DungeonAnnihilationGimmickObject::State::Ready; }));
        return room;
    }

    Handle<DoorGimmickObject> doorBack;
    Handle<DoorGimmickObject> doorOn;
};

TEST_F(AnnihilationRoomTest, ARoomTakesItsDoorsShutsWithThemAndOpensOnceWhenItsEnemiesAreGone) {
    ASSERT_TRUE(doorBack && doorOn);
    AddGroup(4);
    // Doors() keeps the order and length of the id list: 99 finds nothing, yet door 12 stays at
    // index 2 rather than moving up to 1.
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom("[11, 99, 12]");
    ASSERT_TRUE(room);
    ASSERT_EQ(room->Doors().size(), 3U);
    EXPECT_EQ(room->Doors()[0], doorBack);
    EXPECT_FALSE(room->Doors()[1]) << "an id that names no door leaves its slot empty";
    EXPECT_EQ(room->Doors()[2], doorOn);
    EXPECT_TRUE(doorBack->CanOpen() && doorOn->CanOpen()) << "only a boss room locks the way back";
    EXPECT_FALSE(area()->IsPopEnemyAuto()) << "the room pops its enemies itself";

    int started = 0;
    int annihilated = 0;
    room->onStartMission.Add([&] { ++started; });
    room->onAnnihilate.Add([&] { ++annihilated; });
    // No frame runs between this call and the checks below, so the event, the closed area and the
    // shut doors must all be in place when it returns.
    room->ActivateGimmick();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(room->IsClosing());
    EXPECT_TRUE(area()->IsClosed);
    EXPECT_FALSE(doorBack->IsOpen() || doorOn->IsOpen());

    // Raised twice in a row: the first moves the room to Finish, and the second has to find it
    // there and neither count nor open anything again.
    area()->onHpEmptyAllEnemies();
    area()->onHpEmptyAllEnemies();
    EXPECT_EQ(annihilated, 1) << "a room is cleared once";
    EXPECT_TRUE(room->IsAnnihilated());
    EXPECT_EQ(room->CurrentState(), DungeonAnnihilationGimmickObject::State::Finish);
    EXPECT_FALSE(room->IsClosing());
    EXPECT_FALSE(area()->IsClosed);
    EXPECT_TRUE(doorBack->IsOpen() && doorOn->IsOpen());
    EXPECT_TRUE(area()->IsPopEnemyAuto());

    // Restoring is another way into the room, and it has to respect Finish as well.
    room->RestoreInteract();
    EXPECT_EQ(started, 1) << "a cleared room never starts again";
    EXPECT_FALSE(room->IsClosing());
}

TEST_F(AnnihilationRoomTest, TheCameraStaysOnTheNearSideOfADoorTheRoomShuts) {
    ASSERT_TRUE(doorBack);
    AddGroup(4);
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom();
    ASSERT_TRUE(room);
    // The follow camera's obstacle cast from 3 units before the door straight through it, at a body's height.
    const Handle<Transform> door = doorBack->GetTransform();
    CameraTransform record;
    record.horizontalRot = Quaternion::LookRotation(door->Forward());
    const auto cast = [&] {
        // Hands the leaf's latest movement to the physics scene first; without it the cast could
        // meet the collider where it stood before.
        Physics::SyncTransforms();
        return FollowCamera::GetBlockingObjectDistance(door->Position() - door->Forward() * 3 + Vector3(0, 1.6f, 0),
                                                       record, 6);
    };
    // The leaf needs time to sink, so the cast waits for it to arrive.
    RunSeconds(1);
    EXPECT_FALSE(cast().second) << "an open door's leaf has sunk out of the way";

    room->ActivateGimmick();
    ASSERT_FALSE(doorBack->IsOpen());
    // IsOpen() turned false at once, but the leaf still has to travel up into the ray.
    RunSeconds(1);
    const auto [distance, collider] = cast();
    ASSERT_TRUE(collider) << "a shut door stops the camera";
    EXPECT_EQ(collider->GetSceneObject()->Layer(), LayerDefine::Obstacles) << "and cuts it short at once, as a wall";
    // The cast starts 3 units before the door's centre and is 6 long, so it would run 3 units past
    // it. Accepting 2.5 to 3.1 means the hit is the leaf itself and not something further on.
    EXPECT_NEAR(distance, 2.8f, 0.3f);
}

TEST_F(AnnihilationRoomTest, ABossRoomKeepsTheDoorTowardsTheStartShutAfterItsClear) {
    ASSERT_TRUE(doorBack && doorOn);
    // A group made with 100 gives the area a boss pop setting; the next test passes 200 and gets a
    // mid boss.
    AddGroup(5, 100);
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom();
    ASSERT_TRUE(room);
    EXPECT_TRUE(area()->HasBossPopSetting);
    EXPECT_FALSE(doorBack->CanOpen()) << "the way back to the start";
    EXPECT_TRUE(doorOn->CanOpen()) << "the way on leads to no start";
    EXPECT_TRUE(room->PreparedBossBattle()) << "the fog waits over the boss group's pop point";

    // Doors stand open when placed, so the room is shut first; otherwise an open doorOn after the
    // clear would prove nothing.
    room->CloseRoom();
    area()->onHpEmptyAllEnemies();
    EXPECT_FALSE(doorBack->IsOpen());
    EXPECT_TRUE(doorOn->IsOpen());
}

TEST_F(AnnihilationRoomTest, ABossRoomWithAMidBossAndOneDoorLeavesThatDoorFree) {
    ASSERT_TRUE(doorBack);
    AddGroup(5, 200);
    // With id 11 alone the room has a single door, and the one that the boss group locked in the
    // test before can be opened here.
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom("[11]");
    ASSERT_TRUE(room);
    EXPECT_TRUE(area()->HasMidBoss());
    EXPECT_TRUE(doorBack->CanOpen());
}

TEST_F(AnnihilationRoomTest, ThePlayerStartsTheRoomFromInsideItsZoneWhileItHoldsEnemies) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom();
    ASSERT_TRUE(room);
    player->GetTransform()->SetPosition({21, 0, 1});
    EXPECT_FALSE(room->CanInteractByParam(player)) << "no enemies, nothing to start";
    // The group arrives after the room is Ready, so the answer must come from the area's enemies
    // at the time of the call, not from a value kept at set-up.
    AddGroup(4);
    EXPECT_TRUE(room->CanInteractByParam(player));
    // The zone reaches 4 units either way from x = 20, that is from 16 to 24: 21 is inside and 25
    // is one unit out. z stays at 1, so x alone decides.
    player->GetTransform()->SetPosition({25, 0, 1});
    EXPECT_FALSE(room->CanInteractByParam(player)) << "outside the zone";
    player->GetTransform()->SetPosition({21, 0, 1});

    int started = 0;
    room->onStartMission.Add([&] { ++started; });
    // The flag marks a remote start: it shuts the room and moves it to Progress but does not use
    // up the local player's own begin.
    room->BeginInteraction(player, true);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(room->CurrentState(), DungeonAnnihilationGimmickObject::State::Progress);
    EXPECT_TRUE(room->CanInteractByParam(player)) << "a remote start leaves the local player a begin of its own";
    // The local begin raises no second start; what it changes is that this player can no longer
    // interact.
    room->BeginInteraction(player, false);
    EXPECT_EQ(started, 1) << "the room is shut already";
    EXPECT_FALSE(room->CanInteractByParam(player));
}

TEST_F(AnnihilationRoomTest, TheMissionTextNamesTheOneEnemyLeft) {
    // The message is built from the area alone, so this test places no room.
    EXPECT_EQ(DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area()),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies))
        << "none left";
    // Were the two texts the same, the comparisons around this one could not tell which was
    // chosen.
    EXPECT_NE(TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickSingleEnemy));
    AddGroup(4);
    area()->SetAreaRemainedEnemyCount(1);
    const std::string single = DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area());
    // The enemy's name is worked into the text, so it is searched for rather than compared as a
    // whole.
    EXPECT_NE(single.find("Thornback"), std::string::npos) << single;
    AddGroup(6);
    area()->SetAreaRemainedEnemyCount(2);
    EXPECT_EQ(DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area()),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies));
}

} // namespace
} // namespace Velk
