/*
 * Runs the gacha top: it fetches the list of gachas, feeds it to the view model and sends draws.
 * FetchGacha puts each answered list into m_GachaSet, to which the view model is bound, so a new
 * set rebuilds the screen. A draw reaches SendLot either from the confirm popup, through LotGacha,
 * or from a running presentation, through LotForPresentation; SendLot leaves its answer in
 * m_LotResponse, which the caller takes out at once. m_ViewModel exists only after a successful
 * first fetch, so the other steps test it before touching the screen or the town. The ticket list
 * at the end is a separate popup.
 */
#include "outgame/gacha/GachaTopScene.h"

#include "app/root/GameCommonScene.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/items/GachaApis.h"
#include "net/endpoints/tutorial/TutorialShopApis.h"
#include "net/session/ServerTime.h"
#include "outgame/gacha/GachaConfirmScene.h"
#include "outgame/gacha/GachaResultScene2.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/abilitychange/AbilityGachaTicketListViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

// Both draw events of the presentation end in the same handler. A handler that returns false lets
// the event go on to other scenes, as the two presentation events need.
VELK_REGISTER(GachaTopScene) {
    VELK_SCENE_EVENT(GachaMainScene::Event::Reload, OnReload);
    VELK_SCENE_EVENT(GachaMainScene::Event::OnClickDraw, OnLotFromPresentation);
    VELK_SCENE_EVENT(GachaMainScene::Event::LotGacha, OnLotFromPresentation);
    VELK_SCENE_EVENT(GachaResultScene::HOME, OnHome);
    VELK_SCENE_EVENT(GameCommonScene::PLAY_GACHA, OnPresentation);
    VELK_SCENE_EVENT(GameCommonScene::EMISSION_GACHA, OnPresentation);
}
VELK_REGISTER(GachaTicketListSceneParam) {}
VELK_REGISTER(GachaTicketListScene) {}

Routine GachaTopScene::OnCreateSceneImpl() {
    co_await FetchGacha();
    // Leaving here keeps m_ViewModel null, which tells OnCompleteCreateScene and FinishImpl that
    // the town was never switched off.
    if (!m_Fetched) {
        // The network layer has told the player; there is no list to show.
        Complete();
        co_return;
    }
    m_ViewModel = Manage(Make<GachaTopViewModel>());
    // The set is already in m_GachaSet at this point, so the list can be built before the layout
    // is loaded. An id of -1 matches no gacha and selects the first.
    m_ViewModel->Setup(m_GachaSet, -1);
    m_ViewModel->OnClickTicketInfo.Add(this, &GachaTopScene::OpenTicketList);
    m_ViewModel->OnClickCharacterDetail.Add(this, &GachaTopScene::OpenCharacterDetail);
    m_ViewModel->OnClickGacha.Add(this, &GachaTopScene::ConfirmLotGacha);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void GachaTopScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (m_ViewModel)
        SetHomeVisible(false);
}

void GachaTopScene::FinishImpl() {
    if (m_ViewModel)
        SetHomeVisible(true);
}

void GachaTopScene::SetHomeVisible(bool visible) {
    // The map and the camera are tested separately, so either one is still switched when the other
    // does not exist.
    if (MapManager::IsValid())
        if (const Handle<HomeController>& home = MapManager::I()->GetHomeController())
            home->SetActiveHomeCharacter(visible);
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(visible);
}

Routine GachaTopScene::FetchGacha() {
    // Reset before the request, so a failure after an earlier success also reads as not fetched.
    m_Fetched = false;
    Ptr<IGachaInfoResponse> response;
    // The tutorial and the normal request have answers of different types; both are held as
    // IGachaInfoResponse, so the rest of the method need not know which was sent.
    if (IsTutorialDraw()) {
        const auto answer = Request(Make<TutorialGachaInfoApi>());
        co_await answer;
        if (!answer->Failed())
            response = answer->GetValue();
    } else {
        const auto answer = Request(Make<GachaInfoApi>());
        co_await answer;
        if (!answer->Failed())
            response = answer->GetValue();
    }
    // Returning before UpdateGachaSet is what leaves the old set on screen after a failure.
    if (!response)
        co_return;
    m_Fetched = true;
    UpdateGachaSet(*response);
}

void GachaTopScene::UpdateGachaSet(const IGachaInfoResponse& response) {
    const auto& gachas = response.GetGachas();
    // The whole set is replaced by new objects rather than merged, so nothing should expect a
    // Gacha or GachaHandle from before a fetch to be the one in the current set.
    m_GachaSet->Update(Make<GachaSet>(std::vector<Ptr<GachaModel>>(gachas.begin(), gachas.end())));
}

