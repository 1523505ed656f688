/*
 * Checks two long-tap modules that spend SP over time, the hit boost and the swing attack, by
 * holding and releasing them frame by frame. The hit boost charges until half the SP maximum is
 * paid and then strengthens tap attacks for a while; a release in a narrow range lets a tap pay
 * the rest at once. The swing loops while held, and lifting the finger opens a grace time in which
 * a long press powers it up. Its inputs go through the module's control, as the choice of command
 * depends on the state there.
 */
#include "actors/skills/WideSkillModules.h"

#include "actors/movement/RootMotion.h"
#include "combat/status/ModuleExtraStatus.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using Boost = WideHitBoostLongTapSkillModule;
using Swing = WideSwingAttackLongTapSkillModule;

/// A hit boost of SP max 100 with the default values: 50 SP over 5 s for 45 s of boosted taps.
struct BoostRig : SkillRig {
    // Eight statuses, with loops at positions 1, 2, 5 and 6. The order must fit the module's
    // MOTION constants, by which the tests name the motion they expect.
    BoostRig() {
        boost = Attach<Boost>(Skill(
            PlayerSkillModuleType::HitBoost, {},
            {Shape::Once, Shape::Loop, Shape::Loop, Shape::Once, Shape::Once, Shape::Loop, Shape::Loop, Shape::Once}));
    }
    /// Holds until the charge has paid that much.
    void ChargeTo(float paid) {
        Press(boost);
        // The charge takes 10 SP a second, or 0.625 a frame, so no frame pays more than one whole
        // point. The total therefore passes through each whole number, and the exact comparison
        // below can hold.
        for (int frame = 0; frame < 200 && boost->TotalConsumedSp() < paid; ++frame)
            Hold(boost);
        ASSERT_EQ(boost->TotalConsumedSp(), paid);
    }
    // Only converts the tap; the caller queues the result. An empty command means that the tap is
    // not taken by this skill.
    Ptr<CharacterCommand> Tap() const {
        PlayerTouchInfo tap{.controllType = ControllType::Attack, .currentInputType = InputType::Tap};
        bool force = false;
        return boost->GetCtrlModule()->ConvertInput(tap, force);
    }
    const CharacterStatusMainMember& Extra() const { return status->GetModuleExtraStatus()->MainStatusRate; }
    /// A skill of the command type played now.
    void PlaySkill(ComboCommandType type) const {
        const auto skill = Make<PlayerSkillModel>();
        skill->CommandType = type;
        // Raises the event that precedes an attack without playing one, which is enough for the
        // boost to be put on or taken off.
        character->onPrePlayAttack(skill);
    }

    Ptr<Boost> boost;
};

TEST(WideHitBoostTest, FiveSecondsOfChargeGrantAFortyFiveSecondBoostToTapAttacksOnly) {
    BoostRig rig;
    EXPECT_FLOAT_EQ(rig.boost->RequiredConsumedSp(), 50);
    rig.Press(rig.boost);
    EXPECT_EQ(rig.PlayingStatus(), Boost::MOTION_IDLE_LOOP);
    int frames = 0;
    while (rig.boost->CurrentLongTapState != LongTapState::Off && frames < 200) {
        rig.Hold(rig.boost);
        ++frames;
        // The loop changes at 14 %, but the check waits for 20 %, so the frames around the change
        // are left out.
        if (rig.boost->CurrentState == Boost::State::Charging && rig.boost->GetChargeRate() > 0.2f)
            EXPECT_EQ(rig.PlayingStatus(), Boost::MOTION_IDLE_LOOP2) << "the second loop after 14 %";
    }
    // 50 SP at 10 a second take 80 frames; the tolerance allows three more or fewer.
    EXPECT_NEAR(frames * SkillRig::FRAME, 5, 0.2) << "the long tap ends by itself";
    EXPECT_EQ(rig.Sp(), 50);
    EXPECT_EQ(rig.boost->CurrentState, Boost::State::End);
    EXPECT_NEAR(rig.boost->HitBoostTimeLeft(), 45, SkillRig::FRAME) << "counting from this frame";
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), Boost::MOTION_IDLE_END);

    rig.PlaySkill(ComboCommandType::Tap);
    EXPECT_FLOAT_EQ(rig.Extra().ColliderRadiusRate.Value(), 0.5f);
    EXPECT_EQ(rig.Extra().ColliderHitAddCount(), 2);
    // A flick takes the bonuses away but does not end the boost: the next tap has them again while
    // the time runs.
    rig.PlaySkill(ComboCommandType::FlickLeft);
    EXPECT_FLOAT_EQ(rig.Extra().ColliderRadiusRate.Value(), 0) << "flick skills are not boosted";
    EXPECT_EQ(rig.Extra().ColliderHitAddCount(), 0);
    rig.PlaySkill(ComboCommandType::Tap);
    // Stops about half a second before the 45 s are over; the further second then passes the end.
    // The bonuses go by themselves, with no new attack needed to clear them.
    RunSeconds(44.5);
    EXPECT_EQ(rig.Extra().ColliderHitAddCount(), 2);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(rig.boost->HitBoostTimeLeft() > 0, false);
    EXPECT_EQ(rig.Extra().ColliderHitAddCount(), 0) << "over after 45 s";
    rig.PlaySkill(ComboCommandType::Tap);
    EXPECT_EQ(rig.Extra().ColliderHitAddCount(), 0);
}

