#pragma once

namespace Velk {

class Character;
class EnemyPopState;

/// Gives a created enemy its parameters and controller for its slot.
class IEnemySetup : public Object {
public:
    virtual void Setup(const Handle<Character>& enemy, const Ptr<EnemyPopState>& enemyPopState, bool isRestore) = 0;
};

/// The set-up of a single-player map.
class EnemySetupSingle final : public IEnemySetup {
public:
    void Setup(const Handle<Character>& enemy, const Ptr<EnemyPopState>& enemyPopState, bool isRestore) override;
};

} // namespace Velk
