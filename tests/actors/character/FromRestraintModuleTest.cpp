/*
 * Exercises a module with which one character grabs others when its attacks land. Tests arm it
 * with SetActiveRestraintAttack, raise the holder's hit event through Hit, and then look at both
 * ends: the holder's list and the ToRestraintModule of the target. Arming has to come before the
 * hit, because a hit on an unarmed holder grabs nobody. The later tests go through the ways a hold
 * can end and check that both ends are cleared.
 */
#include "actors/character/FromRestraintModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/attack/Restraint.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// A holder with a hand node five units ahead, and two characters that can be held.
struct FromRestraint : testing::Test {
    FromRestraint() {
        holder = Make("Holder", {0, 0, 0});
        hand = SceneObject::Create("Hand", holder->GetTransform())->GetTransform();
        hand->SetPosition({0, 0, 5});
        holder->AttachModule(restraint);
        // The held let go by themselves once their holder no longer attacks.
        holder->SetCurrentSequenceType(MotionKey::Attack);
        first = Make("First", {0, 0, 3});
        second = Make("Second", {0, 0, 7});
    }

    // Hides the Velk function of the same name inside the fixture, which is why modules are
    // created with Velk::Make. The module attached here is the one that IsHeld asks, so a
    // character made without it could not be checked.
    static Handle<Character> Make(const char* name, const Vector3& position) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->Optional().ToRestraintModule.Attach(Velk::Make<ToRestraintModule>());
        character->GetTransform()->SetPosition(position);
        return character;
    }

    // Raises the holder's event directly, so no attack or collision has to be simulated. The hit
    // must name both characters and carry a damage value, which is where the guarded flag lives.
    void Hit(const Handle<Character>& target, bool guarded) {
        HitProcessInfo hit(nullptr);
        hit.fromCharacter = holder;
        hit.toCharacter = target;
        hit.damageValue = Velk::Make<DamageValue>(10, false, AffinityType::None, false);
        if (guarded)
            hit.damageValue->SetGuardedFlag();
        holder->onHitAttack(hit);
    }

    // Asks the held character and not the holder's list, so a test can notice when the two
    // disagree.
    static bool IsHeld(const Handle<Character>& character) {
        return character->Optional().ToRestraintModule.Module()->IsRestraint();
    }

    Handle<Character> holder;
    Handle<Transform> hand;
    Ptr<FromRestraintModule> restraint = Velk::Make<FromRestraintModule>();
    Handle<Character> first;
    Handle<Character> second;
};

TEST_F(FromRestraint, OnlyAnArmedHoldersUnguardedHitsGrab) {
    Hit(first, false);
    EXPECT_FALSE(restraint->IsCurrentRestraint()) << "not armed";

    // The last argument decides about guarded hits: true ignores them, false lets them grab as
    // well.
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, true);
    Hit(first, true);
    EXPECT_FALSE(IsHeld(first)) << "a guarded hit, guards ignored";
    Hit(first, false);
    EXPECT_TRUE(IsHeld(first));
    EXPECT_EQ(first->Optional().ToRestraintModule.Module()->FromRestraintCharacter(), holder);

    // Arming again while first is held changes the rule for later hits and does not let first go,
    // as the count of two below shows.
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, false);
    Hit(second, true);
    EXPECT_TRUE(IsHeld(second)) << "a guarded hit grabs when guards count";

    restraint->UnsetActiveRestraintAttack();
    EXPECT_EQ(restraint->RestraintCharacters().size(), 2u) << "disarming keeps those held";
}

