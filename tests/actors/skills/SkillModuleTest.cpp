/*
 * Builds skill modules on a SkillRig and drives them by three routes: commands queued on the
 * character, touch infos converted by the module's own control, and a PlayerController stepped by
 * hand. The first tests check which records yield a module. The later ones follow a long tap
 * through its states Off, On and Keep, mostly on the speed rush, whose motion has a loop that
 * lasts while the finger is held. Commands act only when frames run, so a check made before
 * RunFrames sees the old state.
 */
#include "actors/skills/SkillModule.h"

#include "actors/control/PlayerController.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/skills/StrikeSkillModules.h"
#include "app/input/InputManager.h"
#include "support/engine/ExpectedErrors.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;
using enum PlayerSkillModuleType;

// Runs one table of records through the helper, with a fresh rig for each row so that no slot or
// motion carries over. Rows come in near pairs that differ in one point: a guard with six values
// and four statuses is made, but not with five values, nor with three statuses.
TEST(SkillModuleHelperTest, EachModuleTypeMakesItsClassAndRefusesRecordsTooShortForIt) {
    struct Case {
        const char* name;
        PlayerSkillModuleType type;
        std::vector<int32_t> values;
        // Number of statuses the skill gets, each with a one-shot motion. The guard needs four,
        // for example, and the hyper mode twelve.
        int statuses;
        bool made;
    };
    // Short value lists are not treated alike: a rush with four values, or a hit boost with none,
    // is made with defaults, while a guard, a swing or missiles short of one value are refused. A
    // rush is also refused when its third value is 0, and missiles when their second is.
    const std::vector<Case> cases = {
        {"a rush with all five values", SpeedRush, {40, 220, 65, 20, 15}, 1, true},
        {"a rush with four keeps its defaults", SpeedRush, {40, 220, 65, 20}, 1, true},
        {"a rush whose rate to full speed is 0", SpeedRush, {40, 220, 0, 20, 15}, 1, false},
        {"a rush without its motion", SpeedRush, {}, 0, false},
        {"a guard with six values", Guard, {200, 30, 0, 10, 5, 60}, 4, true},
        {"a guard with five", Guard, {200, 30, 0, 10, 5}, 4, false},
        {"a guard short of its counter motion", Guard, {200, 30, 0, 10, 5, 60}, 3, false},
        {"a counter with no values", Counter, {}, 3, true},
        {"a swing with three values", SwingAttack, {3000, 20, 20}, 6, true},
        {"a swing with two", SwingAttack, {3000, 20}, 6, false},
        {"missiles with five values", MultiMissile, {5, 6, 100, 45, 30}, 1, true},
        {"missiles with four", MultiMissile, {5, 6, 100, 45}, 1, false},
        {"missiles that lock nothing", MultiMissile, {5, 0, 100, 45, 30}, 1, false},
        {"a hit boost that needs no time", HitBoost, {50, 2, 50, 0}, 8, false},
        {"a hit boost with defaults", HitBoost, {}, 8, true},
        {"a glider", GliderAttack, {}, 3, true},
        {"a step warp", StepWarp, {}, 6, true},
        {"a hyper mode", ExHyperMode, {}, 12, true},
        {"a hyper mode short of its taps", ExHyperMode, {}, 11, false},
        {"an unknown type", static_cast<PlayerSkillModuleType>(10), {}, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SkillRig rig;
        const auto skill = rig.Skill(test.type, test.values, std::vector<Shape>(test.statuses, Shape::Once));
        const bool known = static_cast<int>(test.type) <= 9;
        // A refusal of a known type reports an error, which must be announced before Attach
        // provokes it. Type 10 lies past the known range of 0 to 9 and is refused without one
        // being announced.
        if (!test.made && known)
            ExpectError("Skill 7000 gets no module");
        // Asking for the base class makes an empty result mean that nothing was made, not that the
        // module had another class.
        const Ptr<SkillModule> module = rig.Attach<SkillModule>(skill);
        EXPECT_EQ(static_cast<bool>(module), test.made);
        EXPECT_EQ(rig.character->Optional().LongTapSkill.IsAttached(), test.made) << "the slot keeps only a module";
        // The hyper mode is the exception: it is attached through the same slot but does not count
        // as a long tap.
        if (module)
            EXPECT_EQ(module->IsLongTap(), test.type != ExHyperMode);
    }
}

TEST(SkillModuleHelperTest, ASkillWithoutAModuleRecordMakesNone) {
    SkillRig rig;
    const auto skill = rig.Skill(Guard, {}, {Shape::Once});
    // The rig gives each skill a module record, so it is removed here. Without it the helper has
    // no type to choose by, and no error is announced for this case.
    skill->Module = nullptr;
    EXPECT_FALSE(rig.Attach<SkillModule>(skill));
}

TEST(SkillModuleTest, StatusesPlayAsLongTapSkillsThatNeverPaySpThemselves) {
    SkillRig rig;
    // Each status costs 30 SP, so a play that paid by itself would show as 70 SP at the end of the
    // test.
    const auto module = rig.Attach<SkillModule>(rig.Skill(Counter, {}, {Shape::Once, Shape::Once, Shape::Once}, 30));
    ASSERT_TRUE(module);
    const Ptr<SkillModuleStatusModel>& status = module->StatusModels().at(1);
    EXPECT_EQ(status->GetCommandType(), ComboCommandType::LongTap);
    EXPECT_TRUE(status->IsSpConsumeManually());
    EXPECT_TRUE(status->IsForceAttackerElement());
    EXPECT_EQ(status->SkillModelId(), 7000);
    EXPECT_EQ(status->GetName(), "rig skill");
    EXPECT_EQ(status->GetAttackId(), SkillRig::AttackIdOf(1));
    // Starts at -1 so that the 0 found afterwards proves the output is written even when the call
    // fails. The record has no values, so index 0 is already out of range.
    int value = -1;
    EXPECT_FALSE(module->TryGetSkillModuleValue(0, value));
    EXPECT_EQ(value, 0) << "an index at the array's length";
    // Plays the third status directly, without a long tap; the motion is seen once a frame has
    // run.
    module->PlayAction(2);
    RunFrames();
    EXPECT_EQ(rig.PlayingStatus(), 2);
    EXPECT_EQ(rig.Sp(), 100) << "the module pays, not the play";
}

/// The counter's long tap ends at once, so the life cycle is seen on a rush.
TEST(SkillModuleTest, CommandsDriveTheLongTapAndOnlyAStartChecksTheCharacter) {
    SkillRig rig;
    const auto rush = rig.Attach<StrikeSpeedRushLongTapSkillModule>(rig.Skill(SpeedRush, {}, {Shape::StartLoopEnd}));
    ASSERT_TRUE(rush);
    // These commands come before the first press, so there is no long tap for them to keep or end.
    rig.Hold(rush);
    rig.Release(rush);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Off) << "keep and end do nothing while off";
    EXPECT_EQ(rush->CurrentState, StrikeSpeedRushLongTapSkillModule::State::None);

    // With the flag set the start command is still run by its frame but leaves the state Off. The
    // same press works once the flag is cleared, so the flag alone made the difference.
    rig.character->willUnControllable = true;
    rig.Press(rush);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Off) << "a start that can no longer attack does nothing";
    rig.character->willUnControllable = false;
    rig.Press(rush);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::On);
    rig.Hold(rush);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Keep);
    rig.Release(rush);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Off);
}

