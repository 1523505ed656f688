/*
 * Holds the state behind the option-monster change screen: the stand in view, the edited unit, the
 * list model and the properties on show. Setup must run before the current or selected monster is
 * updated or a tab is switched, because those steps dereference the list model it stores.
 * Afterwards the unit's and the list's events, along with the tab clicks, keep the properties up
 * to date.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/party/PartyEnums.h"
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

namespace Velk {

class PartyEditUnitModel;
class PartyUnitChangeListOpmonModel;
class PartyUnitChangeListViewModel;

/// The option-monster change screen: a tab for each stand, the list, and the panels of the stand's monster and of the
/// selected one.
class PartyUnitChangeMinionsViewModel final : public VelkViewModel {
public:
    PartyUnitChangeMinionsViewModel();

    void Setup(const Ptr<PartyEditUnitModel>& unit, const Ptr<PartyUnitChangeListOpmonModel>& list,
               OptionMonsterStandType initialStandType);
    /// Rebuilds the list and redraws both stands.
    void UpdateCurrentOpmon(const PartyEditUnitModel& unit);
    // Draws MinionAfter from the list's selection; Setup binds it to the list model's
    // onChangeSelected.
    void UpdateSelectedOpmon();
    /// `MinionRightThumbnailTab` for Right, else `MinionLeftThumbnailTab`.
    Ptr<ThumbnailViewModel> GetCurrentOpmonTabProp(OptionMonsterStandType standType) const;
    void UpdateAllFavorite();

    OptionMonsterStandType CurrentStandType() const { return m_CurrentStandType; }
    // Null until Setup runs and replaced on each UpdateCurrentOpmon, so fetch it again after
    // onChangeList.
    Ptr<PartyUnitChangeListViewModel> PartyUnitChangeList() const { return m_PartyUnitChangeList.Get(); }
    bool MinionLeftThumbnailTabSelect() const { return m_MinionLeftThumbnailTabSelect.Get(); }
    bool MinionRightThumbnailTabSelect() const { return m_MinionRightThumbnailTabSelect.Get(); }
    Ptr<PartyUnitChangeStatusMinionViewModel> MinionBefore() const { return m_MinionBefore.Get(); }
    Ptr<PartyUnitChangeStatusMinionViewModel> MinionAfter() const { return m_MinionAfter.Get(); }

    VELK_EVENT(OnClickMinionLeftTab);
    VELK_EVENT(OnClickMinionRightTab);

    /// A new list view model was placed; the screen sorts it.
    Action<> onChangeList;

private:
    // Redraws even when the stand is unchanged, which Setup relies on.
    void ChangeToMinionTab(OptionMonsterStandType standType);

    // The stand MinionBefore shows; the other one appears only as a tab thumbnail.
    OptionMonsterStandType m_CurrentStandType = OptionMonsterStandType::Left;
    Ptr<PartyEditUnitModel> m_Model;
    Ptr<PartyUnitChangeListOpmonModel> m_OpmonListModel;

    Property<std::string> m_HeaderText{this, "HeaderText"};
    Property<std::string> m_ModeTitle{this, "ModeTitle"};
    DisposableProperty<Ptr<PartyUnitChangeStatusMinionViewModel>> m_MinionBefore{this, "MinionBefore"};
    DisposableProperty<Ptr<PartyUnitChangeStatusMinionViewModel>> m_MinionAfter{this, "MinionAfter"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_MinionLeftThumbnailTab{this, "MinionLeftThumbnailTab"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_MinionRightThumbnailTab{this, "MinionRightThumbnailTab"};
    // Set together by comparing with the stand: Left gives true and false, Right gives false and
    // true.
    Property<bool> m_MinionLeftThumbnailTabSelect{this, "MinionLeftThumbnailTabSelect"};
    Property<bool> m_MinionRightThumbnailTabSelect{this, "MinionRightThumbnailTabSelect"};
    DisposableProperty<Ptr<PartyUnitChangeListViewModel>> m_PartyUnitChangeList{this, "PartyUnitChangeList"};
};

} // namespace Velk
