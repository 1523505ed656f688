#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/InvincibleModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/DivideArea.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Dead.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/futures/Future.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "presentation/camera/CameraSettings.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/NearVectors.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include "EnemyLifeRecorder.h"

namespace Velk {
namespace {

using namespace Testing;

/// A unit of one enemy with an id of its own at the position, optionally with money drops for each death.
std::string Unit(int32_t mapEnemyId, int32_t popCount, const std::vector<int32_t>& money = {}) {
    std::string ids;
    for (int32_t i = 0; i < popCount; ++i) {
        ids += (i ? "," : "") + std::to_string(mapEnemyId * 10 + i);
    }
    std::string drops;
    for (std::size_t i = 0; i < money.size(); ++i) {
        drops += (i ? "," : "") + std::string(R"({"Contents": [{"Type": 4, "Id": 1, "Count": )") +
                 std::to_string(money[i]) + "}]}";
    }
    return R"({"MapEnemyId": )" + std::to_string(mapEnemyId) + R"(, "EnemyId": 7, "GroupNo": 1, "PopCount": )" +
           std::to_string(popCount) + R"(, "EnemyUniqueIds": [)" + ids + R"(], "DefeatDropItems": [)" + drops + "]}";
}

std::string Point(int32_t no, float x, float z, const std::string& units) {
    return R"({"No": )" + std::to_string(no) + R"(, "RelativePosition": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": )" + std::to_string(z) + R"(}, "Radius": 0, "EnemyUnits": [)" + units + "]}";
}

/// One point of one enemy in the middle of every cell from -reach to reach on both axes; the cells of index 0, which
/// span -50 to 50, hold theirs on the positive side.
std::string GridPoints(int reach) {
    std::string points;
    int32_t no = 1;
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            points += (no > 1 ? "," : "") +
                      Point(no, x * 50.0f + (x < 0 ? -25 : 25), z * 50.0f + (z < 0 ? -25 : 25), Unit(no, 1));
            ++no;
        }
    }
    return points;
}

Ptr<MapEnemyGroupModel> Group(int32_t no, int popType, const std::string& points) {
    return Record<MapEnemyGroupModel>(R"({"No": )" + std::to_string(no) + R"(, "PopType": )" + std::to_string(popType) +
                                      R"(, "MapEnemyPopPoints": [)" + points + "]}");
}

class EnemyPopulationTest : public testing::Test {
protected:
    void SetUp() override {
        EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>&) {
            ++builds;
            const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
            return Future<Handle<Character>>::FromValue(character);
        };
        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    }

    void Populate(std::vector<Ptr<MapEnemyGroupModel>> groups, Vector3 start, bool isNoDrop = false) {
        manager->StartRoutine(manager->Initialize(std::move(groups), start, true, isNoDrop));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
    }

    /// The character registry with a controlled player, whose position streaming follows.
    static Handle<Character> ControlledPlayer() {
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        return player;
    }

    /// The controlled player at `CROWD_START` and a crowd of that many at one point 50 to its right, all popped.
    Handle<Character> PlayerBesideACrowd(int32_t crowd) {
        const Handle<Character> player = ControlledPlayer();
        player->GetTransform()->SetPosition(CROWD_START);
        Populate({Group(1, 0, Point(1, 75, 25, Unit(1, crowd)))}, CROWD_START);
        EXPECT_EQ(manager->LiveEnemyCount(), crowd);
        return player;
    }

    static constexpr Vector3 CROWD_START{25, 0, 25};

    std::set<std::pair<int32_t, int32_t>> LiveCells() const {
        std::set<std::pair<int32_t, int32_t>> cells;
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            const Vector3 at = slot->Enemy->GetTransform()->Position();
            cells.insert({DivideArea::CellIndex(at.x, 50), DivideArea::CellIndex(at.z, 50)});
        }
        return cells;
    }

    Handle<EnemyManager> manager;
    int builds = 0;
};

TEST_F(EnemyPopulationTest, TheFirstPopBringsTheEnemiesOfTheNineCellsAroundTheStartAtOnce) {
    const std::string points = GridPoints(3);
    struct Case {
        Vector3 start;
        int32_t cx, cz;
    };
    for (const Case& c : {Case{{25, 0, 25}, 0, 0}, Case{{-80, 0, 130}, -1, 2}, Case{{160, 0, -10}, 3, 0}}) {
        Populate({Group(1, 0, points)}, c.start);
        std::set<std::pair<int32_t, int32_t>> expected;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (std::abs(c.cx + dx) <= 3 && std::abs(c.cz + dz) <= 3) {
                    expected.insert({c.cx + dx, c.cz + dz});
                }
            }
        }
        EXPECT_EQ(LiveCells(), expected) << c.cx << "," << c.cz;
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            EXPECT_EQ(slot->PopState, PopStateType::Popped);
        }
        EXPECT_EQ(manager->LiveEnemyCount(), static_cast<int32_t>(manager->EnemyList().size()));
    }
}

// As the player walks, every check of its cell keeps the enemies of the 3x3 cells around it: a straight step and a
// diagonal one trade the cells behind for those ahead, standing still changes nothing, and a warp brings a new nine.
// A second lap of the same walk takes every body from the pool.
TEST_F(EnemyPopulationTest, AWalkKeepsTheNineCellsAroundThePlayerAndASecondLapBuildsNothing) {
    const Handle<Character> player = ControlledPlayer();
    ASSERT_EQ(CharacterManager::I()->CurrentPlayerCharacter(), player);

    constexpr int REACH = 4;
    const std::string points = GridPoints(REACH);
    const Vector3 start(25, 0, 25);
    player->GetTransform()->SetPosition(start);
    Populate({Group(1, 0, points)}, start);

    struct Step {
        const char* name;
        Vector3 to;
        int32_t cx, cz;
    };
    const std::vector<Step> walk = {
        {"a straight step east", {75, 0, 25}, 1, 0}, {"a diagonal step north-east", {125, 0, 75}, 2, 1},
        {"standing still", {126, 0, 76}, 2, 1},      {"a straight step south", {125, 0, -25}, 2, 0},
        {"a warp", {-175, 0, -175}, -3, -3},         {"a warp back to the start", start, 0, 0},
    };
    const auto expected = [&](int32_t cx, int32_t cz) {
        std::set<std::pair<int32_t, int32_t>> cells;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if (std::abs(cx + dx) <= REACH && std::abs(cz + dz) <= REACH) {
                    cells.insert({cx + dx, cz + dz});
                }
            }
        }
        return cells;
    };
    ASSERT_EQ(LiveCells(), expected(0, 0));
    std::vector<int> buildsAfterLap;
    std::vector<std::size_t> modulesAfterLap;
    std::set<int32_t> creationFrames;
    int32_t creations = 0;
    manager->onCreateEnemy.Add([&](const Handle<Character>&) {
        creationFrames.insert(Engine::Clock::FrameCount());
        ++creations;
    });
    for (int lap = 0; lap < 2; ++lap) {
        for (const Step& step : walk) {
            creationFrames.clear();
            creations = 0;
            player->GetTransform()->SetPosition(step.to);
            EXPECT_TRUE(RunUntil([&] { return LiveCells() == expected(step.cx, step.cz); }, 3))
                << step.name << " on lap " << lap;
            RunSeconds(1);
            EXPECT_EQ(LiveCells(), expected(step.cx, step.cz)) << step.name << " on lap " << lap << ", settled";
            EXPECT_EQ(manager->LiveEnemyCount(), static_cast<int32_t>(expected(step.cx, step.cz).size())) << step.name;
            if (lap == 1) {
                constexpr int32_t PER_FRAME = EnemyManager::FRAME_ENEMY_READY_POP_COUNT;
                EXPECT_LE(creationFrames.size(), static_cast<std::size_t>((creations + PER_FRAME - 1) / PER_FRAME))
                    << step.name << ": a step's bodies from the pool come a frame's allowance at a time, in as few "
                    << "frames as that allows";
            }
        }
        buildsAfterLap.push_back(builds);
        std::size_t modules = 0;
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            modules = std::max(modules, slot->Enemy->Modules().size());
        }
        modulesAfterLap.push_back(modules);
    }
    EXPECT_EQ(buildsAfterLap[1], buildsAfterLap[0]) << "the second lap found every body in the pool";
    EXPECT_EQ(modulesAfterLap[1], modulesAfterLap[0]) << "a body that appears again gains no modules";
}

