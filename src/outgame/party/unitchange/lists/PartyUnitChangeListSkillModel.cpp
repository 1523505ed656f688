/*
 * Lists the skills a unit can put in the slot of one combo command and tracks the one picked.
 * ConstructInfo separates the skill the slot holds from the rest. SelectInfo moves the selection
 * and tells the observers, and SubmitChangeCurrentInfo hands the picked skill to its own event
 * without changing the unit here.
 */
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillModel.h"

#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

PartyUnitChangeListSkillModel::PartyUnitChangeListSkillModel(Ptr<PartyEditUnitModel> unit, ComboCommandType commandType)
    : m_UnitModel(std::move(unit)), m_TargetCommandType(commandType) {
    ConstructInfo();
}

void PartyUnitChangeListSkillModel::ConstructInfo() {
    m_AssignedInfoList.clear();
    m_CandidateInfoList.clear();
    m_CurrentInfo = nullptr;
    // The old selection is dropped without UnSelect or onChangeSelected, so observers hear nothing
    // of a rebuild.
    m_SelectedInfo = nullptr;
    const Ptr<UserPartyUnitModel> unit = m_UnitModel ? m_UnitModel->Unit() : nullptr;
    if (!unit)
        return;
    int32_t slotSkillId = 0;
    // The loop does not stop at a hit, so the last slot of this command type decides; without one
    // the id stays 0.
    for (const Ptr<PlayerSkillSlotModel>& slot : unit->PlayerSkillSlots)
        if (slot && slot->CommandType == m_TargetCommandType)
            slotSkillId = slot->SkillId;
    for (const Ptr<PlayerSkillInfo>& skill :
         UserPartyUnitModelExtensions::GetSkillsBelongTo(*unit, m_TargetCommandType)) {
        if (!skill || !skill->Skill || skill->Skill->CommandType != m_TargetCommandType)
            continue;
        const bool isAssigned = skill->Skill->PlayerSkillId == slotSkillId;
        const auto element = Make<PlayerSkillInfoSelectable>(skill->Skill, skill->Status, skill->Level(), isAssigned);
        element->Info()->RegisterBaseSkillLevels(skill->CharaSkillLevel(), skill->MoumonSkillLevel());
        if (isAssigned) {
            m_AssignedInfoList.push_back(element);
            m_CurrentInfo = element;
        } else {
            m_CandidateInfoList.push_back(element);
        }
    }
}

std::vector<Ptr<PlayerSkillInfoSelectable>> PartyUnitChangeListSkillModel::GetInfoList() const {
    std::vector<Ptr<PlayerSkillInfoSelectable>> list = m_AssignedInfoList;
    list.insert(list.end(), m_CandidateInfoList.begin(), m_CandidateInfoList.end());
    return list;
}

void PartyUnitChangeListSkillModel::SelectInfo(const Ptr<PlayerSkillInfoSelectable>& element) {
    if (m_SelectedInfo)
        m_SelectedInfo->UnSelect();
    m_SelectedInfo = element;
    if (m_SelectedInfo)
        m_SelectedInfo->Select();
    onChangeSelected();
}

// The infos themselves are compared, not their skill ids, and ConstructInfo makes new elements, so
// one kept from before a rebuild does not count as assigned.
bool PartyUnitChangeListSkillModel::IsAlreadyAssignedSelectedInfo() const {
    return m_SelectedInfo && m_SelectedInfo->Info() && m_CurrentInfo && m_SelectedInfo->Info() == m_CurrentInfo->Info();
}

void PartyUnitChangeListSkillModel::SubmitChangeCurrentInfo() {
    // Observers receive null when nothing is selected.
    onSubmitChange(m_SelectedInfo ? m_SelectedInfo->Info() : nullptr);
}

} // namespace Velk