TEST(SkillModuleTest, ALongTapKeptIsAbortedWhenItsCharacterLeavesTheAttackButOneJustStartedIsNot) {
    SkillRig rig;
    const auto rush = rig.Attach<StrikeSpeedRushLongTapSkillModule>(rig.Skill(SpeedRush, {}, {Shape::StartLoopEnd}));
    rig.Press(rush);
    // Leaves the attack by changing the sequence directly. The rush has been pressed but not held,
    // so it is On, and that state survives the change.
    rig.character->SetCurrentSequenceType(MotionKey::StepForward);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::On) << "no keep yet";
    // The character has left the attack, so the rush is started again before the hold that brings
    // it to Keep. From there the same change of sequence switches it off.
    rig.Press(rush);
    rig.Hold(rush);
    ASSERT_EQ(rush->CurrentLongTapState, LongTapState::Keep);
    rig.character->SetCurrentSequenceType(MotionKey::StepForward);
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Off);
    EXPECT_EQ(rush->CurrentState, StrikeSpeedRushLongTapSkillModule::State::None);
}

TEST(SkillModuleTest, ReleasingAllTouchesAbortsAtTheNextFrameAndAnAbortInTheAttackIdles) {
    SkillRig rig;
    const auto rush = rig.Attach<StrikeSpeedRushLongTapSkillModule>(rig.Skill(SpeedRush, {}, {Shape::StartLoopEnd}));
    rig.Press(rush);
    RunFrames();
    // The abort queues idle for a character that is attacking, so the test first makes sure that
    // this is the state it aborts from.
    ASSERT_EQ(rig.character->State(), CharacterState::Attack);
    InputManager::onUnTouch();
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::On) << "queued, not at once";
    RunFrames();
    EXPECT_EQ(rush->CurrentLongTapState, LongTapState::Off);
    EXPECT_EQ(rig.character->CurrentSequenceType(), MotionKey::Idle);
}

