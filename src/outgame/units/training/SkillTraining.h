#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"

namespace Velk {

/// The passive-skill training of mount monsters by characters.
class SkillTraining {
public:
    /// The character can teach a passive skill of that rarity to a monster of that mount type.
    static bool HasTrainableSkill(const Ptr<UserCharacterModel>& /*character*/, Rarity /*slotRarity*/,
                                  MountType /*mountType*/) {
        VELK_PENDING("SkillTraining::HasTrainableSkill");
        return false;
    }
    /// The character is already among the monster's trainers.
    static bool IsTrained(const Ptr<UserCharacterModel>& /*character*/,
                          const Ptr<UserMountMonsterModel>& /*mountMonster*/) {
        VELK_PENDING("SkillTraining::IsTrained");
        return false;
    }
};

} // namespace Velk
