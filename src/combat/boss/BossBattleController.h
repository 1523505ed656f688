#pragma once

namespace Velk {

class BossBattleSituation;
class Character;

/// The boss battles of the map in play.
class BossBattleController final : public Object {
public:
    /// Raised when any boss battle starts.
    Action<> OnStartSomeBattle;
    /// Raised with the battle's situation when a boss battle starts.
    Action<const BossBattleSituation*> onStartBossBattle;

    /// Takes the character out of every boss battle, fading the battle music out over that time.
    void Remove(const Handle<Character>& /*character*/, float /*musicFadeSeconds*/) {
        VELK_PENDING("BossBattleController::Remove");
    }
};

} // namespace Velk
