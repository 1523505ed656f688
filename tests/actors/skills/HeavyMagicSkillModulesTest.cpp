/*
 * Plays two long-press skills on a rigged unit: a missile that collects locks on enemies while
 * held and fires on release, and a step warp that leaves decoys for enemies to aim at. The missile
 * tests press, hold frame by frame until the loop part, and then read the locks, the SP and the
 * muzzles, which grow together and are cleared together by the release. The volley tests also load
 * a bullet and swap in a recording launcher. The warp tests place decoys directly, through touch
 * input or through the sequence event, and follow which transform the character offers as a
 * target.
 */
#include "actors/skills/HeavyMagicMultiLockMissile.h"
#include "actors/skills/HeavyMagicStepWarp.h"
#include "actors/skills/SkillEvents.h"

#include "actors/character/CharacterManager.h"
#include "actors/control/Step.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/RootMotion.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/map/MapManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/SampleMap.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using Missile = HeavyMagicMultiLockMissileLongTapSkillModule;
using Warp = HeavyMagicStepWarpLongTapSkillModule;

/// The unit at the origin facing +z as the controlled unit, among enemies that the distance cache sees.
struct MissileRig : SkillRig {
    // The values are, in order, the SP price of a lock in per cent, the most locks, the interval
    // in milliseconds, the half angle in degrees and the range. The defaults give six locks 0.125
    // s apart, within 45 degrees and 30 units.
    explicit MissileRig(std::vector<int32_t> values = {5, 6, 125, 45, 30}, std::vector<int32_t> bulletIds = {}) {
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, character, nullptr, nullptr));
        const Ptr<PlayerSkillModel> skill =
            Skill(PlayerSkillModuleType::MultiMissile, std::move(values), {Shape::StartLoopEnd});
        // The bullet ids have to be in the skill's status before the module is attached with it.
        // Left empty, they give a missile that has no bullet to load.
        skill->Statuses.front()->BulletIds.assign(bulletIds.begin(), bulletIds.end());
        missile = Attach<Missile>(skill);
    }
    // Refreshes the distance cache at once, so a new enemy can be locked without waiting for the
    // cache's own next refresh.
    Handle<Character> Enemy(const char* name, Vector3 position) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Handle<Character> enemy = object->AddComponent<Character>();
        enemy->InitFields();
        enemy->SetParameter(nullptr, Make<EnemyParameter>(), nullptr);
        registry->Add(enemy);
        EnemyDistanceCache::Current()->Refresh();
        return enemy;
    }
    void HoldToLoop() {
        // The limit of 40 frames keeps a module that never reaches its loop from hanging the test.
        // It stops at the first frame of the loop, when the first lock has just been made.
        for (int frame = 0; frame < 40 && missile->CurrentState != Missile::State::Loop; ++frame)
            Hold(missile);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(missile->CurrentState, Missile::State::Loop);
    }
    // An enemy locked several times appears once for each lock, in the order the locks were made.
    std::vector<std::string> Locks() const {
        std::vector<std::string> names;
        for (const Handle<Character>& locked : missile->GetMultiLockon()->GetLockonList())
            names.push_back(locked->GetSceneObject()->Name());
        return names;
    }

    // Being a member initialiser, this runs before the constructor body, which already needs the
    // registry for the party.
    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Ptr<Missile> missile;
};

