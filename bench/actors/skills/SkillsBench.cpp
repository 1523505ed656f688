/*
 * Measures what heavy-magic skills cost in a crowd, in time for the gathering of missile
 * candidates and in allocations for a long press that is held. Both kinds of benchmark build a
 * fresh scene with a player, 120 enemies and a refreshed distance cache. The timing runs the
 * lock-on's search alternately with a hand-written loop over that same cache, so that the ratio
 * shows what the lock-on adds to the bare tests and ray casts. The allocation runs raise a long
 * touch, let the skill settle for 30 frames, and then check one more frame.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/DummyDead.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/HeavyMagicMultiLockMissile.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "app/input/InputManager.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/window/Screen.h"
#include "ingame/LayerDefine.h"
#include "support/Figure.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr int ENEMIES = 120;
// The lock-on and the bare loop both take these two values, so that they search the same cone. A
// change here keeps the comparison fair; a literal in one of them would not.
constexpr float RANGE = 30;
constexpr float HALF_ANGLE = 45;

// Builds a skill record in memory, without the game's data. The skill and its statuses carry the
// same id, 7000, and the attack ids count up from 10000000, so four statuses end at 10000003.
Ptr<PlayerSkillModel> Skill(PlayerSkillModuleType type, std::vector<int32_t> values, int statuses) {
    const auto skill = Make<PlayerSkillModel>();
    skill->PlayerSkillId = 7000;
    skill->CommandType = ComboCommandType::LongTap;
    skill->Module = Make<PlayerSkillModuleModel>();
    skill->Module->ModuleType = type;
    skill->Module->Values.assign(values.begin(), values.end());
    for (int i = 0; i < statuses; ++i) {
        const auto status = Make<PlayerSkillStatusModel>();
        status->PlayerSkillId = 7000;
        status->AttackId = 10000000 + i;
        skill->Statuses.push_back(status);
    }
    return skill;
}

/// A controlled heavy-magic unit at the origin facing +z among 120 enemies from 4 to 100 units away, all in the
/// distance cache, on a floor.
struct Field {
    Field() {
        const Handle<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(LayerDefine::Ground);
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Create("Player", Vector3::Zero(), Make<PlayerParameter>());
        // Create passes no status, so the player gets one here, together with the parameter it
        // already has. The enemies stay without one.
        player->SetParameter(Make<CharacterStatus>(1000, 100000, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             player->Parameter(), nullptr);
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        for (int i = 0; i < ENEMIES; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f;
            // Enemies stand 0.8 units further out with each index: number 0 at 4 units, number 32
            // at 29.6 and number 33 at 30.4. So 33 of them are within RANGE, spread around the
            // player, and the angle test then leaves out those to the sides and behind.
            const float distance = 4 + 96 * static_cast<float>(i) / ENEMIES;
            enemies.push_back(
                Create("Enemy", {distance * std::sin(angle), 0, distance * std::cos(angle)}, Make<EnemyParameter>()));
        }
        World::RunFrame(FRAME);
        // Refreshing by hand makes the list independent of how much time the cache has gathered by
        // this frame.
        EnemyDistanceCache::Current()->Refresh();
    }

    // The registry must exist before the first call, as the last step adds the character to it.
    // The parameter is set before Initialize runs.
    Handle<Character> Create(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        character->Initialize();
        character->AttachDead(Make<DummyDead>());
        registry->Add(character);
        return character;
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    std::vector<Handle<Character>> enemies;
};

/// The same walk as the gathering: each cached enemy within range, the half-angle test and the sight ray.
class PlainGather {
public:
    explicit PlainGather(const Field& field) : m_Player(field.player->Component::GetTransform()) {
        // Room for a full cache up front keeps growth of the vector out of the timed frames.
        m_Found.reserve(EnemyDistanceCache::CACHE_SIZE);
    }

    void Frame() {
        m_Found.clear();
        const Vector3 origin = m_Player->Position();
        const Vector3 forward = m_Player->Forward();
        // The factor turns degrees into radians. Comparing cosines spares an arc cosine for each
        // enemy: 45 degrees gives about 0.707, and a larger cosine means a smaller angle.
        const float cosine = std::cos(HALF_ANGLE * 0.017453292f);
        for (const EnemyDistance* entry : EnemyDistanceCache::Current()->EnemyDistanceList()) {
            // Compares squares, here against 900, to spare a root. Leaving the loop at the first
            // enemy out of range is right only because the list runs from near to far.
            if (entry->sqrDist > RANGE * RANGE)
                break;
            const Vector3 toEnemy = entry->enemy->Component::GetTransform()->Position() - origin;
            const Vector3 direction = toEnemy.Normalized();
            // The height is left out of the product. Everything stands at height 0 here, so with
            // the player facing +z a direction of (0.6, 0, 0.8) gives 0.8 and passes, while (0.8,
            // 0, 0.6) gives 0.6 and is skipped.
            if (forward.x * direction.x + forward.z * direction.z < cosine)
                continue;
            // The ray ends at the enemy's position, so an obstacle behind the enemy does not hide
            // it. The mask is the lock-on's own, which keeps the casts comparable.
            if (Physics::Raycast(Ray(origin, direction), toEnemy.Magnitude(),
                                 {.layerMask = MultiLockon::BLOCK_LAYER_MASK, .hitTriggers = false}))
                continue;
            m_Found.push_back(entry->enemy);
        }
        Bench::DoNotOptimize(m_Found.data());
    }

private:
    Handle<Transform> m_Player;
    std::vector<Handle<Character>> m_Found;
};

VELK_BENCHMARK(MissileCandidates) {
    Field field;
    const auto lockon = Make<MultiLockon>(6, 0.1f, HALF_ANGLE, RANGE, true);
    lockon->RegisterCharacter(field.player);
    // Searches once before anything is measured, which also fills the list that the note counts.
    // The bare loop gets its first run below for the same reason.
    lockon->FindEnemy(Vector3::Zero());
    Bench::Note("missile candidates among the 120", static_cast<double>(lockon->FindEnemyList().size()), "enemies");
    PlainGather plain(field);
    plain.Frame();
    Bench::Profiled("gathering the missiles' candidates", [&] { lockon->FindEnemy(Vector3::Zero()); });
    Bench::Profiled("the bare gathering loop", [&] { plain.Frame(); });
    const auto [ours, bare] =
        Bench::TimeAlternately([&] { lockon->FindEnemy(Vector3::Zero()); }, [&] { plain.Frame(); });
    Bench::ReportRatio("gathering the missiles' candidates among 120 cached enemies, against a bare loop of the same "
                       "tests and casts",
                       ours, bare, 2);
}

/// A frame of a unit holding a long press: the controller's keep command, the module's tick and the payments.
void HoldFrames(const Field& field, const Ptr<PlayerSkillModel>& skill, const char* figure) {
    const Handle<PlayerController> controller = field.player->GetSceneObject()->AddComponent<PlayerController>();
    controller->Initialize(field.player, {}, {}, skill, nullptr, 0);
    World::RunFrame(FRAME);
    TouchInfo touch{.id = 2, .beginPosition = {static_cast<float>(Screen::Width()) - 10, 10}};
    touch.calledLongTouch = true;
    InputManager::onLongTouch(touch);
    // Nothing ends the touch, so the press lasts through these 30 frames, one second of game time.
    // What the start of the skill allocates falls here and not in the measured frame.
    for (int frame = 0; frame < 30; ++frame)
        World::RunFrame(FRAME);
    Bench::ReportNoAllocation(figure, [&] { World::RunFrame(FRAME); });
    // Shows that the measured frame really belonged to a held press: a skill that had ended by
    // then would give 0, and its lack of allocations would mean nothing.
    Bench::Note("its long tap is held",
                field.player->Optional().LongTapSkill.Module()->CurrentLongTapState != LongTapState::Off ? 1 : 0, "");
}

VELK_BENCHMARK(LongPressHeld) {
    Field guard;
    HoldFrames(guard, Skill(PlayerSkillModuleType::Guard, {200, 30, 0, 10, 5, 60}, 4), "a frame of a guard held");
}

VELK_BENCHMARK(MissileLongPressHeld) {
    Field missiles;
    HoldFrames(missiles, Skill(PlayerSkillModuleType::MultiMissile, {1, 6, 100, 45, 30}, 1),
               "a frame of a missile lock-on held");
}

} // namespace
} // namespace Velk
