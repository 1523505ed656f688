#include "outgame/party/PartyTopScene.h"

namespace Velk {

VELK_REGISTER(PartyTopScene) {}

} // namespace Velk
