/*
 * Keeps the tabs, the list and the before and after panels of the equipment screen in step with
 * the edited unit. The current target and accessory number decide what is drawn: the update
 * methods return early when their kind is not the one shown. A change of the unit rebuilds the
 * list and redraws the slot, while a change of selection touches only the after panel. Switching
 * tabs sets the target first and then runs the same two updates. Each new list is announced
 * through onChangeList so that the scene can sort it.
 */
#include "outgame/party/unitchange/PartyUnitChangeEquipmentsViewModel.h"

#include "app/binding/BindEvent.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/unitchange/UnitChangeTutorial.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeEquipmentsViewModel) {}

// The panels are created once here and only refilled afterwards, which is why the other methods
// dereference them without a check.
PartyUnitChangeEquipmentsViewModel::PartyUnitChangeEquipmentsViewModel() {
    m_EquipmentBefore.Set(Make<PartyUnitChangeStatusEquipmentViewModel>());
    m_EquipmentAfter.Set(Make<PartyUnitChangeStatusEquipmentViewModel>());
    m_WeaponThumbnailTab.Set(EmptySlotThumbnail());
    m_Accessory1ThumbnailTab.Set(EmptySlotThumbnail());
    m_Accessory2ThumbnailTab.Set(EmptySlotThumbnail());
}

void PartyUnitChangeEquipmentsViewModel::Setup(const Ptr<PartyEditUnitModel>& unit,
                                               const Ptr<PartyUnitChangeListWeaponModel>& weaponList,
                                               const Ptr<PartyUnitChangeListAccessoryModel>& accessoryList,
                                               PartyUnitChangeTarget initialTarget, int32_t initialAccessoryNo) {
    m_Model = unit;
    m_WeaponListModel = weaponList;
    m_AccessoryListModel = accessoryList;
    // Target and slot number are stored before any drawing, since DrawWeapon and DrawAccessories
    // compare against them to decide whether the before panel is theirs.
    m_CurrentTarget = initialTarget;
    m_CurrentAccessoryNo = initialAccessoryNo;
    // Both panels receive the same mode object, so one SetMode call serves the two of them.
    m_EquipmentBefore.Get()->Setup(m_CurrentMode);
    m_EquipmentAfter.Get()->Setup(m_CurrentMode);
    if (unit && unit->Unit()) {
        // Both kinds are drawn whatever the target, because later updates redraw only the kind
        // shown. Without this the tabs of the other kind would keep their empty thumbnails until
        // first opened.
        DrawWeapon(*unit->Unit());
        DrawAccessories(*unit->Unit());
    }

    const Action<> selectedWeapon(this, &PartyUnitChangeEquipmentsViewModel::UpdateSelectedWeapon);
    const Action<> selectedAccessory(this, &PartyUnitChangeEquipmentsViewModel::UpdateSelectedAccessory);
    // Both updates are called for every change of the unit, but at most one gets past its target
    // check, so only the visible list is rebuilt.
    const Action<const PartyEditUnitModel&> current(this, [this](const PartyEditUnitModel& changed) {
        UpdateCurrentWeapon(changed);
        UpdateCurrentAccessory(changed);
    });
    BindEvent(*this, weaponList, &PartyUnitChangeListWeaponModel::onChangeSelected, selectedWeapon);
    BindEvent(*this, accessoryList, &PartyUnitChangeListAccessoryModel::onChangeSelected, selectedAccessory);
    BindEvent(*this, unit, &PartyEditUnitModel::onValueChanged, current);

    // For an initial kind of Weapon or Accessory this places a list, and the tab change at the end
    // places another, so onChangeList can fire twice during Setup.
    UpdateCurrentWeapon(*unit);
    UpdateCurrentAccessory(*unit);
    UpdateSelectedWeapon();
    UpdateSelectedAccessory();
    SetMode(Mode::Status);
    m_EquipmentBefore.Get()->SetNoAssigned();
    m_EquipmentAfter.Get()->UpdateEmpty();
    // Comes last so that the tab change redraws the panels after the resets above. Any kind other
    // than Accessory ends up on the weapon tab, which also replaces the stored target with Weapon.
    if (initialTarget == PartyUnitChangeTarget::Accessory)
        ChangeToAccessoryTab(initialAccessoryNo);
    else
        ChangeToWeaponTab();
}

