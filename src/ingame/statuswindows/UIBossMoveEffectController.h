#pragma once

#include "engine/core/Ptr.h"

namespace Velk {

class BossEnemyStatusWindowController;
class Character;
class PlayerUnit;
class UIMoveEffectController;
struct HitProcessInfo;

/// The boss drain: when a boss drains HP from the controlled player character, an effect flies from the player's
/// body to the heal edge of that boss's window, which then settles its HP on the boss's present HP.
class UIBossMoveEffectController final : public Object {
public:
    void Setup(Ptr<BossEnemyStatusWindowController> windows, Handle<UIMoveEffectController> effect);
    /// Watches the current unit's player character, and lets go of the previous one.
    void OnUnitChange(const Ptr<PlayerUnit>& previous, const Ptr<PlayerUnit>& current);
    void OnDamegePlayer(const HitProcessInfo& hit);
    void OnDrainDamage(const HitProcessInfo& hit);

private:
    void StopWatching();

    Handle<Character> m_CurrentPlayerUnit;
    Handle<UIMoveEffectController> m_EffectController;
    Ptr<BossEnemyStatusWindowController> m_BossWindowController;
};

} // namespace Velk
