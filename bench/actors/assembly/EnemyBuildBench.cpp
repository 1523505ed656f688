#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Figure.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <chrono>
#include <functional>

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
/// How long the first, uncached build and the model's load may take on a loaded machine.
constexpr auto FIRST_LOAD_LIMIT = std::chrono::seconds(120);

/// Runs frames until the condition holds or the time is up.
void RunFramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + FIRST_LOAD_LIMIT;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        World::RunFrame(FRAME);
}

/// The sample enemy's unit, whose assets the first build leaves in the resource manager's cache.
Ptr<EnemyUnitModel> SampleUnit() {
    Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
        "MonsterId": 1, "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16,
        "PersonalSpace": 2, "FieldOfView": 160, "SearchOperationType": 1},
        "EnemyActions": [{"EnemyActionId": 10101, "AttackType": 1, "Range": 3, "AttackPower": 100,
                          "AttackId": 1}]}]})"));
    return Testing::Record<EnemyUnitModel>(R"({"MapEnemyId": 1, "EnemyId": 101, "GroupNo": 1, "PopCount": 1,
        "EnemyUniqueIds": [11], "Hp": 400, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
}

VELK_BENCHMARK(CachedEnemyBuild) {
    const Handle<ResourceManager> assets = Testing::StartAssets();
    SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Ptr<EnemyUnitModel> unit = SampleUnit();
    // The whole enemy: its model, sequences, visuals and trees, its set-ups and its destruction. A cached build ends
    // inside the call; should one take frames, the instancing takes as many. Each side frees what it destroyed before
    // the next call, as the end of a frame would: without a frame between them it would all pile up unfreed.
    int frames = 0;
    const auto build = [&] {
        const auto loading = CharacterBuilder::Enemy(EnemyBuildParam(EnemyParameter::CreateFrom(unit)))->Build(assets);
        for (frames = 0; !loading->Completed(); ++frames)
            World::RunFrame(FRAME);
        DestroyImmediately(loading->GetValue()->GetSceneObject());
        World::FreeDestroyed();
    };
    // The first build loads what the next ones find cached.
    const auto first = CharacterBuilder::Enemy(EnemyBuildParam(EnemyParameter::CreateFrom(unit)))->Build(assets);
    RunFramesUntil([&] { return first->Completed(); });
    if (!first->Succeeded())
        throw std::runtime_error("The sample enemy does not build: " + first->GetError().Message());
    const auto model = Make<MonsterPrefabAsset>(static_cast<int32_t>(unit->ModelId));
    assets->StartRoutine(model->Execute());
    RunFramesUntil([&] { return model->Completed(); });
    const Handle<SceneObject> modelTemplate = model->GetAsset();
    if (!modelTemplate)
        throw std::runtime_error("The sample enemy's model does not load");
    // The same frames, with only the template's instance in the world.
    const auto instance = [&] {
        const Handle<SceneObject> copy = Instantiate(modelTemplate);
        for (int frame = 0; frame < frames; ++frame)
            World::RunFrame(FRAME);
        DestroyImmediately(copy);
        World::FreeDestroyed();
    };
    build();
    const auto [built, instanced] = Bench::TimeAlternately(build, instance);
    Bench::Note("frames that a cached enemy's build waits", frames, "frames");
    Bench::Note("a cached enemy's build allocates", static_cast<double>(Bench::CountAllocations(build)), "times");
    Bench::Note("its model template's instance allocates", static_cast<double>(Bench::CountAllocations(instance)),
                "times");
    // Under callgrind, each side's instructions alone.
    Bench::Profiled("cached enemy build", build);
    Bench::Profiled("model template instance", instance);
    Bench::ReportRatio("building a cached enemy, against instancing its model template alone", built, instanced, 3);
}

} // namespace
} // namespace Velk
