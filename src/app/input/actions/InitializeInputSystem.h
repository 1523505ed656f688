#pragma once

#include "engine/input/actions/BindingBehaviours.h"

namespace Velk {

/// Two buttons together. With either of them unassigned, the other acts alone.
class ButtonWithIgnoreableModifierComposite final : public InputComposite {
public:
    void SetPart(std::string_view name, int number) override;
    Vector2 ReadValue(CompositeParts parts) const override;

    /// Part numbers; 0 for a part that has no binding.
    int modifier = 0;
    int binding = 0;
};

/// Turns a rate into this frame's amount, by the game clock.
class MultiplyDeltaTime final : public InputProcessor {
public:
    Vector2 Process(Vector2 value) const override;
    std::string ToString() const { return "MultiplyDeltaTime"; }
};

/// Performs once for each push in the positive direction of an axis. It is not registered.
class PositiveInteraction final : public InputInteraction {
public:
    InteractionStep Process(const InteractionState& state) override;

    /// 0 or less for the default.
    float pressPoint = 0;
};

struct InitializeInputSystem {
    /// Registers the composite and the processor. It runs before an asset that names them is read.
    static void Init();
};

} // namespace Velk