// A step to a neighbouring cell vanishes the cells that fall behind, taken from the old cell, and then pops those
// that come ahead, taken from the new one, each in the order of its direction's list.
TEST_F(EnemyPopulationTest, AStepVanishesTheCellsBehindAndPopsThoseAheadInTheOrderOfItsDirection) {
    const Handle<Character> player = ControlledPlayer();
    const std::string points = GridPoints(3);
    using Cells = std::vector<std::pair<int32_t, int32_t>>;
    const auto cellOf = [](const Vector3& at) {
        return std::pair{DivideArea::CellIndex(at.x, 50), DivideArea::CellIndex(at.z, 50)};
    };
    Cells vanished;
    Cells popped;
    manager->onReleaseEnemy.Add([&](const Ptr<EnemyPopState>& slot, const Handle<DeadMountMonsterGimmickObject>&) {
        vanished.push_back(cellOf(slot->PopPosition));
    });
    manager->onCreateEnemy.Add(
        [&](const Handle<Character>& enemy) { popped.push_back(cellOf(enemy->GetTransform()->Position())); });

    struct Step {
        const char* name;
        Vector3 to;
        Cells vanish, pop;
    };
    const Step steps[] = {
        {"north", {25, 0, 75}, {{-1, -1}, {0, -1}, {1, -1}}, {{-1, 2}, {0, 2}, {1, 2}}},
        {"west", {-75, 0, 25}, {{1, 1}, {1, 0}, {1, -1}}, {{-2, 1}, {-2, 0}, {-2, -1}}},
        {"north-east",
         {75, 0, 75},
         {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}},
         {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"south-west",
         {-75, 0, -75},
         {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}},
         {{-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}}},
    };
    const Vector3 start(25, 0, 25);
    for (const Step& step : steps) {
        player->GetTransform()->SetPosition(start);
        Populate({Group(1, 0, points)}, start);
        vanished.clear();
        popped.clear();
        player->GetTransform()->SetPosition(step.to);
        RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.1);
        EXPECT_EQ(vanished, step.vanish) << step.name;
        EXPECT_EQ(popped, step.pop) << step.name;
    }
}

// The first pop brings the map's enemies without the pop effect; an enemy that streams in as the player walks
// appears with it, where it stands.
TEST_F(EnemyPopulationTest, EnemiesThatStreamInAppearWithThePopEffectAndTheFirstOnesWithout) {
    LoadPlainEffects({"ef_system_enemy_pop"});
    const Handle<Character> player = ControlledPlayer();
    const Vector3 start(25, 0, 25);
    player->GetTransform()->SetPosition(start);
    Populate({Group(1, 0, Point(1, 10, 10, Unit(1, 1)) + "," + Point(2, 175, 25, Unit(2, 1)))}, start);
    ASSERT_EQ(manager->LiveEnemyCount(), 1);
    EXPECT_TRUE(PlayingEffectPositions().empty()) << "the map starts complete, without effects";

    player->GetTransform()->SetPosition({125, 0, 25});
    RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.1);
    ASSERT_EQ(manager->LiveEnemyCount(), 1) << "the far enemy came, the first went";
    const std::vector<Vector3> at = PlayingEffectPositions();
    ASSERT_EQ(at.size(), 1u) << "one effect, for the enemy that came; the one that went had not moved";
    EXPECT_TRUE(IsNear(at.front(), manager->EnemyList().front()->Enemy->GetTransform()->Position()));
}

// A model may name a point that stands in for its character as a target, elsewhere than the character. Streaming
// follows where the player stands, an enemy is scaled, placed and turned towards the player itself, and its pop
// effects play where it stands: one that has not left its spawn point vanishes without one.
TEST_F(EnemyPopulationTest, StreamingPlacingAndEffectsGoByWhereCharactersStandNotByTheirStandIns) {
    LoadPlainEffects({"ef_system_enemy_pop"});
    std::vector<Handle<Character>> standIns;
    EnemyInstancePool::BuildSource = [&](const Ptr<EnemyUnitModel>&) {
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        standIns.push_back(StandIn(*character, {500, 7, 500}));
        return Future<Handle<Character>>::FromValue(character);
    };
    const Handle<Character> player = ControlledPlayer();
    const Vector3 start(25, 0, 25);
    player->GetTransform()->SetPosition(start);
    const Handle<Character> playerStandIn = StandIn(*player, {-300, 0, -300});
    ASSERT_EQ(player->GetPosition(), Vector3(-300, 0, -300)) << "as a target the player is where its stand-in is";
    const auto unit = [](int32_t mapEnemyId) {
        return R"({"MapEnemyId": )" + std::to_string(mapEnemyId) +
               R"(, "EnemyId": 7, "GroupNo": 1, "PopCount": 1, "ScaleFactor": 2, "EnemyUniqueIds": [)" +
               std::to_string(mapEnemyId * 10) + "]}";
    };
    Populate({Group(1, 0, Point(1, 10, 10, unit(1)) + "," + Point(2, 175, 25, unit(2)))}, start);
    ASSERT_EQ(manager->LiveEnemyCount(), 1);
    const Handle<Character> first = manager->EnemyList().front()->Enemy;
    const Handle<Transform>& own = first->RootTransform();
    EXPECT_NEAR(own->Position().x, 10, 1e-4);
    EXPECT_NEAR(own->Position().z, 10, 1e-4);
    EXPECT_TRUE(IsNear(own->LocalScale(), {2, 2, 2})) << "the enemy itself is scaled";
    EXPECT_TRUE(IsNear(own->Forward(), Vector3(1, 0, 1).Normalized())) << "it faces the player, not its stand-in";
    for (const Handle<Character>& standIn : standIns) {
        EXPECT_TRUE(IsNear(standIn->GetTransform()->Position(), {500, 7, 500}));
        EXPECT_TRUE(IsNear(standIn->GetTransform()->LocalScale(), {1, 1, 1}));
    }

    player->RootTransform()->SetPosition({125, 0, 25});
    RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.1);
    ASSERT_EQ(manager->LiveEnemyCount(), 1) << "the far enemy came, the first went";
    const Ptr<EnemyPopState>& came = manager->EnemyList().front();
    EXPECT_EQ(came->EnemyUnitModel()->MapEnemyId, 2);
    const Vector3 there = came->Enemy->RootTransform()->Position();
    EXPECT_NEAR(there.x, 175, 1e-4);
    const std::vector<Vector3> at = PlayingEffectPositions();
    ASSERT_EQ(at.size(), 1u) << "one effect, for the enemy that came; the one that went had not moved";
    EXPECT_TRUE(IsNear(at.front(), there));
    EXPECT_TRUE(IsNear(playerStandIn->GetTransform()->Position(), {-300, 0, -300}));
}

