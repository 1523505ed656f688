#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonScene.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeCharaMoumonScene) {}
VELK_REGISTER(PartyUnitChangeCharaMoumonSceneParameter) {}

} // namespace Velk
