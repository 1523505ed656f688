/*
 * Drives the dialogs around a limit break: the question about its cost, the direction, the result
 * and a help window. Each scene loads its layout and waits for it before handing over a view model
 * or starting the direction. The direction scene turns into the result dialog when its parameter
 * carries one. That result parameter then picks, by its own type, the layout and the view model
 * overload that fills it.
 */
#include "outgame/limitbreak/LimitBreakDialogScenes.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/upgrade/UpgradeStatusViews.h"

namespace Velk {

VELK_REGISTER(ConsumeMoneyItemDialogViewModel) {}
VELK_REGISTER(ConsumeMoneyItemDialogScene) {}
VELK_REGISTER(LimitBreakConsumeMoneyItemDialogScene) {}
VELK_REGISTER(UpgradedStatusDialogViewModel) {}
VELK_REGISTER(LimitBreakUpgradedeStatusDialogScene) {}
VELK_REGISTER(UpgradeLimitBreakScene) {}
VELK_REGISTER(UpgradeHelpWindowViewModel) {}
VELK_REGISTER(LimitBreakHelpDialogScene) {}

void ConsumeMoneyItemDialogViewModel::Setup(const std::vector<Ptr<GeneralItemModel>>& items, int32_t possessionMoney,
                                            int32_t requireMoney) {
    // Emptied first, so a repeated call replaces the thumbnails instead of adding to them.
    m_Thumbnails.Clear();
    for (const Ptr<GeneralItemModel>& item : items) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(item, false);
        m_Thumbnails.Add(thumbnail);
    }
    m_PossessionMoney.Set(possessionMoney);
    m_RequireMoney.Set(requireMoney);
    // Not clamped: owning 5000 with 1200 required gives 3800, while owning 100 with 300 required
    // gives -200.
    m_AfterPossessionMoney.Set(possessionMoney - requireMoney);
}

Routine ConsumeMoneyItemDialogScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>();
    // The path is virtual, so the limit-break variant reuses this whole routine and changes only
    // the layout.
    const Ptr<UIInstance> layout = UI()->Load(ResourcePath(), false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<ConsumeMoneyItemDialogViewModel>());
    layout->SetViewModel(viewModel);
    if (!param)
        co_return;
    viewModel->Setup(param->ConsumedItems, param->PossessionMoney, param->RequireMoney);
    // The lambda holds the parameter by value, which keeps the caller's actions alive until a
    // button is pressed.
    viewModel->OnClickOk.Add(this, [this, param] {
        param->OnOk();
        Complete();
    });
    viewModel->OnClickCancel.Add(this, [this, param] {
        param->OnCancel();
        Complete();
    });
}

void UpgradedStatusDialogViewModel::SetupSteps(std::string name, Ptr<ThumbnailViewModel> thumbnail, int32_t step,
                                               int32_t limitBreakedStep) {
    m_Name.Set(std::move(name));
    m_Thumbnail.Set(std::move(thumbnail));
    m_CurrentLimitBreakStep.Set(step);
    // The step passed in is the one already reached, so the earlier one is counted back: step 3
    // with 1 gained shows 2 before and 3 after.
    m_BeforeLimitBreakStep.Set(step - limitBreakedStep);
}

// Shared by weapons and accessories. The companion overload leaves this status alone and raises
// its own flag and status instead.
void UpgradedStatusDialogViewModel::SetupAbility(const UpgradePassiveSkillItem& skill) {
    m_StatusActive.Set(true);
    const auto status = Make<UpgradeStatusViewModel>();
    status->Setup(skill);
    m_Status.Set(status);
}

