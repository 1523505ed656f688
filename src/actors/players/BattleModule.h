#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// A party character's part in the battles around it.
class BattleModule : public CharacterModule {
public:
    /// In a boss battle.
    static bool IsBossBattle() {
        VELK_PENDING("BattleModule::IsBossBattle");
        return false;
    }
};

} // namespace Velk
