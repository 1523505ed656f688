/*
 * Shows what the next level of one building brings and costs, and sends the upgrade when the
 * player confirms. OnClickOk checks the view model's verdict and starts SendUpgrade, which locks
 * the UI, awaits the answer and plays the animation; OnAnimationEnd then unlocks the UI and
 * rebuilds the view from the same record, so further upgrades can follow. Escape depends on that
 * lock and on m_IsUpgraded, which selects between a plain close and completing with Upgrade.
 */
#include "outgame/farm/buildings/FarmBuildingUpgradeScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/registry/UserManager.h"
#include "framework/scene/GameSceneManager.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/farm/buildings/FarmBuildingViewModels.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = 0;

int32_t CurrentMoney() {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    // Without a user or attributes the money counts as 0, so an upgrade that costs coins is not
    // offered.
    return attribute ? attribute->Money : 0;
}

} // namespace

VELK_REGISTER(FarmBuildingUpgradeScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string FarmBuildingUpgradeScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::UpgradeTrainingTool);
}

Routine FarmBuildingUpgradeScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_Building = Param();
    m_ViewModel = Manage(Make<FarmBuildingUpgradeViewModel>());
    m_ViewModel->Setup(m_Building, CurrentMoney());
    m_ViewModel->OnClickOk = {this, &FarmBuildingUpgradeScene::OnClickOk};
    m_ViewModel->OnClickCancel = {this, [this] { Escape(); }};
    m_ViewModel->OnAnimationEnd = {this, &FarmBuildingUpgradeScene::OnAnimationEnd};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void FarmBuildingUpgradeScene::OnClickOk() {
    if (!m_Building || m_IsSending || !m_ViewModel->CanUpgrade())
        return;
    StartRoutine(SendUpgrade());
}

Routine FarmBuildingUpgradeScene::SendUpgrade() {
    m_IsSending = true;
    // This also blocks leaving, because Escape refuses while the UI takes no input. After a
    // success the lock lasts until OnAnimationEnd.
    SetUIInteractable(false);
    const auto api = Make<FarmBuildingUpgradeApi>();
    api->Param->UserFarmBuildingId = m_Building->UserFarmBuildingId;
    // The level is sent as it was before the upgrade.
    api->Param->CurrentLevel = m_Building->Level;
    const auto answer = Request(api);
    co_await answer;
    m_IsSending = false;
    // A refusal is the error dialog's to tell; the animation still plays and then shows the building unchanged.
    if (answer->Failed() || !answer->GetValue())
        SetUIInteractable(true);
    else
        m_IsUpgraded = true;
    m_ViewModel->PlayUpgrade();
}

void FarmBuildingUpgradeScene::OnAnimationEnd() {
    SetUIInteractable(true);
    // Money is read anew here, so price, shortage and the OK state match what is left after the
    // upgrade.
    m_ViewModel->Setup(m_Building, CurrentMoney());
    if (const auto manager = Manager())
        if (const auto header = manager->GetComponent<UIOutGameHeaderController>())
            header->UpdateFromUser();
}

bool FarmBuildingUpgradeScene::OnClickBack() {
    Escape();
    return true;
}

bool FarmBuildingUpgradeScene::Escape() {
    if (!IsActive() || !UI() || !UI()->IsInteractable())
        return false;
    // A missing manager does not block leaving; only one that is present and busy does.
    if (const auto manager = Manager(); manager && manager->IsBusy())
        return false;
    // The flag is not reset once an upgrade has gone through, so a later refusal in the same visit
    // still reports the earlier change.
    if (!m_IsUpgraded)
        return UIScene::Escape();
    Complete(Value(SceneEvent::Upgrade), Value(m_Building));
    return true;
}

} // namespace Velk
