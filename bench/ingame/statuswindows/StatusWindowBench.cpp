/*
 * Measures how the enemy status windows' update grows with the number of enemies, and whether a
 * full status layer allocates in steady frames. Field sets up the screens, the player, the camera
 * and the two UI managers, and AddEnemies then fills the scene in stages. The order of the stages
 * matters: 30 enemies are timed before the count rises to 120, and the threats and damage numbers
 * come after both timings. Checks between the stages confirm that the expected windows and numbers
 * are showing.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/DamageValue.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ingame/damagenumbers/UIDamageNumber.h"
#include "ingame/damagenumbers/UIDamageNumberManager.h"
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"
#include "ingame/statuswindows/EnemyStatusWindowController.h"
#include "ingame/statuswindows/UIEnemyStatusWindow.h"
#include "ingame/statuswindows/UIStatusWindowManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/game/StatusWindowStage.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr int FEW = 30;
// The total after the second stage, not the number added: the benchmark adds MANY - FEW, which is
// 90.
constexpr int MANY = 120;
constexpr int THREATS = 3;
/// An enemy id whose record makes it a threat, with a boss-style window.
constexpr int THREAT_ID = 50;

// Each call makes a new status, so no two characters share one.
Ptr<CharacterStatus> Status() {
    return Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0);
}

/// The status layer over a controlled player at the origin, a camera behind it looking along +z, and enemies in
/// front of it within 25 units.
struct Field {
    // The registry must exist before the player is made, because Character dereferences it. The
    // player in turn is needed for the unit, and the unit for the status window.
    Field() {
        Testing::StartScreens();
        // Registered before any enemy is created, so the record for id 50 is already there when
        // the threats are added.
        Database::I().UpdateEnemyActionDataSet(
            Testing::Record<EnemyDataSetModel>(R"({"Enemies":[{"EnemyId":50,"Impression":11},{"EnemyId":7}]})"));
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 2, -6});
        eye->AddComponent<Camera>()->isMain = true;
        player = Character("Player", {0, 0, 0}, Make<PlayerParameter>());
        const auto unit = Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
        registry->PlayerUnitSet()->AddUnit(unit);
        const Handle<SceneObject> page =
            Testing::ShowPage(R"("/Hud": {"template": "UI/New/InGameMain/UIStatusWindowManager"},
                                 "/Numbers": {"template": "UI/New/InGameMain/UIDamageNumberManager"})");
        windows = page->GetComponentInChildren<UIStatusWindowManager>();
        windows->Initialize();
        windows->SetupStatusWindow(unit);
        numbers = page->GetComponentInChildren<UIDamageNumberManager>();
        numbers->Initialize();
    }

    /// Ten numbers in each of the three pools of damage to enemies, each over an enemy of its own.
    void ShowNumbers() {
        // The value rises before each use, so the thirty numbers run from 11 to 40 without a
        // repeat. Each affinity goes over the same first ten enemies, and at() throws if fewer
        // have been added.
        int value = 10;
        for (const AffinityType affinity : {AffinityType::None, AffinityType::Good, AffinityType::Bad})
            for (int index = 0; index < UIStatusWindowManager::LIMIT_SHOW_ENEMY_STATUS_UI; ++index)
                numbers->OnDamageEnemy(DamageValue(++value, false, affinity, false), enemies.at(index));
    }

    // A number that cannot be played now is counted as showing, so the sum over the three pools is
    // the count of numbers in use.
    int NumbersShown() const {
        int count = 0;
        for (const auto* pool : {&numbers->EnemyPool(), &numbers->AdvantagePool(), &numbers->DisadvantagePool()})
            count +=
                static_cast<int>(std::ranges::count_if(*pool, [](const auto& number) { return !number->CanPlay(); }));
        return count;
    }

    // Inside this struct the method's name hides the class Character, which is why the type is
    // written as Velk::Character here.
    Handle<Velk::Character> Character(const std::string& name, Vector3 position,
                                      const Ptr<CharacterParameter>& parameter) {
        return Testing::WindowedCharacter(*registry, name, position, Status(), parameter);
    }

    /// Spread over a half disc in front of the player, 4 to 24 units away.
    void AddEnemies(int count, int enemyId) {
        // The count in added carries on between calls, so a later batch continues the pattern
        // instead of standing on the earlier enemies. The second batch starts at 30, with a
        // distance of 4 + 30 % 20 = 14.
        for (int index = 0; index < count; ++index, ++added) {
            const float angle = static_cast<float>(added) * 2.39996f;
            const float distance = 4 + static_cast<float>(added % 20);
            // Taking the absolute cosine folds the circle onto the player's front, and the added 1
            // keeps every enemy at z = 1 or more.
            const Vector3 at(std::sin(angle) * distance, 0, std::abs(std::cos(angle)) * distance + 1);
            const auto record =
                Testing::Record<EnemyUnitModel>(R"({"EnemyId":)" + std::to_string(enemyId) +
                                                R"(,"Hp":1000,"Name":"Sample )" + std::to_string(added % 4) + R"("})");
            const Handle<Velk::Character> enemy = Character("Enemy", at, EnemyParameter::CreateFrom(record));
            enemies.push_back(enemy);
            // Threats go into both lists: enemies holds everyone in order of creation, threats
            // only those registered for a boss window.
            if (enemyId == THREAT_ID) {
                windows->RegisterBossEnemy(enemy, nullptr);
                threats.push_back(enemy);
            }
        }
        // The distance list refreshes every 0.3 s.
        Testing::RunSeconds(0.5);
    }

    // Calls the controller's late update directly, so the timings leave out the rest of the frame.
    void Step() { windows->EnemyStatusWindowCtrl()->OnLateUpdate(player); }

    // A pooled window counts only when it is both active and has an owner.
    int Shown() const {
        return static_cast<int>(std::ranges::count_if(windows->EnemyWindows(), [](const auto& window) {
            return window->GetSceneObject()->IsActiveSelf() && window->Owner();
        }));
    }

    Handle<CharacterManager> registry;
    Handle<Velk::Character> player;
    Handle<UIStatusWindowManager> windows;
    Handle<UIDamageNumberManager> numbers;
    std::vector<Handle<Velk::Character>> enemies;
    std::vector<Handle<Velk::Character>> threats;
    int added = 0;
};

VELK_BENCHMARK(StatusWindowManager) {
    Field field;
    field.AddEnemies(FEW, 7);
    const double few = Bench::Time([&] { field.Step(); });
    // Thirty enemies are more than the window limit, so a full set must show. Otherwise the timing
    // would cover an update with too little to do.
    if (field.Shown() != UIStatusWindowManager::LIMIT_SHOW_ENEMY_STATUS_UI)
        throw std::runtime_error("the nearest enemies got no windows");
    field.AddEnemies(MANY - FEW, 7);
    const double many = Bench::Time([&] { field.Step(); });
    // The same number of windows is allowed in both cases, so the ratio shows what the 90 further
    // enemies cost.
    Bench::ReportRatio("the status windows' frame, 120 enemies within 25 units against 30", many, few, 1.3);

    // These are enemies 120 to 122, which puts them 4, 5 and 6 units out, among the nearest.
    field.AddEnemies(THREATS, THREAT_ID);
    for (const Handle<Character>& threat : field.threats)
        if (!field.windows->EnemyStatusWindowCtrl()->BossStatusWindowCtrl()->GetWindow(threat))
            throw std::runtime_error("a threat enemy got no boss window");
    // Shown just before the measure, because the numbers last for a limited time.
    field.ShowNumbers();
    Testing::RunFrames(2);
    if (field.NumbersShown() != 30)
        throw std::runtime_error("the thirty damage numbers are not all showing");
    Bench::ReportNoAllocation("a steady frame with 10 enemy windows, 3 boss windows and 30 damage numbers",
                              [] { Testing::RunFrames(1); });
    // Counting again proves that all thirty lasted through the measured frames. Had some ended,
    // the result would describe a lighter frame than the one reported.
    if (field.NumbersShown() != 30)
        throw std::runtime_error("the damage numbers went before the measure ended");
}

} // namespace
} // namespace Velk
