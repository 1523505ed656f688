#pragma once

#include "support/game/VeteranSignIn.h"

#include <string>

namespace Testing {

/// Starts the screens and the game manager and signs a new veteran in, with what the breeding screens read: what a
/// list of mount monsters reads (the parent choice shows the chosen monster's model, whose model and rider come from
/// the master data), the master data of passive skills too, and the built content's assets (into `assets`). Returns
/// the user's id.
inline std::string SignInVeteranForBreeding(TestServer& server, Engine::Handle<Velk::ResourceManager>& assets) {
    return SignInVeteranWithMountMonsters(server, assets,
                                          {.gameManager = true, .moreData = {Velk::FixedDataType::PassiveSkill}});
}

} // namespace Testing
