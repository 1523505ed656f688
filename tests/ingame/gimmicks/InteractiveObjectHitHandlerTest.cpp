/*
 * Drives an attacker's hit handler by hand, from a struck collider to the gimmick that reacts.
 * CreateHitInfo looks up the gimmick above the collider and gives a valid info only if that
 * gimmick takes attacks and admits the attacker's group. OnHit then passes on the volume's attack,
 * and the gimmick's Interact runs in a later frame, so the tests call RunFrames before they read
 * the result. They read it from the counters of CountingTarget, not from the handler.
 */
#include "ingame/gimmicks/InteractiveObjectHitHandler.h"
#include "actors/character/Character.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackData.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// An attackable gimmick that admits the groups of its kind and counts the attacks that reach it.
class CountingTarget final : public AttackInteractionObject {
public:
    Velk::InteractCharacterGroupType InteractCharacterGroupType() const override { return groups; }
    // A second gate beside the group filter. The refusal test closes only this one through
    // accepts, so its hit info stays valid and the refusal shows up at OnHit.
    bool CanInteractByParam(const Ptr<AttackData>& /*attackData*/, CharacterGroup group) override {
        return group != CharacterGroup::Object && accepts;
    }
    // Keeps the pointer, so a test can check that the attack set on the volume is the one that
    // arrives.
    void Interact(const Ptr<AttackData>& attackData, bool /*isRemoteExecute*/) override {
        ++interactions;
        lastAttack = attackData;
    }

    Velk::InteractCharacterGroupType groups = InteractCharacterGroupType::Player;
    bool accepts = true;
    int interactions = 0;
    Ptr<AttackData> lastAttack;
};

/// A tappable gimmick: attacks pass it by.
class TapTarget final : public ContactOrTapInteractionObject {
public:
    // Says yes to every character, so a rejection of this gimmick comes from its kind and not from
    // this answer.
    bool CanInteractByParam(const Handle<Character>& /*character*/) override { return true; }
    void Interact(const Handle<Character>& /*character*/) override {}
};

Handle<Character> Attacker(CharacterGroup group) {
    const Handle<Character> character = SceneObject::Create("Attacker")->AddComponent<Character>();
    character->SetGroupType(group);
    return character;
}

/// The collider sits on a child of the gimmick's object, as a model's parts do.
Handle<Collider> ColliderBelow(const Handle<SceneObject>& gimmick) {
    // The part carries no gimmick component of its own, so a lookup on the collider's object alone
    // would find nothing; it has to climb to the parent.
    const Handle<SceneObject> part = SceneObject::Create("Part");
    part->GetTransform()->SetParent(gimmick->GetTransform());
    return part->AddComponent<SphereCollider>();
}

TEST(InteractiveObjectHitHandlerTest, AnAttackOnAnAdmittingGimmickIsQueuedAndRunsAtItsNextUpdate) {
    const Handle<SceneObject> gimmick = SceneObject::Create("Pot");
    const Handle<CountingTarget> target = gimmick->AddComponent<CountingTarget>();
    const Handle<Collider> part = ColliderBelow(gimmick);
    const auto handler = Make<InteractiveObjectHitHandler>(Attacker(CharacterGroup::Player));
    const HitInfo info = handler->CreateHitInfo(part);
    ASSERT_TRUE(info.IsValid());
    // Both fields name the target component and not the struck collider, so two parts of one
    // gimmick count as one target.
    EXPECT_EQ(info.IdentityObject.Get(), target.Get());
    EXPECT_EQ(info.Key.Get(), target.Get()) << "one target for the volume's once-only rule";

    const Handle<SingleHitCollider> volume = SceneObject::Create("Volume")->AddComponent<SingleHitCollider>();
    const auto attack = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                         HitType::None, nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
    // Set before OnHit, because this attack is the one compared with lastAttack at the end.
    volume->SetAttackData(attack);
    EXPECT_TRUE(handler->TestHit(info, *volume));
    handler->OnHit(info, *volume);
    EXPECT_EQ(target->interactions, 0) << "queued, not run under the hit";
    RunFrames(1);
    EXPECT_EQ(target->interactions, 1);
    EXPECT_EQ(target->lastAttack, attack);
}

TEST(InteractiveObjectHitHandlerTest, GimmicksThatDoNotAdmitTheAttackerOrAreNotAttackedAreIgnored) {
    struct Case {
        const char* name;
        CharacterGroup attacker;
        InteractCharacterGroupType admits;
    };
    // The mismatch is tried in both directions, so a handler that let one group through everywhere
    // would fail one of the cases.
    for (const Case& c :
         {Case{"an enemy on a player-only gimmick", CharacterGroup::Enemy, InteractCharacterGroupType::Player},
          Case{"a player on an enemy-only gimmick", CharacterGroup::Player, InteractCharacterGroupType::Enemy}}) {
        const Handle<SceneObject> gimmick = SceneObject::Create("Gimmick");
        // The groups are set before CreateHitInfo, since admission is decided there: the info
        // itself is invalid and no OnHit is needed.
        gimmick->AddComponent<CountingTarget>()->groups = c.admits;
        EXPECT_FALSE(
            Make<InteractiveObjectHitHandler>(Attacker(c.attacker))->CreateHitInfo(ColliderBelow(gimmick)).IsValid())
            << c.name;
    }
    const Handle<SceneObject> both = SceneObject::Create("Both");
    // The combined value is not equal to Enemy yet admits an enemy, so the check has to ask
    // whether the group is contained, not whether it is the same.
    both->AddComponent<CountingTarget>()->groups = InteractCharacterGroupType::PlayerAndEnemy;
    EXPECT_TRUE(Make<InteractiveObjectHitHandler>(Attacker(CharacterGroup::Enemy))
                    ->CreateHitInfo(ColliderBelow(both))
                    .IsValid());

    const Handle<SceneObject> tap = SceneObject::Create("Tap");
    tap->AddComponent<TapTarget>();
    EXPECT_FALSE(Make<InteractiveObjectHitHandler>(Attacker(CharacterGroup::Player))
                     ->CreateHitInfo(ColliderBelow(tap))
                     .IsValid());
    // A collider with no gimmick above it gives an invalid info and no error.
    EXPECT_FALSE(Make<InteractiveObjectHitHandler>(Attacker(CharacterGroup::Player))
                     ->CreateHitInfo(SceneObject::Create("Rock")->AddComponent<SphereCollider>())
                     .IsValid());
}

TEST(InteractiveObjectHitHandlerTest, AGimmickThatRefusesTheAttackQueuesNothing) {
    const Handle<SceneObject> gimmick = SceneObject::Create("Pot");
    const Handle<CountingTarget> target = gimmick->AddComponent<CountingTarget>();
    target->accepts = false;
    const auto handler = Make<InteractiveObjectHitHandler>(Attacker(CharacterGroup::Player));
    const HitInfo info = handler->CreateHitInfo(ColliderBelow(gimmick));
    // The group is admitted, so the info is valid although accepts is false. Without this check, a
    // zero count below could come from a target that was never found.
    ASSERT_TRUE(info.IsValid());
    const Handle<SingleHitCollider> volume = SceneObject::Create("Volume")->AddComponent<SingleHitCollider>();
    handler->OnHit(info, *volume);
    RunFrames(1);
    EXPECT_EQ(target->interactions, 0);
}

} // namespace
} // namespace Velk
