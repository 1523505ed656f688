#pragma once

#include "engine/core/Ptr.h"

namespace Velk {
class UIPadInput;
} // namespace Velk

namespace Testing {

/// The screens as a gamepad works them: the cursor's layout, which the boot would load, opens over the screens, and
/// the cursor takes the gamepad for its device. None when the cursor does not come.
Engine::Handle<Velk::UIPadInput> ShowGamepadCursor();

} // namespace Testing
