#include "engine/animation/Animator.h"
#include "engine/animation/AloneRootMotion.h"
#include "engine/animation/AnimatedField.h"
#include "engine/animation/ClipStepping.h"
#include "engine/animation/KeyTrackSampling.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <span>

namespace Engine {
namespace {

using Testing::IsNear;

struct AnimatedLamp : Component, IRootMotionListener {
    void Hear(const std::string& text) { heard += text; }
    void FieldsWritten() override { ++writes; }
    void WhenAnimated() override {
        ++animations;
        glowWhenAnimated = glow;
    }

    void WhenRootMoved() override {
        ++rootMotions;
        const auto animator = GetComponent<Animator>();
        GetTransform()->SetPositionAndRotation(GetTransform()->Position() + animator->DeltaPosition(),
                                               GetTransform()->Rotation() * animator->DeltaRotation());
    }

    Vector3 glow;
    bool isLit = false;
    std::string heard;
    int writes = 0;
    int animations = 0;
    Vector3 glowWhenAnimated;
    int rootMotions = 0;
};

VELK_REGISTER(AnimatedLamp) {
    VELK_FIELDS(glow, isLit);
    VELK_METHODS(Hear);
}

/// Adds a lamp at the end when it first hears root motion, and destroys `removed` when it hears it the third time.
struct Keeper : Component, IRootMotionListener {
    void WhenRootMoved() override {
        ++heard;
        if (heard == 1)
            added = GetSceneObject()->AddComponent<AnimatedLamp>();
        if (heard == 3)
            DestroyImmediately(removed);
    }
    int heard = 0;
    Handle<AnimatedLamp> added;
    Handle<AnimatedLamp> removed;
};

VELK_REGISTER(Keeper) {}

/// When first animated, lets go of the mixer that animates it and plays another clip in its place.
struct Switcher : Component {
    void WhenAnimated() override {
        if (AnimationMixer* const playing = std::exchange(mixer, nullptr)) {
            playing->Destroy();
            GetComponent<Animator>()->PlayClip(next);
        }
    }
    float level = 0;
    AnimationMixer* mixer = nullptr;
    Ptr<AnimationClip> next;
};

VELK_REGISTER(Switcher) {
    VELK_FIELDS(level);
}

Ptr<AnimationClip> ArmClip(Vector3 from, Vector3 to) {
    return Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0, 1}, {from, to}}}}});
}

Ptr<AnimationClip> TalkingClip(bool loop) {
    return Make<AnimationClip>(
        ClipData{.events = {{1, "Hear", "c"}, {0, "Hear", "a"}, {0.5f, "Hear", "b"}}, .loop = loop});
}

/// Each pass goes 2 forward and ends turned by `yaw`.
Ptr<AnimationClip> Stride(float yaw) {
    const NodeTrack arm{.path = "Arm",
                        .position = {{0, 1}, {{0, 1, 0}, {0, 1, 2}}},
                        .rotation = {{0, 1}, {{}, Quaternion::Euler(0, yaw, 0)}}};
    return Make<AnimationClip>(ClipData{.nodes = {arm}, .loop = true, .rootMotion = "Arm"});
}

struct AnimatorTest : testing::Test {
    Handle<SceneObject> body = SceneObject::Create("Body");
    Handle<Transform> arm = SceneObject::Create("Arm", body->GetTransform())->GetTransform();
    Handle<Animator> animator = body->AddComponent<Animator>();
    Handle<AnimatedLamp> lamp = body->AddComponent<AnimatedLamp>();
};

TEST(KeyTrackTest, InterpolatesInEachMode) {
    KeyTrack<Vector3> track{{1, 3}, {{0, 0, 0}, {4, 0, 0}}};
    EXPECT_EQ(track.Sample(0).x, 0);
    EXPECT_EQ(track.Sample(1.5f).x, 1);
    EXPECT_EQ(track.Sample(9).x, 4);
    track.interpolation = KeyInterpolation::Step;
    EXPECT_EQ(track.Sample(2.9f).x, 0);

    const KeyTrack<Vector3> square{{0, 2}, {{}, {}, {}, {4, 0, 0}, {4, 0, 0}, {}}, KeyInterpolation::CubicSpline};
    EXPECT_FLOAT_EQ(square.Sample(1.5f).x, 2.25f);
    EXPECT_THROW(Make<AnimationClip>(ClipData{.nodes = {{.scale = {{0, 1}, {{}}}}}}), ArgumentException);
}

TEST(KeyTrackTest, ASearchBegunAtAnyKeyFindsTheKeysThatTheWholeSearchFinds) {
    // Repeated times, and times before, on, between and after the keys, forwards, backwards and by jumps.
    const KeyTrack<Vector3> track{{0, 1, 1, 2, 4}, {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}, {8, 0, 0}}};
    const float times[] = {-1, 0, 0.5f, 1, 1.5f, 2, 3.9f, 4, 9, 3, 1, 0.2f, -3, 2.5f, std::nanf("")};
    for (const std::uint32_t start : {0U, 2U, 5U, 99U}) {
        std::uint32_t key = start;
        for (const float time : times) {
            const Vector3 expected = track.Sample(time);
            const Vector3 hinted = track.Sample(time, key);
            EXPECT_TRUE(hinted == expected || (std::isnan(hinted.x) && std::isnan(expected.x)))
                << "at " << time << " from key " << start;
            EXPECT_LE(key, track.times.size());
        }
    }

    // A lone key of a spline gives its value, not its tangent.
    const KeyTrack<Vector3> held{{1}, {{9, 0, 0}, {4, 0, 0}, {7, 0, 0}}, KeyInterpolation::CubicSpline};
    std::uint32_t key = 0;
    EXPECT_EQ(held.Sample(2).x, 4);
    EXPECT_EQ(held.Sample(2, key).x, 4);
}

TEST(KeyTrackTest, NeighbouringRotationsBlendAsTheirPartsBlendOneByOne) {
    // The blend worked part by part: the parts' products added in their order, then scaled to unit length.
    const auto oneByOne = [](Quaternion from, Quaternion to, float t) {
        const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
        const float toShare = dot < 0 ? -t : t;
        const Quaternion blend(from.x * (1 - t) + to.x * toShare, from.y * (1 - t) + to.y * toShare,
                               from.z * (1 - t) + to.z * toShare, from.w * (1 - t) + to.w * toShare);
        const float scale =
            1 / std::sqrt(blend.x * blend.x + blend.y * blend.y + blend.z * blend.z + blend.w * blend.w);
        return Quaternion(blend.x * scale, blend.y * scale, blend.z * scale, blend.w * scale);
    };
    using Bits = std::array<std::uint32_t, 4>;
    // Near keys, keys on either side of the sign flip, and keys far apart, which are turned along the arc.
    for (int each = 0; each < 200; ++each) {
        const auto turn = static_cast<float>(each);
        const Quaternion from = Quaternion::Euler(turn * 7.3f, turn * 3.1f - 90, turn * 1.7f);
        const Quaternion near = from * Quaternion::Euler(0.3f + turn * 0.01f, -1.9f, 4.4f);
        for (const Quaternion& to : {near, Quaternion(-near.x, -near.y, -near.z, -near.w)}) {
            for (const float t : {0.0f, 0.125f, 0.37f, 0.5f, 0.99f, 1.0f}) {
                const Quaternion blended = Detail::Between(from, to, t);
                const Quaternion expected = oneByOne(from, to, t);
                EXPECT_EQ(std::bit_cast<Bits>(blended), std::bit_cast<Bits>(expected))
                    << "turn " << turn << " at " << t;
            }
        }
        const Quaternion far = from * Quaternion::Euler(0, 120, 0);
        EXPECT_LT(Quaternion::Angle(Detail::Between(from, far, 0.5f), Quaternion::Slerp(from, far, 0.5f)), 0.01f);
    }
}
TEST(RootMotionTest, AStepWithinAnyPassMovesAsTheSameStepWithinTheFirstAndAWrapAddsTheWholePasses) {
    const Ptr<AnimationClip> stride = Stride(90);
    const RootDelta whole = stride->RootMotionBetween(0, 1);
    for (const double pass : {-3.0, -1.0, 0.0, 2.0, 7.0}) {
        const std::string where = "pass " + std::to_string(pass);
        const RootDelta within = stride->RootMotionBetween(pass + 0.25, pass + 0.75);
        const RootDelta first = stride->RootMotionBetween(0.25, 0.75);
        EXPECT_EQ(within.position, first.position) << where;
        EXPECT_EQ(within.rotation, first.rotation) << where;
        // From a quarter in to a quarter into the pass after next: the rest of this pass, one whole, a quarter.
        const RootDelta across = stride->RootMotionBetween(pass + 0.25, pass + 2.25);
        const RootDelta parts = stride->RootMotionBetween(0.25, 1).Then(whole).Then(stride->RootMotionBetween(0, 0.25));
        EXPECT_TRUE(IsNear(across.position, parts.position)) << where;
        EXPECT_TRUE(IsNear(across.rotation * Vector3::Forward(), parts.rotation * Vector3::Forward())) << where;
    }
}

TEST(RootMotionTest, ARootHeldTurnedOrUnturnedMovesInItsOwnSpaceWithoutTurning) {
    for (const std::vector<Quaternion>& turn : {std::vector<Quaternion>{}, {Quaternion::Euler(0, 90, 0)}}) {
        const NodeTrack root{.path = "Root",
                             .position = {{0, 1}, {{0, 0, 0}, {0, 0, 2}}},
                             .rotation = {std::vector<float>(turn.size(), 0.5f), turn}};
        const auto walk = Make<AnimationClip>(ClipData{.nodes = {root}, .loop = true, .rootMotion = "Root"});
        RootPose last;
        for (const auto& [from, to] : {std::pair{0.25, 0.5}, {0.5, 1.75}, {1.75, 1.0}}) {
            const RootDelta step = walk->RootMotionBetween(from, to, last);
            const float travel = static_cast<float>(2 * (to - from));
            EXPECT_TRUE(IsNear(step.position, {0, 0, travel})) << turn.size() << " keys, " << from << " to " << to;
            EXPECT_TRUE(IsNear(step.rotation * Vector3::Forward(), Vector3::Forward()));
        }
    }
}

TEST(RootMotionTest, ARootHeldUnturnedMovesByTheDifferenceOfItsEndsOnlyWhereThatIsTheMotionBetweenItsTwoPoses) {
    // Ends with zeros of either sign, whose difference differs from the motion only in the sign of a zero, and ends
    // with infinite or undefined parts, whose difference would not be the motion at all.
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<Vector3, Vector3> ends[] = {{{0, -0.0f, 1}, {-0.0f, 0, 3}}, {{0.5f, 2, -1}, {0.25f, 2, -1}},
                                                {{inf, 0, 0}, {1, 0, 0}},       {{1, 0, 0}, {0, -inf, 0}},
                                                {{0, 0, nan}, {0, 1, 0}},       {{2, 0, 1}, {nan, 0, -0.0f}}};
    // The same bits, or both undefined, whatever their signs.
    const auto isSame = [](float part, float expected) {
        return std::bit_cast<std::uint32_t>(part) == std::bit_cast<std::uint32_t>(expected) ||
               (std::isnan(part) && std::isnan(expected));
    };
    for (const auto& [start, end] : ends) {
        const NodeTrack root{.path = "Root", .position = {{0, 1}, {start, end}}};
        const auto walk = Make<AnimationClip>(ClipData{.nodes = {root}, .rootMotion = "Root"});
        const bool isFinite = std::isfinite(start.x + start.y + start.z + end.x + end.y + end.z);
        const Vector3 expected = isFinite ? -start + end : RootDelta{start, {}}.Reversed().Then({end, {}}).position;
        const Vector3 moved = walk->RootMotionBetween(0, 1).position;
        EXPECT_TRUE(isSame(moved.x, expected.x) && isSame(moved.y, expected.y) && isSame(moved.z, expected.z))
            << "from (" << start.x << ", " << start.y << ", " << start.z << ") to (" << end.x << ", " << end.y << ", "
            << end.z << "): (" << moved.x << ", " << moved.y << ", " << moved.z << ")";
    }
}

TEST(RootMotionTest, APoseRememberedFromTheLastStepGivesTheSameMotion) {
    const Ptr<AnimationClip> stride = Stride(90);
    // On, across and back over pass boundaries, with a jump that the remembered pose must not stand in for.
    const double steps[] = {0, 0.25, 0.5, 1, 1.75, 3.5, 3.25, 3.25, 2, 0.1, 0.4};
    RootPose last;
    for (std::size_t step = 1; step < std::size(steps); ++step) {
        const double from = step == 9 ? 5.5 : steps[step - 1];
        const RootDelta plain = stride->RootMotionBetween(from, steps[step]);
        const RootDelta remembered = stride->RootMotionBetween(from, steps[step], last);
        EXPECT_EQ(remembered.position, plain.position) << "step " << step;
        EXPECT_EQ(remembered.rotation, plain.rotation) << "step " << step;
    }
}

