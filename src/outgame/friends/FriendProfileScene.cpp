/*
 * Runs another player's profile as a scene, around one `UserDetails` that the scene and the
 * profile view model share. A button's scene event reaches a handler here, which sends the friend
 * call that `UserDetails` builds; the relation moves through `UpdateFriendStatus` only once that
 * call succeeds. The update raises `onChangedFriendStatus`, and from there the opener's callback
 * gets the new status with the player's record. The detail popup handlers work differently: they
 * edit the popup's parameter in place and return false, where the scene's own handlers return
 * true.
 */
#include "outgame/friends/FriendProfileScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/friends/FriendList.h"
#include "outgame/profile/ProfilePartyUnitSkillDetailScene.h"
#include "outgame/profile/ProfileViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -2;
constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t OPEN_SOUND_ID = 1000012;

void ShowOk(const std::string& text) {
    CommonDialogParam::Ok(std::string(), text)->Show();
}

/// A detail popup that a friend's profile opens offers no favourite mark.
template <class TParameter>
bool WithoutFavourite(const Value& value) {
    // The type is tested before the cast and the pointer after it, so a value of another type or a
    // null detail passes through untouched.
    if (value.Is<Ptr<TParameter>>())
        if (const Ptr<TParameter> detail = value.As<Ptr<TParameter>>())
            detail->isExistFavorite = false;
    return false;
}

} // namespace

VELK_REGISTER(FriendProfileSceneParameter) {}
VELK_REGISTER(FriendProfileScene) {
    // The profile's own events carry no value when `UserDetails::OnEvent` dispatches them, so
    // their handlers take no argument and look the player up through `Record()` or `ShownUnit()`.
    VELK_SCENE_EVENT(FriendProfileScene::Event::RequestFollow, OnRequestFollow);
    VELK_SCENE_EVENT(FriendProfileScene::Event::Unfollow, Unfollow);
    VELK_SCENE_EVENT(FriendProfileScene::Event::CancelRequest, OnCancelRequest);
    VELK_SCENE_EVENT(FriendProfileScene::Event::Approval, OnApproval);
    VELK_SCENE_EVENT(FriendProfileScene::Event::CancelApplying, CancelApplying);
    VELK_SCENE_EVENT(FriendProfileScene::Event::ShowUnitSkill, OnShowFlickSkillChangeView);
    VELK_SCENE_EVENT(FriendProfileScene::Event::ShowUnit, OnShowUnitDetailView);
    // These events belong to `InGameScene` and bring the popup's parameter as their value; the
    // handlers change that object through its pointer.
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMountMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnDetailOptionMonster);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, OnDetailWeapon);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnDetailAccessory);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string FriendProfileScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Profile);
}

Routine FriendProfileScene::OnCreateSceneImpl() {
    const Ptr<Parameter> parameter = Param();
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    // The details must be filled before `ProfileViewModel::Setup` receives them, and both must
    // exist before the layout gets its view model.
    m_UserDetails = Make<UserDetails>();
    m_UserDetails->Setup(parameter->PersonalId, parameter->FriendDetailResponse, parameter->UserPartyUnit);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ProfileViewModel = Manage(Make<ProfileViewModel>());
    m_ProfileViewModel->Setup(m_UserDetails);
    m_ProfileViewModel->OnClickClose.Add(this, [this] { CompleteScene(); });
    layout->SetViewModel(m_ProfileViewModel);
    // Without an answer no play records are listed, and the relation starts as
    // `FriendStatus::None`.
    if (const Ptr<FriendDetailResponse>& response = parameter->FriendDetailResponse)
        m_ProfileViewModel->CreateRecordListItem(
            {response->PlayRecordGroups.begin(), response->PlayRecordGroups.end()});
    // The profile view heard of the change first, as it subscribed during its set-up.
    m_UserDetails->onChangedFriendStatus.Add(this, [this](FriendStatus status) {
        // The parameter is fetched again at the time of the change, and the callback is optional:
        // an opener that set none is simply not told.
        if (const Ptr<Parameter> opened = Param(); opened && opened->OnChangedFriendStatus)
            opened->OnChangedFriendStatus(status, Record());
    });
    // The header may be null, in which case the layout alone is waited for. The opening sound
    // follows the wait, so it does not play ahead of a screen that is still loading.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
    SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false);
}

// Null in three cases: before creation has made `m_UserDetails`, for an empty answer, and for an
// answer without a friend record. The relation handlers test for it before they build a call.
Ptr<FriendModel> FriendProfileScene::Record() const {
    const Ptr<FriendDetailResponse>& response = m_UserDetails ? m_UserDetails->FriendDetailResponse() : nullptr;
    return response ? response->Friend : nullptr;
}

// Reads the party units of the answer, not the single `UserPartyUnit` of the scene parameter. The
// emptiness test has to come before `front()`, which is undefined on an empty container.
Ptr<UserPartyUnitModel> FriendProfileScene::ShownUnit() const {
    const Ptr<FriendDetailResponse>& response = m_UserDetails ? m_UserDetails->FriendDetailResponse() : nullptr;
    return response && !response->UserPartyUnits.empty() ? response->UserPartyUnits.front() : nullptr;
}

