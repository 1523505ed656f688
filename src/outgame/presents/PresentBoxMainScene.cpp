/*
 * Runs the present box screen: it loads the backdrop, the header and the box's layout, and stands
 * between the view models and the server. Clicks reach it through the actions of
 * PresentBoxTopViewModel, are checked on the client first, and go out as requests whose answers
 * are handed to the controllers of PresentBox. The controllers then raise the list updates that
 * redraw the tabs and the header. PresentBox::CurrentType decides which tab's list is asked for
 * and whether receiving is possible at all.
 */
#include "outgame/presents/PresentBoxMainScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/items/CommonDialogItemListScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/MenuRecords.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/presents/PresentBox.h"
#include "outgame/presents/PresentBoxViewModels.h"
#include "outgame/presents/ReceiveCheck.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <algorithm>

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/PresentBox/UIPresentBoxMain_New";
constexpr const char* BG_LAYOUT = "New/OutGameCommon/UIBG_03_Element";
// The priorities keep the order backdrop, box, header: -1, 50, 100. A new layer needs a value that
// fits between them.
constexpr int BG_PRIORITY = -1;
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PresentBoxMainScene) {
    VELK_SCENE_EVENT(PresentBoxMainScene::Event::OpenCommonItemList, OpenCommonItemList);
    VELK_SCENE_EVENT(PresentBoxMainScene::Event::RefreshList, OnRefreshList);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string PresentBoxMainScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Present);
}

