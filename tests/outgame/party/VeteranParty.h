#pragma once

#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "engine/scene/SceneObject.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <string>

namespace Testing {

/// Starts the screens and the game manager and signs a new veteran in, with the master data that the party screens
/// read: characters, mount monsters, option monsters, weapons, accessories, player skills and monsters. Returns the
/// user's id.
inline std::string SignInVeteranForParty(TestServer& server) {
    using Velk::FixedDataType;
    server.SetStartState("veteran");
    StartScreens();
    Velk::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
    std::string userId = SignInNewPlayer();
    LoadMasterData({FixedDataType::PlayableCharacter, FixedDataType::Character, FixedDataType::MountMonster,
                    FixedDataType::OptionMonster, FixedDataType::Weapon, FixedDataType::Accessory,
                    FixedDataType::PlayerSkill, FixedDataType::Monster});
    return userId;
}

} // namespace Testing
