/*
 * Drives a farm monster's controller through real frames, on a character that the builder loads
 * from the assets. The fixture waits for the asynchronous build, activates the monster and keeps
 * handles to it and its controller, which the tests share. Plays started by the controller are
 * seen as the clip on the main animation player, while the sequence player's play count tells
 * whether a sequence was involved. Movement is written as routines, so those tests start one, run
 * frames and then read the transform. The last test covers the join motion list without a monster.
 */
#include "outgame/farm/FarmCharacterController.h"

#include "actors/appearance/RendererVisibilityEventReceiver.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/core/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmMonsterEmoteAnimationSet.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/curves/BezierPath.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A mount monster as the farm builds it, standing in the scene.
struct FarmMonster : testing::Test {
    // The checks stand in SetUp because ASSERT macros cannot be used in a constructor, and a fatal
    // failure here keeps the test body from running with an empty controller.
    void SetUp() override {
        // Stored before the build starts, under the same mount type that the build parameter
        // names.
        StoreTapCombo(static_cast<int32_t>(MountType::Strike), {0, 1});
        const auto loading = CharacterBuilder::FarmMountMonster(
                                 MountMonsterBuildParam(SAMPLE_MOUNT, MountType::Strike, 0, MonsterCategory::Normal,
                                                        ElementalType::None, MonsterVoiceCategory::Cute, 1))
                                 ->Build(assets);
        ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
        ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
        monster = loading->GetValue();
        controller = monster->GetComponent<FarmCharacterController>();
        ASSERT_TRUE(controller);
        monster->GetSceneObject()->SetActive(true);
        RunFrames(2);
    }

    // Loose plays and sequences are both looked up on this one player, so a test needs PlayCount
    // as well to tell which of them started a clip.
    Ptr<AnimationClip> Playing() const { return monster->GetSequencePlayer()->MainAnimationPlayer()->PlayingClip(); }
    // Only for actions that the controller holds: CommonAnimation returns an empty pointer for a
    // missing set, and this dereferences it.
    Ptr<AnimationClip> Clip(const char* action) const { return controller->CommonAnimation(action)->Main(); }

    Handle<ResourceManager> assets = StartAssets();
    Handle<Character> monster;
    Handle<FarmCharacterController> controller;
};

TEST_F(FarmMonster, StandsInItsIdleLoopOnTheLoosePlayerItTookOver) {
    ASSERT_TRUE(controller->AnimationPlayer().IsValid());
    const Handle<AnimationPlayer> main = monster->GetSequencePlayer()->MainAnimationPlayer();
    EXPECT_EQ(Playing(), Clip("idle_001"));
    ASSERT_TRUE(main->DefaultAnimation());
    EXPECT_EQ(main->DefaultAnimation()->clip, Clip("idle_001")) << "idle is the loop between plays";

    // The sequences hear nothing of the loose player: its plays are not theirs.
    const std::uint64_t sequencePlays = monster->GetSequencePlayer()->PlayCount();
    int completed = 0;
    controller->OnPlayCompleteEvent.Add([&] { ++completed; });
    controller->PlayExtarnal(controller->CommonAnimation("dodge"), 0);
    // The extra half second carries the run past the clip's end, so the completion event has fired
    // and the default loop is back before the checks.
    RunSeconds(controller->CommonAnimation("dodge")->Length() + 0.5f);
    EXPECT_EQ(completed, 1) << "the controller hears the loose clip end";
    EXPECT_EQ(Playing(), Clip("idle_001")) << "and the player goes back to its loop";
    EXPECT_EQ(monster->GetSequencePlayer()->PlayCount(), sequencePlays);
}

// PlayIdle has two routes. While the controller holds the animation player it plays the clip
// directly and the sequence count stands still; after ChangeAnimationBySequence it holds none, and
// the same call raises the count.
TEST_F(FarmMonster, IdleFallsBackToTheSequencesOnceThePlayerIsGivenBack) {
    const std::uint64_t before = monster->GetSequencePlayer()->PlayCount();
    controller->PlayIdle(true, false);
    RunFrames(1);
    EXPECT_EQ(monster->GetSequencePlayer()->PlayCount(), before) << "a loose idle";

    controller->ChangeAnimationBySequence();
    EXPECT_FALSE(controller->AnimationPlayer().IsValid());
    controller->PlayIdle(false, false);
    RunFrames(2);
    EXPECT_GT(monster->GetSequencePlayer()->PlayCount(), before);
    EXPECT_EQ(monster->GetSequencePlayer()->CurrentPlaySequenceKey(), MotionKey::Idle);
}

