#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The mounted player's camera slot. The cameras follow the unit through the camera manager; this module holds the
/// slot and does nothing a player could see.
class PlayerCameraModule final : public CharacterModule {};

} // namespace Velk
