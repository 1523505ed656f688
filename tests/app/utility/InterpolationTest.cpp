/*
 * Checks interpolators by advancing them in chosen steps and comparing the value with one worked
 * out by hand. Float, angle and colour interpolators are updated directly, whereas the transform
 * interpolator runs as a component and advances with the frames.
 */
#include "app/utility/interpolation/Hermite.h"
#include "app/utility/interpolation/TransformInterpolator.h"
#include "support/engine/Frames.h"

namespace Velk {

namespace {

TEST(Interpolator, LoopModesWrapTheTime) {
    using enum Interpolator::LOOP;
    // Each row lists time steps and the values expected after them, over a duration of 1. PINGPONG
    // reaches 1.25, 2.25 and 2.5, which fold back to 0.75, 0.25 and 0.5.
    const std::tuple<Interpolator::LOOP, std::vector<float>, std::vector<float>> cases[] = {
        {NONE, {0.4f, 0.4f, 0.4f}, {0.4f, 0.8f, 1}},
        {REPETE, {0.75f, 0.75f, 0.75f}, {0.75f, 0.5f, 0.25f}},
        {PINGPONG, {1.25f, 1, 0.25f}, {0.75f, 0.25f, 0.5f}},
    };
    for (const auto& [loop, steps, values] : cases) {
        FloatInterpolator interpolator;
        interpolator.loopType = loop;
        interpolator.Set(1, 0, 1, Curves::easeLinear);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            interpolator.Update(steps[step]);
            EXPECT_NEAR(interpolator.Get(), values[step], 1e-5f);
        }
        EXPECT_EQ(interpolator.IsPlaying(), loop != NONE);
        interpolator.Set(7);
        EXPECT_EQ(interpolator.Update(), 7);
    }
}

TEST(Interpolator, AnglesTakeTheShortWayAndOnlyColoursClamp) {
    AngleVector3Interpolator angles;
    // From 350 the short way to 10 leads up to 370, so halfway is 360, and it is not wrapped to 0.
    // The offset of 5 counts in full at that moment.
    angles.Set(1, {350, 0, 0}, {10, 0, 0}, {}, {0, 5, 0}, Curves::arcHalfCurve);
    angles.Update(0.5f);
    EXPECT_EQ(angles.Get(), Vector3(360, 5, 0));

    ColorInterpolator color;
    // A constant curve of 2 overshoots: red would be 2 and green -1, which are clamped to 1 and 0,
    // while blue reaches 0.25 * 2 = 0.5.
    color.Set(1, Color(0, 1, 0), Color(1, 0, 0.25f), Curve::Constant(0, 1, 2));
    color.Update(0.5f);
    EXPECT_EQ(color.Get(), Color(1, 0, 0.5f));
}

TEST(Curves, HaveTheirShapes) {
    EXPECT_NEAR(Curves::sinCurve.Evaluate(0), 0, 1e-5f);
    EXPECT_NEAR(Curves::sinCurve.Evaluate(1.25f), 1, 1e-5f);
    EXPECT_NEAR(Curves::sinHalfCurve.Evaluate(1), 0, 1e-5f);
    // At the middle the end value weighs 0.5 and the start tangent 0.125: 0.5 * 1 + 0.125 * 2 =
    // 0.75.
    EXPECT_FLOAT_EQ(Hermite::One(0, 2, 1, 0, 0.5f), 0.75f);
}

TEST(TransformInterpolator, AnimatesThePoseAndJumpsWithoutADuration) {
    const auto mover = SceneObject::Create()->AddComponent<TransformInterpolator>();
    const RoutineHandle done = mover->Translate(1, {4, 0, 0}).Scaling(0.5f, {2, 2, 2}).Wait();
    Testing::RunFrames(30);
    EXPECT_NEAR(mover->GetTransform()->LocalPosition().x, 2, 0.01f);
    // Replaces the translation still under way. With no duration left to run and the scaling
    // already finished, the earlier Wait ends as well.
    mover->Translate(0, {0, 1, 0});
    Testing::RunFrames(3);
    EXPECT_FALSE(done.IsRunning());
    EXPECT_EQ(mover->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(mover->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

} // namespace

} // namespace Velk
