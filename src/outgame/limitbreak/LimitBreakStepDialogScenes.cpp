/*
 * Fills two step-by-step limit-break dialogs, one for the skill changes of a companion and one for
 * the abilities of equipment. Each scene loads its layout, waits for it, sets up a view model from
 * the scene parameter and only then hands it to the layout; the view model's close action
 * completes the scene. Steps count from 1 while the lists index from 0, so the current step is
 * also the index of the next step's entry. Selection lives in the selectable entries, and the rows
 * mirror it.
 */
#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Velk {

VELK_REGISTER(UpgradeLimitBreakDetailDialogViewModel) {}
VELK_REGISTER(UpgradeLimitBreakStepOpmonSkillListDialogScene) {}
VELK_REGISTER(LimitBreakStepPassiveSkillFrameViewModel) {}
VELK_REGISTER(LimitBreakStepPassiveSkillListDialogViewModel) {}
VELK_REGISTER(LimitBreakStepUpgradeFrameViewModel) {}
VELK_REGISTER(UpgradeLimitBreakStepAbilityListDialogScene) {}

namespace {

// Clamping keeps the cast inside the enum: -1 becomes 0, and a step above Five shows as Five.
ThumbnailLimitBreakType StepMark(int32_t step) {
    return static_cast<ThumbnailLimitBreakType>(
        std::clamp(step, 0, static_cast<int32_t>(ThumbnailLimitBreakType::Five)));
}

/// Keeps a row's selected mark in step with its entry while the row holds it.
template <class TRow>
void FollowSelection(TRow& row, const Ptr<SelectableItemBase>& entry) {
    // The first callback attaches the row to the entry's selection event and the second detaches
    // it. Both capture the row by reference, so neither may run once the row is gone.
    row.ModelBind(
        entry,
        [&row](const Ptr<SelectableItemBase>& bound) { bound->OnSelectChanged.Add(&row, &TRow::OnSelectChanged); },
        [&row](const Ptr<SelectableItemBase>& bound) { bound->OnSelectChanged.Remove(&row, &TRow::OnSelectChanged); });
    // Adding a listener tells the row nothing about the present state, so it is copied once here;
    // an entry that is already selected would otherwise show as unselected.
    row.OnSelectChanged(entry->Selected());
}

} // namespace

// The details must be stored first, because OnClickItem reads them. The current step serves as the
// tab index: at step 2, index 2 holds the changes of step 3. Once the step equals the number of
// entries, the index is past the end and the panel opens without lines.
void UpgradeLimitBreakDetailDialogViewModel::Setup(int32_t currentLimitBreakStep, StepDetails details) {
    m_Details = std::move(details);
    m_TabIndex.Set(currentLimitBreakStep);
    m_CurrentLimitBreakStep.Set(currentLimitBreakStep);
    OnClickItem(currentLimitBreakStep);
}

void UpgradeLimitBreakDetailDialogViewModel::OnClickItem(int32_t tabIndex) {
    m_TabIndex.Set(tabIndex);
    // The panel is still replaced, with null lines, so that the changes of the tab shown before do
    // not stay under the new index.
    if (tabIndex < 0 || tabIndex >= std::ssize(m_Details)) {
        VELK_LOG_WARNING(VelkLog::UI(), "The limit-break steps list no step {0}", tabIndex + 1);
        OnUpdateStatus(tabIndex + 1, nullptr);
        return;
    }
    // A step without changes passes null. Otherwise the pointer refers into m_Details, which only
    // Setup replaces.
    const std::optional<OptionMonsterSkillItems>& lines = m_Details[tabIndex];
    OnUpdateStatus(tabIndex + 1, lines ? &*lines : nullptr);
}

void UpgradeLimitBreakDetailDialogViewModel::OnUpdateStatus(int32_t /*step*/, const OptionMonsterSkillItems* lines) {
    const auto panel = Make<UpgradeOptionMonsterStatusViewModel>();
    panel->Setup(lines);
    m_Status.Set(panel);
}

// The step comes from the open tab, not from the entry; a null entry, or one without a model,
// leaves the panel as it is.
void UpgradeLimitBreakDetailDialogViewModel::OnUpdateStatus(const Ptr<SelectableOptionMonsterSkillItems>& item) {
    if (item && item->Model)
        OnUpdateStatus(m_TabIndex.Get() + 1, &item->Model->Lines);
}

Ptr<UpgradeOptionMonsterStatusViewModel> UpgradeLimitBreakDetailDialogViewModel::Status() const {
    return m_Status.Get().As<UpgradeOptionMonsterStatusViewModel>();
}

// The ability step rows

void LimitBreakStepPassiveSkillFrameViewModel::Setup(const Ptr<SelectableUpgradePassiveSkillItem>& item,
                                                     Status status) {
    Model = item;
    // The entry and its model are dereferenced from here on, so the item must not be null.
    FollowSelection(*this, item);
    const UpgradePassiveSkillItem& skill = *item->Model;
    // A step without an ability sets only its mark and the none flag; status, the two upgrade
    // flags and the skill frame keep the values they had.
    if (skill.IsNone) {
        m_LimitBreakStep.Set(StepMark(skill.LimitBreakStep));
        m_IsNone.Set(true);
        return;
    }
    m_IsNone.Set(false);
    m_Status.Set(static_cast<int32_t>(status));
    m_LimitBreakStep.Set(StepMark(skill.LimitBreakStep));
    // New and level-up exclude each other, and both are left untouched on the rows before and
    // after the current one.
    if (status == Status::CurrentStep) {
        m_IsNewSkill.Set(skill.IsNewSkill());
        m_IsLevelUpSkill.Set(!skill.IsNewSkill());
    }
    const auto frame = Make<SkillFrameViewModel>();
    if (skill.Model)
        frame->Setup(*skill.Model);
    else
        frame->SetupDefault();
    m_PassiveSkill.Set(frame);
}

