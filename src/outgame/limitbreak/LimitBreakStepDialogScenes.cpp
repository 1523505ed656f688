#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"

namespace Velk {

VELK_REGISTER(UpgradeLimitBreakDetailDialogViewModel) {}
VELK_REGISTER(UpgradeLimitBreakStepOpmonSkillListDialogScene) {}

void UpgradeLimitBreakDetailDialogViewModel::Setup(int32_t currentLimitBreakStep, StepDetails details) {
    m_Details = std::move(details);
    m_TabIndex.Set(currentLimitBreakStep);
    m_CurrentLimitBreakStep.Set(currentLimitBreakStep);
    OnClickItem(currentLimitBreakStep);
}

void UpgradeLimitBreakDetailDialogViewModel::OnClickItem(int32_t tabIndex) {
    m_TabIndex.Set(tabIndex);
    if (tabIndex < 0 || tabIndex >= std::ssize(m_Details)) {
        VELK_LOG_WARNING(VelkLog::UI(), "The limit-break steps list no step {0}", tabIndex + 1);
        OnUpdateStatus(tabIndex + 1, nullptr);
        return;
    }
    const std::optional<OptionMonsterSkillItems>& lines = m_Details[tabIndex];
    OnUpdateStatus(tabIndex + 1, lines ? &*lines : nullptr);
}

void UpgradeLimitBreakDetailDialogViewModel::OnUpdateStatus(int32_t /*step*/, const OptionMonsterSkillItems* lines) {
    const auto panel = Make<UpgradeOptionMonsterStatusViewModel>();
    panel->Setup(lines);
    m_Status.Set(panel);
}

Ptr<UpgradeOptionMonsterStatusViewModel> UpgradeLimitBreakDetailDialogViewModel::Status() const {
    return m_Status.Get().As<UpgradeOptionMonsterStatusViewModel>();
}

Routine UpgradeLimitBreakStepOpmonSkillListDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>();
    m_ViewModel = Manage(Make<UpgradeLimitBreakDetailDialogViewModel>());
    m_ViewModel->Setup(param ? param->CurrentLimitBreakStep : 0,
                       param ? param->Details : UpgradeLimitBreakDetailDialogViewModel::StepDetails());
    m_ViewModel->OnClickClose.Add(this, &UpgradeLimitBreakStepOpmonSkillListDialogScene::Close);
    layout->SetViewModel(m_ViewModel);
}

} // namespace Velk