// A slot whose vanish effect plays when it is asked to pop comes back only after its vanish, from the pool; a slot
// whose creation is still loading holds the spawn queue, and asked to vanish it goes as soon as it is made.
TEST_F(EnemyPopulationTest, APopWaitsForAVanishAndAVanishForALoadingCreation) {
    const Handle<Character> player = ControlledPlayer();
    const Vector3 start(25, 0, 25);
    player->GetTransform()->SetPosition(start);
    // A in cell 1, B and C in cell 3.
    Populate({Group(1, 0,
                    Point(1, 75, 25, Unit(1, 1)) + "," + Point(2, 175, 25, Unit(2, 1)) + "," +
                        Point(3, 175, 75, Unit(3, 1)))},
             start);
    const auto slotOf = [this](int32_t mapEnemyId) {
        for (const Ptr<EnemyGroupState>& group : manager->EnemyGroupStateList())
            for (const Ptr<EnemyPopPointState>& point : group->PopPointList)
                for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList)
                    if (slot->EnemyUnitModel()->MapEnemyId == mapEnemyId)
                        return slot;
        return Ptr<EnemyPopState>();
    };
    const Ptr<EnemyPopState> a = slotOf(1), b = slotOf(2), c = slotOf(3);
    ASSERT_EQ(a->PopState, PopStateType::Popped);
    const auto walkTo = [&](float x) {
        player->GetTransform()->SetPosition({x, 0, 25});
        RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.05);
    };

    // A has strayed from its spawn point, so its vanish plays its effect; the player steps back meanwhile.
    a->Enemy->GetTransform()->SetPosition({78, 0, 25});
    walkTo(-75);
    EXPECT_EQ(a->PopState, PopStateType::Vanishing);
    walkTo(25);
    EXPECT_EQ(a->PopState, PopStateType::Vanishing) << "the pop waits for the vanish";
    RunSeconds(1);
    EXPECT_EQ(a->PopState, PopStateType::Popped);
    const int built = builds;

    // From now on a creation that needs a new body waits for its loading.
    std::vector<Ptr<Future<Handle<Character>>>> loadings;
    EnemyInstancePool::BuildSource = [&](const Ptr<EnemyUnitModel>&) {
        loadings.push_back(Make<Future<Handle<Character>>>());
        return EnemyInstancePool::Loading(loadings.back());
    };
    walkTo(75);
    walkTo(125);
    ASSERT_EQ(loadings.size(), 1u) << "one loading creation at a time";
    const Ptr<EnemyPopState> loading = b->PopState == PopStateType::Popping ? b : c;
    const Ptr<EnemyPopState> waiting = loading == b ? c : b;
    EXPECT_EQ(loading->PopState, PopStateType::Popping);
    EXPECT_EQ(waiting->PopState, PopStateType::None) << "the queue waits behind the loading creation";
    walkTo(75);
    const Handle<Character> body = SceneObject::Create("Enemy")->AddComponent<Character>();
    body->InitFields();
    loadings.front()->Success(body);
    RunSeconds(1);
    EXPECT_EQ(loading->PopState, PopStateType::Vanished) << "made, then vanished at once";
    EXPECT_FALSE(loading->Enemy);
    EXPECT_EQ(waiting->PopState, PopStateType::None) << "its pop was called off";
    EXPECT_EQ(loadings.size(), 1u);
    EXPECT_EQ(builds, built);
    EXPECT_EQ(manager->LiveEnemyCount(), 1);
}

// A crowd that streams out or in comes a frame's allowance at a time, in as few frames as that allows, and whole in
// the end; the first pop, which is forced, brings it at once.
TEST_F(EnemyPopulationTest, ACrowdStreamsOutAndInAFramesAllowanceAtATime) {
    static_assert(EnemyManager::FRAME_ENEMY_READY_POP_COUNT == EnemyManager::FRAME_ENEMY_VANISH_COUNT);
    constexpr int32_t PER_FRAME = EnemyManager::FRAME_ENEMY_READY_POP_COUNT;
    constexpr int32_t CROWD = 2 * PER_FRAME + 3;
    const Handle<Character> player = PlayerBesideACrowd(CROWD);
    ASSERT_EQ(manager->LiveEnemyCount(), CROWD);

    std::map<int32_t, int32_t> created;
    std::map<int32_t, int32_t> released;
    manager->onCreateEnemy.Add([&](const Handle<Character>&) { ++created[Engine::Clock::FrameCount()]; });
    manager->onReleaseEnemy.Add([&](const Ptr<EnemyPopState>&, const Handle<DeadMountMonsterGimmickObject>&) {
        ++released[Engine::Clock::FrameCount()];
    });
    const auto counts = [](const std::map<int32_t, int32_t>& perFrame) {
        std::vector<int32_t> values;
        for (const auto& [frame, count] : perFrame)
            values.push_back(count);
        return values;
    };
    const std::vector<int32_t> spread = {PER_FRAME, PER_FRAME, CROWD - 2 * PER_FRAME};

    player->GetTransform()->SetPosition({-75, 0, 25});
    RunSeconds(1);
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
    EXPECT_EQ(counts(released), spread) << "vanished a frame's allowance at a time";
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released.rbegin()->first - released.begin()->first, 2) << "in consecutive frames";

    player->GetTransform()->SetPosition(CROWD_START);
    RunSeconds(1);
    EXPECT_EQ(manager->LiveEnemyCount(), CROWD);
    EXPECT_EQ(counts(created), spread) << "brought from the pool a frame's allowance at a time";
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created.rbegin()->first - created.begin()->first, 2) << "in consecutive frames";
}

// A crowd that leaves goes in the order it was asked to, a frame's allowance at a time; one that strayed goes after
// its effect.
TEST_F(EnemyPopulationTest, AVanishingCrowdGoesInTheOrderAskedAndAStrayAfterItsEffect) {
    constexpr int32_t PER_FRAME = EnemyManager::FRAME_ENEMY_VANISH_COUNT;
    constexpr int32_t CROWD = 2 * PER_FRAME + 3;
    const Handle<Character> player = PlayerBesideACrowd(CROWD);
    ASSERT_EQ(manager->LiveEnemyCount(), CROWD);
    const EnemyManager::PopStates slots = manager->EnemyGroupStateList().at(0)->PopPointList.at(0)->EnemyPopStateList;
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(CROWD));
    const Ptr<EnemyPopState> strayed = slots[1];
    strayed->Enemy->GetTransform()->SetPosition({90, 0, 25});

    std::vector<Ptr<EnemyPopState>> order;
    manager->onReleaseEnemy.Add(
        [&](const Ptr<EnemyPopState>& slot, const Handle<DeadMountMonsterGimmickObject>&) { order.push_back(slot); });
    player->GetTransform()->SetPosition({-75, 0, 25});
    RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + EnemyManager::VANISH_EFFECT_TIME + 0.2);
    std::vector<Ptr<EnemyPopState>> expected;
    for (const Ptr<EnemyPopState>& slot : slots)
        if (slot != strayed)
            expected.push_back(slot);
    expected.push_back(strayed);
    EXPECT_EQ(order, expected) << "first asked, first gone; the strayed one after its effect";
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
}

