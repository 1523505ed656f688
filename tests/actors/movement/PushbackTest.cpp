/*
 * Checks how a character's step is corrected when its push-back capsule runs into another
 * character's, and how such capsules are set up. `Place` builds a character with a controller and
 * a trigger capsule on the same layer, and `PushbackOf` reaches the collider that the tests
 * configure and cast. `Pushback` returns the corrected step, moves the other character and reports
 * contacts through `onContactCharacter`, while `DetectContactToCharacter` only reports. Most
 * expected numbers come from one layout: centres 1 apart, radii of 0.4 and a step of 0.5, which
 * overlap by 0.3. A last test covers the capsule geometry helpers.
 */
#include "actors/movement/Pushback.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/movement/CapsuleUtility.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/physics/CharacterController.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

// One bit for each layer on which a cast looks for characters. A capsule on a layer outside this
// mask is not found by it.
constexpr int CHARACTER_LAYERS =
    (1 << LayerDefine::Player) | (1 << LayerDefine::Enemy) | (1 << LayerDefine::CharacterNoDamage);
constexpr float RADIUS = 0.4f;
/// The mover starts at the origin, the other character 1 further along x: a gap of 0.2 between their capsules.
constexpr float OTHER_AT = 1;
/// The mover's step along x: 0.3 of it overlaps the other.
constexpr float STEP = 0.5f;

/// Records what a collider's object hears from triggers.
struct TriggerEar final : Component, Engine::ITriggerListener {
    // Entering and staying are both counted, so an overlap that lasts from the start is noticed as
    // well as a new one.
    void WhenTriggerEntered(Handle<Collider>) override { ++heard; }
    void WhenTriggerStayed(Handle<Collider>) override { ++heard; }
    int heard = 0;
};

/// A character with its controller and, under it, a push-back capsule of the same size.
Handle<Character> Place(float x, CharacterGroup group) {
    const Handle<SceneObject> object = SceneObject::Create("Character");
    // Any group other than `Enemy` lands on the player's layer, the townsperson of the table below
    // included. The groups are therefore told apart by the value given to the push-back collider,
    // not by layer.
    object->SetLayer(group == CharacterGroup::Enemy ? LayerDefine::Enemy : LayerDefine::Player);
    object->GetTransform()->SetPosition({x, 0, 0});
    const auto controller = object->AddComponent<Engine::CharacterController>();
    controller->SetCenter({0, 1, 0});
    controller->SetRadius(RADIUS);
    controller->SetHeight(2);
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    character->Physics()->Initialize(controller);
    const Handle<SceneObject> capsuleObject = SceneObject::Create("PushbackCollider", object->GetTransform());
    // The capsule needs a layer of its own, since it is a separate object; sharing the character's
    // keeps it inside `CHARACTER_LAYERS`.
    capsuleObject->SetLayer(object->Layer());
    const auto capsule = capsuleObject->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(RADIUS);
    capsule->SetHeight(2);
    // As a trigger the capsule blocks nothing itself; characters are kept apart by the corrected
    // step.
    capsule->SetTrigger(true);
    character->Physics()->SetPushbackCollider(Make<CharacterPushbackCollider>(capsule, CHARACTER_LAYERS, group));
    return character;
}

CharacterPushbackCollider& PushbackOf(const Handle<Character>& character) {
    // Dereferences without a check, so the character must already have a push-back collider, as
    // those from `Place` do.
    return *character->Physics()->PushbackCollider;
}

