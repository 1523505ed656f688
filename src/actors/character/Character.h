#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

/// An actor: a player character, a monster, an enemy, a townsperson or a battle object.
class Character : public Component {};

} // namespace Velk