TEST(SkillModuleTest, TheControlStartsKeepsAndEndsWithTheLastStickDirection) {
    SkillRig rig;
    const auto rush = rig.Attach<StrikeSpeedRushLongTapSkillModule>(rig.Skill(SpeedRush, {}, {Shape::StartLoopEnd}));
    const Ptr<IPlayerControllerModule> control = rush->GetCtrlModule();
    ASSERT_TRUE(control);
    // A move input yields no command, but the control remembers its direction. The action input
    // below carries none, yet the start command made from it has (1, 0, 0).
    PlayerTouchInfo move{.controllType = ControllType::Move, .currentPlayerDirection = {1, 0, 0}};
    PlayerTouchInfo action{.controllType = ControllType::Attack, .currentInputType = InputType::LongTap};
    bool force = false;
    EXPECT_FALSE(control->ConvertInput(move, force));
    const auto start = control->ConvertInput(action, force).As<LongTapSkillStartCommand>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->m_MoveVec, Vector3(1, 0, 0));
    // The start has to run first so that the next inputs are converted during a long tap. A finger
    // still down then gives a keep command, and a missing touch gives an end command.
    rig.character->EnqueueCommand(start);
    RunFrames();
    action.currentInputType = InputType::None;
    action.currentTouchInfo = TouchInfo{.id = 1};
    EXPECT_TRUE(control->ConvertInput(action, force).As<LongTapSkillKeepCommand>()) << "held";
    action.currentTouchInfo.reset();
    EXPECT_TRUE(control->ConvertInput(action, force).As<LongTapSkillEndCommand>()) << "lifted";

    // Out of SP the long press only reports; unable to attack it says nothing.
    rig.Release(rush);
    // The default start costs 15 % of 100 SP, so 10 is too little.
    rig.SetSp(10);
    action.currentInputType = InputType::LongTap;
    EXPECT_FALSE(control->ConvertInput(action, force));
    EXPECT_EQ(action.eventState, PlayerControllerEvent::ShortOfSp);
    rig.SetSp(100);
    // Cleared because the event of the previous conversion is still in the info; otherwise the
    // None expected below would not show that nothing was reported.
    action.eventState = PlayerControllerEvent::None;
    rig.character->willUnControllable = true;
    EXPECT_FALSE(control->ConvertInput(action, force));
    EXPECT_EQ(action.eventState, PlayerControllerEvent::None);
    // The flag that blocks a start stays set, so this shows the transition window overriding it.
    rig.character->canTransitionToNextSkillAttack = true;
    EXPECT_TRUE(control->ConvertInput(action, force)) << "a skill-transition window lets it start mid-combo";
}

TEST(SkillModuleTest, AControllerInitialisedAgainForgetsTheControlOfTheLongTapSkillItDropped) {
    SkillRig rig;
    const auto skill = rig.Skill(Counter, {}, {Shape::Once, Shape::Once, Shape::Once});
    // Attach is called for its preparation of the sequences and the character. The module is
    // detached at once, which leaves the slot to the one the controller makes.
    rig.character->DetachModule(rig.Attach<SkillModule>(skill));
    const Handle<PlayerController> controller = rig.character->GetSceneObject()->AddComponent<PlayerController>();
    // Disabled so that the controller advances through the explicit Step calls below.
    controller->SetEnabled(false);
    // Presses, notes the status that plays, then releases and waits. The status is read before the
    // release because nothing may be playing afterwards. The wait of 20 frames is 1.25 s, longer
    // than the 0.75 s motion, so each call starts from rest.
    const auto longTapPress = [&] {
        controller->RequestLongTapSkill();
        controller->Step();
        RunFrames();
        const int status = rig.PlayingStatus();
        controller->RequestLongTapRelease();
        controller->Step();
        RunFrames(20);
        EXPECT_EQ(rig.PlayingStatus(), -1) << "the release has ended the skill";
        return status;
    };
    controller->Initialize(rig.character, {}, {}, skill, nullptr, 0);
    ASSERT_EQ(longTapPress(), 0) << "the long press starts the skill through its control";
    // The same character is initialised with no long-tap skill, so a control left over from the
    // first call would still answer the press.
    controller->Initialize(rig.character, {}, {}, nullptr, nullptr, 0);
    EXPECT_FALSE(controller->HasAction(ComboCommandType::LongTap));
    EXPECT_EQ(longTapPress(), -1) << "nothing answers the long press any more";
    controller->Initialize(rig.character, {}, {}, skill, nullptr, 0);
    EXPECT_EQ(longTapPress(), 0) << "the skill given again plays again";
}

} // namespace
} // namespace Velk
