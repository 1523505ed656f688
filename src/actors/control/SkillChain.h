#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The chain of a player's skills, which raises the damage and break of each step.
class SkillChain : public CharacterModule {
public:
    /// Raised with the new chain count whenever it changes.
    Action<int> onChangeChain;

    float CurrentAttackMultiplier() const {
        VELK_PENDING("SkillChain::CurrentAttackMultiplier");
        return 1;
    }
    float CurrentBreakMultiplier() const {
        VELK_PENDING("SkillChain::CurrentBreakMultiplier");
        return 1;
    }
};

} // namespace Velk
