/*
 * Plays the speed rush and the glider frame by frame and checks their states together with the SP
 * they take. The rush pays a share when it starts and then a little in each frame of its loop, so
 * its tests count points and watch the speed bonus grow. The glider pays once when its flight
 * begins, and then the timing of contacts and taps decides which attack follows. Both rigs attach
 * their module on construction, and their helpers hold until the wanted state is reached.
 */
#include "actors/skills/StrikeSkillModules.h"

#include "combat/status/ModuleExtraStatus.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using Rush = StrikeSpeedRushLongTapSkillModule;
using Glider = StrikeGriderAttackLongTapSkillModule;

/// A rush of SP max 100 with the default values: 15 % at the start, 20 % a second, full speed after 65 %.
struct RushRig : SkillRig {
    RushRig() { rush = Attach<Rush>(Skill(PlayerSkillModuleType::SpeedRush, {}, {Shape::StartLoopEnd})); }

    // The bonus is relative to normal speed: 0 leaves it unchanged, -0.6 means 40 % and 1.2 means
    // 220 %.
    float SpeedBonus() const { return status->GetModuleExtraStatus()->MainStatusRate.SeqSpeedRate.RawValue(); }

    /// Holds until the motion loops; the frames of the start cost nothing more.
    void HoldToLoop() {
        // The limit of 40 frames, 2.5 s, makes a rush that never loops fail the test instead of
        // hanging it.
        for (int frame = 0; frame < 40 && rush->CurrentState != Rush::State::Loop; ++frame) {
            const int before = Sp();
            Hold(rush);
            if (rush->CurrentState != Rush::State::Loop)
                EXPECT_EQ(Sp(), before) << "nothing is paid before the loop";
        }
        // A fatal failure here returns from this helper only; the calling test runs on.
        ASSERT_EQ(rush->CurrentState, Rush::State::Loop);
    }

    Ptr<Rush> rush;
};

TEST(StrikeSpeedRushTest, TheStartPaysItsShareAndTheLoopPaysWholePointsEachFrameCarryingTheFraction) {
    RushRig rig;
    rig.Press(rig.rush);
    EXPECT_EQ(rig.Sp(), 85) << "15 % of 100 at the start";
    EXPECT_EQ(rig.rush->CurrentState, Rush::State::Start);
    EXPECT_EQ(rig.PlayingStatus(), 0);
    rig.HoldToLoop();
    // 20 SP a second at 16 frames a second is 1.25 a frame: never less than one point, never a point too many.
    const int atLoop = rig.Sp() + 2;
    std::vector<int> paid;
    for (int frame = 0; frame < 16; ++frame) {
        const int before = rig.Sp();
        rig.Hold(rig.rush);
        paid.push_back(before - rig.Sp());
    }
    // Each payment is rounded up and the excess is credited to the next frame. In exact arithmetic
    // the payments run 2, 1, 1, 1 and repeat, which is 5 SP for four frames of 1.25.
    for (const int points : paid)
        EXPECT_TRUE(points == 1 || points == 2) << points;
    const int total = atLoop - rig.Sp();
    EXPECT_GE(total, 21) << "the first loop frame's 2 and a second's 20";
    EXPECT_LE(total, 23);
}

TEST(StrikeSpeedRushTest, TheSpeedRisesFromItsMinimumToItsMaximumOver65PerCentAndGoesWithTheRush) {
    RushRig rig;
    rig.SetSp(100);
    rig.Press(rig.rush);
    rig.HoldToLoop();
    // One frame costs 0.0125 of the SP maximum. That is about 1.9 % of the 65 % needed for full
    // speed, so the bonus has moved about 0.035 of its 1.8 range, from -0.6 to roughly -0.565.
    EXPECT_NEAR(rig.SpeedBonus(), -0.6f + 0.2f * 0.0625f / 0.65f * 1.8f, 1e-4f) << "the first paid frame";
    rig.status->SetSp(100);
    for (int frame = 0; frame < 60; ++frame) {
        // Refilled in each frame, and the speed rises all the same, so it does not depend on the
        // SP left. The 60 frames last 3.75 s, past the 3.25 s that 65 % takes at 20 % a second.
        rig.status->SetSp(100);
        rig.Hold(rig.rush);
    }
    EXPECT_FLOAT_EQ(rig.SpeedBonus(), 1.2f) << "held at the maximum after 3.25 s";
    rig.Release(rig.rush);
    EXPECT_EQ(rig.rush->CurrentState, Rush::State::End);
    EXPECT_FLOAT_EQ(rig.SpeedBonus(), 0) << "the end part runs at its own speed";
    ASSERT_TRUE(RunUntil([&] { return rig.rush->CurrentState == Rush::State::None; }, 3));
    EXPECT_EQ(rig.PlayingStatus(), -1) << "the end part finished";
}

