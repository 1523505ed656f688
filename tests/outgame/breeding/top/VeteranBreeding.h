#pragma once

#include "app/shell/GameManager.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/BootEnums.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

#include <string>

namespace Testing {

/// Starts the screens and the game manager and signs a new veteran in, with what the breeding screens read: the
/// master data of mount monsters, monsters, characters and passive skills, the built content's assets (into
/// `assets`), and the boot data's combat power coefficients, which this account does not fetch. Returns the user's id.
inline std::string SignInVeteranForBreeding(TestServer& server, Engine::Handle<Velk::ResourceManager>& assets) {
    using enum Velk::FixedDataType;
    server.SetStartState("veteran");
    StartScreens();
    Velk::SceneObject::Create("Game")->AddComponent<Velk::GameManager>();
    std::string userId = SignInNewPlayer();
    // The parent choice shows the chosen monster's model, whose model and rider come from the master data.
    LoadMasterData({MountMonster, Monster, PlayableCharacter, Character, PassiveSkill});
    assets = StartAssets();
    UsePlainCombatPower();
    return userId;
}

} // namespace Testing
