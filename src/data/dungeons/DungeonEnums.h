/*
 * Defines the numbered kinds used for dungeons. The values are explicit and some enums have gaps,
 * and each enum numbers its kinds independently, so a raw number must be read through its own
 * type: Boss is 2 in DungeonGateType, 1 in DungeonDoorType and 4 in DungeonPartUse.
 */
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

VELK_ENUM(DungeonDoorType, Normal = 0, Boss = 1, ChallengeMissionReward = 2);

// None is -1 and 0 is Room, so a zero-initialised value already names a real part type.
VELK_ENUM(DungeonPartType, None = -1, Room = 0, Path = 1, Door = 2);

VELK_ENUM(DungeonPartDamageType, None = 0, Lava = 1);

VELK_ENUM(DungeonPartCategory, None = -1, Normal = 0, Boss = 1, Start = 2, Adjust = 3, Event = 4, Trans = 5, Reward = 6,
          Shrine = 7);

// The thousands digit is the matching DungeonPartCategory value plus one: Boss is 1 and its
// details start at 2001, Reward is 6 and its details start at 7001.
VELK_ENUM(DungeonPartCategoryDetail, None = 0, BossWithGate = 2001, SpecialBoss = 2002, FirstTempleStart = 3001,
          FirstRuinStart = 3002, BossTrans = 6001, RewardTrans = 6002, RewardTransStrongEnemy = 6003,
          RewardNoWarp = 7001, RewardStrongEnemy = 7002);

} // namespace Velk
