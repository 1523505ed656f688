/*
 * Builds a floor of three connected rooms through the map's own dungeon build, then lets tests put
 * gimmicks, doors and enemy groups into the middle one. `Installations` lists the rooms and their
 * gate links, and a template source hands the build the same in-memory room for each part. The
 * constructor runs frames until the map is ready and again until the build reports back, so the
 * helpers find a finished floor. Ids have to agree across the records: part 501, quest 3 and floor
 * 1 are each written in more than one place.
 */
#pragma once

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
#include "support/game/SampleMap.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk::RoomTests {

using namespace Testing;

// The stage record spells this 3 out in its JSON, so the two have to change together.
constexpr int QUEST = 3;
constexpr int START_AREA = 1;
// Written as a plain 2 in the gate links and in the JSON of `AddGroup` as well.
constexpr int ROOM_AREA = 2;
constexpr int FAR_AREA = 3;

/// A room of half size 10 with gates west and east.
inline Ptr<SceneObject> RoomTemplate(uint64_t id) {
    const auto model = Make<DungeonPartModelData>();
    model->m_VisualId = 1;
    model->m_Category = DungeonPartCategory::Normal;
    model->m_Type = DungeonPartType::Room;
    model->m_Bounds = {10, 5, 10};
    // The position in this list is the `GateNo` of the installations: 0 is the west gate at x -10,
    // turned by 270, and 1 is the east gate at x 10, turned by 90.
    model->m_Gates = {{{-10, 0, 0}, 270, DungeonGateType::Normal}, {{10, 0, 0}, 90, DungeonGateType::Normal}};
    const auto data = Make<DungeonPartData>();
    data->m_Id = id;
    data->m_ModelData = model;
    const Handle<SceneObject> live = SceneObject::Create("Room" + std::to_string(id));
    live->AddComponent<DungeonParts>()->SetPartsData(data);
    // The part is put together on a live object, copied as a template and the live one destroyed
    // at once, so it does not stand in the scene as a room of its own.
    Ptr<SceneObject> copy = CopyAsTemplate(*live);
    DestroyImmediately(live);
    return copy;
}

/// Three rooms in a row from the start: 1 at x 0, the room 2 at x 20, and 3 at x 40, which leads nowhere.
inline std::string Installations() {
    // `gates` is pasted in as finished JSON, without its brackets. The start area alone gets the
    // entrance flag.
    const auto room = [](int area, int x, const std::string& gates) {
        return "{\"AreaId\": " + std::to_string(area) + ", \"Position\": {\"x\": " + std::to_string(x) +
               ", \"y\": 0, \"z\": 0}, \"DungeonPartId\": 501, \"DungeonPartName\": \"room\", \"VisualId\": 1, "
               "\"GateConnections\": [" +
               gates + "]" + (area == START_AREA ? ", \"IsFloorEntrance\": true" : "") + "}";
    };
    // Each link is written from both sides. Rooms lie 20 apart, twice the half size of 10, so
    // linked gates meet: the east gate of area 1 is at 0 + 10 = 10 and the west gate of area 2 at
    // 20 - 10 = 10.
    return room(START_AREA, 0, R"({"GateNo": 1, "PartnerAreaId": 2, "PartnerGateNo": 0})") + "," +
           room(ROOM_AREA, 20,
                R"({"GateNo": 0, "PartnerAreaId": 1, "PartnerGateNo": 1}, )"
                R"({"GateNo": 1, "PartnerAreaId": 3, "PartnerGateNo": 0})") +
           "," + room(FAR_AREA, 40, R"({"GateNo": 0, "PartnerAreaId": 2, "PartnerGateNo": 1})");
}

