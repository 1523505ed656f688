/*
 * Declares the state behind the upgrade top's character list: bound properties for the view,
 * accessors for other code, and the ISortUI overrides through which the full list is read and the
 * shown one replaced. Taps and the select button leave through two actions.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class SortFilterDirector;
class UpgradeCharacterInfo;

/// The upgrade top's list: a thumbnail per character, the selected one and the sort button.
class UpgradeTopViewModel final : public VelkViewModel, public ISortUI<ThumbnailViewModel> {
public:
    using Item = SelectableItem<UpgradeCharacterInfo>;

    /// Selects the given character, or else taps the first.
    void Setup(const std::vector<Ptr<UpgradeCharacterInfo>>& characters, int32_t maxCount,
               const Ptr<UpgradeCharacterInfo>& selected);
    // Raises no OnTapItemEvent, unlike a tap. Characters are matched by pointer, so this must be
    // the same object that Setup received.
    void Select(const Ptr<UpgradeCharacterInfo>& info);
    void ResetSelection();
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    /// The visible thumbnails, in display order.
    std::vector<Ptr<ThumbnailViewModel>> CurrentVisibleCollection() const;
    // Null until a character is first chosen.
    const Ptr<Item>& CurrentSelection() const { return m_CurrentSelection; }

    // Ignores the current filter, so a new condition can start from everything and not from the
    // last result.
    std::vector<Ptr<ThumbnailViewModel>> BaseCollection() const override { return m_AllThumbnails; }
    void UpdateCollection(std::vector<Ptr<ThumbnailViewModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    int32_t PossessionCount() const { return m_PossessionCount.Get(); }
    bool ExsistItem() const { return m_ExsistItem.Get(); }

    // Raised last in TapItemEvent, after the marks and CurrentSelection have been updated.
    Action<const Ptr<ThumbnailViewModel>&> OnTapItemEvent;
    Action<> OnClickSelect;

    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& viewModel);
    VELK_EVENT(ClickSelect) { OnClickSelect(); }

    static Ptr<UpgradeCharacterInfo> InfoOf(const ThumbnailViewModel& thumbnail);

private:
    Property<int32_t> m_MaxCount{this, "MaxCount"};
    Property<int32_t> m_PossessionCount{this, "PossessionCount"};
    Property<bool> m_ExsistItem{this, "ExsistItem"};
    Collection<ThumbnailViewModel> m_Thumbnail{this, "Thumbnail"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    std::vector<Ptr<ThumbnailViewModel>> m_AllThumbnails;
    // Shares the item held by a thumbnail's Model, which lets UpdateCollection find it again by
    // comparing pointers.
    Ptr<Item> m_CurrentSelection;
};

} // namespace Velk