TEST(WideHitBoostTest, OnlyAReleaseBetween14And17PerCentOpensTheQuickChargeWindow) {
    struct Case {
        float paid;
        bool window;
    };
    // Of the 50 SP required, 7 is 14 %, 8 is 16 % and 9 is 18 %. Only 8 lies inside the window,
    // and 7, right on the lower bound, does not count.
    for (const auto& [paid, window] : {Case{7, false}, Case{8, true}, Case{9, false}}) {
        SCOPED_TRACE(paid);
        BoostRig rig;
        rig.ChargeTo(paid);
        rig.Release(rig.boost);
        EXPECT_EQ(rig.boost->CanQuickCharge(), window);
        EXPECT_EQ(rig.boost->CurrentState, Boost::State::None);
        // The state is None in all three cases, so the window alone decides whether the tap gives
        // a command.
        EXPECT_EQ(static_cast<bool>(rig.Tap()), window);
    }
}

TEST(WideHitBoostTest, ATapInTheWindowPaysTheRestAtOnceAndStartsTheBoost) {
    BoostRig rig;
    rig.ChargeTo(8);
    rig.Release(rig.boost);
    const int before = rig.Sp();
    rig.character->EnqueueCommand(rig.Tap());
    RunFrames();
    // The whole charge costs 50 and 8 are already paid, so the tap takes the remaining 42.
    EXPECT_EQ(before - rig.Sp(), 42);
    EXPECT_FLOAT_EQ(rig.boost->HitBoostTimeLeft() > 44, true);
    EXPECT_EQ(rig.boost->CurrentState, Boost::State::End);

    BoostRig poor;
    poor.ChargeTo(8);
    poor.Release(poor.boost);
    // One point less than the 42 still due, so the tap is converted and run but can start nothing.
    poor.SetSp(41);
    poor.character->EnqueueCommand(poor.Tap());
    RunFrames();
    EXPECT_EQ(poor.Sp(), 41) << "short of the rest: nothing paid";
    EXPECT_FLOAT_EQ(poor.boost->HitBoostTimeLeft(), 0);
    RunSeconds(0.75);
    EXPECT_FALSE(poor.boost->CanQuickCharge()) << "the window lasts 0.5 s";
}

TEST(WideHitBoostTest, DeathEndsTheBoost) {
    BoostRig rig;
    // Pays the full charge, so the boost is already running when the unit dies.
    rig.ChargeTo(50);
    ASSERT_GT(rig.boost->HitBoostTimeLeft(), 0);
    rig.character->onDied();
    EXPECT_FLOAT_EQ(rig.boost->HitBoostTimeLeft(), 0);
}

