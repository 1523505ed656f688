#include "ingame/challenge/DungeonAnnihilationGimmick.h"

#include "actors/character/Character.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "app/systemui/UIManager.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonPartsInstaller.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"
#include "support/game/Records.h"
#include "support/game/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int QUEST = 3;
constexpr int START_AREA = 1;
constexpr int ROOM_AREA = 2;
constexpr int FAR_AREA = 3;
constexpr int DOOR_BACK = 11;
constexpr int DOOR_ON = 12;

/// A room of half size 10 with gates west and east.
Ptr<SceneObject> RoomTemplate(uint64_t id) {
    const auto model = Make<DungeonPartModelData>();
    model->m_VisualId = 1;
    model->m_Category = DungeonPartCategory::Normal;
    model->m_Type = DungeonPartType::Room;
    model->m_Bounds = {10, 5, 10};
    model->m_Gates = {{{-10, 0, 0}, 270, DungeonGateType::Normal}, {{10, 0, 0}, 90, DungeonGateType::Normal}};
    const auto data = Make<DungeonPartData>();
    data->m_Id = id;
    data->m_ModelData = model;
    const Handle<SceneObject> live = SceneObject::Create("Room" + std::to_string(id));
    live->AddComponent<DungeonParts>()->SetPartsData(data);
    Ptr<SceneObject> copy = CopyAsTemplate(*live);
    DestroyImmediately(live);
    return copy;
}

/// Three rooms in a row from the start: 1 at x 0, the room 2 at x 20, and 3 at x 40, which leads nowhere.
std::string Installations() {
    const auto room = [](int area, int x, const std::string& gates) {
        return "{\"AreaId\": " + std::to_string(area) + ", \"Position\": {\"x\": " + std::to_string(x) +
               ", \"y\": 0, \"z\": 0}, \"DungeonPartId\": 501, \"DungeonPartName\": \"room\", \"VisualId\": 1, "
               "\"GateConnections\": [" +
               gates + "]" + (area == START_AREA ? ", \"IsFloorEntrance\": true" : "") + "}";
    };
    return room(START_AREA, 0, R"({"GateNo": 1, "PartnerAreaId": 2, "PartnerGateNo": 0})") + "," +
           room(ROOM_AREA, 20,
                R"({"GateNo": 0, "PartnerAreaId": 1, "PartnerGateNo": 1}, )"
                R"({"GateNo": 1, "PartnerAreaId": 3, "PartnerGateNo": 0})") +
           "," + room(FAR_AREA, 40, R"({"GateNo": 0, "PartnerAreaId": 2, "PartnerGateNo": 1})");
}

