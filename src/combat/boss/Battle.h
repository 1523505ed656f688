#pragma once

#include "data/maps/MapEnums.h"

namespace Velk {

class Character;
class EnemyController;

/// One boss of a boss fight: whether it died, whether its presence ended, and whether it gave up the party (pending).
class Battle final : public Object {
public:
    explicit Battle(const Handle<Velk::Character>& character);
    ~Battle() override;

    bool IsDied() const { return m_IsDied; }
    bool IsActive() const { return !IsFinished; }
    bool IsPending() const { return m_IsPending; }
    /// Raises `onPendingStateChange` when the value changes.
    void SetIsPending(bool pending);
    bool IsWaveBoss() const { return Bahaviour == EnemyGroupBehavior::WaveBoss; }

    /// The pending rule: a boss goes pending once it gave up the party, walked home and healed fully, and leaves it as
    /// soon as it targets a party member again.
    void OnUpdate();
    /// A boss that is gone ends at once; a present one is told to escape.
    void Escape();
    /// Ends the battle as the end of the boss's death motion does.
    void Release() { OnEnd(); }
    /// Drops the subscriptions and finishes, without `onEnd`.
    void Dispose();
    void OnFinished() { IsFinished = true; }

    Handle<Velk::Character> Character;
    bool IsFinished = false;
    EnemyGroupBehavior Bahaviour = EnemyGroupBehavior::None;
    /// How many enemies the boss's group spawns.
    int GroupCount = 0;

    Action<Ptr<Battle>> onEnd;
    Action<Ptr<Battle>> onDied;
    Action<bool> onPendingStateChange;

private:
    /// May run more than once; each time raises `onEnd` again.
    void OnEnd();
    void OnDied();

    Handle<EnemyController> m_EnemyController;
    bool m_IsDied = false;
    bool m_IsPending = false;
    std::vector<Subscription> m_OnDispose;
};

} // namespace Velk
