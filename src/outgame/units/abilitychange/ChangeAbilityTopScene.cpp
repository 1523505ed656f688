#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"

namespace Velk {

VELK_REGISTER(ChangeAbilityTopScene) {}

} // namespace Velk
