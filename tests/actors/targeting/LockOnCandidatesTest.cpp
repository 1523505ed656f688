/*
 * Runs a LockOnTargetingSelector on a registered player and checks which enemies it lists, in what
 * order, and when it takes or drops a lock without being asked. Every test writes the auto lock-on
 * setting first, then builds a LockOnField and asks it for enemies, which are described by the
 * records the field's constructor writes. Tests then move enemies through their transforms and let
 * time pass, because the list follows distance and line of sight with a delay. The list and the
 * lock are read after that wait.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/render/Camera.h"
#include "outgame/settings/IngameSaveData.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Both ids must match an EnemyId in the records LockOnField writes, since Enemy passes on the id
// alone.
constexpr int64_t MOUNT_ENEMY = 101;
constexpr int64_t BOSS_ENEMY = 102;
/// The mount monster's search range; a candidate keeps its place 10 units beyond it.
constexpr float RANGE = 16;

/// The controlled player at the origin with its lock-on, under a camera behind it looking along +z; enemies are
/// placed ahead of it, where the camera sees them.
struct LockOnField {
    LockOnField() {
        // The records go in before anything else, as the enemies created later are described by id
        // only. RANGE has to equal the SearchRange of enemy 101. Enemy 102 has a range of 100, so
        // at 20 units it is a candidate where a newly arrived mount monster would not be.
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [
            {"EnemyId": 101, "MonsterId": 1, "MonsterType": 1, "EnemyAi": {"EnemyAiId": 1, "SearchRange": 16}},
            {"EnemyId": 102, "MonsterId": 2, "MonsterType": 0, "EnemyAi": {"EnemyAiId": 2, "SearchRange": 100}}]})"));
        const Handle<SceneObject> camera = SceneObject::Create("Camera");
        camera->GetTransform()->SetPosition({0, 3, -6});
        camera->AddComponent<Camera>()->isMain = true;
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = Create("Player", Vector3::Zero(), Make<PlayerParameter>());
        lockOn = Make<LockOnTargetingSelector>();
        player->AttachModule(lockOn);
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    }

    Handle<Character> Create(const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter) {
        return RegisteredCharacter(*registry, name, position, parameter);
    }

    /// An enemy straight ahead of the player at that distance, with the unique id given when it is not 0.
    Handle<Character> Enemy(const std::string& name, float distance, int64_t enemyId = MOUNT_ENEMY,
                            int32_t uniqueId = 0) {
        const auto parameter =
            EnemyParameter::CreateFrom(Record<EnemyUnitModel>("{\"EnemyId\": " + std::to_string(enemyId) + "}"));
        // Neither record carries a boss flag, so it is derived from the id.
        parameter->IsBoss = enemyId == BOSS_ENEMY;
        // 0 keeps the id the parameter already has. The id is settled before Create registers the
        // character.
        if (uniqueId)
            parameter->UniqueId = uniqueId;
        return Create(name, Ahead(distance), parameter);
    }

    // The player stays at the origin, so z is also the enemy's distance from it.
    static Vector3 Ahead(float distance) { return {0, 0, distance}; }

    /// Long enough for the distance cache to refresh and the line of sight to be tested again.
    static void Settle() { RunSeconds(1.1); }

    // Compares the character behind an entry, not the entry itself, and passes over empty handles.
    bool IsCandidate(const Handle<Character>& enemy) const {
        return std::ranges::any_of(lockOn->LockOnEnemyList(), [&](const Handle<ITargetable>& candidate) {
            return candidate && candidate->GetCharacter() == enemy;
        });
    }

    Handle<CharacterManager> registry;
    Handle<Character> player;
    Ptr<LockOnTargetingSelector> lockOn;
};

// Entering and leaving have different limits: an enemy joins within 16 and is dropped beyond 26.
// So 21 units means two things: an enemy first seen at 15 is still listed there, one first seen at
// 21 is not. Each case therefore has two positions with a wait after each, and the first wait
// decides whether the enemy is already a candidate when it moves.
TEST(LockOnCandidatesTest, AMountMonsterStaysTenUnitsBeyondItsSearchRangeButANewOneMustComeWithinIt) {
    struct Case {
        const char* name;
        float first;
        float then;
        // Expected after the second wait; the state after the first is not checked.
        bool candidate;
    };
    const std::vector<Case> cases = {
        {"seen inside its range", RANGE - 1, RANGE - 1, true},
        {"a candidate that backs off to R + 5", RANGE - 1, RANGE + 5, true},
        {"a candidate that backs off to R + 10", RANGE - 1, RANGE + 10, true},
        {"a candidate beyond R + 10", RANGE - 1, RANGE + 11, false},
        {"a new one at R + 5", RANGE + 5, RANGE + 5, false},
        {"a new one just beyond R", RANGE + 0.5f, RANGE + 0.5f, false},
        {"a new one just within R", RANGE - 0.5f, RANGE - 0.5f, true},
        {"a new one that comes in from R + 5", RANGE + 5, RANGE - 1, true},
    };
    // With auto lock-on enabled a mount monster coming into view would be locked, and the check at
    // the end would fail.
    IngameSaveData::SetAutoLockonEnabled(false);
    LockOnField field;
    // Side by side, a few degrees apart, all in view.
    const auto place = [](std::size_t i, float distance) {
        // Eight cases give angles from -15 to 20 degrees. They lie on a circle around the player,
        // so turning a case aside leaves its distance as stated.
        const float angle = Math::DEG_TO_RAD * (static_cast<float>(i) * 5 - 15);
        return Vector3{distance * std::sin(angle), 0, distance * std::cos(angle)};
    };
    std::vector<Handle<Character>> enemies;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The distance of 0 is a placeholder: the real position is set before a frame runs.
        enemies.push_back(field.Enemy(cases[i].name, 0));
        enemies.back()->GetTransform()->SetPosition(place(i, cases[i].first));
    }
    LockOnField::Settle();
    for (std::size_t i = 0; i < cases.size(); ++i)
        enemies[i]->GetTransform()->SetPosition(place(i, cases[i].then));
    LockOnField::Settle();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(field.IsCandidate(enemies[i]), cases[i].candidate) << cases[i].name;
    EXPECT_FALSE(field.lockOn->IsCurrentLockOn()) << "auto lock-on is off";
}

TEST(LockOnCandidatesTest, CandidatesAreListedByUniqueIdWhateverTheirDistance) {
    IngameSaveData::SetAutoLockonEnabled(false);
    LockOnField field;
    struct Seat {
        const char* name;
        float distance;
        int32_t id;
    };
    // Nearest first the distance cache holds D, B, C, A; by id the list is B, D, C, A: 10, 20, 30, 40.
    const std::vector<Seat> seats = {{"A", 12, 40}, {"B", 6, 10}, {"C", 9, 30}, {"D", 3, 20}};
    std::map<std::string, Handle<Character>> enemies;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Handle<Character> enemy = field.Enemy(seats[i].name, seats[i].distance, MOUNT_ENEMY, seats[i].id);
        // The sideways step of -1.5 to 1.5 keeps the enemies apart and lengthens the distances
        // slightly, D from 3 to about 3.35, without changing which is nearer.
        enemy->GetTransform()->SetPosition({static_cast<float>(i) - 1.5f, 0, seats[i].distance});
        enemies[seats[i].name] = enemy;
    }
    // Reads the list anew at each call. It uses every entry without testing the handle, so it may
    // be called only while the listed enemies exist.
    const auto order = [&] {
        std::vector<int32_t> ids;
        for (const Handle<ITargetable>& candidate : field.lockOn->LockOnEnemyList())
            ids.push_back(candidate->GetCharacter()->UniqueId());
        return ids;
    };
    LockOnField::Settle();
    EXPECT_EQ(order(), (std::vector<int32_t>{10, 20, 30, 40}));
    // 36 units, well past the 26 at which a candidate is dropped.
    enemies["B"]->GetTransform()->SetPosition(LockOnField::Ahead(RANGE + 20));
    LockOnField::Settle();
    EXPECT_EQ(order(), (std::vector<int32_t>{20, 30, 40})) << "B has left";
    // Checks the place as well as the return: an enemy appended on rejoining would give 20, 30,
    // 40, 10.
    enemies["B"]->GetTransform()->SetPosition(LockOnField::Ahead(1));
    LockOnField::Settle();
    EXPECT_EQ(order(), (std::vector<int32_t>{10, 20, 30, 40})) << "B is back, nearest of all";
}

TEST(LockOnCandidatesTest, ARebuildTellsTheIndexOnlyWhenItsCandidatesChange) {
    IngameSaveData::SetAutoLockonEnabled(false);
    LockOnField field;
    const Handle<Character> a = field.Enemy("A", 4, MOUNT_ENEMY, 10);
    const Handle<Character> b = field.Enemy("B", 6, MOUNT_ENEMY, 20);
    a->GetTransform()->SetPosition({-1, 0, 4});
    b->GetTransform()->SetPosition({1, 0, 6});
    LockOnField::Settle();
    ASSERT_TRUE(field.IsCandidate(a) && field.IsCandidate(b));
    int told = 0;
    // Counting starts once A and B are listed, so the notices of their own arrival are left out.
    const Subscription counting = field.lockOn->OnChangeIndex.Subscribe(Action<>([&told] { ++told; }));
    // Rebuilds directly, with no frame in between, so nothing about the enemies can change from
    // one rebuild to the next.
    for (int i = 0; i < 3; ++i)
        field.lockOn->UpdateTargetList();
    EXPECT_EQ(told, 0) << "the same candidates in the same order";

    // B leaves as C comes in: as many candidates, not the same ones.
    const Handle<Character> c = field.Enemy("C", 5, MOUNT_ENEMY, 30);
    c->GetTransform()->SetPosition({0, 0, 5});
    // In order of id, C takes the second place that B held: 10, 20 becomes 10, 30. Comparing the
    // number of candidates would miss this.
    b->GetTransform()->SetPosition(LockOnField::Ahead(RANGE + 20));
    LockOnField::Settle();
    ASSERT_EQ(field.lockOn->LockOnEnemyList().size(), 2u);
    EXPECT_TRUE(field.IsCandidate(a) && field.IsCandidate(c) && !field.IsCandidate(b));
    // At least one notice is asked for, not exactly one, which leaves room for B to leave and C to
    // join in separate rebuilds.
    EXPECT_GE(told, 1) << "a candidate replaced in its place";
}

// The enemy is tested at 21 units and then moved to 12. At 0.7 seconds it is well within range but
// still waits for its next test; at 1.4 seconds that test has taken place and it is listed.
TEST(LockOnCandidatesTest, ANewEnemyIsLookedAtOnceASecondEvenWhileItWalksIn) {
    IngameSaveData::SetAutoLockonEnabled(false);
    LockOnField field;
    const auto enemy = field.Enemy("Mount", RANGE + 5);
    RunSeconds(0.35);
    ASSERT_FALSE(field.IsCandidate(enemy)) << "seen, but too far";
    enemy->GetTransform()->SetPosition(LockOnField::Ahead(RANGE - 4));
    RunSeconds(0.35);
    EXPECT_FALSE(field.IsCandidate(enemy)) << "the line of sight is not tested again within the second";
    RunSeconds(0.7);
    EXPECT_TRUE(field.IsCandidate(enemy));
}

TEST(LockOnCandidatesTest, AfterAReleaseByHandAutoLockOnWaitsUntilEveryCandidateOfThatMomentHasLeft) {
    IngameSaveData::SetAutoLockonEnabled(true);
    LockOnField field;
    const auto first = field.Enemy("First", 10);
    LockOnField::Settle();
    ASSERT_EQ(field.lockOn->CurrentLockOnEnemy(), first) << "a mount monster coming into view is locked";
    // True marks a release by hand, which pauses auto lock-on. First is the only candidate at this
    // moment, so the pause hangs on First alone.
    field.lockOn->DisableLockOn(true);

    const auto second = field.Enemy("Second", 12);
    LockOnField::Settle();
    EXPECT_TRUE(field.IsCandidate(second));
    EXPECT_FALSE(field.lockOn->IsCurrentLockOn()) << "the first is still a candidate: no auto lock-on";

    // Ends the pause, but Second joined the list while it lasted and so does not count as an
    // arrival now.
    first->GetTransform()->SetPosition(LockOnField::Ahead(RANGE + 20));
    LockOnField::Settle();
    ASSERT_FALSE(field.IsCandidate(first));
    EXPECT_FALSE(field.lockOn->IsCurrentLockOn()) << "the second was already seen: it is no new enemy";

    const auto third = field.Enemy("Third", 8);
    LockOnField::Settle();
    EXPECT_EQ(field.lockOn->CurrentLockOnEnemy(), third) << "with the first gone a new one is locked again";
}

// First remains a candidate throughout. Had the pause from the release by hand still been in
// force, it would have kept Second from being locked, so the lock on Second shows that
// EnableLockOn ended it.
TEST(LockOnCandidatesTest, LockingAgainByHandEndsThePauseOfAutoLockOn) {
    IngameSaveData::SetAutoLockonEnabled(true);
    LockOnField field;
    const auto first = field.Enemy("First", 10);
    LockOnField::Settle();
    field.lockOn->DisableLockOn(true);
    field.lockOn->EnableLockOn(first);
    field.lockOn->DisableLockOn(false);
    const auto second = field.Enemy("Second", 12);
    LockOnField::Settle();
    EXPECT_EQ(field.lockOn->CurrentLockOnEnemy(), second) << "an automatic release does not pause it";
}

TEST(LockOnCandidatesTest, ALockedBossIsReleasedBeyondSixtyUnitsUnlessRangeIsIgnored) {
    IngameSaveData::SetAutoLockonEnabled(true);
    LockOnField field;
    const auto boss = field.Enemy("Boss", 20, BOSS_ENEMY);
    LockOnField::Settle();
    ASSERT_TRUE(field.IsCandidate(boss));
    EXPECT_FALSE(field.lockOn->IsCurrentLockOn()) << "auto lock-on takes mount monsters only";
    struct Step {
        float distance;
        bool ignoreRange;
        bool locked;
    };
    // The steps build on each other. The lock taken at 20 units holds at 59 and is lost at 61. It
    // is taken again for the third step, lasts out to 99 while range is ignored, and still holds
    // at 59 with the limit back.
    for (const Step step : {Step{59, false, true}, Step{61, false, false}, Step{61, true, true}, Step{99, true, true},
                            Step{59, false, true}}) {
        SCOPED_TRACE(testing::Message() << step.distance << " units, range ignored " << step.ignoreRange);
        if (!field.lockOn->IsCurrentLockOn())
            field.lockOn->EnableLockOn(boss);
        // The flag and the position change together before a frame runs. Otherwise the last step
        // would have the boss judged at 99 units with the limit in force again.
        field.lockOn->SetIgnoreLockonRange(step.ignoreRange);
        boss->GetTransform()->SetPosition(LockOnField::Ahead(step.distance));
        LockOnField::Settle();
        EXPECT_EQ(field.lockOn->IsCurrentLockOn(), step.locked);
        // Losing the lock does not cost the boss its place in the list: the limit of 60 applies to
        // the lock, the search range to the candidates.
        EXPECT_TRUE(field.IsCandidate(boss)) << "it stays within its search range of 100";
    }
}

} // namespace
} // namespace Velk
