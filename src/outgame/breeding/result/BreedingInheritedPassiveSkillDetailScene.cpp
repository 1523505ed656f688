#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailScene.h"

namespace Velk {

VELK_REGISTER(BreedingInheritedPassiveSkillDetailScene) {}
VELK_REGISTER(BreedingInheritedPassiveSkillDetailSceneParameter) {}

} // namespace Velk
