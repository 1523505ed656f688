#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/InvincibleModule.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/death/EnemyDead.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/HateModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/SampleEnemyGround.h"
#include "support/game/SampleMap.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample enemy, built with its trees from the content, on a floor 10 units from a player that its search can
/// find: a character with a body on the player's layer, a status and the hate module that makes it an opponent. It is
/// a threat, and so regenerates on its way home.
class SampleEnemyFightTest : public testing::Test {
protected:
    void SetUp() override { Start(0); }

    /// The enemy's group has this behaviour: 0 a field group, 102 a boss whose body stays.
    void Start(int behavior, bool companions = false, Vector3 enemyAt = {0, 0, 10}, Vector3 playerAt = {}) {
        if (!ResourceManager::IsValid())
            StartAssets();
        StoreSampleEnemy(EnemyImpression::Threat, aiId);
        LayFloor(300);
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const Handle<SceneObject> body = SceneObject::Create("Player");
        body->SetLayer(LayerDefine::Player);
        const Handle<CharacterController> controller = body->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.4f);
        controller->SetHeight(2);
        player = body->AddComponent<Character>();
        player->InitFields();
        player->Physics()->Initialize(controller);
        player->SetParameter(Make<CharacterStatus>(100000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        player->AttachHate(Make<PlayerHateModule>(nullptr));
        characters->Add(player);
        Handle<Character> left;
        Handle<Character> right;
        if (companions) {
            left = Companion(OptionMonsterStandType::Left);
            right = Companion(OptionMonsterStandType::Right);
            characters->Add(left);
            characters->Add(right);
        }
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, left, right));
        player->Physics()->SetPosition(playerAt);

        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const auto group = Record<MapEnemyGroupModel>(R"({"No": 1, "Behavior": )" + std::to_string(behavior) +
                                                      R"(, "MapEnemyPopPoints": [{"No": 1,
            "RelativePosition": {"x": )" + std::to_string(enemyAt.x) +
                                                      R"(, "y": )" + std::to_string(enemyAt.y) + R"(, "z": )" +
                                                      std::to_string(enemyAt.z) +
                                                      R"(}, "Radius": 0, "EnemyUnits": [{"MapEnemyId": 1,
            "EnemyId": 101, "GroupNo": 1, "PopCount": 1, "EnemyUniqueIds": [11], "Hp": 400, "PhysicalAttack": 20,
            "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101}]}]})");
        manager->StartRoutine(manager->Initialize({group}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitalized && manager->LiveEnemyCount() == 1; }, 30));
        enemy = manager->EnemyList().at(0)->Enemy;
    }

    /// A companion with a mind of its own, hidden until its skill brings it out.
    static Handle<Character> Companion(OptionMonsterStandType stand) {
        Store<MonsterModel>(R"({"MonsterId": 101, "ModelId": 101, "MotionId": 101, "SequenceId": 101})");
        Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId": 501, "AttackId": 20000001, "Statuses":
            [{"SkillId": 501, "LimitBreakStep": 0, "CoolTime": 10}]})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 41, "MonsterId": 101, "ScaleFactor": 0.8, "Role": 1,
            "OptionMonsterSkillId": 501, "OptionMonsterAi": {"AiId": 10001}})");
        const auto parameter =
            OptionMonsterParameter::CreateFrom(Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 41})"), 7, stand,
                                               UnitColorType::Single, OpmonType::Own);
        const auto loading = CharacterBuilder::OptionMonster(OptionMonsterBuildParam(parameter, false))
                                 ->Build(Handle<Component>(CharacterManager::I().Get()));
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        return loading->GetValue();
    }

    float Distance() const {
        return Vector3::Distance(enemy->GetTransform()->Position(), player->GetTransform()->Position());
    }

    /// The AI id of the enemy's record, which names its behaviour tree.
    int32_t aiId = 1;
    Handle<EnemyManager> manager;
    Handle<Character> player;
    Handle<Character> enemy;
};

// The enemy's record names a behaviour tree that its bundle lacks: the load reports it once, and the enemy pops
// without a mind of its own. It stands where it popped and never takes the player for its target.
class SampleEnemyWithoutItsTreeTest : public SampleEnemyFightTest {
protected:
    void SetUp() override {
        ExpectError("mns_000099");
        aiId = 99;
        Start(0);
    }
};

TEST_F(SampleEnemyWithoutItsTreeTest, ItStandsWhereItPoppedAndNeverTargetsThePlayer) {
    const Vector3 popped = enemy->GetTransform()->Position();
    RunSeconds(5);
    EXPECT_FALSE(enemy->GetTargeting()->HasTarget());
    EXPECT_LT(Vector3::Distance(enemy->GetTransform()->Position(), popped), 0.1f);
    EXPECT_FALSE(enemy->IsDead());
}

