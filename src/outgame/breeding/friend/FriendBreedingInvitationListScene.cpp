/*
 * Shows the rooms the player is invited to and joins the one tapped. The view model is made first,
 * since the room request fills it on its own while the layout loads. A tap goes from the row
 * through OnJoin, which checks today's remaining breedings, to Join, which sends the request and
 * dispatches the answer as a scene event.
 */
#include "outgame/breeding/friend/FriendBreedingInvitationListScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/breeding/BreedingRecords.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(FriendBreedingInvitationListScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string FriendBreedingInvitationListScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::ReceiveInvitation);
}

Routine FriendBreedingInvitationListScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    m_ViewModel = Manage(Make<FriendBreedingInvitationListViewModel>());
    const Ptr<FarmBreedingDataSetModel> dataSet = Database::I().FarmBreedingDataSet();
    m_ViewModel->Setup(FriendBreedingMenuScene::LeftToday(), dataSet ? dataSet->FriendBreedingLimitDailyTotal : 0);
    // Started without waiting for it: the layout doesn't depend on the answer, and the rows appear
    // through the view model whenever it comes.
    StartRoutine(RoomList());
    m_ViewModel->onJoin = {this, &FriendBreedingInvitationListScene::OnJoin};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Also serves as the refresh after a failed join. If the request fails, the rows and the
// no-invitation flag stay as they were.
Routine FriendBreedingInvitationListScene::RoomList() {
    const auto answer = Request(Make<FriendBreedingInviteListApi>());
    co_await WaitUntil([answer] { return answer->Completed(); });
    if (answer->Succeeded() && answer->GetValue()) {
        std::vector<Ptr<FriendBreedingRoomModel>> rooms;
        for (const Ptr<FriendBreedingRoomModel>& room : answer->GetValue()->Rooms)
            rooms.push_back(room);
        m_ViewModel->SetRooms(rooms);
    }
    // Reached after a failure too, so the screen can be used either way.
    SetUIInteractable(true);
}

void FriendBreedingInvitationListScene::OnJoin(const Ptr<FriendBreedingRoomModel>& room) {
    if (!room)
        return;
    // With none left today the player gets a dialog and no join request is sent.
    if (FriendBreedingMenuScene::LeftToday() < 1) {
        CommonDialogParam::Ok(FriendBreedingText::LimitExceeded())->Small()->Show();
        return;
    }
    StartRoutine(Join(std::string(room->RoomId)));
}

// Takes the id by value, so the routine has its own copy while it waits, whatever happens to the
// row's room when the list is refilled.
Routine FriendBreedingInvitationListScene::Join(std::string roomId) {
    const auto api = Make<FriendBreedingJoinRoomApi>();
    api->Param->RoomId = roomId;
    const auto answer = Request(api);
    co_await WaitUntil([answer] { return answer->Completed(); });
    if (!answer->Succeeded() || !answer->GetValue()) {
        // The room may have closed meanwhile: the list is asked for again.
        StartRoutine(RoomList());
        co_return;
    }
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(SceneEvent::JoinRoom, Value(answer->GetValue()));
}

} // namespace Velk
