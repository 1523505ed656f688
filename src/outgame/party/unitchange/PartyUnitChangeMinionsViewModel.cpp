/*
 * Drives two stand tabs, a monster list and a before and an after panel from one edited unit. A
 * change to the unit runs UpdateCurrentOpmon, which replaces the list view model and both tab
 * thumbnails and redraws the before panel; a change of selection runs UpdateSelectedOpmon, which
 * redraws the after panel. m_CurrentStandType ties them together: it picks the stand the before
 * panel shows, and ChangeToMinionTab hands the same stand to the list model.
 */
#include "outgame/party/unitchange/PartyUnitChangeMinionsViewModel.h"

#include "app/binding/BindEvent.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/unitchange/UnitChangeTutorial.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeMinionsViewModel) {}

// Panels and thumbnails exist from here on, so the other methods use the panels without a null
// check.
PartyUnitChangeMinionsViewModel::PartyUnitChangeMinionsViewModel() {
    m_MinionBefore.Set(Make<PartyUnitChangeStatusMinionViewModel>());
    m_MinionAfter.Set(Make<PartyUnitChangeStatusMinionViewModel>());
    m_MinionLeftThumbnailTab.Set(EmptySlotThumbnail());
    m_MinionRightThumbnailTab.Set(EmptySlotThumbnail());
}

void PartyUnitChangeMinionsViewModel::Setup(const Ptr<PartyEditUnitModel>& unit,
                                            const Ptr<PartyUnitChangeListOpmonModel>& list,
                                            OptionMonsterStandType initialStandType) {
    m_Model = unit;
    m_OpmonListModel = list;
    m_CurrentStandType = initialStandType;
    const Action<> selected(this, &PartyUnitChangeMinionsViewModel::UpdateSelectedOpmon);
    const Action<const PartyEditUnitModel&> current(this, &PartyUnitChangeMinionsViewModel::UpdateCurrentOpmon);
    BindEvent(*this, list, &PartyUnitChangeListOpmonModel::onChangeSelected, selected);
    BindEvent(*this, unit, &PartyEditUnitModel::onValueChanged, current);
    UpdateCurrentOpmon(*unit);
    UpdateSelectedOpmon();
    m_MinionBefore.Get()->SetNoAssigned();
    m_MinionAfter.Get()->UpdateEmpty();
    // Runs last so that the before panel is drawn from the unit again after SetNoAssigned above.
    ChangeToMinionTab(initialStandType);
}

void PartyUnitChangeMinionsViewModel::UpdateCurrentOpmon(const PartyEditUnitModel& unit) {
    m_OpmonListModel->InvokeConstructInfo();
    const auto list = Make<PartyUnitChangeListViewModel>();
    list->Setup(m_OpmonListModel);
    m_PartyUnitChangeList.Set(list);
    // Raised after the new list is in its property, because the scene's handler fetches it through
    // PartyUnitChangeList() and would otherwise sort the previous one.
    onChangeList();
    const Ptr<UserPartyUnitModel> record = unit.Unit();
    for (const OptionMonsterStandType stand : {OptionMonsterStandType::Left, OptionMonsterStandType::Right}) {
        auto& tab = stand == OptionMonsterStandType::Right ? m_MinionRightThumbnailTab : m_MinionLeftThumbnailTab;
        // Both thumbnails are redrawn, but only the current stand reaches the before panel. With
        // Left current and empty and Right filled, the left tab gets the empty thumbnail, the
        // panel is set to unassigned, and the right monster appears on its tab alone.
        const bool isShown = stand == m_CurrentStandType;
        const Ptr<UserOptionMonsterModel> monster =
            record && !record->GetOptionMonsterId(stand).empty() ? record->GetOptionMonster(stand) : nullptr;
        if (!monster || !monster->OptionMonster()) {
            tab.Set(EmptySlotThumbnail());
            if (isShown) {
                m_MinionBefore.Get()->UpdateEmpty();
                m_MinionBefore.Get()->SetNoAssigned();
            }
            continue;
        }
        const auto info = Make<OptionMonsterInfo>(monster);
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        tab.Set(thumbnail);
        if (isShown)
            m_MinionBefore.Get()->Update(info);
    }
}

void PartyUnitChangeMinionsViewModel::UpdateSelectedOpmon() {
    PartyUnitChangeStatusMinionViewModel& after = *m_MinionAfter.Get();
    ShowListSelection(*m_OpmonListModel, after, [&](const Ptr<OptionMonsterInfo>& info) {
        after.Update(info);
        // Looks at the left slot whichever tab is open, so the tutorial is moved on only while the
        // unit has no left monster.
        if (m_Model && m_Model->Unit() && m_Model->Unit()->LeftUserOptionMonsterId.empty())
            UnitChangeTutorial::MoveOnIfRunning();
    });
}

// The stand is stored and passed to the list model first, since UpdateCurrentOpmon then has the
// infos constructed again and picks the panel's monster by the stored stand.
void PartyUnitChangeMinionsViewModel::ChangeToMinionTab(OptionMonsterStandType standType) {
    m_CurrentStandType = standType;
    m_OpmonListModel->UpdateStandType(standType);
    UpdateCurrentOpmon(*m_Model);
    m_MinionLeftThumbnailTabSelect.Set(standType == OptionMonsterStandType::Left);
    m_MinionRightThumbnailTabSelect.Set(standType == OptionMonsterStandType::Right);
}

// The check is here and not in ChangeToMinionTab because Setup calls that with the stand already
// stored and still needs the redraw.
void PartyUnitChangeMinionsViewModel::OnClickMinionLeftTab() {
    if (m_CurrentStandType != OptionMonsterStandType::Left)
        ChangeToMinionTab(OptionMonsterStandType::Left);
}

void PartyUnitChangeMinionsViewModel::OnClickMinionRightTab() {
    if (m_CurrentStandType != OptionMonsterStandType::Right)
        ChangeToMinionTab(OptionMonsterStandType::Right);
}

// UpdateCurrentOpmon replaces both thumbnails, so a pointer kept from here is out of date after
// the next redraw.
Ptr<ThumbnailViewModel> PartyUnitChangeMinionsViewModel::GetCurrentOpmonTabProp(
    OptionMonsterStandType standType) const {
    return standType == OptionMonsterStandType::Right ? m_MinionRightThumbnailTab.Get()
                                                      : m_MinionLeftThumbnailTab.Get();
}

// Refreshes the existing panels and list instead of placing a new list, so onChangeList is not
// raised here.
void PartyUnitChangeMinionsViewModel::UpdateAllFavorite() {
    m_MinionBefore.Get()->UpdateFavorite();
    m_MinionAfter.Get()->UpdateFavorite();
    if (const Ptr<PartyUnitChangeListViewModel> list = m_PartyUnitChangeList.Get())
        list->UpdateAllFavorite();
}

} // namespace Velk
