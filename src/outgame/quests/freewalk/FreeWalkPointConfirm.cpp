/*
 * Shows the player's free-walk points before and after a cost, and acts when the cost is accepted.
 * Two popups share one view model and the same opening steps: load the layout, wait until it is
 * loaded, fill the view model, attach the click handlers, then bind it. They part at OK: the
 * departure popup only calls back its opener, while the release popup sends a request to open the
 * quest and completes once that succeeds.
 */
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"

#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"

namespace Velk {

VELK_REGISTER(FreeWalkQuestConfirmBoostDialogParameter) {}
VELK_REGISTER(FreeWalkQuestConfirmBoostDialogScene) {}
VELK_REGISTER(FreeWalkReleaseConfirmDialogParameter) {
    VELK_FIELDS(RequirePoint, PossessionPoint, QuestId);
}
VELK_REGISTER(FreeWalkReleaseConfirmDialogScene) {}

// Checks each link in turn, so a missing manager, player or attribute record gives 0 just as an
// empty balance does.
int32_t OwnedFreeWalkPoint() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = me ? me->Attribute() : nullptr;
    return attribute ? attribute->FreeWalkPoint : 0;
}

void ConsumeFreeWalkPointConfirmDialogViewModel::Setup(int32_t requirePoint, int32_t possessionPoint) {
    m_BeforePoint.Set(possessionPoint);
    // The subtraction runs in 64 bits because the difference of two int32_t values may not fit in
    // 32, and the clamp then makes the cast back lossless. Owning 100 with a price of 300 gives
    // -200, which is kept as a negative number.
    m_AfterPoint.Set(static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(possessionPoint) - requirePoint, INT32_MIN, INT32_MAX)));
}

namespace {

// Both factories end here and differ only in the layout path, which the scene later loads from
// AssetPath.
Ptr<FreeWalkQuestConfirmBoostDialogParameter> MakeConfirm(int32_t requirePoint, int32_t possessionPoint,
                                                          Action<> onCompleteOk, const char* layout) {
    const auto param = Make<FreeWalkQuestConfirmBoostDialogParameter>();
    param->RequirePoint = requirePoint;
    param->PossessionPoint = possessionPoint;
    param->OnCompleteOk = std::move(onCompleteOk);
    param->AssetPath = layout;
    return param;
}

} // namespace

Ptr<FreeWalkQuestConfirmBoostDialogParameter> FreeWalkQuestConfirmBoostDialogParameter::BoostConfirm(
    int32_t requirePoint, int32_t possessionPoint, Action<> onCompleteOk) {
    return MakeConfirm(requirePoint, possessionPoint, std::move(onCompleteOk), BOOST_LAYOUT);
}

Ptr<FreeWalkQuestConfirmBoostDialogParameter> FreeWalkQuestConfirmBoostDialogParameter::Confirm(int32_t requirePoint,
                                                                                                int32_t possessionPoint,
                                                                                                Action<> onCompleteOk) {
    return MakeConfirm(requirePoint, possessionPoint, std::move(onCompleteOk), CONFIRM_LAYOUT);
}

Routine FreeWalkQuestConfirmBoostDialogScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // Without a parameter there is no layout path to load, so creation ends here and the view
    // model stays null.
    if (!param)
        co_return;
    const Ptr<UIInstance> layout = UI()->Load(param->AssetPath, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<ConsumeFreeWalkPointConfirmDialogViewModel>());
    m_ViewModel->Setup(param->RequirePoint, param->PossessionPoint);
    m_ViewModel->OnClickCancel.Add(this, [this] { Complete(); });
    // The handler holds its own pointer to the parameter, so the callback stays reachable for as
    // long as the handler exists.
    m_ViewModel->OnClickOk.Add(this, [param] { param->OnCompleteOk.Invoke(); });
    layout->SetViewModel(m_ViewModel);
}

Routine FreeWalkReleaseConfirmDialogScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    if (!param)
        co_return;
    const Ptr<UIInstance> layout = UI()->Load(ASSET_PATH, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<ConsumeFreeWalkPointConfirmDialogViewModel>());
    m_ViewModel->Setup(param->RequirePoint, param->PossessionPoint);
    m_ViewModel->OnClickCancel.Add(this, [this] { Complete(); });
    m_ViewModel->OnClickOk.Add(this, [this] { OnClickOk(); });
    layout->SetViewModel(m_ViewModel);
}

// Sends at most one request at a time. The flag goes up before the request is made and comes down
// on success and on failure, so a second tap in between returns at the guard.
void FreeWalkReleaseConfirmDialogScene::OnClickOk() {
    const Ptr<Parameter> param = Param();
    if (m_IsRequesting || !param)
        return;
    m_IsRequesting = true;
    const auto api = Make<FreeWalkQuestOpenApi>();
    api->Param->QuestId = param->QuestId;
    // The price sent is the same RequirePoint that the dialog displayed.
    api->Param->RequiredFreeWalkPoint = param->RequirePoint;
    const auto request = Request(api);
    request->ObserveSuccess(Action<Ptr<FreeWalkQuestOpenResponse>>(this, [this, param](const auto&) {
        m_IsRequesting = false;
        // The caller is told before the dialog completes, so its callback runs while this scene
        // has not yet been completed.
        param->OnCompleteOk.Invoke();
        Complete();
    }));
    // A refused or lost request leaves the dialog for another try.
    request->ObserveFail(Action<Error>(this, [this](const Error&) { m_IsRequesting = false; }));
}

} // namespace Velk
