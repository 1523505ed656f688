/*
 * Defines the numbered choices that map records use for travel, map kind and enemy group
 * behaviour.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(MapTransitionType, Tips = 0, Fade = 1, FastTravel = 2, MonsterIntrusion = 3);

VELK_ENUM(MapType, None = 0, Town = 1, Field = 2, Dungeon = 3, Shrine = 4);

VELK_ENUM(MapState, Close = 0, Open = 1, FullOpen = 2);

// The numbering skips 4, so a value cannot serve as an index into a list of the names.
VELK_ENUM(EnemyGroupPopType, Default = 0, OtherDefeat = 1, Event = 2, Sudden = 3, RoomDefeatCount = 5,
          OtherDefeatCount = 6);

VELK_ENUM(EnemyGroupBehavior, None = 0, Boss = 100, FieldBoss = 101, BossNotVanish = 102, WaveBoss = 103, MidBoss = 200,
          RewardBoss = 300);

VELK_ENUM(EnemyGroupPerformanceType, None = 0, SinglePerfomance = 1, MultiplePerformance = 2);

} // namespace Velk