TEST(RootMotionTest, ARootHeldTurnedOrUnturnedMovesAsTheMotionBetweenItsTwoPosesAtAnyStep) {
    // Each step as the motion from the pose at its start to the pose at its end, both turned by the held turn made
    // from none: within a pass, across wraps, backwards, and by jumps that the remembered pose must not stand in for.
    const std::vector<float> times = {0, 0.3f, 0.55f, 1};
    const std::vector<Vector3> places = {{0, 0, 0}, {0.1f, 0, 0.7f}, {-0.2f, 0.05f, 1.3f}, {0, 0, 2}};
    const double steps[] = {0, 0.25, 0.5, 1, 1.75, 3.5, 3.25, 3.25, 3.75, 2, 0.1, 0.4, -0.6, -2.2, -2.1};
    for (const std::vector<Quaternion>& turn :
         {std::vector<Quaternion>{}, {Quaternion::Euler(0, 90, 0)}, {Quaternion::Euler(10, -35, 3)}}) {
        const NodeTrack root{
            .path = "Root", .position = {times, places}, .rotation = {std::vector<float>(turn.size(), 0.5f), turn}};
        const auto walk = Make<AnimationClip>(ClipData{.nodes = {root}, .loop = true, .rootMotion = "Root"});
        const Quaternion first = turn.empty() ? Quaternion() : turn[0].Normalized();
        const Quaternion held = first * first.Inverse();
        const auto poseAt = [&](double time) { return RootDelta{root.position.Sample(walk->LocalTime(time)), held}; };
        RootPose last;
        for (std::size_t step = 1; step < std::size(steps); ++step) {
            const double from = step == 10 ? 5.5 : steps[step - 1];
            const double to = steps[step];
            const RootDelta moved = walk->RootMotionBetween(from, to, last);
            const std::string where =
                std::to_string(turn.size()) + " keys, " + std::to_string(from) + " to " + std::to_string(to);
            if (std::floor(from) != std::floor(to) || from >= to)
                continue;
            const RootDelta expected = poseAt(from).Reversed().Then(poseAt(to));
            EXPECT_EQ(moved.position, expected.position) << where;
            EXPECT_EQ(moved.rotation, expected.rotation) << where;
        }
    }
}

TEST(RootMotionTest, AClipTakingTheWholeShareJoinsThePendingMotionAsItsBlendFromNoneJoinsItToTheBit) {
    // Movements with zeros of either sign, tiny, huge, infinite and undefined parts; turns of none, none with zeros of
    // the other sign, a half turn of either sign and a small one; pending none, nearly none or some motion. Joined to a
    // copy, and those that are finite in place too.
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 steps[] = {{},          {-0.0f, 0, -0.0f}, {0.3f, -0.0f, -1.25f}, {1e-40f, -1e-40f, 3e38f},
                             {inf, 0, 1}, {0, -inf, 0},      {nan, 0, 0},           {0.5f, 0, nan}};
    const Quaternion turns[] = {
        {}, {-0.0f, 0, -0.0f, 1}, {0, 0, 0, -1}, {0, 1, 0, -0.0f}, Quaternion::Euler(0, 3, 0), {nan, 0, 0, 1}};
    const RootDelta pendings[] = {
        {}, {{-0.0f, 0, 0}, {}}, {{}, {0, -0.0f, 0, 1}}, {{1, 0, 2}, Quaternion::Euler(0, 30, 0)}};
    using Bits = std::array<std::uint32_t, 7>;
    for (const RootDelta& pending : pendings) {
        for (const Vector3& step : steps) {
            for (const Quaternion& turn : turns) {
                const RootDelta own{step, turn};
                const RootDelta expected =
                    pending.Then({Vector3::Lerp({}, own.position, 1), Quaternion::Lerp({}, own.rotation, 1)});
                const std::string where = "step (" + std::to_string(step.x) + ", " + std::to_string(step.y) + ", " +
                                          std::to_string(step.z) + "), turn (" + std::to_string(turn.x) + ", " +
                                          std::to_string(turn.y) + ", " + std::to_string(turn.z) + ", " +
                                          std::to_string(turn.w) + "), pending at " +
                                          std::to_string(pending.position.x);
                EXPECT_EQ(std::bit_cast<Bits>(Detail::JoinedWhole(pending, own)), std::bit_cast<Bits>(expected))
                    << where;
                // Joined in place, as a clip stepped within its pass joins a movement that it knows to be finite.
                if (Detail::IsFinite(step)) {
                    RootDelta joined = pending;
                    Detail::JoinWholeFinite(joined, own);
                    EXPECT_EQ(std::bit_cast<Bits>(joined), std::bit_cast<Bits>(expected)) << where << ", in place";
                }
            }
        }
    }
}

TEST(RootMotionTest, AnInstanceFindsWhereInItsClipItsTimeFallsAsTheClipFindsIt) {
    // Looping with and without root motion, and held at its ends; stepped on, back, across passes, by a seek, paused,
    // and without its root motion taken.
    const NodeTrack arm{.path = "Arm", .position = {{0, 0.7f}, {{0, 0, 0}, {0, 0, 2}}}};
    const Ptr<AnimationClip> clips[] = {
        Stride(90), Make<AnimationClip>(ClipData{.nodes = {arm}, .loop = true}),
        Make<AnimationClip>(ClipData{.nodes = {arm}, .rootMotion = "Arm"}),
        Make<AnimationClip>(ClipData{.nodes = {arm}, .loop = true, .rootMotion = "Arm"})};
    const float steps[] = {0.1f, 0.3f, 0.65f, 1 / 60.0f, -0.45f, -1.2f, 2.5f, 0.05f, 0, -7.3f, 0.2f};
    for (const Ptr<AnimationClip>& clip : clips) {
        ClipInstance instance(clip);
        std::vector<AnimationEvent> events;
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            if (step == 7)
                instance.SetTime(3.9);
            if (step == 8)
                instance.Pause();
            if (step == 9)
                instance.Play();
            instance.Advance(steps[step], events, step != 4);
            EXPECT_EQ(instance.LocalTime(), clip->LocalTime(instance.Time()))
                << "step " << step << " to " << instance.Time() << " of a clip of " << clip->Length();
        }
    }
}

/// Holds two instances of a clip stepped alike, and the motions that their steps gave, to the bit.
void ExpectSteppedAlike(const ClipInstance& stepped, const RootDelta& moved, const ClipInstance& expected,
                        const RootDelta& expectedMotion, const std::string& where) {
    using Bits = std::array<std::uint32_t, 7>;
    EXPECT_EQ(std::bit_cast<Bits>(moved), std::bit_cast<Bits>(expectedMotion)) << where;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stepped.Time()), std::bit_cast<std::uint64_t>(expected.Time())) << where;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stepped.LocalTime()), std::bit_cast<std::uint32_t>(expected.LocalTime()))
        << where;
}

/// A clip's two models, each of the same bones under a root bound to a rig of its own: one stepped and posed at once,
/// the other stepped, then posed at its time.
struct SteppedBesidePosed {
    SteppedBesidePosed(const Ptr<AnimationClip>& clip, const std::vector<std::string>& boneNames)
        : clip(clip), stepped(clip), posed(clip) {
        for (std::size_t model = 0; model < 2; ++model) {
            models[model] = SceneObject::Create("Model");
            const Handle<Transform> root = SceneObject::Create("Root", models[model]->GetTransform())->GetTransform();
            bones[model].push_back(root);
            for (const std::string& name : boneNames)
                bones[model].push_back(SceneObject::Create(name, root)->GetTransform());
        }
        stepping.Bind(models[0]->GetTransform(), *clip, steppingBinding);
        posing.Bind(models[1]->GetTransform(), *clip, posingBinding);
    }

    /// Steps both by the seconds, and holds the clocks and the motion joined so far alike: gives where they stand.
    std::string Step(float seconds, const std::string& what) {
        stepping.StepAndPose(stepped, steppingBinding, seconds, moved);
        expected = Detail::JoinedWhole(expected, posed.AdvanceWithoutEvents(seconds));
        posing.Pose(*clip, posingBinding, posed.LocalTime());
        const std::string where = what + " to " + std::to_string(posed.Time());
        ExpectSteppedAlike(stepped, moved, posed, expected, where);
        return where;
    }
    /// The motion joined so far taken, as a hand-over mostly takes it between steps.
    void HandOver() { moved = expected = {}; }

    Ptr<AnimationClip> clip;
    std::array<Handle<SceneObject>, 2> models;
    /// Each model's root, then its bones in the order of their names.
    std::array<std::vector<Handle<Transform>>, 2> bones;
    Rig stepping;
    Rig posing;
    Rig::Binding steppingBinding;
    Rig::Binding posingBinding;
    ClipInstance stepped;
    ClipInstance posed;
    RootDelta moved;
    RootDelta expected;
};

TEST(RootMotionTest, AnInstanceSteppedAsAClipWithoutEventsKeepsTheTimeAndMotionOfOneSteppedWithItsEventsGathered) {
    // Roots turning, held and absent, looping or held at the ends; stepped on, back, within a pass, onto its end, over
    // several passes, by a seek, a seek that raises events, paused and by nothing.
    const NodeTrack held{
        .path = "Root",
        .position = {{0, 0.3f, 0.55f, 1}, {{0, 0, 0}, {0.1f, -0.0f, 0.7f}, {-0.2f, 0, 1.3f}, {0, 0, 2}}}};
    const Ptr<AnimationClip> clips[] = {
        Stride(90), Make<AnimationClip>(ClipData{.nodes = {held}, .loop = true, .rootMotion = "Root"}),
        Make<AnimationClip>(ClipData{.nodes = {held}, .rootMotion = "Root"}),
        Make<AnimationClip>(ClipData{.nodes = {held}, .loop = true})};
    const float steps[] = {0.1f, 1 / 60.0f, 0.3f, 0.6f, -0.45f, -1.2f, 2.5f, 0.05f, 0.2f, 0, 7.3f, -0.0f, 1 / 60.0f};
    for (const Ptr<AnimationClip>& clip : clips) {
        ClipInstance gathering(clip);
        ClipInstance stepped(clip);
        std::vector<AnimationEvent> events;
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            for (ClipInstance* each : {&gathering, &stepped}) {
                if (step == 7)
                    each->SetTime(3.9);
                if (step == 8)
                    each->Pause();
                if (step == 9)
                    each->Play();
                if (step == 11)
                    each->SetTimeRaisingEvents(-0.35);
            }
            const RootDelta expected = gathering.Advance(steps[step], events);
            const RootDelta moved = stepped.AdvanceWithoutEvents(steps[step]);
            const std::string where = "step " + std::to_string(step) + " to " + std::to_string(gathering.Time()) +
                                      " of a clip of " + std::to_string(clip->Length());
            ExpectSteppedAlike(stepped, moved, gathering, expected, where);
        }
        EXPECT_TRUE(events.empty());
    }
}

// What a mixer raises may destroy its animator during the animation step: the step then evaluates no later mixer and
// hands over no root motion, at whichever mixer it is destroyed.
TEST_F(AnimatorTest, AnAnimatorDestroyedByItsMixerStepsNoFurther) {
    for (int destroyer = 0; destroyer < 3; ++destroyer) {
        SCOPED_TRACE(destroyer);
        const Handle<SceneObject> walker = SceneObject::Create("Walker");
        SceneObject::Create("Arm", walker->GetTransform());
        const Handle<Animator> stepping = walker->AddComponent<Animator>();
        const Handle<AnimatedLamp> listener = walker->AddComponent<AnimatedLamp>();
        std::string evaluated;
        std::vector<Ptr<AnimationMixer>> mixers;
        for (int each = 0; each < 3; ++each) {
            mixers.push_back(stepping->PlayClip(Stride(0)));
            mixers.back()->onEvaluated.Add([&, each] {
                evaluated += std::to_string(each);
                if (each == destroyer && evaluated.size() > 3)
                    DestroyImmediately(stepping);
            });
        }
        Testing::RunFrames();
        EXPECT_EQ(evaluated, "012");
        EXPECT_EQ(listener->rootMotions, 1);
        Testing::RunFrames();
        EXPECT_EQ(evaluated, "012" + std::string("012").substr(0, destroyer + 1));
        EXPECT_EQ(listener->rootMotions, 1) << "no root motion from a destroyed animator";
        Testing::RunFrames();
        EXPECT_EQ(evaluated.size(), 4u + destroyer);
        for (const Ptr<AnimationMixer>& mixer : mixers)
            mixer->Destroy();
        DestroyImmediately(walker);
    }
}

TEST_F(AnimatorTest, MixersMadeAndDestroyedByAnEvaluationAreSteppedAsTheListStandsAfterIt) {
    // The first mixer's first evaluation plays two more clips, which the list has no room for, so that it moves; the
    // second's second destroys the first, whose place the clip it plays then takes. Each mixer after the one that
    // evaluated is stepped from the list as it then stands: those made at its end in the same pass, one made in a
    // place already passed from the next.
    std::string evaluated;
    int frame = 0;
    std::vector<Ptr<AnimationMixer>> kept;
    std::function<void(char)> play = [&](char name) {
        kept.push_back(animator->PlayClip(ArmClip({}, {1, 0, 0})));
        kept.back()->onEvaluated.Add([&, name] {
            evaluated += name;
            if (name == 'a' && frame == 1) {
                play('c');
                play('d');
            }
            if (name == 'b' && frame == 2) {
                kept.front()->Destroy();
                play('e');
            }
        });
    };
    play('a');
    play('b');
    for (const char* expected : {"abcd", "abcd", "ebcd", "ebcd"}) {
        ++frame;
        SCOPED_TRACE(frame);
        evaluated.clear();
        Testing::RunFrames();
        EXPECT_EQ(evaluated, expected);
    }
    for (const Ptr<AnimationMixer>& mixer : kept)
        mixer->Destroy();
}

