/*
 * Asks the player to confirm a draw, and holds the steps shared by the screens that send one. The
 * scene either shows the cost through its view model or, when orbs are short, a dialog leading to
 * the shop. Confirming runs the caller's OnOK, which is where the request gets sent; the scene
 * itself sends nothing. The GachaLot functions build that request, offer the retry, fade the
 * screen and keep the last answered draw in one static.
 */
#include "outgame/gacha/GachaConfirmScene.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/ProcessReset.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/shops/OrbShopScene.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(GachaConfirmSceneParam) {}
VELK_REGISTER(GachaConfirmViewModel) {}
VELK_REGISTER(GachaConfirmScene) {}

ConsumeOrbTicket GachaConfirmSceneParam::ToConsumeOrbTicket() const {
    // The middle value is the tickets held, not a cost: 5 held and a price of 1 give {0, 5, 1}.
    if (CostType() == GachaCostType::Ticket)
        return {0, GachaHandle->GetCurrentAmount(), Cost()};
    return {Cost(), 0, 0};
}

void GachaConfirmViewModel::Setup(const GachaConfirmSceneParam& param) {
    ConsumeOrbTicketConfirmViewModel::Setup(param.ToConsumeOrbTicket());
    m_Count.Set(param.LotCount());
}

void GachaConfirmScene::StartImpl() {
    const Ptr<SceneParam> param = Param();
    const Ptr<CurrentGoldModel> gold = UserManager::HasMy() ? UserManager::I()->My()->CurrentGold() : nullptr;
    // A missing balance counts as 0 orbs, so any positive orb cost then leads to the shop dialog.
    // This path returns before the view model is made, leaving ViewModel() null.
    if (param->CostType() == GachaCostType::Gold && (gold ? gold->Gold : 0) < param->Cost()) {
        UICommonDialog::YesNo(TextHolder::ErrorTxt(TextIdError::LackOrbErrorPurchase),
                              {this, [this] { Change<OrbShopScene>(); }}, {this, [this] { Complete(); }}, {},
                              /*isForceFront=*/true)
            ->Show();
        return;
    }
    m_ViewModel = Manage(Make<GachaConfirmViewModel>());
    m_ViewModel->Setup(*param);
    m_ViewModel->OnClickOk.Add(this, &GachaConfirmScene::OnOK);
    UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

// The callback runs before Complete, while this scene and its parameter are still in place.
void GachaConfirmScene::OnOK() {
    if (const Ptr<SceneParam> param = Param(); param->OnOK)
        param->OnOK();
    Complete();
}

namespace GachaLot {
namespace {

// Static, so that the draw outlasts the scene that sent it; the reset callback below drops it.
Ptr<GachaSceneParam> s_LastDraw;
const ProcessReset reset([] { s_LastDraw = nullptr; });

} // namespace

void Remember(const GachaHandle& handle, const Ptr<IGachaLotResponse>& response) {
    s_LastDraw = Make<GachaSceneParam>();
    s_LastDraw->response = response;
    s_LastDraw->handle = handle.Model();
}

Ptr<Object> LastDraw() {
    return s_LastDraw;
}

Ptr<GachaLotApi> CreateApi(const GachaHandle& handle) {
    const auto api = Make<GachaLotApi>();
    api->Param->GachaHandleId = handle.Model()->GachaHandleId;
    // Read when the request is built, so a retry that builds a new one carries the current balance
    // but the same token.
    api->Param->CurrentAmount = handle.GetCurrentAmount();
    api->Param->RequiredAmount = handle.Model()->Cost;
    api->Param->Token = handle.Token();
    return api;
}

void OfferRetry(const Action<>& retry) {
    UICommonDialog::YesNo(TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry), retry, {}, {},
                          /*isForceFront=*/true)
        ->Show();
}

Ptr<GachaConfirmSceneParam> ConfirmParam(const Ptr<GachaHandle>& handle, const Action<>& onOK) {
    const auto param = Make<GachaConfirmSceneParam>();
    param->GachaHandle = handle;
    param->OnOK = onOK;
    return param;
}

// With no fade available the callback runs before this function returns, so callers must set their
// state, such as a closing lock, before the call.
void FadeToWhite(const Action<>& onComplete) {
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr)
        fade->Out(FADE_COLOR, onComplete, FADE_TIME);
    else if (onComplete)
        onComplete();
}

void FadeIn(const Action<>& onComplete) {
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr)
        fade->In(onComplete, FADE_TIME);
    else if (onComplete)
        onComplete();
}

} // namespace GachaLot

} // namespace Velk
