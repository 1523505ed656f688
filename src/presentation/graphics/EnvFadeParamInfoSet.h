#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "ingame/map/MapSettingFadeParam.h"

namespace Velk {

/// What a map's environment fades to in one state of its dungeon.
struct EnvFadeParamInfoSet {
    DungeonEnvState EnvState = DungeonEnvState::EnvStateA;
    Handle<MapSettingFadeParam> FadeParam;
};

} // namespace Velk
