#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class BulletData;
class BulletStatus;

/// A self-destruct countdown. When it runs out the enemy fires its bullet at its own position and leaves the map at
/// once; an enemy that dies first does not explode. Off until started; a behaviour-tree task starts it.
class EnemyDestructModule final : public CharacterModule, public ITickModule {
public:
    EnemyDestructModule() : CharacterModule(Starts::Off) {}
    /// Starts the countdown; a bullet definition not loaded yet (none) skips the shot.
    void Start(float time, Ptr<BulletStatus> bulletStatus, Ptr<BulletData> bulletData);

    float StartTime() const { return m_StartTime; }
    float TimeLeft() const { return m_TimeLeft; }

protected:
    /// Listens to the owner's death for as long as it is attached.
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnDied() override;
    void Update() override;

private:
    void Explode();

    Handle<Character> m_Character;
    float m_StartTime = 0;
    float m_TimeLeft = 0;
    Ptr<BulletStatus> m_BulletStatus;
    Ptr<BulletData> m_BulletData;
};

} // namespace Velk
