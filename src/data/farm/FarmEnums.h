/*
 * Defines the values by which farm records tell motions, effects, effect targets, grades and home
 * field positions apart. The numbers are written out and leave gaps, so adding a member does not
 * shift the ones after it.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(FarmMotionType, BallToss = 1, Chasing = 2, Frisbee = 3, Grooming = 4, Playing = 5, Talking = 6,
          TrainingHp = 7, TrainingSp = 8, TrainingAttack = 9, TrainingPhysicalDefense = 10, TrainingMagicalDefense = 12,
          Feeding = 13, OptionMonster = 14, SickMonster = 15, FreeWalk = 16, Ride = 17, Idle = 18, Sit = 19);

// The numbers 1, 5 and 14 have no member here, so the values cannot be treated as a continuous
// range.
VELK_ENUM(FarmEffectType, ExpHP = 2, ExpAttack = 3, ExpPhysicalDefense = 4, ExpMagicalDefense = 6, ExpElement = 7,
          ExpSP = 8, Love = 9, Tension = 10, Fullness = 11, OptionMonsterExp = 12, TrainingBuildingDamageDecrease = 13,
          SubElementalPointFire = 15, SubElementalPointWind = 16, SubElementalPointThunder = 17,
          SubElementalPointWater = 18, SubElementalPointLight = 19, SubElementalPointDark = 20,
          OptionMonsterPresentFarmMaterial = 21, OptionMonsterPresentFarmFeed = 22,
          OptionMonsterPresentUpgradeMaterial = 23, MountMonsterPresentItemPercentage = 24,
          MountMonsterDiseasePercentage = 25, TrainingBuildingAddValue = 26);

// Tells how to read the TargetValue stored beside it in an effect; All is 0 and names no
// particular target.
VELK_ENUM(FarmEffectTargetType, All = 0, MountType = 1, ElementalType = 2, MonsterTrainedStatusType = 3);

VELK_ENUM(FarmEffectGrade, Grade1 = 1, Grade2 = 2, Grade3 = 3, Grade4 = 4, Grade5 = 5);

// Has the same members as FarmEffectGrade but is a type of its own, used by the separate table of
// total grades.
VELK_ENUM(FarmEffectTotalGrade, Grade1 = 1, Grade2 = 2, Grade3 = 3, Grade4 = 4, Grade5 = 5);

VELK_ENUM(HomeMotionPosition, UnitMountMonster1 = 1, UnitMountMonster2 = 2, UnitMountMonster3 = 3, UnitCharacter2 = 4,
          UnitCharacter3 = 5, FreeWalkMountMonster1 = 6, FreeWalkMountMonster2 = 7, FreeWalkMountMonsterOther = 8);

} // namespace Velk