void UpgradedStatusDialogViewModel::Setup(const Ptr<UserWeaponModel>& weapon, const UpgradePassiveSkillItem& skill,
                                          int32_t limitBreakedStep) {
    // A null weapon returns before any property is set.
    if (!weapon)
        return;
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(weapon, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    const Ptr<WeaponModel> master = weapon->Weapon();
    // A weapon without a master record gets an empty name, but its thumbnail and steps are still
    // shown.
    SetupSteps(master ? std::string(master->Name) : std::string(), thumbnail, weapon->LimitBreakStep, limitBreakedStep);
    SetupAbility(skill);
}

void UpgradedStatusDialogViewModel::Setup(const Ptr<UserAccessoryModel>& accessory,
                                          const UpgradePassiveSkillItem& skill, int32_t limitBreakedStep) {
    if (!accessory)
        return;
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(accessory, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    const Ptr<AccessoryModel> master = accessory->Accessory();
    SetupSteps(master ? std::string(master->Name) : std::string(), thumbnail, accessory->LimitBreakStep,
               limitBreakedStep);
    SetupAbility(skill);
}

void UpgradedStatusDialogViewModel::Setup(const Ptr<UserOptionMonsterModel>& monster,
                                          const OptionMonsterSkillItems* lines, int32_t limitBreakedStep) {
    if (!monster)
        return;
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(monster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    SetupSteps(Make<OptionMonsterInfo>(monster)->GetName(), thumbnail, monster->LimitBreakStep, limitBreakedStep);
    m_OpmonStatusActive.Set(true);
    const auto skill = Make<UpgradeOptionMonsterStatusViewModel>();
    // The lines may be null, when the caller has no skill changes to show, and are handed on as
    // they are.
    skill->Setup(lines);
    m_OpmonStatus.Set(skill);
}

Ptr<UpgradeStatusViewModel> UpgradedStatusDialogViewModel::Status() const {
    // The property is declared with the base view model type, so the concrete type has to be
    // recovered here.
    return m_Status.Get().As<UpgradeStatusViewModel>();
}

namespace {

/// Each kind's result gains one step.
constexpr int32_t STEPS_GAINED = 1;

// Attaches the view model while it is still empty; the Setup calls that follow fill it through its
// bound properties. It also serves alone when the dialog has no parameter.
Ptr<UpgradedStatusDialogViewModel> GiveLayout(UIInstance& layout) {
    const auto viewModel = Make<UpgradedStatusDialogViewModel>();
    layout.SetViewModel(viewModel);
    return viewModel;
}

} // namespace

Ptr<UpgradedStatusDialogViewModel> LimitBreakUpgradedeStatusDialogScene::OptionMonsterParam::Setup(
    UIInstance& layout) const {
    const auto viewModel = GiveLayout(layout);
    // Points into the optional held by this parameter, so it is valid only as long as the
    // parameter is; an unset Detail becomes null.
    if (UserOptionMonster)
        viewModel->Setup(UserOptionMonster, Detail ? &*Detail : nullptr, STEPS_GAINED);
    return viewModel;
}

Ptr<UpgradedStatusDialogViewModel> LimitBreakUpgradedeStatusDialogScene::WeaponParam::Setup(UIInstance& layout) const {
    const auto viewModel = GiveLayout(layout);
    if (m_UserWeapon) {
        // With no skill item given, one is made from the weapon's current step, so the dereference
        // below has an object.
        const auto skill = m_SkillItem ? m_SkillItem : Make<UpgradePassiveSkillItem>(m_UserWeapon->LimitBreakStep);
        viewModel->Setup(m_UserWeapon, *skill, STEPS_GAINED);
    }
    return viewModel;
}

Ptr<UpgradedStatusDialogViewModel> LimitBreakUpgradedeStatusDialogScene::AccessoryParam::Setup(
    UIInstance& layout) const {
    const auto viewModel = GiveLayout(layout);
    if (m_UserAccessory) {
        // The same fallback as for a weapon, built from the accessory's step.
        const auto skill = m_SkillItem ? m_SkillItem : Make<UpgradePassiveSkillItem>(m_UserAccessory->LimitBreakStep);
        viewModel->Setup(m_UserAccessory, *skill, STEPS_GAINED);
    }
    return viewModel;
}

Routine LimitBreakUpgradedeStatusDialogScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>();
    const Ptr<UIInstance> layout =
        UI()->Load(param ? param->ResourcePath() : std::string(SceneParam::RESOURCE_PATH), false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    // Without a parameter the dialog still opens, with the default layout and an empty view model,
    // and its OK button still closes it.
    m_ViewModel = param ? param->Setup(*layout) : GiveLayout(*layout);
    Manage(m_ViewModel);
    m_ViewModel->OnClickOk.Add(this, [this] { Complete(); });
}

void LimitBreakUpgradedeStatusDialogScene::OnCompleteCreateScene() {
    PopupScene::OnCompleteCreateScene();
    // Runs after the base class has finished its own part, so the caller's refresh happens behind
    // a dialog that is already made.
    if (const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>())
        param->OnCreateScene();
}

// The direction

Ptr<UpgradeLimitBreakScene::Parameter> UpgradeLimitBreakScene::Parameters() const {
    return Param().As<Ptr<Parameter>>();
}

Routine UpgradeLimitBreakScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<Parameter> param = Parameters();
    layout->Setup<UIUpgradeDirection>({this, [this, param](const Handle<UIUpgradeDirection>& direction) {
                                           // With no direction component or no parameter nothing
                                           // would ever report an end, and Escape does not close
                                           // this scene, so the end is taken at once.
                                           if (!direction || !param) {
                                               OnDirectionEnd();
                                               return;
                                           }
                                           direction->Play(param->TargetRect, param->UpgradeType,
                                                           {this, &UpgradeLimitBreakScene::OnDirectionEnd},
                                                           param->FadeAnimationCtl, {});
                                       }});
}

// Reached both when the direction finishes and when it could not be played. A parameter with a
// result to show replaces this scene by the dialog; otherwise the scene just closes.
void UpgradeLimitBreakScene::OnDirectionEnd() {
    const Ptr<Parameter> param = Parameters();
    if (param && param->ChangeSceneParam)
        Change<LimitBreakUpgradedeStatusDialogScene>(Value(param->ChangeSceneParam));
    else
        Complete();
}

void UpgradeLimitBreakScene::FinishImpl() {
    // Tells the caller that the direction scene has finished; without a parameter there is nobody
    // to tell.
    if (const Ptr<Parameter> param = Parameters())
        param->OnCompleteScene();
}

Routine LimitBreakHelpDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, ConsumeMoneyItemDialogScene::LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<UpgradeHelpWindowViewModel>());
    // The scene's parameter is the message string itself, not an object as in the other dialogs
    // here.
    viewModel->Setup(Param().As<std::string>());
    viewModel->OnClickClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

} // namespace Velk
