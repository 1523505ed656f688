#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(DungeonVisualType, Daytime = 1, Night = 2, Special01 = 101);

VELK_ENUM(BuildingType, None = 0, Temple = 1, Ruin = 2);

VELK_ENUM(DungeonEnvState, None = 0, EnvStateA = 1, EnvStateB = 2);

VELK_ENUM(DungeonGateType, Normal = 1, Boss = 2);

VELK_ENUM(BattleOutbreakType, Any = 0, Normal = 1, Extra = 2);

VELK_ENUM(DungeonBonusChallengeTaskType, None = 0, DefeatAllEnemies = 1, NoSkill = 2, NoDamageTaken = 3, Break = 4,
          DefeatMultipleEnemies = 5);

VELK_ENUM(DungeonPredeterminedComponent, None = 0, MountMonsterBoss = 1, Egg = 2);

VELK_ENUM(DungeonEnemyRole, Melee = 0, Ranged = 1, Minority = 2, PureRanged = 1001);

VELK_ENUM(DungeonEnemyClass, None = 0, Boss = 1, MidBoss = 2, ChallengeMissionReward = 3);

VELK_ENUM(DungeonPartUse, None = 0, Normal = 1, ChallengeMissionTask = 2, ChallengeMissionReward = 3, Boss = 4,
          MidBoss = 5, Stopgap = 6, SubNormal = 7, StrongEnemy = 8);

} // namespace Velk