TEST_F(SampleEnemyFightTest, ItNoticesRunsAtAndHitsThePlayer) {
    const int playerHp = player->Status()->Hp();
    ASSERT_TRUE(RunUntil([&] { return enemy->GetTargeting()->TargetCharacter() == player; }, 10))
        << "it notices the player in its search range";
    ASSERT_TRUE(RunUntil([&] { return Distance() < 3.5f; }, 15)) << "it comes at the player, " << Distance();
    ASSERT_TRUE(RunUntil([&] { return player->Status()->Hp() < playerHp; }, 15)) << "and hits it";
}

// The party falls before the enemy and is revived where it lay: the enemy takes the player back into its hate and
// comes at it again within seconds.
TEST_F(SampleEnemyFightTest, ItAttacksThePlayerAgainAfterThePartyIsRevived) {
    player->AttachDead(Make<Dead>());
    ASSERT_TRUE(RunUntil([&] { return player->Status()->Hp() < player->Status()->HpMax(); }, 30)) << "first hit";
    player->Status()->SetHp(0);
    player->GetDead()->Activate(DeadReason::Damage);
    ASSERT_TRUE(player->IsDead());
    EXPECT_FALSE(enemy->Hate()->GetParam(*player)) << "the dead player leaves the enemy's hate";
    RunSeconds(3);
    CharacterManager::I()->PlayerUnitSet()->ReviveAllUnits();
    ASSERT_FALSE(player->IsDead());
    ASSERT_EQ(player->Status()->Hp(), player->Status()->HpMax());
    EXPECT_TRUE(enemy->Hate()->GetParam(*player)) << "and comes back to it with the revive";
    EXPECT_TRUE(RunUntil([&] { return player->Status()->Hp() < player->Status()->HpMax(); }, 10))
        << "hit again, " << Distance() << " apart";
}

// The player falls while the enemy runs at it: the enemy's run ends with the chase, and it stops there to search
// rather than run on, out of reach of a party revived where it fell.
TEST_F(SampleEnemyFightTest, RunningAtThePlayerWhenItFallsItStopsThere) {
    player->AttachDead(Make<Dead>());
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentSequenceType() == MotionKey::Run && Distance() > 5; }, 10))
        << "it runs at the player";
    player->Status()->SetHp(0);
    player->GetDead()->Activate(DeadReason::Damage);
    const Vector3 fell = enemy->GetTransform()->Position();
    RunSeconds(4);
    EXPECT_NE(enemy->CurrentSequenceType(), MotionKey::Run);
    EXPECT_LT(Vector3::Distance(enemy->GetTransform()->Position(), fell), 5.0f) << "it stopped near where it was";
}

// A wall stands between them, the player having walked past its end: the enemy still gets round it to the player.
TEST_F(SampleEnemyFightTest, ItReachesThePlayerAroundAWall) {
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer(LayerDefine::Obstacles);
    wall->GetTransform()->SetPosition({0, 1.5f, 5});
    wall->AddComponent<BoxCollider>()->SetSize({8, 3, 0.5f});
    for (int step = 0; step <= 20; ++step) {
        player->Physics()->SetPosition({-0.3f * static_cast<float>(step), 0, 0});
        RunFrames(2);
    }
    ASSERT_TRUE(RunUntil([&] { return Distance() < 3.5f; }, 30)) << "it came round the wall, " << Distance();
}

// A wounded enemy whose player runs beyond its battle range walks home, healing, and stands there at full HP; when the
// player comes back near, it notices the player again. The party's unit carries two companions, hidden until called,
// as the sample unit does: they are in every hate table but never a target.
class SampleEnemyFightWithCompanionsTest : public SampleEnemyFightTest {
protected:
    void SetUp() override { Start(0, true); }
};

void GoesHomeHealedAndNoticesThePlayerAgain(const Handle<Character>& enemy, const Handle<Character>& player) {
    const Vector3 home(0, 0, 10);
    ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(enemy->GetTransform()->Position(), home) > 4; }, 15))
        << "it comes at the player";
    const Ptr<CharacterStatus> status = enemy->Status();
    status->SetHp(status->HpMax() / 2);
    player->Physics()->SetPosition({0, 0, -40});
    ASSERT_TRUE(RunUntil(
        [&] {
            return !enemy->GetTargeting()->TargetCharacter() && status->Hp() == status->HpMax() &&
                   Vector3::Distance(enemy->GetTransform()->Position(), home) < 1.5f;
        },
        90))
        << "home at " << Vector3::Distance(enemy->GetTransform()->Position(), home) << ", HP " << status->Hp();
    player->Physics()->SetPosition(home + Vector3(0, 0, -5));
    EXPECT_TRUE(RunUntil([&] { return enemy->GetTargeting()->TargetCharacter() == player; }, 10)) << "noticed again";
}