// Four outcomes recur in the table. Sharing the overlap of 0.3 gives a step of 0.35 and a push of
// 0.15; a stopped mover gets 0.2 and 0; pushing the other all the way gives 0.5 and 0.3; passing
// through gives 0.5 and 0.
TEST(PushbackTest, SharesTheOverlapByTheRulesOfBothCapsules) {
    struct Case {
        const char* name;
        // Applied to a freshly placed pair before the frame and the cast, so each row describes
        // only what differs from two ordinary characters.
        std::function<void(CharacterPushbackCollider& mover, CharacterPushbackCollider& other, Character& otherOne)>
            set;
        CharacterGroup otherGroup;
        /// The mover's corrected step and how far the other was moved, along x.
        float step;
        // Step and push are checked separately, because passing through and pushing the other all
        // the way return the same step.
        float pushed;
    };
    const auto nothing = [](CharacterPushbackCollider&, CharacterPushbackCollider&, Character&) {};
    const Case cases[] = {
        {"two ordinary characters share the overlap by half", nothing, CharacterGroup::Player, 0.35f, 0.15f},
        {"a mover that receives no push hands nothing on",
         [](auto& mover, auto&, auto&) { mover.DontRecievePush = true; }, CharacterGroup::Player, 0.2f, 0},
        {"one that receives no push takes the whole overlap",
         [](auto&, auto& other, auto&) { other.DontRecievePush = true; }, CharacterGroup::Player, STEP, 0.3f},
        {"so does one that may not be pushed",
         [](auto&, auto& other, auto&) { other.PushBackType = PushBackType::NotBePush; }, CharacterGroup::Player, STEP,
         0.3f},
        {"a mover that may not be pushed is stopped by the other",
         [](auto& mover, auto&, auto&) { mover.PushBackType = PushBackType::NotBePush; }, CharacterGroup::Player, 0.2f,
         0},
        {"unless it resolves no penetration: then it passes",
         [](auto& mover, auto&, auto&) {
             // This setting alone stops the mover at 0.2, as the row above shows; together with
             // the next one the mover keeps its full step and the other is not moved.
             mover.PushBackType = PushBackType::NotBePush;
             mover.DisableResolvePenetration = true;
         },
         CharacterGroup::Player, STEP, 0},
        {"two that may not be pushed push each other",
         [](auto& mover, auto& other, auto&) {
             // The mover's setting alone would stop it at 0.2. With the same setting on the other
             // the result is that of the other's setting alone: the full step, and a push of 0.3.
             mover.PushBackType = PushBackType::NotBePush;
             other.PushBackType = PushBackType::NotBePush;
         },
         CharacterGroup::Player, STEP, 0.3f},
        {"one that receives no push-back stops the mover",
         [](auto&, auto&, auto& otherOne) { otherOne.Physics()->enableReceivePushback = false; },
         CharacterGroup::Player, 0.2f, 0},
        {"at rate 0 the other stays and the mover takes the whole overlap",
         [](auto& mover, auto&, auto&) { mover.PushRate = 0; }, CharacterGroup::Player, 0.2f, 0},
        {"a mover that pushes no opponent is stopped by an enemy",
         [](auto& mover, auto&, auto&) { mover.DontPushOpponent = true; }, CharacterGroup::Enemy, 0.2f, 0},
        {"but pushes a townsperson all the same", [](auto& mover, auto&, auto&) { mover.DontPushOpponent = true; },
         CharacterGroup::Npc, 0.35f, 0.15f},
        {"a mover that does not push is stopped", [](auto& mover, auto&, auto&) { mover.EnablePush = false; },
         CharacterGroup::Player, 0.2f, 0},
    };
    for (const Case& c : cases) {
        const Handle<Character> mover = Place(0, CharacterGroup::Player);
        const Handle<Character> other = Place(OTHER_AT, c.otherGroup);
        c.set(PushbackOf(mover), PushbackOf(other), *other);
        RunFrames(1);
        std::vector<Handle<Character>> touched;
        PushbackOf(mover).onContactCharacter.Add([&touched](const Handle<Character>& one) { touched.push_back(one); });

        // The mover's step is the return value, while the push on the other is already applied to
        // its transform when the call returns.
        const Vector3 step = PushbackOf(mover).Pushback({STEP, 0, 0});
        EXPECT_NEAR(step.x, c.step, 0.02f) << c.name;
        EXPECT_NEAR(step.z, 0, 0.001f) << c.name;
        EXPECT_NEAR(other->GetTransform()->Position().x - OTHER_AT, c.pushed, 0.02f) << c.name;
        // Contact is reported once in every row, even where nobody is pushed or the mover passes
        // through.
        EXPECT_EQ(touched, std::vector{other}) << c.name;
        // The next row places its pair in the same spots, so a pair left behind would be hit by
        // the next mover's cast.
        DestroyImmediately(mover->GetSceneObject());
        DestroyImmediately(other->GetSceneObject());
    }
}

