/*
 * Runs the sequence events that fire bullets, using sample definitions loaded from built content.
 * An event passes through three steps: LoadAsset picks an id from the action's bullet list by
 * index and declares it to the loader, Initialize receives the modules, and Begin fires for the
 * character named in the context. The fixture's Prepare covers the first two steps and must come
 * before its Begin; when no entry was prepared for the character's element, Begin logs an error
 * and fires nothing. The tests then read the place, heading and target of the bullets the manager
 * lists as live.
 */
#include "combat/bullets/ShotEvents.h"

#include "BulletRig.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/AttackAlert.h"
#include "combat/bullets/Trajectories.h"
#include "data/enemies/EnemyUnitModel.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample bullets loaded over the built content, and a sequence context of the shooter.
struct ShotEventTest : BulletRig {
    ShotEventTest() {
        // The asset host has to be there before the loads start, because without one each
        // definition fails to load.
        assets = StartAssets();
        RoutineHost::Global().Start(BulletManager::LoadBullet(
            std::vector<int32_t>{1, 2, 3},
            {[this](std::vector<Ptr<BulletManager::BulletDataHolder>> loaded) { holders = std::move(loaded); }}));
        // An EXPECT, since gtest's fatal assertions return from the enclosing function and cannot
        // be used in a constructor.
        EXPECT_TRUE(RunUntil([this] { return holders.size() == 3; }, 5));
        // The events look up their shooter under this name, so a test can put in another character
        // and have that one fire.
        context->SetReferenceValue(PropertyId("Character"), Value(shooter));
    }

    /// Prepares the event as the loader of an action whose bullet list is `bulletIds` would, then runs it.
    template <class T>
    void Prepare(T& event, std::vector<int32_t> bulletIds, ElementalType element = ElementalType::None,
                 bool allElements = false) {
        const auto loader = Make<SequenceEventAssetLoader>();
        loader->BulletIds = std::move(bulletIds);
        // The element decides which entries get prepared; Begin later looks for the entry that
        // matches the shooter's element.
        loader->ElementalType = element;
        loader->IsUseAllElements = allElements;
        // This adds the chosen ids to the loader, so the declared list can be read only
        // afterwards. It stays empty when the event's index lies outside the bullet list.
        event.LoadAsset(*loader, {});
        declared = loader->BulletIdList();
        event.Initialize(modules);
    }

    template <class T>
    void Begin(T& event) {
        // Called through the base class, so it works whatever Begin the event's own class
        // declares.
        static_cast<SequenceEvent&>(event).Begin(context, modules, 0);
    }

    Handle<ResourceManager> assets;
    std::vector<Ptr<BulletManager::BulletDataHolder>> holders;
    Ptr<SequenceObjectContainer> context = Make<SequenceObjectContainer>();
    // The rig's constructor has finished before this initialiser runs, so the shooter is already
    // set.
    Ptr<SequenceEventModuleContainer> modules = Make<SequenceEventModuleContainer>(shooter);
    std::vector<int32_t> declared;
};

TEST_F(ShotEventTest, TheSampleBulletsLoadWithTheirKindsFollowUpAndEffects) {
    const Ptr<BulletData> bolt = manager->GetBulletData(1);
    const Ptr<BulletData> stone = manager->GetBulletData(2);
    ASSERT_TRUE(bolt && stone);
    EXPECT_TRUE(bolt.As<LinearBulletData>());
    ASSERT_TRUE(bolt->m_DestroyCreateBullet) << "the burst is a reference into its own bundle";
    EXPECT_TRUE(bolt->m_DestroyCreateBullet->m_IsNoDamage);
    // The order and the repeats both matter: the burst stands twice in the list and is not merged.
    EXPECT_EQ(bolt->GetEffectNames(ElementalType::None),
              (std::vector<std::string>{"ef_bullet_orb_01", "ef_bullet_burst_01", "ef_bullet_burst_01"}));
    const auto parabolic = stone.As<ParabolicBulletData>();
    ASSERT_TRUE(parabolic);
    EXPECT_EQ(stone->GetEffectNames(ElementalType::Fire),
              (std::vector<std::string>{"ef_bullet_orb_01", "ef_bullet_burst_01", "ef_bullet_marker_01"}));
    EXPECT_NE(parabolic->TargetPointEffectHash, 0);
}