// On its way home the enemy cannot be hurt while the player is beyond its battle range; once the player is back near,
// it can again.
TEST_F(SampleEnemyFightTest, GoingHomeItCannotBeHurtWhileThePlayerIsFarAway) {
    const Vector3 home(0, 0, 10);
    ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(enemy->GetTransform()->Position(), home) > 4; }, 15));
    const Ptr<InvincibleModule> invincible = enemy->GetModule<InvincibleModule>();
    ASSERT_TRUE(invincible);
    EXPECT_FALSE(invincible->IsInvincible()) << "in the fight";
    enemy->Status()->SetHp(enemy->Status()->HpMax() / 2);
    player->Physics()->SetPosition({0, 0, -40});
    ASSERT_TRUE(RunUntil([&] { return invincible->IsInvincible(); }, 30)) << "far from the player on its way home";
    player->Physics()->SetPosition(enemy->GetTransform()->Position() + Vector3(0, 0, -5));
    EXPECT_TRUE(RunUntil([&] { return !invincible->IsInvincible(); }, 5)) << "the player is back near";
}

// On its way home the enemy gives up the return as soon as the player comes within 10 m in its sight, and takes the
// player again without reaching home.
TEST_F(SampleEnemyFightTest, GoingHomeItTurnsBackOnThePlayerComingNear) {
    const Vector3 home(0, 0, 10);
    ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(enemy->GetTransform()->Position(), home) > 4; }, 15));
    player->Physics()->SetPosition({0, 0, -40});
    ASSERT_TRUE(RunUntil([&] { return !enemy->GetTargeting()->TargetCharacter(); }, 30)) << "it leaves the player";
    ASSERT_GT(Vector3::Distance(enemy->GetTransform()->Position(), home), 3) << "still on its way";
    const Vector3 at = enemy->GetTransform()->Position();
    player->Physics()->SetPosition(at + (at - home).Normalized() * 8);
    float nearestHome = Vector3::Distance(at, home);
    EXPECT_TRUE(RunUntil(
        [&] {
            nearestHome = std::min(nearestHome, Vector3::Distance(enemy->GetTransform()->Position(), home));
            return enemy->GetTargeting()->TargetCharacter() == player;
        },
        3))
        << "it turns back on the player";
    EXPECT_GT(nearestHome, 1.5f) << "without going home first";
}

// The player leaves as soon as the enemy has struck it: the enemy's facing, held by its attack, has home behind it, and
// it still turns and goes home.
TEST_F(SampleEnemyFightTest, LeftJustAfterItsAttackItStillGoesHome) {
    const Vector3 home(0, 0, 10);
    const int playerHp = player->Status()->Hp();
    ASSERT_TRUE(RunUntil([&] { return player->Status()->Hp() < playerHp; }, 15)) << "it hits the player";
    player->Physics()->SetPosition({0, 0, -40});
    EXPECT_TRUE(RunUntil([&] { return Vector3::Distance(enemy->GetTransform()->Position(), home) < 1.5f; }, 40))
        << "home at " << Vector3::Distance(enemy->GetTransform()->Position(), home);
}

TEST_F(SampleEnemyFightTest, LeftItGoesHomeHealedAndNoticesThePlayerAgain) {
    GoesHomeHealedAndNoticesThePlayerAgain(enemy, player);
}

TEST_F(SampleEnemyFightWithCompanionsTest, LeftItGoesHomeHealedAndNoticesThePlayerAgain) {
    GoesHomeHealedAndNoticesThePlayerAgain(enemy, player);
}

// The sample enemy's mind is put aside for a tree of one return home, with a search range of 10; its home is where it
// popped, (0, 0, 10), and the player stands far beyond its battle range, so that nothing cancels the return.
class ReturnHomeTaskTest : public SampleEnemyFightTest {
protected:
    void SetUp() override {
        Start(0, false, home, {0, 0, -80});
        controller = enemy->GetSceneObject()->GetComponent<AI::AIController>();
        ASSERT_TRUE(controller && controller->Data());
        regen = enemy->GetModule<RegeneHealModule>();
        ASSERT_TRUE(regen);
    }

