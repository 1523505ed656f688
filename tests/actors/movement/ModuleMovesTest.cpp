/*
 * Drives the modules of a real `Character`: one picks objects to interact with, others move, turn
 * or shake its model, and one slides the body on by inertia. The two fixtures each build a
 * character in the constructor, attach a module to an optional slot and read it back, so that
 * tests and the character's frames work on the same instance. Interaction results are read as the
 * number of commands queued on a shared log, model results from the model's local transform. Some
 * tests tick a module directly with `Update` and others run whole frames, and the expected numbers
 * rest on that choice.
 */
#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/ObjectInteraction.h"
#include "actors/movement/ObjectOffsetModule.h"
#include "actors/movement/RootMotion.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/DamageHit.h"
#include "engine/core/Clock.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

/// Counts the commands that an object was given, by kind of interaction.
struct CommandLog final : Object, IInteractiveObjectCommandQueue {
    // Takes over the command and keeps it unexecuted. Since `Run` does nothing either, an
    // interaction shows up here only as a longer list.
    void Enqueue(Ptr<InteractiveObjectCommand> command) override { commands.push_back(std::move(command)); }
    void Run(InteractiveObject&) override {}
    std::vector<Ptr<InteractiveObjectCommand>> commands;
};

struct TapObject : ContactOrTapInteractionObject {
    // Tests flip `allowed` between calls, so the answer may differ from one attempt to the next
    // while the object stays in range.
    bool CanInteractByParam(const Handle<Character>&) override { return allowed; }
    void Interact(const Handle<Character>&) override {}
    bool allowed = true;
};

struct ContactObject : ContactInteractionObject {
    bool CanInteractByParam(const Handle<Character>&) override { return allowed; }
    void Interact(const Handle<Character>&) override {}
    bool allowed = true;
};

struct LastingObject : ContactWhileInteractionObject {
    // Permission is constant here, so each entry is expected to queue one begin command and each
    // exit one end command.
    bool CanInteractByParam(const Handle<Character>&) override { return true; }
    void BeginInteraction(const Handle<Character>&, bool) override {}
    void EndInteraction(const Handle<Character>&, bool) override {}
};

/// A player character on a floor, with the interaction module; objects are placed at distances along x.
struct ObjectInteractionTest : testing::Test {
    ObjectInteractionTest() {
        const Handle<SceneObject> actor = SceneObject::Create("Actor");
        actor->AddComponent<CharacterController>();
        character = actor->AddComponent<Character>();
        character->InitFields();
        // The fields are initialised before the optional slots are used, and the module is
        // attached before it is read back from its slot.
        character->Optional().ObjectInteraction.Attach(Make<ObjectInteraction>());
        interaction = character->Optional().ObjectInteraction.Module();
    }

    template <class T>
    Handle<T> Place(float x) {
        const Handle<T> object = SceneObject::Create("Object")->AddComponent<T>();
        object->GetTransform()->SetPosition({x, 0, 0});
        // All objects of one test share this log, so command counts add up across objects and are
        // not reset between the steps of a test.
        object->SetCommandQueue(log);
        return object;
    }

    Handle<Character> character;
    Ptr<ObjectInteraction> interaction;
    Ptr<CommandLog> log = Make<CommandLog>();
};