TEST(HeavyMagicMissileTest, CandidatesLieInRangeAndHalfAngleAndInSightNearestFirst) {
    MissileRig rig;
    // Degrees to radians, as the sine and cosine below need them: 45 degrees become about 0.785.
    const float edge = 45 * 0.017453292f;
    rig.Enemy("far", {0, 0, 20});
    rig.Enemy("near", {0, 0, 10});
    // This is about (8.49, 0, 8.49), 12 units away and exactly at the half angle, so the limit
    // itself counts as inside. It also falls between the enemies at 10 and 20 units in the
    // expected order.
    rig.Enemy("on the edge", {std::sin(edge) * 12, 0, std::cos(edge) * 12});
    // Only 13 units away, but about 67 degrees off the facing, so the angle alone rules it out.
    rig.Enemy("outside the angle", {12, 0, 5});
    rig.Enemy("out of range", {0, 0, 31});
    rig.Enemy("behind", {0, 0, -5});
    // Well within range and about 11 degrees off, so only the rock can exclude it.
    rig.Enemy("hidden", {-3, 0, 15});
    const Handle<SceneObject> wall = SceneObject::Create("Rock");
    wall->SetLayer(LayerDefine::Obstacles);
    // The line from the unit to the hidden enemy passes x = -2 at z = 10, straight through the
    // middle of the rock. The two enemies on the z axis keep a free view, as the rock ends at x =
    // -1.
    wall->GetTransform()->SetPosition({-2, 0, 10});
    wall->AddComponent<BoxCollider>()->SetSize({2, 4, 1});
    const Handle<SceneObject> glass = SceneObject::Create("Glass");
    glass->SetLayer(LayerDefine::AreaWall);
    // The pane stands across the z axis between the unit and the far enemy at 20 units, which must
    // still be found.
    glass->GetTransform()->SetPosition({0, 0, 15});
    glass->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    RunFrames();
    rig.Press(rig.missile);
    std::vector<std::string> found;
    for (const Handle<Character>& candidate : rig.missile->GetMultiLockon()->FindEnemyList())
        found.push_back(candidate->GetSceneObject()->Name());
    EXPECT_EQ(found, (std::vector<std::string>{"near", "on the edge", "far"}))
        << "an area wall does not block the sight";
    EXPECT_FLOAT_EQ(rig.character->GetRootMotion()->SpeedRate(), 0) << "the unit stands while it locks";
}

TEST(HeavyMagicMissileTest, LocksComeOneAnIntervalCyclingOverTheCandidatesEachPayingAndRaisingAMuzzle) {
    MissileRig rig;
    rig.Enemy("A", {0, 0, 5});
    rig.Enemy("B", {1, 0, 8});
    rig.Press(rig.missile);
    EXPECT_TRUE(rig.Locks().empty()) << "none in the start part";
    rig.HoldToLoop();
    EXPECT_EQ(rig.Locks(), std::vector<std::string>{"A"}) << "the first on the first tick of the loop";
    EXPECT_EQ(rig.missile->ConsumedSpPerLock(), 4) << "5 % in single precision";
    // The first lock is already paid for here, so the difference taken later covers only the other
    // five.
    const int afterFirst = rig.Sp();
    // One more frame is shorter than the interval, so the count stays at one.
    rig.Hold(rig.missile);
    EXPECT_EQ(rig.Locks().size(), 1u) << "0.125 s between locks";
    // The five remaining locks need 0.625 s, which these frames cover with some to spare; the
    // count must then stop at six.
    for (int frame = 0; frame < 20; ++frame)
        rig.Hold(rig.missile);
    EXPECT_EQ(rig.Locks(), (std::vector<std::string>{"A", "B", "A", "B", "A", "B"})) << "up to six, overlapping";
    EXPECT_EQ(afterFirst - rig.Sp(), 5 * 4);
    const std::vector<Vector3>& muzzles = rig.missile->MuzzlePositions();
    ASSERT_EQ(muzzles.size(), 6u);
    for (std::size_t i = 0; i < muzzles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(muzzles[i].z, 0) << "never in front";
        // Each muzzle's lowest height rises by 0.2 with its index and its spread reaches 2 above
        // that, so the first lies between 1 and 3 and the sixth between 2 and 4.
        const float stacked = 1 + 0.2f * static_cast<float>(i);
        EXPECT_GE(muzzles[i].y, stacked);
        EXPECT_LE(muzzles[i].y, stacked + 2);
        EXPECT_LE(rig.missile->MuzzleDirections()[i].z, 0);
    }
}

TEST(HeavyMagicMissileTest, LockingStopsWhenSpRunsShortButTheLoopIsHeld) {
    MissileRig rig;
    rig.Enemy("A", {0, 0, 5});
    // Two locks bring 9 SP down to 1, which is less than the 4 a third would cost.
    rig.SetSp(9);
    rig.Press(rig.missile);
    rig.HoldToLoop();
    for (int frame = 0; frame < 20; ++frame)
        rig.Hold(rig.missile);
    EXPECT_EQ(rig.Locks().size(), 2u) << "two locks of 4 SP from 9";
    EXPECT_EQ(rig.missile->CurrentState, Missile::State::Loop) << "the loop is held on";
    rig.Release(rig.missile);
    EXPECT_TRUE(rig.Locks().empty());
    EXPECT_TRUE(rig.missile->MuzzlePositions().empty()) << "the muzzles go with the locks";
    EXPECT_FLOAT_EQ(rig.character->GetRootMotion()->SpeedRate(), 1);
}

