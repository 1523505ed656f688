#include "combat/attack/SimpleDummyAttackSkill.h"

#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

SimpleDummyAttackSkill::SimpleDummyAttackSkill(const CharacterStatus& status)
    : m_ElementalType(status.Element()), m_ElementalValue(status.GetMainElementValue(status.Element())) {}

Ptr<PlayerSkillStatusModel> SimpleDummyAttackSkill::PlayerSkillStatus() const {
    return Make<PlayerSkillStatusModel>();
}

} // namespace Velk
