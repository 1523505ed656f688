/*
 * Checks that a steady frame of a friend breeding room allocates nothing while it waits for its
 * next poll. It creates a room on a test server, invites a sample friend, opens the breeding
 * screen on that room and waits until the friend is choosing a monster. It then lines itself up
 * with a poll's answer, so that the counted frame falls inside the waiting time. Each stage that
 * fails to arrive throws, so no figure comes from a half-built room.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/battle/BattleRecords.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

/// A room of the player's own with the invited room friend in it, on the breeding screen, between two polls: a frame
/// there counts down to the next poll and nothing else.
VELK_BENCHMARK(FriendBreedingRoomSteadyFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Testing::SignInNewPlayer();
    const auto coefficients = Make<CombatPowerCoefficientModel>();
    coefficients->Correction = 1;
    Database::I().SetCombatPowerCoefficient(coefficients);
    const auto made = NetworkManager::I()->Request(Make<FriendBreedingCreateRoomApi>(), false);
    if (!Testing::RunUntilInRealTime([made] { return made->Completed(); }) || !made->Succeeded())
        throw std::runtime_error("no room was made");
    const auto invite = Make<FriendBreedingInviteApi>();
    invite->Param->FriendUserId = "sample-mira";
    // The answer is not awaited here; the wait for the friend's state below covers it.
    NetworkManager::I()->Request(invite, false);

    const Ptr<FriendBreedingCreateRoomResponse> room = made->GetValue();
    const Handle<BreedingScene> screen = Testing::PushScreen<BreedingScene>(
        Value(BreedingScene::Parameter::CreateRoom(std::string(room->RoomId), room->Number, room->RoomInfoInterval)));
    Testing::SettleScreensAndNetwork();
    const Ptr<FriendBreedingController> controller = screen ? screen->FriendController() : nullptr;
    if (!controller ||
        !Testing::RunUntilWithNetwork(
            [&] { return controller->Room()->FriendState() == FriendBreedingUserState::WaitMonsterSelect; }, 30))
        throw std::runtime_error("the friend never came into the room");
    // Just after a poll's answer: the next one is a full interval away.
    const Handle<FriendBreedingSession> session = controller->Session();
    // The waiting time counts down from the interval, so a value within 0.05 s of the full
    // interval means that it has just been set anew. With an interval of 5 s, this waits for 4.95
    // or more.
    if (!Testing::RunUntilWithNetwork([&] { return session->PollingWaitTime() >= room->RoomInfoInterval - 0.05f; }, 30))
        throw std::runtime_error("no poll was answered");
    // Half a second lets the work that follows the answer pass, and still leaves the rest of the
    // interval for the count.
    Testing::RunSeconds(0.5);
    Bench::ReportNoAllocation("a frame of a friend's breeding room between two polls", [] { Testing::RunFrames(1); });
    if (session->PollingWaitTime() > room->RoomInfoInterval || session->PollingWaitTime() <= 0)
        throw std::runtime_error("a poll went out during the frames counted");
}

} // namespace
} // namespace Velk
