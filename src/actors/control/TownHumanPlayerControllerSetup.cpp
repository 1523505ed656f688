/*
 * Installs the player controller on a character and then adds the town input module, in that order
 * because the module is added to the controller fetched from the character.
 */
#include "actors/control/TownHumanPlayerControllerSetup.h"

#include "actors/character/Character.h"
#include "actors/control/PlayerControlAssembly.h"
#include "actors/control/PlayerController.h"
#include "actors/control/PlayerDodgeModuleCtrl.h"

namespace Velk {

void TownHumanPlayerControllerSetup::Process(const Handle<Character>& character) {
    PlayerControlAssembly::InstallController(*character, *m_Parameter, m_Walk);
    character->GetPlayerController()->AddInputModule(Make<TownPlayerControllerModule>());
}

} // namespace Velk
