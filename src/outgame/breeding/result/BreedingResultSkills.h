#pragma once

#include "data/GameEnums.h"

// The born monster's skills as the breeding's result shows them, each with its marks.

namespace Velk {

struct MonsterPlayerSkillModel;
struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct PlayerSkillModel;
struct UserMountMonsterModel;

class BreedingResultPassiveSkill final : public Object {
public:
    Ptr<PassiveSkillStatusModel> PassiveSkillStatus;
    bool IsNew = false;
    bool IsDowngrade = false;

    Velk::Rarity Rarity() const;
    Ptr<PassiveSkillModel> PassiveSkill() const;
    int32_t PassiveSkillId() const;
    void SetFlags(bool isNew, bool isDowngrade) {
        IsNew = isNew;
        IsDowngrade = isDowngrade;
    }

    /// One per passive-skill status of the born monster, in its order, both marks off.
    static std::vector<Ptr<BreedingResultPassiveSkill>> Of(const UserMountMonsterModel& born);
};

class BreedingResultPlayerSkill final : public Object {
public:
    Ptr<MonsterPlayerSkillModel> MonsterPlayerSkill;
    bool IsNew = false;
    bool IsLevelup = false;

    Ptr<PlayerSkillModel> PlayerSkill() const;
    int32_t PlayerSkillId() const;
    int32_t Level() const;
    void SetFlags(bool isNew, bool isLevelup) {
        IsNew = isNew;
        IsLevelup = isLevelup;
    }

    /// One per flick skill of the born monster, in its order: new when neither parent has it, levelled up when a
    /// parent has it at a lower level, whatever the other parent's level.
    static std::vector<Ptr<BreedingResultPlayerSkill>> Of(const UserMountMonsterModel& born,
                                                          const std::vector<Ptr<UserMountMonsterModel>>& parents);
};

} // namespace Velk