bool GachaTopScene::IsTutorialDraw() {
    return GameManager::IsValid() && GameManager::I()->IsTutorialMapEvent();
}

Routine GachaTopScene::SendLot(Ptr<GachaHandle> handle) {
    // Cleared first, so that a failed draw leaves null and not the answer of an earlier draw.
    m_LotResponse = nullptr;
    if (IsTutorialDraw())
        co_await LotTutorialGacha();
    else
        co_await LotNormalGacha(handle);
}

// The handle is taken by value because the routine goes on after co_await, when a reference to the
// caller's pointer could be gone.
Routine GachaTopScene::LotNormalGacha(Ptr<GachaHandle> handle) {
    const auto answer = Request(GachaLot::CreateApi(*handle));
    co_await answer;
    if (!answer->Failed())
        m_LotResponse = answer->GetValue();
}

Routine GachaTopScene::LotTutorialGacha() {
    const auto answer = Request(Make<TutorialGachaLotApi>());
    co_await answer;
    if (!answer->Failed())
        m_LotResponse = answer->GetValue();
}

Routine GachaTopScene::OnResumeScene() {
    // The presentation is over once the top resumes; from here on the top stays in view again
    // under popups and results.
    m_IsUnderPresentation = false;
    if (m_ViewModel) {
        const Ptr<CurrentGoldModel> gold = UserManager::HasMy() ? UserManager::I()->My()->CurrentGold() : nullptr;
        m_ViewModel->UpdateOrb(gold ? gold->Gold : 0);
    }
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    // Read once, before the fetch below can suspend, so that the fetch and the fade-in at the end
    // act on the same answer. A screen still faded out means that the top is returning from a
    // draw's results.
    const bool fadedOut = fade && fade->IsCompletedFadeOut();
    // Back from the results: a failed list keeps the set shown.
    if ((fadedOut || std::exchange(m_IsReloadRequested, false)) && m_ViewModel)
        co_await FetchGacha();
    // Comes after the fetch, so the scene resumes with the new list already in place.
    co_await UIScene::OnResumeScene();
    // A presentation's result stage showed the town; the top shows without it again.
    if (m_ViewModel)
        SetHomeVisible(false);
    // Last of all, so that the list and the hidden town are settled before the picture returns.
    if (fadedOut)
        GachaLot::FadeIn({});
}

void GachaTopScene::OpenTicketList() {
    const auto param = Make<GachaTicketListScene::SceneParam>();
    param->OnClose = {this, [] {}};
    Push<GachaTicketListScene>(Value(param));
}

void GachaTopScene::OpenCharacterDetail(const Ptr<GachaShowcaseItemModel>& item) {
    // The selected gacha supplies the characters sent beside its showcase, which the player may
    // not hold. Without a selection only the item's own lookup is left.
    const Ptr<Gacha> gacha = m_ViewModel ? m_ViewModel->SelectedGacha() : nullptr;
    const Ptr<UserCharacterModel> character = GachaShowcaseViewModel::UserCharacterOf(
        *item, gacha ? gacha->Model()->ShowcaseItemDataSet : Ptr<UserGeneralItemDataSetModel>());
    // An item that is not a character, or whose character is found nowhere, opens nothing.
    if (!character)
        return;
    const auto param = Make<DetailPopParameterCharacter>();
    param->SetInfo(Make<UserCharacterInfo>(character, nullptr, std::nullopt, false));
    param->SetupForGachaShowcaseDetail();
    Push<PartyDetailPopupSceneCharacter>(Value(param));
}

void GachaTopScene::ConfirmLotGacha(const Ptr<GachaHandle>& handle) {
    if (!handle)
        return;
    // The callback holds its own copy of the handle, so the draw still has it if the set is
    // replaced while the popup is open.
    Push<GachaConfirmScene>(
        Value(GachaLot::ConfirmParam(handle, {this, [this, handle] { StartRoutine(LotGacha(handle)); }})));
}