// A pass marks the characters it has pushed, so that a second capsule of the same one adds neither
// another push nor another contact. The marks must not outlive the pass, or the other would stay
// put the next time.
TEST(PushbackTest, ACharacterTouchedTwiceInOnePassIsPushedOnceAndTheNextPassPushesAgain) {
    const Handle<Character> mover = Place(0, CharacterGroup::Player);
    const Handle<Character> other = Place(OTHER_AT, CharacterGroup::Player);
    // A second capsule of the other character in the same place: the cast hits both.
    const Handle<SceneObject> extra = SceneObject::Create("Extra", other->GetTransform());
    // Without a layer from the mask the cast would miss this capsule, and the test would pass
    // without a double hit.
    extra->SetLayer(LayerDefine::Player);
    const auto capsule = extra->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(RADIUS);
    capsule->SetHeight(2);
    capsule->SetTrigger(true);
    RunFrames(1);
    int touches = 0;
    PushbackOf(mover).onContactCharacter.Add([&touches](const Handle<Character>&) { ++touches; });

    EXPECT_NEAR(PushbackOf(mover).Pushback({STEP, 0, 0}).x, 0.35f, 0.02f);
    EXPECT_NEAR(other->GetTransform()->Position().x - OTHER_AT, 0.15f, 0.02f);
    EXPECT_EQ(touches, 1);
    RunFrames(1);
    // Even from the origin this step overlaps the other, now at about 1.15, by 0.5 + 0.8 - 1.15 =
    // 0.15. Half of that takes it to about 0.22, well past the 0.16 checked below.
    PushbackOf(mover).Pushback({STEP, 0, 0});
    EXPECT_GT(other->GetTransform()->Position().x - OTHER_AT, 0.16f) << "marks last one pass only";
}

// Push-back capsules are found by the casts of other characters alone: they overlap their own controller and one
// another all the time, and nothing is told of it.
TEST(PushbackTest, CapsulesMeetNeitherControllersNorOneAnother) {
    const Handle<Character> first = Place(0, CharacterGroup::Player);
    // At 0.5 apart, with radii of 0.4, both the controllers and the capsules overlap from the
    // first frame on.
    const Handle<Character> second = Place(0.5f, CharacterGroup::Enemy);
    std::vector<Handle<TriggerEar>> ears;
    for (const Handle<Character>& character : {first, second}) {
        ears.push_back(character->GetSceneObject()->AddComponent<TriggerEar>());
        // Each character gets one listener beside its controller and one beside its capsule, so
        // either side of an unwanted overlap would be heard.
        ears.push_back(PushbackOf(character).Capsule()->GetSceneObject()->AddComponent<TriggerEar>());
    }
    RunFrames(3);
    for (const Handle<TriggerEar>& ear : ears)
        EXPECT_EQ(ear->heard, 0) << ear->GetSceneObject()->Name();

    int touches = 0;
    // The capsules already overlap before this short step, so the cast must also report a
    // character it starts inside of.
    PushbackOf(first).DetectContactToCharacter({0.1f, 0, 0},
                                               [&](const Handle<Character>& one) { touches += one == second ? 1 : 0; });
    EXPECT_EQ(touches, 1) << "the other's capsule, and not its controller";
}

TEST(PushbackTest, AContactCastReportsEachCharacterItMeetsButNeverTheCaster) {
    const Handle<Character> mover = Place(0, CharacterGroup::Player);
    const Handle<Character> other = Place(OTHER_AT, CharacterGroup::Enemy);
    // Stepping away from the other must report nobody. The mover's own capsule and controller are
    // there in both directions, so a cast that did not leave out the caster would show up in both.
    for (const Vector3& step : {Vector3(STEP, 0, 0), Vector3(-STEP, 0, 0)}) {
        std::vector<Handle<Character>> touched;
        PushbackOf(mover).DetectContactToCharacter(step, [&](const Handle<Character>& one) { touched.push_back(one); });
        const std::vector<Handle<Character>> expected =
            step.x > 0 ? std::vector<Handle<Character>>{other} : std::vector<Handle<Character>>{};
        EXPECT_EQ(touched, expected) << "stepping " << step.x;
    }
    // Compared exactly, because detecting contacts must leave the other's position untouched, not
    // merely close.
    EXPECT_EQ(other->GetTransform()->Position().x, OTHER_AT) << "nobody is pushed";
}

