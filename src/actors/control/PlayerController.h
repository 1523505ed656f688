#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Turns the player's input into the commands of the character it controls.
class PlayerController : public Component {};

} // namespace Velk
