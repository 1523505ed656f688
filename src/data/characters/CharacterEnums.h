/*
 * Defines the enumerations that character records share, with an explicit number for each name.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(CharacterBodyShape, Middle = 0, Big = 1, Small = 2);

VELK_ENUM(CutInFaceIconType, Normal = 0, CloseEye = 1, OpenMouth = 2, Joy = 3, Battle = 4, Sad = 5, NoHighlight = 6);

VELK_ENUM(UserCharaStatus, Playable = 1, Leaved = 2);

} // namespace Velk
