/*
 * Fills the display of one teachable skill through three Setup overloads that call one another.
 * Each longer one runs the shorter first, then adds its own part: the title, then the teaching
 * time.
 */
#include "outgame/farm/buddy/FarmTeachingPlayerSkillDetailViewModel.h"

#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

VELK_REGISTER(FarmTeachingPlayerSkillDetailViewModel) {}

void FarmTeachingPlayerSkillDetailViewModel::Setup(const Ptr<PlayerSkillModel>& skill) {
    if (!skill)
        return;
    m_SkillName.Set(skill->Name);
    const Ptr<PlayerSkillStatusModel> status = skill->PlayerSkillStatus();
    // A skill without a status record shows 0 SP.
    m_ConsumedSp.Set(status ? status->ConsumedSp : 0);
    m_Description.Set(skill->Description);
    m_ComboCommandType.Set(skill->CommandType);
}

void FarmTeachingPlayerSkillDetailViewModel::Setup(const std::string& title, const Ptr<PlayerSkillModel>& skill) {
    Setup(skill);
    m_Title.Set(title);
}

void FarmTeachingPlayerSkillDetailViewModel::Setup(const std::string& title, const Ptr<PlayerSkillModel>& skill,
                                                   TimeSpan teachingTime) {
    Setup(title, skill);
    // No Setup lowers this flag again, so a later call without a time keeps the time shown.
    m_IsShowTeachingTime.Set(true);
    m_TeachingTime.Set(teachingTime);
}

} // namespace Velk
