/*
 * Builds a party and a group of enemies, lets them stand, clears them, and repeats this to see
 * that live objects, effects and allocated memory do not grow. The fixture prepares assets,
 * records and managers once, and each PlayOneMap call is one full cycle on the same manager. Two
 * cycles run before the baseline is taken, and fifty more are measured against it.
 */
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int PARTY = 3;
constexpr int ENEMIES = 10;
constexpr int SAMPLE = 1;
/// A grade that wears the aura.
constexpr int AURA_GRADE = 3;
/// Long enough for idles, blinks and springs to run.
constexpr int STAND_FRAMES = 10;

/// A full party of rare mounted units and ten sample enemies, built from the content as the map's set-up builds
/// them, then all taken away as a map change takes them.
struct MapChanges : testing::Test {
    // The member initializers below have already started the assets and created the manager when
    // this body runs.
    MapChanges() {
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 101,
            "MonsterId": 1, "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16,
            "PersonalSpace": 2, "FieldOfView": 160, "SearchOperationType": 1},
            "EnemyActions": [{"EnemyActionId": 10101, "AttackType": 1, "Range": 3, "AttackPower": 100,
                              "AttackId": 1}]}]})"));
        // EnemyId 101 has to match the entry in the data set above, which holds the actions and AI
        // of this enemy.
        enemyUnit = Record<EnemyUnitModel>(R"({"MapEnemyId": 1, "EnemyId": 101, "GroupNo": 1, "PopCount": 1,
            "EnemyUniqueIds": [11], "Hp": 400, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101,
            "SequenceId": 101})");
        // Stored for Strike because that is the mount type Unit builds.
        StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1});
    }

    // Makes a new PlayerParameter on each call, so the party members do not share one. The grade
    // is raised after construction because the monster it belongs to comes with the build
    // parameters.
    static PlayerBuildParam Unit() {
        PlayerBuildParam param(SAMPLE, SAMPLE, SAMPLE, MountType::Strike, 0, CharacterBodyShape::Middle,
                               MonsterCategory::Rare, nullptr);
        param.MountMonster->Monster.Grade = AURA_GRADE;
        param.PlayerParameter = Make<PlayerParameter>();
        return param;
    }

    // Does not ask for inactive objects, unlike the search for leftover actors in PlayOneMap, so
    // it is a count of effects in use.
    static std::size_t PlayingEffects() { return World::FindComponents<EffectHandler>().size(); }

    /// Builds everyone on the manager, lets them stand a moment, and changes the map.
    void PlayOneMap() {
        // All thirteen builds are started before any is awaited, so they are in progress together
        // as on a real map.
        std::vector<Ptr<CharacterBuilder::Loading>> loadings;
        for (int i = 0; i < PARTY; ++i)
            loadings.push_back(CharacterBuilder::Player(Unit())->Build(manager));
        for (int i = 0; i < ENEMIES; ++i)
            loadings.push_back(
                CharacterBuilder::Enemy(EnemyBuildParam(EnemyParameter::CreateFrom(enemyUnit)))->Build(manager));
        ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(loadings, [](auto& l) { return l->Completed(); }); }));
        for (const Ptr<CharacterBuilder::Loading>& loading : loadings) {
            // A loading that failed is completed too, so success needs its own check before the
            // value is used.
            ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
            loading->GetValue()->GetSceneObject()->SetActive(true);
            manager->Add(loading->GetValue());
        }
        RunFrames(STAND_FRAMES);
        // Only the three units are expected to carry an effect; an enemy with one would break the
        // count.
        EXPECT_EQ(PlayingEffects(), static_cast<std::size_t>(PARTY)) << "each unit wears its mount's aura";
        manager->Clear();
        // The leftovers are counted two frames after Clear, not straight after it.
        RunFrames(2);
        EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include)) << "no actor is left behind";
        EXPECT_EQ(PlayingEffects(), 0u) << "every aura went back";
    }

    Handle<ResourceManager> assets = StartAssets();
    Handle<CharacterManager> manager = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Ptr<EnemyUnitModel> enemyUnit;
};

TEST_F(MapChanges, FiftyMapChangesWithAFullPartyAndTenEnemiesLeaveObjectsEffectsAndMemoryFlat) {
    // The first maps fill the caches of assets, effect pools and records.
    PlayOneMap();
    PlayOneMap();
    const std::size_t objects = Engine::LiveObjectCount();
    const std::size_t bytes = AllocatedBytes();
    // A failed ASSERT only leaves PlayOneMap and not this test, so the loop has to look for a
    // fatal failure itself.
    for (int map = 0; map < 50 && !HasFatalFailure(); ++map)
        PlayOneMap();
    // Objects get no slack, so even a single extra one left at the end fails.
    EXPECT_LE(Engine::LiveObjectCount(), objects);
    // Memory may grow by 2 percent over all fifty maps together: a baseline of 50,000,000 bytes
    // allows 51,000,000.
    EXPECT_LE(AllocatedBytes(), bytes + bytes / 50);
}

} // namespace
} // namespace Velk