// The objects enter at distances 5, 1 and 3, so the ready one goes 5, then 1, and stays 1. When
// the object at 1 leaves, the one at 3 must follow, although the one at 5 entered earlier.
TEST_F(ObjectInteractionTest, TheNearestTapObjectOnEntryIsReadyAndLeavingPromotesTheNext) {
    const Handle<TapObject> far = Place<TapObject>(5);
    const Handle<TapObject> near = Place<TapObject>(1);
    const Handle<TapObject> middle = Place<TapObject>(3);
    interaction->OnEnterObject(far);
    EXPECT_EQ(interaction->ReadyToInteractObject(), far);
    interaction->OnEnterObject(near);
    EXPECT_EQ(interaction->ReadyToInteractObject(), near) << "a nearer one takes over";
    interaction->OnEnterObject(middle);
    EXPECT_EQ(interaction->ReadyToInteractObject(), near) << "a farther one does not";
    EXPECT_TRUE(interaction->CanInteract());
    interaction->OnExitObject(near);
    EXPECT_EQ(interaction->ReadyToInteractObject(), middle);
    // Two objects are still in range here, yet one call queues one command, for the ready object
    // alone.
    interaction->Interact();
    EXPECT_EQ(log->commands.size(), 1u);
    // The same object is ready for both of these calls; the flags alone decide whether it counts.
    EXPECT_TRUE(interaction->CanInteract(false, true)) << "not a floor warp";
    EXPECT_FALSE(interaction->CanInteract(true, false));
    // The objects have not left, so the refusal that follows comes from the module being off and
    // not from an empty list.
    interaction->SetActive(false);
    EXPECT_FALSE(interaction->CanInteract()) << "only while on";
}

// The distances are mirrored so that a wrong origin changes the winner: from the body at 0 the
// objects lie 1 and 9 away, from the decoy at 10 they lie 9 and 1 away.
TEST_F(ObjectInteractionTest, TapObjectsRankByTheirDistanceFromTheBodyNotFromItsDecoy) {
    const Handle<Character> decoy = SceneObject::Create("Decoy")->AddComponent<Character>();
    decoy->GetTransform()->SetPosition({10, 0, 0});
    character->Optional().TargetableSettingModule.Attach(Make<TargetableSettingModule>());
    character->Optional().TargetableSettingModule.Module()->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
    const Handle<TapObject> byTheBody = Place<TapObject>(1);
    const Handle<TapObject> byTheDecoy = Place<TapObject>(9);
    // The object that should lose enters first, so simply keeping the first arrival would fail as
    // well.
    interaction->OnEnterObject(byTheDecoy);
    interaction->OnEnterObject(byTheBody);
    EXPECT_EQ(interaction->ReadyToInteractObject(), byTheBody);
}

// A refused contact is kept in a waiting list and tried again on each `Update`. It leaves the list
// either by succeeding, which queues one command, or by the character leaving the object.
TEST_F(ObjectInteractionTest, AContactThatFailsOnEntryInteractsOnceItsConditionsHold) {
    const Handle<ContactObject> contact = Place<ContactObject>(1);
    contact->allowed = false;
    interaction->OnEnterObject(contact);
    EXPECT_TRUE(log->commands.empty());
    EXPECT_EQ(interaction->WaitingCount(), 1u);
    // A retry that is refused again must neither queue a command nor drop the object from the
    // list; the success below depends on it still waiting.
    interaction->Update();
    EXPECT_TRUE(log->commands.empty());
    contact->allowed = true;
    interaction->Update();
    EXPECT_EQ(log->commands.size(), 1u);
    EXPECT_EQ(interaction->WaitingCount(), 0u);
    interaction->Update();
    EXPECT_EQ(log->commands.size(), 1u) << "once";

    // The log already holds the first object's command, so a count that stays at 1 means that this
    // object added nothing.
    const Handle<ContactObject> left = Place<ContactObject>(2);
    left->allowed = false;
    interaction->OnEnterObject(left);
    interaction->OnExitObject(left);
    left->allowed = true;
    interaction->Update();
    EXPECT_EQ(log->commands.size(), 1u) << "not after leaving";
}