TEST(StrikeSpeedRushTest, AnEarlyReleaseQueuesIdleAndCostsOnlyTheStart) {
    RushRig rig;
    rig.Press(rig.rush);
    rig.Hold(rig.rush);
    // Released while the start part still plays, so the rush goes straight to None and skips its
    // end part. The 15 SP of the start are not given back.
    rig.Release(rig.rush);
    EXPECT_EQ(rig.rush->CurrentState, Rush::State::None);
    RunFrames();
    EXPECT_EQ(rig.character->CurrentSequenceType(), MotionKey::Idle);
    EXPECT_EQ(rig.Sp(), 85);
    EXPECT_FLOAT_EQ(rig.SpeedBonus(), 0);
}

TEST(StrikeSpeedRushTest, RunningOutOfSpEndsTheRushAndItsDebtCarriesIntoTheNext) {
    RushRig rig;
    // The start takes 15 and leaves 5, which the loop uses up within a few frames. The limit of 8
    // frames below is therefore ample.
    rig.SetSp(20);
    rig.Press(rig.rush);
    rig.HoldToLoop();
    for (int frame = 0; frame < 8 && rig.rush->CurrentLongTapState != LongTapState::Off; ++frame)
        rig.Hold(rig.rush);
    EXPECT_EQ(rig.Sp(), 0);
    EXPECT_EQ(rig.rush->CurrentLongTapState, LongTapState::Off) << "ended by itself";
    EXPECT_EQ(rig.rush->CurrentState, Rush::State::End);

    // A rush whose one loop frame paid 2 for 1.25 starts the next loop owing only 0.5.
    RushRig carried;
    carried.Press(carried.rush);
    carried.HoldToLoop();
    ASSERT_TRUE(RunUntil([&] { return carried.rush->CurrentState == Rush::State::Loop; }, 1));
    // Released from the loop, the rush still plays its end part, so the test waits for None before
    // it presses again.
    carried.Release(carried.rush);
    ASSERT_TRUE(RunUntil([&] { return carried.rush->CurrentState == Rush::State::None; }, 3));
    carried.SetSp(100);
    carried.Press(carried.rush);
    carried.HoldToLoop();
    const int before = carried.Sp();
    carried.Hold(carried.rush);
    EXPECT_EQ(before - carried.Sp(), 1) << "0.5 owed after the 0.75 paid ahead";
}

TEST(StrikeSpeedRushTest, ARecordOfFourValuesKeepsAllFiveDefaults) {
    SkillRig rig;
    const auto rush = rig.Attach<Rush>(rig.Skill(PlayerSkillModuleType::SpeedRush, {100, 300, 50, 50}, {Shape::Once}));
    EXPECT_EQ(rush->GetConsumedSpOnStart(), 15) << "not 50 %: four values are read as none";

    SkillRig five;
    const auto read =
        five.Attach<Rush>(five.Skill(PlayerSkillModuleType::SpeedRush, {100, 300, 50, 50, 30}, {Shape::Once}));
    // The fifth value is the share paid at the start. The result falls just short of 30 and is cut
    // down, not rounded.
    EXPECT_EQ(read->GetConsumedSpOnStart(), 29) << "30 % in single precision";
}