void PartyUnitChangeEquipmentsViewModel::DrawWeapon(const UserPartyUnitModel& unit) {
    const Ptr<UserWeaponModel> weapon = !unit.UserWeaponId.empty() ? unit.UserWeapon() : nullptr;
    // An id that leads to no weapon, or to one whose Weapon() is null, is drawn like an empty
    // slot.
    if (!weapon || !weapon->Weapon()) {
        m_WeaponThumbnailTab.Set(EmptySlotThumbnail());
        // The tab thumbnail is updated in every case, but the before panel may be showing an
        // accessory and must then be left alone.
        if (m_CurrentTarget == PartyUnitChangeTarget::Weapon) {
            m_EquipmentBefore.Get()->UpdateEmpty();
            m_EquipmentBefore.Get()->SetNoAssigned();
        }
        return;
    }
    const Ptr<WeaponInfo> info =
        WeaponInfo::CreateAbilityAppliedInfo(weapon, AlwaysActiveAbilityFilter(unit), std::nullopt, true);
    if (m_CurrentTarget == PartyUnitChangeTarget::Weapon)
        m_EquipmentBefore.Get()->UpdateWeapon(info);
    const auto tab = Make<ThumbnailViewModel>();
    tab->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_WeaponThumbnailTab.Set(tab);
}

void PartyUnitChangeEquipmentsViewModel::DrawAccessories(const UserPartyUnitModel& unit) {
    // Slot numbers start at 1 while the unit's accessors start at 0, so number 2 reads
    // GetAccessoryId(1) and fills the second tab.
    for (int32_t no = 1; no <= UserPartyUnitModel::ACCESSORY_NUM; ++no) {
        // Every number other than 2 maps to the first tab, so a further slot would need a property
        // and a case of its own.
        auto& tab = no == 2 ? m_Accessory2ThumbnailTab : m_Accessory1ThumbnailTab;
        const bool isShown = m_CurrentTarget == PartyUnitChangeTarget::Accessory && no == m_CurrentAccessoryNo;
        const Ptr<UserAccessoryModel> accessory =
            !unit.GetAccessoryId(no - 1).empty() ? unit.GetAccessory(no - 1) : nullptr;
        if (!accessory || !accessory->Accessory()) {
            tab.Set(EmptySlotThumbnail());
            if (isShown) {
                m_EquipmentBefore.Get()->UpdateEmpty();
                m_EquipmentBefore.Get()->SetNoAssigned();
            }
            // Goes on to the next slot instead of returning, so an empty first slot does not keep
            // the second from being drawn.
            continue;
        }
        const Ptr<AccessoryInfo> info =
            AccessoryInfo::CreateAbilityAppliedInfo(accessory, AlwaysActiveAbilityFilter(unit), std::nullopt, true);
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        tab.Set(thumbnail);
        if (isShown)
            m_EquipmentBefore.Get()->UpdateAccessory(info);
    }
    m_CurrentMode->Update();
}

void PartyUnitChangeEquipmentsViewModel::UpdateCurrentWeapon(const PartyEditUnitModel& unit) {
    if (m_CurrentTarget != PartyUnitChangeTarget::Weapon || !unit.Unit())
        return;
    // The infos are rebuilt before the new list view model is set up from them. In the other order
    // the list would be made from the infos of the previous state.
    m_WeaponListModel->InvokeConstructInfo();
    const auto list = Make<PartyUnitChangeListViewModel>();
    list->Setup(m_WeaponListModel);
    SetList(list);
    DrawWeapon(*unit.Unit());
}

void PartyUnitChangeEquipmentsViewModel::UpdateCurrentAccessory(const PartyEditUnitModel& unit) {
    if (m_CurrentTarget != PartyUnitChangeTarget::Accessory || !unit.Unit())
        return;
    m_AccessoryListModel->InvokeConstructInfo();
    const auto list = Make<PartyUnitChangeListViewModel>();
    list->Setup(m_AccessoryListModel);
    SetList(list);
    DrawAccessories(*unit.Unit());
}

void PartyUnitChangeEquipmentsViewModel::UpdateSelectedWeapon() {
    if (!m_WeaponListModel || m_CurrentTarget != PartyUnitChangeTarget::Weapon)
        return;
    PartyUnitChangeStatusEquipmentViewModel& after = *m_EquipmentAfter.Get();
    ShowListSelection(*m_WeaponListModel, after, [&](const Ptr<WeaponInfo>& info) {
        after.UpdateWeapon(info);
        // The tutorial moves on only when a weapon is selected for a unit that has none equipped.
        // Selecting an accessory has no such step.
        if (m_Model && m_Model->Unit() && m_Model->Unit()->UserWeaponId.empty())
            UnitChangeTutorial::MoveOnIfRunning();
    });
    m_CurrentMode->Update();
}