TEST_F(ShotEventTest, AnAlreadyLoadedDefinitionAnswersAtOnceWithANewHolderAndIsNotLoadedAgain) {
    const std::size_t loaded = manager->LoadedDefinitionCount();
    int answers = 0;
    // The fixture has already loaded bullet 1, and no frame runs in this test, so the answer has
    // to come inside Start.
    RoutineHost::Global().Start(BulletManager::LoadBullet(1, {[&](Ptr<AssetHolderBase> holder, Ptr<BulletData> data) {
                                                              ++answers;
                                                              EXPECT_TRUE(holder);
                                                              EXPECT_EQ(data, manager->GetBulletData(1));
                                                          }}));
    EXPECT_EQ(answers, 1) << "in its first step";
    EXPECT_EQ(manager->LoadedDefinitionCount(), loaded);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(ShotEventTest, AShotFliesFromItsNodeAimedUpOrDownAtTheTargetKeepingTheNodesHeading) {
    const auto node = SceneObject::Create("Muzzle", shooter->GetTransform());
    node->GetTransform()->SetLocalPosition({0, 1, 0.5f});
    // Seen from the muzzle at (0, 1, 0.5), the target lies 3 up and 9.5 ahead, so the shot should
    // rise by atan2(3, 9.5), about 17.5 degrees, and keep x at 0.
    shooter->GetTargeting()->SetTargetObject(AimPoint::At({0, 4, 10}));
    ShotEvent event;
    event.SetBulletIndex(0);
    event.SetNodeName("Muzzle");
    Prepare(event, {1});
    EXPECT_EQ(declared, std::vector<int32_t>{1});
    Begin(event);
    ASSERT_EQ(manager->LiveBulletCount(), 1u);
    const Handle<BulletObject> bullet = manager->LiveBullets().front();
    EXPECT_EQ(bullet->GetBulletStatus()->Character, shooter);
    EXPECT_NEAR(Vector3::Distance(bullet->GetTransform()->Position(), {0, 1, 0.5f}), 0, 1e-4f);
    const Vector3 forward = bullet->GetTransform()->Forward();
    const Vector3 toTarget = Vector3(0, 4, 10) - Vector3(0, 1, 0.5f);
    EXPECT_NEAR(forward.x, 0, 1e-4f) << "the node's heading";
    EXPECT_NEAR(std::atan2(forward.y, forward.z),
                std::atan2(toTarget.y, Vector3(toTarget.x, 0, toTarget.z).Magnitude()), 1e-3f)
        << "pitched as steeply as the target lies";
}

TEST_F(ShotEventTest, AShotPreparedForAnotherElementFindsNoEntryAndFiresNothing) {
    ShotEvent event;
    // The event is prepared for Fire alone, while the rig's shooter has the element None, so the
    // lookup in Begin comes up empty.
    Prepare(event, {1}, ElementalType::Fire);
    ExpectError("[ShotEvent] バレット情報が存在しません");
    Begin(event);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
}

TEST_F(ShotEventTest, AnIndexOutsideTheActionsListPreparesNothing) {
    ShotEvent event;
    // A list of two has the indices 0 and 1. An index of 3 raises nothing while preparing; the
    // error comes only when the event begins.
    event.SetBulletIndex(3);
    Prepare(event, {1, 2});
    EXPECT_TRUE(declared.empty());
    ExpectError("[ShotEvent] バレット情報が存在しません");
    Begin(event);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
}

/// An enemy of that element, standing at the origin.
Handle<Character> ElementalEnemy(ElementalType element) {
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    // The event takes the element from the character's status, which is why the enemies here
    // differ in nothing else.
    enemy->SetParameter(Make<CharacterStatus>(1000, 100, 120, 10, element, 80, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0),
                        EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId":1,"Hp":1000})")), nullptr);
    enemy->SetGroupType(CharacterGroup::Enemy);
    return enemy;
}