TEST(HeavyMagicMissileTest, AReleaseWithoutLocksIdles) {
    MissileRig rig;
    // No enemy exists here, so the loop is reached and held without a single lock.
    rig.Press(rig.missile);
    rig.HoldToLoop();
    rig.Release(rig.missile);
    RunFrames();
    EXPECT_EQ(rig.character->CurrentSequenceType(), MotionKey::Idle) << "nobody to fire at";
}

TEST(HeavyMagicMissileTest, ALockWhoseEnemyDiedIsDroppedAndAnUnloadedMissileFiresNothing) {
    MissileRig rig;
    const Handle<Character> a = rig.Enemy("A", {0, 0, 5});
    rig.Enemy("B", {1, 0, 8});
    // The expected error has to be announced before the load that reports it.
    ExpectError("did not load: its release fires nothing");
    rig.missile->LoadAssets();
    RunFrames(2);
    EXPECT_FALSE(rig.missile->IsInited());
    rig.Press(rig.missile);
    rig.HoldToLoop();
    // Long enough for a second lock but too short for a third, so each enemy is locked exactly
    // once.
    for (int frame = 0; frame < 4; ++frame)
        rig.Hold(rig.missile);
    ASSERT_EQ(rig.Locks(), (std::vector<std::string>{"A", "B"}));
    a->GetSceneObject()->SetActive(false);
    // The check is called by hand, so the dead enemy's lock goes without another frame of the
    // skill.
    rig.missile->GetMultiLockon()->CheckLockonList();
    EXPECT_EQ(rig.Locks(), std::vector<std::string>{"B"});
    // B is still locked, so it is the missing bullet and not a lack of targets that ends the skill
    // without a shot.
    rig.Release(rig.missile);
    EXPECT_EQ(rig.missile->CurrentState, Missile::State::None);
}

/// Records each missile the unit fires: whom it flies at and where it starts.
struct VolleyLauncher final : IBulletLauncher {
    // The target is null when the status aims at nothing or at something that is no character;
    // that is recorded as an empty name, so the shot still counts. No bullet is made, and the null
    // result tells the caller so.
    Handle<BulletObject> Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& /*definition*/,
                              const Vector3& position, const Quaternion& /*rotation*/) override {
        const Handle<Character> target = status->TargetObject.As<Character>();
        targets.push_back(target ? target->GetSceneObject()->Name() : "");
        positions.push_back(position);
        return nullptr;
    }
    std::vector<std::string> targets;
    std::vector<Vector3> positions;
};

// The enemies are listed nearest first, and the volley names the expected target of each muzzle in
// firing order.
struct VolleyCase {
    const char* name;
    std::vector<const char*> enemies;
    // Null when nobody dies; otherwise it must be one of the names above, because the lookup in
    // the map would add an empty handle for an unknown one.
    const char* diesBeforeRelease;
    std::vector<std::string> volley;
};

struct HeavyMagicVolleyTest : testing::TestWithParam<VolleyCase> {};

