/*
 * Defines the enemy enums that records and helpers share, with each number spelled out.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(EnemySize, Random = 0, Small = 1, Medium = 2, Large = 3, ExtraLarge = 4, Giant = 5);

VELK_ENUM(MonsterType, Other = 0, MountMonster = 1, OptionMonster = 2, LargeEnemy = 3);

VELK_ENUM(PushBackType, None = 0, NotPush = 1, NotBePush = 2);

VELK_ENUM(EnemyBlowCondition, Always = 0, InBreakingSuperArmor = 1);

// A threat value is its normal counterpart plus 10, as 2 and 12; a zero-initialised field matches
// no name.
VELK_ENUM(EnemyImpression, Normal = 1, LevelUnknownNormal = 2, UnknownNormal = 3, Threat = 11, LevelUnknownThreat = 12,
          UnknownThreat = 13);

VELK_ENUM(EnemyPerformanceSkipBehavior, Seamless = 1, Fade = 2);

VELK_ENUM(SearchOperationType, Default = 1, Long = 2, SelfCentered = 3);

} // namespace Velk