/// The floor built by the map's own dungeon controller, in quest 3, with the doors of the room at its two gates.
struct AnnihilationRoomTest : testing::Test {
    AnnihilationRoomTest() {
        LoadTexts();
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/System/UIManager")));
        map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(
            map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 1, "Type": 2}})"), nullptr, false));
        EXPECT_TRUE(RunUntil([this] { return map->Initialized(); }));
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        const auto stage = Record<QuestStageModel>(R"({"QuestId": 3, "StageType": 2, "FloorCount": 1})");
        const auto floor = Record<QuestCurrentFloorModel>(
            "{\"Floor\": 1, \"Seed\": 7, \"DungeonPartInstallations\": [" + Installations() + "]}");
        quest->InitalizeQuest(stage, floor, nullptr, nullptr);
        const auto info =
            Make<DungeonGenerateInfoData>(*stage, *floor, *Record<QuestProgressModel>(R"({"IsQuestEnter": true})"));
        const RoutineHandle ready = map->StartRoutine(map->ReadyForBuildingDungeon(info));
        EXPECT_TRUE(RunUntil([&] { return !ready.IsRunning(); }));
        dungeon = map->GetDungeonController();
        dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
        dungeon->PartsInstaller()->templateSource = [template_ = RoomTemplate(501)](const auto&) {
            return Future<Ptr<SceneObject>>::FromValue(template_);
        };
        bool built = false;
        dungeon->StartRoutine(
            dungeon->Build(info, MapType::Dungeon, {dungeon, [&built](const auto&) { built = true; }}));
        EXPECT_TRUE(RunUntil([&] { return built; }));
        assets = StartAssets();
        doorBack = PlaceDoor(DOOR_BACK, {10, 0, 0});
        doorOn = PlaceDoor(DOOR_ON, {30, 0, 0});
    }

    Handle<DoorGimmickObject> PlaceDoor(int localId, Vector3 position) {
        const auto record = Make<GimmickModel>();
        record->GimmickId = GimmickSetting::GetQuestGimmickID(QUEST, 1, localId);
        record->GimmickType = GimmickType::Door;
        record->AreaId = ROOM_AREA;
        record->Param = R"({"AssetName": "DG0001_door01_N01_00", "IsDefaultOpen": true})";
        record->RelativePosition = position;
        Handle<GimmickSetting> placed;
        const RoutineHandle placing = map->StartRoutine(map->GetGimmickController()->AddCreateGimmick(
            record, {[&](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
        if (!placed)
            return nullptr;
        RunFrames(2);
        return placed->GetSceneObject()->GetComponent<DoorGimmickObject>();
    }

    /// The room of area 2 whose zone is 8 by 8 around its centre, over those doors, once its set-up has run.
    Handle<DungeonAnnihilationGimmickObject> PlaceRoom(const std::string& doorIds = "[11, 12]") {
        const auto record = Make<GimmickModel>();
        record->GimmickId = GimmickSetting::GetQuestGimmickID(QUEST, 1, 20);
        record->GimmickType = GimmickType::DungeonAnnihilation;
        record->AreaId = ROOM_AREA;
        record->Param = R"({"Range": {"x": 4, "y": 2, "z": 4}, "DefeatGroupId": 5, "DoorIds": )" + doorIds + "}";
        record->RelativePosition = {20, 0, 0};
        Handle<GimmickSetting> placed;
        const RoutineHandle placing = map->StartRoutine(map->GetGimmickController()->AddCreateGimmick(
            record, {[&](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
        if (!placed)
            return nullptr;
        const Handle<DungeonAnnihilationGimmickObject> room =
            placed->GetSceneObject()->GetComponent<DungeonAnnihilationGimmickObject>();
        dungeon->InitializeEnemies();
        EXPECT_TRUE(
            RunUntil([room] { return room->CurrentState() == DungeonAnnihilationGimmickObject::State::Ready; }));
        return room;
    }

    /// A group of the room: behaviour 100 makes it a boss group.
    void AddGroup(int no, int behaviour = 0) {
        area()->AddEnemyGroups(Make<EnemyGroupState>(Record<MapEnemyGroupModel>(
            "{\"No\": " + std::to_string(no) + ", \"AreaId\": 2, \"Behavior\": " + std::to_string(behaviour) +
            R"(, "MapEnemyPopPoints": [{"RelativePosition": {"x": 1, "y": 0, "z": 2}, "EnemyUnits": [
                {"Name": "Thornback", "PopCount": 1}]}]})")));
    }
    Ptr<DungeonPartArea> area() const { return dungeon->FindPartArea(ROOM_AREA); }

    Handle<ResourceManager> assets;
    Handle<MapManager> map;
    Handle<QuestManager> quest;
    Handle<DungeonController> dungeon;
    Handle<DoorGimmickObject> doorBack;
    Handle<DoorGimmickObject> doorOn;
};

TEST_F(AnnihilationRoomTest, ARoomTakesItsDoorsShutsWithThemAndOpensOnceWhenItsEnemiesAreGone) {
    ASSERT_TRUE(doorBack && doorOn);
    AddGroup(4);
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
    room->ActivateGimmick();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(room->IsClosing());
    EXPECT_TRUE(area()->IsClosed);
    EXPECT_FALSE(doorBack->IsOpen() || doorOn->IsOpen());

    area()->onHpEmptyAllEnemies();
    area()->onHpEmptyAllEnemies();
    EXPECT_EQ(annihilated, 1) << "a room is cleared once";
    EXPECT_TRUE(room->IsAnnihilated());
    EXPECT_EQ(room->CurrentState(), DungeonAnnihilationGimmickObject::State::Finish);
    EXPECT_FALSE(room->IsClosing());
    EXPECT_FALSE(area()->IsClosed);
    EXPECT_TRUE(doorBack->IsOpen() && doorOn->IsOpen());
    EXPECT_TRUE(area()->IsPopEnemyAuto());

    room->RestoreInteract();
    EXPECT_EQ(started, 1) << "a cleared room never starts again";
    EXPECT_FALSE(room->IsClosing());
}

TEST_F(AnnihilationRoomTest, ABossRoomKeepsTheDoorTowardsTheStartShutAfterItsClear) {
    ASSERT_TRUE(doorBack && doorOn);
    AddGroup(5, 100);
    const Handle<DungeonAnnihilationGimmickObject> room = PlaceRoom();
    ASSERT_TRUE(room);
    EXPECT_TRUE(area()->HasBossPopSetting);
    EXPECT_FALSE(doorBack->CanOpen()) << "the way back to the start";
    EXPECT_TRUE(doorOn->CanOpen()) << "the way on leads to no start";
    EXPECT_TRUE(room->PreparedBossBattle()) << "the fog waits over the boss group's pop point";

    room->CloseRoom();
    area()->onHpEmptyAllEnemies();
    EXPECT_FALSE(doorBack->IsOpen());
    EXPECT_TRUE(doorOn->IsOpen());
}

TEST_F(AnnihilationRoomTest, ABossRoomWithAMidBossAndOneDoorLeavesThatDoorFree) {
    ASSERT_TRUE(doorBack);
    AddGroup(5, 200);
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
    AddGroup(4);
    EXPECT_TRUE(room->CanInteractByParam(player));
    player->GetTransform()->SetPosition({25, 0, 1});
    EXPECT_FALSE(room->CanInteractByParam(player)) << "outside the zone";
    player->GetTransform()->SetPosition({21, 0, 1});

    int started = 0;
    room->onStartMission.Add([&] { ++started; });
    room->BeginInteraction(player, true);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(room->CurrentState(), DungeonAnnihilationGimmickObject::State::Progress);
    EXPECT_TRUE(room->CanInteractByParam(player)) << "a remote start leaves the local player a begin of its own";
    room->BeginInteraction(player, false);
    EXPECT_EQ(started, 1) << "the room is shut already";
    EXPECT_FALSE(room->CanInteractByParam(player));
}

TEST_F(AnnihilationRoomTest, TheMissionTextNamesTheOneEnemyLeft) {
    EXPECT_EQ(DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area()),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies))
        << "none left";
    EXPECT_NE(TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickSingleEnemy));
    AddGroup(4);
    area()->SetAreaRemainedEnemyCount(1);
    const std::string single = DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area());
    EXPECT_NE(single.find("Thornback"), std::string::npos) << single;
    AddGroup(6);
    area()->SetAreaRemainedEnemyCount(2);
    EXPECT_EQ(DungeonAnnihilationGimmickObject::CreateAnnihilationMessage(*area()),
              TextHolder::SystemTxt(TextIdSystem::AnnihilationGimmickMultiEnemies));
}

} // namespace
} // namespace Velk
