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

/// What screens that read more than a list of mount monsters add to the veteran's sign-in.
struct MountMonsterReaders {
    /// Starts the game manager before the sign-in.
    bool gameManager = false;
    /// Kinds of master data loaded after the mount monsters' own.
    std::initializer_list<Velk::FixedDataType> moreData;
};

/// Signs a new player in on the server's veteran start state over started screens, with what a list of mount monsters
/// and their details read: the master data of mount monsters, monsters and characters, the built content's assets
/// (into `assets`) and plain combat power, and what `readers` add. The player's id.
std::string SignInVeteranWithMountMonsters(TestServer& server, Engine::Handle<Velk::ResourceManager>& assets,
                                           const MountMonsterReaders& readers = {});

} // namespace Testing
