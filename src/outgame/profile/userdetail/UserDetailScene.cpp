/*
 * Shows another user's or the player's own details in a popup and carries out friend actions
 * there. UserDetails is the shared state: the view model is set up from it, the friend requests
 * are created by it, and its status change reaches the window through a subscription. Each friend
 * event follows the same path through SendFriendAction, which applies the new status once the
 * server has accepted. The opener is told last, through the parameter's callback.
 */
#include "outgame/profile/userdetail/UserDetailScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/social/FriendRecords.h"
#include "net/endpoints/social/FriendApis.h"
#include "outgame/friends/FriendList.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/profile/ProfileLeftWindow.h"
#include "outgame/profile/userdetail/UserDetailViewModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UIUserDetails";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t OPEN_SOUND_ID = 1000012;

} // namespace

VELK_REGISTER(UserDetailSceneParameter) {}
VELK_REGISTER(UserDetailScene) {
    VELK_SCENE_EVENT(UserDetailScene::Event::ShowDetails, ShowDetails);
    VELK_SCENE_EVENT(UserDetailScene::Event::Message, OnMessage);
    VELK_SCENE_EVENT(UserDetailScene::Event::RequestFollow, RequestFollow);
    VELK_SCENE_EVENT(UserDetailScene::Event::CancelApplying, CancelApplying);
    VELK_SCENE_EVENT(UserDetailScene::Event::Approval, Approval);
    VELK_SCENE_EVENT(UserDetailScene::Event::CancelRequest, CancelRequest);
    VELK_SCENE_EVENT(UserDetailScene::Event::Unfollow, Unfollow);
}
VELK_REGISTER(UIUserDetail) {
    VELK_FIELDS(m_UIProfileLeftWindow);
}

void UserDetailScene::StartImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    const Ptr<Parameter> param = Param();
    // Made before the view model and the window callback, since both use it; the event handlers
    // rely on it as well and do not check it for null.
    m_Details = Make<UserDetails>();
    m_Details->Setup(std::string(), param ? param->FriendDetailResponse : nullptr,
                     param ? param->UserPartyUnit : nullptr);
    m_ViewModel = Manage(Make<UserDetailViewModel>());
    m_ViewModel->Setup(m_Details);
    layout->SetViewModel(m_ViewModel);
    layout->Setup<UIUserDetail>({this, [this, param](const Handle<UIUserDetail>& window) {
                                     if (!window)
                                         return;
                                     SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false);
                                     // A user attribute takes precedence over a friend response
                                     // when both are given. With neither, the window is not
                                     // filled, but it still subscribes to status changes.
                                     if (param && param->UserAttribute)
                                         window->Setup(*param->UserAttribute, param->UserPartyUnit);
                                     else if (param && param->FriendDetailResponse)
                                         window->Setup(*param->FriendDetailResponse, m_Details->FriendStatus());
                                     // Added after the window is filled with the initial status;
                                     // from then on, changes arrive through UpdateFriendStatus.
                                     // The window is the owner of the subscription, not the
                                     // screen.
                                     m_Details->onChangedFriendStatus.Add(window.Get(),
                                                                          &UIUserDetail::UpdateFriendStatus);
                                 }});
}

bool UserDetailScene::CompleteScene() {
    Complete();
    return true;
}

void UserDetailScene::SetInteractable(bool isInteractable) {
    UI()->SetInteractable(isInteractable);
}

// Null when the popup was opened without a friend response. The friend events then send nothing,
// though they still return true.
Ptr<FriendModel> UserDetailScene::Friend() const {
    const Ptr<FriendDetailResponse>& response = m_Details ? m_Details->FriendDetailResponse() : nullptr;
    return response ? response->Friend : nullptr;
}

bool UserDetailScene::ShowDetails() {
    m_Details->ToggleUnitDetail();
    return true;
}

bool UserDetailScene::RequestFollow() {
    if (const Ptr<FriendModel> record = Friend())
        SendFriendAction(m_Details->CreateFriendRequestSendApi(*record), FriendStatus::Sent,
                         FriendText::RequestFollow());
    return true;
}

bool UserDetailScene::CancelApplying() {
    // No text is passed, so this action succeeds without a dialog, unlike the other four.
    if (const Ptr<FriendModel> record = Friend())
        SendFriendAction(m_Details->CreateFriendRequestCancelApi(*record), FriendStatus::None, std::nullopt);
    return true;
}

bool UserDetailScene::Approval() {
    if (const Ptr<FriendModel> record = Friend())
        SendFriendAction(m_Details->CreateFriendRequestAcceptApi(*record), FriendStatus::Friend,
                         FriendText::Approved());
    return true;
}

// Turns down a request the other user sent, whereas CancelApplying withdraws the player's own.
// Both end in the status None.
bool UserDetailScene::CancelRequest() {
    if (const Ptr<FriendModel> record = Friend())
        SendFriendAction(m_Details->CreateFriendRequestRejectApi(*record), FriendStatus::None,
                         FriendText::CancelRequest());
    return true;
}

bool UserDetailScene::Unfollow() {
    if (const Ptr<FriendModel> record = Friend())
        SendFriendAction(m_Details->CreateFriendDeleteApi(*record), FriendStatus::None, FriendText::Unfollow());
    return true;
}

// Sends the request and, on success, applies newStatus, which the caller chose beforehand; it is
// not read from the answer. If the request fails, neither the status nor the opener's view of it
// changes here.
template <class TApi>
void UserDetailScene::SendFriendAction(const Ptr<TApi>& api, FriendStatus newStatus, std::optional<std::string> text) {
    Request(api)->ObserveSuccess(this, [this, newStatus, text] {
        if (text)
            CommonDialogParam::Ok(std::string(), *text)->Show();
        // Updated before the opener is told, so that its callback finds the details already in the
        // new status.
        m_Details->UpdateFriendStatus(newStatus);
        if (const Ptr<Parameter> param = Param())
            param->OnChangedFriendStatus(newStatus, Friend());
    });
}

// Used when the popup was opened with an attribute record: the labels come from it and the unit,
// and the character from the unit alone. The left window's own Setup has to come first in both
// overloads.
void UIUserDetail::Setup(const UserAttributeModel& attribute, const Ptr<UserPartyUnitModel>& unit) {
    if (!m_UIProfileLeftWindow)
        return;
    m_UIProfileLeftWindow->Setup();
    m_UIProfileLeftWindow->SetupStatusLabelCharacter(attribute, unit);
    m_UIProfileLeftWindow->LoadAndDisplayCharacter(unit);
}

void UIUserDetail::Setup(const FriendDetailResponse& response, FriendStatus friendStatus) {
    if (!m_UIProfileLeftWindow)
        return;
    m_UIProfileLeftWindow->Setup();
    // The friend record and the units are checked separately, so a response that lacks one still
    // shows the other.
    if (response.Friend)
        m_UIProfileLeftWindow->SetupStatusLabelFriend(*response.Friend, friendStatus);
    // Of several units the first is displayed: with three in the response, the second and third
    // are not used here.
    if (!response.UserPartyUnits.empty())
        m_UIProfileLeftWindow->LoadAndDisplayCharacter(response.UserPartyUnits.front());
}

void UIUserDetail::UpdateFriendStatus(FriendStatus friendStatus) {
    if (m_UIProfileLeftWindow)
        m_UIProfileLeftWindow->UpdateFriendStatus(friendStatus);
}

} // namespace Velk
