/*
 * Registers the fields of the enemy placement assets and tells pure enemy roles from plain ones by
 * their numeric value.
 */
#include "ingame/dungeon/DungeonPartEnemyPatterns.h"

#include "data/dungeons/DungeonDesignRecords.h"

namespace Velk {

VELK_REGISTER(DungeonPartEnvVisualTypesInfo) {
    VELK_FIELDS(envState, visualTypes);
}
VELK_REGISTER(DungeonEnemyPopPatternData) {
    VELK_FIELDS(Position, AngleY, Radius, PlatoonModel);
}
VELK_REGISTER(DungeonPartEnemyData) {
    VELK_FIELDS(TroopNo, m_PopPatterns);
}
VELK_REGISTER(DungeonPartEnemyPatternsData) {
    VELK_FIELDS(m_PartPatternId, m_DataList);
}

namespace DungeonEnemyRoleExtension {

bool IsPure(DungeonEnemyRole role) {
    return static_cast<int32_t>(role) >= THRESHOLD_PURE;
}

DungeonEnemyRole ConvertToNotPure(DungeonEnemyRole role) {
    // Only PureRanged is folded back; another value at or above THRESHOLD_PURE would pass through
    // unchanged.
    return role == DungeonEnemyRole::PureRanged ? DungeonEnemyRole::Ranged : role;
}

} // namespace DungeonEnemyRoleExtension

} // namespace Velk
