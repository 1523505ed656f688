#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/upgrade/UpgradeDetailInfo.h"

namespace Velk {

class SkillFrameViewModel;
class UpgradeOptionMonsterStatusViewModel;

using SelectableUpgradePassiveSkillItem = SelectableItem<UpgradePassiveSkillItem>;
/// The skill changes of one step, as an entry of a list of steps.
class LimitBreakStepSkillLines final : public Object {
public:
    explicit LimitBreakStepSkillLines(OptionMonsterSkillItems lines) : Lines(std::move(lines)) {}
    const OptionMonsterSkillItems Lines;
};
using SelectableOptionMonsterSkillItems = SelectableItem<LimitBreakStepSkillLines>;

/// Where a row's step stands against the equipment's step.
VELK_ENUM(LimitBreakStepStatus, BeforeStep = 0, CurrentStep = 1, AfterStep = 2);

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
    void OnUpdateStatus(const Ptr<SelectableOptionMonsterSkillItems>& item);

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

/// One step of an equipment limit break as a row: the ability it brings, and whether it is new or levels up at the
/// step that the next limit break reaches.
class LimitBreakStepPassiveSkillFrameViewModel final : public VelkViewModel {
public:
    using Status = LimitBreakStepStatus;

    void Setup(const Ptr<SelectableUpgradePassiveSkillItem>& item, Status status);
    void OnSelectChanged(bool selected) { m_IsSelected.Set(selected); }

    bool IsSelected() const { return m_IsSelected.Get(); }
    Status GetStatus() const { return static_cast<Status>(m_Status.Get()); }
    ThumbnailLimitBreakType LimitBreakStep() const { return m_LimitBreakStep.Get(); }
    bool IsNewSkill() const { return m_IsNewSkill.Get(); }
    bool IsLevelUpSkill() const { return m_IsLevelUpSkill.Get(); }
    bool IsNone() const { return m_IsNone.Get(); }
    Ptr<SkillFrameViewModel> PassiveSkill() const;

    Ptr<SelectableUpgradePassiveSkillItem> Model;

private:
    /// A SkillFrameViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_PassiveSkill{this, "SkillFrame"};
    Property<bool> m_IsSelected{this, "IsSelected"};
    Property<int32_t> m_Status{this, "Status"};
    Property<ThumbnailLimitBreakType> m_LimitBreakStep{this, "LimitBreakStep"};
    Property<bool> m_IsNewSkill{this, "IsNewSkill"};
    Property<bool> m_IsLevelUpSkill{this, "IsLevelupSkill"};
    Property<bool> m_IsNone{this, "IsNone"};
};

/// The abilities that each step of an equipment limit break brings, one row a step, with the detail of the row chosen;
/// the row of the step that the next limit break reaches comes chosen.
class LimitBreakStepPassiveSkillListDialogViewModel final : public VelkViewModel {
public:
    /// `step` is the current step plus 1.
    void Setup(const std::vector<Ptr<UpgradePassiveSkillItem>>& skills, int32_t step);
    void ClickItem(const Ptr<LimitBreakStepPassiveSkillFrameViewModel>& frame);
    void SetupDetail(const UpgradePassiveSkillItem& skill);

    const Collection<LimitBreakStepPassiveSkillFrameViewModel>& Items() const { return m_Items; }
    std::string Name() const { return m_Name.Get(); }
    ThumbnailLimitBreakType Step() const { return m_Step.Get(); }
    bool IsPassive() const { return m_IsPassive.Get(); }
    int32_t BeforeLevel() const { return m_BeforeLevel.Get(); }
    int32_t AfterLevel() const { return m_AfterLevel.Get(); }
    bool IsNewPassiveSkill() const { return m_IsNewPassiveSkill.Get(); }
    bool IsNone() const { return m_IsNone.Get(); }

    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    EventMethod m_ClickItem{this, "ClickItem", &LimitBreakStepPassiveSkillListDialogViewModel::ClickItem};
    DisposableCollection<LimitBreakStepPassiveSkillFrameViewModel> m_Items{this, "Items"};
    Property<std::string> m_Name{this, "Name"};
    Property<ThumbnailLimitBreakType> m_Step{this, "Step"};
    Property<bool> m_IsPassive{this, "IsPassive"};
    Property<std::string> m_Description{this, "Description"};
    Property<int32_t> m_BeforeLevel{this, "BeforeLevel"};
    Property<int32_t> m_AfterLevel{this, "AfterLevel"};
    Property<bool> m_IsNewPassiveSkill{this, "IsNewPassiveSkill"};
    Property<bool> m_IsNone{this, "IsNone"};
    std::vector<Ptr<SelectableUpgradePassiveSkillItem>> m_SelectableItems;
};

/// A step row of a limit-break list: whether the step changes a skill; selected with its entry.
class LimitBreakStepUpgradeFrameViewModel final : public VelkViewModel {
public:
    using Status = LimitBreakStepStatus;

    void Setup(int32_t step, const Ptr<SelectableOptionMonsterSkillItems>& item, Status status);
    void OnSelectChanged(bool selected) { m_IsSelected.Set(selected); }

    int32_t LimitBreakStep() const { return m_LimitBreakStep.Get(); }
    Status GetStatus() const { return static_cast<Status>(m_Status.Get()); }
    bool IsSkillUpgrade() const { return m_IsSkillupgrade.Get(); }
    bool IsSelected() const { return m_IsSelected.Get(); }

    Ptr<SelectableOptionMonsterSkillItems> Model;

private:
    Property<int32_t> m_Status{this, "Status"};
    Property<int32_t> m_LimitBreakStep{this, "LimitBreakStep"};
    Property<bool> m_IsSkillupgrade{this, "IsSkillUpgrade"};
    Property<bool> m_IsLevelUpgrade{this, "IsLevelUpgrade"};
    Property<bool> m_IsTrainablePassiveSkillUpgrade{this, "IsTrainablePassiveSkillUpgrade"};
    Property<bool> m_IsSelected{this, "IsSelected"};
};

/// The abilities of an equipment's limit-break steps.
class UpgradeLimitBreakStepAbilityListDialogScene final : public PopupScene<> {
public:
    class SceneParam final : public Object {
    public:
        std::vector<Ptr<UpgradePassiveSkillItem>> Skills;
        int32_t CurrentLimitBreakStep = 0;
    };
    static constexpr const char* LAYOUT = "New/Upgrade/DialogBase_W1204_H640_MasterAbility";
    static constexpr int LAYOUT_PRIORITY = 1;

    const Ptr<LimitBreakStepPassiveSkillListDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(UpgradeLimitBreakStepAbilityListDialogScene);
    void Close() { Complete(); }

    Ptr<LimitBreakStepPassiveSkillListDialogViewModel> m_ViewModel;
};

} // namespace Velk
