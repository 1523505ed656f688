/*
 * Holds the state that the equipment change layout binds to, and the operations that keep it
 * current. Setup connects the unit and the two list models, after which their change events drive
 * the Update methods and the clicks drive the tab and mode changes. Public getters read the same
 * properties the layout shows.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

namespace Velk {

class PartyEditUnitModel;
class PartyUnitChangeListAccessoryModel;
class PartyUnitChangeListViewModel;
class PartyUnitChangeListWeaponModel;

/// The equipment change screen: a tab for the weapon and one for each accessory, the list of the tab shown, and the
/// panels of what the slot holds and of what is selected.
class PartyUnitChangeEquipmentsViewModel final : public VelkViewModel {
public:
    using Mode = PartyUnitChangeStatusEquipmentViewModel::Mode;

    PartyUnitChangeEquipmentsViewModel();

    // Listeners of onChangeList should be added before this call, since it already places a list.
    void Setup(const Ptr<PartyEditUnitModel>& unit, const Ptr<PartyUnitChangeListWeaponModel>& weaponList,
               const Ptr<PartyUnitChangeListAccessoryModel>& accessoryList, PartyUnitChangeTarget initialTarget,
               int32_t initialAccessoryNo);
    // Does nothing unless the weapon tab is shown and the unit has data. Otherwise it replaces the
    // list view model and redraws the slot.
    void UpdateCurrentWeapon(const PartyEditUnitModel& unit);
    void UpdateCurrentAccessory(const PartyEditUnitModel& unit);
    // Refreshes the after panel from the list model's selection, and only while the weapon tab is
    // shown.
    void UpdateSelectedWeapon();
    void UpdateSelectedAccessory();
    /// `Accessory2ThumbnailTab` for 2, else `Accessory1ThumbnailTab`.
    Ptr<ThumbnailViewModel> GetCurrentAccessoryTabProp(int32_t accessoryNo) const;
    void UpdateAllFavorite();

    PartyUnitChangeTarget CurrentTarget() const { return m_CurrentTarget; }
    int32_t CurrentAccessoryNo() const { return m_CurrentAccessoryNo; }
    // Null before the first list is placed. A later update puts a new object here, so a pointer
    // kept by a caller can refer to a list no longer shown.
    Ptr<PartyUnitChangeListViewModel> PartyUnitChangeList() const { return m_PartyUnitChangeList.Get(); }
    std::string HeaderText() const { return m_HeaderText.Get(); }
    std::string ModeTitle() const { return m_ModeTitle.Get(); }
    Mode PanelMode() const { return m_CurrentMode->GetValue(); }
    bool WeaponThumbnailTabSelect() const { return m_WeaponThumbnailTabSelect.Get(); }
    bool Accessory1ThumbnailTabSelect() const { return m_Accessory1ThumbnailTabSelect.Get(); }
    bool Accessory2ThumbnailTabSelect() const { return m_Accessory2ThumbnailTabSelect.Get(); }
    Ptr<PartyUnitChangeStatusEquipmentViewModel> EquipmentBefore() const { return m_EquipmentBefore.Get(); }
    Ptr<PartyUnitChangeStatusEquipmentViewModel> EquipmentAfter() const { return m_EquipmentAfter.Get(); }

    VELK_EVENT(OnClickWeaponTab);
    VELK_EVENT(OnClickAccessoryTab, int32_t accessoryNo);
    VELK_EVENT(OnNextMode);

    /// A new list view model was placed; the screen sorts it.
    Action<> onChangeList;

private:
    // The Draw methods write the tab thumbnails, and the before panel only if its slot is the one
    // shown.
    void DrawWeapon(const UserPartyUnitModel& unit);
    void DrawAccessories(const UserPartyUnitModel& unit);
    void ChangeToWeaponTab();
    void ChangeToAccessoryTab(int32_t accessoryNo);
    void SetMode(Mode mode);
    void SetList(Ptr<PartyUnitChangeListViewModel> list);

    // With the number below, selects the slot that the list and both panels refer to.
    PartyUnitChangeTarget m_CurrentTarget = PartyUnitChangeTarget::Weapon;
    // Counts from 1. It keeps its last value while the weapon tab is shown, so it means something
    // only when the target is Accessory.
    int32_t m_CurrentAccessoryNo = 1;
    // Shared with both panels, and therefore created once and updated, never replaced.
    Ptr<SimpleModel<Mode>> m_CurrentMode = Make<SimpleModel<Mode>>();
    Ptr<PartyEditUnitModel> m_Model;
    Ptr<PartyUnitChangeListWeaponModel> m_WeaponListModel;
    Ptr<PartyUnitChangeListAccessoryModel> m_AccessoryListModel;

    Property<std::string> m_HeaderText{this, "HeaderText"};
    Property<std::string> m_ModeTitle{this, "ModeTitle"};
    DisposableProperty<Ptr<PartyUnitChangeStatusEquipmentViewModel>> m_EquipmentBefore{this, "EquipmentBefore"};
    DisposableProperty<Ptr<PartyUnitChangeStatusEquipmentViewModel>> m_EquipmentAfter{this, "EquipmentAfter"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_WeaponThumbnailTab{this, "WeaponThumbnailTab"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Accessory1ThumbnailTab{this, "Accessory1ThumbnailTab"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Accessory2ThumbnailTab{this, "Accessory2ThumbnailTab"};
    // The tab change methods set all three flags together, so that the previous tab loses its
    // highlight.
    Property<bool> m_WeaponThumbnailTabSelect{this, "WeaponThumbnailTabSelect"};
    Property<bool> m_Accessory1ThumbnailTabSelect{this, "Accessory1ThumbnailTabSelect"};
    Property<bool> m_Accessory2ThumbnailTabSelect{this, "Accessory2ThumbnailTabSelect"};
    DisposableProperty<Ptr<PartyUnitChangeListViewModel>> m_PartyUnitChangeList{this, "PartyUnitChangeList"};
};

} // namespace Velk
