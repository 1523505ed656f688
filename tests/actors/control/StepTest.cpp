#include "actors/control/Step.h"

#include <memory>

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/targeting/Targeting.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// A unit direction on the ground, that many degrees clockwise from +z.
Vector3 At(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up()) * Vector3::Forward();
}

/// The way a step motion's own root movement goes, for a character facing f.
Vector3 MotionDirection(MotionKey motion, Vector3 f) {
    switch (motion) {
    case MotionKey::StepBack:
        return -f;
    case MotionKey::StepRight:
        return Quaternion::AngleAxis(90, Vector3::Up()) * f;
    case MotionKey::StepLeft:
        return Quaternion::AngleAxis(-90, Vector3::Up()) * f;
    default:
        return f;
    }
}

/// Attaches a step to the character, gives it an enemy ahead at 10 m as its target when asked, and starts the step
/// along the input: the motion that the step plays.
MotionKey StartStep(const Handle<Character>& character, bool target, Vector3 input, Ptr<Velk::Step>& step) {
    step = Make<Velk::Step>();
    character->Optional().Step.Attach(step);
    if (target) {
        const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        enemy->GetTransform()->SetPosition({0, 0, 10});
        character->GetTargeting()->SetTarget(Handle<ITargetable>(enemy));
    }
    // Kept by the listener, which the character keeps past this call.
    const auto played = std::make_shared<MotionKey>(MotionKey::None);
    character->onPlayAction.Add([played](MotionKey motion, int) { *played = motion; });
    step->StartStep(input);
    return *played;
}

TEST(StepTest, PicksTheMotionByTheAngleToTheFacingOrTheTargetAndTurnsItsRootMovementOntoTheInput) {
    struct Case {
        const char* name;
        float facing;
        bool target;
        Vector3 input;
        MotionKey motion;
    };
    const float half = 0.70710677f;
    const std::vector<Case> cases = {
        {"straight ahead", 0, false, At(0), MotionKey::StepForward},
        {"40 degrees right, no target", 0, false, At(40), MotionKey::StepForward},
        {"45 degrees exactly, no target", 0, false, {half, 0, half}, MotionKey::StepRight},
        {"50 degrees right", 0, false, At(50), MotionKey::StepRight},
        {"50 degrees left", 0, false, At(-50), MotionKey::StepLeft},
        {"straight back", 0, false, At(180), MotionKey::StepBack},
        {"135 degrees left exactly", 0, false, {-half, 0, -half}, MotionKey::StepLeft},
        {"135 degrees right exactly", 0, false, {half, 0, -half}, MotionKey::StepRight},
        {"140 degrees right", 0, false, At(140), MotionKey::StepBack},
        {"facing +x, input +z", 90, false, At(0), MotionKey::StepLeft},
        {"facing +x, input -x", 90, false, At(270), MotionKey::StepBack},
        {"a target ahead, 25 degrees", 0, true, At(25), MotionKey::StepForward},
        {"a target ahead, 30 degrees exactly", 0, true, {0.5f, 0, 0.8660254f}, MotionKey::StepRight},
        {"a target ahead, 40 degrees", 0, true, At(40), MotionKey::StepRight},
        {"a target ahead, -40 degrees", 0, true, At(-40), MotionKey::StepLeft},
        {"facing away from a target ahead, input ahead", 180, true, At(0), MotionKey::StepForward},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        character->GetTransform()->SetRotation(Quaternion::AngleAxis(test.facing, Vector3::Up()));
        Ptr<Velk::Step> step;
        EXPECT_EQ(StartStep(character, test.target, test.input, step), test.motion);
        EXPECT_TRUE(step->IsActive());
        const Vector3 facing = character->GetTransform()->Forward();
        if (test.target)
            EXPECT_TRUE(IsNear(facing, Vector3::Forward(), 1e-4f)) << "turned at once to the target";
        EXPECT_TRUE(IsNear(step->StepVecQuat() * MotionDirection(test.motion, facing), test.input, 1e-4f))
            << "the motion's root movement, turned, goes where the input points";
    }
}

// The facing a step is measured against is the character's own, or the way from the character itself to its target,
// while a point of its model stands in for it elsewhere as a target (there turned another way, or with no node).
TEST(StepTest, TheMotionIsPickedFromWhereTheCharacterItselfStandsAndFaces) {
    struct Case {
        const char* name;
        bool target;
        bool standInNode;
        Vector3 input;
        MotionKey motion;
    };
    for (const Case& test : {Case{"facing +x, input -x", false, true, At(270), MotionKey::StepBack},
                             Case{"a target ahead, input ahead", true, true, At(0), MotionKey::StepForward},
                             Case{"no node, facing +x, input -x", false, false, At(270), MotionKey::StepBack},
                             Case{"no node, a target ahead", true, false, At(0), MotionKey::StepForward}}) {
        SCOPED_TRACE(test.name);
        const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
        // With a target the character faces it from the origin; without one it faces +x.
        character->RootTransform()->SetRotation(Quaternion::AngleAxis(test.target ? 0 : 90, Vector3::Up()));
        if (test.standInNode)
            StandIn(*character, {10, 0, 0});
        else
            StandInWithoutNode(*character);
        Ptr<Velk::Step> step;
        EXPECT_EQ(StartStep(character, test.target, test.input, step), test.motion);
        if (test.target)
            EXPECT_TRUE(IsNear(character->RootTransform()->Forward(), Vector3::Forward(), 1e-4f));
    }
}

TEST(StepTest, TheDashPlaysWhereTheCharacterItselfStandsNotAtItsStandIn) {
    LoadPlainEffects({std::string(Velk::Step::DASH_EFFECT)}, 5);
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, nullptr, nullptr);
    character->RootTransform()->SetPosition({1, 0, 2});
    StandIn(*character, {30, 0, 30});
    const auto step = Make<Velk::Step>();
    character->Optional().Step.Attach(step);
    // In a step motion, so that the module stays on.
    character->SetCurrentSequenceType(MotionKey::StepForward);
    step->SetActive(true);
    Vector3 delta{0, 0, 0.5f};
    Quaternion turn;
    step->Apply(delta, turn);
    RunFrames();
    const std::vector<Vector3> at = PlayingEffectPositions();
    ASSERT_EQ(at.size(), 1U);
    EXPECT_TRUE(IsNear(at[0], {1, 0, 2}));
}

TEST(StepTest, NothingStartsWhileTheTutorialForbidsIt) {
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, nullptr, nullptr);
    const auto step = Make<Velk::Step>();
    character->Optional().Step.Attach(step);
    int steps = 0;
    step->onStep.Add([&] { ++steps; });
    step->SetCanStepOnTutorial(false);
    step->StartStep(At(90));
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(step->IsActive());
    step->SetCanStepOnTutorial(true);
    step->StartStep(At(90));
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace Velk
