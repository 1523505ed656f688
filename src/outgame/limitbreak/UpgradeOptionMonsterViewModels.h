/*
 * Declares what the views of a limit-break screen bind to: a list of companions, a status frame
 * for the selected one, and a parent that holds both. The list and the frame hold no reference to
 * each other, so whoever owns the screen carries the selection, the favourite mark and the money
 * amounts between them. Input goes in through the Setup and Update methods, and results reach the
 * views as bound properties. Taps leave through the public Action members, which an outside
 * listener has to connect.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

// These types are only forward declared here. That is why the status frame stores such children as
// Ptr<VelkViewModel> and defines the accessors that give back the exact type outside the class
// body.
class StatusLabelViewModel;
class UIModelRendererViewModel;
class UpgradeStatusViewModel;

using OptionMonsterSelectable = SelectableItem<UserOptionMonsterModel>;

/// The companions that can be limit broken now, one thumbnail each, and whether the money covers the selection.
class UpgradeOptionMonsterLimitBreakSelectViewModel final : public VelkViewModel,
                                                            public ISortUI<OptionMonsterSelectable> {
public:
    void Setup(const std::vector<Ptr<UserOptionMonsterModel>>& records, bool replaceThumbnails);
    void SelectFirst();
    void SelectItem(const Ptr<OptionMonsterSelectable>& item);
    // The amount owned and the amount required arrive by separate calls. Nothing here passes them
    // on to the status frame, which keeps its own pair, so a change has to be sent to both view
    // models.
    void UpdatePossessionMoney(int32_t money);
    void UpdateRequireMoney(int32_t money);
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    void UpdateThumbnailFavorite(const Ptr<UserOptionMonsterModel>& record);

    // Returns a copy of the vector, so the sort and filter can reorder or drop elements without
    // disturbing the base list. The entries themselves are shared pointers to the same records.
    std::vector<Ptr<OptionMonsterSelectable>> BaseCollection() const override { return m_SelectableThumbnails; }
    // The way back from the sort and filter. The vector comes by value, so a caller that is done
    // with its list can move it in.
    void UpdateCollection(std::vector<Ptr<OptionMonsterSelectable>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    // Unlike BaseCollection this is a reference: it shows later changes to the list and must not
    // be kept longer than this view model.
    const std::vector<Ptr<OptionMonsterSelectable>>& SortedCollection() const { return m_SortedCollection; }
    const Ptr<OptionMonsterSelectable>& CurrentSelection() const { return m_CurrentSelection; }
    bool CanLimitBreak() const { return m_CanLimitBreak.Get(); }
    bool HasAnyItems() const { return m_HasAnyItems.Get(); }
    int32_t ItemCount() const { return m_ItemsCount.Get(); }

    Action<> OnClickLimitBreak;
    Action<> OnClickHelp;
    Action<Ptr<ThumbnailViewModel>> OnChangeCurrentThumbnailSelection;

    // Raises the action without reading CanLimitBreak, so a listener that depends on the money
    // being sufficient reads that itself.
    VELK_EVENT(ClickLimitBreak) { OnClickLimitBreak(); }
    VELK_EVENT(ClickHelp) { OnClickHelp(); }
    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& thumbnail);

private:
    Ptr<ThumbnailViewModel> CreateThumbnail(const Ptr<OptionMonsterSelectable>& item) const;
    void Show(std::vector<Ptr<ThumbnailViewModel>> thumbnails);
    void UpdateCanLimitBreak();

    Collection<ThumbnailViewModel> m_LimitBreakTargetList{this, "LimitBreakList"};
    Property<bool> m_CanLimitBreak{this, "CanLimitBreak"};
    Property<bool> m_HasAnyItems{this, "HasAnyItems"};
    Property<int32_t> m_ItemsCount{this, "ItemCount"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    // Plain member beside the bound collection: views see the thumbnails of LimitBreakList, not
    // this vector.
    std::vector<Ptr<ThumbnailViewModel>> m_Shown;
    // Holds selectable records, not thumbnails. This is the full set that BaseCollection offers to
    // the sort and filter, so it must not be narrowed to the filtered result.
    std::vector<Ptr<OptionMonsterSelectable>> m_SelectableThumbnails;
    std::vector<Ptr<OptionMonsterSelectable>> m_SortedCollection;
    Ptr<OptionMonsterSelectable> m_CurrentSelection;
    // Both amounts are kept because either can change alone, and the comparison needs the latest
    // value of the other.
    int32_t m_PossessionMoney = 0;
    int32_t m_RequireMoney = 0;
};

/// The skill changes of one limit-break step: the cool time and the uses before and after, and whether the effect
/// changes.
class UpgradeOptionMonsterStatusViewModel final : public VelkViewModel {
public:
    // No member keeps the pointer: the values live on in the properties below, and the caller
    // still owns the lines.
    void Setup(const OptionMonsterSkillItems* lines);

    bool IsUpgradeCoolTime() const { return m_IsUpgradeCoolTime.Get(); }
    int32_t CoolTimeBefore() const { return m_CoolTimeBeforeValue.Get(); }
    int32_t CoolTimeAfter() const { return m_CoolTimeAfterValue.Get(); }
    bool IsUpgradeSkillCount() const { return m_IsUpgradeSkillCount.Get(); }
    int32_t SkillCountBefore() const { return m_SkillCountBeforeValue.Get(); }
    int32_t SkillCountAfter() const { return m_SkillCountAfterValue.Get(); }
    bool IsUpgradeSkillAction() const { return m_IsUpgradeSkillAction.Get(); }
    bool HasAnyUpdate() const { return m_HasAnyUpdate.Get(); }

private:
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_IsUpgradeCoolTime{this, "IsUpgradeCoolTime"};
    Property<int32_t> m_CoolTimeBeforeValue{this, "CoolTime_BeforeValue"};
    Property<int32_t> m_CoolTimeAfterValue{this, "CoolTime_AfterValue"};
    Property<bool> m_IsUpgradeSkillCount{this, "IsUpgradeSkillCount"};
    Property<int32_t> m_SkillCountBeforeValue{this, "SkillCount_BeforeValue"};
    Property<int32_t> m_SkillCountAfterValue{this, "SkillCount_AfterValue"};
    // The effect has no before and after numbers as the cool time and the uses have, just this
    // flag and the description text.
    Property<bool> m_IsUpgradeSkillAction{this, "IsUpgradeSkillAction"};
    Property<bool> m_HasAnyUpdate{this, "HasAnyUpdate"};
};

/// The selected companion: its name, whom it rides with, its favourite mark, the step before and after, the skill
/// changes of the next step and the money owned against the money required.
class UpgradeOptionMonsterStatusFrameViewModel final : public VelkViewModel {
public:
    void UpdateLimitBreakFrame(const Ptr<UpgradeOptionMonsterController>& controller);
    void SetupEmpty();
    void OnUpdatePossessionMoney(int32_t money);
    void OnUpdateRequireMoney(int32_t money);
    /// Copies the record's favourite flag into the mark, which tells no one.
    void UpdateFavorite();

    const Ptr<UpgradeOptionMonsterInfo>& Model() const { return m_Target; }
    bool HasModel() const { return m_HasModel.Get(); }
    bool IsFavorite() const { return m_IsFavorite.Get(); }
    int32_t StepBefore() const;
    int32_t StepAfter() const;
    bool HasEnoughMoney() const { return m_HasEnoughMoney.Get(); }
    Ptr<UpgradeOptionMonsterStatusViewModel> NextStep() const { return m_UpgradeOptionMonsterInfo.Get(); }
    Ptr<UIModelRendererViewModel> ModelView() const;
    Ptr<StatusLabelViewModel> StatusFrame() const;
    /// The step before and after.
    Ptr<UpgradeStatusViewModel> UpgradeLimitBreak() const;

    // Carries the new flag but not the companion, so a listener takes the record from Model().
    Action<bool> OnChangeFavorite;
    Action<Ptr<UpgradeOptionMonsterInfo>> OnClickDetails;
    Action<Ptr<UpgradeOptionMonsterInfo>> OnClickOptionMonsterLimitBreakDetails;

    VELK_EVENT(ClickFavorite);
    // Passes the target as it stands, without asking HasModel. Until a companion has been put in
    // the frame the listener receives a null pointer.
    VELK_EVENT(ClickDetails) { OnClickDetails(m_Target); }
    VELK_EVENT(ClickOpmonDetails) { OnClickOptionMonsterLimitBreakDetails(m_Target); }

private:
    void UpdateParameterProperty(const OptionMonsterSkillItems* lines);
    // Has to run after either amount changes, since the flag does not follow the properties by
    // itself. Equal amounts are enough: 500 owned against 500 required gives true, 499 gives
    // false, and a requirement of 0 is met by owning 0.
    void UpdateHasEnoughMoney() { m_HasEnoughMoney.Set(m_PossessionMoney.Get() >= m_RequireMoney.Get()); }

    // Not a property, so views cannot see it; HasModel is the bound sign that the frame has a
    // companion.
    Ptr<UpgradeOptionMonsterInfo> m_Target;
    Property<bool> m_HasModel{this, "HasModel"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Model{this, "Model"};
    /// A StatusLabelViewModel: the name, element and step.
    DisposableProperty<Ptr<VelkViewModel>> m_StatusLabelViewModel{this, "StatusFrame"};
    /// An UpgradeStatusViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_UpgradeLimitBreak{this, "Upgrade_LimitBreak"};
    // Views bind by the string and not by the member's name. Renaming a member is harmless to
    // them, while changing a string breaks the binding.
    Property<bool> m_IsAssinged{this, "IsAssigned"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_AssignedPartyMember{this, "AssignedPartyMember"};
    Property<bool> m_IsFavorite{this, "IsFavorite"};
    DisposableProperty<Ptr<UpgradeOptionMonsterStatusViewModel>> m_UpgradeOptionMonsterInfo{
        this, "Upgrade_OptionMonsterInfo"};
    Property<bool> m_UpgradeOptionMonsterInfoActive{this, "Upgrade_OptionMonsterInfo_Active"};
    Property<int32_t> m_PossessionMoney{this, "PossessionManey"};
    Property<int32_t> m_RequireMoney{this, "RequireMoney"};
    Property<bool> m_HasEnoughMoney{this, "HasEnoughMoney"};
};

/// The limit-break screen's layout: the list and the status frame.
class UpgradeOptionMonsterViewModel final : public VelkViewModel {
public:
    // Just the list can be read back, through SelectUI. Whoever needs the status frame later keeps
    // the pointer that it passed in here.
    void Setup(Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel> select,
               Ptr<UpgradeOptionMonsterStatusFrameViewModel> detail);

    Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel> SelectUI() const { return m_Select.Get(); }

private:
    DisposableProperty<Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel>> m_Select{this, "Select"};
    DisposableProperty<Ptr<UpgradeOptionMonsterStatusFrameViewModel>> m_Detail{this, "Detail"};
};

} // namespace Velk
