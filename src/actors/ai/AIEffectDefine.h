#pragma once

#include "presentation/effects/EffectNameDefine.h"

/// The effects of a companion or follower that vanishes and comes back beside its leader.
namespace Velk::AI::AIEffectDefine {

VELK_EFFECT_NAME(MINION_VANISH, "ef_system_minion_vanish");
VELK_EFFECT_NAME(MINION_WARP, "ef_system_minion_warp");

} // namespace Velk::AI::AIEffectDefine
