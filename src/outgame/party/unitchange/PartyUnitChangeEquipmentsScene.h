#pragma once

#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"
#include "outgame/party/unitchange/UnitChangeScene.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;
class PartyUnitChangeEquipmentsViewModel;
class PartyUnitChangeListAccessoryModel;
class PartyUnitChangeListWeaponModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeEquipmentsSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    PartyUnitChangeTarget initialTarget = PartyUnitChangeTarget::Weapon;
    int32_t initialAccessoryNo = 1;
    Action<> OnComplete;
};

/// Chooses the weapon or an accessory of a unit being edited, beside the panels of what the slot holds and of what is
/// selected. The party edit screen applies and saves the choice.
class PartyUnitChangeEquipmentsScene : public UnitChangeScene<PartyUnitChangeEquipmentsSceneParameter>,
                                       public UnitChangeSortFilterHost {
public:
    using Parameter = PartyUnitChangeEquipmentsSceneParameter;
    using SubmitParameterWeapon = PartyUnitChangeEquipmentsSceneSubmitParameterWeapon;
    using SubmitParameterAccessory = PartyUnitChangeEquipmentsSceneSubmitParameterAccessory;

    std::string Title() const override;

    const Ptr<PartyUnitChangeEquipmentsViewModel>& ViewModel() const { return m_ChangeEquipmentViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    Ptr<PartyUnitChangeListViewModel> ShownList() const override;
    UnitChangeSortFilter::Tab InitialTab() const override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyUnitChangeEquipmentsScene);

    void SubmitWeapon(const Ptr<WeaponInfo>& info);
    void SubmitAccessory(const Ptr<AccessoryInfo>& info, int32_t accessoryNo);
    void OnChangeList();
    bool ShowSkillPop(const Value& value);
    bool ShowPassiveSkillPop(const Value& value);
    bool DetailPopWeapon(const Value& value);
    bool DetailPopAccessory(const Value& value);
    bool LastSelectedWeapon(const Value& value);
    bool LastSelectedAccessory(const Value& value);

    Ptr<PartyUnitChangeListWeaponModel> m_WeaponListModel;
    Ptr<PartyUnitChangeListAccessoryModel> m_AccessoryListModel;
    Ptr<PartyUnitChangeEquipmentsViewModel> m_ChangeEquipmentViewModel;
};

} // namespace Velk
