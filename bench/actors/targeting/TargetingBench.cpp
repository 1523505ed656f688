#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingSelector.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Figure.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr int ENEMIES = 120;
/// One enemy in four is a mount monster, which the lock-on lists when it is near and in view.
constexpr int MOUNT_EVERY = 4;
constexpr int64_t PLAIN_ENEMY = 101;
constexpr int64_t MOUNT_ENEMY = 102;
/// Frames of 1/30 s until the distance cache has gathered more than its 0.3 s and refreshes.
constexpr int PERIOD = 10;

/// A controlled player at the origin under a camera looking along +z, with its target selector, lock-on and battle
/// module, among 120 enemies from 4 to 100 units away, each targeting it.
struct Field {
    Field() {
        Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>(R"({"Enemies": [
            {"EnemyId": 101, "MonsterId": 1, "MonsterType": 0, "EnemyAi": {"EnemyAiId": 1, "SearchRange": 16}},
            {"EnemyId": 102, "MonsterId": 2, "MonsterType": 1, "EnemyAi": {"EnemyAiId": 2, "SearchRange": 40}}]})"));
        const Handle<SceneObject> camera = SceneObject::Create("Camera");
        camera->GetTransform()->SetPosition({0, 3, -6});
        camera->AddComponent<Camera>()->isMain = true;
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Create("Player", Vector3::Zero(), Make<PlayerParameter>());
        lockOn = Make<LockOnTargetingSelector>();
        player->AttachModule(lockOn);
        selector = Make<TargetingSelector>();
        player->AttachModule(selector);
        battle = Make<BattleModule>();
        player->AttachModule(battle);
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        for (int i = 0; i < ENEMIES; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f; // the golden angle spreads them evenly
            const float distance = 4 + 96 * static_cast<float>(i) / ENEMIES;
            const auto parameter = EnemyParameter::CreateFrom(Testing::Record<EnemyUnitModel>(
                "{\"EnemyId\": " + std::to_string(i % MOUNT_EVERY == 0 ? MOUNT_ENEMY : PLAIN_ENEMY) + "}"));
            const Handle<Character> enemy =
                Create("Enemy", {distance * std::sin(angle), 0, distance * std::cos(angle)}, parameter);
            enemy->GetTargeting()->SetTarget(Handle<ITargetable>(player));
            enemies.push_back(enemy);
        }
        World::RunFrame(FRAME);
    }

    Handle<Character> Create(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        return Testing::RegisteredCharacter(*registry, name, position, parameter);
    }

    /// The targeting part of a frame, with an attack that selects its target: the distance cache sweeps the dead or
    /// makes its full refresh, the battle module checks, the lock-on rebuilds its candidates.
    void Frame() {
        EnemyDistanceCache::Current()->OnUpdate(FRAME);
        static_cast<ITickModule&>(*battle).Update();
        static_cast<ITickModule&>(*lockOn).Update();
        static_cast<ITickModule&>(*selector).Update();
        Bench::DoNotOptimize(selector->OnPlayAttack(true));
    }

    /// The frames from one full refresh of the cache to the next.
    void Period() {
        for (int i = 0; i < PERIOD; ++i)
            Frame();
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Ptr<LockOnTargetingSelector> lockOn;
    Ptr<TargetingSelector> selector;
    Ptr<BattleModule> battle;
    std::vector<Handle<Character>> enemies;
};

/// The plain work the frame stands on: the squared distance of each enemy from the player, sorted nearest first.
class PlainSort {
public:
    explicit PlainSort(const Field& field) : m_Player(field.player->GetTransform()) {
        for (const Handle<Character>& enemy : field.enemies)
            m_Enemies.push_back(enemy->GetTransform());
        m_Distances.reserve(m_Enemies.size());
    }

    void Period() {
        for (int i = 0; i < PERIOD; ++i)
            Frame();
    }

    void Frame() {
        m_Distances.clear();
        const Vector3 origin = m_Player->Position();
        for (std::size_t i = 0; i < m_Enemies.size(); ++i)
            m_Distances.emplace_back((m_Enemies[i]->Position() - origin).SqrMagnitude(), i);
        std::sort(m_Distances.begin(), m_Distances.end());
        Bench::DoNotOptimize(m_Distances.data());
    }

private:
    Handle<Transform> m_Player;
    std::vector<Handle<Transform>> m_Enemies;
    std::vector<std::pair<float, std::size_t>> m_Distances;
};

VELK_BENCHMARK(Targeting) {
    Field field;
    field.Period();
    Bench::Note("lock-on candidates among the 120", static_cast<double>(field.lockOn->LockOnEnemyList().size()),
                "enemies");
    Bench::Note("in battle", field.battle->IsBattle() ? 1 : 0, "");
    Bench::ReportNoAllocation("steady targeting frames among 120 enemies, from one refresh to the next",
                              [&] { field.Period(); });
    PlainSort plain(field);
    plain.Period();
    Bench::Profiled("ten targeting frames", [&] { field.Period(); });
    Bench::Profiled("ten frames of the plain sort", [&] { plain.Period(); });
    const auto [ours, bare] = Bench::TimeAlternately([&] { field.Period(); }, [&] { plain.Period(); });
    Bench::ReportRatio("ten frames of the distance cache, target selection, lock-on rebuild and battle check among 120 "
                       "enemies, against a plain loop sorting the same distances each frame",
                       ours, bare, 2);
}

} // namespace
} // namespace Velk
