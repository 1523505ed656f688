/*
 * Supplies two input behaviours that binding data refers to by name, and registers the factories
 * that build them. Part numbers stored by SetPart select the entries that ReadValue later reads.
 */
#include "app/input/actions/InitializeInputSystem.h"

#include "engine/core/Clock.h"

namespace Velk {

void ButtonWithIgnoreableModifierComposite::SetPart(std::string_view name, int number) {
    if (name == "modifier")
        modifier = number;
    else if (name == "binding")
        binding = number;
}

Vector2 ButtonWithIgnoreableModifierComposite::ReadValue(CompositeParts parts) const {
    if (modifier == 0)
        return parts[binding].value;
    if (binding == 0)
        return parts[modifier].value;
    // The modifier only gates the result: held to the press point or beyond, it lets the binding's
    // own value through unchanged.
    return parts[modifier].Magnitude() >= BUTTON_PRESS_POINT ? parts[binding].value : Vector2::Zero();
}

Vector2 MultiplyDeltaTime::Process(Vector2 value) const {
    return value * Clock::DeltaTime();
}

InteractionStep PositiveInteraction::Process(const InteractionState& state) {
    const bool isPushed = state.reading.Magnitude() >= (pressPoint > 0 ? pressPoint : BUTTON_PRESS_POINT);
    // The Waiting test keeps a held push from performing again. The sign of x is tested as well
    // because a magnitude is the same for a push either way.
    const bool fires = state.phase == InputPhase::Waiting && isPushed && state.reading.value.x > 0;
    return fires ? InteractionStep::Perform : InteractionStep::None;
}

void InitializeInputSystem::Init() {
    BindingBehaviours<InputComposite>::Register("ButtonWithIgnoreableModifier", [](const BehaviourParameters&) {
        return std::make_unique<ButtonWithIgnoreableModifierComposite>();
    });
    BindingBehaviours<InputProcessor>::Register(
        "MultiplyDeltaTime", [](const BehaviourParameters&) { return std::make_unique<MultiplyDeltaTime>(); });
}

} // namespace Velk