// A group comes back whole however much larger it is than a frame's allowance: what the frame of its repop has no room
// for follows in the next frames, also while streaming itself stands still, with no player in the field or the
// manager paused.
TEST_F(EnemyPopulationTest, ARepopLargerThanAFramesAllowanceBringsTheWholeGroupBackOverTheFramesItNeeds) {
    constexpr int32_t PER_FRAME = EnemyManager::FRAME_ENEMY_READY_POP_COUNT;
    constexpr int32_t CROWD = 2 * PER_FRAME + 3;
    EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
        return Future<Handle<Character>>::FromValue(EnemyLifeRecorder::PlainBody());
    };
    const Vector3 start(25, 0, 25);
    struct Case {
        const char* name;
        bool isPlayer;
        bool isPause;
    };
    // The player, once made, stays for the cases after.
    for (const Case& c : {Case{"with no player in the field", false, false}, Case{"while paused", true, true},
                          Case{"with the player at hand", true, false}}) {
        if (c.isPlayer && !CharacterManager::IsValid()) {
            ControlledPlayer()->GetTransform()->SetPosition(start);
        }
        Populate({Group(1, 0, Point(1, 75, 25, Unit(1, CROWD)))}, start);
        ASSERT_EQ(manager->LiveEnemyCount(), CROWD) << c.name;
        const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
        for (const Ptr<EnemyPopState>& slot : EnemyManager::PopStates(manager->EnemyList())) {
            const Handle<Character> body = slot->Enemy;
            body->onDied();
            body->GetDead()->InvokeOnEndMotion(body);
        }
        ASSERT_TRUE(group->IsAnnihilate) << c.name;
        RunFrames(2);
        manager->IsPause = c.isPause;

        std::map<int32_t, int32_t> created;
        manager->onCreateEnemy.Add([&](const Handle<Character>&) { ++created[Engine::Clock::FrameCount()]; });
        group->RepopExecute(Group(1, 0, Point(1, 75, 25, Unit(2, CROWD))));
        RunSeconds(1);
        manager->onCreateEnemy.Clear();
        manager->IsPause = false;

        EXPECT_FALSE(group->IsAnnihilate) << c.name;
        EXPECT_EQ(manager->LiveEnemyCount(), CROWD) << c.name << ": every member came back";
        std::vector<int32_t> counts;
        for (const auto& [frame, count] : created)
            counts.push_back(count);
        EXPECT_EQ(counts, (std::vector<int32_t>{PER_FRAME, PER_FRAME, CROWD - 2 * PER_FRAME}))
            << c.name << ": a frame's allowance at a time";
        ASSERT_FALSE(created.empty());
        EXPECT_EQ(created.rbegin()->first - created.begin()->first, 2) << c.name << ": in consecutive frames";
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            EXPECT_EQ(slot->PopState, PopStateType::Popped) << c.name;
            EXPECT_GE(slot->Id, 20) << c.name << ": the new enemies, not the dead ones";
        }
    }
}

// An enemy whose vanish effect plays is vanished at once by a warp, and the warp's nine cells bring it back: the
// end of the effect leaves that new life alone.
TEST_F(EnemyPopulationTest, AVanishCutShortByAWarpLeavesTheLifeTheWarpBroughtBack) {
    const Handle<Character> player = ControlledPlayer();
    const Vector3 start(25, 0, 25);
    player->GetTransform()->SetPosition(start);
    Populate({Group(1, 0, Point(1, 75, 25, Unit(1, 1)))}, start);
    const Ptr<EnemyPopState> slot = manager->EnemyList().at(0);
    slot->Enemy->GetTransform()->SetPosition({78, 0, 25});
    const auto walkTo = [&](float x) {
        player->GetTransform()->SetPosition({x, 0, 25});
        RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.05);
    };
    walkTo(-75);
    ASSERT_EQ(slot->PopState, PopStateType::Vanishing) << "it strayed, so its vanish plays the effect";
    walkTo(125);
    ASSERT_EQ(slot->PopState, PopStateType::Popped) << "the warp vanished it and popped it again";
    RunSeconds(1);
    EXPECT_EQ(slot->PopState, PopStateType::Popped);
    EXPECT_EQ(manager->LiveEnemyCount(), 1);
}

// Leaving the field with its enemies alive, held back or not: their slots and parameters go with the map.
TEST_F(EnemyPopulationTest, ReleasingLivingEnemiesWithTheCacheLeavesNothingBehind) {
    SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7,
        "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "SearchRange": 16, "SearchOperationType": 1}}]})"));
    EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>& unit) {
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(CharacterStatus::CreateFrom(*unit, *character), EnemyParameter::CreateFrom(unit),
                                nullptr);
        character->GetSceneObject()->AddComponent<EnemyController>();
        return Future<Handle<Character>>::FromValue(character);
    };
    Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 3)))}, {});
    ASSERT_EQ(manager->LiveEnemyCount(), 3);
    Ptr<EnemyPopState> first = manager->EnemyList().at(0);
    const Weak<EnemyPopState> slot = first;
    const Weak<EnemyParameter> parameter = EnemyParameter::Of(*first->Enemy);
    ASSERT_TRUE(parameter.Pin()) << "the set-up gave the enemy its parameter";
    // Held back by hand, the enemies keep their parameters to come back with.
    manager->VanishAll(false, true);
    RunFrames(2);
    ASSERT_TRUE(first->IsBackup());
    first = nullptr;
    manager->StartRoutine(manager->ReleaseAll(true));
    ASSERT_TRUE(RunUntil([this] { return manager->EnemyList().empty() && manager->EnemyGroupStateList().empty(); }));
    RunFrames(2);
    EXPECT_FALSE(slot.Pin()) << "the slot outlived its map";
    EXPECT_FALSE(parameter.Pin()) << "the parameter outlived its enemy";
}

// A map's enemies set up, one killed, and all released with the cache, fifty times: nothing is left behind.
TEST_F(EnemyPopulationTest, FiftyMapSetUpsKeepObjectsMemoryAndListenersFlat) {
    // The character manager takes the enemies' characters away as the cache goes.
    SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const auto playOne = [this] {
        Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 3, {100}))), Group(2, 0, Point(1, -30, 20, Unit(6, 2)))}, {});
        manager->EnemyList().at(0)->Enemy->onDied();
        RunFrames(2);
        manager->StartRoutine(manager->ReleaseAll(true));
        EXPECT_TRUE(
            RunUntil([this] { return manager->EnemyList().empty() && manager->EnemyGroupStateList().empty(); }));
        RunFrames(2);
    };
    const auto listeners = [this] {
        return std::vector<std::size_t>{
            manager->onEnemyCreated.Count(), manager->onCreateEnemy.Count(),      manager->onHpEmptyEnemy.Count(),
            manager->onReleaseEnemy.Count(), manager->onReleaseBossEnemy.Count(), manager->onDeadEnemyGroup.Count(),
            manager->onDefeatEnemy.Count(),  manager->onBeginEscapeEnemy.Count(), manager->onDropItem.Count()};
    };
    playOne();
    const std::size_t objects = Engine::LiveObjectCount();
    const std::size_t bytes = AllocatedBytes();
    const std::vector<std::size_t> heard = listeners();
    for (int round = 0; round < 50; ++round) {
        playOne();
    }
    EXPECT_LE(Engine::LiveObjectCount(), objects);
    EXPECT_LE(AllocatedBytes(), bytes + bytes / 50);
    EXPECT_EQ(listeners(), heard);
    EXPECT_EQ(manager->InstancePool()->CacheCount(), 0u);
}

