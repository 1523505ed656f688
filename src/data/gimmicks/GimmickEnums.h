/*
 * Defines the values that tell gimmicks, their collision shapes and the groups of position nodes
 * apart. GimmickType carries the most weight: it selects the class into which a gimmick's
 * parameters are decoded.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// Keeps the number that TreasureBox has in GimmickType, so the two agree on 8.
VELK_ENUM(UserGimmickType, TreasureBox = 8);

VELK_ENUM(GimmickCollisionType, Sphere = 0, Box = 1, ShineCylinder = 2, ShineWall = 3);

// Every member needs a row in the PARAM_CLASSES table of GimmickModel.cpp, so a new type has to be
// added there too. Warp is 0, which means a zero value is a real type and not a sign of an unset
// one. The numbers have gaps, such as 1, 11 and 13.
VELK_ENUM(GimmickType, Warp = 0, ForceMove = 2, Ruin = 3, Breakable = 4, RecoveryObject = 5, Npc = 6, StartPoint = 7,
          TreasureBox = 8, StationalDamage = 9, Shrine = 10, Obstacle = 12, DamageArea = 14, RandomTreasureBox = 15,
          Egg = 16, RandomEgg = 17, PositionNode = 18, StatusHolderObject = 19, ChangeCamera = 20, EnteringMap = 21,
          PickUp = 22, RandomPickUp = 23, AnnihilationTrigger = 24, Door = 101, DungeonAnnihilation = 102,
          DungeonFloorWarp = 103, DungeonChallengeMission = 104, DungeonWarpInFloor = 105, DungeonBonusChallenge = 106);

// Related places sit in number bands with room between them, such as 31 to 36 for FarmMotionA to
// FarmMotionF. A letter is an offset within its own band only: FarmTrainingA is 1, while FarmFeedA
// is 21.
VELK_ENUM(PositionNodeGroup, FarmTrainingA = 1, FarmTrainingB = 2, FarmTrainingC = 3, FarmTrainingD = 4,
          FarmTrainingE = 5, FarmTrainingF = 6, FarmTrainingG = 7, FarmTrainingHpRestA = 15, FarmTrainingHpRestB = 16,
          FarmFeedCharacter = 20, FarmFeedA = 21, FarmFeedB = 22, FarmFeedC = 23, FarmFeedD = 24, FarmFeedE = 25,
          FarmMotionA = 31, FarmMotionB = 32, FarmMotionC = 33, FarmMotionD = 34, FarmMotionE = 35, FarmMotionF = 36,
          FarmMinionA = 41, FarmMinionB = 42, FarmMinionC = 43, FarmFeedBuddyA = 51, FarmFeedBuddyB = 52,
          FarmFeedBuddyC = 53, FarmSickBuddy = 61, HomePartyUnit1 = 71, HomePartyUnit2 = 72, HomePartyUnit3 = 73,
          HomeFreeBuddyPointA = 81, HomeFreeBuddyPointB = 82, HomeFreeBuddyPointC = 83, HomeFreeBuddyPointD = 84,
          HomeFreeBuddyPointE = 85, FallBuddy = 100, VictoryPerformance = 101, ArrivalPerformance = 102,
          FallBuddyNPC = 150, FallBuddyWay = 151, HomeNpc = 200, HomeApproachCameraQuest = 201,
          HomeApproachCameraFarm = 202, HomeFreeWalkStart = 203, HomeQuestTopCharacter = 204, GiveFood = 251,
          GiveFoodCamera = 252, HighAngleViewCamera = 261, LifeMotionBallToss = 301, LifeMotionChasing = 302,
          LifeMotionFrisbee = 303, LifeMotionGrooming = 304, LifeMotionPlaying = 305, LifeMotionTalkingUnit = 306,
          LifeMotionTalkingMonster = 307, LifeMotionSickMonster = 308, LifeMotionRide = 309, LifeMotionIdleChara = 310,
          LifeMotionIdleMonster = 311, LifeMotionSitChara = 312, PartyTopCamera = 401, PartyTopCharacter = 402,
          PartyTopMountMonster = 403);

} // namespace Velk
