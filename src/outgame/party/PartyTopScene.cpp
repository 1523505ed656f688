/*
 * Registers the party top scene and its parameter, without reflected fields.
 */
#include "outgame/party/PartyTopScene.h"

namespace Velk {

VELK_REGISTER(PartyTopScene) {}
VELK_REGISTER(PartyTopSceneParameter) {}

} // namespace Velk