TEST_F(EnemyPopulationTest, TheKthDeathOfAUnitTakesItsKthDropAndTheLastDeathAnnihilatesTheGroup) {
    Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 3, {100, 200})))}, {});
    ASSERT_EQ(manager->EnemyList().size(), 3u);
    std::vector<int32_t> money;
    manager->onDropItem.Add(
        [&](const std::vector<Ptr<GeneralItemModel>>& items) { money.push_back(items.at(0)->Count); });
    std::vector<int32_t> annihilated;
    manager->onDeadEnemyGroup.Add(
        [&](const Ptr<EnemyGroupState>& group) { annihilated.push_back(group->EnemyGroupModel->No); });

    const EnemyManager::PopStates slots = manager->EnemyList();
    slots[1]->Enemy->onDied();
    slots[0]->Enemy->onDied();
    EXPECT_TRUE(annihilated.empty());
    EXPECT_EQ(manager->LiveEnemyCount(), 1);
    // The third death finds no third drop: it drops nothing, and the group is gone.
    slots[2]->Enemy->onDied();
    EXPECT_EQ(money, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(annihilated, std::vector<int32_t>{1});
    EXPECT_EQ(slots[0]->EnemyUnitState->NormalDefeatCount, 3);
    EXPECT_TRUE(manager->IsAnnihilateEnemyGroup(1));
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
    for (const Ptr<EnemyPopState>& slot : slots) {
        EXPECT_EQ(slot->PopState, PopStateType::None);
        EXPECT_TRUE(slot->IsDead);
    }
}

TEST_F(EnemyPopulationTest, WithoutDropsTheCountersStillAdvance) {
    Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 2, {100, 200})))}, {}, true);
    int drops = 0;
    manager->onDropItem.Add([&](const std::vector<Ptr<GeneralItemModel>>&) { ++drops; });
    const EnemyManager::PopStates slots = manager->EnemyList();
    slots[0]->Enemy->onDied();
    slots[1]->Enemy->onDied();
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(slots[0]->EnemyUnitState->NormalDefeatCount, 2);
}

TEST_F(EnemyPopulationTest, AnEventPopOfAnAnnihilatedGroupBringsItBackWhole) {
    Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 1))), Group(2, 2, Point(1, 20, 20, Unit(6, 2)))}, {});
    const Ptr<EnemyGroupState> event = manager->EnemyGroupStateList().at(1);
    EXPECT_FALSE(event->IsPop);
    manager->OnEventEnemyGroupPop(event);
    ASSERT_TRUE(RunUntil([&] { return manager->EnemyList().size() == 3; }));

    int annihilations = 0;
    manager->onDeadEnemyGroup.Add([&](const Ptr<EnemyGroupState>&) { ++annihilations; });
    for (const Ptr<EnemyPopState>& slot : event->PopPointList.at(0)->EnemyPopStateList) {
        slot->Enemy->onDied();
    }
    EXPECT_EQ(annihilations, 1);
    EXPECT_FALSE(event->IsPop);
    // Their death motions end: the slots let go of their bodies.
    for (const Ptr<EnemyPopState>& slot : event->PopPointList.at(0)->EnemyPopStateList) {
        const Handle<Character> body = slot->Enemy;
        slot->Deactivate();
        slot->IsDefeat = true;
        manager->OnDefeatEnemy(slot, body);
    }
    EXPECT_EQ(manager->EnemyList().size(), 1u);

    manager->OnEventEnemyGroupPop(event);
    ASSERT_TRUE(RunUntil([&] { return manager->LiveEnemyCount() == 3; }));
    const Ptr<EnemyPopPointState> point = event->PopPointList.at(0);
    EXPECT_FALSE(event->IsAnnihilate);
    EXPECT_FALSE(point->IsAnnihilate);
    for (const Ptr<EnemyPopState>& slot : point->EnemyPopStateList) {
        EXPECT_FALSE(slot->IsDead);
        EXPECT_EQ(slot->PopState, PopStateType::Popped);
    }
    // Its first new death is not the last one; a vanish of everything now takes its enemies too.
    point->EnemyPopStateList.at(0)->Enemy->onDied();
    EXPECT_EQ(annihilations, 1);
    EXPECT_FALSE(event->IsAnnihilate);
    manager->VanishAll(true, false);
    EXPECT_EQ(manager->LiveEnemyCount(), 0);
}

TEST_F(EnemyPopulationTest, AUnitWithTooFewUniqueIdsBuildsOnlyTheSlotsItHasIdsFor) {
    const std::string unit = R"({"MapEnemyId": 3, "EnemyId": 7, "GroupNo": 1, "PopCount": 3, "EnemyUniqueIds": [31]})";
    ExpectWarning("only 1 appear");
    Populate({Group(1, 0, Point(1, 10, 10, unit))}, {});
    EXPECT_EQ(manager->EnemyList().size(), 1u);
    EXPECT_EQ(manager->EnemyList().at(0)->Id, 31);
    EXPECT_EQ(manager->EnemyGroupStateList().at(0)->GetEnemyCount(), 3);
}

// In a dungeon the enemies of an area are vanished by hand when the player leaves it: coming back, an enemy has the
// HP, the parameter and the module values it left with, and re-popping builds nothing.
TEST_F(EnemyPopulationTest, AnEnemyVanishedByHandComesBackAsItLeft) {
    SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>& unit) {
        ++builds;
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(CharacterStatus::CreateFrom(*unit, *character), EnemyParameter::CreateFrom(unit),
                                nullptr);
        character->Optional().Break.Attach(Make<BreakModule>());
        return Future<Handle<Character>>::FromValue(character);
    };
    const std::string unit = R"({"MapEnemyId": 3, "EnemyId": 7, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [31],
        "Hp": 500, "Breakable": true, "BreakHp": 100, "BreakHpRegen": 0, "BreakTime": 5})";
    manager->StartRoutine(manager->Initialize({Group(1, 0, Point(1, 10, 10, unit))}, {}, false, false));
    manager->StartRoutine(manager->InitialPop());
    ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
    EXPECT_EQ(manager->LiveEnemyCount(), 0) << "a dungeon pops by hand";
    manager->ManualEnemyGroupPop(1, true);
    ASSERT_TRUE(RunUntil([this] { return manager->LiveEnemyCount() == 1; }));
    const Ptr<EnemyPopState> slot = manager->EnemyList().at(0);
    const Handle<Character> body = slot->Enemy;
    body->Status()->SetHp(123);
    body->Optional().Break.Module()->ForceSetBreakPoint(0.5f);
    ASSERT_FLOAT_EQ(body->Optional().Break.Module()->CurrentBreakPoint(), 50);
    const auto buff = Make<EnchantEffectParameter>();
    buff->EffectType = AdditionalEffectType::AttackBuff;
    buff->ID = 1;
    buff->RawValue = 30;
    buff->DurationTime = 60;
    ASSERT_TRUE(body->GetEnchantStatus()->Apply(buff, nullptr));
    ASSERT_FLOAT_EQ(body->GetEnchantStatus()->AtkRate(), 0.3f);
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*body);
    const int built = builds;

    manager->ManualEnemyGroupVanish(1);
    ASSERT_TRUE(RunUntil([&] { return slot->PopState == PopStateType::Vanished; }));
    EXPECT_TRUE(slot->IsBackup());
    manager->ManualEnemyGroupPop(1, true);
    ASSERT_TRUE(RunUntil([&] { return slot->PopState == PopStateType::Popped; }));
    const Handle<Character> back = slot->Enemy;
    EXPECT_EQ(back->Status()->Hp(), 123);
    EXPECT_EQ(EnemyParameter::Of(*back), parameter);
    EXPECT_FLOAT_EQ(back->Optional().Break.Module()->CurrentBreakPoint(), 50);
    EXPECT_TRUE(back->GetEnchantStatus()->IsEnchant(AdditionalEffectType::AttackBuff)) << "with its buff";
    EXPECT_FLOAT_EQ(back->GetEnchantStatus()->AtkRate(), 0.3f);
    EXPECT_FALSE(slot->IsBackup()) << "the backup is used once";
    EXPECT_EQ(builds, built) << "the body came from the pool";
}

