#pragma once

namespace Engine {

class Component;

/// The steps of a frame that components take part in, in their order.
enum class ComponentStep {
    Fixed,
    Update,
    Animation,
    AfterFrame,
    EndOfFrame
};

/// Takes a component out of one of the steps that it overrides while it has nothing to do there, so that it costs
/// nothing per frame, until `ResumeStep`. Disabling and enabling it again keep it out. For the component itself to
/// call.
void PauseStep(Component& component, ComponentStep step);
/// Puts it back from the next step that the frame runs: a step under way goes on without it.
void ResumeStep(Component& component, ComponentStep step);
bool IsStepPaused(const Component& component, ComponentStep step);

} // namespace Engine
