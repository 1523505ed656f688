/*
 * Measures the dungeon observer's frame and the rebuilding of a floor. For the observer, Corridor
 * builds installed rooms by hand and ObservedFloor runs an observer over them until it is settled,
 * so that a long floor can be compared with a short one. For the rebuild, a controller builds a
 * fixed floor of 20 parts, alternately from templates and from the parts stashed when the floor
 * was left. Both sides need a world that is set up first: a player unit for the observer, a loaded
 * general setting for the controller.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/futures/Future.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonObserver.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonPartsInstaller.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr float ROOM = 20;

/// A corridor of rooms to the east, each with one mesh, joined gate to gate.
std::vector<Handle<DungeonParts>> Corridor(int rooms) {
    std::vector<Handle<DungeonParts>> parts;
    for (int area = 0; area < rooms; ++area) {
        const auto model = Make<DungeonPartModelData>();
        model->m_Type = DungeonPartType::Room;
        model->m_Bounds = {ROOM / 2, 5, ROOM / 2};
        // Gate 0 is on the west side and gate 1 on the east. With rooms 20 apart, the east gate of
        // room 0 lies at x = 0 + 10 and the west gate of room 1 at 20 - 10, the same point.
        model->m_Gates = {{{-ROOM / 2, 0, 0}, 270, DungeonGateType::Normal},
                          {{ROOM / 2, 0, 0}, 90, DungeonGateType::Normal}};
        const auto data = Make<DungeonPartData>();
        data->m_Id = 1;
        data->m_ModelData = model;
        const Handle<SceneObject> object = SceneObject::Create("Room");
        SceneObject::Create("Mesh", object->GetTransform())->AddComponent<Engine::MeshRenderer>();
        const Handle<DungeonParts> part = object->AddComponent<DungeonParts>();
        part->SetPartsData(data);
        const auto install = Make<DungeonPartInstallData>();
        install->AreaId = area;
        install->Position = {ROOM * static_cast<float>(area), 0, 0};
        // Each connection gives the own gate, the neighbour's area and the neighbour's gate. Room
        // 1 therefore joins its gate 0 to gate 1 of room 0, and its gate 1 to gate 0 of room 2.
        // The first and last rooms have one neighbour and get one connection, and a corridor of
        // one room gets none.
        if (area > 0)
            install->GateConnects.push_back(Make<DungeonGateConnectData>(0, area - 1, 1));
        if (area + 1 < rooms)
            install->GateConnects.push_back(Make<DungeonGateConnectData>(1, area + 1, 0));
        part->SetInstallData(install);
        object->GetTransform()->SetPosition(install->Position);
        part->ResetRendererCache();
        parts.push_back(part);
    }
    return parts;
}

/// An observer following the player through a floor of that many areas.
struct ObservedFloor {
    explicit ObservedFloor(int rooms) : parts(Corridor(rooms)) {
        observer->Initialize(parts, parts.front());
        observer->Ready();
        observer->Start();
        // Runs past the start-up work, with more frames for a longer floor (65 for 60 rooms, 8 for
        // 3), so that the benchmark times settled frames only.
        for (int frame = 0; frame < rooms + 5; ++frame)
            observer->OnUpdate();
    }

    std::vector<Handle<DungeonParts>> parts;
    // The default initializer runs before the constructor's body, so the observer exists by the
    // time Initialize is called on it.
    Ptr<DungeonObserver> observer = Make<DungeonObserver>(Make<DungeonGeneralSetting>());
};

VELK_BENCHMARK(DungeonObserverFrame) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    // The player has to be in the party before the floors are made, because the constructor of
    // ObservedFloor already updates its observer.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    ObservedFloor large(60);
    ObservedFloor small(3);
    const auto [largeTime, smallTime] =
        Bench::TimeAlternately([&] { large.observer->OnUpdate(); }, [&] { small.observer->OnUpdate(); });
    Bench::ReportRatio("an observer frame on a 60-area floor, against a 3-area floor", largeTime, smallTime, 1.5);
    Bench::ReportNoAllocation("a steady observer frame", [&] { large.observer->OnUpdate(); });

    // An area change starts the renderer pass; once warmed up, it walks the floor without allocating.
    const auto renderPass = [&] {
        // This call only starts the pass; the work is done by the updates that follow, so the loop
        // drives them until the observer reports that it has finished.
        large.observer->StartChangeRenderingPart();
        while (large.observer->IsChangingRenderingPart())
            large.observer->OnUpdate();
    };
    renderPass();
    Bench::ReportNoAllocation("the renderer pass after an area change", renderPass);
}

constexpr int FLOOR_PARTS = 20;

/// A room template of that part id, with a few meshes to copy.
Ptr<SceneObject> RoomTemplate(uint64_t id) {
    const auto model = Make<DungeonPartModelData>();
    model->m_Type = DungeonPartType::Room;
    model->m_Bounds = {ROOM / 2, 5, ROOM / 2};
    const auto data = Make<DungeonPartData>();
    data->m_Id = id;
    data->m_ModelData = model;
    // The room is assembled as a live object, copied as a template and then destroyed, so that
    // only the template remains and no spare room stands in the world during the timing.
    const Handle<SceneObject> live = SceneObject::Create("Room" + std::to_string(id));
    for (int mesh = 0; mesh < 8; ++mesh)
        SceneObject::Create("Mesh", live->GetTransform())->AddComponent<Engine::MeshRenderer>();
    live->AddComponent<DungeonParts>()->SetPartsData(data);
    Ptr<SceneObject> copy = CopyAsTemplate(*live);
    DestroyImmediately(live);
    return copy;
}

/// A fixed floor of 20 different parts in a row.
Ptr<DungeonGenerateInfoData> TwentyPartFloor() {
    std::string installations;
    // Builds the JSON array by hand, with a comma before every entry but the first. Area 0 is the
    // entrance, and area 3, for example, gets x = 60 and part id 1003. The ids have to match the
    // keys of the template map in the rebuild benchmark.
    for (int area = 0; area < FLOOR_PARTS; ++area)
        installations += (area ? ", " : "") + std::string("{\"AreaId\": ") + std::to_string(area) +
                         ", \"IsFloorEntrance\": " + (area == 0 ? "true" : "false") +
                         ", \"Position\": {\"x\": " + std::to_string(ROOM * static_cast<float>(area)) +
                         ", \"y\": 0, \"z\": 0}, \"DungeonPartId\": " + std::to_string(1000 + area) +
                         ", \"DungeonPartName\": \"room\", \"VisualId\": 1}";
    const auto stage = Testing::Record<QuestStageModel>(R"({"StageType": 2, "FloorCount": 2})");
    const auto floor = Testing::Record<QuestCurrentFloorModel>("{\"Floor\": 1, \"DungeonPartInstallations\": [" +
                                                               installations + "]}");
    return Make<DungeonGenerateInfoData>(*stage, *floor, *Testing::Record<QuestProgressModel>("{}"));
}

VELK_BENCHMARK(DungeonFloorRebuild) {
    std::map<uint64_t, Ptr<SceneObject>> templates;
    for (int area = 0; area < FLOOR_PARTS; ++area)
        templates[1000 + static_cast<uint64_t>(area)] = RoomTemplate(1000 + static_cast<uint64_t>(area));
    const Handle<SceneObject> holder = SceneObject::Create("Map");
    const Handle<DungeonController> dungeon =
        SceneObject::Create("DungeonController", holder->GetTransform())->AddComponent<DungeonController>();
    dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
    dungeon->StartRoutine(dungeon->LoadGeneralSetting());
    if (!Testing::RunUntil([dungeon] { return dungeon->IsLoaded(); }))
        throw std::runtime_error("the dungeon setting never loaded");
    // Replaces the source of templates with the prepared map, answering with a future that already
    // has its value, so that no loading enters the timing. The map is captured by reference and
    // has to outlive every build; `at` throws for a part id without a template.
    dungeon->PartsInstaller()->templateSource = [&templates](const Ptr<DungeonPartInstallData>& record) {
        return Future<Ptr<SceneObject>>::FromValue(templates.at(record->PartId));
    };
    const Ptr<DungeonGenerateInfoData> info = TwentyPartFloor();
    const auto build = [&] {
        // The callback writes to this local by reference, which works because the lambda stays in
        // RunUntil until the flag is set, or throws.
        bool built = false;
        dungeon->StartRoutine(dungeon->Build(
            info, MapType::Dungeon, {dungeon, [&built](const std::vector<Ptr<GimmickModel>>&) { built = true; }}));
        if (!Testing::RunUntil([&built] { return built; }))
            throw std::runtime_error("the floor was never built");
    };
    // Takes down the current floor and stashes its parts, which is what fills the cache for the
    // next build.
    const auto leave = [&] {
        dungeon->Reset();
        dungeon->StashInstalledParts();
    };
    double fromTemplates = 0, fromCache = 0;
    constexpr int ROUNDS = 5;
    for (int round = 0; round < ROUNDS; ++round) {
        // The order within a round decides what is measured. Leaving stashes the parts and
        // CleanCache drops them, so the first build has to copy templates; the second leave
        // stashes the parts just built, so the second build can take them back.
        leave();
        dungeon->PartsInstaller()->CleanCache();
        // Timed once per pass, since a build uses up the state prepared for it and cannot simply
        // be repeated.
        fromTemplates += Bench::TimeOnce(build);
        leave();
        fromCache += Bench::TimeOnce(build);
    }
    // Both sums cover the same five rounds, so their ratio equals that of the averages.
    Bench::ReportRatio("rebuilding a 20-part floor from the cache, against from its templates", fromCache,
                       fromTemplates, 0.25);
}

} // namespace
} // namespace Velk