// A model's own capsule becomes the push-back collider on a layer of its own; any other character gets a new capsule
// of its controller's size under its height node, pushing for the player's side only on the player's layer.
TEST(PushbackTest, ACharacterTakesItsModelsCapsuleOrGetsOneOfItsControllersSize) {
    struct Case {
        const char* name;
        bool modelCapsule;
        bool heightNode;
        int layer;
        CharacterGroup pushes;
    };
    const Case cases[] = {
        {"the model's own capsule", true, false, LayerDefine::Player, CharacterGroup::Enemy},
        {"a player under its height node", false, true, LayerDefine::Player, CharacterGroup::Player},
        {"an enemy under its controller", false, false, LayerDefine::Enemy, CharacterGroup::Enemy},
        {"a battle object", false, false, LayerDefine::Object, CharacterGroup::Enemy},
    };
    for (const Case& c : cases) {
        // The checks below carry no case name of their own, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        const Handle<SceneObject> object = SceneObject::Create("Character");
        const auto controller = object->AddComponent<Engine::CharacterController>();
        // These sizes differ from those in `Place`, so a capsule made with fixed dimensions would
        // not match the controller's.
        controller->SetCenter({0, 0.8f, 0});
        controller->SetRadius(0.3f);
        controller->SetHeight(1.6f);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        const Ptr<CharacterPhysics>& physics = character->Physics();
        physics->Initialize(controller);
        const Handle<SceneObject> model = SceneObject::Create("Model", object->GetTransform());
        const Handle<SceneObject> height =
            c.heightNode ? SceneObject::Create(CharacterTransform::HEIGHT_NODE, model->GetTransform()) : nullptr;
        if (height)
            height->GetTransform()->SetLocalScale({2, 2, 2});
        if (c.modelCapsule) {
            const auto own = model->AddComponent<CapsuleCollider>();
            // The capsule is not made a trigger or given a layer here; the checks below expect
            // this call to do both.
            physics->SetPushbackCollider(own, true, CharacterGroup::Enemy);
        } else {
            physics->CreatePushbackCollider(c.layer);
        }
        // Asserted rather than expected, since the next line dereferences the collider.
        ASSERT_TRUE(physics->PushbackCollider);
        const CharacterPushbackCollider& pushback = *physics->PushbackCollider;
        const Handle<CapsuleCollider>& capsule = pushback.Capsule();
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_EQ(pushback.MyGroup, c.pushes);
        if (c.modelCapsule) {
            EXPECT_EQ(capsule->GetSceneObject(), model);
            EXPECT_EQ(model->Layer(), LayerDefine::OverlapPushback);
            // On its own layer the model's capsule looks only for capsules of that same layer, not
            // for the ordinary character layers.
            EXPECT_EQ(pushback.LayerMask(), 1 << LayerDefine::OverlapPushback);
            // What follows holds for a newly created capsule alone; the model's own keeps its
            // object and its size.
            continue;
        }
        EXPECT_EQ(capsule->GetSceneObject()->Name(), "PushbackCollider");
        EXPECT_EQ(capsule->GetSceneObject()->Layer(), c.layer);
        EXPECT_EQ(pushback.LayerMask(), CHARACTER_LAYERS);
        // Without a height node the capsule hangs under the character's own object, not under the
        // model, although a model exists in each row.
        EXPECT_EQ(capsule->GetTransform()->Parent(), height ? height->GetTransform() : object->GetTransform());
        EXPECT_EQ(capsule->GetTransform()->LocalScale(), Vector3::One());
        EXPECT_EQ(capsule->Height(), 1.6f);
        EXPECT_EQ(capsule->Radius(), 0.3f);
        EXPECT_EQ(capsule->Center(), Vector3(0, 0.8f, 0));
        EXPECT_EQ(capsule->Direction(), CapsuleAxis::Y);
    }
}

// With height 2 and radius 0.5 the distance is 2 / 2 - 0.5 = 0.5. The centre lies at position plus
// offset, (1, 3, 3), so the caps are at heights 3.5 and 2.5. These values are exact in floating
// point, which allows plain equality.
TEST(CapsuleUtilityTest, TheCapCentresLieHalfTheHeightLessTheRadiusFromTheCentre) {
    const Vector3 position(1, 2, 3);
    const Vector3 center(0, 1, 0);
    EXPECT_EQ(CapsuleUtility::GetDistanceToPoint(2, 0.5f), 0.5f);
    EXPECT_EQ(CapsuleUtility::GetCapsuleTopPoint(position, center, 2, 0.5f), Vector3(1, 3.5f, 3));
    EXPECT_EQ(CapsuleUtility::GetCapsuleBottomPoint(position, center, 2, 0.5f), Vector3(1, 2.5f, 3));
    // The last argument selects the top point when true and the bottom one when false.
    EXPECT_EQ(CapsuleUtility::GetCapsulePoint(position, center, 2, 0.5f, true), Vector3(1, 3.5f, 3));
    EXPECT_EQ(CapsuleUtility::GetCapsulePoint(position, center, 2, 0.5f, false), Vector3(1, 2.5f, 3));
}

} // namespace
} // namespace Velk