// Without a record nothing is sent, yet the event still returns true. The relation becomes `Sent`
// in the success callback alone, so a failed call leaves the buttons' relation as it was.
bool FriendProfileScene::OnRequestFollow() {
    if (const Ptr<FriendModel> record = Record())
        Request(m_UserDetails->CreateFriendRequestSendApi(*record))
            ->ObserveSuccess(Action<Ptr<FriendRequestSendResponse>>(this, [this](const auto&) {
                ShowOk(FriendText::RequestFollow());
                m_UserDetails->UpdateFriendStatus(FriendStatus::Sent);
            }));
    return true;
}

// The one relation change that asks first: the delete call is built and sent only when the
// question is submitted, and declining it leaves the relation alone.
bool FriendProfileScene::Unfollow() {
    const Ptr<FriendModel> record = Record();
    if (!record)
        return true;
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             FriendText::ConfirmUnfollow(std::string(record->Name)))
        ->OnSubmit({this,
                    [this, record] {
                        // This runs after the handler has returned, so the lambda holds its own
                        // `record`; the call therefore concerns the player whose name the question
                        // showed.
                        Request(m_UserDetails->CreateFriendDeleteApi(*record))
                            ->ObserveSuccess(Action<Ptr<FriendDeleteResponse>>(this, [this](const auto&) {
                                ShowOk(FriendText::Unfollow());
                                m_UserDetails->UpdateFriendStatus(FriendStatus::None);
                            }));
                    }})
        ->Show();
    return true;
}

// Turns down a request that this player sent to us: it uses the reject call, which names them as
// the sender. `CancelApplying` is the opposite direction. Both end at `None`, and neither shows a
// message.
bool FriendProfileScene::OnCancelRequest() {
    if (const Ptr<FriendModel> record = Record())
        Request(m_UserDetails->CreateFriendRequestRejectApi(*record))
            ->ObserveSuccess(Action<Ptr<FriendRequestRejectResponse>>(
                this, [this](const auto&) { m_UserDetails->UpdateFriendStatus(FriendStatus::None); }));
    return true;
}

// Accepts a received request; the relation goes to `Friend` after the server's success, together
// with a notice.
bool FriendProfileScene::OnApproval() {
    if (const Ptr<FriendModel> record = Record())
        Request(m_UserDetails->CreateFriendRequestAcceptApi(*record))
            ->ObserveSuccess(Action<Ptr<FriendRequestAcceptResponse>>(this, [this](const auto&) {
                ShowOk(FriendText::Approved());
                m_UserDetails->UpdateFriendStatus(FriendStatus::Friend);
            }));
    return true;
}

// Withdraws a request that we sent, through the cancel call, which names the shown player as the
// receiver.
bool FriendProfileScene::CancelApplying() {
    if (const Ptr<FriendModel> record = Record())
        Request(m_UserDetails->CreateFriendRequestCancelApi(*record))
            ->ObserveSuccess(Action<Ptr<FriendRequestCancelResponse>>(
                this, [this](const auto&) { m_UserDetails->UpdateFriendStatus(FriendStatus::None); }));
    return true;
}

bool FriendProfileScene::OnShowFlickSkillChangeView() {
    const auto parameter = Make<ProfilePartyUnitSkillDetailScene::Parameter>();
    parameter->model = ShownUnit();
    PushIfActive<ProfilePartyUnitSkillDetailScene>(parameter);
    return true;
}

bool FriendProfileScene::OnShowUnitDetailView() {
    const auto parameter = Make<ProfilePartyUnitDetailScene::Parameter>();
    parameter->UserPartyUnitModel = ShownUnit();
    PushIfActive<ProfilePartyUnitDetailScene>(parameter);
    return true;
}

// Does not use `WithoutFavourite`, because a mount's popup has a second control to hide, the
// nickname change.
bool FriendProfileScene::OnDetailMountMonster(const Value& value) {
    if (value.Is<Ptr<DetailPopParameterMountMonster>>())
        if (const auto detail = value.As<Ptr<DetailPopParameterMountMonster>>()) {
            detail->isExistChangeNickName = false;
            detail->isExistFavorite = false;
        }
    return false;
}

bool FriendProfileScene::OnDetailOptionMonster(const Value& value) {
    return WithoutFavourite<DetailPopParameterOptionMonster>(value);
}

bool FriendProfileScene::OnDetailWeapon(const Value& value) {
    return WithoutFavourite<DetailPopParameterWeapon>(value);
}

bool FriendProfileScene::OnDetailAccessory(const Value& value) {
    return WithoutFavourite<DetailPopParameterAccessory>(value);
}

// A back press while the scene is not the active one is consumed without closing anything.
// `CompleteScene`, which the view's close button uses, makes no such test.
bool FriendProfileScene::OnClickBack() {
    if (IsActive())
        Complete();
    return true;
}

bool FriendProfileScene::CompleteScene() {
    Complete();
    return true;
}

void FriendProfileScene::SetInteractable(bool interactable) {
    UI()->SetInteractable(interactable);
}

} // namespace Velk