TEST_F(AnimatorTest, TimeRunsPastTheLengthAndTheLastPoseIsKept) {
    const auto mixer = animator->PlayClip(ArmClip({}, {6, 0, 0}));
    Testing::RunFrames(30);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {3, 0, 0}));
    mixer->Input(0)->SetSpeed(2);
    Testing::RunFrames(30);
    mixer->Input(0)->Pause();
    Testing::RunFrames(30);
    EXPECT_NEAR(mixer->Input(0)->Time(), 1.5, 1e-5);
    mixer->Destroy();
    Testing::RunFrames();
    EXPECT_EQ(arm->LocalPosition().x, 6);
}

TEST_F(AnimatorTest, CulledCompletelyItWaitsUntilARendererUnderItIsSeen) {
    struct Shape : Renderer {
        Bounds WorldBounds() const override { return {}; }
        void Submit(const Camera&, DrawList&) override {}
    };
    const Handle<Shape> shape = arm->GetSceneObject()->AddComponent<Shape>();
    animator->SetCullingMode(AnimatorCullingMode::CullCompletely);
    const auto mixer = animator->PlayClip(ArmClip({}, {6, 0, 0}));
    Testing::RunFrames(30);
    EXPECT_EQ(mixer->Input(0)->Time(), 0) << "no camera sees it";
    for (int frame = 0; frame < 30; ++frame) {
        shape->ReportVisibility(true); // as a camera's view of the last frame would
        Testing::RunFrames();
    }
    EXPECT_NEAR(mixer->Input(0)->Time(), 0.5, 1e-5);
    animator->SetCullingMode(AnimatorCullingMode::CullUpdateTransforms);
    shape->ReportVisibility(false);
    Testing::RunFrames(30);
    EXPECT_NEAR(mixer->Input(0)->Time(), 1, 1e-5) << "the other modes animate unseen";
}

TEST_F(AnimatorTest, MixesByNormalisedWeightAgainstTheRestPose) {
    const auto grow = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Arm", .position = {{0}, {{8, 0, 0}}}, .scale = {{0}, {{5, 5, 5}}}},
                           {.path = "Missing", .scale = {{0}, {{}}}}}});
    const auto mixer = animator->PlayClip(ArmClip({}, {}));
    mixer->Connect(1, Make<ClipInstance>(grow));
    mixer->SetWeight(1, 3);
    body->SetActive(false);
    mixer->Evaluate();
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {6, 0, 0}));
    EXPECT_TRUE(IsNear(arm->LocalScale(), {4, 4, 4}));
}

TEST_F(AnimatorTest, AClipThatAloneCountsPosesAsItStandsAtAnyWeight) {
    const auto turn = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Arm", .rotation = {{0, 1}, {{}, Quaternion::Euler(0, 90, 0)}}}}});
    const auto mixer = animator->PlayClip(ArmClip({}, {4, 0, 0}));
    mixer->Connect(1, Make<ClipInstance>(turn));
    mixer->SetWeight(0, 0.25f);
    body->SetActive(false);
    mixer->Evaluate(0.5f);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(arm->Forward(), {0, 0, 1})) << "the turn has no weight";

    // With half the weight each, each clip blends against the rest pose that the arm had when it was bound.
    mixer->SetWeight(1, 0.25f);
    mixer->Evaluate(0.5f);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(arm->Forward(), Quaternion::Euler(0, 45, 0) * Vector3::Forward()));
    mixer->SetWeight(0, 0);
    mixer->Evaluate(0);
    EXPECT_TRUE(IsNear(arm->Forward(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {2, 0, 0})) << "what no clip drives keeps its last pose";
}

TEST_F(AnimatorTest, AMixerThatKeepsWhetherAClipPlaysAloneEvaluatesAsOneThatWorksItOutEachTime) {
    // Two bodies alike, each with its own instances: the one mixer evaluates by what it found before; the twin's is
    // made again before each evaluation, with the same inputs and weights, so that it works the answer out anew.
    struct Side {
        Handle<SceneObject> body;
        Handle<Transform> arm;
        Handle<AnimatedLamp> lamp;
        Ptr<AnimationMixer> mixer;
        std::array<Ptr<ClipInstance>, 2> instances;
    };
    const auto stride =
        Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0, 1}, {{}, {4, 0, 0}}}}}, .loop = true});
    const auto turn = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Arm", .rotation = {{0, 1}, {{}, Quaternion::Euler(0, 90, 0)}}}}, .loop = true});
    // Keyed as the turn is, so that an instance restarted on it without being connected again poses as connected.
    const auto talk = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Arm", .rotation = {{0, 1}, {{}, Quaternion::Euler(0, -60, 0)}}}},
                 .events = {{0.3f, "Hear", "a"}, {0.8f, "Hear", "b"}},
                 .loop = true});
    const auto march = Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0, 1}, {{}, {0, 0, 2}}}}},
                                                    .events = {{0.5f, "Hear", "m"}},
                                                    .loop = true});
    const auto makeSide = [&](Handle<SceneObject> root, Handle<Transform> limb, Handle<AnimatedLamp> listener) {
        Side side{root, limb, listener, {}, {Make<ClipInstance>(stride), Make<ClipInstance>(turn)}};
        side.mixer = root->GetComponent<Animator>()->CreateMixer();
        side.mixer->Connect(0, side.instances[0]);
        side.mixer->SetWeight(0, 1);
        return side;
    };
    const Handle<SceneObject> twinBody = SceneObject::Create("Twin");
    const Handle<Transform> twinArm = SceneObject::Create("Arm", twinBody->GetTransform())->GetTransform();
    twinBody->AddComponent<Animator>();
    const Handle<AnimatedLamp> twinLamp = twinBody->AddComponent<AnimatedLamp>();
    std::array<Side, 2> sides{makeSide(body, arm, lamp), makeSide(twinBody, twinArm, twinLamp)};
    body->SetActive(false);
    twinBody->SetActive(false);

    const auto afresh = [](Side& side) {
        const Ptr<AnimationMixer> fresh = side.body->GetComponent<Animator>()->CreateMixer();
        for (int input = 0; input < AnimationMixer::INPUT_COUNT; ++input) {
            fresh->Connect(input, side.mixer->Input(input));
            fresh->SetWeight(input, side.mixer->Weight(input));
        }
        side.mixer->Destroy();
        side.mixer = fresh;
    };
    using Change = std::function<void(Side&)>;
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::string, Change>> changes{
        {"alone", [](Side&) {}},
        {"at another weight", [](Side& side) { side.mixer->SetWeight(0, 0.5f); }},
        {"at no weight", [](Side& side) { side.mixer->SetWeight(0, 0); }},
        {"at an infinite weight", [=](Side& side) { side.mixer->SetWeight(0, infinity); }},
        {"whole again", [](Side& side) { side.mixer->SetWeight(0, 1); }},
        {"beside a silent turn", [](Side& side) { side.mixer->Connect(1, side.instances[1]); }},
        {"blended with the turn", [](Side& side) { side.mixer->SetWeight(1, 3); }},
        {"the turn alone", [](Side& side) { side.mixer->Disconnect(0); }},
        {"the turn restarted on a clip with events", [&](Side& side) { side.instances[1]->Restart(talk); }},
        {"restarted on the same clip", [&](Side& side) { side.instances[1]->Restart(talk); }},
        {"restarted on a clip without events", [&](Side& side) { side.instances[1]->Restart(turn); }},
        {"the stride back beside it", [](Side& side) { side.mixer->Connect(0, side.instances[0]); }},
        {"the other one alone", [](Side& side) { side.mixer->Disconnect(1); }},
        {"restarted on a clip with events while kept", [&](Side& side) { side.instances[0]->Restart(march); }},
        {"nothing connected", [](Side& side) { side.mixer->Disconnect(0); }},
    };
    using PlaceBits = std::array<std::uint32_t, 3>;
    using TurnBits = std::array<std::uint32_t, 4>;
    for (const auto& [name, change] : changes) {
        for (Side& side : sides)
            change(side);
        for (const float step : {0.25f, 0.4f, 0.6f}) {
            afresh(sides[1]);
            for (Side& side : sides)
                side.mixer->Evaluate(step);
            const std::string where = name + ", step " + std::to_string(step);
            EXPECT_EQ(std::bit_cast<PlaceBits>(sides[0].arm->LocalPosition()),
                      std::bit_cast<PlaceBits>(sides[1].arm->LocalPosition()))
                << where;
            EXPECT_EQ(std::bit_cast<TurnBits>(sides[0].arm->LocalRotation()),
                      std::bit_cast<TurnBits>(sides[1].arm->LocalRotation()))
                << where;
            EXPECT_EQ(sides[0].lamp->heard, sides[1].lamp->heard) << where;
        }
    }
    EXPECT_EQ(lamp->heard, "ababm") << "the table plays the clips with events";
}

TEST_F(AnimatorTest, AConnectedInstanceRestartedOnAnotherClipPosesAsOneConnectedWithThatClip) {
    // The clips drive different bones by different counts of curves: posed by the other's binding, the wrong bones
    // would move, or the curves would be read past the clip's end.
    const auto reach =
        Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0, 1}, {{}, {4, 0, 0}}}}}, .loop = true});
    const auto kick = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Leg",
                            .position = {{0, 1}, {{0, 1, 0}, {0, 3, 2}}},
                            .rotation = {{0, 1}, {{}, Quaternion::Euler(40, 0, 0)}},
                            .scale = {{0, 1}, {{1, 1, 1}, {2, 2, 2}}}},
                           {.path = "Leg/Foot", .rotation = {{0, 1}, {{}, Quaternion::Euler(0, 0, 70)}}},
                           {.path = "Leg/Foot/Toe", .position = {{0, 1}, {{}, {0, 0, 5}}}}},
                 .loop = true});
    const auto wave = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Arm", .rotation = {{0, 1}, {{}, Quaternion::Euler(0, 90, 0)}}}}, .loop = true});
    struct Body {
        Handle<SceneObject> root;
        std::vector<Handle<Transform>> bones;
        Ptr<AnimationMixer> mixer;
        std::array<Ptr<ClipInstance>, 2> instances;
    };
    const auto makeBody = [&](const std::string& name) {
        Body made{SceneObject::Create(name)};
        const Handle<Transform> leg = SceneObject::Create("Leg", made.root->GetTransform())->GetTransform();
        const Handle<Transform> foot = SceneObject::Create("Foot", leg)->GetTransform();
        made.bones = {SceneObject::Create("Arm", made.root->GetTransform())->GetTransform(), leg, foot,
                      SceneObject::Create("Toe", foot)->GetTransform()};
        made.root->AddComponent<Animator>();
        made.root->SetActive(false);
        made.mixer = made.root->GetComponent<Animator>()->CreateMixer();
        made.instances = {Make<ClipInstance>(reach), Make<ClipInstance>(wave)};
        return made;
    };
    using Setup = std::function<void(Body&)>;
    // How each plays: alone, beside an input that does not count, and blended.
    const std::vector<std::pair<std::string, Setup>> setups{
        {"alone", [](Body&) {}},
        {"beside an input without weight", [](Body& each) { each.mixer->Connect(1, each.instances[1]); }},
        {"blended",
         [](Body& each) {
             each.mixer->Connect(1, each.instances[1]);
             each.mixer->SetWeight(1, 3);
         }},
    };
    using Bits = std::array<std::uint32_t, 10>;
    const auto bitsOf = [](const Body& each) {
        std::vector<Bits> bits;
        for (const Handle<Transform>& bone : each.bones) {
            Bits these{};
            const Vector3 position = bone->LocalPosition();
            const Quaternion rotation = bone->LocalRotation();
            const Vector3 scale = bone->LocalScale();
            std::memcpy(these.data(), &position, sizeof position);
            std::memcpy(these.data() + 3, &rotation, sizeof rotation);
            std::memcpy(these.data() + 7, &scale, sizeof scale);
            bits.push_back(these);
        }
        return bits;
    };
    for (const auto& [name, setup] : setups) {
        Body restarted = makeBody("Restarted");
        Body connected = makeBody("Connected");
        for (Body* each : {&restarted, &connected}) {
            each->mixer->Connect(0, each->instances[0]);
            each->mixer->SetWeight(0, 1);
            setup(*each);
            each->mixer->Evaluate(0.25f);
        }
        // One instance is restarted where it is connected; the other's is connected again once restarted. Back and
        // forth, so that a binding kept from before the last restart is caught too.
        for (const auto& clip : {kick, reach, kick}) {
            restarted.instances[0]->Restart(clip);
            connected.instances[0]->Restart(clip);
            connected.mixer->Connect(0, connected.instances[0]);
            for (const float step : {0.3f, 0.45f}) {
                restarted.mixer->Evaluate(step);
                connected.mixer->Evaluate(step);
                EXPECT_EQ(bitsOf(restarted), bitsOf(connected)) << name << ", step " << step;
            }
        }
    }
}