TEST_F(ShotEventTest, PreparingAllElementsCoversNoneToWaterOnly) {
    ShotEvent event;
    event.SetBulletIndex(1);
    event.SetIsLookAtTarget(false);
    event.SetIsAlongGround(false);
    // Index 1 of {1, 2} picks bullet 2, which is declared once although it is prepared for several
    // elements.
    Prepare(event, {1, 2}, ElementalType::None, true);
    EXPECT_EQ(declared, std::vector<int32_t>{2});
    // Water is the last element covered and Light lies beyond it. No frame runs between the
    // passes, so the first shot is still live and the count stays at 1 when the second pass fires
    // nothing.
    for (const ElementalType element : {ElementalType::Water, ElementalType::Light}) {
        const Handle<Character> enemy = ElementalEnemy(element);
        context->SetReferenceValue(PropertyId("Character"), Value(enemy));
        if (element == ElementalType::Light)
            ExpectError("[ShotEvent] バレット情報が存在しません");
        Begin(event);
        EXPECT_EQ(manager->LiveBulletCount(), 1u) << "the water enemy's shot alone";
    }
    EXPECT_TRUE(manager->LiveBullets().front()->Trajectory().As<ParabolicTrajectory>());
}

TEST_F(ShotEventTest, ATargetShotFiresAtTheCurrentTargetOrFromTheNoTargetNodeWithoutOne) {
    TargetShotEvent event;
    // The two offsets differ so that the position tells which way was taken: (0, 0, 2) from the
    // shooter without a target, and (3, 0, 7) + (0, 5, 0) = (3, 5, 7) with one.
    event.SetOffset({0, 5, 0});
    event.SetOffsetForNoTarget({0, 0, 2});
    Prepare(event, {1});
    Begin(event);
    ASSERT_EQ(manager->LiveBulletCount(), 1u) << "without target or opponents: from the no-target node";
    EXPECT_NEAR(Vector3::Distance(manager->LiveBullets().back()->GetTransform()->Position(), {0, 0, 2}), 0, 1e-4f);
    EXPECT_FALSE(manager->LiveBullets().back()->GetBulletStatus()->TargetObject);

    const Handle<ITargetable> target = AimPoint::At({3, 0, 7});
    shooter->GetTargeting()->SetTargetObject(target);
    Begin(event);
    ASSERT_EQ(manager->LiveBulletCount(), 2u);
    // New shots join the list at the back; the one fired without a target is still live in front
    // of it.
    const Handle<BulletObject> shot = manager->LiveBullets().back();
    EXPECT_NEAR(Vector3::Distance(shot->GetTransform()->Position(), {3, 5, 7}), 0, 1e-4f)
        << "the offset in the target's frame";
    EXPECT_EQ(shot->GetBulletStatus()->TargetObject, target) << "the target is forced";
    EXPECT_EQ(event.CurrentTargets(), std::vector<Handle<ITargetable>>{target});
}

// A model may name a point that stands in for its character as a target, elsewhere and turned another way. A shooter
// still shoots from its own root and the nodes under it, turned as it is, at opponents standing in range of where it
// stands; a shot at one goes to the point that stands in for it as a target, wherever that is.
TEST_F(ShotEventTest, AShooterShootsFromItsOwnRootAndNodesNotFromItsStandIn) {
    const auto node = SceneObject::Create("Muzzle", shooter->RootTransform());
    node->GetTransform()->SetLocalPosition({0, 1, 0.5f});
    // Placed and turned unlike the shooter, so a shot wrongly taken from here would start near
    // (20, 3, 20) or face +x.
    StandIn(*shooter, {20, 3, 20})->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ShotEvent fromNode;
    fromNode.SetBulletIndex(0);
    fromNode.SetNodeName("Muzzle");
    Prepare(fromNode, {1});
    Begin(fromNode);
    ASSERT_EQ(manager->LiveBulletCount(), 1u) << "the node is found under the shooter";
    EXPECT_NEAR(Vector3::Distance(manager->LiveBullets().back()->GetTransform()->Position(), {0, 1, 0.5f}), 0, 1e-4f);

    TargetShotEvent fromRoot;
    fromRoot.SetOffsetForNoTarget({0, 0, 2});
    Prepare(fromRoot, {1});
    Begin(fromRoot);
    ASSERT_EQ(manager->LiveBulletCount(), 2u);
    const Handle<BulletObject> shot = manager->LiveBullets().back();
    EXPECT_NEAR(Vector3::Distance(shot->GetTransform()->Position(), {0, 0, 2}), 0, 1e-4f);
    EXPECT_TRUE(IsNear(shot->GetTransform()->Forward(), Vector3::Forward())) << "turned as the shooter is";

    // The registry and the opponent come only now, so the event above had nobody to aim at and
    // used its no-target offset.
    const Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> opponent =
        RegisteredCharacter(*registry, "Opponent", {0, 0, 5}, GroupParameter(CharacterGroup::Enemy));
    // This point lies about 57 units from the shooter. If the range of 6 were measured to it and
    // not to the opponent at 5, nothing would be fired.
    StandIn(*opponent, {40, 0, 40});
    TargetShotEvent atOpponents;
    atOpponents.SetTargetShotType(TargetShotTargetType::AllInRange);
    atOpponents.SetRange(6);
    atOpponents.SetIsBaseBySelfDirection(true);
    atOpponents.SetOffset({1, 0, 0});
    Prepare(atOpponents, {1});
    Begin(atOpponents);
    ASSERT_EQ(manager->LiveBulletCount(), 3u) << "the opponent standing 5 from the shooter is in range";
    EXPECT_NEAR(Vector3::Distance(manager->LiveBullets().back()->GetTransform()->Position(), {41, 0, 40}), 0, 1e-4f)
        << "at the point that stands in for it as a target, shifted in the shooter's own frame";
}

