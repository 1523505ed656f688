/*
 * Steps the world by hand and checks what tweens do to a value and which callbacks they make, in
 * which order. The fixture holds the Gauge that FillTo moves and the notes to which Note adds one
 * letter per call, so a string such as "sck" tells the order of events. Run advances the frames
 * between two checks. Shakes, punches and rotations are tested on transforms of their own.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Clock.h"
#include "engine/core/Recycled.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/engine/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Gauge : Object {
    float value = 0;
};

struct TweensTest : testing::Test {
    // Linear, so that the value shows the time gone by: from 0, FillTo(4, 1) stands at 2 after
    // half a second. The gauge is also the target by which Pause, Play and IsTweening find the
    // tween. The accessors hold a plain pointer, which is valid as long as the fixture keeps the
    // gauge.
    Ptr<Tween> FillTo(float end, float duration) {
        Gauge* target = gauge.Get();
        return Tweens::To(
                   gauge, [target] { return target->value; }, [target](float value) { target->value = value; }, end,
                   duration)
            ->SetEase(TweenEase::Linear);
    }

    Action<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    /// In frames that a float holds exactly.
    static void Run(double seconds) {
        // A time that is no multiple of 1/16 second is rounded up to a whole frame: 0.1 would run
        // two.
        for (double left = seconds; left > 0; left -= 0.0625) {
            World::RunFrame(0.0625);
        }
    }

    Ptr<Gauge> gauge = Make<Gauge>();
    std::string notes;
};

TEST(TweenEaseTest, MatchesKnownValuesAndJoinsItsEnds) {
    // Unset eases as a quadratic ease-out does: 1 - 0.5 * 0.5.
    EXPECT_FLOAT_EQ(EvaluateEase(TweenEase::Unset, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(TweenEase::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(EvaluateEase(TweenEase::InOutQuad, 0.75f), 0.875f);
    EXPECT_NEAR(EvaluateEase(TweenEase::OutBack, 0.58f), 1.1f, 1e-3);
    // The low points between two bounces, where the curve turns.
    EXPECT_NEAR(EvaluateEase(TweenEase::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
    EXPECT_NEAR(EvaluateEase(TweenEase::OutBounce, 2.25f / 2.75f), 0.9375f, 1e-5);
    for (const EnumMember& member : TypeOf<TweenEase>().Members()) {
        EXPECT_NEAR(EvaluateEase(TweenEase(member.Number), 1e-5f), 0, 0.01) << member.Name;
        EXPECT_NEAR(EvaluateEase(TweenEase(member.Number), 1 - 1e-5f), 1, 0.01) << member.Name;
    }
}

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const auto tween = FillTo(0.3f, 1)->SetDelay(0.5f)->OnStart(Note('s'))->OnComplete(Note('c'))->OnKill(Note('k'));
    Run(0.25);
    // Written during the delay, so it is the start that the tween reads when the delay ends. Half
    // a second later it is half way from 100.3 to 0.3, at 50.3.
    gauge->value = 100.3f;
    Run(0.75);
    EXPECT_FLOAT_EQ(gauge->value, 50.3f);
    Run(0.5);
    // Compared exactly: the end is the value asked for, without a remainder of interpolation.
    EXPECT_EQ(gauge->value, 0.3f);
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweensTest, ZeroDurationCompletesInTheNextStepEvenWhenTimeStandsStill) {
    Clock::SetTimeScale(0);
    FillTo(4, 0)->OnComplete(Note('c'));
    EXPECT_EQ(gauge->value, 0);
    World::RunFrame();
    EXPECT_EQ(gauge->value, 4);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweensTest, FollowsTimeScalePauseAndCurve) {
    Clock::SetTimeScale(0);
    // The curve is stretched over the tween, so half of the tween reads it at 1, the middle of its
    // span, and gets 0.25 * 8 = 2. At its end the curve is at 0.5, which leaves the gauge at 4 and
    // not at 8.
    const auto tween = FillTo(8, 1)->SetEase(Curve::Linear(0, 0, 2, 0.5f));
    Run(0.5);
    EXPECT_EQ(gauge->value, 0);
    tween->SetUnscaled();
    Run(0.5);
    EXPECT_FLOAT_EQ(gauge->value, 2);
    Tweens::Pause(gauge);
    Run(1);
    EXPECT_FLOAT_EQ(gauge->value, 2);
    Tweens::Play(gauge);
    Run(0.5);
    EXPECT_FLOAT_EQ(gauge->value, 4);
}

TEST_F(TweensTest, YoyoComesBackAndAnEndlessTweenCannotComplete) {
    const auto endless = FillTo(8, 1)->SetLoops(Tween::FOREVER, LoopType::Yoyo)->OnComplete(Note('c'));
    Run(1.25);
    // A quarter of the way back from 8 to 0.
    EXPECT_FLOAT_EQ(gauge->value, 6);
    endless->Kill(true);
    EXPECT_EQ(notes, "");

    // Two yoyo loops end where they began, so completing the tween leaves the gauge at the 6 it
    // started from.
    FillTo(100, 1)->SetLoops(2, LoopType::Yoyo)->Complete();
    EXPECT_FLOAT_EQ(gauge->value, 6);
}

TEST_F(TweensTest, KillWithCompletionCallsBackAtOnceAndSparesTweensStartedThere) {
    Ptr<Tween> first;
    // The callback captures first by reference, as the tween is assigned only after the chain has
    // been built. Killing it again from within must not call back a second time, and the new tween
    // takes the same id while Kill("fade") is still at work, yet lives on.
    first = FillTo(1, 1)->SetId("fade")->OnComplete([&] {
        EXPECT_EQ(gauge->value, 1);
        EXPECT_FALSE(first->IsPlaying());
        notes += 'c';
        first->Kill(true);
        FillTo(3, 1)->SetId("fade");
    });
    Tweens::Kill("fade", true);
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(Tweens::IsTweening("fade"));
    Run(0.5);
    // The new tween runs from the 1 that completion left to 3, so half of it gives 2.
    EXPECT_FLOAT_EQ(gauge->value, 2);
}

TEST_F(TweensTest, EndsWithoutCompletingWhenItsTargetGoesOrItThrowsOrAllAreCleared) {
    const auto object = SceneObject::Create("Icon");
    Tweens::Scale(object->GetTransform(), {}, 1)->OnComplete(Note('a'))->OnKill(Note('k'));
    Tweens::Sequence()->Append(Tweens::Move(object->GetTransform(), {}, 1))->AppendCallback(Note('b'));
    FillTo(1, 1)->SetTarget(object)->OnComplete(Note('c'));
    FillTo(1, 1)->OnUpdate([] { throw Exception("broken"); })->OnComplete(Note('d'));
    // Announced before the frames that log it, so that the error counts as expected.
    Testing::ExpectError("broken");
    Destroy(object);
    Run(2);

    Tweens::DelayedCall(0.25f, Note('e'))->OnKill(Note('f'));
    // Clear runs before the other call is due and drops it without its kill callback, so neither e
    // nor f is noted.
    Tweens::DelayedCall(0.125f, [] { Tweens::Clear(); });
    Run(1);
    // Only the scale tween had a kill callback on the destroyed object; losing a target or
    // throwing completes nothing.
    EXPECT_EQ(notes, "k");
}

TEST_F(TweensTest, SequenceRunsItsItemsInOrder) {
    const auto other = SceneObject::Create()->GetTransform();
    const auto sequence = Tweens::Sequence()
                              ->AppendCallback(Note('a'))
                              ->Append(FillTo(4, 1))
                              ->Join(Tweens::LocalMoveAxis(other, 1, 6, 1.5f)->SetEase(TweenEase::Linear))
                              ->AppendInterval(0.5f)
                              ->AppendCallback(Note('b'))
                              ->Append(FillTo(0, 1))
                              ->OnComplete(Note('c'));
    // The joined move starts with the first fill at 0 and lasts until 1.5, the interval until 2
    // and the last fill until 3. Tweens taken into a sequence are no longer found by their target.
    EXPECT_EQ(sequence->Duration(), 3);
    EXPECT_FALSE(Tweens::IsTweening(gauge));
    Run(0.5);
    EXPECT_FLOAT_EQ(gauge->value, 2);
    EXPECT_FLOAT_EQ(other->LocalPosition().y, 2);
    EXPECT_EQ(notes, "a");
    // Now at 2.25, a quarter into the fill from 4 to 0, which gives 3.
    Run(1.75);
    EXPECT_FLOAT_EQ(gauge->value, 3);
    sequence->Complete();
    EXPECT_EQ(gauge->value, 0);
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweensTest, SequenceLoopsRepeatCallbacksAndCanBeKilledFromWithin) {
    const auto sequence =
        Tweens::Sequence()->AppendCallback(Note('a'))->Append(FillTo(4, 0.5f))->AppendCallback(Note('b'));
    sequence->SetLoops(2);
    Run(0.75);
    // Half way through the second loop, which began at 0 again and not at the 4 where the first
    // one ended.
    EXPECT_FLOAT_EQ(gauge->value, 2);
    Run(0.25);
    EXPECT_EQ(notes, "abab");

    notes.clear();
    // The id is set after the callback is added but before the callback runs in a later frame. The
    // kill takes effect at once: the x that is due in the same step is not noted.
    Tweens::Sequence()->AppendCallback([] { Tweens::Kill("self"); })->AppendCallback(Note('x'))->SetId("self");
    // Complete(false) moves the gauge to its end and calls OnComplete, but passes over the
    // callbacks within the sequence, so y is missing.
    Tweens::Sequence()->AppendCallback(Note('y'))->Append(FillTo(9, 1))->OnComplete(Note('c'))->Complete(false);
    Run(0.25);
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(gauge->value, 9);
}

TEST_F(TweensTest, PunchAndShakeStayWithinTheirStrengthAndComeHome) {
    for (const auto start : {&Tweens::PunchPosition, &Tweens::ShakePosition}) {
        const auto transform = SceneObject::Create()->GetTransform();
        transform->SetLocalPosition({10, 20, 0});
        // A function pointer carries no default arguments, hence the explicit last one.
        const auto tween = start(transform, {2, 2, 0}, 1, {});
        float farthest = 0;
        while (tween->IsActive()) {
            World::RunFrame();
            farthest = std::max(farthest, Vector3::Distance(transform->LocalPosition(), {10, 20, 0}));
        }
        EXPECT_GT(farthest, 0.5f);
        // The strength {2, 2, 0} is about 2.828 long, and no frame may swing farther than that.
        EXPECT_LT(farthest, 2.83f);
        EXPECT_EQ(transform->LocalPosition(), Vector3(10, 20, 0));
    }
}

// A camera shakes with every hit: a shake's memory is kept once it has gone, the next shake takes it, and swings
// the same way as it would have with memory of its own.
TEST_F(TweensTest, AShakeThatHasGoneLendsItsMemoryToTheNext) {
    const auto transform = SceneObject::Create()->GetTransform();
    const auto shakeOnce = [&] {
        const Ptr<Tween> tween = Tweens::ShakePosition(transform, {1, 1, 0}, 0.25f, {});
        // Kept just to compare addresses. The Ptr holds the tween until the lambda returns, so its
        // block can go back no sooner.
        const void* block = tween.Get();
        const std::size_t keptWhileShaking = Recycled::KeptBlockCount();
        Run(0.5);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(transform->LocalPosition(), Vector3::Zero());
        return std::pair{block, keptWhileShaking};
    };
    const auto [first, keptWhileFirst] = shakeOnce();
    World::RunFrame();
    // The tween's block, and those of what it held, such as its callbacks.
    EXPECT_GT(Recycled::KeptBlockCount(), keptWhileFirst);
    const auto [second, keptWhileSecond] = shakeOnce();
    // The second shake lies at the address of the first and takes as many blocks out of store, so
    // repeated shakes need no new memory.
    EXPECT_EQ(second, first);
    EXPECT_EQ(keptWhileSecond, keptWhileFirst);
}

TEST_F(TweensTest, RotationTakesTheShorterWay) {
    const auto transform = SceneObject::Create()->GetTransform();
    transform->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(transform, {0, 30, 0}, 1)->SetEase(TweenEase::Linear);
    Run(0.5);
    // From 350 up to 30 is 40 degrees through 0, half of which is 370, or 10. The long way round
    // would stand at 190.
    EXPECT_NEAR(transform->EulerAngles().y, 10, 1e-3);
}

TEST_F(TweensTest, BeyondThreeSixtyARotationTurnsWholeAndEachLoopTurnsAgainFromItsStart) {
    const auto transform = SceneObject::Create()->GetTransform();
    transform->SetLocalEulerAngles({0, 0, 10});
    Tweens::LocalRotate(transform, {0, 0, 370}, 4, Tweens::RotateMode::FastBeyond360)
        ->SetEase(TweenEase::Linear)
        ->SetLoops(Tween::FOREVER);
    // The shorter way would stand still: 10 and 370 are the same angle.
    Run(1);
    // 360 degrees in 4 seconds are 90 a second: 10 + 90 after one second, 10 + 270 after three.
    // After five, one second into the second loop, it is at 100 again.
    EXPECT_NEAR(transform->LocalEulerAngles().z, 100, 1e-2);
    Run(2);
    EXPECT_NEAR(transform->LocalEulerAngles().z, 280, 1e-2);
    Run(2);
    EXPECT_NEAR(transform->LocalEulerAngles().z, 100, 1e-2) << "the second turn, from the first one's start";

    const auto plain = SceneObject::Create()->GetTransform();
    plain->SetLocalEulerAngles({0, 0, 10});
    Tweens::LocalRotate(plain, {0, 0, 370}, 4)->SetEase(TweenEase::Linear);
    Run(1);
    EXPECT_NEAR(plain->LocalEulerAngles().z, 10, 1e-2);
}

} // namespace
} // namespace Engine
