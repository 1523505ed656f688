/*
 * Runs the friend breeding menu, where three buttons lead to a room: one creates it by request,
 * two push a scene that reports back through a scene event. Each way ends in a
 * BreedingScene::Parameter, and Change then replaces the menu with the breeding screen. When an
 * answer brings no room, the menu stays as it is.
 */
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/breeding/friend/FriendBreedingInvitationListScene.h"
#include "outgame/breeding/friend/FriendBreedingJoinByNumberScene.h"
#include "outgame/breeding/friend/FriendBreedingMenuViewModel.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/home/field/HomeController.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

/// The breeding screen of a room that the player joined.
template <class TResponse>
Ptr<BreedingScene::Parameter> JoinParameter(const Ptr<TResponse>& response) {
    // The response is null when the event's value did not hold the expected type, so both cases
    // end here and the callers stay on the menu.
    if (!response || !response->Room)
        return nullptr;
    const Ptr<FriendBreedingRoomModel>& room = response->Room;
    return BreedingScene::Parameter::Join(room->Host, std::string(room->RoomId), room->Number,
                                          response->RoomInfoInterval);
}

} // namespace

VELK_REGISTER(FriendBreedingMenuScene) {
    VELK_SCENE_EVENT(FriendBreedingInvitationListScene::SceneEvent::JoinRoom, OnJoinRoom);
    VELK_SCENE_EVENT(FriendBreedingJoinByNumberScene::SceneEvent::Join, OnJoinByNumber);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

// Reads 0 when no map or no home controller exists, so the count is then shown as used up.
int32_t FriendBreedingMenuScene::LeftToday() {
    const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
    return home ? home->FriendBreedingLeftCount() : 0;
}

std::string FriendBreedingMenuScene::Title() const {
    return FriendBreedingText::Title();
}

Routine FriendBreedingMenuScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    // Looked up before the view model is set up, so that its binding starts from the current
    // badge.
    RefreshInviteBadge();
    m_ViewModel = Manage(Make<FriendBreedingMenuViewModel>());
    // The count is handed over as a plain number taken now, while the badge model is shared and
    // keeps reporting changes.
    m_ViewModel->Setup(LeftToday(), m_InviteBadge);
    m_ViewModel->OnClickCreateRoom = {this, [this] { OnCreateRoom(); }};
    m_ViewModel->OnClickJoinRoom = {this, [this] { Push<FriendBreedingInvitationListScene>(); }};
    m_ViewModel->OnClickJoinByNumber = {this, [this] { Push<FriendBreedingJoinByNumberScene>(); }};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void FriendBreedingMenuScene::ResumeImpl() {
    RefreshInviteBadge();
}

// Replaces the content of the one badge model and never the model itself, so the view model's
// binding stays valid across every resume.
void FriendBreedingMenuScene::RefreshInviteBadge() {
    m_InviteBadge->Update(Database::I().Badges().Find(
        [](const Ptr<BadgeModel>& badge) { return badge->Type == BadgeType::MountMonsterTopBreedingInvitation; }));
}

// A press while a room is being created is dropped, yet still answers true.
bool FriendBreedingMenuScene::OnCreateRoom() {
    if (!m_IsCreating)
        StartRoutine(CreateRoom());
    return true;
}

Routine FriendBreedingMenuScene::CreateRoom() {
    m_IsCreating = true;
    // The room is open to anyone who has its number; the host invites friends from inside it.
    const auto answer = Request(Make<FriendBreedingCreateRoomApi>());
    co_await WaitUntil([answer] { return answer->Completed(); });
    // Lowered before the success check, so that a failed creation can be tried again.
    m_IsCreating = false;
    if (!answer->Succeeded() || !answer->GetValue())
        co_return;
    const Ptr<FriendBreedingCreateRoomResponse> response = answer->GetValue();
    Change<BreedingScene>(Value(BreedingScene::Parameter::CreateRoom(std::string(response->RoomId), response->Number,
                                                                     response->RoomInfoInterval)));
}

// Returns true whether or not the answer led to a room.
bool FriendBreedingMenuScene::OnJoinRoom(const Value& value) {
    // The answer comes as the shared record it is, which only the checked cast reads.
    if (const Ptr<BreedingScene::Parameter> param = JoinParameter(value.As<Ptr<FriendBreedingJoinRoomResponse>>()))
        Change<BreedingScene>(Value(param));
    return true;
}

// Kept apart from OnJoinRoom because the checked cast must name the exact response type;
// JoinParameter then reads the same fields from either.
bool FriendBreedingMenuScene::OnJoinByNumber(const Value& value) {
    if (const Ptr<BreedingScene::Parameter> param =
            JoinParameter(value.As<Ptr<FriendBreedingJoinRoomByNumberResponse>>()))
        Change<BreedingScene>(Value(param));
    return true;
}

} // namespace Velk
