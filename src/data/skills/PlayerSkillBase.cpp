/*
 * Answers a skill's battle values from one status record, which the virtual PlayerSkillStatus()
 * supplies; a subclass picks that record and overrides the getters whose values it holds itself. A
 * linked skill gets there in two steps: its id finds the skill in the database, then its rank
 * picks one of the skill's statuses. The getters dereference the result, so id and rank must lead
 * to a status before they are called.
 */
#include "data/skills/PlayerSkillBase.h"

#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

int32_t PlayerSkillBase::GetAttackId() const {
    return PlayerSkillStatus()->AttackId;
}

const IdList& PlayerSkillBase::GetAttackActionIds() const {
    return PlayerSkillStatus()->AttackActionIds;
}

const IdList& PlayerSkillBase::GetAdditionalEffectIds() const {
    return PlayerSkillStatus()->AdditionalEffectIds;
}

const IdList& PlayerSkillBase::GetBulletIds() const {
    return PlayerSkillStatus()->BulletIds;
}

// Like the elemental powers below, this is the lower end of the status's range;
// PlayerSkillSlotModel overrides these getters with its own figures.
int32_t PlayerSkillBase::GetAttackPower() const {
    return PlayerSkillStatus()->MinAttackPower;
}

ElementalType PlayerSkillBase::GetElementType1() const {
    return PlayerSkillStatus()->ElementalType1;
}

ElementalType PlayerSkillBase::GetElementType2() const {
    return PlayerSkillStatus()->ElementalType2;
}

ElementalType PlayerSkillBase::GetElementType3() const {
    return PlayerSkillStatus()->ElementalType3;
}

int32_t PlayerSkillBase::GetElementPower1() const {
    return PlayerSkillStatus()->MinElementalPower1;
}

int32_t PlayerSkillBase::GetElementPower2() const {
    return PlayerSkillStatus()->MinElementalPower2;
}

int32_t PlayerSkillBase::GetElementPower3() const {
    return PlayerSkillStatus()->MinElementalPower3;
}

int32_t PlayerSkillBase::GetBreakPoint() const {
    return PlayerSkillStatus()->BreakPoint;
}

int32_t PlayerSkillBase::GetWincePoint() const {
    return PlayerSkillStatus()->WincePoint;
}

Ptr<PlayerSkillModel> LinkedPlayerSkill::PlayerSkill() const {
    return Database::I().PlayerSkills().FindByKey(LinkedSkillId());
}

Ptr<PlayerSkillModel> LinkedPlayerSkill::PlayerSkillModelCache() const {
    // A lookup that finds nothing leaves the member null, so the next call tries again.
    if (!m_Skill && LinkedSkillId() > 0) {
        m_Skill = PlayerSkill();
    }
    return m_Skill;
}

Ptr<PlayerSkillStatusModel> LinkedPlayerSkill::PlayerSkillStatus() const {
    // Past this check m_Skill is set, because PlayerSkillModelCache() has just filled it; without
    // a skill the result is null.
    if (m_Status || !PlayerSkillModelCache()) {
        return m_Status;
    }
    const std::optional<int32_t> rank = LinkedRank();
    for (const auto& status : m_Skill->Statuses) {
        // With a rank of 3, statuses of ranks 1 and 2 are passed over. If none fits, m_Status
        // stays null and the next call searches again.
        if (status->PlayerSkillId == LinkedSkillId() && (!rank || status->Rank == *rank)) {
            m_Status = status;
            break;
        }
    }
    return m_Status;
}

std::string LinkedPlayerSkill::GetName() const {
    return PlayerSkillModelCache()->Name;
}

bool LinkedPlayerSkill::IsAttackSpeedUp() const {
    return PlayerSkillModelCache()->IsAttackSpeedUpEnable;
}

} // namespace Velk