TEST_F(FarmMonster, ItsVoiceSoundsOnlyOnScreenAndUnsilencedByScript) {
    EXPECT_TRUE(monster->GetSceneObject()->GetComponentInChildren<RendererVisibilityEventReceiver>())
        << "it hears its renderer";
    struct Step {
        const char* what;
        std::function<void()> act;
        bool playable;
    };
    // The steps share one controller and build on each other, so their order matters. Being on
    // screen and being allowed by script are two separate conditions, and the voice needs both.
    // Neither is counted: one allow undoes two silences, and one OnVisible undoes two OnInvisible
    // calls.
    const Step steps[] = {
        {"built, never on screen", [] {}, false},
        {"allowed by script, still never on screen", [&] { controller->SetVoicePlayable(true); }, false},
        {"on screen", [&] { controller->OnVisible(); }, true},
        {"silenced twice", [&] { controller->SetVoicePlayable(false), controller->SetVoicePlayable(false); }, false},
        {"allowed once: one reason, not a count", [&] { controller->SetVoicePlayable(true); }, true},
        {"off screen", [&] { controller->OnInvisible(); }, false},
        {"off screen twice, then on", [&] { controller->OnInvisible(), controller->OnVisible(); }, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(controller->IsVoicePlayable(), step.playable) << step.what;
    }
}

TEST_F(FarmMonster, RunsAlongThePathThenIdlesThenRunsOrWalksByTheWalkRate) {
    // A closed square of four straight segments, ten units aside, away from the origin.
    const Vector3 corners[] = {{20, 0, 0}, {30, 0, 0}, {30, 0, 10}, {20, 0, 10}};
    std::vector<Vector3> points;
    // Each side adds its corner and the points at one and two thirds, the first side giving x =
    // 20, 23.33 and 26.67. Evenly spaced control points make a cubic Bezier straight, and the
    // modulo lets the fourth side end at the first corner.
    for (int i = 0; i < 4; ++i) {
        const Vector3 from = corners[i];
        const Vector3 to = corners[(i + 1) % 4];
        points.insert(points.end(), {from, from + (to - from) * (1.0f / 3), from + (to - from) * (2.0f / 3)});
    }
    const auto path = Make<BezierPath>(points);
    // The sample walks with its run clip: give its walk a clip of its own, to tell the two apart.
    const Ptr<AnimationClip> walk = Clip("dodge");
    // If both names led to the same clip, the pass with a walk rate of 1 could not tell walking
    // from running.
    ASSERT_NE(walk, Clip("run_f"));
    controller->Initialize(monster,
                           {controller->CommonAnimation("idle_001"), controller->CommonAnimation("run_f"),
                            Make<CharacterAnimationSet>("walk_f", walk, nullptr)},
                           {});
    // The draw of 0.75 lies above a rate of 0 and below a rate of 1, so the phase after the idle
    // is a run in the first pass and a walk in the second.
    for (const auto& [walkRate, after] : {std::pair{0.0f, Clip("run_f")}, std::pair{1.0f, walk}}) {
        SCOPED_TRACE(walkRate);
        // Every draw is three quarters: forwards (a half or more), and inside each range.
        Engine::Random::SetSource([] { return 0.75; });
        // Both time ranges have equal ends, so the draw cannot change them: 0.5 and 1.0 add up to
        // 1.5 seconds for one run and idle. The checks at about 1.2 and 1.6 seconds fall on either
        // side of that.
        const RoutineHandle walking = controller->StartRoutine(
            controller->RunBezierAndIdle(path, nullptr, false, 0, 0, 0, 0.5f, 0.5f, 1.0f, 1.0f, walkRate));
        RunFrames(3);
        // Warped to the path's start, and carried on to the point one unit ahead that it was turned to face.
        const Vector3 start = monster->Component::GetTransform()->Position();
        EXPECT_NEAR(start.x, 20.5f, 0.6f);
        EXPECT_NEAR(start.z, 0, 0.05f);
        EXPECT_NEAR(monster->Component::GetTransform()->Forward().x, 1, 0.05f) << "facing along the first side";
        EXPECT_EQ(Playing(), Clip("run_f")) << "the first phase is always a run";
        RunSeconds(1.2f);
        EXPECT_EQ(Playing(), Clip("idle_001"));
        const Vector3 stopped = monster->Component::GetTransform()->Position();
        // How far the run gets is not fixed, so the stop may lie on the first side, where z stays
        // 0, or past the corner on the second, where x stays 30. Both are on the path.
        const bool alongTheFirstSide = std::abs(stopped.z) < 0.05f && stopped.x > start.x + 0.5f;
        const bool roundTheCorner = std::abs(stopped.x - 30) < 0.05f && stopped.z > 0 && stopped.z < 10;
        EXPECT_TRUE(alongTheFirstSide || roundTheCorner)
            << "its run carried it along the path to " << stopped.x << ", " << stopped.z;
        RunSeconds(0.4f);
        EXPECT_EQ(Playing(), after);
        EXPECT_TRUE(walking.IsRunning()) << "it never ends by itself";
        // The routine loops, so it has to be stopped before the next pass starts another one on
        // the same monster. The idle then gives that pass the same starting point.
        walking.Stop();
        controller->PlayIdle(true, false);
    }
}

TEST_F(FarmMonster, TurnsOnTheSpotAtItsTurningRateAndThenCallsBack) {
    // Facing +z first makes the turn to +x exactly a quarter turn, whatever way the monster was
    // built facing.
    controller->LookDirection({0, 0, 1}, true, false);
    RunFrames(1);
    bool turned = false;
    controller->RotateTo({1, 0, 0}, [&] { turned = true; });
    // A tenth of a second's run in place, then a quarter turn at 270 degrees a second: about 0.43 s.
    RunSeconds(0.3f);
    // After 0.3 seconds it has turned for about 0.2, which is 54 of the 90 degrees. The second
    // wait reaches 0.6 seconds, past the end at 0.43.
    EXPECT_FALSE(turned);
    RunSeconds(0.3f);
    EXPECT_TRUE(turned);
    EXPECT_NEAR(monster->Component::GetTransform()->Forward().x, 1, 0.05f);
}

TEST_F(FarmMonster, WalksToAPointUntilWithinTheSquareRootOfThreeOfIt) {
    const Vector3 from = monster->Component::GetTransform()->Position();
    const Vector3 goal = from + Vector3(0, 0, 8);
    controller->LookDirection({0, 0, 1}, true, false);
    const RoutineHandle walking = controller->StartRoutine(controller->WalkTo(goal, true));
    ASSERT_TRUE(RunUntil([&] { return !walking.IsRunning(); }));
    const Vector3 at = monster->Component::GetTransform()->Position();
    // The distances are compared squared: at most 3 means within about 1.73 units of the goal, and
    // more than 1 means that it did not walk on to the point.
    EXPECT_LE((at - goal).SqrMagnitude(), 3.0f);
    EXPECT_GT((at - goal).SqrMagnitude(), 1.0f) << "it stops at the edge, not on the point";
}

TEST_F(FarmMonster, APushCoversItsDistanceInItsTimeAndNoTimeMovesNothing) {
    const Vector3 from = monster->Component::GetTransform()->Position();
    ExpectWarning("pushed for no time");
    // With a time of 0 the routine warns, ends and leaves the position alone. The second push is
    // measured from the same start, so it also relies on this one having moved nothing.
    const RoutineHandle none = controller->StartRoutine(controller->Push(2, {1, 0, 0}, 3, 0));
    RunFrames(2);
    EXPECT_FALSE(none.IsRunning());
    EXPECT_NEAR(monster->Component::GetTransform()->Position().x, from.x, 1e-3f);

    const RoutineHandle push = controller->StartRoutine(controller->Push(2, {1, 0, 0}, 3, 1));
    ASSERT_TRUE(RunUntil([&] { return !push.IsRunning(); }));
    RunFrames(1);
    EXPECT_NEAR(monster->Component::GetTransform()->Position().x, from.x + 3, 0.15f);
    // A velocity left over from the push would keep the monster sliding after the routine has
    // ended.
    EXPECT_EQ(monster->Physics()->Velocity(), Vector3::Zero());
}

TEST_F(FarmMonster, MissingClipSetsAndAttacksPlayNothing) {
    // Assets that hold only the idle loop and no attack clip, and a monster given no attack ids.
    const Ptr<AnimationClip> idle = Clip("idle_001");
    // The idle clip and its set are fetched first, because the next line points the fixture's
    // controller at a new component that has no clip sets until Initialize.
    const Ptr<CharacterAnimationSet> idleSet = controller->CommonAnimation("idle_001");
    controller = monster->GetSceneObject()->AddComponent<FarmCharacterController>();
    controller->Initialize(monster, {idleSet}, {});
    controller->SetParameter(MountType::Strike, {}, MonsterVoiceCategory::Cute);
    RunFrames(1);
    ASSERT_EQ(Playing(), idle);
    EXPECT_FALSE(controller->CommonAnimation("run_f"));
    const std::uint64_t sequencePlays = monster->GetSequencePlayer()->PlayCount();

    ExpectWarning("a clip set that its assets lack");
    ExpectWarning("without attack ids");
    ExpectWarning("without attack clips");
    // The calls are kept as functions so that the loop can run them one at a time and check after
    // each that the idle clip still plays and that no sequence has started.
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"run", [&] { controller->PlayRun(false, 0); }},
        {"calm run", [&] { controller->PlayRun(true, 0); }},
        {"walk", [&] { controller->PlayWalk(0); }},
        {"calm idle", [&] { controller->PlayIdle(false, true); }},
        {"run in place", [&] { controller->RunMotion_IgnoreRootMotion(); }},
        {"no set at all", [&] { controller->PlayExtarnal(Ptr<CharacterAnimationSet>(), 0); }},
        {"an unknown common name", [&] { controller->PlayCommon("no_such_action"); }},
        {"an attack sequence", [&] { controller->PlayRandomAttackSequence(); }},
        {"an attack clip", [&] { controller->PlayAttackRandom(); }},
    };
    for (const auto& [what, ask] : asks) {
        ask();
        RunFrames(2);
        EXPECT_EQ(Playing(), idle) << what;
        EXPECT_EQ(monster->GetSequencePlayer()->PlayCount(), sequencePlays) << what;
    }
    // RandomAttack is a routine, so beyond playing nothing it must also finish, or whoever waits
    // for the attack would wait forever.
    const RoutineHandle attack = controller->StartRoutine(controller->RandomAttack());
    RunFrames(2);
    EXPECT_FALSE(attack.IsRunning()) << "an attack without clips ends at once";
    EXPECT_EQ(Playing(), idle);
}

TEST(FarmMonsterEmotes, AJoinMotionIsTheClipAtItsMountTypeOrNoneBeyondTheList) {
    const auto emotes = Make<FarmMonsterEmoteAnimationSet>();
    const std::vector<Ptr<AnimationClip>> clips = {Make<AnimationClip>(), Make<AnimationClip>(), Make<AnimationClip>()};
    emotes->SetMonsterJoinMotions(clips);
    // The mount type's number is the index into the list. With three clips the last valid index is
    // 2, which Power uses; Wide and RapidMagic lie beyond it and give an empty pointer instead of
    // reading past the end.
    const std::pair<MountType, Ptr<AnimationClip>> cases[] = {
        {MountType::None, clips[0]},
        {MountType::Power, clips[2]},
        {MountType::Wide, nullptr},
        {MountType::RapidMagic, nullptr},
    };
    for (const auto& [type, clip] : cases)
        EXPECT_EQ(emotes->GetMonsterJoinMotion(type), clip) << static_cast<int>(type);
}

} // namespace
} // namespace Velk