    /// The enemy stands at `at`, facing `facing`, and starts its return.
    void ReturnFrom(Vector3 at, Vector3 facing = Vector3::Forward()) {
        enemy->Physics()->SetPosition(at);
        enemy->LookDirectionImmediately(facing, false);
        static int files = 0;
        const std::string name = "ReturnHomeTree" + std::to_string(++files);
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child":
            {"type": "Velk.AI.ReturnHomeTaskParam"}}})");
        const Ptr<AI::AIData>& data = controller->Data();
        data->Blackboard->Set<float>(AI::AI_SEARCH_RANGE_KEY, 10);
        data->Blackboard->Set<bool>(AI::AI_IS_WAIT_DISCOVERED_KEY, false);
        data->Start(Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), data->Blackboard));
    }

    bool IsWaitDiscovered() const { return controller->Data()->Blackboard->Get<bool>(AI::AI_IS_WAIT_DISCOVERED_KEY); }
    float FromHome() const { return Vector3::Distance(enemy->GetTransform()->Position(), home); }

    const Vector3 home{0, 0, 10};
    Handle<AI::AIController> controller;
    Ptr<RegeneHealModule> regen;
};

// 30 m from home with home behind it: it turns, runs while beyond its search range, walks within it, and stands at home
// within 1 m, where a full HP ends the return at once. Facing between +x and +z, it has home on its right.
TEST_F(ReturnHomeTaskTest, FromFarItTurnsRunsThenWalksHome) {
    ReturnFrom({0, 0, 40}, {1, 0, 1});
    std::vector<MotionKey> played;
    float walkedFrom = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const MotionKey now = enemy->CurrentSequenceType();
            if (played.empty() || played.back() != now) {
                played.push_back(now);
                if (now == MotionKey::WalkForward && walkedFrom == 0)
                    walkedFrom = FromHome();
            }
            return IsWaitDiscovered();
        },
        30))
        << FromHome() << " from home";
    EXPECT_LT(FromHome(), 1.5f);
    const auto at = [&](MotionKey key) { return std::ranges::find(played, key) - played.begin(); };
    ASSERT_LT(at(MotionKey::Run), std::ssize(played)) << "it ran";
    ASSERT_LT(at(MotionKey::WalkForward), std::ssize(played)) << "it walked";
    EXPECT_LT(at(MotionKey::TurnRight), at(MotionKey::Run)) << "turning first";
    EXPECT_EQ(at(MotionKey::TurnLeft), std::ssize(played)) << "to its right";
    EXPECT_LT(at(MotionKey::Run), at(MotionKey::WalkForward)) << "running next";
    EXPECT_NEAR(walkedFrom, 10, 1.5f) << "walking from its search range on";
}

// Far from home with home ahead but 60 degrees to its left: it runs round toward home rather than on the way it faced.
TEST_F(ReturnHomeTaskTest, FromFarItRunsTowardHomeWhereverItFaced) {
    ReturnFrom({0, 0, 40}, {0.87f, 0, -0.5f});
    float nearest = FromHome();
    EXPECT_TRUE(RunUntil(
        [&] {
            nearest = std::min(nearest, FromHome());
            return IsWaitDiscovered();
        },
        30))
        << "nearest home " << nearest << ", now " << FromHome();
}

// Home already, wounded: the regeneration is not switched on there, so it waits for something else to heal it.
TEST_F(ReturnHomeTaskTest, AWoundedEnemyAlreadyHomeIsNotHealed) {
    const Ptr<CharacterStatus> status = enemy->Status();
    status->SetHp(status->HpMax() / 2);
    ReturnFrom(home);
    RunSeconds(3);
    EXPECT_EQ(status->Hp(), status->HpMax() / 2) << "nothing heals it";
    EXPECT_FALSE(regen->IsActive());
    EXPECT_FALSE(IsWaitDiscovered());
}

// Once home after a return, it heals at a tenth of its maximum HP a second until full, then ends.
TEST_F(ReturnHomeTaskTest, BackHomeItHealsATenthOfItsHpASecondUntilFull) {
    const Ptr<CharacterStatus> status = enemy->Status();
    status->SetHp(status->HpMax() / 2);
    ReturnFrom(home + Vector3(0, 0, -4), Vector3::Back());
    ASSERT_TRUE(RunUntil([&] { return FromHome() < 1; }, 10)) << FromHome() << " from home";
    const int arrived = status->Hp();
    RunSeconds(2);
    EXPECT_NEAR(status->Hp() - arrived, status->HpMax() / 5, status->HpMax() / 50) << "a tenth a second";
    ASSERT_TRUE(RunUntil([&] { return IsWaitDiscovered(); }, 10));
    EXPECT_EQ(status->Hp(), status->HpMax());
    EXPECT_FALSE(regen->IsActive()) << "switched off once full";
}

