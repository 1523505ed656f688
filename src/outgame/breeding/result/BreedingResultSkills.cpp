/*
 * Wraps a born monster's passive and player skills in objects that carry display marks. The two Of
 * functions build the lists; the one for player skills also compares against the parents to set
 * the marks. The accessors read through the wrapped record and fall back to a default, null or 0
 * when it is missing.
 */
#include "outgame/breeding/result/BreedingResultSkills.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(BreedingResultPassiveSkill) {}
VELK_REGISTER(BreedingResultPlayerSkill) {}

Velk::Rarity BreedingResultPassiveSkill::Rarity() const {
    return PassiveSkillStatus ? PassiveSkillStatus->Rarity : Velk::Rarity{};
}

Ptr<PassiveSkillModel> BreedingResultPassiveSkill::PassiveSkill() const {
    return PassiveSkillStatus ? PassiveSkillStatus->PassiveSkill() : nullptr;
}

int32_t BreedingResultPassiveSkill::PassiveSkillId() const {
    return PassiveSkillStatus ? PassiveSkillStatus->PassiveSkillId : 0;
}

std::vector<Ptr<BreedingResultPassiveSkill>> BreedingResultPassiveSkill::Of(const UserMountMonsterModel& born) {
    std::vector<Ptr<BreedingResultPassiveSkill>> skills;
    // A null status still gets its entry, so positions match the monster's own list. The accessors
    // cope with the null.
    for (const Ptr<PassiveSkillStatusModel>& status : born.PassiveSkills) {
        const auto skill = Make<BreedingResultPassiveSkill>();
        skill->PassiveSkillStatus = status;
        skills.push_back(skill);
    }
    return skills;
}

Ptr<PlayerSkillModel> BreedingResultPlayerSkill::PlayerSkill() const {
    return MonsterPlayerSkill ? MonsterPlayerSkill->GetPlayerSkill() : nullptr;
}

int32_t BreedingResultPlayerSkill::PlayerSkillId() const {
    return MonsterPlayerSkill ? MonsterPlayerSkill->PlayerSkillId : 0;
}

int32_t BreedingResultPlayerSkill::Level() const {
    return MonsterPlayerSkill ? MonsterPlayerSkill->Level : 0;
}

std::vector<Ptr<BreedingResultPlayerSkill>> BreedingResultPlayerSkill::Of(
    const UserMountMonsterModel& born, const std::vector<Ptr<UserMountMonsterModel>>& parents) {
    std::vector<Ptr<BreedingResultPlayerSkill>> skills;
    for (const Ptr<MonsterPlayerSkillModel>& bornSkill : born.PlayerSkills) {
        // Unlike the passive list, this one leaves null entries out, so positions can shift
        // against the monster's list.
        if (!bornSkill)
            continue;
        bool anyParentHas = false;
        bool levelledUp = false;
        for (const Ptr<UserMountMonsterModel>& parent : parents) {
            if (!parent)
                continue;
            for (const Ptr<MonsterPlayerSkillModel>& parentSkill : parent->PlayerSkills) {
                if (!parentSkill || parentSkill->PlayerSkillId != bornSkill->PlayerSkillId)
                    continue;
                anyParentHas = true;
                // One lower parent is enough. A born skill at level 3 with parents at 3 and 1
                // gives false, then true since 1 < 3, and stays true. With no usable parents
                // anyParentHas stays false and the skill is marked new.
                levelledUp = levelledUp || parentSkill->Level < bornSkill->Level;
            }
        }
        const auto skill = Make<BreedingResultPlayerSkill>();
        skill->MonsterPlayerSkill = bornSkill;
        skill->SetFlags(!anyParentHas, levelledUp);
        skills.push_back(skill);
    }
    return skills;
}

} // namespace Velk
