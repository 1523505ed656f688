#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The breaks that one enemy scored, until they are added to the quest's log.
class EnemyBattleLogModule final : public CharacterModule {
public:
    /// Adds the counts to the saved totals when either is not 0, saves, and sets them to 0.
    void Flush() { VELK_PENDING("EnemyBattleLogModule::Flush"); }
};

} // namespace Velk
