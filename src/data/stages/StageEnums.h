/*
 * Names the numbered cases that quests, challenge missions, field bonus challenges and in-game
 * tutorials are sorted into. Every enumerator has its number written out, so a new name can join a
 * list without shifting the others. A number has meaning only within its own enum: DefeatEnemy is
 * 1 as a quest interaction but 3 as a bonus challenge task.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(ChallengeMissionDifficulty, C = 1, B = 2, A = 3, S = 4);

VELK_ENUM(QuestIgnorePerformance, Leave = 1, MoveForQuest = 2, MoveToHome = 3, Arrive = 4);

// The numbers jump from 12 to 100, so they do not serve as indexes into a dense table.
VELK_ENUM(QuestTipDisplayCondition, MountMonsterRidingRecommendableCase = 1, ElementalTypeRecommendableCase = 2,
          PassiveSkillTrainingRecommendableCase = 3, BreedingRecommendableCase = 4, BreakRecommendableCase = 5,
          AttackTypeRecommendableCase = 6, EquipmentRecommendableCase = 7, MountMonsterTrainingRecommendableCase = 8,
          CharacterUpgradeRecommendableCase = 9, OptionMonsterAssignRecommendableCase = 10,
          PlayerSkillAssignRecommendableCase = 11, FreeWalkQuestRecommendableCase = 12, BossBattleLose = 100);

VELK_ENUM(QuestInGameInteractionType, DefeatEnemy = 1, BreakEnemy = 2, PairingEnemy = 3, ObtainTreasure = 11,
          ClearFieldBonusChallenge = 21);

VELK_ENUM(FieldBonusChallengeTaskType, DefeatAnyOptionMonster = 1, DefeatAnyMountMonster = 2, DefeatEnemy = 3,
          MergeMountMonster = 4);

VELK_ENUM(ChallengeMissionTaskType, None = 0, DefeatAllEnemies = 1, Defense = 2, NoSkill = 3, NoDamageTaken = 4,
          Break = 5, DefeatMultipleEnemies = 6);

// Zero is Retire here, not an empty case as in ChallengeMissionTaskType, so a zeroed result reads
// as a retirement.
VELK_ENUM(QuestLogResultType, Retire = 0, Clear = 1, Fail = 2, TimeOut = 3);

VELK_ENUM(QuestEventType, MultiEvent = 0, QuestComplete = 1, WaitEnemyDefeat = 2, WaitEnemyPopDefeat = 3,
          WaitBelowEnemyHp = 4, ChangeEnemy = 5, WaitBelowPlayerHp = 6, BattleBoss = 7, BattleBossStart = 8,
          TalkCutIn = 9, TalkCutInStart = 10, TalkCheckPoint = 11, TalkStart = 12, WaitCollectItem = 13,
          GimmickEnableDisable = 14, ShowDialog = 15, ShowDialogStart = 16, ShowTutorial = 17, ShowTutorialStart = 18,
          Tutorial = 19, WaitBattleBossStart = 20, WaitDefenseSuccess = 21, WaitTimeElapse = 22);

VELK_ENUM(InGameTutorialType, PlayerMove = 1, PlayerStep = 2, TapSkill = 3, FlickSkill = 4, TeleportPoint = 5,
          Break = 6, ExtreamSkill = 7, WeakPoint = 8, Merge = 9, CharacterChange = 10, BonusChallenge = 11,
          PlayerStep2 = 12);

} // namespace Velk
