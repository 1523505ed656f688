/*
 * Shows a skill list next to a before panel for the unit's present skill and an after panel for
 * the selected one. A change to the unit rebuilds the list and redraws the before panel, and a
 * change of selection redraws the after panel. Both panels are set up with the same mode object,
 * so OnNextMode switches them together.
 */
#include "outgame/party/unitchange/PartyUnitChangeSkillViewModel.h"

#include "app/binding/BindEvent.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeSkillViewModel) {}

PartyUnitChangeSkillViewModel::PartyUnitChangeSkillViewModel() {
    m_SkillBefore.Set(Make<PartyUnitChangeStatusSkillViewModel>());
    m_SkillAfter.Set(Make<PartyUnitChangeStatusSkillViewModel>());
}

void PartyUnitChangeSkillViewModel::Setup(const Ptr<PartyEditUnitModel>& unit,
                                          const Ptr<PartyUnitChangeListSkillModel>& list) {
    m_Model = unit;
    m_SkillListModel = list;
    m_SkillBefore.Get()->Setup(m_CurrentSkillMode);
    m_SkillAfter.Get()->Setup(m_CurrentSkillMode);
    const Action<> selected(this, &PartyUnitChangeSkillViewModel::UpdateSelectedSkill);
    const Action<const PartyEditUnitModel&> current(this, &PartyUnitChangeSkillViewModel::UpdateCurrentSkill);
    BindEvent(*this, unit, &PartyEditUnitModel::onValueChanged, current);
    BindEvent(*this, list, &PartyUnitChangeListSkillModel::onChangeSelected, selected);
    UpdateCurrentSkill(*unit);
    UpdateSelectedSkill();
    m_SkillBefore.Get()->SetNoAssigned();
    m_SkillAfter.Get()->UpdateEmpty();
    SetMode(Mode::Status);
}

void PartyUnitChangeSkillViewModel::UpdateCurrentSkill(const PartyEditUnitModel& unit) {
    m_SkillListModel->ConstructInfo();
    const auto list = Make<PartyUnitChangeListSkillViewModel>();
    list->Setup(m_SkillListModel);
    m_PartyUnitChangeList.Set(list);
    Ptr<PlayerSkillSlotModel> slot;
    // Takes the first non-null slot for the list's command. Without a unit record or a matching
    // slot, slot stays null and the panel ends up unassigned.
    if (const Ptr<UserPartyUnitModel> record = unit.Unit())
        for (const Ptr<PlayerSkillSlotModel>& each : record->PlayerSkillSlots)
            if (each && each->CommandType == m_SkillListModel->TargetCommandType()) {
                slot = each;
                break;
            }
    // An id of 0 or less counts as an empty slot and skips the search; a SkillId of 12 looks for
    // the record whose PlayerSkillId is 12.
    const Ptr<PlayerSkillModel> skill = slot && slot->SkillId > 0
                                            ? Database::I().PlayerSkills().Find([&](const Ptr<PlayerSkillModel>& each) {
                                                  return each->PlayerSkillId == slot->SkillId;
                                              })
                                            : nullptr;
    PartyUnitChangeStatusSkillViewModel& before = *m_SkillBefore.Get();
    if (!skill) {
        before.UpdateEmpty();
        before.SetNoAssigned();
        return;
    }
    // A found skill implies a slot, so slot can be read here. The level comes from the unit's
    // slot, not from the skill record.
    before.UpdateSkill(Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), slot->SkillLevel, true));
}

void PartyUnitChangeSkillViewModel::UpdateSelectedSkill() {
    PartyUnitChangeStatusSkillViewModel& after = *m_SkillAfter.Get();
    const Ptr<PlayerSkillInfoSelectable>& selected = m_SkillListModel->SelectedInfo();
    // A skill that is already assigned is treated like no selection, so the after panel is
    // emptied.
    if (!selected || !selected->Info() || selected->Info()->IsAssigned()) {
        after.UpdateEmpty();
        after.SetNoSelected();
    } else {
        after.UpdateSkill(selected->Info());
    }
    // Runs on both paths, after the panel has its new content.
    m_CurrentSkillMode->Update();
}

void PartyUnitChangeSkillViewModel::OnNextMode() {
    SetMode(PartyUnitChangeStatusSkillViewModel::GetNextMode(m_CurrentSkillMode->GetValue()));
}

// Mode and title change together here, so the label matches the panels. Modes other than
// EasyBreakMonsters get the Skill title.
void PartyUnitChangeSkillViewModel::SetMode(Mode mode) {
    m_CurrentSkillMode->Update(mode);
    m_ModeTitle.Set(
        TextHolder::StatusTxt(mode == Mode::EasyBreakMonsters ? TextIdStatus::MonstersEasyBreak : TextIdStatus::Skill));
}

} // namespace Velk
