#pragma once

#include "ingame/map/MapSetting.h"

namespace Velk {

/// What a map's environment fades to in one state of its dungeon.
struct EnvFadeParamInfoSet {
    DungeonEnvState EnvState = DungeonEnvState::EnvStateA;
    MapSettingFadeParam FadeParam;
};

} // namespace Velk