/// A swing of SP max 100: 3 s of power-up, 20 SP a second, 20 SP at its first loop, 1 s of grace.
struct SwingRig : SkillRig {
    SwingRig() {
        // Two sets of three motions, one standing and one walking: a start that runs into its
        // loop, a second loop, and a finish.
        swing = Attach<Swing>(
            Skill(PlayerSkillModuleType::SwingAttack, {3000, 20, 20},
                  {Shape::StartLoop, Shape::Loop, Shape::Once, Shape::StartLoop, Shape::Loop, Shape::Once}));
        character->Optional().InertiaMove.Attach(Make<InertiaMove>());
    }
    /// One frame with the action finger down or up, and the stick.
    void Frame(bool touching, Vector3 move = {}, InputType input = InputType::None) {
        bool force = false;
        PlayerTouchInfo stick{.controllType = ControllType::Move, .currentPlayerDirection = move};
        // The stick goes first because the control keeps its direction for the command made from
        // the action input. No command is expected from it, so the result is dropped.
        swing->GetCtrlModule()->ConvertInput(stick, force);
        PlayerTouchInfo action{.controllType = ControllType::Attack, .currentInputType = input};
        // An action input without a touch counts as a lifted finger.
        if (touching)
            action.currentTouchInfo = TouchInfo{.id = 1};
        if (const Ptr<CharacterCommand> command = swing->GetCtrlModule()->ConvertInput(action, force))
            character->EnqueueCommand(command);
        RunFrames();
    }
    /// The long press that starts the swing, as the controller turns it into the start command.
    void Press(Vector3 move = {}) { Frame(true, move, InputType::LongTap); }
    void SwingToLoop(Vector3 move = {}) {
        Press(move);
        // Keeps the finger down until the start part has passed into the loop, within 2.5 s.
        for (int frame = 0; frame < 40 && !swing->IsCurrentLoopMotion(); ++frame)
            Frame(true, move);
        ASSERT_EQ(swing->CurrentState(), Swing::State::Loop);
    }
    void Frames(double seconds, bool touching, Vector3 move = {}) {
        // Rounds to whole frames, so 1.0625 s is 17 frames.
        for (int frame = 0; frame < std::lround(seconds / FRAME); ++frame)
            Frame(touching, move);
    }

    Ptr<Swing> swing;
};

TEST(WideSwingTest, TheFirstLoopPaysTheStartAndThenTwentyASecond) {
    SwingRig rig;
    rig.SwingToLoop();
    // Unlike the rush, the swing rounds down: the first frame owes 1.25 and pays 1, leaving the
    // rest for later frames.
    EXPECT_EQ(rig.Sp(), 80 - 1) << "20 at the loop and the frame's 1.25";
    rig.Frames(1, true);
    // Another 16 frames cost 20, which takes 79 to 59, give or take the carried fraction.
    EXPECT_NEAR(rig.Sp(), 59, 1);
}

TEST(WideSwingTest, ALongPressInTheGraceTimePowersUpForThreeSecondsAndAFullGraceFinishes) {
    SwingRig rig;
    rig.SwingToLoop();
    // Half of the one-second grace passes with the finger up. The swing goes on looping and keeps
    // a power-up reserved, which the long press then claims.
    rig.Frames(0.5, false);
    EXPECT_TRUE(rig.swing->IsCurrentPowerUpReserved());
    rig.Frame(true, {}, InputType::LongTap);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::Loop2);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), Swing::MOTION_IDLE_LOOP2);
    // The frames from here to the finish last about 4.3 s, or 86 SP at 20 a second, so a full bar
    // keeps lack of SP from ending the swing early.
    rig.SetSp(100);
    // With the two frames already run this is 2.875 s, just inside the three seconds of power-up.
    // The next half second goes beyond them, and the swing falls back to its normal loop.
    rig.Frames(2.75, true);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::Loop2);
    rig.Frames(0.5, true);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::Loop) << "power-up over after 3 s";

    // 15 frames, one short of the full second of grace. The two that follow pass it and bring the
    // finish.
    rig.Frames(0.9375, false);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::Loop) << "still in grace";
    rig.Frames(0.125, false);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::None);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), Swing::MOTION_IDLE_END);
}

TEST(WideSwingTest, AWalkingFinishSlidesOnAndAnEarlyReleaseIdles) {
    SwingRig rig;
    rig.SwingToLoop({1, 0, 0});
    // The action finger is up for a frame more than the grace time while the stick stays pushed,
    // and so the walking finish is chosen over the standing one.
    rig.Frames(1.0625, false, {1, 0, 0});
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::None);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), Swing::MOTION_WALK_END);

    SwingRig early;
    early.Press();
    // Lifted before the loop began: there is no grace time and no finish, and the 20 SP due at the
    // first loop are never taken.
    early.Frame(false);
    EXPECT_EQ(early.swing->CurrentState(), Swing::State::None);
    RunFrames();
    EXPECT_EQ(early.character->CurrentSequenceType(), MotionKey::Idle);
    EXPECT_EQ(early.Sp(), 100);
}

TEST(WideSwingTest, AHitReactionInTheLoopAbortsWithoutAFinish) {
    SwingRig rig;
    rig.SwingToLoop();
    // Switching the sequence to idle takes the unit out of its attack as a hit reaction would. The
    // swing drops to None at once, without waiting for a frame, and no power-up stays reserved.
    rig.character->SetCurrentSequenceType(MotionKey::Idle);
    EXPECT_EQ(rig.swing->CurrentState(), Swing::State::None);
    EXPECT_FALSE(rig.swing->IsCurrentPowerUpReserved());
}

} // namespace
} // namespace Velk
