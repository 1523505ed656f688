/*
 * Samples boss health for the field music at a fixed beat. The wait comes before the report, so
 * the first value goes out five seconds after the routine starts.
 */
#include "combat/boss/BossHealthMonitoring.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

Routine BossHealthMonitoring::Process() {
    while (true) {
        co_await WaitSeconds(REPORT_INTERVAL);
        SoundManager::UpdateFieldMusicProgress(BiggestBossHpRate());
    }
}

void BossHealthMonitoring::RemoveBoss(const Handle<Character>& boss) {
    const auto found = std::ranges::find(m_BossCharacters, boss);
    if (found != m_BossCharacters.end())
        m_BossCharacters.erase(found);
}

float BossHealthMonitoring::BiggestBossHpRate() const {
    const Character* biggest = nullptr;
    for (const Handle<Character>& boss : m_BossCharacters) {
        // Handles that no longer point to a character are skipped. With maximums of 500, 800 and
        // 800 the second boss stays chosen, as an equal value does not replace it.
        if (boss && (!biggest || boss->Status()->HpMax() > biggest->Status()->HpMax()))
            biggest = boss.Get();
    }
    if (!biggest || biggest->Status()->HpMax() <= 0)
        return 0;
    return biggest->Status()->HpRate();
}

} // namespace Velk