// A shot along the ground leans with the slope under the shooter itself, not under a point that stands in for it
// as a target off the slope.
TEST_F(ShotEventTest, AShotAlongTheGroundFollowsTheSlopeUnderTheShooterNotUnderItsStandIn) {
    const auto slope = SceneObject::Create("Slope");
    slope->SetLayer(LayerDefine::Ground);
    // A tilt of -20 degrees about x makes the box rise toward +z, so its forward direction is the
    // one a shot along its surface should take.
    slope->GetTransform()->SetPositionAndRotation({0, -0.5f, 0}, Quaternion::Euler(-20, 0, 0));
    slope->GetTransform()->SetLocalScale({40, 1, 40});
    slope->AddComponent<BoxCollider>();
    // Far outside the slope, so a ground check made from here would find nothing to lean on.
    StandIn(*shooter, {300, 0, 300});
    ::Testing::RunFrames(1);
    ShotEvent event;
    event.SetBulletIndex(0);
    // With aiming off, the ground alone decides the pitch.
    event.SetIsLookAtTarget(false);
    event.SetIsAlongGround(true);
    Prepare(event, {1});
    Begin(event);
    ASSERT_EQ(manager->LiveBulletCount(), 1u);
    EXPECT_TRUE(IsNear(manager->LiveBullets().front()->GetTransform()->Forward(), slope->GetTransform()->Forward()))
        << "up the slope the shooter stands on";
}

TEST_F(ShotEventTest, ATargetShotAfterAnAlertFiresNothingWhenTheShooterDiedMeanwhile) {
    TargetShotEvent event;
    // The shot waits 0.5 s for the alert, and each run of 0.6 s reaches just past that.
    event.SetAlertTime(0.5f);
    Prepare(event, {1});
    shooter->GetTargeting()->SetTargetObject(AimPoint::At({0, 0, 5}));
    // This first round, with the shooter alive, proves that a shot does follow the alert; without
    // it the empty count at the end would show nothing.
    Begin(event);
    EXPECT_EQ(manager->LiveBulletCount(), 0u) << "the alert comes first";
    RunSeconds(0.6);
    ASSERT_EQ(manager->LiveBulletCount(), 1u);
    RunSeconds(2);
    // Asserted because a bullet left over from the first round would look like a second shot
    // below.
    ASSERT_EQ(manager->LiveBulletCount(), 0u) << "the bolt's life is over, its burst too";

    Begin(event);
    // The shooter goes while the alert is still pending, so the event has to look at it again when
    // the alert ends and not rely on what it found in Begin.
    Destroy(shooter->GetSceneObject());
    RunSeconds(0.6);
    EXPECT_EQ(manager->LiveBulletCount(), 0u) << "the first has ended, and no second came";
}

} // namespace
} // namespace Velk
