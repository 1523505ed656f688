/*
 * Loads the shared tuning asset and lists the fields that reflection handles, among them the wait
 * times.
 */
#include "ingame/dungeon/DungeonGeneralSetting.h"

#include "engine/content/Resources.h"

namespace Velk {

VELK_REGISTER(DungeonGeneralSetting) {
    VELK_FIELDS(m_EnemyVanishWaitTime, m_BuddyInstrusionWaitTime, m_WaitTimeChallengeMissionStart,
                m_WaitTimeWarpInFloorEffect, m_RelativePosFromMonsterInRewardRoom, m_NotEnterMapIconOffsetDist);
}

Ptr<DungeonGeneralSetting> DungeonGeneralSetting::Load() {
    if (Ptr<DungeonGeneralSetting> setting = Resources::Load<DungeonGeneralSetting>(PATH))
        return setting;
    // A fresh instance holds the member initializers, so callers need no null check.
    return Make<DungeonGeneralSetting>();
}

} // namespace Velk