/// The floor built by the map's own dungeon controller, in quest 3, floor 1; `floorExtra` adds to the floor record.
/// The map's record is of `mapType`.
struct RoomFloor {
    // `floorExtra` is pasted in just before the closing brace of the floor record, so text that is
    // not empty must begin with a comma, as in `, "Key": 1`. `mapType` goes to the sample map
    // alone; the build below is given `MapType::Dungeon` whatever it is.
    explicit RoomFloor(const std::string& floorExtra = "", const std::string& progress = R"({"IsQuestEnter": true})",
                       MapType mapType = MapType::Field) {
        LoadTexts();
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/System/UIManager")));
        map = StartSampleMap(mapType);
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        const auto stage = Record<QuestStageModel>(R"({"QuestId": 3, "StageType": 2, "FloorCount": 1})");
        const auto floor = Record<QuestCurrentFloorModel>(
            "{\"Floor\": 1, \"Seed\": 7, \"DungeonPartInstallations\": [" + Installations() + "]" + floorExtra + "}");
        quest->InitalizeQuest(stage, floor, nullptr, nullptr);
        const auto info = Make<DungeonGenerateInfoData>(*stage, *floor, *Record<QuestProgressModel>(progress));
        const RoutineHandle ready = map->StartRoutine(map->ReadyForBuildingDungeon(info));
        // GoogleTest's fatal ASSERT macros cannot be used in a constructor, so a wait that fails
        // is recorded as a failure and the setup goes on.
        EXPECT_TRUE(RunUntil([&] { return !ready.IsRunning(); }));
        dungeon = map->GetDungeonController();
        dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
        // Has to be in place before the build starts. It ignores which part is asked for and
        // answers with a future that is already complete; the closure keeps the template.
        dungeon->PartsInstaller()->templateSource = [template_ = RoomTemplate(501)](const auto&) {
            return Future<Ptr<SceneObject>>::FromValue(template_);
        };
        // The callback writes to this local by reference, so the wait for it belongs in the same
        // scope.
        bool built = false;
        dungeon->StartRoutine(
            dungeon->Build(info, MapType::Dungeon, {dungeon, [&built](const auto&) { built = true; }}));
        EXPECT_TRUE(RunUntil([&] { return built; }));
        assets = StartAssets();
    }

    /// Places a gimmick of quest 3's floor 1 in the room's area from its template.
    Handle<GimmickSetting> Place(int localId, GimmickType type, const std::string& param, Vector3 position) {
        const auto record = Make<GimmickModel>();
        record->GimmickId = GimmickSetting::GetQuestGimmickID(QUEST, 1, localId);
        record->GimmickType = type;
        record->AreaId = ROOM_AREA;
        record->Param = param;
        record->RelativePosition = position;
        Handle<GimmickSetting> placed;
        const RoutineHandle placing = map->StartRoutine(map->GetGimmickController()->AddCreateGimmick(
            record, {[&](Handle<GimmickSetting> setting) { placed = std::move(setting); }}));
        EXPECT_TRUE(RunUntil([&] { return !placing.IsRunning(); }));
        return placed;
    }
    Handle<DoorGimmickObject> PlaceDoor(int localId, Vector3 position) {
        const Handle<GimmickSetting> placed = Place(
            localId, GimmickType::Door, R"({"AssetName": "DG0001_door01_N01_00", "IsDefaultOpen": true})", position);
        RunFrames(2);
        // An empty result of `Place` is passed on as a null handle, which the caller should check.
        return placed ? placed->GetSceneObject()->GetComponent<DoorGimmickObject>() : nullptr;
    }

    /// A group of the room: behaviour 100 makes it a boss group.
    void AddGroup(int no, int behaviour = 0) {
        area()->AddEnemyGroups(Make<EnemyGroupState>(Record<MapEnemyGroupModel>(
            "{\"No\": " + std::to_string(no) + ", \"AreaId\": 2, \"Behavior\": " + std::to_string(behaviour) +
            R"(, "MapEnemyPopPoints": [{"RelativePosition": {"x": 1, "y": 0, "z": 2}, "EnemyUnits": [
                {"Name": "Thornback", "PopCount": 1}]}]})")));
    }
    Ptr<DungeonPartArea> area() const { return dungeon->FindPartArea(ROOM_AREA); }

    Handle<MapManager> map;
    Handle<QuestManager> quest;
    Handle<DungeonController> dungeon;
    Handle<ResourceManager> assets;
};

} // namespace Velk::RoomTests
