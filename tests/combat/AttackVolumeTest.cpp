/*
 * Runs attack volumes against sphere targets in a stepped world and counts which targets they hit
 * and when. A typical test places targets, adds a volume with the fixture's recorder as its hit
 * handler and steps some frames. On a contact the recorder names the target, is asked whether the
 * hit may land, and notes it if it does. Hits are counted per target, not per collider. The last
 * two tests go through sequence events: in one the event makes its own volume, in the other it is
 * the key to a volume.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitSequenceEvents.h"
#include "combat/status/CharacterStatus.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequenceEvent.h"
#include "presentation/sequences/SequenceEventModuleContainer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// A mask has one bit per layer, so the layer number is shifted and not used as it is.
constexpr int ENEMY_MASK = 1 << LayerDefine::Enemy;

/// Describes every collider by the scene object above it as one target, lets tests refuse hits, and notes what lands.
struct Targets final : Object, IHasHitHandler, IHitHandler {
    // A body reports its parent as the target, and a collider without a parent reports its own
    // object. The bodies of one target thus share a key, so that three touching spheres can count
    // as one hit.
    HitInfo CreateHitInfo(const Handle<Collider>& other) override {
        const Handle<Transform> parent = other->GetTransform()->Parent();
        const Ptr<Object> target = parent ? parent->GetSceneObject().Pin() : other->GetSceneObject().Pin();
        return {Ptr<IHitHandler>(this), other, target, target};
    }
    // Reads the flag anew at each call, so a test can refuse contacts for some frames and then let
    // them through.
    bool TestHit(const HitInfo&, AttackCollider&) override { return accept; }
    void OnHit(const HitInfo& info, AttackCollider&) override { hits.push_back(info.Key); }
    int HitsOn(const Handle<SceneObject>& target) const {
        return static_cast<int>(std::ranges::count(hits, target.Pin()));
    }

    bool accept = true;
    std::vector<Ptr<Object>> hits;
};

struct AttackVolumeTest : testing::Test {
    // One step is 1/60 s, the unit in which the timing checks state their tolerance.
    AttackVolumeTest() { Clock::SetFixedDeltaTime(1.0f / 60); }

    // The defaults give one hit per target. An interval and a count, such as 0.1 and 3, make a
    // volume that hits the same target three times.
    static Ptr<AttackData> Attack(float interval = 0, int count = 0) {
        return Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, interval, count,
                                HitType::None, nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
    }

    /// A target of so many spheres on the enemy layer, side by side.
    static Handle<SceneObject> Target(Vector3 position, int bodies = 1, float radius = 0.25f) {
        const auto target = SceneObject::Create("Target");
        target->GetTransform()->SetPosition(position);
        for (int i = 0; i < bodies; ++i) {
            const auto body = SceneObject::Create("Body", target->GetTransform());
            // The body carries the collider and therefore the layer; the parent has no collider
            // and serves as the target's identity.
            body->SetLayer(LayerDefine::Enemy);
            body->GetTransform()->SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
            body->AddComponent<SphereCollider>()->SetRadius(radius);
        }
        return target;
    }

    // Adds a player volume that looks for enemies and reports to the recorder. The test that asks
    // for it also removes it.
    Handle<AttackCollider> Sphere(const Ptr<AttackData>& attack, float radius, Vector3 position = {}) {
        const auto volume = AttackCollision::AddSphere(attack, ENEMY_MASK, targets, LayerDefine::PlayerAttack, nullptr);
        volume->GetCollider<SphereCollider>()->SetRadius(radius);
        volume->CachedTransform->SetPosition(position);
        return volume;
    }

    Ptr<Targets> targets = Make<Targets>();
};

TEST_F(AttackVolumeTest, OneHitPerTargetHoweverManyOfItsBodiesTouch) {
    const auto target = Target({0, 0, 1}, 3);
    // The bodies lie at x = 0, 0.1 and 0.2, all within the radius of 2: three contacts over ten
    // frames, yet one hit.
    const auto volume = Sphere(Attack(), 2);
    Testing::RunFrames(10);
    EXPECT_EQ(targets->HitsOn(target), 1);
    AttackCollision::RemoveSphere(volume, nullptr);
}

TEST_F(AttackVolumeTest, ARefusedContactLandsInTheFirstFrameItIsAccepted) {
    const auto target = Target({0, 0, 1});
    targets->accept = false;
    const auto volume = Sphere(Attack(), 2);
    Testing::RunFrames(5);
    EXPECT_EQ(targets->HitsOn(target), 0);
    // A refusal does not use up the target's hit. The contact goes on and is offered again, so a
    // single frame is enough now.
    targets->accept = true;
    Testing::RunFrames(1);
    EXPECT_EQ(targets->HitsOn(target), 1);
    AttackCollision::RemoveSphere(volume, nullptr);
}

TEST_F(AttackVolumeTest, AMultiHitVolumeKeepsItsScheduleAndStartsAfreshAfterLeaving) {
    const auto target = Target({0, 0, 1});
    const auto volume = Sphere(Attack(0.1f, 3), 2);
    std::vector<double> times;
    volume->onHit.Add([&](Handle<Collider>) { times.push_back(Clock::Time()); });
    Testing::RunSeconds(0.5);
    ASSERT_EQ(targets->HitsOn(target), 3);
    // The first at contact, the next one interval less a frame later, then one interval apart.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 0.1 - 1.0 / 60, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(times[2] - times[1], 0.1, 1.0 / 60 + 1e-6);

    // Far outside the radius of 2, and for a few frames, so that the contact ends. Coming back
    // starts a new schedule of three, 3 + 3 = 6; a schedule that was kept would have no hits left.
    target->GetTransform()->SetPosition({0, 50, 0});
    Testing::RunFrames(3);
    target->GetTransform()->SetPosition({0, 0, 1});
    Testing::RunSeconds(0.5);
    EXPECT_EQ(targets->HitsOn(target), 6);
    AttackCollision::RemoveSphere(volume, nullptr);
}

TEST_F(AttackVolumeTest, ALongFrameDealsTheOutstandingHitsAtOnce) {
    const auto target = Target({0, 0, 1});
    const auto volume = Sphere(Attack(0.1f, 5), 2);
    int volumeHits = 0;
    volume->onHit.Add([&](Handle<Collider>) { ++volumeHits; });
    Testing::RunFrames(1);
    ASSERT_EQ(targets->HitsOn(target), 1);
    // Counted from the first hit, the next ones are due after about 0.083, 0.183 and 0.283 s, all
    // inside this one frame, while the fifth at 0.383 s is not: 1 + 3 = 4 hits. The volume's own
    // event is raised once for the whole batch, hence 2 and not 4.
    World::RunFrame(0.35);
    EXPECT_EQ(targets->HitsOn(target), 4);
    EXPECT_EQ(volumeHits, 2);
    AttackCollision::RemoveSphere(volume, nullptr);
}

TEST_F(AttackVolumeTest, ARingHitsWhatItsEdgeReaches) {
    const auto far = Target({2.5f, 0, 0}, 1, 0.25f);
    const auto deep = Target({1, 0, 0}, 1, 0.25f);
    const auto volume = AttackCollision::AddRing(Attack(), ENEMY_MASK, targets, LayerDefine::PlayerAttack, nullptr);
    const auto sphere = volume->GetCollider<SphereCollider>();
    sphere->SetRadius(2);
    Testing::RunFrames(2);
    // In its first frames the ring reached neither: the edge is at 2, the far body at 2.25 and the deep one inside.
    EXPECT_EQ(targets->HitsOn(far), 0);
    EXPECT_EQ(targets->HitsOn(deep), 0);
    // The edge moves from 2 to 3 and passes the whole far body, which spans 2.25 to 2.75. Being
    // passed counts as a hit, although the edge no longer cuts the body. The deep body spans 0.75
    // to 1.25 and was behind the edge from the start.
    sphere->SetRadius(3);
    Testing::RunFrames(2);
    EXPECT_EQ(targets->HitsOn(far), 1);
    EXPECT_EQ(targets->HitsOn(deep), 0);
    AttackCollision::RemoveRing(volume, nullptr);
}

TEST_F(AttackVolumeTest, HeightAndAngleLimits) {
    const auto high = Target({0, 4, 1}, 1, 1);
    const auto behind = Target({0, 0, -1.5f}, 1, 0.25f);
    const auto volume = Sphere(Attack(), 10, {0, 2.2f, 0});
    // The high sphere spans y = 3 to 5. With a thickness of 1 the volume at 2.2 reaches up to 3.2
    // and meets it; at 1.5 it reaches 2.5 and does not.
    volume->SetThickness(1);
    EXPECT_TRUE(volume->IsHeightContains(high->GetComponentInChildren<Collider>()));
    volume->CachedTransform->SetPosition({0, 1.5f, 0});
    EXPECT_FALSE(volume->IsHeightContains(high->GetComponentInChildren<Collider>()));
    volume->CachedTransform->SetPosition({0, 0, 0});
    // The target lies straight behind a volume that looks along +z, so it is far outside a range
    // of 45.
    volume->SetAngleRange(45);
    EXPECT_FALSE(volume->IsAngleContains(behind->GetComponentInChildren<Collider>()));
    AttackCollision::RemoveSphere(volume, nullptr);

    // A volume added after a removal has to start without the earlier thickness and angle.
    // Contains asks for those limits and not for the distance: the body's near side is 1.25 away,
    // beyond the radius of 1, and still passes.
    const auto reused = Sphere(Attack(), 1);
    EXPECT_TRUE(reused->Contains(behind->GetComponentInChildren<Collider>()));
    EXPECT_FALSE(reused->IsBullet);
    AttackCollision::RemoveSphere(reused, nullptr);
}

// Listens on a collider directly, without the hit handler, because the gimmick is not in the
// attacks' mask and so lands no hit in the recorder.
struct Touches final : Component, ITriggerListener {
    void WhenTriggerEntered(Handle<Collider>) override { ++entered; }
    int entered = 0;
};

// Enemy attacks in a crowd of their own side: bodies, hit colliders and each other. They meet only the player's
// colliders and the gimmicks, so their pairs with their own side never reach the trigger pass.
TEST_F(AttackVolumeTest, AttacksInACrowdMeetOnlyTheirHitLayersAndTheGimmicks) {
    const auto bodies = [](int count, int layer) {
        std::vector<Handle<SceneObject>> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(Target({0.1f * static_cast<float>(i), 0, 0.5f}));
            // Target puts its body on the enemy layer, so the layer is changed afterwards, on the
            // object that holds the collider.
            made.back()->GetComponentInChildren<Collider>()->GetSceneObject()->SetLayer(layer);
        }
        return made;
    };
    const auto players = bodies(2, LayerDefine::Player);
    bodies(4, LayerDefine::Enemy);
    bodies(2, LayerDefine::EnemyHit);
    const auto gimmick = bodies(1, LayerDefine::Gimmick).front();
    const auto touches = gimmick->GetComponentInChildren<Collider>()->GetSceneObject()->AddComponent<Touches>();
    // Without the gimmicks: the mask of an enemy attack that is not a hit event.
    const int mask = CharacterOpponentUtility::ToOpponentLayerMask(CharacterGroup::Enemy);
    std::vector<Handle<AttackCollider>> volumes;
    for (int i = 0; i < 3; ++i) {
        volumes.push_back(AttackCollision::AddSphere(Attack(), mask, targets, LayerDefine::EnemyAttack, nullptr));
        volumes.back()->GetCollider<SphereCollider>()->SetRadius(2);
    }

    // The count is a running total, so the test takes a difference: 3 × (2 + 1) = 9 pairs, with
    // the enemy and enemy hit bodies adding none.
    const std::uint64_t before = Engine::Physics::TriggerPairsTested();
    Testing::RunFrames(1);
    EXPECT_EQ(Engine::Physics::TriggerPairsTested() - before, 3u * (players.size() + 1))
        << "each volume with the two players and the gimmick";
    // Every volume hits both players: the contacts come in the order in which the colliders came, players first.
    const Ptr<Object> first = players[0].Pin();
    const Ptr<Object> second = players[1].Pin();
    EXPECT_EQ(targets->hits, (std::vector<Ptr<Object>>{first, first, first, second, second, second}));
    EXPECT_EQ(touches->entered, 3) << "a gimmick hears every attack";

    // A mask that grows while in use meets the new layers from the next step.
    targets->hits.clear();
    // Only this volume gains the enemy layer. It meets four bodies, each a target of its own, and
    // the players it has already hit get no second hit, so 4 is the whole list.
    volumes[0]->SetLayerMask(mask | (1 << LayerDefine::Enemy));
    Testing::RunFrames(1);
    EXPECT_EQ(targets->hits.size(), 4u) << "the four enemy bodies";
    for (const auto& volume : volumes)
        AttackCollision::RemoveSphere(volume, nullptr);
}

// A model may name a point that stands in for its character as a target, elsewhere and turned another way. A hit
// event without a node still puts its volume on the attacker itself, and a straight attack drives along the
// attacker's own forward direction.
TEST_F(AttackVolumeTest, AHitEventsVolumeSitsOnItsAttackerNotOnItsStandIn) {
    const Handle<Character> attacker = SceneObject::Create("Attacker")->AddComponent<Character>();
    attacker->InitFields();
    attacker->SetParameter(Make<CharacterStatus>(1000, 100, 120, 10, ElementalType::None, 80, 10, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                           Make<PlayerParameter>(), nullptr);
    attacker->RootTransform()->SetPositionAndRotation({2, 0, 3}, Quaternion::Euler(0, 90, 0));
    Testing::StandIn(*attacker, {20, 3, 20});
    const auto context = Make<SequenceObjectContainer>();
    context->SetReferenceValue(PropertyId("Character"), Value(attacker));
    const auto modules = Make<SequenceEventModuleContainer>(attacker);
    SphereHitEvent event;
    event.SetAttackVectorType(AttackVectorType::Straight);
    event.Initialize(modules);
    static_cast<SequenceEvent&>(event).Begin(context, modules, 0);
    // The event makes its volume itself, so the test looks it up in the world once Begin has run.
    const std::vector<Handle<AttackCollider>> volumes = World::FindComponents<AttackCollider>();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes.front()->CachedTransform->Parent(), attacker->RootTransform());
    EXPECT_TRUE(Testing::IsNear(volumes.front()->CachedTransform->Position(), {2, 0, 3}));
    // A turn of 90 degrees about y points the attacker's forward along +x.
    EXPECT_TRUE(Testing::IsNear(volumes.front()->AttackVector, Vector3::Right()));
}

TEST_F(AttackVolumeTest, RemovingAnEventsVolumeDropsTheModifiersOfItsShape) {
    const auto collision = Make<AttackCollision>();
    // The event is the key by which the volume is added, found and removed.
    const auto event = Make<SequenceEvent>(0.0f, 1.0f);
    const auto volume = collision->AddSphere(*event, Attack(), ENEMY_MASK, LayerDefine::PlayerAttack);
    const auto modifier = collision->CreateModifier(volume->GetCollider<SphereCollider>(), 1);
    modifier->Radius(1, 5);
    modifier->EnableScale(true);
    // A fifth of the way from 1 to 5: 1 + 4 × 0.2 = 1.8.
    modifier->Forward(0.2f);
    EXPECT_FLOAT_EQ(volume->GetCollider<SphereCollider>()->Radius(), 1.8f);
    collision->RemoveSphere(*event);
    EXPECT_EQ(collision->ModifierCount(), 0);
    EXPECT_FALSE(collision->FindVolume(*event));

    // The same volume is handed out again, so a modifier left on its shape would overwrite the
    // radius of 0.5 in the frames that follow.
    const auto next = collision->AddSphere(*event, Attack(), ENEMY_MASK, LayerDefine::PlayerAttack);
    EXPECT_EQ(next, volume);
    next->GetCollider<SphereCollider>()->SetRadius(0.5f);
    Testing::RunFrames(3);
    EXPECT_FLOAT_EQ(next->GetCollider<SphereCollider>()->Radius(), 0.5f);
    collision->Clear();
}

} // namespace
} // namespace Velk
