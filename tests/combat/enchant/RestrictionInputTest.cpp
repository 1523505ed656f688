/*
 * Checks how status effects restrict a player's input, first through a whole character and then on
 * the filter alone. In the fixture a tap goes from the InputManager to the controller, through the
 * filter that the restriction module supplies, and ends as a counted attack if it is not
 * swallowed. The last test calls the filter directly with a table of restriction flags and
 * touches, which covers combinations that would be laborious to reach through real states.
 */
#include "combat/enchant/RestrictionEnchantModule.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"
#include "app/input/InputManager.h"
#include "combat/enchant/AbnormalStates.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A player with a tap skill, a step module and a controller stepped by hand, whose status effects filter its input.
struct RestrictedPlayer : testing::Test {
    RestrictedPlayer() {
        // The skill and its status record share the id 9001. The selector is given this skill
        // further down so that a tap which gets through has an attack to play, which the attack
        // counter then sees.
        const auto tap = Make<PlayerSkillModel>();
        tap->PlayerSkillId = 9001;
        tap->CommandType = ComboCommandType::Tap;
        const auto status = Make<PlayerSkillStatusModel>();
        status->PlayerSkillId = 9001;
        tap->Statuses.push_back(status);
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(40, 10, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                nullptr, nullptr);
        step = Make<Velk::Step>();
        character->Optional().Step.Attach(step);
        controller = character->GetSceneObject()->AddComponent<PlayerController>();
        // Kept disabled outside TapAttack, so that the controller's step is run by hand, once for
        // each tap.
        controller->SetEnabled(false);
        PlayerController::InitDummyTouchInfo();
        controller->Initialize(character, {}, {}, nullptr, nullptr, 0);
        controller->ActionSelector().Initialize({tap}, {}, character);
        // Connects the status effects with the controller; the tests then expect the restriction
        // module to have its input filter.
        character->GetEnchantStatus()->SetPlayerCtrl(controller);
        character->onPrePlayAttack.Add([this](const Ptr<ISkillModel>&) { ++attacks; });
        character->onMoveStart.Add([this] { ++moveStarts; });
        RunFrames(10);
    }

    Ptr<RestrictionEnchantModule> Restriction() const { return character->GetEnchantStatus()->Restriction(); }

    // Fills the freeze meter to its trigger and then applies the effect itself with the given
    // duration in seconds, so the state runs without a hit or an attacker. Type and ID both come
    // from the same enum value.
    void Freeze(float seconds) {
        AbnormalAccumulatedValue& meter =
            *character->GetEnchantStatus()->AbnormalStatus()->GetAccumulatedValue(AdditionalEffectType::Freeze);
        meter.AddAccumulated(meter.TriggerValue);
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = AdditionalEffectType::Freeze;
        param->ID = static_cast<int32_t>(AdditionalEffectType::Freeze);
        param->DurationTime = seconds;
        character->GetEnchantStatus()->Apply(param, nullptr);
    }

    /// A tap on the attack half of the screen, then the controller's and the character's frame.
    void TapAttack() {
        // Each tap gets a new id, starting at 1, and begins 50 to the right of the control
        // boundary, which puts it on the attack side.
        TouchInfo touch{.id = ++touchId,
                        .beginPosition = {static_cast<float>(PlayerController::SCREEN_CTRL_X()) + 50, 10}};
        // Enabled just while the tap is raised, so the controller receives it, and disabled again
        // before the frames run. The order matters: the tap has to arrive before Step can handle
        // it.
        controller->SetEnabled(true);
        InputManager::onTap(touch);
        controller->SetEnabled(false);
        controller->Step();
        RunFrames();
    }

    Handle<Character> character;
    Ptr<Velk::Step> step;
    Handle<PlayerController> controller;
    int attacks = 0;
    int moveStarts = 0;
    int touchId = 0;
};

TEST_F(RestrictedPlayer, TheFilterIsTheControllersFirstAndLetsInputThroughWhileNothingIsCounted) {
    ASSERT_TRUE(Restriction()->PlayerControl());
    // The filter is there from the start but switched off, so the single tap below must give
    // exactly one attack.
    EXPECT_FALSE(Restriction()->PlayerControl()->IsActivate) << "off until a state runs";
    TapAttack();
    EXPECT_EQ(attacks, 1);
}

