/*
 * Measures whether a steady frame of the party editor and of the party top allocates. Both
 * benchmarks sign a new player in to a test server, push their scene, wait until the scene manager
 * is no longer busy, and let the screen run for a second before the measured frame. The editor
 * also waits for its three units to load.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "engine/scene/SceneObject.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/stage/UIPartyBackground.h"
#include "outgame/party/top/PartyTopScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

/// Signs a new veteran in, with the master data that the party's units name.
std::string SignInVeteran() {
    // The caller must already have a running test server set to the veteran start state, because
    // the player is created here and this function does not choose the state itself.
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const std::string userId = Testing::SignInNewPlayer();
    Testing::LoadMasterData({FixedDataType::PlayableCharacter, FixedDataType::Character, FixedDataType::MountMonster,
                             FixedDataType::OptionMonster, FixedDataType::Weapon, FixedDataType::Accessory,
                             FixedDataType::PlayerSkill, FixedDataType::Monster});
    return userId;
}

VELK_BENCHMARK(PartyEditFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    const std::string userId = SignInVeteran();
    Testing::StartAssets();
    const auto param = Make<PartyEditSceneParam>();
    param->UserId = userId;
    const Handle<PartyEditScene> edit = Testing::PushScreen<PartyEditScene>(Value(param));
    // Settling the network can give the screens new work and the reverse, so both are repeated on
    // each pass until the scene manager has finished.
    if (!Testing::RunUntilInRealTime([] {
            Testing::SettleNetwork();
            Testing::SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }))
        throw std::runtime_error("the party editor never opened");
    // The stage becomes null if the scene was not opened, which the next condition turns into the
    // same error as units that do not load.
    const Handle<UIPartyBackground> stage = edit ? edit->Background() : nullptr;
    // The null test comes first because the lambda dereferences the stage. All three places must
    // have finished: one still loading would put its work into the measured frame.
    if (!stage ||
        !Testing::RunUntil([&] { return !stage->IsLoading(0) && !stage->IsLoading(1) && !stage->IsLoading(2); }))
        throw std::runtime_error("the party's units never stood on the stage");
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the party editor with its three units on the stage",
                              [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(PartyTopFrame) {
    Testing::TestServer server;
    Testing::StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Testing::SignInNewPlayer();
    // No start state, master data or assets are set up here, unlike for the editor, so this is the
    // screen of a plain new player.
    Testing::PushScreen<PartyTopScene>(Value(Make<PartyTopSceneParameter>()));
    if (!Testing::RunUntilInRealTime([] {
            Testing::SettleNetwork();
            Testing::SettleScreens();
            return !AppGameSceneManager::I()->IsBusy();
        }))
        throw std::runtime_error("the party top never opened");
    Testing::RunSeconds(1);
    Bench::ReportNoAllocation("a steady frame of the party top", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