TEST_F(ObjectInteractionTest, TheCharactersFrameTriesAWaitingObjectAgainOnlyWhileItWaits) {
    // Frames pass with nothing waiting before the first object enters. Whatever the character's
    // frame skips while the list is empty, it has to take up again once an object waits.
    RunFrames(2);
    const Handle<ContactObject> contact = Place<ContactObject>(1);
    contact->allowed = false;
    interaction->OnEnterObject(contact);
    RunFrames(1);
    EXPECT_TRUE(log->commands.empty());
    contact->allowed = true;
    RunFrames(1);
    EXPECT_EQ(log->commands.size(), 1u) << "a frame after nothing waited tries the object that waits now";
    EXPECT_EQ(interaction->WaitingCount(), 0u);

    // Both ways of emptying the list are covered. Each pass runs a frame while the object is
    // refused, so it has been waiting through a frame before it leaves, and only then is it
    // allowed.
    for (const bool exitAll : {false, true}) {
        const Handle<ContactObject> left = Place<ContactObject>(2);
        left->allowed = false;
        interaction->OnEnterObject(left);
        RunFrames(1);
        if (exitAll)
            interaction->ExitAllObjects();
        else
            interaction->OnExitObject(left);
        left->allowed = true;
        RunFrames(1);
        EXPECT_EQ(log->commands.size(), 1u) << (exitAll ? "not after exiting all" : "not after leaving");
    }
    // The list has just been emptied by `ExitAllObjects`, and a new arrival must still be retried
    // by the frame, taking the total from 1 to 2.
    const Handle<ContactObject> late = Place<ContactObject>(3);
    late->allowed = false;
    interaction->OnEnterObject(late);
    RunFrames(1);
    late->allowed = true;
    RunFrames(1);
    EXPECT_EQ(log->commands.size(), 2u) << "waiting again after the list was emptied";
}

// The running total traces the pairs: two begins make 2, the first object's end makes 3, and the
// second's end makes 4. An exit that missed an object, or ended the first one twice, would break
// the last count.
TEST_F(ObjectInteractionTest, AContactWhileObjectBeginsAndEndsOnLeavingOrExitingAll) {
    const Handle<LastingObject> first = Place<LastingObject>(1);
    const Handle<LastingObject> second = Place<LastingObject>(2);
    interaction->OnEnterObject(first);
    interaction->OnEnterObject(second);
    EXPECT_EQ(log->commands.size(), 2u) << "both begin";
    interaction->OnExitObject(first);
    EXPECT_EQ(log->commands.size(), 3u) << "the first ends";
    int walked = 0;
    // The walk visits objects still in range, so after the first has left it meets the second
    // alone.
    interaction->WalkAllInteractiveObjects([&walked](const Handle<InteractiveObject>&) { ++walked; });
    EXPECT_EQ(walked, 1);
    interaction->ExitAllObjects();
    EXPECT_EQ(log->commands.size(), 4u) << "the second ends with the exit";
    EXPECT_FALSE(interaction->ReadyToInteractObject());
}

TEST_F(ObjectInteractionTest, AnObjectForAnotherGroupIsNeverReady) {
    struct EnemyOnly : TapObject {
        // The return type is qualified because the method hides the type of the same name inside
        // the class. In the body the short name works, since lookup before `::` ignores functions.
        Velk::InteractCharacterGroupType InteractCharacterGroupType() const override {
            return InteractCharacterGroupType::Enemy;
        }
    };
    // `allowed` is still true for this object, so it is the group that keeps it from becoming
    // ready.
    const Handle<EnemyOnly> object = Place<EnemyOnly>(1);
    interaction->OnEnterObject(object);
    EXPECT_FALSE(interaction->ReadyToInteractObject());
    EXPECT_FALSE(interaction->CanInteract());
}

/// A monster model under a character, which the offset module moves and turns.
struct OffsetTest : testing::Test {
    OffsetTest() {
        const Handle<SceneObject> actor = SceneObject::Create("Actor");
        controller = actor->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.4f);
        controller->SetHeight(2);
        model = SceneObject::Create("Model", actor->GetTransform());
        model->AddComponent<MonsterModelSetting>();
        // A scale other than one shows whether offsets are converted: a world offset of 1 has to
        // appear as a local offset of 0.5.
        model->GetTransform()->SetLocalScale(Vector3::One() * 2);
        character = actor->AddComponent<Character>();
        character->InitFields();
        character->Physics()->Initialize(controller);
        character->Optional().ObjectOffsetModule.Attach(Make<ObjectOffsetModule>());
        offset = character->Optional().ObjectOffsetModule.Module();
    }

    Handle<CharacterController> controller;
    Handle<SceneObject> model;
    Handle<Character> character;
    Ptr<ObjectOffsetModule> offset;
};