// A sudden group shows up when the player walks into the circle of its first spawn point, wherever its cell lies.
TEST_F(EnemyPopulationTest, ASuddenGroupAppearsWhenThePlayerEntersItsCircle) {
    const Handle<Character> player = ControlledPlayer();
    const std::string point =
        R"({"No": 1, "RelativePosition": {"x": 30, "y": 0, "z": 0}, "Radius": 6, "EnemyUnits": [)" + Unit(9, 2) + "]}";
    const Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Ptr<BossBattleController> battles = inGame->Situation()->BossBattle();
    Populate({Group(1, 0, Point(1, 10, 10, Unit(1, 1))), Group(2, 3, point)}, {});
    const Ptr<EnemyGroupState> sudden = manager->EnemyGroupStateList().at(1);
    EXPECT_FALSE(sudden->IsPop);
    const auto walkTo = [&](float x) {
        player->GetTransform()->SetPosition({x, 0, 0});
        RunSeconds(EnemyManager::ENEMY_POP_TIMER_INTERVAL + 0.05);
    };
    walkTo(23);
    EXPECT_FALSE(sudden->IsPop) << "outside its circle, though in a popped cell";
    EXPECT_EQ(manager->LiveEnemyCount(), 1);
    walkTo(25);
    EXPECT_TRUE(sudden->IsPop);
    ASSERT_TRUE(RunUntil([this] { return manager->LiveEnemyCount() == 3; }));
    const Handle<Character> first = sudden->PopPointList.at(0)->EnemyPopStateList.at(0)->Enemy;
    ASSERT_EQ(battles->CurrentBattles().size(), 1u) << "its boss battle started";
    EXPECT_EQ(battles->CurrentBattles().front()->GetBattleBoss(), std::vector<Handle<Character>>{first})
        << "against the first enemy of its first point";
    walkTo(30);
    EXPECT_EQ(manager->LiveEnemyCount(), 3) << "it shows up once";
    EXPECT_EQ(battles->CurrentBattles().size(), 1u);
}

// A body that cannot be built leaves its slot as it was, with one error and nothing announced; the map can still be
// left, and the slot comes later when a body can be built.
TEST_F(EnemyPopulationTest, AFailedBuildLeavesTheSlotAsItWasAndHoldsNothingUp) {
    std::vector<Ptr<Future<Handle<Character>>>> loadings;
    EnemyInstancePool::BuildSource = [&](const Ptr<EnemyUnitModel>&) {
        loadings.push_back(Make<Future<Handle<Character>>>());
        return EnemyInstancePool::Loading(loadings.back());
    };
    manager->StartRoutine(manager->Initialize({Group(1, 0, Point(1, 10, 10, Unit(5, 1)))}, {}, false, false));
    ASSERT_TRUE(RunUntil([&] { return loadings.size() == 1; }));
    loadings.back()->Fail(InvalidOperationException("no model"));
    ExpectError("An enemy kind could not be built");
    ASSERT_TRUE(RunUntil([&] { return !manager->InstancePool() || manager->InstancePool()->CacheCount() == 0; }));
    manager->StartRoutine(manager->InitialPop());
    RunFrames(2);
    int created = 0;
    manager->onCreateEnemy.Add([&](const Handle<Character>&) { ++created; });
    manager->ManualEnemyGroupPop(1, true);
    ASSERT_EQ(loadings.size(), 2u);
    const Ptr<EnemyPopState> slot = manager->EnemyGroupStateList().at(0)->PopPointList.at(0)->EnemyPopStateList.at(0);
    EXPECT_EQ(slot->PopState, PopStateType::Popping);
    ExpectError("could not be built");
    loadings.back()->Fail(InvalidOperationException("no model"));
    RunFrames(2);
    EXPECT_EQ(slot->PopState, PopStateType::None);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(manager->LiveEnemyCount(), 0);

    manager->StartRoutine(manager->ReleaseAll(true));
    EXPECT_TRUE(RunUntil([this] { return manager->EnemyGroupStateList().empty(); }, 2)) << "no counter is left held";
}

// An enemy whose model names a boss camera takes it into its parameter as it is set up; one whose model names none
// keeps the battle's default.
TEST_F(EnemyPopulationTest, AnEnemyTakesTheBossCameraItsModelNames) {
    const auto camera = Make<FollowCameraParameterSetting>();
    EnemyInstancePool::BuildSource = [&](const Ptr<EnemyUnitModel>& unit) {
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        const Handle<MonsterModelSetting> model =
            SceneObject::Create("Model", character->GetTransform())->AddComponent<MonsterModelSetting>();
        if (unit->EnemyId == 8) {
            TypeOf<MonsterModelSetting>().FindField("m_BossCameraSetting")->Set(*model, Value(camera));
        }
        return Future<Handle<Character>>::FromValue(character);
    };
    const std::string other = R"({"MapEnemyId": 6, "EnemyId": 8, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [60]})";
    Populate({Group(1, 0, Point(1, 10, 10, Unit(5, 1)) + "," + Point(2, 12, 10, other))}, {});
    ASSERT_EQ(manager->LiveEnemyCount(), 2);
    for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
        const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*slot->Enemy);
        ASSERT_TRUE(parameter);
        const bool named = slot->EnemyUnitModel()->EnemyId == 8;
        EXPECT_EQ(parameter->HasBossCameraSetting(), named) << slot->Id;
        if (named) {
            EXPECT_EQ(parameter->GetBossCameraSetting().Get(), camera.Get());
        }
    }
}

/// The unit of one enemy of kind 8 with the map enemy id, for summons.
std::string SummonedUnit(int32_t mapEnemyId) {
    return R"({"MapEnemyId": )" + std::to_string(mapEnemyId) + R"(, "EnemyId": 8, "GroupNo": 1, "PopCount": 1,
        "EnemyUniqueIds": [)" +
           std::to_string(mapEnemyId * 10) + "]}";
}

