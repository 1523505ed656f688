#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"

namespace Velk {

VELK_REGISTER(SkillTrainingMountMonsterSelectScene) {}

} // namespace Velk
