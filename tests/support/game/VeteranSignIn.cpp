/*
 * Two ways to sign in a veteran, both in a fixed order: the start state is chosen and the screens
 * are started before the sign-in, and master data is loaded after it.
 */
#include "support/game/VeteranSignIn.h"

#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "net/store/SaveData.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Testing {

std::string SignInVeteran(TestServer& server, Multilingual::Language language,
                          std::initializer_list<Velk::FixedDataType> masterData) {
    server.SetStartState("veteran");
    // Stores the language in the save data as well as handing it to the screens, before the game
    // manager is created.
    Velk::SaveData::SetInt(Velk::SaveData::Key::Language, {}, static_cast<int>(language));
    StartScreens(language);
    Engine::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
    std::string userId = SignInNewPlayer();
    LoadMasterData(masterData);
    return userId;
}

std::string SignInVeteranWithMountMonsters(TestServer& server, Engine::Handle<Velk::ResourceManager>& assets,
                                           const MountMonsterReaders& readers) {
    server.SetStartState("veteran");
    StartScreens();
    // Optional here, whereas SignInVeteran creates the game manager each time. It comes before the
    // sign-in in both.
    if (readers.gameManager)
        Engine::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
    std::string userId = SignInNewPlayer();
    using enum Velk::FixedDataType;
    LoadMasterData({MountMonster, Monster, PlayableCharacter, Character});
    LoadMasterData(readers.moreData);
    // Handed out through the reference, so the caller holds the handle once the sign-in is over.
    assets = StartAssets();
    UsePlainCombatPower();
    return userId;
}

} // namespace Testing