// Builds the models, hooks up the listeners and only then asks for the first list, so that neither
// a tab change nor an error of that first request can go unheard.
void PresentBoxMainScene::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    // The box stands on the plain backdrop of the menus: no element tints it.
    m_BGViewModel = Manage(Make<ElementValueViewModel>());
    m_BGViewModel->Setup(ElementalType::None, 0);
    UI()->Load(BG_LAYOUT, /*isABLoad=*/false, BG_PRIORITY)->SetViewModel(m_BGViewModel);
    m_PresentBox = Make<PresentBox>();
    m_ViewModel = Manage(Make<PresentBoxTopViewModel>());
    m_ViewModel->Setup(m_PresentBox);
    m_ViewModel->OnReceive.Add(this, &PresentBoxMainScene::Receive);
    m_ViewModel->OnReceiveAll.Add(this, &PresentBoxMainScene::ReceiveAll);
    // Raised after the list of waiting presents has updated, as receiving may have changed what
    // the header shows. Without a manager or a header the update is skipped.
    m_ViewModel->OnUpdateAttribute.Add(this, [this] {
        if (const auto manager = Manager())
            if (const auto header = manager->GetComponent<UIOutGameHeaderController>())
                header->UpdateFromUser();
    });
    m_PresentBox->OnChangeTab.Add(this, &PresentBoxMainScene::RefreshList);
    // The request has told the player; there is no box to show.
    m_PresentBox->OnApiError.Add(this, [this] { Complete(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
    RefreshList();
}

// The box is missing if the scene ends before StartImpl has made it.
void PresentBoxMainScene::FinishImpl() {
    if (m_PresentBox)
        m_PresentBox->Dispose();
}

// Asks for the active tab's list only if its controller wants it, so switching back to a tab that
// is still up to date sends nothing. The callbacks hold the controller that asked, so an answer
// that arrives after a tab change still goes to the right list.
void PresentBoxMainScene::RefreshList() {
    const Ptr<PresentBoxController>& controller = m_PresentBox->ActiveController();
    if (!controller->GetNeedRefresh())
        return;
    if (m_PresentBox->CurrentType == PresentBox::Type::Present) {
        const Ptr<PresentBoxControllerPresent>& presents = m_PresentBox->Presents();
        Request(presents->CreatePresentBoxListApi())
            ->ObserveSuccess(Action<Ptr<PresentListResponse>>(
                presents, [presents](const Ptr<PresentListResponse>& answer) { presents->OnListAnswered(*answer); }))
            ->ObserveFail(presents, [presents](const Error&) { presents->ApiErrorAction(); });
        return;
    }
    const Ptr<PresentBoxControllerHistory>& history = m_PresentBox->History();
    Request(history->CreatePresentBoxHistroyApi())
        ->ObserveSuccess(Action<Ptr<PresentHistoryResponse>>(
            history, [history](const Ptr<PresentHistoryResponse>& answer) { history->OnHistoryAnswered(*answer); }))
        ->ObserveFail(history, [history](const Error&) { history->ApiErrorAction(); });
}

// Receives one present. Clicks are ignored on the history tab and while the scene is not active.
void PresentBoxMainScene::Receive(const Ptr<UserPresentModel>& present) {
    if (!present || m_PresentBox->CurrentType != PresentBox::Type::Present || !IsActive())
        return;
    const Ptr<PresentBoxControllerPresent>& presents = m_PresentBox->Presents();
    // A present that is expired or has no room is refused here with its reason, and no request is
    // sent.
    const Ptr<ReceiveCheck> check = presents->CheckReceive(*present);
    if (!check->CanReceive()) {
        ShowError(check->GetErrorText());
        return;
    }
    // The id is copied, so the answer can be matched to its present without keeping the model in
    // the callback.
    const std::string id = present->UserPresentId;
    Request(presents->CreatePresentBoxReceiveApi(*present))
        ->ObserveSuccess(Action<Ptr<PresentReceiveResponse>>(this, [this, presents, id](const auto& answer) {
            // The history is marked for a new request whatever the status, so its tab does not go
            // on showing the list from before this answer.
            m_PresentBox->History()->IsNeedRefresh = true;
            // The server has the last word: a present that passed the local check can still come
            // back as expired or limited.
            if (answer->ReceiveStatus == ReceiveStatus::Received)
                ShowReceived();
            else
                ShowError(ReceiveCheck::GetErrorText({answer->ReceiveStatus}));
            presents->OnReceived(id, *answer);
        }));
}

// Receives a batch. One receivable present is enough to send the request; the text for the others
// is shown only if nothing at all was received.
void PresentBoxMainScene::ReceiveAll() {
    if (m_PresentBox->CurrentType != PresentBox::Type::Present || !IsActive())
        return;
    const Ptr<PresentBoxControllerPresent>& presents = m_PresentBox->Presents();
    const Ptr<ReceiveCheck> check = presents->CheckReceiveAll();
    if (!check->CanReceive()) {
        ShowError(check->GetErrorText());
        return;
    }
    const Ptr<PresentReceiveAllApi> api = presents->CreatePresentBoxReiceiveAllApi();
    // Counted before sending, so that OnReceivedAll can compare the number asked for with what the
    // answer says was received.
    const std::size_t sent = api->Param->UserPresentIds.size();
    Request(api)->ObserveSuccess(
        Action<Ptr<PresentReceiveAllResponse>>(this, [this, presents, check, sent](const auto& answer) {
            check->SetReceived({answer->ReceivedUserPresentIds.begin(), answer->ReceivedUserPresentIds.end()});
            // Has to come before GetErrorText below, which explains these statuses and not those
            // of the entries.
            check->SetStatus({answer->ReceiveStatuses.begin(), answer->ReceiveStatuses.end()});
            m_PresentBox->History()->IsNeedRefresh = true;
            // A mixed answer counts as a success: with Received and Limited together, the player
            // sees the received message and no error.
            if (std::ranges::find(answer->ReceiveStatuses, ReceiveStatus::Received) != answer->ReceiveStatuses.end())
                ShowReceived();
            else
                ShowError(check->GetErrorText());
            presents->OnReceivedAll(sent, *answer);
        }));
}

void PresentBoxMainScene::ShowReceived() const {
    CommonDialogParam::Ok(TextHolder::ButtonTxt(TextIdButton::OK3),
                          TextHolder::SystemTxt(TextIdSystem::PresentBoxReceiveMessage2))
        ->Show();
}

void PresentBoxMainScene::ShowError(const std::string& text) {
    CommonDialogParam::Ok(text)->Large()->Show();
}

bool PresentBoxMainScene::OpenCommonItemList(const Value& parameter) {
    return OpenScreen<CommonDialogItemListScene>(parameter);
}

// Sets the flag first, because RefreshList would otherwise return early for a list that is up to
// date.
bool PresentBoxMainScene::OnRefreshList() {
    m_PresentBox->ActiveController()->IsNeedRefresh = true;
    RefreshList();
    return true;
}

// Reports the event as handled even while the scene is inactive, when the click does nothing.
bool PresentBoxMainScene::OnClickBack() {
    if (IsActive())
        Escape();
    return true;
}

} // namespace Velk
