#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillViewModel.h"
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

namespace Velk {

class PartyEditUnitModel;
class PartyUnitChangeListSkillModel;

/// The skill change screen: the skills of one command, the panel of the command's skill and of the selected one,
/// in a mode that shows the skill or the monsters it breaks easily, and the home button.
class PartyUnitChangeSkillViewModel final : public VelkViewModel {
public:
    using Mode = PartyUnitChangeStatusSkillViewModel::Mode;

    PartyUnitChangeSkillViewModel();

    void Setup(const Ptr<PartyEditUnitModel>& unit, const Ptr<PartyUnitChangeListSkillModel>& list);
    void SetActiveHomeButton(bool active) { m_IsAvtiveHome.Set(active); }
    /// Rebuilds the list and redraws the command's skill.
    void UpdateCurrentSkill(const PartyEditUnitModel& unit);
    void UpdateSelectedSkill();

    bool IsAvtiveHome() const { return m_IsAvtiveHome.Get(); }
    /// The mode button's label: the name of the view the panels show.
    std::string ModeTitle() const { return m_ModeTitle.Get(); }
    Mode PanelMode() const { return m_CurrentSkillMode->GetValue(); }
    Ptr<PartyUnitChangeListSkillViewModel> PartyUnitChangeList() const { return m_PartyUnitChangeList.Get(); }
    Ptr<PartyUnitChangeStatusSkillViewModel> SkillBefore() const { return m_SkillBefore.Get(); }
    Ptr<PartyUnitChangeStatusSkillViewModel> SkillAfter() const { return m_SkillAfter.Get(); }

    VELK_EVENT(OnNextMode);
    VELK_EVENT(ClickHomeEvent) { OnClickHome(); }

    Action<> OnClickHome;

private:
    void SetMode(Mode mode);

    Ptr<PartyEditUnitModel> m_Model;
    Ptr<SimpleModel<Mode>> m_CurrentSkillMode = Make<SimpleModel<Mode>>();
    Ptr<PartyUnitChangeListSkillModel> m_SkillListModel;

    DisposableProperty<Ptr<PartyUnitChangeStatusSkillViewModel>> m_SkillBefore{this, "SkillBefore"};
    DisposableProperty<Ptr<PartyUnitChangeStatusSkillViewModel>> m_SkillAfter{this, "SkillAfter"};
    DisposableProperty<Ptr<PartyUnitChangeListSkillViewModel>> m_PartyUnitChangeList{this, "PartyUnitChangeList"};
    Property<bool> m_IsAvtiveHome{this, "IsAvtiveHome", true};
    Property<std::string> m_ModeTitle{this, "ModeTitle"};
};

} // namespace Velk
