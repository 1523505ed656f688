#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"

namespace Velk {

class IResetSelectable;
class PartyUnitChangeListAccessoryModel;
class PartyUnitChangeListCharaModel;
class PartyUnitChangeListMoumonModel;
class PartyUnitChangeListOpmonModel;
class PartyUnitChangeListWeaponModel;

/// One unit change list on screen: a slot per element of the list model, the submit button, which is enabled exactly
/// when submitting would change the slot, and the sort-and-filter condition button. The removal entry is the empty
/// slot with its plus mark.
class PartyUnitChangeListViewModel final : public VelkViewModel, public ISortUI<SettableThumbnailViewModel> {
public:
    void Setup(const Ptr<PartyUnitChangeListCharaModel>& model);
    /// Each mount monster shows how many of its abilities are of the highest rarity.
    void Setup(const Ptr<PartyUnitChangeListMoumonModel>& model);
    void Setup(const Ptr<PartyUnitChangeListWeaponModel>& model);
    void Setup(const Ptr<PartyUnitChangeListAccessoryModel>& model);
    void Setup(const Ptr<PartyUnitChangeListOpmonModel>& model);

    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    /// Restores the list model's default selection.
    void ResetSelection();
    void UpdateAllFavorite();

    std::vector<Ptr<SettableThumbnailViewModel>> BaseCollection() const override { return m_SettableThumbnails; }
    /// Shows the slots in that order with the main sort's values; restores the default selection when none of them is
    /// selected.
    void UpdateCollection(std::vector<Ptr<SettableThumbnailViewModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    /// In the shown order.
    const std::vector<Ptr<SettableThumbnailViewModel>>& SortedThumbnails() const { return m_SortedThumbnails; }
    std::vector<Ptr<SettableThumbnailViewModel>> ThumbnailList() const { return m_ThumbnailList.ToArray(); }
    int32_t PossessionCount() const { return m_PossessionCount.Get(); }
    bool SubmitInteractable() const { return m_SubmitInteractable.Get(); }
    Ptr<SortFilterConditionButtonViewModel> SortFilterConditionButton() const {
        return m_SortFilterConditionButton.Get();
    }

    VELK_EVENT(TapItemEvent, const Ptr<SettableThumbnailViewModel>& slot) { m_OnTap(slot); }
    VELK_EVENT(OnSubmit) { onSubmit(); }

    Action<> onSubmit;

private:
    template <class TModel, class TSetup>
    void SetupList(const Ptr<TModel>& model, TSetup setupSlot);

    Collection<SettableThumbnailViewModel> m_ThumbnailList{this, "ThumbnailList"};
    Property<int32_t> m_PossessionCount{this, "PossessionCount"};
    Property<bool> m_SubmitInteractable{this, "SubmitInteractable"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    std::vector<Ptr<SettableThumbnailViewModel>> m_SettableThumbnails;
    std::vector<Ptr<SettableThumbnailViewModel>> m_SortedThumbnails;
    Ptr<IResetSelectable> m_ResetSelectable;
    std::function<void(const Ptr<SettableThumbnailViewModel>&)> m_OnTap;
};

} // namespace Velk
