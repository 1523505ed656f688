#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The skill of a companion monster.
class OptionMonsterSkillModule : public CharacterModule {
public:
    OptionMonsterSkillModule() { VELK_PENDING("OptionMonsterSkillModule"); }

    /// The skill has completed.
    Action<> onComp;
};

} // namespace Velk
