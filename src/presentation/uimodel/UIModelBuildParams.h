#pragma once

#include "actors/assembly/BuildParams.h"

namespace Velk {

struct OptionMonsterModel;

/// The build of a companion monster's display model: its monster's model, motion, sequence, category and voice, and
/// its element.
MonsterBuildParam OptionMonsterBuildParam(const OptionMonsterModel& optionMonster);

} // namespace Velk