TEST_F(RestrictedPlayer, AFrozenPlayersAttackTapIsSwallowedAndEachTapShortensTheFreeze) {
    Freeze(3);
    // The filter is switched on by the running state, which needs a frame before IsActivate can be
    // checked.
    RunFrames();
    ASSERT_TRUE(Restriction()->PlayerControl()->IsActivate);
    int taps = 0;
    Restriction()->TapEvent.Add([&] { ++taps; });
    for (int i = 0; i < 4; ++i)
        TapAttack();
    EXPECT_EQ(attacks, 0) << "the taps are swallowed";
    EXPECT_EQ(taps, 4);
    // Each tap takes half a second off: 3 - 4 * 0.5 leaves at most 1 second, which 1.2 seconds
    // outlast. Without the taps about 1.8 seconds would remain and the freeze would still be
    // running.
    RunSeconds(1.2);
    EXPECT_FALSE(character->GetEnchantStatus()->IsEnchant(AdditionalEffectType::Freeze))
        << "four taps took two of the three seconds";
    EXPECT_FALSE(Restriction()->PlayerControl()->IsActivate);
    TapAttack();
    EXPECT_EQ(attacks, 1) << "thawed, the tap attacks again";
}

TEST(RestrictionFilter, SwallowsByControlAndInputAndRaisesTheEventsItIsAskedFor) {
    const Handle<Character> character = SceneObject::Create("Player")->AddComponent<Character>();
    character->InitFields();
    const auto step = Make<Velk::Step>();
    character->Optional().Step.Attach(step);
    RestrictionEnchantModule::EnchantPlayerControl filter(character);
    std::set<RestrictionEnchantModule::RestrictionFlag> counted;
    // Reads the set by reference, so assigning the flags of the next case is enough to change what
    // the filter sees.
    filter.OnCheck = [&](RestrictionEnchantModule::RestrictionFlag flag) { return counted.contains(flag); };
    std::vector<std::string> events;
    filter.OnTap.Add([&] { events.push_back("tap"); });
    filter.OnFlick.Add([&] { events.push_back("flick"); });
    filter.OnStep.Add([&] { events.push_back("step"); });
    filter.OnAttackTap.Add([&] { events.push_back("attack tap"); });
    using Flag = RestrictionEnchantModule::RestrictionFlag;
    // The expected swallowing and events hold for an active filter; an inactive one must do
    // neither, whatever the flags. Swallowing and events are independent: an event flag reports
    // the input but lets it through.
    struct Case {
        const char* name;
        std::set<Flag> flags;
        ControllType control;
        InputType input;
        bool swallowed;
        std::vector<std::string> events;
    };
    // Two rows are easy to misread: with both the flick and the tap event counted, a flick raises
    // only its own event, and a flick on the move control raises the step event with no flag at
    // all.
    const Case cases[] = {
        {"nothing counted", {}, ControllType::Attack, InputType::Tap, false, {}},
        {"attack tap forbidden", {Flag::TapAttackForbid}, ControllType::Attack, InputType::Tap, true, {}},
        {"a flick is not a tap", {Flag::TapAttackForbid}, ControllType::Attack, InputType::Flick, false, {}},
        {"flick skill forbidden", {Flag::FlickSkillForbid}, ControllType::Attack, InputType::Flick, true, {}},
        {"long tap forbidden", {Flag::LongTapSkillForbid}, ControllType::Attack, InputType::LongTap, true, {}},
        {"move forbidden", {Flag::MoveForbid}, ControllType::Move, InputType::Tap, true, {}},
        {"move forbid leaves attacks", {Flag::MoveForbid}, ControllType::Attack, InputType::Tap, false, {}},
        {"attack tap event", {Flag::AttackTapEvent}, ControllType::Attack, InputType::Tap, false, {"attack tap"}},
        {"tap event on either control", {Flag::TapEvent}, ControllType::Move, InputType::Tap, false, {"tap"}},
        {"flick event", {Flag::FlickEvent, Flag::TapEvent}, ControllType::Attack, InputType::Flick, false, {"flick"}},
        {"a move flick steps", {}, ControllType::Move, InputType::Flick, false, {"step"}},
    };
    for (const bool active : {false, true}) {
        filter.IsActivate = active;
        for (const Case& test : cases) {
            counted = test.flags;
            events.clear();
            PlayerTouchInfo info;
            info.controllType = test.control;
            info.currentInputType = test.input;
            // Reset for each case, since the filter reports a swallowed input through this
            // argument. Its return value stays false even then, so it cannot be used to tell
            // whether the input was swallowed.
            bool forceDisable = false;
            EXPECT_FALSE(filter.ConvertInput(info, forceDisable)) << test.name;
            EXPECT_EQ(forceDisable, active && test.swallowed) << test.name;
            EXPECT_EQ(events, active ? test.events : std::vector<std::string>{}) << test.name << " active " << active;
        }
    }
}

} // namespace
} // namespace Velk
