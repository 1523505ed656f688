#include "outgame/home/loginbonus/LoginBonusScene.h"

namespace Velk {

VELK_REGISTER(LoginBonusSceneParam) {}
VELK_REGISTER(LoginBonusScene) {}

} // namespace Velk