TEST_F(AnimatorTest, BindsEachTrackToTheNodeThatASearchFromTheRootFindsFirst) {
    // Two arms of one name: the first has an elbow, only the second a hand.
    const Handle<Transform> elbow = SceneObject::Create("Elbow", arm)->GetTransform();
    const Handle<Transform> secondArm = SceneObject::Create("Arm", body->GetTransform())->GetTransform();
    const Handle<Transform> hand = SceneObject::Create("Hand", secondArm)->GetTransform();
    const auto reach = Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0}, {{1, 0, 0}}}},
                                                              {.path = "Arm/Elbow", .position = {{0}, {{2, 0, 0}}}},
                                                              {.path = "Arm/Hand", .position = {{0}, {{3, 0, 0}}}}}});
    const auto mixer = animator->PlayClip(reach);
    body->SetActive(false);
    mixer->Evaluate();
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(elbow->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(hand->LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(IsNear(secondArm->LocalPosition(), {}));
}

TEST_F(AnimatorTest, OneClipBindsEachRigToItsOwnModelsNodesAndARigGrowsByTheClipsAfterIt) {
    // A turn of its own for the arm, after the arm's and the elbow's moves.
    const auto reach =
        Make<AnimationClip>(ClipData{.nodes = {{.path = "Arm", .position = {{0}, {{1, 0, 0}}}},
                                               {.path = "Arm/Elbow", .position = {{0}, {{2, 0, 0}}}},
                                               {.path = "Arm/Hand", .position = {{0}, {{3, 0, 0}}}},
                                               {.path = "Arm", .rotation = {{0}, {Quaternion::Euler(0, 0, 180)}}}}});
    const Handle<Transform> elbow = SceneObject::Create("Elbow", arm)->GetTransform();
    // The other model's first arm has no hand, its second one has.
    const Handle<SceneObject> other = SceneObject::Create("Other");
    const Handle<Transform> otherArm = SceneObject::Create("Arm", other->GetTransform())->GetTransform();
    const Handle<Transform> secondArm = SceneObject::Create("Arm", other->GetTransform())->GetTransform();
    const Handle<Transform> hand = SceneObject::Create("Hand", secondArm)->GetTransform();
    const Handle<Transform> leg = SceneObject::Create("Leg", other->GetTransform())->GetTransform();
    const Handle<Animator> otherAnimator = other->AddComponent<Animator>();

    animator->PlayClip(reach)->Evaluate();
    otherAnimator->PlayClip(reach)->Evaluate();
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(arm->Up(), {0, -1, 0})) << "the arm's second track drives the same node";
    EXPECT_TRUE(IsNear(elbow->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(otherArm->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(otherArm->Up(), {0, -1, 0}));
    EXPECT_TRUE(IsNear(hand->LocalPosition(), {3, 0, 0})) << "found from the root where the first arm lacks it";
    EXPECT_TRUE(IsNear(secondArm->LocalPosition(), {}));

    const auto kick = Make<AnimationClip>(ClipData{.nodes = {{.path = "Leg", .position = {{0}, {{4, 0, 0}}}},
                                                             {.path = "Arm/Hand", .position = {{0}, {{5, 0, 0}}}}}});
    otherAnimator->PlayClip(kick)->Evaluate();
    EXPECT_TRUE(IsNear(leg->LocalPosition(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(hand->LocalPosition(), {5, 0, 0}));
    animator->PlayClip(kick)->Evaluate();
    EXPECT_TRUE(IsNear(hand->LocalPosition(), {5, 0, 0})) << "the first model has no leg and no hand to move";
}

TEST_F(AnimatorTest, ChannelsKeyedAtTimesOfTheirOwnArePosedAsEachTrackAloneSamplesThem) {
    // Seven tracks keyed at times of their own, the first and the last alike, and a held track among them; played
    // alone and blended, forwards, backwards and by jumps.
    const std::vector<std::vector<float>> runs = {
        {0, 1, 2, 3}, {0, 0.5f, 3}, {0.2f, 0.4f, 0.6f, 2.9f}, {1}, {0, 1.5f, 2, 2.5f, 3}, {0, 3}, {0, 1, 2, 3}};
    ClipData data{.length = 3};
    std::vector<Handle<Transform>> nodes;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        std::vector<Vector3> values;
        for (std::size_t key = 0; key < runs[run].size(); ++key)
            values.push_back({static_cast<float>(run), static_cast<float>(key * key), runs[run][key]});
        const std::string name = "Bone" + std::to_string(run);
        nodes.push_back(SceneObject::Create(name, body->GetTransform())->GetTransform());
        data.nodes.push_back({.path = name, .position = {runs[run], values}});
    }
    const auto clip = Make<AnimationClip>(data);
    const auto mixer = animator->PlayClip(clip);
    body->SetActive(false);
    const float steps[] = {0.1f, 0.3f, 0.6f, 0.45f, 1.2f, -0.7f, -1.4f, 2.5f, 0.05f, -2};
    for (const bool blended : {false, true}) {
        if (blended)
            mixer->Connect(1, Make<ClipInstance>(clip));
        mixer->SetWeight(1, blended ? 1.0f : 0.0f);
        mixer->Input(0)->SetTime(0);
        if (blended)
            mixer->Input(1)->SetTime(0);
        float time = 0;
        for (const float step : steps) {
            time += step;
            mixer->Evaluate(step);
            const float at = clip->LocalTime(time);
            for (std::size_t run = 0; run < runs.size(); ++run)
                EXPECT_TRUE(IsNear(nodes[run]->LocalPosition(), data.nodes[run].position.Sample(at)))
                    << "run " << run << " at " << at << (blended ? ", blended" : ", alone");
        }
    }
}

/// Keys at a thirtieth of a second over a second, as a sampled clip has them: each value a step of its own along the
/// axis, or a turn about it.
template <class T>
KeyTrack<T> Sampled(Vector3 axis, KeyInterpolation interpolation = KeyInterpolation::Linear) {
    KeyTrack<T> keys{.interpolation = interpolation};
    for (int key = 0; key <= 30; ++key) {
        keys.times.push_back(static_cast<float>(key) / 30);
        if constexpr (std::is_same_v<T, Quaternion>)
            keys.values.push_back(Quaternion::AngleAxis(static_cast<float>(key * key) * 0.01f, axis));
        else
            keys.values.push_back(axis * std::sin(static_cast<float>(key)));
    }
    return keys;
}

TEST_F(AnimatorTest, APoseWritesEachTrackAsItsOwnSampleGivesItWhateverItsKindAndWhatElseMovedTheBones) {
    // Tracks keyed together, tracks that hold one value (a spline's among them), a step and a spline at the same
    // times, and keys at times of their own; and a clip whose two tracks drive one part of a node.
    KeyTrack<Vector3> ownTimes = Sampled<Vector3>({0, 0, 1});
    ownTimes.times.back() = 1.5f;
    const KeyTrack<Quaternion> spline{{0.5f}, {{}, Quaternion::Euler(0, 30, 0), {}}, KeyInterpolation::CubicSpline};
    const std::vector<NodeTrack> tracks = {
        {.path = "Bone0", .position = Sampled<Vector3>({1, 0, 0}), .rotation = Sampled<Quaternion>({0, 1, 0})},
        {.path = "Bone1", .rotation = {{0.2f}, {Quaternion::Euler(10, 0, 0)}}, .scale = {{0}, {{2, 2, 2}}}},
        {.path = "Bone2", .position = {{0}, {{0, 3, 0}}}, .rotation = spline},
        {.path = "Bone3",
         .rotation = Sampled<Quaternion>({1, 0, 0}, KeyInterpolation::Step),
         .scale = Sampled<Vector3>({0, 1, 0})},
        {.path = "Bone4", .position = ownTimes, .rotation = Sampled<Quaternion>({0, 0, 1})},
    };
    const std::vector<NodeTrack> twice = {{.path = "Bone0", .position = Sampled<Vector3>({0, 1, 0})},
                                          {.path = "Bone0", .position = {{0}, {{5, 5, 5}}}}};
    // Sorted, bound into a rig that has nodes already: its kinds and parts in another order than the clip's, and a
    // node that the model lacks, held among the held bones that something else turns.
    const std::vector<NodeTrack> reordered = {
        {.path = "Bone3", .position = {{0}, {{1, 2, 3}}}, .rotation = Sampled<Quaternion>({0, 1, 0})},
        {.path = "Missing", .rotation = {{0}, {Quaternion::Euler(1, 2, 3)}}, .scale = {{0}, {{6, 6, 6}}}},
        {.path = "Bone1", .rotation = {{0}, {Quaternion::Euler(0, 20, 0)}}, .scale = Sampled<Vector3>({1, 0, 0})},
        {.path = "Bone0", .position = ownTimes, .scale = {{0}, {{0.5f, 0.5f, 0.5f}}}},
        {.path = "Bone2", .position = Sampled<Vector3>({0, 1, 0}), .rotation = Sampled<Quaternion>({0, 0, 1})},
        {.path = "Bone4", .rotation = {{0}, {Quaternion::Euler(5, 5, 5)}}, .scale = {{0}, {{2, 1, 2}}}},
    };
    // More turning bones keyed together than are blended at once, one of them turned far between keys, one missing.
    KeyTrack<Quaternion> far = Sampled<Quaternion>({0, 1, 0});
    for (std::size_t key = 0; key < far.values.size(); ++key)
        far.values[key] = Quaternion::Euler(static_cast<float>(key) * 40, 10, 0);
    std::vector<NodeTrack> turning;
    for (const char* name : {"Bone0", "Bone1", "Bone2", "Bone3", "Gone", "Bone4", "Bone5", "Bone6"})
        turning.push_back({.path = name, .rotation = Sampled<Quaternion>({static_cast<float>(turning.size()), 1, 0})});
    turning[2].rotation = far;
    turning[6].position = Sampled<Vector3>({1, 1, 0});
    std::map<std::string, Handle<Transform>> bones;
    for (const char* name : {"Bone0", "Bone1", "Bone2", "Bone3", "Bone4", "Bone5", "Bone6"})
        bones[name] = SceneObject::Create(name, body->GetTransform())->GetTransform();
    body->SetActive(false);

    // The second clip is bound into a rig that has nodes already.
    // Blended four at a time and then one or two alone.
    const std::vector<NodeTrack> turningSix(turning.begin(), turning.begin() + 6);
    const std::vector<NodeTrack> turningFive(turning.begin(), turning.begin() + 5);
    for (const std::vector<NodeTrack>& clipTracks : {tracks, twice, reordered, turning, turningSix, turningFive}) {
        const auto clip = Make<AnimationClip>(ClipData{.nodes = clipTracks, .loop = true});
        const auto mixer = animator->PlayClip(clip);
        // As the clip's clock runs.
        double time = 0;
        for (const float step : {0.0f, 0.01f, 1 / 30.0f, 0.02f, 0.5f, -0.3f, -0.25f, 0.9f, 1.0f, 0.001f}) {
            // Whatever moved a bone since, the pose writes it again.
            bones["Bone1"]->SetLocalRotation(Quaternion::Euler(0, 0, 45));
            bones["Bone1"]->SetLocalScale({3, 3, 3});
            bones["Bone2"]->SetLocalPosition({9, 9, 9});
            bones["Bone3"]->SetLocalPosition({7, 7, 7});
            bones["Bone4"]->SetLocalScale({8, 8, 8});
            time += step;
            mixer->Evaluate(step);
            const float at = clip->LocalTime(time);
            const std::string where = " at " + std::to_string(at);
            // Of two tracks of a node, the later one's value stands. The clip's own tracks hold its keys made
            // unit rotations.
            const std::vector<NodeTrack>& made = clip->NodeTracks();
            for (auto track = made.begin(); track != made.end(); ++track) {
                if (std::any_of(track + 1, made.end(),
                                [&](const NodeTrack& later) { return later.path == track->path; }) ||
                    !bones.contains(track->path))
                    continue;
                const Transform& bone = *bones[track->path];
                if (!track->position.IsEmpty())
                    EXPECT_EQ(bone.LocalPosition(), track->position.Sample(at)) << track->path << where;
                if (!track->rotation.IsEmpty())
                    EXPECT_EQ(bone.LocalRotation(), track->rotation.Sample(at)) << track->path << where;
                if (!track->scale.IsEmpty())
                    EXPECT_EQ(bone.LocalScale(), track->scale.Sample(at)) << track->path << where;
            }
        }
    }
}

/// Plays `clip` alone through steps none, short and long, back and by a key's spacing, and after each pose holds the
/// turn of each of `bones` to what the clip's track of its index samples at the clip's time, to the bit, a zero's sign
/// and a NaN's payload too; a null bone is one the model lacks. `afterPose` checks what else a pose must leave.
void ExpectTurnsPosedToTheBit(
    Animator& animator, const Ptr<AnimationClip>& clip, std::span<const Handle<Transform>> bones,
    const std::string& what, const std::function<void()>& afterPose = [] {}) {
    using Bits = std::array<std::uint32_t, 4>;
    const auto mixer = animator.PlayClip(clip);
    double time = 0;
    for (const float step : {0.0f, 0.01f, 1 / 30.0f, 0.02f, 0.25f, -0.3f, 1 / 60.0f, 0.9f, 0.001f, 0.5f}) {
        time += step;
        mixer->Evaluate(step);
        const float at = clip->LocalTime(time);
        for (std::size_t bone = 0; bone < bones.size(); ++bone) {
            if (!bones[bone])
                continue;
            const Quaternion expected = clip->NodeTracks()[bone].rotation.Sample(at);
            EXPECT_EQ(std::bit_cast<Bits>(bones[bone]->LocalRotation()), std::bit_cast<Bits>(expected))
                << what << ", bone " << bone << " at " << at;
        }
        afterPose();
    }
    mixer->Destroy();
}

/// The bits of a bone's local rotation, position and scale, and where `isPlaced` of its world position too: bones posed
/// alike hold the same bits, a zero's sign and a NaN's payload too.
std::vector<std::uint32_t> PoseBitsOf(const Transform& bone, bool isPlaced = false) {
    std::vector<std::uint32_t> bits;
    const auto append = [&bits](const void* value, std::size_t floats) {
        const std::size_t at = bits.size();
        bits.resize(at + floats);
        std::memcpy(bits.data() + at, value, floats * sizeof(float));
    };
    append(&bone.LocalRotation(), 4);
    append(&bone.LocalPosition(), 3);
    append(&bone.LocalScale(), 3);
    if (isPlaced) {
        const Vector3 placed = bone.Position();
        append(&placed, 3);
    }
    return bits;
}

TEST(RigTest, AClipSteppedAndPosedAtOnceMovesAndPosesAsOneSteppedThenPosedAtItsTimeAndJoinedToThePendingMotion) {
    // A root moved at the times that most bones share, looping or held at its ends; and roots that cannot lend the
    // bones their keys: keyed at times of their own, stepping between keys, turning, or none. Stepped on, back, by
    // nothing, by a key's spacing, onto a key, over passes and from seeks, onto the clip's end among them.
    KeyTrack<Vector3> ownTimes = Sampled<Vector3>({0, 0, 1});
    ownTimes.times.back() = 1.5f;
    const auto clipOf = [&](const KeyTrack<Vector3>& root, const KeyTrack<Quaternion>& rootTurn, bool loop,
                            bool isRootMotion) {
        std::vector<NodeTrack> tracks = {{.path = "Root", .position = root, .rotation = rootTurn}};
        for (int bone = 0; bone < 6; ++bone)
            tracks.push_back({.path = "Root/Bone" + std::to_string(bone),
                              .rotation = Sampled<Quaternion>({1, static_cast<float>(bone), 0})});
        tracks[2].position = Sampled<Vector3>({0, 1, 1});
        // Posed at the time by its own keys.
        tracks[4].position = ownTimes;
        return Make<AnimationClip>(
            ClipData{.nodes = tracks,
                     .loop = loop,
                     .rootMotion = isRootMotion ? std::optional<std::string>("Root") : std::nullopt});
    };
    const KeyTrack<Vector3> atShared = Sampled<Vector3>({1, 0, 2});
    const KeyTrack<Quaternion> unturned{{0}, {Quaternion::Euler(0, 30, 0)}};
    const std::pair<const char*, Ptr<AnimationClip>> clips[] = {
        {"a looping root at the shared times", clipOf(atShared, unturned, true, true)},
        {"a root at the shared times, held at the ends", clipOf(atShared, unturned, false, true)},
        {"a root unturned at the shared times", clipOf(atShared, {}, true, true)},
        {"a root at times of its own", clipOf(ownTimes, unturned, true, true)},
        {"a root stepping between keys",
         clipOf(Sampled<Vector3>({1, 0, 0}, KeyInterpolation::Step), unturned, true, true)},
        {"a turning root", clipOf(atShared, Sampled<Quaternion>({0, 1, 0}), true, true)},
        {"no root motion", clipOf(atShared, unturned, true, false)},
    };
    const float steps[] = {0.0f, 0.01f, 1 / 30.0f, 1 / 60.0f, 1 / 60.0f, 0.5f, -0.3f, 0.2f, 2.7f, 0.05f, 1 / 60.0f, 0};
    for (const auto& [what, clip] : clips) {
        std::vector<std::string> names;
        for (int bone = 0; bone < 6; ++bone)
            names.push_back("Bone" + std::to_string(bone));
        SteppedBesidePosed both(clip, names);
        const auto& bones = both.bones;
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            for (ClipInstance* each : {&both.stepped, &both.posed}) {
                if (step == 4)
                    each->SetTime(29 / 30.0);
                if (step == 10)
                    each->SetTime(clip->IsLooping() ? 3.5 : 1.0);
            }
            if (step % 3 == 0)
                both.HandOver();
            const std::string where = both.Step(steps[step], std::string(what) + ", step " + std::to_string(step));
            for (std::size_t bone = 0; bone < bones[0].size(); ++bone)
                EXPECT_EQ(PoseBitsOf(*bones[0][bone]), PoseBitsOf(*bones[1][bone])) << where << ", bone " << bone;
        }
    }
}

/// Steps and poses a looping clip with root motion on one model, and steps it, then poses it on a twin, through its
/// keys, its loop's end and steps that do not run on within a pass: expects the same time, motion and bones, to the
/// bit. The clip's bones after its root: `turned` turned bones, then one moved, one scaled and one held.
void ExpectRunSteppedAsPosed(const std::vector<NodeTrack>& tracks, int turned, const std::string& what,
                             float length = 0) {
    const auto clip =
        Make<AnimationClip>(ClipData{.nodes = tracks, .loop = true, .length = length, .rootMotion = "Root"});

    std::vector<std::string> names;
    for (std::size_t track = 1; track < tracks.size(); ++track)
        names.emplace_back(tracks[track].path.substr(std::string_view("Root/").size()));
    SteppedBesidePosed both(clip, names);
    const auto& bones = both.bones;
    constexpr int STEPS = 160;
    for (int step = 0; step < STEPS; ++step) {
        float seconds = 1 / 60.0f;
        for (std::size_t model = 0; model < 2; ++model) {
            ClipInstance& instance = model == 0 ? both.stepped : both.posed;
            if (step == 40)
                instance.Pause();
            if (step == 42)
                instance.Play();
            if (step == 100)
                instance.SetTime(7.3);
            if (step == 120) {
                bones[model][3]->SetLocalRotation(Quaternion::Euler(0, 10, 0));
                bones[model][turned + 3]->SetLocalPosition({0, 2, 0});
            }
        }
        if (step == 20 || step == 70)
            seconds = 0;
        if (step == 30)
            seconds = -0.1f;
        if (step == 80)
            seconds = 0.45f;
        if (step % 3 == 0)
            both.HandOver();
        const std::string where = both.Step(seconds, what + ", step " + std::to_string(step));
        for (std::size_t bone = 0; bone < bones[0].size(); ++bone)
            EXPECT_EQ(PoseBitsOf(*bones[0][bone], true), PoseBitsOf(*bones[1][bone], true))
                << where << ", bone " << bone;
    }
}

TEST(RigTest, ARunThatRunsOnWithinItsPassIsSteppedAndPosedAsOneSteppedThenPosedAtItsTime) {
    // A run as a sampled skeleton's clip keys it: the root moved unturned at the times that the bones share; seven
    // bones turned at them, a blend of four and one of three, one about a single axis, one by keys more than half a
    // turn apart and one by keys far apart in the second half; a bone moved and one scaled at them, and one held.
    // Stepped by sixtieths through its keys and the loop's end, and by what a step within the pass is not: nothing,
    // back, paused, long, from a seek, and after other code turned and moved its bones. And walks whose bones all turn
    // about one axis, each at every key, as a walk's mostly do: six, a blend of four and one of two, and nine, two
    // blends of four and one alone; and eight, whose two blends of four keep different parts still.
    const auto runOf = [](int turned, const std::function<KeyTrack<Quaternion>(int bone)>& turnOf) {
        std::vector<NodeTrack> tracks = {{.path = "Root", .position = Sampled<Vector3>({1, 0, 2})}};
        for (int bone = 0; bone < turned; ++bone)
            tracks.push_back({.path = "Root/Bone" + std::to_string(bone), .rotation = turnOf(bone)});
        tracks.push_back({.path = "Root/Mover", .position = Sampled<Vector3>({0, 1, 1})});
        tracks.push_back({.path = "Root/Scaler", .scale = Sampled<Vector3>({1, 0.5f, 0})});
        tracks.push_back({.path = "Root/Held", .position = {{0}, {Vector3(0, 0.5f, 0)}}});
        return std::pair{tracks, turned};
    };
    const auto turnedEveryWay = [](int bone) {
        KeyTrack<Quaternion> keys =
            Sampled<Quaternion>(bone == 0 ? Vector3{0, 0, 1} : Vector3{static_cast<float>(bone % 3), 1, 0.5f});
        for (std::size_t key = 0; key < keys.values.size(); ++key) {
            Quaternion& value = keys.values[key];
            if (bone == 2 && key % 2 == 1)
                value = Quaternion(-value.x, -value.y, -value.z, -value.w);
            if (bone == 5 && key > 15)
                value = Quaternion::Euler(static_cast<float>(key) * 50, 20, static_cast<float>(key) * 3);
        }
        return keys;
    };
    const std::pair<const char*, std::pair<std::vector<NodeTrack>, int>> runs[] = {
        {"a run turned every way", runOf(7, turnedEveryWay)},
        {"a walk turned about x", runOf(6, [](int) { return Sampled<Quaternion>({1, 0, 0}); })},
        {"a walk turned about y", runOf(9, [](int) { return Sampled<Quaternion>({0, 1, 0}); })},
        {"a walk whose blends of four turn about x and about y",
         runOf(8, [](int bone) { return Sampled<Quaternion>(bone < 4 ? Vector3{1, 0, 0} : Vector3{0, 1, 0}); })},
    };
    for (const auto& [what, run] : runs) {
        ExpectRunSteppedAsPosed(run.first, run.second, what);
    }
    // Its last key held for a while before it loops: a step past that key is none within the keys' spans.
    const auto [tracks, turned] = runOf(6, [](int) { return Sampled<Quaternion>({1, 0, 0}); });
    ExpectRunSteppedAsPosed(tracks, turned, "a walk that lasts a while after its last key", 1.5f);
}

TEST(RigTest, ARunWhoseBoneTheRigLetGoOfWhileBindingAnotherClipLeavesItAsTheGeneralWayDoes) {
    // A walk stepped and posed at once on one model, and posed at its time on the other. A bone of both is destroyed,
    // and each rig lets go of it while it binds another clip, with no pose between: the walk's next steps leave that
    // bone as the general way leaves it, and pose the rest to the bit.
    std::vector<NodeTrack> tracks = {{.path = "Root", .position = Sampled<Vector3>({1, 0, 2})}};
    std::vector<std::string> names;
    for (int bone = 0; bone < 6; ++bone) {
        names.push_back("Bone" + std::to_string(bone));
        tracks.push_back({.path = "Root/" + names.back(), .rotation = Sampled<Quaternion>({1, 0, 0})});
    }
    const auto clip = Make<AnimationClip>(ClipData{.nodes = tracks, .loop = true, .rootMotion = "Root"});
    // Another clip of a bone of the walk's, which the rig asks for as it binds it.
    const auto other = Make<AnimationClip>(
        ClipData{.nodes = {{.path = "Root/Bone0", .position = Sampled<Vector3>({0, 1, 0})}}, .loop = true});
    SteppedBesidePosed both(clip, names);
    constexpr std::size_t GONE = 3;
    std::array<Ptr<Transform>, 2> gone;
    std::array<Rig::Binding, 2> otherBindings;
    for (int step = 0; step < 40; ++step) {
        if (step == 10) {
            for (std::size_t model = 0; model < 2; ++model) {
                gone[model] = Ptr<Transform>(both.bones[model][GONE].Get());
                DestroyImmediately(both.bones[model][GONE]->GetSceneObject());
            }
            both.stepping.Bind(both.models[0]->GetTransform(), *other, otherBindings[0]);
            both.posing.Bind(both.models[1]->GetTransform(), *other, otherBindings[1]);
        }
        const std::string where = both.Step(1 / 60.0f, "step " + std::to_string(step));
        for (std::size_t bone = 0; bone < both.bones[0].size(); ++bone) {
            if (bone == GONE && gone[0])
                EXPECT_EQ(PoseBitsOf(*gone[0]), PoseBitsOf(*gone[1])) << where << ", the bone let go of";
            else
                EXPECT_EQ(PoseBitsOf(*both.bones[0][bone], true), PoseBitsOf(*both.bones[1][bone], true))
                    << where << ", bone " << bone;
        }
    }
}

TEST_F(AnimatorTest, BonesTurnedAtSharedTimesArePosedToTheBitAsEachTrackSamplesIt) {
    // Ten bones turned at the same times, more than two blends of four, and fewer, the last one to four of them
    // blended together or alone: keys that turn more than half a turn from the one before in the first four and in the
    // last two, keys far apart in the second four, and a bone the model lacks until it is made.
    std::vector<NodeTrack> turning;
    std::vector<Handle<Transform>> bones;
    for (int bone = 0; bone < 10; ++bone) {
        const std::string name = bone == 6 ? "Gone" : "Bone" + std::to_string(bone);
        KeyTrack<Quaternion> keys = Sampled<Quaternion>({static_cast<float>(bone % 3), 1, static_cast<float>(bone)});
        for (std::size_t key = 0; key < keys.values.size(); ++key) {
            Quaternion& value = keys.values[key];
            if (bone == 5)
                value = Quaternion::Euler(static_cast<float>(key) * 50, 20, static_cast<float>(key) * 3);
            if ((bone == 1 || bone == 8 || bone == 9) && key % 2 == 1)
                value = Quaternion(-value.x, -value.y, -value.z, -value.w);
        }
        turning.push_back({.path = name, .rotation = keys});
        bones.push_back(SceneObject::Create(name == "Gone" ? "Elsewhere" : name, body->GetTransform())->GetTransform());
    }
    body->SetActive(false);
    const Handle<Transform> elsewhere = bones[6];
    const auto expectElsewhereUnturned = [&] { EXPECT_EQ(elsewhere->LocalRotation(), Quaternion::Identity()); };
    for (const bool isEveryBoneThere : {false, true}) {
        if (isEveryBoneThere)
            bones[6] = SceneObject::Create("Gone", body->GetTransform())->GetTransform();
        for (const std::size_t count : {10, 9, 8, 7, 5, 3, 2}) {
            const auto clip = Make<AnimationClip>(
                ClipData{.nodes = std::vector<NodeTrack>(turning.begin(), turning.begin() + count), .loop = true});
            std::vector<Handle<Transform>> posed(bones.begin(), bones.begin() + static_cast<std::ptrdiff_t>(count));
            if (count > 6 && !isEveryBoneThere)
                posed[6] = {};
            ExpectTurnsPosedToTheBit(*animator, clip, posed,
                                     std::to_string(count) + " bones" + (isEveryBoneThere ? ", every one there" : ""),
                                     expectElsewhereUnturned);
        }
    }
}

TEST_F(AnimatorTest, BonesPosedAtSharedTimesArePlacedByTheirNewTurnsWhetherTheirPlacementsWereWorkedOutOrNot) {
    // A chain of six bones, each under the one before and each with a tip beside its child, turned at the same times:
    // a blend of four and one of two; two of them moved too, and a bone beside the chain that is only moved. After each
    // pose they are placed as a copy of them turned and moved by the setters is, to the bit, whether they were placed
    // before the pose or left stale by the pose before it.
    constexpr int BONES = 7;
    constexpr int SLIDER = 6;
    std::vector<NodeTrack> turning;
    std::vector<Handle<Transform>> posed;
    std::vector<Handle<Transform>> copied;
    std::vector<Handle<Transform>> tips;
    std::vector<Handle<Transform>> copiedTips;
    const Handle<Transform> copy = SceneObject::Create("Copy")->GetTransform();
    std::string path;
    for (int bone = 0; bone < BONES; ++bone) {
        const bool isSlider = bone == SLIDER;
        const std::string name = isSlider ? "Slider" : "Bone" + std::to_string(bone);
        path = isSlider ? name : path + (bone == 0 ? "" : "/") + name;
        turning.push_back({.path = path});
        if (!isSlider)
            turning.back().rotation = Sampled<Quaternion>({static_cast<float>(bone % 2), 1, static_cast<float>(bone)});
        if (bone == 2 || bone == 4 || isSlider)
            turning.back().position = Sampled<Vector3>({0.1f, 0.5f, static_cast<float>(bone) * 0.05f});
        for (const bool isCopy : {false, true}) {
            const bool isTop = bone == 0 || isSlider;
            const Handle<Transform> above =
                isCopy ? (isTop ? copy : copied.back()) : (isTop ? body->GetTransform() : posed.back());
            const Handle<Transform> made = SceneObject::Create(name, above)->GetTransform();
            made->SetLocalPosition({0, 0.5f, 0});
            const Handle<Transform> tip = SceneObject::Create("Tip", made)->GetTransform();
            tip->SetLocalPosition({0.25f, 0, 0.1f});
            (isCopy ? copied : posed).push_back(made);
            (isCopy ? copiedTips : tips).push_back(tip);
        }
    }
    body->SetActive(false);
    const auto clip = Make<AnimationClip>(ClipData{.nodes = turning, .loop = true});
    const auto mixer = animator->PlayClip(clip);
    using Bits = std::array<std::uint32_t, 3>;
    double time = 0;
    for (const bool isPlacedBefore : {false, true, true, false}) {
        for (const float step : {1 / 60.0f, 0.01f, 1 / 30.0f, 0.25f, -0.3f, 0.9f}) {
            // Each check below places the chain; a pose before the next one leaves it stale for that one.
            if (!isPlacedBefore) {
                constexpr float nudge = 0.005f;
                time += nudge;
                mixer->Evaluate(nudge);
            }
            time += step;
            mixer->Evaluate(step);
            const float at = clip->LocalTime(time);
            for (int bone = 0; bone < BONES; ++bone) {
                const NodeTrack& track = clip->NodeTracks()[bone];
                if (!track.rotation.IsEmpty())
                    copied[bone]->SetLocalUnitRotation(track.rotation.Sample(at));
                if (!track.position.IsEmpty())
                    copied[bone]->SetLocalPosition(track.position.Sample(at));
            }
            for (int bone = 0; bone < BONES; ++bone) {
                const std::string where = "bone " + std::to_string(bone) + " at " + std::to_string(at) +
                                          (isPlacedBefore ? ", placed before the pose" : ", left stale by a pose");
                EXPECT_EQ(std::bit_cast<Bits>(tips[bone]->Position()),
                          std::bit_cast<Bits>(copiedTips[bone]->Position()))
                    << where;
                EXPECT_EQ(std::bit_cast<Bits>(posed[bone]->Position()), std::bit_cast<Bits>(copied[bone]->Position()))
                    << where;
            }
        }
    }
    mixer->Destroy();
}

TEST_F(AnimatorTest, BonesFoundUnturnedAndThenTurnedByAPoseArePlacedByTheirTurns) {
    // A chain of bones left unturned between poses, which a ball's walk from the tips finds so while they are stale,
    // or their placement while they are placed, and which the next pose turns at shared times: they are placed as a
    // copy turned by the setters is, to the bit.
    constexpr int BONES = 3;
    std::vector<NodeTrack> turning;
    std::vector<Handle<Transform>> posed;
    std::vector<Handle<Transform>> copied;
    const Handle<Transform> copy = SceneObject::Create("Copy")->GetTransform();
    std::string path;
    for (int bone = 0; bone < BONES; ++bone) {
        const std::string name = "Bone" + std::to_string(bone);
        path += (bone == 0 ? "" : "/") + name;
        turning.push_back({.path = path, .rotation = Sampled<Quaternion>({1, static_cast<float>(bone), 0.5f})});
        for (const bool isCopy : {false, true}) {
            const Handle<Transform> above =
                bone == 0 ? (isCopy ? copy : body->GetTransform()) : (isCopy ? copied.back() : posed.back());
            const Handle<Transform> made = SceneObject::Create(name, above)->GetTransform();
            made->SetLocalPosition({0, 0.5f, 0.1f});
            (isCopy ? copied : posed).push_back(made);
        }
    }
    body->SetActive(false);
    const auto clip = Make<AnimationClip>(ClipData{.nodes = turning, .loop = true});
    const auto mixer = animator->PlayClip(clip);
    using Bits = std::array<std::uint32_t, 3>;
    double time = 0;
    for (const bool isPlacedBefore : {false, true}) {
        for (const float step : {1 / 60.0f, 0.25f, 0.6f}) {
            for (const Handle<Transform>& bone : posed)
                bone->SetLocalUnitRotation(Quaternion::Identity());
            if (isPlacedBefore)
                (void)posed.back()->Position();
            else
                (void)posed.back()->BallAround(Vector3::Zero());
            time += step;
            mixer->Evaluate(step);
            const float at = clip->LocalTime(time);
            for (int bone = 0; bone < BONES; ++bone)
                copied[bone]->SetLocalUnitRotation(clip->NodeTracks()[bone].rotation.Sample(at));
            for (int bone = 0; bone < BONES; ++bone)
                EXPECT_EQ(std::bit_cast<Bits>(posed[bone]->Position()), std::bit_cast<Bits>(copied[bone]->Position()))
                    << "bone " << bone << " at " << at
                    << (isPlacedBefore ? ", placed before the pose" : ", walked before the pose");
        }
    }
    mixer->Destroy();
}

TEST_F(AnimatorTest, BonesTurnedAboutOneAxisArePosedToTheBitAsEachTrackSamplesIt) {
    // Bones turned at the same times about one axis each, so that the other two parts of their keys are zeros: of
    // either sign, turned more than half a turn from the key before so that the later key's zeros blend negated, both
    // zeros negative, keys far apart, and bones about different axes blended together; and among bones whose zeros
    // would blend as zeros, one whose every other key is endless, as a damaged file can give, which the key's
    // normalisation leaves with zeros beside a part that is not a number, so that its blends give no zero.
    enum Zeros {
        POSITIVE,
        NEGATIVE_AT_ODD_KEYS,
        NEGATIVE,
        FLIPPED_AT_ODD_KEYS,
        ENDLESS_AT_ODD_KEYS
    };
    struct Bone {
        Vector3 axis;
        Zeros zeros;
        float degreesPerKey;
    };
    const auto keysOf = [](const Bone& bone) {
        KeyTrack<Quaternion> keys{};
        for (int key = 0; key <= 30; ++key) {
            keys.times.push_back(static_cast<float>(key) / 30);
            Quaternion value = Quaternion::AngleAxis(
                bone.degreesPerKey * static_cast<float>(key) + static_cast<float>(key * key) * 0.01f, bone.axis);
            std::array<float*, 3> parts = {&value.x, &value.y, &value.z};
            for (std::size_t part = 0; part < parts.size(); ++part) {
                if (bone.axis[static_cast<int>(part)] != 0)
                    continue;
                const bool isNegative = bone.zeros == NEGATIVE || (bone.zeros == NEGATIVE_AT_ODD_KEYS && key % 2 == 1);
                *parts[part] = isNegative ? -0.0f : 0.0f;
            }
            if (bone.zeros == FLIPPED_AT_ODD_KEYS && key % 2 == 1)
                value = Quaternion(-value.x, -value.y, -value.z, -value.w);
            if (bone.zeros == ENDLESS_AT_ODD_KEYS && key % 2 == 1)
                value.w = std::numeric_limits<float>::infinity();
            keys.values.push_back(value);
        }
        return keys;
    };
    const Vector3 x{1, 0, 0};
    const Vector3 y{0, 1, 0};
    const Vector3 z{0, 0, 1};
    const std::vector<std::vector<Bone>> clips = {
        {{x, POSITIVE, 2}, {x, POSITIVE, -3}, {x, POSITIVE, 1}, {x, POSITIVE, 4}, {x, POSITIVE, -2}, {x, POSITIVE, 3}},
        {{y, NEGATIVE_AT_ODD_KEYS, 2}, {y, POSITIVE, 1}, {y, NEGATIVE, 3}, {y, NEGATIVE_AT_ODD_KEYS, -1}},
        {{z, FLIPPED_AT_ODD_KEYS, 2},
         {z, FLIPPED_AT_ODD_KEYS, -1},
         {z, POSITIVE, 1},
         {z, NEGATIVE, 2},
         {z, NEGATIVE, 1}},
        {{x, POSITIVE, 2}, {x, POSITIVE, 50}, {x, FLIPPED_AT_ODD_KEYS, 1}, {x, NEGATIVE, -2}},
        {{x, POSITIVE, 2}, {y, POSITIVE, 1}, {z, POSITIVE, 3}, {x, NEGATIVE, 1}, {{1, 1, 0}, POSITIVE, 2}},
        {{x, POSITIVE, 2}, {x, ENDLESS_AT_ODD_KEYS, 1}, {x, POSITIVE, -1}, {x, POSITIVE, 1}, {x, NEGATIVE, 3}},
    };
    std::vector<Handle<Transform>> bones;
    for (int bone = 0; bone < 6; ++bone)
        bones.push_back(SceneObject::Create("Bone" + std::to_string(bone), body->GetTransform())->GetTransform());
    body->SetActive(false);
    for (std::size_t each = 0; each < clips.size(); ++each) {
        std::vector<NodeTrack> tracks;
        for (const Bone& bone : clips[each])
            tracks.push_back({.path = "Bone" + std::to_string(tracks.size()), .rotation = keysOf(bone)});
        const auto clip = Make<AnimationClip>(ClipData{.nodes = tracks, .loop = true});
        ExpectTurnsPosedToTheBit(*animator, clip, std::span(bones).first(tracks.size()),
                                 "clip " + std::to_string(each));
    }
}

TEST_F(AnimatorTest, BonesThatAClipHoldsStillAreHeldAgainAfterAnythingButItsOwnPoseHasChangedThem) {
    // A clip that holds two bones still, each in all its parts, and turns a third; and another that holds the first
    // two otherwise.
    const Handle<Transform> mid = SceneObject::Create("Mid", body->GetTransform())->GetTransform();
    const Handle<Transform> held = SceneObject::Create("Held", mid)->GetTransform();
    const Handle<Transform> still = SceneObject::Create("Still", body->GetTransform())->GetTransform();
    const Handle<Transform> turned = SceneObject::Create("Turned", body->GetTransform())->GetTransform();
    const auto holding = [](const char* path, float by) {
        return NodeTrack{.path = path,
                         .position = {{0}, {{by, 2 * by, 3}}},
                         .rotation = {{0}, {Quaternion::Euler(by, 20, 0)}},
                         .scale = {{0}, {{1, by, 1}}}};
    };
    const auto clip =
        Make<AnimationClip>(ClipData{.nodes = {holding("Mid/Held", 1),
                                               holding("Still", 2),
                                               {.path = "Turned", .rotation = Sampled<Quaternion>({0, 1, 0})}},
                                     .loop = true});
    const auto other =
        Make<AnimationClip>(ClipData{.nodes = {holding("Mid/Held", 5), holding("Still", 6)}, .loop = true});
    const auto expectHeld = [&](const std::string& what) {
        using Bits = std::array<std::uint32_t, 10>;
        const auto bits = [](const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
            Bits all;
            std::memcpy(all.data(), &position, 12);
            std::memcpy(all.data() + 3, &rotation, 16);
            std::memcpy(all.data() + 7, &scale, 12);
            return all;
        };
        for (const auto& [bone, track] : {std::pair{held, 0}, std::pair{still, 1}}) {
            const NodeTrack& keys = clip->NodeTracks()[static_cast<std::size_t>(track)];
            EXPECT_EQ(bits(bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()),
                      bits(keys.position.Sample(0), keys.rotation.Sample(0), keys.scale.Sample(0)))
                << what << ", " << keys.path;
        }
    };
    body->SetActive(false);

    // Whatever changed a held bone since the clip's last pose, the next one holds it again; nothing else changes it.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"a turn", [&] { held->SetLocalRotation(Quaternion::Euler(0, 0, 45)); }},
        {"a move", [&] { still->SetLocalPosition({9, 9, 9}); }},
        {"a scale", [&] { held->SetLocalScale({3, 3, 3}); }},
        {"a position written behind the setters' backs",
         [&] {
             AnimatedField field(still->GetSceneObject(), "Transform", "m_LocalPosition.y");
             ASSERT_TRUE(field.IsBound());
             field.Set(7);
             field.Announce();
         }},
        {"another clip's pose",
         [&] {
             const auto mixer = animator->PlayClip(other);
             mixer->Evaluate();
             mixer->Destroy();
         }},
        {"a blend of the clip with another",
         [&] {
             const auto mixer = animator->PlayClip(other);
             mixer->Connect(1, Make<ClipInstance>(clip));
             mixer->SetWeight(1, 1);
             mixer->Evaluate();
             mixer->Destroy();
         }},
        {"another animator that holds the bone too",
         [&] {
             const auto mixer = mid->GetSceneObject()->AddComponent<Animator>()->PlayClip(
                 Make<AnimationClip>(ClipData{.nodes = {holding("Held", 8)}}));
             mixer->Evaluate();
             mixer->Destroy();
         }},
    };
    const auto mixer = animator->PlayClip(clip);
    for (const auto& change : changes) {
        for (const float step : {0.0f, 0.02f, 0.5f}) {
            change.change();
            mixer->Evaluate(step);
            expectHeld(change.what);
            EXPECT_EQ(turned->LocalRotation(), clip->NodeTracks()[2].rotation.Sample(mixer->Input(0)->LocalTime()))
                << change.what;
        }
    }
    // Once another animator has held a bone too, the bone's changes are counted for one of them alone: both compare
    // their held bones on every pose.
    for (const float step : {0.0f, 0.02f}) {
        held->SetLocalRotation(Quaternion::Euler(0, 0, 45));
        mixer->Evaluate(step);
        expectHeld("a turn of a bone that two animators hold");
    }

    // A bone whose animator is gone is changed as any other is, and held by the next that comes.
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    const Handle<Transform> lone = SceneObject::Create("Lone", holder->GetTransform())->GetTransform();
    const auto loneClip = Make<AnimationClip>(ClipData{.nodes = {holding("Lone", 4)}});
    for (int animators = 0; animators < 2; ++animators) {
        const Handle<Animator> gone = holder->AddComponent<Animator>();
        gone->PlayClip(loneClip)->Evaluate();
        EXPECT_EQ(lone->LocalScale(), Vector3(1, 4, 1));
        DestroyImmediately(gone);
        lone->SetLocalScale({2, 2, 2});
        lone->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    }
    EXPECT_EQ(lone->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(AnimatorTest, AClipWhoseTracksAreWrittenAgainBindsTheNextModelByItsNewTracks) {
    const auto clip = ArmClip({}, {1, 0, 0});
    animator->PlayClip(clip)->Evaluate();
    // Read again, as a clip reloaded in place is: its only track now moves the leg.
    clip->nodes = {{.path = "Leg", .position = {{0}, {{4, 0, 0}}}}};
    clip->FieldsWritten();
    const Handle<SceneObject> other = SceneObject::Create("Other");
    const Handle<Transform> otherArm = SceneObject::Create("Arm", other->GetTransform())->GetTransform();
    const Handle<Transform> leg = SceneObject::Create("Leg", other->GetTransform())->GetTransform();
    other->AddComponent<Animator>()->PlayClip(clip)->Evaluate();
    EXPECT_TRUE(IsNear(leg->LocalPosition(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(otherArm->LocalPosition(), {})) << "the arm's old track is gone";
}

TEST_F(AnimatorTest, PosesWithUnitRotationsWhateverTheKeysLengthAndKeepsTheMotionOfHeldAndSplineTracks) {
    // Rotation keys of twice unit length; a position held over keys that last until 2; a spline whose values are equal
    // but whose tangents swell it.
    const NodeTrack track{
        .path = "Arm",
        .position = {{0, 1, 2}, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        .rotation = {{0, 1}, {{0, 0, 0, 2}, {0, 2, 0, 0}}},
        .scale = {{0, 1}, {{}, {1, 1, 1}, {2, 2, 2}, {-2, -2, -2}, {1, 1, 1}, {}}, KeyInterpolation::CubicSpline}};
    const auto clip = Make<AnimationClip>(ClipData{.nodes = {track}});
    EXPECT_EQ(clip->Length(), 2);

    animator->PlayClip(clip);
    animator->Advance(0.5f);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(arm->Forward(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(arm->LocalScale(), {1.5f, 1.5f, 1.5f}));
    animator->Advance(1);
    EXPECT_TRUE(IsNear(arm->Right(), {-1, 0, 0}));
    EXPECT_TRUE(IsNear(arm->TransformVector(Vector3::Forward()), {0, 0, -1}));
}

TEST_F(AnimatorTest, ADestroyedBoneIsLeftAloneAndANewOneAtItsPathIsPosedFromTheNextStart) {
    const auto mixer = animator->PlayClip(ArmClip({}, {6, 0, 0}));
    mixer->Evaluate(0.5f);
    const Ptr<Transform> old = arm.Pin();
    DestroyImmediately(arm->GetSceneObject());
    mixer->Evaluate(0.25f);
    EXPECT_TRUE(IsNear(old->LocalPosition(), {3, 0, 0}));

    const Handle<Transform> again = SceneObject::Create("Arm", body->GetTransform())->GetTransform();
    mixer->Evaluate(0.25f);
    EXPECT_TRUE(IsNear(again->LocalPosition(), {}));
    animator->PlayClip(ArmClip({}, {6, 0, 0}))->Evaluate(0.5f);
    EXPECT_TRUE(IsNear(again->LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(IsNear(old->LocalPosition(), {3, 0, 0}));
}

// A clip connected again where it played, or faded into from another play of itself, as a character plays its idle
// again, keeps what binding it found only while binding it afresh would find the same: a bone made anew at a path of
// its tracks, or tracks written again, are found.
TEST_F(AnimatorTest, AClipConnectedAgainPosesWhatABindingAfreshWouldFind) {
    const auto clip = ArmClip({}, {6, 0, 0});
    const auto mixer = animator->PlayClip(clip);
    const auto again = [&](int input, float seconds) {
        mixer->Connect(input, Make<ClipInstance>(clip));
        mixer->SetWeight(input, 1);
        mixer->SetWeight(1 - input, 0);
        mixer->Evaluate(seconds);
    };
    mixer->Evaluate(0.5f);
    again(0, 0.25f);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {1.5f, 0, 0})) << "the same bone, from the clip's start";
    again(1, 0.5f);
    EXPECT_TRUE(IsNear(arm->LocalPosition(), {3, 0, 0})) << "through the other input";

    const Ptr<Transform> old = arm.Pin();
    DestroyImmediately(arm->GetSceneObject());
    const Handle<Transform> newArm = SceneObject::Create("Arm", body->GetTransform())->GetTransform();
    again(0, 0.5f);
    EXPECT_TRUE(IsNear(newArm->LocalPosition(), {3, 0, 0})) << "the bone made anew at the track's path";
    EXPECT_TRUE(IsNear(old->LocalPosition(), {3, 0, 0}));
    again(1, 0.25f);
    EXPECT_TRUE(IsNear(newArm->LocalPosition(), {1.5f, 0, 0})) << "and through the other input";

    const Handle<Transform> leg = SceneObject::Create("Leg", body->GetTransform())->GetTransform();
    clip->nodes = {{.path = "Leg", .position = {{0}, {{4, 0, 0}}}}};
    clip->FieldsWritten();
    again(0, 0);
    EXPECT_TRUE(IsNear(leg->LocalPosition(), {4, 0, 0})) << "the tracks written again";
    EXPECT_TRUE(IsNear(newArm->LocalPosition(), {1.5f, 0, 0})) << "the arm's old track is gone";
}

TEST_F(AnimatorTest, DrivesFieldsAndNamedFloats) {
    const Curve ramp = Curve::Linear(0, 0, 1, 1);
    Testing::ExpectWarning("AnimatedLamp.wrong");
    const auto mixer = animator->PlayClip(
        Make<AnimationClip>(ClipData{.fields = {{"", "AnimatedLamp", "glow.y", ramp},
                                                {"", "AnimatedLamp", "isLit", ramp},
                                                {"", "AnimatedLamp", "wrong", ramp},
                                                {"Arm", "SceneObject", "active", ramp},
                                                {"Arm", "Transform", "angles.z", Curve::Linear(0, 0, 1, 360)},
                                                {"", "", "eye_u", ramp}}}));
    float eye = 0;
    mixer->onEvaluated.Add([&] { eye = animator->GetFloat("eye_u"); });

    mixer->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(lamp->glow.y, 0.25f);
    EXPECT_FLOAT_EQ(eye, 0.25f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_FALSE(lamp->isLit || arm->GetSceneObject()->IsActiveSelf());
    mixer->Evaluate(0);
    EXPECT_EQ(lamp->writes, 1);
    mixer->Evaluate(0.5f);
    EXPECT_TRUE(lamp->isLit && arm->GetSceneObject()->IsActiveSelf());

    DestroyImmediately(arm->GetSceneObject());
    DestroyImmediately(lamp);
    mixer->Evaluate(0.1f);
}

// A notice of the fields that a clip played alone writes may let go of the mixer that plays it: the mixer, which its
// animator alone held, lives until its evaluation is over.
TEST_F(AnimatorTest, AMixerLetGoOfByItsFieldsNoticeLivesThroughItsEvaluation) {
    const auto switcher = body->AddComponent<Switcher>();
    switcher->next = ArmClip({}, {1, 0, 0});
    switcher->mixer =
        animator
            ->PlayClip(Make<AnimationClip>(ClipData{.fields = {{"", "Switcher", "level", Curve::Linear(0, 0, 1, 1)}}}))
            .Get();
    AnimationMixer* const mixer = switcher->mixer;
    mixer->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(switcher->level, 0.5f);
    EXPECT_EQ(switcher->mixer, nullptr) << "the notice let go of the mixer";
}

TEST_F(AnimatorTest, AComponentHearsOnceAfterAllItsAnimatedFieldsAreWritten) {
    const auto mixer = animator->PlayClip(
        Make<AnimationClip>(ClipData{.fields = {{"", "AnimatedLamp", "glow.x", Curve::Linear(0, 0, 1, 1)},
                                                {"", "AnimatedLamp", "glow.y", Curve::Linear(0, 0, 1, 2)},
                                                {"Arm", "SceneObject", "active", Curve::Linear(0, 0, 1, 1)}}}));

    mixer->Evaluate(0.5f);
    EXPECT_EQ(lamp->animations, 1);
    // Both fields were already written when it heard.
    EXPECT_FLOAT_EQ(lamp->glowWhenAnimated.x, 0.5f);
    EXPECT_FLOAT_EQ(lamp->glowWhenAnimated.y, 1);
    // The same values again are applied again, and heard again.
    mixer->Evaluate(0.5f);
    EXPECT_EQ(lamp->animations, 2);

    // An object's activity is no component's field: the arm has nobody to tell.
    EXPECT_TRUE(arm->GetSceneObject()->IsActiveSelf());
}

TEST_F(AnimatorTest, RaisesEachPassedEventOnce) {
    struct Case {
        bool loop;
        double start;
        std::vector<float> steps;
        std::string heard;
    };
    for (const Case& test : std::vector<Case>{{false, 0, {0, 0.5f, 0.25f, 5, 1}, "abc"},
                                              {false, 1, {-0.5f, -2}, "cba"},
                                              {false, 0.75, {0, 1}, "c"},
                                              {true, 0, {1, 0.5f, 1.25f}, "abcabcab"},
                                              {true, 1, {-1, -0.5f}, "cbacb"}}) {
        lamp->heard.clear();
        const auto mixer = animator->PlayClip(TalkingClip(test.loop));
        mixer->Input(0)->SetTime(test.start);
        for (const float step : test.steps) {
            mixer->Evaluate(step);
        }
        EXPECT_EQ(lamp->heard, test.heard);
    }
}

TEST_F(AnimatorTest, SeeksWithOrWithoutEvents) {
    const auto mixer = animator->PlayClip(TalkingClip(false));
    mixer->Input(0)->SetTimeRaisingEvents(0.5);
    mixer->Evaluate();
    mixer->Input(0)->SetTime(1);
    mixer->Evaluate();
    EXPECT_EQ(lamp->heard, "ab");
}

TEST_F(AnimatorTest, RootMotionAddsUpOverWrapsInWorldSpace) {
    body->GetTransform()->SetEulerAngles({0, 90, 0});
    body->GetTransform()->SetLocalScale({3, 3, 3});
    const auto mixer = animator->PlayClip(Stride(0));
    for (const float step : {0.7f, 0.7f, 2.6f, -1.5f}) {
        animator->Advance(step);
    }
    EXPECT_TRUE(IsNear(body->GetTransform()->Position(), {15, 0, 0}));
    EXPECT_EQ(arm->LocalPosition(), Vector3(0, 1, 0));

    mixer->Input(0)->SetTime(40.5);
    animator->Advance(0);
    EXPECT_EQ(animator->DeltaPosition(), Vector3::Zero());
}

TEST_F(AnimatorTest, AClipThatAloneCountsMovesTheRootAsItsMotionBlendedFromNoneAndJoinedToNoneToTheBit) {
    // Turns either way, past a half turn, and none; stepped on and back, so that parts of the motion are zeros of
    // either sign; at any weight, the least one too, with the other input silent or empty.
    DestroyImmediately(lamp);
    using Bits = std::array<std::uint32_t, 4>;
    using PlaceBits = std::array<std::uint32_t, 3>;
    for (const auto [yaw, weight] :
         {std::pair{90.0f, 0.3f}, {-170.0f, 1.0f}, {181.0f, 0.3f}, {0.0f, 1e-40f}, {359.0f, 7.0f}}) {
        const Ptr<AnimationClip> stride = Stride(yaw);
        const auto mixer = animator->PlayClip(stride);
        mixer->SetWeight(0, weight);
        for (const bool withOther : {false, true}) {
            if (withOther)
                mixer->Connect(1, Make<ClipInstance>(Stride(45)));
            double time = mixer->Input(0)->Time();
            for (const float step : {0.25f, 0.4f, -0.3f, 0.9f, -1.1f}) {
                const RootDelta own = stride->RootMotionBetween(time, time + step);
                time += step;
                animator->Advance(step);
                const RootDelta blended{Vector3::Lerp({}, own.position, 1), Quaternion::Lerp({}, own.rotation, 1)};
                const RootDelta expected = RootDelta{}.Then(blended);
                const Vector3 moved = expected.position == Vector3::Zero()
                                          ? expected.position
                                          : body->GetTransform()->TransformVector(expected.position);
                const std::string where = std::to_string(yaw) + " degrees, step " + std::to_string(step) +
                                          (withOther ? ", beside a silent input" : ", alone");
                EXPECT_EQ(std::bit_cast<Bits>(animator->DeltaRotation()), std::bit_cast<Bits>(expected.rotation))
                    << where;
                EXPECT_EQ(std::bit_cast<PlaceBits>(animator->DeltaPosition()), std::bit_cast<PlaceBits>(moved))
                    << where;
            }
        }
        mixer->Destroy();
    }
}

TEST_F(AnimatorTest, AHeldRootMovesTheAnimatorAsTheMotionBetweenItsTwoPosesMovesItToTheBit) {
    // A root that holds still on one axis and goes back and forth on another, so that parts of its movement are zeros.
    DestroyImmediately(lamp);
    using PlaceBits = std::array<std::uint32_t, 3>;
    const std::vector<float> times = {0, 0.25f, 0.5f, 0.75f, 1};
    const std::vector<Vector3> places = {{0, 0, 0}, {0.3f, 0, 0.5f}, {0.3f, 0, -0.25f}, {-0.1f, 0, 1}, {0, 0, 2}};
    for (const std::vector<Quaternion>& turn : {std::vector<Quaternion>{}, {Quaternion::Euler(10, -35, 3)}}) {
        const NodeTrack root{
            .path = "Root", .position = {times, places}, .rotation = {std::vector<float>(turn.size(), 0.5f), turn}};
        const auto walk = Make<AnimationClip>(ClipData{.nodes = {root}, .loop = true, .rootMotion = "Root"});
        const Quaternion first = turn.empty() ? Quaternion() : turn[0].Normalized();
        const Quaternion held = first * first.Inverse();
        const auto mixer = animator->PlayClip(walk);
        double time = 0;
        for (const float step : {0.1f, 0.2f, 0.15f, 0.3f, 0.05f}) {
            const auto poseAt = [&](double at) { return RootDelta{root.position.Sample(walk->LocalTime(at)), held}; };
            const RootDelta own = poseAt(time).Reversed().Then(poseAt(time + step));
            time += step;
            animator->Advance(step);
            const RootDelta blended{Vector3::Lerp({}, own.position, 1), Quaternion::Lerp({}, own.rotation, 1)};
            const Vector3 expected = body->GetTransform()->TransformVector(RootDelta{}.Then(blended).position);
            EXPECT_EQ(std::bit_cast<PlaceBits>(animator->DeltaPosition()), std::bit_cast<PlaceBits>(expected))
                << turn.size() << " keys, to " << time;
        }
        mixer->Destroy();
    }
}

TEST_F(AnimatorTest, TurningRootMotionWalksASquareAtAnyFrameRate) {
    animator->PlayClip(Stride(90));
    Testing::RunFrames(120);
    EXPECT_TRUE(IsNear(body->GetTransform()->Position(), {2, 0, 2}));
    animator->Advance(2);
    EXPECT_TRUE(IsNear(body->GetTransform()->Position(), {}));
    EXPECT_TRUE(IsNear(body->GetTransform()->Forward(), Vector3::Forward()));
}

TEST_F(AnimatorTest, RootMotionMovesTheTransformThatTookTheOldOnesPlace) {
    animator->PlayClip(Stride(0));
    Testing::RunFrames();
    // The object becomes a UI element; its old transform is freed after the frame.
    const Handle<RectTransform> rect = RectTransform::Of(*body);
    rect->SetEulerAngles({0, 90, 0});
    Testing::RunFrames();
    const Vector3 before = rect->Position();
    animator->Advance(0.25f);
    EXPECT_TRUE(IsNear(rect->Position() - before, {0.5f, 0, 0})) << "forward is the new transform's";
}

TEST_F(AnimatorTest, EnabledListenersHearEveryFrameAndNothingElseMovesTheObject) {
    Testing::RunFrames(3);
    lamp->SetEnabled(false);
    animator->PlayClip(Stride(0));
    Testing::RunFrames(3);
    EXPECT_EQ(lamp->rootMotions, 3);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3::Zero());
}

TEST_F(AnimatorTest, AListenerThatAddsOrRemovesListenersLeavesEachOtherToHearOncePerFrame) {
    const Handle<SceneObject> walker = SceneObject::Create("Walker");
    const Handle<AnimatedLamp> first = walker->AddComponent<AnimatedLamp>();
    const Handle<Keeper> keeper = walker->AddComponent<Keeper>();
    const Handle<AnimatedLamp> last = walker->AddComponent<AnimatedLamp>();
    keeper->removed = last;
    walker->AddComponent<Animator>()->PlayClip(Stride(0));

    Testing::RunFrames(2);
    EXPECT_EQ(first->rootMotions, 2);
    EXPECT_EQ(keeper->heard, 2);
    EXPECT_EQ(last->rootMotions, 2);
    ASSERT_TRUE(keeper->added);
    EXPECT_EQ(keeper->added->rootMotions, 2) << "it hears in the frame that adds it, as it comes after the keeper";
    const Ptr<AnimatedLamp> removed = last.Pin();
    Testing::RunFrames(2);
    EXPECT_EQ(first->rootMotions, 4);
    EXPECT_EQ(keeper->heard, 4);
    EXPECT_EQ(removed->rootMotions, 2);
    EXPECT_EQ(keeper->added->rootMotions, 4);
}

TEST_F(AnimatorTest, AListenerAloneThatAddsListenersLeavesThemToHearInTheSameFrame) {
    const Handle<SceneObject> walker = SceneObject::Create("Walker");
    const Handle<Keeper> keeper = walker->AddComponent<Keeper>();
    walker->AddComponent<Animator>()->PlayClip(Stride(0));

    Testing::RunFrames(2);
    EXPECT_EQ(keeper->heard, 2);
    ASSERT_TRUE(keeper->added);
    EXPECT_EQ(keeper->added->rootMotions, 2) << "it hears in the frame that adds it, as it comes after the keeper";
    keeper->SetEnabled(false);
    Testing::RunFrames(2);
    EXPECT_EQ(keeper->heard, 2);
    EXPECT_EQ(keeper->added->rootMotions, 4);
}

/// Holds the lines that a listener elsewhere names for its root motion, as an actor does for the handler on its model.
struct LineHolder : Component {
    PrefetchBatch lines{};
};

VELK_REGISTER(LineHolder) {}

struct LineLender : Component, IRootMotionListener {
    void WhenRootMoved() override { ++heard; }
    const PrefetchBatch* RootMotionLines() const override { return holder ? &holder->lines : nullptr; }
    Handle<LineHolder> holder;
    int heard = 0;
};

VELK_REGISTER(LineLender) {}

TEST_F(AnimatorTest, ListenersWhoseLinesLieInAnObjectDestroyedMeanwhileAreStillHeard) {
    // Enough animators that the frame's pass asks for the lines of those ahead of the one it runs.
    std::vector<Handle<LineLender>> lenders;
    std::vector<Handle<SceneObject>> holders;
    for (int each = 0; each < 5; ++each) {
        const Handle<SceneObject> walker = SceneObject::Create("Walker");
        SceneObject::Create("Arm", walker->GetTransform());
        holders.push_back(SceneObject::Create("Holder"));
        const Handle<LineLender> lender = walker->AddComponent<LineLender>();
        lender->holder = holders.back()->AddComponent<LineHolder>();
        lender->holder->lines.fill(lender.Get());
        lenders.push_back(lender);
        walker->AddComponent<Animator>()->PlayClip(Stride(0));
    }
    Testing::RunFrames(2);
    // The holders go with their objects, which changes no object's list of components; the lines they held are
    // freed, and no animator may read them any more.
    for (const Handle<SceneObject>& holder : holders)
        DestroyImmediately(holder);
    Testing::RunFrames(3);
    for (const Handle<LineLender>& lender : lenders)
        EXPECT_EQ(lender->heard, 5);
}

TEST_F(AnimatorTest, WithNothingToDoItRestsUntilAMixerPlaysARootMovesOrStatesOrAListenerCome) {
    const Handle<SceneObject> prop = SceneObject::Create("Prop");
    const Handle<Transform> lid = SceneObject::Create("Arm", prop->GetTransform())->GetTransform();
    const Handle<Animator> idle = prop->AddComponent<Animator>();
    // Whether it rests, which its animation step's own pause must tell too.
    const auto rests = [](const Animator& each) {
        EXPECT_EQ(each.IsResting(), IsStepPaused(each, ComponentStep::Animation));
        return each.IsResting();
    };
    const Ptr<AnimationMixer> opening = idle->CreateMixer();
    opening->Connect(0, Make<ClipInstance>(ArmClip({}, {6, 0, 0})));
    opening->SetWeight(0, 1);
    Testing::RunFrames();
    EXPECT_TRUE(rests(*idle));
    EXPECT_FALSE(rests(*animator)) << "the lamp hears it";

    opening->Play();
    Testing::RunFrames(30);
    EXPECT_TRUE(IsNear(lid->LocalPosition(), {3, 0, 0}));
    opening->Stop();
    Testing::RunFrames();
    EXPECT_TRUE(rests(*idle));
    // Disabled and enabled again, it rests still, and a mixer's play wakes it as before.
    idle->SetEnabled(false);
    idle->SetEnabled(true);
    Testing::RunFrames();
    EXPECT_TRUE(rests(*idle));
    opening->Play();
    EXPECT_FALSE(rests(*idle));
    Testing::RunFrames();
    EXPECT_TRUE(IsNear(lid->LocalPosition(), {3.1f, 0, 0}));
    opening->Stop();
    Testing::RunFrames();
    EXPECT_TRUE(rests(*idle));

    // An evaluation by hand hands its root motion over in the next frame, and then it rests again.
    const Ptr<AnimationMixer> walking = idle->CreateMixer();
    walking->Connect(0, Make<ClipInstance>(Stride(0)));
    walking->SetWeight(0, 1);
    walking->Evaluate(0.5f);
    Testing::RunFrames();
    EXPECT_TRUE(IsNear(idle->DeltaPosition(), {0, 0, 1}));
    Testing::RunFrames();
    EXPECT_EQ(idle->DeltaPosition(), Vector3::Zero());
    EXPECT_TRUE(rests(*idle));

    const auto states = Make<AnimatorStates>();
    states->states = {{"Shut", ArmClip({1, 0, 0}, {1, 0, 0})}};
    idle->SetStates(states);
    Testing::RunFrames();
    EXPECT_TRUE(idle->CurrentState().IsName("Shut"));
    EXPECT_EQ(lid->LocalPosition().x, 1);
    idle->SetStates(nullptr);
    Testing::RunFrames();
    EXPECT_TRUE(rests(*idle));

    // A listener that comes hears every frame from the next one on.
    const Handle<AnimatedLamp> late = prop->AddComponent<AnimatedLamp>();
    Testing::RunFrames(3);
    EXPECT_EQ(late->rootMotions, 3);
    EXPECT_FALSE(rests(*idle));
}

TEST_F(AnimatorTest, StatesFollowTriggersAndTheEndOfClips) {
    const auto states = Make<AnimatorStates>();
    states->states = {{"Closed", ArmClip({}, {})}, {"Opening", ArmClip({4, 0, 0}, {4, 0, 0})}, {"Opened", nullptr}};
    states->transitions = {{.to = "Opening", .trigger = "Open", .fadeTime = 0.5f}, {.from = "Opening", .to = "Opened"}};
    animator->SetStates(states);
    animator->Advance(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Closed"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 2);

    animator->SetTrigger("Open");
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2);
    for (int step = 0; step < 3; ++step) {
        animator->Advance(1);
    }
    EXPECT_TRUE(animator->CurrentState().IsName("Opened"));
    EXPECT_EQ(arm->LocalPosition().x, 4);

    animator->Play("Closed");
    animator->Advance(0);
    EXPECT_EQ(arm->LocalPosition().x, 0);
}

} // namespace
} // namespace Engine
