#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"

namespace Velk {

class OmegaDriveViewModel;
class PartyEditUnitModel;
class PartyUnitDetailFlickViewModel;
class PartyUnitDetailMinionViewModel;
class PartyUnitDetailPassiveViewModel_Outgame;
class PartyUnitDetailStatusViewModel;
class PlayerSkillInfo;
class UIModelRendererViewModel;

/// A unit's detail in five tabs: status values, abilities, flick skills, special skill and companion skills. A party's
/// unit follows the shown slot and pages; a profile's unit shows alone, with its model in the layout.
class PartyUnitDetailViewModel final : public VelkViewModel {
public:
    VELK_MEMBER_ENUM(Tab, Parameter = 0, Ability = 1, FlickSkill = 2, OmegaDrive = 3, Minimon = 4);

    PartyUnitDetailViewModel();

    /// Fills every tab from the provider's unit now and whenever it announces one; paging for more than one unit.
    void Setup(int32_t unitCount, const Ptr<IModelProvider<Ptr<PartyEditUnitModel>>>& provider);
    /// A profile's unit: every tab, and its model.
    void Setup(const Ptr<UserPartyUnitModel>& unit);
    void UpdateUnitStatus(const Ptr<PartyEditUnitModel>& unit);
    void SetTab(Tab tab);

    Ptr<PartyUnitDetailStatusViewModel> Status() const;
    Ptr<PartyUnitDetailMinionViewModel> Minion() const;
    Ptr<PartyUnitDetailFlickViewModel> Flick() const;
    Ptr<PartyUnitDetailPassiveViewModel_Outgame> Passive() const;
    Ptr<OmegaDriveViewModel> OmegaDrive() const;
    Ptr<UIModelRendererViewModel> Model() const;
    bool IsActivePaging() const { return m_IsActivePaging.Get(); }
    bool IsActive(Tab tab) const;
    bool IsActiveSkills() const { return m_IsActiveSkills.Get(); }

    Action<> onPrev;
    Action<> onNext;
    Action<> onShowStatusDetail;
    /// Nothing listens to it.
    Action<> onBackToTop;
    Action<Tab> onChangeTab;
    /// The ability tab's taps, with the ability and its place.
    Action<Ptr<Object>, int32_t>& onClickPassiveSkill();
    Action<Ptr<PlayerSkillInfo>>& onClickFlickSkill();

    VELK_EVENT(Prev) { onPrev.Invoke(); }
    VELK_EVENT(Next) { onNext.Invoke(); }
    VELK_EVENT(BackToTop) { onBackToTop.Invoke(); }

private:
    VELK_REFLECT(PartyUnitDetailViewModel);

    void OnTab(int32_t tab) { SetTab(static_cast<Tab>(tab)); }
    void HideAllTab();
    void SetupSpecialSkill(const UserPartyUnitModel& unit);
    void ForwardStatusDetail();

    EventMethod m_Tab{this, "Tab", &PartyUnitDetailViewModel::OnTab};
    Property<int32_t> m_InitialTab{this, "InitialTab"};
    Property<Ptr<VelkViewModel>> m_Status{this, "Status"};
    Property<Ptr<VelkViewModel>> m_Minion{this, "Minion"};
    Property<Ptr<VelkViewModel>> m_Flick{this, "Flick"};
    Property<Ptr<VelkViewModel>> m_Passive{this, "Passive"};
    Property<Ptr<VelkViewModel>> m_OmegaDrive{this, "OmegaDrive"};
    Property<bool> m_IsActiveStatus{this, "IsActiveStatus"};
    Property<bool> m_IsActiveMinion{this, "IsActiveMinion"};
    Property<bool> m_IsActiveFlick{this, "IsActiveFlick"};
    Property<bool> m_IsActivePassive{this, "IsActivePassive"};
    Property<bool> m_IsActiveOmegaDrive{this, "IsActiveOmegaDrive"};
    Property<bool> m_IsActiveSkills{this, "IsActiveSkills"};
    Property<bool> m_IsActivePaging{this, "IsActivePaging"};
    Property<Ptr<VelkViewModel>> m_Model{this, "Model"};
};

} // namespace Velk