TEST_F(OffsetTest, OffsetsAreInTheModelsScaleAndTheRotationFlagStaysUntilReset) {
    offset->SetOffset({0, 1, 0});
    EXPECT_TRUE(IsNear(model->GetTransform()->LocalPosition(), {0, 0.5f, 0}, 1e-5f)) << "world offset over scale 2";
    offset->ResetOffset();
    EXPECT_EQ(model->GetTransform()->LocalPosition(), Vector3::Zero());
    // The flag records that a rotation was set, not that it differs from none, so comparing
    // rotations cannot replace it.
    offset->SetRotation(Quaternion::Identity());
    EXPECT_TRUE(offset->IsCurrentChangeOffsetRotation()) << "even the identity";
    offset->ResetRotation();
    EXPECT_FALSE(offset->IsCurrentChangeOffsetRotation());
}

TEST_F(OffsetTest, TheGroundSlopeTiltsTheModelAndEasesBackUpright) {
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    // The box is 1 thick, so a centre at -0.5 puts its top at about height 0, where the character
    // stands.
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->GetTransform()->SetRotation(Quaternion::Euler({0, 0, 10}));
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    character->Optional().GroundingSlopeModule.Attach(Make<GroundingSlopeModule>());
    const Ptr<GroundingSlopeModule>& slope = character->Optional().GroundingSlopeModule.Module();
    character->Physics()->SetPosition({0, 1, 0});
    RunFrames(30);
    // Grounding is set by hand because the ticks below call the slope module directly, and the
    // module follows the ground while this flag holds.
    character->Physics()->IsGrounded = true;
    // The slope is eased in over many ticks, so the 10 degrees are checked only after it has had
    // time to settle.
    for (int tick = 0; tick < 120; ++tick)
        slope->Update();
    EXPECT_NEAR(Vector3::Angle(slope->CurrentSlopeValue(), Vector3::Up()), 10, 0.5f);
    EXPECT_TRUE(offset->IsCurrentChangeOffsetRotation());
    EXPECT_NEAR(Quaternion::Angle(model->GetTransform()->LocalRotation(), Quaternion::Identity()), 10, 0.5f);

    // A decoy standing in for the character as a target, off the slope and turned, tilts nothing.
    const Handle<Character> decoy = SceneObject::Create("Decoy")->AddComponent<Character>();
    // The floor reaches about 100 to each side, so at 1000 there is no ground under the decoy.
    // Probing from there, or using its quarter turn, would change the tilt.
    decoy->GetTransform()->SetPosition({1000, 0, 0});
    decoy->GetTransform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    character->Optional().TargetableSettingModule.Attach(Make<TargetableSettingModule>());
    character->Optional().TargetableSettingModule.Module()->SetCamouflageTargetPosition(Handle<ITargetable>(decoy));
    const Quaternion tilt = model->GetTransform()->LocalRotation();
    for (int tick = 0; tick < 10; ++tick)
        slope->Update();
    EXPECT_NEAR(Quaternion::Angle(model->GetTransform()->LocalRotation(), tilt), 0, 0.1f);
    character->Optional().TargetableSettingModule.Detach();

    slope->Update();
    const float before = Vector3::Angle(slope->CurrentSlopeValue(), Vector3::Up());
    // One tick off the ground takes a tenth off the angle: from about 10 degrees to about 9.
    character->Physics()->IsGrounded = false;
    slope->Update();
    EXPECT_NEAR(Vector3::Angle(slope->CurrentSlopeValue(), Vector3::Up()), before * 0.9f, 0.2f)
        << "a tenth of the way back upright a tick";
    // Unlike leaving the ground, a reset goes upright at once, which is why the comparison is
    // exact.
    character->ResetGroundingSlope();
    EXPECT_EQ(slope->CurrentSlopeValue(), Vector3::Up());
    // Switching the slope module off must also release the rotation it had set on the offset
    // module, or the flag would stay up with nobody driving it.
    slope->SetActive(false);
    EXPECT_FALSE(offset->IsCurrentChangeOffsetRotation());
}