Ptr<SkillFrameViewModel> LimitBreakStepPassiveSkillFrameViewModel::PassiveSkill() const {
    return m_PassiveSkill.Get().As<SkillFrameViewModel>();
}

void LimitBreakStepPassiveSkillListDialogViewModel::Setup(const std::vector<Ptr<UpgradePassiveSkillItem>>& skills,
                                                          int32_t step) {
    // Null skills are dropped before the rows are numbered, so a row's step is its position among
    // the entries kept, plus 1.
    m_SelectableItems.clear();
    for (const Ptr<UpgradePassiveSkillItem>& skill : skills)
        if (skill)
            m_SelectableItems.push_back(Make<SelectableUpgradePassiveSkillItem>(skill));
    m_Items.Clear();
    Ptr<LimitBreakStepPassiveSkillFrameViewModel> current;
    for (size_t index = 0; index < m_SelectableItems.size(); ++index) {
        const int32_t rowStep = static_cast<int32_t>(index) + 1;
        // With `step` 3, rows 1 and 2 come before, row 3 is current and row 4 onwards comes after.
        const auto status = rowStep == step  ? LimitBreakStepStatus::CurrentStep
                            : rowStep < step ? LimitBreakStepStatus::BeforeStep
                                             : LimitBreakStepStatus::AfterStep;
        const auto frame = Make<LimitBreakStepPassiveSkillFrameViewModel>();
        frame->Setup(m_SelectableItems[index], status);
        m_Items.Add(frame);
        if (rowStep == step)
            current = frame;
    }
    // The click waits until all rows exist. When `step` lies beyond the last row, no row is
    // current and nothing gets selected.
    if (current)
        ClickItem(current);
}

void LimitBreakStepPassiveSkillListDialogViewModel::ClickItem(
    const Ptr<LimitBreakStepPassiveSkillFrameViewModel>& frame) {
    if (!frame || !frame->Model)
        return;
    // The clicked entry is left out, so clicking the chosen row again does not switch its mark off
    // and on.
    for (const Ptr<SelectableUpgradePassiveSkillItem>& item : m_SelectableItems)
        if (item != frame->Model)
            item->UnSelect();
    frame->Model->Select();
    const UpgradePassiveSkillItem& skill = *frame->Model->Model;
    // Name, description and levels stay as the last ability left them; only the step mark and the
    // none flag change.
    if (skill.IsNone) {
        m_Step.Set(StepMark(skill.LimitBreakStep));
        m_IsNone.Set(true);
        return;
    }
    m_IsNone.Set(false);
    SetupDetail(skill);
}

void LimitBreakStepPassiveSkillListDialogViewModel::SetupDetail(const UpgradePassiveSkillItem& skill) {
    m_Name.Set(skill.SkillName);
    m_Step.Set(StepMark(skill.LimitBreakStep));
    // A single trigger makes the skill count as not passive; a missing skill record counts as
    // passive.
    m_IsPassive.Set(!skill.Model || skill.Model->Triggers.empty());
    m_Description.Set(skill.SkillName);
    m_BeforeLevel.Set(skill.CurrentLevel);
    m_AfterLevel.Set(skill.NextLevel);
    m_IsNewPassiveSkill.Set(skill.IsNewSkill());
}

// A null item is allowed here, unlike in the ability row: the row then shows its step and status,
// reports no skill upgrade and follows no selection.
void LimitBreakStepUpgradeFrameViewModel::Setup(int32_t step, const Ptr<SelectableOptionMonsterSkillItems>& item,
                                                Status status) {
    m_LimitBreakStep.Set(step);
    m_Status.Set(static_cast<int32_t>(status));
    Model = item;
    m_IsSkillupgrade.Set(item && item->Model && !item->Model->Lines.empty());
    m_IsLevelUpgrade.Set(false);
    m_IsTrainablePassiveSkillUpgrade.Set(false);
    if (item)
        FollowSelection(*this, item);
}

Routine UpgradeLimitBreakStepAbilityListDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>();
    m_ViewModel = Manage(Make<LimitBreakStepPassiveSkillListDialogViewModel>());
    // Adding 1 turns the current step into the one the next limit break reaches, so at step 2 row
    // 3 is chosen. Without a parameter the dialog opens with no rows.
    m_ViewModel->Setup(param ? param->Skills : std::vector<Ptr<UpgradePassiveSkillItem>>(),
                       (param ? param->CurrentLimitBreakStep : 0) + 1);
    m_ViewModel->OnClickClose.Add(this, &UpgradeLimitBreakStepAbilityListDialogScene::Close);
    layout->SetViewModel(m_ViewModel);
}

Routine UpgradeLimitBreakStepOpmonSkillListDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const Ptr<SceneParam> param = Param().As<Ptr<SceneParam>>();
    m_ViewModel = Manage(Make<UpgradeLimitBreakDetailDialogViewModel>());
    // The step goes in without the added 1 of the ability dialog, because Setup uses it as a tab
    // index that counts from 0.
    m_ViewModel->Setup(param ? param->CurrentLimitBreakStep : 0,
                       param ? param->Details : UpgradeLimitBreakDetailDialogViewModel::StepDetails());
    m_ViewModel->OnClickClose.Add(this, &UpgradeLimitBreakStepOpmonSkillListDialogScene::Close);
    layout->SetViewModel(m_ViewModel);
}

} // namespace Velk
