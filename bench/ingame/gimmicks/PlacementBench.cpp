#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/maps/MapModel.h"
#include "engine/scene/Instantiate.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

constexpr int RECORD_COUNT = 200;
constexpr int ROUNDS = 5;
constexpr std::uint64_t FIELD = 20100000001;

struct Kind {
    GimmickType type;
    const char* templateName;
    const char* param;
};

/// The kinds of the sample content that have templates of their own.
constexpr std::array<Kind, 6> KINDS{{
    {GimmickType::TreasureBox, "treasurebox", R"({"Rewards": [{"Type": 4, "Id": 1, "Count": 10}]})"},
    {GimmickType::PickUp, "pickupgimmick", R"({"Rewards": [{"Type": 4, "Id": 1, "Count": 10}]})"},
    {GimmickType::Egg, "egg", R"({"Rewards": [{"Type": 10, "Id": 1, "Count": 1}]})"},
    {GimmickType::ForceMove, "forcemove", R"({"ColliderSize": {"x": 4, "y": 2, "z": 4}})"},
    {GimmickType::ChangeCamera, "changecamera", R"({"CameraSettingName": "Home", "Radius": 5})"},
    {GimmickType::RecoveryObject, "recoverypot", R"({"AssetName": "recoverypot"})"},
}};

std::vector<Ptr<GimmickModel>> Records() {
    std::vector<Ptr<GimmickModel>> records;
    for (int index = 0; index < RECORD_COUNT; ++index) {
        const Kind& kind = KINDS[static_cast<std::size_t>(index) % KINDS.size()];
        const auto record = Make<GimmickModel>();
        record->GimmickId = 1000 + static_cast<uint64_t>(index);
        record->GimmickType = kind.type;
        record->Param = kind.param;
        record->RelativePosition = {static_cast<float>(index % 20) * 4, 0, static_cast<float>(index / 20) * 4};
        // As a record that has come from the server: its parameter text is decoded on arrival, before any placing.
        record->OnAfterDeserialize();
        records.push_back(record);
    }
    return records;
}

struct Placing {
    /// The sample field is loaded, so that the copies go under the gimmick root as on every field.
    Placing() {
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = MapType::Field;
        const auto info = Make<MapGenerateInfoModel>();
        info->Map = map;
        const RoutineHandle loading = manager->StartRoutine(manager->Initialize(info, nullptr, false));
        if (!Testing::RunUntil([&] { return !loading.IsRunning(); }))
            throw std::runtime_error("the field was never loaded");
    }

    /// Releases what was placed before, lets the frames after it settle, and lays out a fresh table of the records;
    /// none of this is placing.
    void Prepare() {
        controller->Initialize(manager->GetTransform());
        controller->TruncateGimmickTable();
        Testing::RunFrames(2);
        controller->UpdateGimmickTable(Records());
    }

    /// Places every record of the table, from templates that the resource manager holds already.
    void PlaceAll() {
        const RoutineHandle placing = manager->StartRoutine(controller->CreateGimmickByRegisteredModels());
        if (!Testing::RunUntil([&] { return !placing.IsRunning(); }))
            throw std::runtime_error("the gimmicks were never placed");
    }

    Handle<ResourceManager> assets = Testing::StartAssets();
    Handle<MapManager> manager = SceneObject::Create("MapManager")->AddComponent<MapManager>();
    Ptr<GimmickController> controller = manager->GetGimmickController();
};

VELK_BENCHMARK(GimmickPlacement) {
    Placing placing;
    placing.Prepare();
    placing.PlaceAll();
    // A pass is too long to repeat in a batch, so each side is the best of a few single passes.
    double placed = std::numeric_limits<double>::infinity();
    for (int round = 0; round < ROUNDS; ++round) {
        placing.Prepare();
        placed = std::min(placed, Bench::TimeOnce([&] { placing.PlaceAll(); }));
    }

    std::vector<Ptr<SceneObject>> templates;
    for (const Kind& kind : KINDS) {
        const auto loading = ResourceManager::I()->Load<SceneObject>(AssetPath::Gimmick::NameData(kind.templateName));
        if (!Testing::RunUntil([&] { return loading->Completed(); }) || !loading->GetValue())
            throw std::runtime_error(std::string("no template ") + kind.templateName);
        templates.push_back(loading->GetValue());
    }
    double instantiated = std::numeric_limits<double>::infinity();
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<Handle<SceneObject>> copies;
        copies.reserve(RECORD_COUNT);
        instantiated = std::min(
            instantiated, Bench::TimeOnce([&] {
                for (int index = 0; index < RECORD_COUNT; ++index)
                    copies.push_back(Instantiate(templates[static_cast<std::size_t>(index) % templates.size()].Get()));
            }));
        for (const Handle<SceneObject>& copy : copies)
            DestroyImmediately(copy);
        Testing::RunFrames(2);
    }

    Bench::Note("placing 200 records of 6 kinds", placed * 1000, "ms");
    Bench::ReportRatio("placing 200 records of 6 kinds against instantiating their 200 loaded templates", placed,
                       instantiated, 1.5);
    Bench::ReportNoAllocation("a steady frame of 200 placed gimmicks", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
