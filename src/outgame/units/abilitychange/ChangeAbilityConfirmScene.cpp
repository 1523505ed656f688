/*
 * Shows the popup that asks before a draw and hands the answer back to whoever opened it. The view
 * model is filled before the layout receives it, and its two actions end the scene.
 */
#include "outgame/units/abilitychange/ChangeAbilityConfirmScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

int32_t MyMoney() {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

} // namespace

VELK_REGISTER(ChangeAbilityConfirmSceneParameter) {}
VELK_REGISTER(ChangeAbilityConfirmScene) {}

void ChangeAbilityConfirmScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    m_ViewModel = Manage(Make<ChangeAbilityConfirmDialogViewModel>());
    if (param && param->ChangeAbility)
        m_ViewModel->Setup(param->ChangeAbility, MyMoney());
    m_ViewModel->OnSubmit = {this, [this, param] {
                                 // A submit that arrives while the popup is not the active scene
                                 // must not start a draw.
                                 if (!IsActive())
                                     return;
                                 // The popup closes first and the draw starts after it; the lambda
                                 // holds the parameter itself, so OnSubmit is still there.
                                 Complete();
                                 if (param)
                                     param->OnSubmit();
                             }};
    m_ViewModel->OnCancel = {this, [this] { Escape(); }};
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

} // namespace Velk
