/*
 * Runs a countdown that ends in a shot at the enemy's own position and its removal from the map.
 * Start stores the time and the bullet and switches the module on, Update counts down, and Explode
 * finishes; the owner's death switches the module off first.
 */
#include "actors/enemies/death/EnemyDestructModule.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletStatus.h"
#include "engine/core/Clock.h"

namespace Velk {

// Calling this during a countdown starts it over with the new time and bullet. A time of 0 or less
// explodes on the next update.
void EnemyDestructModule::Start(float time, Ptr<BulletStatus> bulletStatus, Ptr<BulletData> bulletData) {
    m_StartTime = time;
    m_TimeLeft = time;
    m_BulletStatus = std::move(bulletStatus);
    m_BulletData = std::move(bulletData);
    SetActive(true);
}

void EnemyDestructModule::OnAttach(Character& character) {
    m_Character = &character;
    character.onDied.Add(this, &EnemyDestructModule::OnDied);
}

void EnemyDestructModule::OnDetach() {
    if (m_Character) {
        m_Character->onDied.Remove(this, &EnemyDestructModule::OnDied);
    }
    m_Character = nullptr;
}

void EnemyDestructModule::OnDied() {
    SetActive(false);
}

void EnemyDestructModule::Update() {
    m_TimeLeft -= Engine::Clock::DeltaTime();
    if (m_TimeLeft <= 0) {
        Explode();
    }
}

void EnemyDestructModule::Explode() {
    const Handle<Character> character = m_Character;
    // Switched off before anything else, so the countdown cannot reach Explode a second time.
    SetActive(false);
    if (!character) {
        return;
    }
    if (m_BulletData) {
        if (const Ptr<IBulletLauncher> launcher = character->Bullet()) {
            launcher->Shot(m_BulletStatus, m_BulletData, character->RootTransform()->Position(),
                           Quaternion::Identity());
        }
    }
    // Removal comes after the shot, which still needs the character's launcher and root transform.
    if (EnemyManager::IsValid()) {
        EnemyManager::I()->EraseEnemy(character, true);
    }
}

} // namespace Velk
