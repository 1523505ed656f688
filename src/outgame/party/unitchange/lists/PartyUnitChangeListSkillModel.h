#pragma once

#include "data/GameEnums.h"

namespace Velk {

class PartyEditUnitModel;
class PlayerSkillInfo;
class PlayerSkillInfoSelectable;

/// The skills that a unit's character and mount monster offer for one command: the slot's own skill first, as the
/// current one, then the others. A command slot is never emptied here, so there is no remove element.
class PartyUnitChangeListSkillModel final : public Object {
public:
    PartyUnitChangeListSkillModel(Ptr<PartyEditUnitModel> unit, ComboCommandType commandType);

    ComboCommandType TargetCommandType() const { return m_TargetCommandType; }
    const Ptr<PlayerSkillInfoSelectable>& CurrentInfo() const { return m_CurrentInfo; }
    const Ptr<PlayerSkillInfoSelectable>& SelectedInfo() const { return m_SelectedInfo; }
    const Ptr<PartyEditUnitModel>& UnitModel() const { return m_UnitModel; }

    /// Rebuilds both groups from the working unit and clears the selection.
    void ConstructInfo();
    void InvokeConstructInfo() { ConstructInfo(); }
    std::vector<Ptr<PlayerSkillInfoSelectable>> GetInfoList() const;
    void SelectInfo(const Ptr<PlayerSkillInfoSelectable>& element);
    /// The selected element is the slot's own skill.
    bool IsAlreadyAssignedSelectedInfo() const;
    void InvokeOnChangeSelected() { onChangeSelected(); }
    void SubmitChangeCurrentInfo();
    bool IsSaveAutoSortCondition() const { return true; }

    Action<> onChangeSelected;
    Action<const Ptr<PlayerSkillInfo>&> onSubmitChange;

private:
    Ptr<PartyEditUnitModel> m_UnitModel;
    ComboCommandType m_TargetCommandType = ComboCommandType::FlickForward;
    Ptr<PlayerSkillInfoSelectable> m_CurrentInfo;
    Ptr<PlayerSkillInfoSelectable> m_SelectedInfo;
    std::vector<Ptr<PlayerSkillInfoSelectable>> m_AssignedInfoList;
    std::vector<Ptr<PlayerSkillInfoSelectable>> m_CandidateInfoList;
};

} // namespace Velk