/// A summon record of so many units, numbered from `firstMapEnemyId`, with the interval and offsets given.
std::string Summon(int32_t no, int units, int32_t firstMapEnemyId, float interval, const std::string& offsets = "") {
    std::string list;
    for (int i = 0; i < units; ++i) {
        list += (i ? "," : "") + SummonedUnit(firstMapEnemyId + i);
    }
    return R"({"No": )" + std::to_string(no) + R"(, "PopInterval": )" + std::to_string(interval) +
           R"(, "EnemyUnits": [)" + list + R"(], "OffsetPositions": [)" + offsets + "]}";
}

/// A dungeon's group of one master with these summon records, popped by hand; gives the master.
Handle<Character> PopMaster(const Handle<EnemyManager>& manager, const std::string& summons) {
    const std::string master = R"({"MapEnemyId": 5, "EnemyId": 7, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [50],
        "Summons": [)" + summons +
                               "]}";
    manager->StartRoutine(manager->Initialize({Group(1, 0, Point(1, 10, 10, master))}, {}, false, false));
    manager->StartRoutine(manager->InitialPop());
    if (!RunUntil([&] { return manager->IsInitalized; })) {
        return nullptr;
    }
    manager->ManualEnemyGroupPop(1, true);
    return manager->EnemyList().empty() ? nullptr : manager->EnemyList().front()->Enemy;
}

// A master calls in the units of its summon record from the last to the first, its interval apart, at their offsets
// in its own rotation (a unit without one beside it); asked again while they are out it calls in none and reports at
// once; a number it has no record for is logged and reported never.
TEST_F(EnemyPopulationTest, AMasterSummonsItsUnitsFromTheLastToTheFirstItsIntervalApart) {
    const Handle<Character> master =
        PopMaster(manager, Summon(1, 3, 90, 1.5f, R"({"x": 1, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0})"));
    ASSERT_TRUE(master);
    struct Came {
        int32_t mapEnemyId;
        double at;
        Vector3 where;
    };
    std::vector<Came> came;
    manager->onCreateEnemy.Add([&](const Handle<Character>& enemy) {
        const Ptr<EnemyPopState> slot = manager->GetPopStateEnemyList(enemy);
        came.push_back({slot->EnemyUnitModel()->MapEnemyId, Clock::Time(), enemy->GetTransform()->Position()});
    });
    int reported = 0;
    manager->SummonEnemy(master, 1, [&](const Ptr<EnemyPopState>& slot) {
        EXPECT_EQ(slot->Enemy, master);
        ++reported;
    });
    ASSERT_TRUE(RunUntil([&] { return reported == 1; }, 5));
    ASSERT_EQ(came.size(), 3u);
    const Vector3 at = master->GetTransform()->Position();
    const std::array<std::pair<int32_t, float>, 3> expected = {{{92, 0}, {91, 2}, {90, 1}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(came[i].mapEnemyId, expected[i].first) << i;
        EXPECT_NEAR(came[i].where.x, at.x + expected[i].second, 1e-3) << i;
        EXPECT_NEAR(came[i].where.z, at.z, 1e-3) << i;
    }
    EXPECT_NEAR(came[1].at - came[0].at, 1.5, 0.05);
    EXPECT_NEAR(came[2].at - came[1].at, 1.5, 0.05);
    EXPECT_EQ(manager->SummonEnemyCount(), 3);
    EXPECT_FALSE(manager->IsSummonEnemyDefeat(master, true)) << "its summons live";

    manager->SummonEnemy(master, 1, [&](const Ptr<EnemyPopState>&) { ++reported; });
    EXPECT_EQ(reported, 2) << "all its units are out: it reports at once";
    EXPECT_EQ(came.size(), 3u);

    ExpectError("summonNo:9");
    manager->SummonEnemy(master, 9, [&](const Ptr<EnemyPopState>&) { ++reported; });
    RunFrames(2);
    EXPECT_EQ(reported, 2);
}

// A master summons around where it stands and as it is turned, while a point of its model stands in for it elsewhere
// as a target, turned another way.
TEST_F(EnemyPopulationTest, AMasterSummonsAroundItselfNotAroundItsStandIn) {
    EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        return Future<Handle<Character>>::FromValue(character);
    };
    const Handle<Character> master = PopMaster(manager, Summon(1, 1, 90, 0, R"({"x": 2, "y": 0, "z": 0})"));
    ASSERT_TRUE(master);
    const Handle<Character> standIn = StandIn(*master, {30, 4, -20});
    standIn->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    std::vector<Vector3> came;
    manager->onCreateEnemy.Add(
        [&](const Handle<Character>& enemy) { came.push_back(enemy->RootTransform()->Position()); });
    bool reported = false;
    manager->SummonEnemy(master, 1, [&](const Ptr<EnemyPopState>&) { reported = true; });
    ASSERT_TRUE(RunUntil([&] { return reported; }, 5));
    ASSERT_EQ(came.size(), 1u);
    const Vector3 at = master->RootTransform()->Position();
    const Vector3 offset = master->RootTransform()->Rotation() * Vector3(2, 0, 0);
    EXPECT_NEAR(came.front().x, at.x + offset.x, 1e-3);
    EXPECT_NEAR(came.front().z, at.z + offset.z, 1e-3);
}

// A summoned enemy stands at its offset unless something solid lies on the way, then one unit short of it towards its
// master; volumes that nothing bumps into (an attack volume, a trap, an event area) leave the offset whole.
TEST_F(EnemyPopulationTest, ASummonStopsOneUnitShortOfAWallButPassesThroughTriggerVolumes) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> blocks; // distance along the offset, trigger
        float expected;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", {}, 4},
        {"a wall", {{3, false}}, 2},
        {"a trigger volume", {{2, true}}, 4},
        {"a trigger volume before a wall", {{1, true}, {3, false}}, 2},
    };
    std::string summons;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        summons += (i ? "," : "") + Summon(static_cast<int32_t>(i + 1), 1, 90 + static_cast<int32_t>(i), 0,
                                           R"({"x": 4, "y": 0, "z": 0})");
    }
    const Handle<Character> master = PopMaster(manager, summons);
    ASSERT_TRUE(master);
    const Vector3 at = master->GetTransform()->Position();
    Handle<Character> summoned;
    manager->onCreateEnemy.Add([&](const Handle<Character>& enemy) { summoned = enemy; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::vector<Handle<SceneObject>> blocks;
        for (const auto& [along, trigger] : c.blocks) {
            blocks.push_back(SceneObject::Create(trigger ? "Trap" : "Wall"));
            blocks.back()->GetTransform()->SetPosition(at + Vector3{along + 0.5f, 0, 0});
            const Handle<BoxCollider> box = blocks.back()->AddComponent<BoxCollider>();
            box->SetSize({1, 4, 4});
            box->SetTrigger(trigger);
        }
        RunFrames(1);
        summoned = nullptr;
        int reported = 0;
        manager->SummonEnemy(master, static_cast<int32_t>(i + 1), [&](const Ptr<EnemyPopState>&) { ++reported; });
        ASSERT_TRUE(RunUntil([&] { return reported == 1; }, 2));
        ASSERT_TRUE(summoned);
        EXPECT_NEAR(summoned->GetTransform()->Position().x, at.x + c.expected, 1e-3);
        EXPECT_NEAR(summoned->GetTransform()->Position().z, at.z, 1e-3);
        for (const Handle<SceneObject>& block : blocks)
            Destroy(block);
        RunFrames(1);
    }
}

