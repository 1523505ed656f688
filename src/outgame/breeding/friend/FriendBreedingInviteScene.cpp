/*
 * Lets a room's host invite friends and tells other scenes of each invitation. One shared model of
 * invited ids links the parts: the scene parameter gives its first value, the view model binds to
 * it, and SendInvite updates it, which switches off the invited friend's button. The friend list
 * is requested and awaited before the layout is loaded, so the rows exist when the layout gets its
 * view model.
 */
#include "outgame/breeding/friend/FriendBreedingInviteScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/breeding/BreedingRecords.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(FriendBreedingInviteScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}
VELK_REGISTER(FriendBreedingInviteSceneParameter) {
    VELK_FIELDS(InvitedFriendUserIds);
}

std::string FriendBreedingInviteScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::InviteTheOther);
}

Routine FriendBreedingInviteScene::OnCreateSceneImpl() {
    SetupBlurAndHeader();
    const Ptr<Parameter> param = Param();
    // Done before the view model's Setup, which reads the ids for its first rows. Without a
    // parameter nobody counts as invited yet.
    m_InvitedUserIds->Update(param ? param->InvitedFriendUserIds : std::vector<std::string>{});
    const auto answer = Request(Make<FriendBreedingFriendListApi>());
    m_ViewModel = Manage(Make<FriendBreedingInviteViewModel>());
    co_await WaitUntil([answer] { return answer->Completed(); });
    // A failed list shows no friend.
    if (answer->Succeeded() && answer->GetValue())
        m_Friends.assign(answer->GetValue()->Friends.begin(), answer->GetValue()->Friends.end());
    const Ptr<FarmBreedingDataSetModel> dataSet = Database::I().FarmBreedingDataSet();
    // Passes the model itself, not its ids, so that later updates reach the rows.
    m_ViewModel->Setup(m_Friends, m_InvitedUserIds, FriendBreedingMenuScene::LeftToday(),
                       dataSet ? dataSet->FriendBreedingLimitDailyTotal : 0);
    m_ViewModel->onInvite = {this, &FriendBreedingInviteScene::OnInvite};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// SendInvite dereferences the friend record without a check of its own and relies on this one.
void FriendBreedingInviteScene::OnInvite(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend) {
    if (friendBreedingFriend && friendBreedingFriend->Friend)
        StartRoutine(SendInvite(friendBreedingFriend));
}

Routine FriendBreedingInviteScene::SendInvite(Ptr<FriendBreedingFriendModel> friendBreedingFriend) {
    // Input stays off until the id is in the model and the row's button is off, so a second tap
    // can't send the same invitation meanwhile.
    SetUIInteractable(false);
    const std::string userId(friendBreedingFriend->Friend->UserId);
    const auto api = Make<FriendBreedingInviteApi>();
    api->Param->FriendUserId = userId;
    const auto answer = Request(api);
    co_await WaitUntil([answer] { return answer->Completed(); });
    // Answered or not, the friend counts as invited from this room.
    std::vector<std::string> invited = m_InvitedUserIds->GetValue();
    // The model is updated with a whole new list, not changed in place: with "a" invited, inviting
    // "b" passes "a", "b", and the bound rows are set again from that.
    invited.push_back(userId);
    m_InvitedUserIds->Update(std::move(invited));
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(SceneEvent::Invite, Value(friendBreedingFriend));
    SetUIInteractable(true);
}

Ptr<ISortUI<FriendBreedingFriendModel>> FriendBreedingInviteScene::SortFilterTarget() const {
    return m_ViewModel;
}

// Needs the view model that OnCreateSceneImpl makes, so it can't be called before then.
void FriendBreedingInviteScene::ShowSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    m_ViewModel->SetSortFilterCondition(director);
}

} // namespace Velk
