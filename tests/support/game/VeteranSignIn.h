#pragma once

#include "app/text/TextId.h"
#include "data/boot/BootEnums.h"

#include "support/services/Assets.h"

#include <initializer_list>
#include <string>

namespace Testing {

class TestServer;

/// Signs a new player in on the server's veteran start state, with the screens and the game manager started in that
/// language and those kinds of master data loaded; the server answers in the language asked in. The player's id.
std::string SignInVeteran(TestServer& server, Multilingual::Language language,
                          std::initializer_list<Velk::FixedDataType> masterData);

/// Signs a new player in on the server's veteran start state over started screens, with what a list of mount monsters
/// and their details read: the master data of mount monsters, monsters and characters, the built content's assets
/// (into `assets`) and plain combat power. The player's id.
std::string SignInVeteranWithMountMonsters(TestServer& server, Engine::Handle<Velk::ResourceManager>& assets);

} // namespace Testing