// An enemy is dropped onto the surface of the ground below it: a trigger volume on the ground layer (an event area, a
// trap) does not hold it up, nor does a solid block on another layer; with no ground below it stays where it was.
TEST_F(EnemyPopulationTest, AnEnemyIsDroppedOntoTheGroundsSurfaceThroughTriggerVolumes) {
    struct Case {
        const char* name;
        std::vector<std::tuple<float, int, bool>> blocks; // top, layer, trigger
        float expected;
    };
    const std::vector<Case> cases = {
        {"the ground", {{0, LayerDefine::Ground, false}}, 0},
        {"a raised ground", {{0, LayerDefine::Ground, false}, {3, LayerDefine::Ground, false}}, 3},
        {"a trigger on the ground layer", {{0, LayerDefine::Ground, false}, {4, LayerDefine::Ground, true}}, 0},
        {"a block on another layer", {{0, LayerDefine::Ground, false}, {4, LayerDefine::Obstacles, false}}, 0},
        {"no ground below", {{4, LayerDefine::Ground, true}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Handle<SceneObject>> blocks;
        for (const auto& [top, layer, trigger] : c.blocks) {
            blocks.push_back(SceneObject::Create("Block"));
            blocks.back()->SetLayer(layer);
            blocks.back()->GetTransform()->SetPosition({0, top - 0.5f, 0});
            const Handle<BoxCollider> box = blocks.back()->AddComponent<BoxCollider>();
            box->SetSize({20, 1, 20});
            box->SetTrigger(trigger);
        }
        RunFrames(1);
        const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        const Vector3 placed = manager->SetGroundPosition(enemy, {1, 10, 2}, nullptr);
        EXPECT_TRUE(IsNear(placed, {1, c.expected, 2}));
        EXPECT_TRUE(IsNear(enemy->GetTransform()->Position(), placed));
        Destroy(enemy->GetSceneObject());
        for (const Handle<SceneObject>& block : blocks)
            Destroy(block);
        RunFrames(1);
    }
}

// Twenty summoned enemies live at most, over every summon: with nineteen out a summon calls in one more and reports;
// with twenty it does nothing at all.
TEST_F(EnemyPopulationTest, NoMoreThanTwentySummonedEnemiesLiveAtOnce) {
    const Handle<Character> master = PopMaster(manager, Summon(1, 19, 100, 0) + "," + Summon(2, 2, 200, 0));
    ASSERT_TRUE(master);
    int reported = 0;
    const auto summon = [&](int32_t no) {
        manager->SummonEnemy(master, no, [&](const Ptr<EnemyPopState>&) { ++reported; });
        RunFrames(2);
    };
    summon(1);
    EXPECT_EQ(manager->SummonEnemyCount(), 19);
    EXPECT_EQ(reported, 1);
    summon(2);
    EXPECT_EQ(manager->SummonEnemyCount(), 20) << "one more, the last of its record";
    EXPECT_EQ(reported, 2);
    summon(2);
    EXPECT_EQ(manager->SummonEnemyCount(), 20);
    EXPECT_EQ(reported, 2) << "at the limit it reports nothing";
    EXPECT_EQ(manager->LiveEnemyCount(), 21);
}

// A forced pop brings the group's enemies that wait in no state, hidden and invincible as its caller asks, and calls
// back with the group; it skips dead, vanished and living ones, and on a map that streams it brings none.
TEST_F(EnemyPopulationTest, AForcedPopBringsTheWaitingEnemiesOfAGroupHiddenAndInvincible) {
    EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>&) {
        ++builds;
        const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
        character->InitFields();
        character->AttachInvincibleModule(Make<InvincibleModule>());
        return Future<Handle<Character>>::FromValue(character);
    };
    manager->StartRoutine(manager->Initialize({Group(1, 0, Point(1, 10, 10, Unit(5, 3)))}, {}, false, false));
    manager->StartRoutine(manager->InitialPop());
    ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized; }));
    std::vector<Ptr<EnemyGroupState>> answers;
    const auto force = [&](int32_t no) {
        manager->StartRoutine(manager->ForceEnemyGroupPop(
            no, false, InvincibleType::Pop, [&](const Ptr<EnemyGroupState>& group) { answers.push_back(group); }));
        RunFrames(2);
    };
    force(1);
    const Ptr<EnemyGroupState> group = manager->EnemyGroupStateList().at(0);
    ASSERT_EQ(answers, std::vector<Ptr<EnemyGroupState>>{group});
    ASSERT_EQ(manager->LiveEnemyCount(), 3);
    for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
        EXPECT_FALSE(slot->Enemy->GetCharacterRenderer()->IsVisible()) << slot->Id;
        EXPECT_TRUE(slot->Enemy->IsInvincible()) << slot->Id;
    }

    int created = 0;
    manager->onCreateEnemy.Add([&](const Handle<Character>&) { ++created; });
    const EnemyManager::PopStates slots = manager->EnemyList();
    manager->VanishEnemy(slots.at(0));
    slots.at(1)->Enemy->onDied();
    force(1);
    EXPECT_EQ(created, 0) << "a vanished, a dead and a living enemy stay as they are";
    EXPECT_EQ(answers.back(), group);
    force(9);
    EXPECT_EQ(answers.back(), nullptr) << "no group of that number";

    EnemyManager::IsAutoPopVanish = true;
    force(1);
    EnemyManager::IsAutoPopVanish = false;
    EXPECT_EQ(answers.back(), nullptr) << "a map that streams pops nothing by force";
    EXPECT_EQ(created, 0);
}

// A quest event pops a group that waits for it and calls back with the group; a group streamed from the start, or
// one already popped, stays as it is and is still answered; a number no group has is answered with none.
TEST_F(EnemyPopulationTest, AnEventPopBringsOnlyAGroupWaitingForItsEvent) {
    Populate({Group(1, 0, Point(1, 10, 10, Unit(1, 1))), Group(2, 2, Point(1, 300, 300, Unit(2, 2)))}, {});
    ASSERT_EQ(manager->LiveEnemyCount(), 1);
    const Ptr<EnemyGroupState> streamed = manager->EnemyGroupStateList().at(0);
    const Ptr<EnemyGroupState> event = manager->EnemyGroupStateList().at(1);
    std::vector<Ptr<EnemyGroupState>> answers;
    const auto pop = [&](int32_t no) {
        manager->StartRoutine(
            manager->EventEnemyGroupPop(no, [&](const Ptr<EnemyGroupState>& group) { answers.push_back(group); }));
        RunFrames(2);
    };
    pop(1);
    EXPECT_EQ(manager->LiveEnemyCount(), 1);
    pop(2);
    EXPECT_TRUE(event->IsPop);
    EXPECT_EQ(manager->LiveEnemyCount(), 3) << "wherever the player is";
    pop(2);
    EXPECT_EQ(manager->LiveEnemyCount(), 3);
    pop(7);
    EXPECT_EQ(answers, (std::vector<Ptr<EnemyGroupState>>{streamed, event, event, nullptr}));
}

} // namespace
} // namespace Velk