/// Six locks, then a release with the sample bolt loaded: one missile from each muzzle, at the locks in turn.
TEST_P(HeavyMagicVolleyTest, TheReleaseSpreadsOneMissilePerMuzzleOverTheLocksThatAreLeft) {
    const VolleyCase& c = GetParam();
    const Handle<ResourceManager> assets = StartAssets();
    SceneObject::Create("Bullets")->AddComponent<BulletManager>();
    constexpr int32_t SAMPLE_BOLT = 1;
    MissileRig rig({5, 6, 125, 45, 30}, {SAMPLE_BOLT});
    std::map<std::string, Handle<Character>> enemies;
    float z = 5;
    // The step is taken before each placement, so the enemies stand at z = 6, 7 and 8, and their
    // order in the case is also their order of distance.
    for (const char* name : c.enemies)
        enemies[name] = rig.Enemy(name, {0, 0, z += 1});
    const auto launcher = Make<VolleyLauncher>();
    rig.character->SetBulletLauncher(launcher);
    rig.missile->LoadAssets();
    // The load takes frames to finish, and a release before that would fire nothing.
    ASSERT_TRUE(RunUntil([&] { return rig.missile->IsInited(); }));
    rig.Press(rig.missile);
    rig.HoldToLoop();
    for (int frame = 0; frame < 20; ++frame)
        rig.Hold(rig.missile);
    ASSERT_EQ(rig.Locks().size(), 6u);
    // A copy, because the release clears the muzzles along with the locks.
    const std::vector<Vector3> muzzles = rig.missile->MuzzlePositions();
    // The enemy goes after all six locks are made, so the release itself has to leave out the dead
    // ones while it still fires from all six muzzles.
    if (c.diesBeforeRelease)
        enemies[c.diesBeforeRelease]->GetSceneObject()->SetActive(false);
    rig.Release(rig.missile);
    EXPECT_EQ(launcher->targets, c.volley);
    ASSERT_EQ(launcher->positions.size(), muzzles.size());
    const Handle<Transform> unit = rig.character->Component::GetTransform();
    for (std::size_t i = 0; i < muzzles.size(); ++i)
        EXPECT_NEAR((launcher->positions[i] - unit->TransformPoint(muzzles[i])).Magnitude(), 0, 1e-5f)
            << "missile " << i << " leaves its own muzzle";
    EXPECT_TRUE(rig.Locks().empty());
}

// In the last case the locks are A, B, C, A, B, C. Without B the four left are A, C, A, C, and
// starting over after them gives the six muzzles A, C, A, C, A, C.
INSTANTIATE_TEST_SUITE_P(
    Volleys, HeavyMagicVolleyTest,
    testing::Values(
        VolleyCase{"TwoCandidates", {"A", "B"}, nullptr, {"A", "B", "A", "B", "A", "B"}},
        VolleyCase{"OneCandidate", {"A"}, nullptr, {"A", "A", "A", "A", "A", "A"}},
        VolleyCase{"ALockDiedAndTheMuzzlesCycleOverTheRest", {"A", "B", "C"}, "B", {"A", "C", "A", "C", "A", "C"}}),
    [](const testing::TestParamInfo<VolleyCase>& info) { return std::string(info.param.name); });

// One lock comes with the first tick of the loop and one with each of the two held frames, which
// makes three.
TEST(HeavyMagicMissileTest, AnIntervalOfZeroLocksEveryFrame) {
    MissileRig rig({5, 6, 0, 45, 30});
    rig.Enemy("A", {0, 0, 5});
    rig.Press(rig.missile);
    rig.HoldToLoop();
    rig.Hold(rig.missile);
    rig.Hold(rig.missile);
    EXPECT_EQ(rig.Locks().size(), 3u);
}

/// A unit with a step and the step warp, on a field whose pool holds decoys.
struct WarpRig : SkillRig {
    // The decoy template has to be registered and set on the map's gimmick controller before any
    // decoy is placed, since the pool makes its decoys from it. The step is attached before the
    // warp, and the skill costs 25 SP.
    WarpRig() {
        Resources::Add("Decoy.json", R"({"HeavyMagicDecoyGimmickObject": {},
            "SphereCollider": {"radius": 1, "isTrigger": true}})");
        map->GetDynamicGimmickController()->SetGimmickPrefab(DynamicGimmickType::HeavyMagicDecoy,
                                                             Resources::Load<SceneObject>("Decoy"));
        step = character->Optional().Step.Attach(Make<Velk::Step>());
        std::vector<Shape> shapes(6, Shape::Once);
        const auto skill = Skill(PlayerSkillModuleType::StepWarp, {}, shapes, 25);
        warp = Attach<Warp>(skill);
    }
    // Sets a life of 3 s and a limit of three decoys before each placement, as the sequence event
    // would with its defaults.
    void Decoy() const {
        warp->Initialize(3, 3);
        warp->SetDecoy();
    }
    // Finds the decoy whose own transform is the one the character currently offers as a target,
    // or null when it offers none of them, as when enemies aim at the unit itself.
    const ITargetable* Camouflage() const {
        const Handle<Transform> aimed = character->GetTransform();
        for (const Handle<HeavyMagicDecoyGimmickObject>& decoy : warp->Decoys())
            if (decoy->Component::GetTransform() == aimed)
                return decoy.Get();
        return nullptr;
    }

    Handle<MapManager> map = StartSampleMap();
    Ptr<Velk::Step> step;
    Ptr<Warp> warp;
};