void PartyUnitChangeEquipmentsViewModel::UpdateSelectedAccessory() {
    if (!m_AccessoryListModel || m_CurrentTarget != PartyUnitChangeTarget::Accessory)
        return;
    PartyUnitChangeStatusEquipmentViewModel& after = *m_EquipmentAfter.Get();
    ShowListSelection(*m_AccessoryListModel, after,
                      [&](const Ptr<AccessoryInfo>& info) { after.UpdateAccessory(info); });
    m_CurrentMode->Update();
}

Ptr<ThumbnailViewModel> PartyUnitChangeEquipmentsViewModel::GetCurrentAccessoryTabProp(int32_t accessoryNo) const {
    return accessoryNo == 2 ? m_Accessory2ThumbnailTab.Get() : m_Accessory1ThumbnailTab.Get();
}

void PartyUnitChangeEquipmentsViewModel::SetList(Ptr<PartyUnitChangeListViewModel> list) {
    // The property is set before the event, because the listener reads the list back through
    // PartyUnitChangeList and would otherwise sort the old one.
    m_PartyUnitChangeList.Set(std::move(list));
    onChangeList();
}

void PartyUnitChangeEquipmentsViewModel::ChangeToWeaponTab() {
    // Has to precede the updates below, which do nothing while the target is still Accessory.
    m_CurrentTarget = PartyUnitChangeTarget::Weapon;
    // Each tab change returns the panels to the status mode, whatever mode OnNextMode had reached.
    SetMode(Mode::Status);
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::WeaponChange));
    UpdateCurrentWeapon(*m_Model);
    UpdateSelectedWeapon();
    m_WeaponThumbnailTabSelect.Set(true);
    m_Accessory1ThumbnailTabSelect.Set(false);
    m_Accessory2ThumbnailTabSelect.Set(false);
}

void PartyUnitChangeEquipmentsViewModel::ChangeToAccessoryTab(int32_t accessoryNo) {
    m_CurrentTarget = PartyUnitChangeTarget::Accessory;
    m_CurrentAccessoryNo = accessoryNo;
    // The list model learns the slot before UpdateCurrentAccessory has it construct its infos, so
    // the new list belongs to the tab just chosen.
    m_AccessoryListModel->UpdateAccessoryNo(accessoryNo);
    SetMode(Mode::Status);
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::AccessoryChange));
    UpdateCurrentAccessory(*m_Model);
    UpdateSelectedAccessory();
    m_WeaponThumbnailTabSelect.Set(false);
    // For number 2 the three flags become false, false and true, so one tab is highlighted.
    m_Accessory1ThumbnailTabSelect.Set(accessoryNo == 1);
    m_Accessory2ThumbnailTabSelect.Set(accessoryNo == 2);
}

void PartyUnitChangeEquipmentsViewModel::OnClickWeaponTab() {
    if (m_CurrentTarget != PartyUnitChangeTarget::Weapon)
        ChangeToWeaponTab();
}

void PartyUnitChangeEquipmentsViewModel::OnClickAccessoryTab(int32_t accessoryNo) {
    // A click on the tab already shown is ignored, which keeps its list and panel mode. Going from
    // accessory 1 to 2 keeps the target but changes the number, so it does rebuild.
    if (m_CurrentTarget != PartyUnitChangeTarget::Accessory || m_CurrentAccessoryNo != accessoryNo)
        ChangeToAccessoryTab(accessoryNo);
}

void PartyUnitChangeEquipmentsViewModel::OnNextMode() {
    SetMode(PartyUnitChangeStatusEquipmentViewModel::GetNextMode(m_CurrentMode->GetValue()));
}

void PartyUnitChangeEquipmentsViewModel::SetMode(Mode mode) {
    // Mode and title are changed together here, so code that sets the mode directly would leave
    // the old title on screen.
    m_CurrentMode->Update(mode);
    m_ModeTitle.Set(PartyUnitChangeStatusEquipmentViewModel::GetModeText(mode));
}

void PartyUnitChangeEquipmentsViewModel::UpdateAllFavorite() {
    m_EquipmentBefore.Get()->UpdateFavorite();
    m_EquipmentAfter.Get()->UpdateFavorite();
    // No list exists until SetList has run once, so it is checked, unlike the panels.
    if (const Ptr<PartyUnitChangeListViewModel> list = m_PartyUnitChangeList.Get())
        list->UpdateAllFavorite();
}

} // namespace Velk