TEST_F(FromRestraint, AHeldCharacterIsPulledToTheNodeByItsSpeedPerTick) {
    struct Case {
        float speed;
        int ticksToReach;
        /// A decoy far off stands in for the held character as a target; its body is pulled all the same.
        bool decoyed;
    };
    const Handle<Character> decoy = Make("Decoy", {0, 0, 100});
    // The qualified call reads the transform of the component itself, the body that is pulled,
    // whatever Character's own GetTransform returns.
    const auto body = [this] { return first->Component::GetTransform()->Position(); };
    // The body starts 2 units from the hand, so speed 0.5 needs 4 ticks. Zero and negative speeds
    // arrive in a single tick, and speed 5 stops at the hand without overshooting.
    for (const auto& [speed, ticksToReach, decoyed] :
         std::vector<Case>{{0.5f, 4, false}, {0, 1, false}, {-1, 1, false}, {5, 1, false}, {0.5f, 4, true}}) {
        SCOPED_TRACE(testing::Message() << speed << (decoyed ? " decoyed" : ""));
        // The previous case left the body at the hand, so each case puts it back to the same
        // distance.
        first->Component::GetTransform()->SetPosition({0, 0, 3});
        if (decoyed) {
            first->Optional().TargetableSettingModule.Attach(Velk::Make<TargetableSettingModule>());
            first->Optional().TargetableSettingModule.Module()->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
        }
        restraint->SetActiveRestraintAttack(hand, speed, MotionKey::None, false);
        Hit(first, false);
        // Makes sure the body does not arrive early: at speed 0.5 it is 1.5, 1 and 0.5 units away
        // after the first three ticks.
        for (int tick = 1; tick < ticksToReach; ++tick) {
            RunFrames(1);
            EXPECT_GT(Vector3::Distance(body(), hand->Position()), 0.01f) << "tick " << tick;
        }
        RunFrames(1);
        EXPECT_LT(Vector3::Distance(body(), hand->Position()), 0.001f);
        // Releases the body before the next case, since a character that is already held is not
        // grabbed again and the new speed would go untested.
        restraint->UnSetAllRestraint();
        first->Optional().TargetableSettingModule.Detach();
    }
}

TEST_F(FromRestraint, ReleasingAllReleasesEachHeldCharacterOnce) {
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, false);
    Hit(first, false);
    Hit(second, false);
    // Hitting second again must neither add a second entry nor, further down, cause a second
    // release callback.
    Hit(second, false);
    ASSERT_EQ(restraint->RestraintCharacters().size(), 2u) << "a second hit does not grab twice";
    int released = 0;
    for (const Handle<Character>& held : {first, second})
        held->Optional().ToRestraintModule.Module()->onUnSetRestraint.Add(holder.Get(), [&] { ++released; });

    restraint->UnSetAllRestraint();
    EXPECT_FALSE(restraint->IsCurrentRestraint());
    EXPECT_FALSE(IsHeld(first));
    EXPECT_FALSE(IsHeld(second));
    EXPECT_EQ(released, 2);
}

TEST_F(FromRestraint, AHeldCharacterReleasedOnItsOwnLeavesTheList) {
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, false);
    Hit(first, false);
    Hit(second, false);
    // Releases from the held side. The holder has to learn of it, or its list would keep a
    // character that is already free.
    first->Optional().ToRestraintModule.Module()->UnSetRestraint();
    EXPECT_EQ(restraint->RestraintCharacters(), std::vector<Handle<Character>>{second});

    holder->DetachModule(restraint);
    EXPECT_FALSE(IsHeld(second)) << "detaching releases everyone";
    // Arms the detached module on purpose, so that the missing subscription to hits is the only
    // thing left to prevent the grab.
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, false);
    Hit(first, false);
    EXPECT_FALSE(IsHeld(first)) << "a detached module hears no more hits";
}

TEST_F(FromRestraint, TheHoldersDeathReleasesEveryone) {
    restraint->SetActiveRestraintAttack(hand, 0, MotionKey::None, false);
    Hit(first, false);
    // Calls the notification directly; the holder is not actually killed.
    restraint->NotifyDied();
    EXPECT_FALSE(IsHeld(first));
    EXPECT_FALSE(restraint->IsCurrentRestraint());
}

} // namespace
} // namespace Velk
