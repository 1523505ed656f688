#pragma once

#include "app/widgets/scrolling/ScrollViewModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

/// The farm's list of mount monsters to train, with numbered multiple selection: each selected entry carries its
/// number from 1 in the order chosen, and the numbers stay without gaps when one is taken away. With a limit of one a
/// tap moves the selection instead.
class FarmTrainingMonsterList final : public Object,
                                      public ISelectableListModel<FarmTrainingMonsterList>,
                                      public IListChangedEvent<FarmTrainingMonsterList>,
                                      public ISortUI<FarmSelectableMountMonsterInfo> {
public:
    FarmTrainingMonsterList() = default;
    /// An entry for each monster, in that order; with `withUnset` the entry for no monster comes first. The list shows
    /// them all until a director sorts it.
    explicit FarmTrainingMonsterList(std::vector<Ptr<FarmMountMonsterInfo>> monsters, bool withUnset = false);

    /// The most entries that may be selected at once.
    int32_t SelectMonsterLimit = 1;

    int SelectedCount() const override { return static_cast<int>(m_Selected.size()); }
    int SelectLimitCount() const override { return SelectMonsterLimit; }
    const std::vector<Ptr<FarmMountMonsterInfo>>& AllMountMonsters() const { return m_AllMonsters; }
    const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& AllSelectableMountMonsters() const {
        return m_AllSelectable;
    }
    /// The shown entries, sorted and filtered.
    const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& MountMonsters() const { return m_Shown; }
    /// The monsters of the selected entries in selection order, the entry for no monster left out.
    std::vector<Ptr<FarmMountMonsterInfo>> SelectedMountMonster() const;
    /// The selected entries in selection order.
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> SelectedSelectableMountMonster() const { return m_Selected; }
    /// The director of the last sort; none before one.
    const Ptr<SortFilterDirector>& Director() const { return m_Director; }

    /// With a limit of one the selection moves to the entry; otherwise the entry's selection is turned.
    void TapThumbnail(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Selects the entry with the next number; at the limit nothing happens.
    void SelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Unselects the entry and moves every later number down by one.
    void UnSelectProc(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Makes the entry the only one selected, as number 1; the entry already selected stays as it is.
    void SelectIfOnlyOne(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Selects the shown entry of each monster in turn, as far as the limit and each entry's condition allow; a
    /// monster that the list does not show is passed over.
    void SetSelectedMountMonsterList(const std::vector<Ptr<FarmMountMonsterInfo>>& monsters);
    /// Selects the entry for no monster when it is shown first.
    void SetSelectedUnset();
    /// Unselects every selected entry, telling so after each.
    void ResetSelect();
    /// Whether a selected monster is on a farm deck.
    bool IsAssignedMonsterSelected() const;

    std::vector<Ptr<FarmSelectableMountMonsterInfo>> BaseCollection() const override { return m_AllSelectable; }
    /// Shows the entries in that order; the selection is kept.
    void UpdateCollection(std::vector<Ptr<FarmSelectableMountMonsterInfo>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

private:
    Ptr<FarmTrainingMonsterList> Self() { return Ptr<FarmTrainingMonsterList>(this); }
    bool IsSelectedAlready(const FarmSelectableMountMonsterInfo& entry) const;

    std::vector<Ptr<FarmMountMonsterInfo>> m_AllMonsters;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_AllSelectable;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_Shown;
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> m_Selected;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