// The sample dungeon's room whose inner wall parts its north half, built by the map's own dungeon controller, with the
// player standing still on one side of the wall and the enemy on the other: it comes round the wall's end along the
// room's way nodes. The player's trail is empty, as it never walked: without the way nodes the enemy would lose it.
class SampleEnemyInAWalledRoomTest : public SampleEnemyFightTest {
protected:
    void SetUp() override {
        StartAssets();
        LoadTexts();
        map = StartSampleMap(MapType::Dungeon);
        ASSERT_TRUE(map->Initialized());
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        const auto stage = Record<QuestStageModel>(R"({"QuestId": 3, "StageType": 2, "FloorCount": 1})");
        const auto floor = Record<QuestCurrentFloorModel>(R"({"Floor": 1, "Seed": 7, "DungeonPartInstallations": [
            {"AreaId": 1, "Position": {"x": 0, "y": 0, "z": 0}, "DungeonPartId": 303, "DungeonPartName": "DG0001_room03",
             "VisualId": 1, "GateConnections": [], "IsFloorEntrance": true}]})");
        quest->InitalizeQuest(stage, floor, nullptr, nullptr);
        const auto info =
            Make<DungeonGenerateInfoData>(*stage, *floor, *Record<QuestProgressModel>(R"({"IsQuestEnter": true})"));
        const RoutineHandle ready = map->StartRoutine(map->ReadyForBuildingDungeon(info));
        ASSERT_TRUE(RunUntil([&] { return !ready.IsRunning(); }));
        dungeon = map->GetDungeonController();
        ASSERT_TRUE(dungeon);
        dungeon->SetDungeonRoot(SceneObject::Create("Root")->AddComponent<DungeonRoot>());
        bool built = false;
        dungeon->StartRoutine(
            dungeon->Build(info, MapType::Dungeon, {dungeon, [&built](const auto&) { built = true; }}));
        ASSERT_TRUE(RunUntil([&] { return built; }));
        Start(0, false, {6, 0, 8}, {-6, 0, 8});
        // In a dungeon the room's area makes its enemies and the player known to one another when the player enters.
        enemy->Hate()->RegisterTargetableCharacter(player);
        player->Hate()->RegisterTargetableCharacter(enemy);
        dungeon->ReadyObservingDungeon();
        dungeon->StartObservingDungeon();
    }

    Handle<MapManager> map;
    Handle<DungeonController> dungeon;
    Handle<QuestManager> quest;
};

TEST_F(SampleEnemyInAWalledRoomTest, ItComesRoundTheWallAlongTheWayNodes) {
    ASSERT_TRUE(RunUntil([&] { return enemy->GetTargeting()->TargetCharacter() == player; }, 10))
        << "it notices the player beyond the wall";
    // The way node south of the wall's end, the first on the way from the east side of the wall to the west.
    const Vector3 southNode(0, 0, -8);
    bool alongTheNodes = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ptr<Targeting> targeting = enemy->GetTargeting();
            alongTheNodes = alongTheNodes || (!targeting->TargetCharacter() && targeting->HasTarget() &&
                                              (targeting->TargetPoint() - southNode).XZ().Magnitude() < 0.01f);
            return Distance() < 3.5f;
        },
        30))
        << "it came round the wall, " << Distance();
    EXPECT_TRUE(alongTheNodes) << "heading for the way node beyond the wall's end";
}

// The death of a boss that does not vanish ends as soon as its death motion reaches the loop: its body stays, unfaded.
class SampleBossFightTest : public SampleEnemyFightTest {
protected:
    void SetUp() override { Start(102); }
};

TEST_F(SampleBossFightTest, ABossThatDoesNotVanishEndsItsDeathAtTheLoopAndStays) {
    Ptr<EnemyDead> dead;
    ASSERT_TRUE(enemy->GetDead()->TryCast(dead));
    const std::size_t pooled = manager->InstancePool()->CacheCount();
    bool ended = false;
    dead->onEndMotion.Add([&](const Handle<Character>&) { ended = true; });
    enemy->onDied();
    dead->Activate(DeadReason::Damage);
    ASSERT_TRUE(RunUntil([&] { return enemy->CurrentSequenceType() == MotionKey::DeadLoop; }, 5));
    EXPECT_TRUE(ended) << "at once, with no fade";
    EXPECT_FALSE(dead->IsDeadLoopPlaying);
    RunSeconds(1);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->GetSceneObject()->IsActiveSelf()) << "the body stays on the map";
    EXPECT_EQ(manager->InstancePool()->CacheCount(), pooled) << "not back in the pool";
}

} // namespace
} // namespace Velk
