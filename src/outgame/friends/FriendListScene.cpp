/*
 * Runs the friend screen: it loads the layout, joins the list model to its view model and turns
 * taps into server calls. A row's tap goes through the model's actions to a handler here, which
 * sends a request built by the model. On success the model changes its own records, and the
 * handler here at most shows a dialog or opens another scene. Changed records come back through
 * OnChangeBaseCollection to be sorted, and the sorted result redraws the rows.
 */
#include "outgame/friends/FriendListScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"
#include "outgame/friends/AddFriendPopupScene.h"
#include "outgame/friends/FriendListViewModels.h"
#include "outgame/friends/FriendProfileScene.h"
#include "outgame/profile/userdetail/UserDetailScene.h"
#include "platform/native/NativeUtil.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Friend/UIFriendList_New";
constexpr int HEADER_PRIORITY = 100;
constexpr int BACKGROUND_PRIORITY = 0;
// Lies between the background's 0 and the header's 100; keep that order when changing any of the
// three.
constexpr int LAYOUT_PRIORITY = 50;

// Gives the empty text while there is no player data or no attribute record, so callers need no
// check of their own.
std::string MyPersonalCode() {
    if (!UserManager::HasMy())
        return {};
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    return attribute ? std::string(attribute->PersonalCode) : std::string();
}

} // namespace

// A second way into the same handlers as the model's actions. The OnEvent wrappers take the record
// out of the value and pass null if it holds none, which is why the handlers accept a null record.
VELK_REGISTER(FriendListScene) {
    VELK_SCENE_EVENT(FriendListEvent::Party, OnEventParty);
    VELK_SCENE_EVENT(FriendListEvent::Unfollow, OnEventUnfollow);
    VELK_SCENE_EVENT(FriendListEvent::CancelApplying, OnEventCancelApplying);
    VELK_SCENE_EVENT(FriendListEvent::Approval, OnEventApproval);
    VELK_SCENE_EVENT(FriendListEvent::CancelRequest, OnEventCancelRequest);
    VELK_SCENE_EVENT(FriendListEvent::RequestFollow, OnEventRequestFollow);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string FriendListScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Friend);
}

// The order matters: the model's actions and the view model are connected before the first list is
// requested, because its answer raises onChangeBaseCollection and onListChanged. Connected later,
// they would miss that first list.
Routine FriendListScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    m_MainInstance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    const Ptr<FriendList>& model = m_FriendListModel;
    model->onParty.Add(this, &FriendListScene::OnParty);
    model->onUnfollow.Add(this, &FriendListScene::Unfollow);
    model->onCancelApplying.Add(this, &FriendListScene::CancelApplying);
    model->onApproval.Add(this, &FriendListScene::OnApproval);
    model->onCancelRequest.Add(this, &FriendListScene::OnCancelRequest);
    model->onRequestFollow.Add(this, &FriendListScene::OnRequestFollow);
    model->onUserDetail.Add(this, &FriendListScene::OnUserDetail);
    model->onChangeBaseCollection.Add(this, &FriendListScene::OnChangeBaseCollection);
    m_FriendListViewModel = Manage(Make<FriendListViewModel>());
    m_FriendListViewModel->Setup(model, MyPersonalCode());
    // The tab index is used directly as a FriendListType value: 0 friends, 1 sent requests, 2
    // received requests. Reordering the tabs or the enum breaks this match.
    m_FriendListViewModel->OnClickTab.Add(this, [this](int32_t index) { StartRoutine(RequestList(index)); });
    m_FriendListViewModel->OnClickSearch.Add(this, &FriendListScene::OnAddFriendWindow);
    m_FriendListViewModel->OnClickCopyMyId.Add(this, &FriendListScene::OnCopyMyId);
    m_MainInstance->SetViewModel(m_FriendListViewModel);
    co_await RequestList(static_cast<int32_t>(FriendListType::Friend));
    const Ptr<UIInstance> main = m_MainInstance;
    // The header and background may be null and then count as loaded; without that test a missing
    // one would be dereferenced. The layout itself is required.
    co_await WaitUntil([main, header, background] {
        return main->IsLoaded() && (!header || header->IsLoaded()) && (!background || background->IsLoaded());
    });
}

void FriendListScene::OnStartResumeScene() {
    // Null until OnCreateSceneImpl has loaded the layout.
    if (m_MainInstance)
        m_MainInstance->SetInteractable(true);
    UIScene::OnStartResumeScene();
}

// Sends the request for one tab and waits for it. The model's own success handler stores the
// answer, so nothing is read here; a number outside the three types sends nothing.
Routine FriendListScene::RequestList(int32_t listType) {
    const Ptr<FriendList>& model = m_FriendListModel;
    switch (static_cast<FriendListType>(listType)) {
    case FriendListType::Friend:
        co_await Request(model->CreateFriendListApi());
        break;
    case FriendListType::Applying:
        co_await Request(model->CreateFriendRequestSentListApi());
        break;
    case FriendListType::Approval:
        co_await Request(model->CreateFriendRequestReceivedListApi());
        break;
    default:
        break;
    }
}

// Offers the list for sorting only once the view model exists, since ShowSortFilterCondition
// writes to that view model.
Ptr<ISortUI<FriendModel>> FriendListScene::SortFilterTarget() const {
    return m_FriendListViewModel ? Ptr<ISortUI<FriendModel>>(m_FriendListModel) : nullptr;
}

