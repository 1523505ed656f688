#include "outgame/party/unitchange/PartyUnitChangeEquipmentsScene.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeEquipmentsScene) {}
VELK_REGISTER(PartyUnitChangeEquipmentsSceneParameter) {}

} // namespace Velk
