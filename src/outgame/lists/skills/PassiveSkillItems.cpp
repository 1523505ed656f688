/*
 * Builds list entries from skill records, copying out what the list shows.
 */
#include "outgame/lists/skills/PassiveSkillItems.h"

#include "data/monsters/MonsterRecords.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

// Initialisation follows declaration order: the name reads the parameter before the move empties
// it, the limit reads m_Skill afterwards.
PassiveSkillItem::PassiveSkillItem(Ptr<PassiveSkillModel> skill)
    : m_Name(skill ? std::string(skill->Name) : std::string()), m_Skill(std::move(skill)),
      m_LevelLimit(m_Skill ? m_Skill->MaxLevel : 0) {}

PassiveSkillItem::PassiveSkillItem(const PassiveSkillStatusModel& slot)
    : PassiveSkillItem(slot.HasPassiveSkill() ? slot.PassiveSkill() : nullptr) {}

MonsterPlayerSkillItem::MonsterPlayerSkillItem(const MonsterPlayerSkillModel& entry)
    : Level(entry.Level), Skill(entry.GetPlayerSkill()) {}

} // namespace Velk
