/*
 * Puts a character, its PlayerController and the sequence set together in one rig, then checks how
 * the controller installs a hyper-mode extreme skill and a guard long tap. The tests switch the
 * hyper module on and off through SetActive() and watch two outlets: the action selector, which
 * hands out the next tap, and the sequence set, which names the step actions. The last test sends
 * a pad's press and release as requests, which the controller takes up in its next Step(). Motion
 * types are set by hand where a combo has to count as running or over.
 */
#include "actors/skills/HyperModeExSkillModule.h"

#include "actors/control/PlayerActionCommand.h"
#include "actors/control/PlayerController.h"
#include "actors/skills/ExtremeSkill.h"
#include "actors/skills/PowerSkillModules.h"

#include "SkillRig.h"

namespace Velk {
namespace {

using namespace Testing;

/// A unit whose controller was given a guard as its long-tap skill and a hyper-mode extreme skill of twelve statuses.
struct HyperRig : SkillRig {
    HyperRig() {
        longTap = Skill(PlayerSkillModuleType::Guard, {200, 30, 0, 10, 5, 60},
                        {Shape::Loop, Shape::Loop, Shape::Once, Shape::Once});
        extreme = Skill(PlayerSkillModuleType::ExHyperMode, {}, std::vector<Shape>(12, Shape::Once));
        extreme->PlayerSkillId = 7100;
        extreme->Statuses.front()->PlayerSkillId = 7100;
        tap = Make<PlayerSkillModel>();
        tap->PlayerSkillId = 9001;
        tap->CommandType = ComboCommandType::Tap;
        const auto status = Make<PlayerSkillStatusModel>();
        status->PlayerSkillId = 9001;
        // The switch test tells the unit's own tap from the hyper taps by this id, so it must
        // differ from the AttackIdOf() ids used there.
        status->AttackId = 10000099;
        tap->Statuses.push_back(status);
        Sequence()->SetSequence(sets, clips, nullptr);
        Sequence()->Reset();
        character->Initialize();
        character->AttachDead(Make<DummyDead>());
        controller = character->GetSceneObject()->AddComponent<PlayerController>();
        // With the component disabled, the pad test advances the controller itself, with one
        // Step() ahead of each RunFrames().
        controller->SetEnabled(false);
        PlayerController::InitDummyTouchInfo();
        controller->Initialize(character, {}, {}, longTap, extreme, 10);
        controller->ActionSelector().Initialize({tap}, {}, character);
        RunFrames();
    }
    /// The status model of the next tap.
    Ptr<ISkillModel> NextTap() {
        PlayerControllerEvent failed = PlayerControllerEvent::None;
        // Asking for a command also moves the combo on: calls made in the Attack motion give 6 and
        // then 7 in the switch test. Call it once for each tap meant. A refused tap comes back as
        // null.
        const Ptr<PlayerActionCommand> command =
            controller->ActionSelector().Command(ComboCommandType::Tap, failed, false, nullptr);
        return command ? command->skillSlot : nullptr;
    }

    Ptr<PlayerSkillModel> longTap;
    Ptr<PlayerSkillModel> extreme;
    Ptr<PlayerSkillModel> tap;
    Handle<PlayerController> controller;
};

TEST(HyperModeTest, TheControllerPutsTheLongTapModuleInItsSlotAndTheHyperModeBesideTheExtremeSkill) {
    HyperRig rig;
    EXPECT_TRUE(rig.character->Optional().LongTapSkill.Module().As<PowerGuardLongTapSkillModule>());
    EXPECT_TRUE(rig.character->Optional().ExtremeSkill.IsAttached());
    const Ptr<HyperModeExSkillModule> hyper = rig.character->GetModule<HyperModeExSkillModule>();
    // An assertion, because the lines below dereference the module.
    ASSERT_TRUE(hyper);
    EXPECT_FALSE(hyper->IsActive()) << "off until an enchant effect switches it on";
    EXPECT_FALSE(hyper->GetCtrlModule()) << "no long-tap control";
    EXPECT_TRUE(rig.controller->HasAction(ComboCommandType::LongTap));
}

TEST(HyperModeTest, SwitchedOnItsTapsAndStepsReplaceTheUnitsAndSwitchedOffTheTapsComeBackWhenTheComboRestarts) {
    HyperRig rig;
    const Ptr<HyperModeExSkillModule> hyper = rig.character->GetModule<HyperModeExSkillModule>();
    // Read before the switch, since the name is replaced while the mode is on and serves below to
    // prove that it came back.
    const std::string ownStep = rig.Sequence()->GetActionName(MotionKey::StepLeft, 0);
    hyper->SetActive(true);
    const Ptr<ISkillModel> first = rig.NextTap();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetAttackId(), SkillRig::AttackIdOf(5)) << "the next tap starts the hyper combo at once";
    EXPECT_EQ(first->GetCommandType(), ComboCommandType::Tap);
    // The steps take the first four attacks in the order forward, back, left, right, which is why
    // the taps above begin at 5.
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepForward, 0), "attack_10000001");
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepBack, 0), "attack_10000002");
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepLeft, 0), "attack_10000003");
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepRight, 0), "attack_10000004");

    // The Attack motion marks the combo as under way, so the next tap goes on to 6 instead of
    // starting again at 5.
    rig.character->SetCurrentSequenceType(MotionKey::Attack);
    EXPECT_EQ(rig.NextTap()->GetAttackId(), SkillRig::AttackIdOf(6));
    // Switching off works at two speeds: the step names return at once, while the taps stay hyper
    // until the motion leaves the combo.
    hyper->SetActive(false);
    EXPECT_EQ(rig.Sequence()->GetActionName(MotionKey::StepLeft, 0), ownStep);
    EXPECT_EQ(rig.NextTap()->GetAttackId(), SkillRig::AttackIdOf(7)) << "the combo under way stays hyper";
    rig.character->SetCurrentSequenceType(MotionKey::Idle);
    EXPECT_EQ(rig.NextTap()->GetAttackId(), 10000099) << "the unit's own combo once it starts again";
}

TEST(HyperModeTest, APadLongPressKeepsTheGuardUntilItsRelease) {
    HyperRig rig;
    const auto guard = rig.character->Optional().LongTapSkill.Module().As<PowerGuardLongTapSkillModule>();
    rig.controller->RequestLongTapSkill();
    rig.controller->Step();
    RunFrames();
    EXPECT_EQ(guard->CurrentState, PowerGuardLongTapSkillModule::State::Guard);
    EXPECT_EQ(rig.controller->ActionSelector().GetActionCount(ComboCommandType::LongTap), 1);
    // No new request is made in these rounds, so the guard has to last on the first press alone.
    for (int frame = 0; frame < 8; ++frame) {
        rig.controller->Step();
        RunFrames();
    }
    EXPECT_EQ(guard->CurrentLongTapState, LongTapState::Keep) << "the pad's button is still held";
    rig.controller->RequestLongTapRelease();
    rig.controller->Step();
    RunFrames();
    EXPECT_EQ(guard->CurrentState, PowerGuardLongTapSkillModule::State::None);
}

} // namespace
} // namespace Velk
