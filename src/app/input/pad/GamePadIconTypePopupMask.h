#pragma once

#include "app/input/pad/GamePadControllInfo.h"
#include "app/widgets/dropdown/EnumPopupMask.h"

namespace Velk {

using GamePadIconTypePopupMask = EnumPopupMask<GamePadIconType>;

} // namespace Velk