/// A glider of SP max 100 whose flight costs 20, among an enemy and another player unit.
struct GliderRig : SkillRig {
    GliderRig() {
        // Status 0 is the flight, 1 the attack on contact and 2 the attack on a tap. Each is given
        // a cost of 20.
        glider = Attach<Glider>(
            Skill(PlayerSkillModuleType::GliderAttack, {}, {Shape::StartLoopEnd, Shape::Once, Shape::Once}, 20));
        enemy = Other("Enemy", CharacterGroup::Enemy);
        friendUnit = Other("Friend", CharacterGroup::Player);
    }
    static Handle<Character> Other(const char* name, CharacterGroup group) {
        const Handle<Character> other = SceneObject::Create(name)->AddComponent<Character>();
        // The other units are never fully initialised; a contact needs little more from them than
        // their group.
        other->InitFields();
        other->SetGroupType(group);
        return other;
    }
    void Fly() {
        Press(glider);
        // The flight begins when the start part has played out, so the tap is held until then, for
        // 2.5 s at most.
        for (int frame = 0; frame < 40 && glider->CurrentState != Glider::State::Fly; ++frame)
            Hold(glider);
        ASSERT_EQ(glider->CurrentState, Glider::State::Fly);
    }
    void Land() {
        // A release in flight leads to the landing, state End, while a release during the start
        // leads to None.
        Release(glider);
        ASSERT_EQ(glider->CurrentState, Glider::State::End);
    }
    void Tap() {
        PlayerTouchInfo tap{.controllType = ControllType::Attack, .currentInputType = InputType::Tap};
        bool force = false;
        // Goes through the control because the glider's state decides whether a tap becomes a
        // command at all. Without one nothing is queued, but a frame passes either way.
        if (const Ptr<CharacterCommand> command = glider->GetCtrlModule()->ConvertInput(tap, force))
            character->EnqueueCommand(command);
        RunFrames();
    }
    // Raises the contact event directly, so the units need neither colliders nor positions.
    void Touch(const Handle<Character>& other) const { character->onContactCharacter(other); }

    Ptr<Glider> glider;
    Handle<Character> enemy;
    Handle<Character> friendUnit;
};

TEST(StrikeGliderTest, TheFlightIsPaidWhenItsLoopBeginsAndAReleaseBeforeItCostsNothing) {
    GliderRig rig;
    rig.Press(rig.glider);
    EXPECT_EQ(rig.glider->CurrentState, Glider::State::Start);
    rig.Release(rig.glider);
    EXPECT_EQ(rig.glider->CurrentState, Glider::State::None);
    EXPECT_EQ(rig.Sp(), 100);
    // Starts again from None after the early release, which shows that the release left nothing
    // behind. The 20 SP are taken on entering the flight.
    rig.Fly();
    EXPECT_EQ(rig.Sp(), 80);
    rig.Touch(rig.friendUnit);
    EXPECT_EQ(rig.glider->CurrentState, Glider::State::Fly) << "another player unit changes nothing";
}

TEST(StrikeGliderTest, ATapReservedInTheLandingTurnsTheContactIntoTheTapAttack) {
    struct Case {
        const char* name;
        // Seconds between the tap and the contact, on top of the frame that Tap runs. The contacts
        // thus come after about 0.19 s and 0.56 s, on either side of the 0.3 s limit but both
        // within the landing's 0.75 s.
        double waitAfterTap;
        int status;
        Glider::State state;
    };
    for (const Case& test : {Case{"touched within 0.3 s", 0.125, 2, Glider::State::AttackOnTap},
                             Case{"touched later", 0.5, 1, Glider::State::AttackOnHit}}) {
        SCOPED_TRACE(test.name);
        GliderRig rig;
        rig.Fly();
        rig.Land();
        rig.Tap();
        RunSeconds(test.waitAfterTap);
        rig.Touch(rig.enemy);
        RunFrames();
        EXPECT_EQ(rig.glider->CurrentState, test.state);
        EXPECT_EQ(rig.PlayingStatus(), test.status);
    }
}

TEST(StrikeGliderTest, AContactInFlightAttacksAndATapSoonAfterFollowsUp) {
    GliderRig rig;
    rig.Fly();
    // No tap is reserved yet, so the contact leads to the plain attack. The tap that follows about
    // a frame later replaces it with the tap attack.
    rig.Touch(rig.enemy);
    RunFrames();
    EXPECT_EQ(rig.glider->CurrentState, Glider::State::AttackOnHit);
    EXPECT_EQ(rig.PlayingStatus(), 1);
    rig.Tap();
    RunFrames();
    EXPECT_EQ(rig.glider->CurrentState, Glider::State::AttackOnTap);
    EXPECT_EQ(rig.PlayingStatus(), 2);

    GliderRig late;
    late.Fly();
    late.Touch(late.enemy);
    // Six frames, just over the 0.3 s in which a tap counts. The attack motion lasts 0.75 s, so it
    // is still playing and the state remains AttackOnHit.
    RunSeconds(0.375);
    late.Tap();
    EXPECT_EQ(late.glider->CurrentState, Glider::State::AttackOnHit) << "the 0.3 s for a tap have passed";
}

} // namespace
} // namespace Velk