TEST_F(OffsetTest, AnInertiaSlideDecaysEachTickAndStopsBelowItsLimit) {
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetLayer(LayerDefine::Ground);
    floor->GetTransform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    character->Optional().InertiaMove.Attach(Make<InertiaMove>());
    const Ptr<InertiaMove>& inertia = character->Optional().InertiaMove.Module();
    EXPECT_FALSE(inertia->IsActive()) << "off until set";
    RunFrames(2);
    // The start is taken after the frames, so any settling on the floor is not counted as part of
    // the slide.
    const float start = character->GetPosition().x;
    // Each tick moves by the current inertia and then multiplies it by 0.5. Two ticks move 0.2 +
    // 0.1 = 0.3 and leave 0.05; a third move would reach 0.35 and miss the tolerance below.
    inertia->SetInertia({0.2f, 0, 0}, 0.5f);
    inertia->Update();
    inertia->Update();
    EXPECT_NEAR(character->GetPosition().x - start, 0.3f, 0.01f);
    EXPECT_NEAR(inertia->Inertia().x, 0.05f, 1e-6f);
    for (int tick = 0; tick < 10; ++tick)
        inertia->Update();
    EXPECT_FALSE(inertia->IsActive());
    EXPECT_NEAR(character->GetPosition().x - start, 0.3f, 0.01f) << "below the limit it stops without moving";
}

/// A body's shake on each hit, for half a second, without a flash material.
struct ShakingEffect final : DamageHitObjectEffect {
    void AttachModule() override {
        // At the test's 30 frames a second this is 15 frames, which the bounds of 14 and 17
        // enclose with some slack.
        m_DamageObjectShakeMaxDuration = 0.5f;
        m_DamageObjectShakeRadius = 0.2f;
        m_DamageObjectShakeFrameFreq = 1;
    }
};

TEST_F(OffsetTest, EachHitShakesTheModelForItsTimeThenLeavesItAtRest) {
    // A fixed step per frame turns the half second into a fixed number of frames, independent of
    // how fast the test runs.
    Clock::UseVirtualTime(1.0 / 30);
    const auto effect = Make<ShakingEffect>();
    character->AttachModule(effect);
    const auto hit = [&] {
        const auto info = Make<HitProcessInfo>(nullptr);
        info->damageValue = Make<DamageValue>(10, false, AffinityType::None, true);
        info->fromObjectToReceiver = Vector3::Forward();
        effect->OnDamage(*info);
    };
    // Counts the frames after which the model is away from its rest position; the comparison adds
    // 0 or 1.
    const auto shakenFrames = [&](int frames) {
        int shaken = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            shaken += model->GetTransform()->LocalPosition() != Vector3::Zero();
        }
        return shaken;
    };
    EXPECT_EQ(shakenFrames(10), 0) << "no shake before a hit";
    // The second hit comes 30 quiet frames after the first shake's window, so a timer that was not
    // restarted would leave it without a shake.
    for (const char* hitName : {"the first hit", "a hit long after the last shake ended"}) {
        hit();
        // The window of 20 frames is longer than the shake, so its end falls inside, and the next
        // 30 frames must all find the model exactly at zero.
        const int shaken = shakenFrames(20);
        EXPECT_GE(shaken, 14) << hitName << " shakes the model for half a second";
        EXPECT_LE(shaken, 17) << hitName << " shakes the model for half a second";
        EXPECT_EQ(shakenFrames(30), 0) << hitName << "'s shake is over and the model back in place";
    }
}

} // namespace
} // namespace Velk