Routine GachaTopScene::LotGacha(Ptr<GachaHandle> handle) {
    co_await SendLot(handle);
    // Taking the answer out empties the field, so one answer is used for one result.
    const Ptr<IGachaLotResponse> response = std::exchange(m_LotResponse, nullptr);
    // The callback starts this whole method again with the same handle, sending a new request each
    // time it is run.
    const Ptr<GachaResultScene2::Parameter> result =
        GachaLot::TakeResult(handle, response, {this, [this, handle] { StartRoutine(LotGacha(handle)); }});
    if (!result)
        co_return;
    // Input stays locked while the screen fades to white, so that no tap can start something else
    // in between. The callback shares the lock and releases it just before the result screen is
    // pushed.
    const Ptr<LockHandle> lock = Manage(HandleInputLock());
    GachaLot::FadeToWhite({this, [this, result, lock] {
                               lock->Dispose();
                               Push<GachaResultScene2>(Value(result));
                           }});
}

bool GachaTopScene::OnReload() {
    // Only notes the wish; the fetch itself waits for OnResumeScene.
    m_IsReloadRequested = true;
    return true;
}

bool GachaTopScene::OnPresentation() {
    // HideUIOnPause returns this flag, so it has to be set before the presentation pauses the top.
    m_IsUnderPresentation = true;
    return false;
}

bool GachaTopScene::OnHome() {
    Complete();
    return true;
}

bool GachaTopScene::OnLotFromPresentation(const Value& value) {
    // A value of another type gives null and is dropped. Every path returns true, so the event
    // goes no further even when no draw follows.
    const auto lot = value.AsOr<Ptr<GachaMainScene::LotParam>>(nullptr);
    const Ptr<GachaSet> set = CurrentSet();
    if (!lot || !lot->handle || !set)
        return true;
    for (const Ptr<Gacha>& gacha : set->Gachas())
        for (const Ptr<GachaHandle>& handle : gacha->Handles())
            if (handle->Model()->GachaHandleId == lot->handle->GachaHandleId) {
                StartRoutine(LotForPresentation(handle, lot));
                return true;
            }
    VELK_LOG_WARNING(VelkLog::UI(), "The draw asked for again, {0}, is not on offer", lot->handle->GachaHandleId);
    return true;
}

Routine GachaTopScene::LotForPresentation(Ptr<GachaHandle> handle, Ptr<GachaMainScene::LotParam> lot) {
    // Sends the draw as LotGacha does, but hands the answer back to the presentation instead of
    // pushing the result screen.
    co_await SendLot(handle);
    const Ptr<IGachaLotResponse> response = std::exchange(m_LotResponse, nullptr);
    if (!response) {
        // The retry keeps both the handle and the presentation's parameter, so a later success
        // still reaches the same onSuccess.
        GachaLot::OfferRetry({this, [this, handle, lot] { StartRoutine(LotForPresentation(handle, lot)); }});
        co_return;
    }
    GachaLot::Remember(*handle, response);
    // Only an answered draw gets this far. After a failure this method leaves the token as it was,
    // and the retry runs with the same handle.
    handle->RefreshToken();
    const auto next = Make<GachaSceneParam>();
    next->response = response;
    next->handle = handle->Model();
    if (lot->onSuccess)
        lot->onSuccess(next);
}

void GachaTicketListScene::StartImpl() {
    const Ptr<MyUser> user = UserManager::HasMy() ? UserManager::I()->My() : nullptr;
    const std::string userId = user ? std::string(user->UserId()) : std::string();
    // Expiry is judged by the server's time, not by the device's clock.
    const DateTime now = GameManager::I()->GetServerTime()->Get();
    std::vector<Ptr<UserGachaTicketModel>> tickets;
    // The registry is filtered down to this player's tickets. Expiry is exclusive: a ticket that
    // expires at 12:00:00 is already left out when now is 12:00:00.
    for (const Ptr<UserGachaTicketModel>& ticket : Database::I().UserGachaTickets())
        if (ticket && ticket->UserId == userId && ticket->GachaTicketId != ABILITY_GACHA_TICKET &&
            ticket->ExpireAt > now) {
            // The list needs the ticket's record to show it, so a ticket without one is logged and
            // skipped while the others still appear.
            if (!ticket->GachaTicket()) {
                VELK_LOG_WARNING(VelkLog::UI(), "Gacha ticket {0} has no record to show it by", ticket->GachaTicketId);
                continue;
            }
            tickets.push_back(ticket);
        }
    const auto viewModel = Manage(Make<AbilityGachaTicketListViewModel>());
    viewModel->Setup(tickets);
    UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY)->SetViewModel(viewModel);
}

void GachaTicketListScene::FinishImpl() {
    // The popup may be opened without a parameter, or with one whose OnClose is unset; closing
    // then tells nobody.
    if (const Ptr<SceneParam> param = Param(); param && param->OnClose)
        param->OnClose();
}

} // namespace Velk
