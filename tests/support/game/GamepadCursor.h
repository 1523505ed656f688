#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace Velk {
class UIPadInput;
} // namespace Velk

namespace Testing {

/// The screens as a gamepad works them: the cursor's layout, which the boot would load, opens over the screens, and
/// the cursor takes the gamepad for its device. None when the cursor does not come.
Engine::Handle<Velk::UIPadInput> ShowGamepadCursor();

/// The texts of the guide's entries in view, in their order; none while the cursor or its guide is hidden.
std::vector<std::string> GuideTexts(const Engine::Handle<Velk::UIPadInput>& cursor);

} // namespace Testing
