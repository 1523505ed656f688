#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"

namespace Velk {

class UpgradeOptionMonsterStatusViewModel;

/// What each limit-break step brings a companion's skill, one tab a step; the tab of the step that the next limit
/// break reaches comes first.
class UpgradeLimitBreakDetailDialogViewModel final : public VelkViewModel {
public:
    /// Element k holds the changes of step k + 1, none where the step changes nothing.
    using StepDetails = std::vector<std::optional<OptionMonsterSkillItems>>;

    void Setup(int32_t currentLimitBreakStep, StepDetails details);
    /// Shows the changes of that tab's step.
    void OnClickItem(int32_t tabIndex);
    void OnUpdateStatus(int32_t step, const OptionMonsterSkillItems* lines);

    int32_t TabIndex() const { return m_TabIndex.Get(); }
    int32_t CurrentLimitBreakStep() const { return m_CurrentLimitBreakStep.Get(); }
    Ptr<UpgradeOptionMonsterStatusViewModel> Status() const;

    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    EventMethod m_OnClickTab{this, "OnClickTab", &UpgradeLimitBreakDetailDialogViewModel::OnClickItem};
    Property<int32_t> m_TabIndex{this, "TabIndex"};
    Property<int32_t> m_CurrentLimitBreakStep{this, "CurrentLimitBreakStep"};
    /// An UpgradeOptionMonsterStatusViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Status{this, "Status"};
    StepDetails m_Details;
};

/// The limit-break steps of a companion, opened from its status frame.
class UpgradeLimitBreakStepOpmonSkillListDialogScene final : public PopupScene<> {
public:
    class SceneParam final : public Object {
    public:
        UpgradeLimitBreakDetailDialogViewModel::StepDetails Details;
        int32_t CurrentLimitBreakStep = 0;
    };
    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogBase_W920_H626_UIUpgradeOptionMonster";
    static constexpr int LAYOUT_PRIORITY = 1;

    const Ptr<UpgradeLimitBreakDetailDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(UpgradeLimitBreakStepOpmonSkillListDialogScene);
    void Close() { Complete(); }

    Ptr<UpgradeLimitBreakDetailDialogViewModel> m_ViewModel;
};

} // namespace Velk
