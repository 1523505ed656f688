#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {

VELK_REGISTER(PartyDetailPopupSceneCharacter) {}
VELK_REGISTER(PartyDetailPopupSceneMountMonster) {}
VELK_REGISTER(PartyDetailPopupSceneOptionMonster) {}
VELK_REGISTER(PartyDetailPopupSceneWeapon) {}
VELK_REGISTER(PartyDetailPopupSceneAccessory) {}
VELK_REGISTER(PartyDetailPopupSceneMysteriousEgg) {}

} // namespace Velk