void FriendListScene::ShowSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    m_FriendListViewModel->SetSortFilterCondition(director);
}

// Without an applied sort this does nothing. Otherwise the sorted records return through
// FriendList::UpdateCollection, which makes the view model rebuild its rows.
void FriendListScene::OnChangeBaseCollection(const Ptr<FriendList>&) {
    if (IsSortFilterApplied())
        ApplySortFilter();
}

// Opens the player's profile. It asks the server for the detail first instead of showing the row's
// record, and an answer without a player opens nothing.
bool FriendListScene::OnParty(const Ptr<FriendModel>& record) {
    if (!record)
        return true;
    Request(m_FriendListModel->CreateFriendDetailApi(*record))
        ->ObserveSuccess(Action<Ptr<FriendDetailResponse>>(this, [this](const Ptr<FriendDetailResponse>& answer) {
            if (!answer || !answer->Friend)
                return;
            const auto parameter = Make<FriendProfileScene::Parameter>();
            parameter->PersonalId = answer->Friend->PersonalCode;
            parameter->FriendDetailResponse = answer;
            // Bound to the model, not to this scene: a status change confirmed on the profile goes
            // straight into the list's add or remove step.
            parameter->OnChangedFriendStatus = {m_FriendListModel, &FriendList::OnChangedFriendStatus};
            PushIfActive<FriendProfileScene>(parameter);
        }));
    return true;
}

void FriendListScene::OnUserDetail(const Ptr<FriendModel>& record) {
    if (!record)
        return;
    // The same detail request as in OnParty, but the detail scene is given the answer without a
    // separate personal code.
    Request(m_FriendListModel->CreateFriendDetailApi(*record))
        ->ObserveSuccess(Action<Ptr<FriendDetailResponse>>(this, [this](const Ptr<FriendDetailResponse>& answer) {
            if (!answer || !answer->Friend)
                return;
            const auto parameter = Make<UserDetailScene::Parameter>();
            parameter->FriendDetailResponse = answer;
            parameter->OnChangedFriendStatus = {m_FriendListModel, &FriendList::OnChangedFriendStatus};
            PushIfActive<UserDetailScene>(parameter);
        }));
}

// Two handlers act on success: the one the model attached takes the player out of the list, and
// this one only shows the dialog.
bool FriendListScene::Unfollow(const Ptr<FriendModel>& record) {
    if (record)
        Request(m_FriendListModel->CreateFriendDeleteApi(record))
            ->ObserveSuccess(
                Action<Ptr<FriendDeleteResponse>>(this, [](const auto&) { ShowOk(FriendText::Unfollow()); }));
    return true;
}

// Has no dialog of its own; the player leaving the list of sent requests is the visible result.
bool FriendListScene::CancelApplying(const Ptr<FriendModel>& record) {
    if (record)
        Request(m_FriendListModel->CreateFriendRequestCancelApi(record));
    return true;
}

bool FriendListScene::OnApproval(const Ptr<FriendModel>& record) {
    if (record)
        Request(m_FriendListModel->CreateFriendRequestAcceptApi(record))
            ->ObserveSuccess(
                Action<Ptr<FriendRequestAcceptResponse>>(this, [](const auto&) { ShowOk(FriendText::Approved()); }));
    return true;
}

bool FriendListScene::OnCancelRequest(const Ptr<FriendModel>& record) {
    if (record)
        Request(m_FriendListModel->CreateFriendRequestRejectApi(record))
            ->ObserveSuccess(Action<Ptr<FriendRequestRejectResponse>>(
                this, [](const auto&) { ShowOk(FriendText::CancelRequest()); }));
    return true;
}

// The player is added to the list only if the sent requests are on show. On the friends tab, Sent
// does not match, so the model looks for the player to remove, and if there is none, just asks for
// a new sort.
bool FriendListScene::OnRequestFollow(const Ptr<FriendModel>& record) {
    if (record)
        Request(m_FriendListModel->CreateFriendRequestSendApi(record))
            ->ObserveSuccess(
                Action<Ptr<FriendRequestSendResponse>>(this, [](const auto&) { ShowOk(FriendText::RequestFollow()); }));
    return true;
}

void FriendListScene::OnAddFriendWindow() {
    const auto parameter = Make<AddFriendPopupScene::Parameter>();
    // Handed on by the pop-up to the profile it opens, so that a request sent from there also
    // reaches this list.
    parameter->OnChangedFriendStatus =
        Action<FriendStatus, Ptr<FriendModel>>(m_FriendListModel, &FriendList::OnChangedFriendStatus);
    PushIfActive<AddFriendPopupScene>(parameter);
}

void FriendListScene::OnCopyMyId() {
    NativeUtil::CopyToClipboard(MyPersonalCode());
    ShowOk(TextHolder::SystemTxt(TextIdSystem::CopyPlayerID));
}

void FriendListScene::ShowOk(const std::string& text) {
    CommonDialogParam::Ok("", text)->Show();
}

// A back tap while the scene is not active closes nothing, yet still returns true.
bool FriendListScene::OnClickBack() {
    if (IsActive())
        Complete();
    return true;
}

} // namespace Velk
