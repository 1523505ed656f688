#include "outgame/party/unitchange/PartyUnitChangeMinionsScene.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeMinionsScene) {}
VELK_REGISTER(PartyUnitChangeMinionsSceneParameter) {}

} // namespace Velk