TEST(HeavyMagicWarpTest, TheSampleDecoyTemplateLoadsIntoThePoolWithItsTrigger) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto gimmicks = Make<DynamicGimmickController>();
    // The pool's loads run as a routine of whoever asks, as the sequence's asset loader does.
    assets->StartRoutine(gimmicks->LoadDynamicGimmick(DynamicGimmickType::HeavyMagicDecoy));
    // The template arrives over several frames, and Set can take a decoy from the pool only once
    // it is there.
    ASSERT_TRUE(RunUntil([&] { return gimmicks->IsLoadedGimmickAsset(DynamicGimmickType::HeavyMagicDecoy); }));
    const Handle<DynamicGimmickObject> decoy =
        gimmicks->Set(DynamicGimmickType::HeavyMagicDecoy, {1, 0, 2}, Quaternion::Identity(), nullptr);
    ASSERT_TRUE(decoy);
    EXPECT_TRUE(decoy->GetSceneObject()->GetComponent<HeavyMagicDecoyGimmickObject>());
    const Handle<SphereCollider> trigger = decoy->GetSceneObject()->GetComponent<SphereCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->IsTrigger());
}

TEST(HeavyMagicWarpTest, AFourthDecoyRemovesTheOldestAndTheCamouflageFollowsTheOldestAlive) {
    WarpRig rig;
    rig.Decoy();
    // The list runs from oldest to newest, so the front is the decoy that goes first.
    const Handle<HeavyMagicDecoyGimmickObject> first = rig.warp->Decoys().front();
    EXPECT_EQ(rig.Camouflage(), first.Get()) << "enemies aim at the decoy";
    // The character's position follows the camouflage as well, so whoever asks for it gets the
    // place of the decoy.
    EXPECT_EQ(rig.character->GetPosition(), first->GetPosition());
    rig.Decoy();
    rig.Decoy();
    ASSERT_EQ(rig.warp->Decoys().size(), 3u);
    // The handle is kept because the next decoy shifts the list, and this one then becomes the
    // oldest.
    const Handle<HeavyMagicDecoyGimmickObject> second = rig.warp->Decoys()[1];
    rig.Decoy();
    EXPECT_EQ(rig.warp->Decoys().size(), 3u);
    EXPECT_FALSE(first->GetSceneObject()->IsActiveSelf()) << "back in the pool";
    EXPECT_EQ(rig.Camouflage(), second.Get());

    // No frame ran between the placements, so the three remaining decoys are equally old and end
    // together after 3 s; the quarter second is a margin.
    RunSeconds(3.25);
    EXPECT_TRUE(rig.warp->Decoys().empty()) << "each lives 3 s";
    EXPECT_EQ(rig.Camouflage(), nullptr);
    EXPECT_EQ(rig.character->GetTransform(), rig.character->Component::GetTransform()) << "the unit again";
}

TEST(HeavyMagicWarpTest, AnEnemyAttackTouchingADecoyRemovesItAndAPausedDecoyDoesNotAge) {
    WarpRig rig;
    rig.Decoy();
    const Handle<HeavyMagicDecoyGimmickObject> decoy = rig.warp->Decoys().front();
    decoy->Pause();
    // Longer than the 3 s a decoy lives, so one that aged while paused would be gone.
    RunSeconds(4);
    EXPECT_EQ(rig.warp->Decoys().size(), 1u);
    decoy->Resume();
    const Handle<SceneObject> attack = SceneObject::Create("Bite");
    attack->SetLayer(LayerDefine::PlayerAttack);
    // The handler is called directly, without moving colliders into contact, so the layer of the
    // attacking object decides the outcome.
    decoy->WhenTriggerEntered(attack->AddComponent<SphereCollider>());
    EXPECT_EQ(rig.warp->Decoys().size(), 1u) << "a player's attack does nothing";
    const Handle<SceneObject> enemyAttack = SceneObject::Create("Claw");
    enemyAttack->SetLayer(LayerDefine::EnemyAttack);
    decoy->WhenTriggerEntered(enemyAttack->AddComponent<SphereCollider>());
    EXPECT_TRUE(rig.warp->Decoys().empty());
}

