#pragma once

namespace Velk::UnitChangeTutorial {

/// While a guided tutorial runs, finishes its current step and starts the next one without a target.
void MoveOnIfRunning();
/// Moves the tutorial on while its current step is `step` (a `UITutorialStep`).
void ForwardIfCurrentStep(int32_t step);
/// The tutorial waits for `step` (a `UITutorialStep`).
bool IsWaitingFor(int32_t step);

} // namespace Velk::UnitChangeTutorial