// Follows one finger holding the attack while a second input flicks. The long press first has to
// put the module into a state that can warp, the flick is then only remembered, and the next
// conversion of the held attack turns it into the warp command.
TEST(HeavyMagicWarpTest, AFlickWhileTheLongPressIsHeldWarpsWithTheSkillsOwnStepAndPays) {
    WarpRig rig;
    const Ptr<IPlayerControllerModule> control = rig.warp->GetCtrlModule();
    bool force = false;
    PlayerTouchInfo action{.controllType = ControllType::Attack};
    action.currentTouchInfo = TouchInfo{.id = 1, .calledLongTouch = true};
    EXPECT_FALSE(control->ConvertInput(action, force));
    // The first conversion only begins the skill; the warp becomes possible once the character has
    // run a frame.
    RunFrames();
    EXPECT_TRUE(rig.warp->IsCurrentCanWarp());
    EXPECT_FALSE(control->ConvertInput(action, force));
    EXPECT_EQ(action.eventState, PlayerControllerEvent::HeavyMagicWarpSkillStart);

    PlayerTouchInfo move{
        .controllType = ControllType::Move, .currentInputType = InputType::Flick, .currentPlayerDirection = {0, 0, 1}};
    // The flick itself yields no command, as the attack input is the one that carries the warp.
    EXPECT_FALSE(control->ConvertInput(move, force));
    // Cleared so that the start event seen above cannot be mistaken for a new one.
    action.eventState = PlayerControllerEvent::None;
    const Ptr<CharacterCommand> command = control->ConvertInput(action, force);
    ASSERT_TRUE(command.As<HeavyMagicStepWarpStartCommand>());
    rig.character->EnqueueCommand(command);
    RunFrames();
    // The price of 25 SP has been taken once.
    EXPECT_EQ(rig.Sp(), 75);
    EXPECT_EQ(rig.character->CurrentSequenceType(), MotionKey::StepForward);
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepForward, 0), "step_f") << "the override is gone again";

    // An input without touch information stands for the lifted finger. The end event is checked
    // after a further frame and a second conversion.
    action.currentTouchInfo.reset();
    EXPECT_FALSE(control->ConvertInput(action, force));
    RunFrames();
    EXPECT_FALSE(control->ConvertInput(action, force));
    EXPECT_EQ(action.eventState, PlayerControllerEvent::HeavyMagicWarpSkillEnd) << "released";
}

TEST(HeavyMagicWarpTest, TheDecoyEventFindsTheModuleOfItsCharacterAndDeclaresTheDecoyTemplate) {
    WarpRig rig;
    const auto event = Make<HeavyMagicDecoyGimmickExclusiveEvent>();
    EXPECT_FLOAT_EQ(event->DecoyLifeTime(), 3);
    EXPECT_EQ(event->DecoyMaxNum(), 3);
    // Lowered from the default of three, so that a second decoy has to push out the first.
    event->SetDecoyMaxNum(1);
    const auto loader = Make<SequenceEventAssetLoader>();
    // The event only declares which gimmick it needs, and the loader collects the types; nothing
    // is placed by this.
    event->LoadAsset(*loader, nullptr);
    EXPECT_EQ(loader->DynamicGimmickTypes(), std::vector<DynamicGimmickType>{DynamicGimmickType::HeavyMagicDecoy});
    const auto sequence = rig.Sequence();
    SequenceEvent& played = *event;
    // The event is given only the containers of the character's sequence and has to find the warp
    // module through them. Of the two decoys it places, the limit of one leaves the second.
    played.Begin(sequence->ObjectContainer(), sequence->ModuleContainer(), 0);
    played.Begin(sequence->ObjectContainer(), sequence->ModuleContainer(), 0);
    EXPECT_EQ(rig.warp->Decoys().size(), 1u) << "at most one alive";
}

} // namespace
} // namespace Velk
