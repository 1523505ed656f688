/*
 * Defines the numbered vocabularies that the account, contact, mission, present and progress
 * records use as field types. Values are written out rather than counted by position, so
 * reordering names changes nothing, while changing a number changes the meaning of data that
 * already holds it. The enums are independent: the same name can have different numbers in two of
 * them.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// The numbers have gaps and are not those of UserFlagType. For example, 46 is PassiveSkillGacha
// here but BreederMission there, so convert between the two by name, never by casting.
VELK_ENUM(TutorialType, FarmBreed = 10, QuestAcceptance = 14, FreeWalkQuest = 17, FreeWalkQuestEnd = 20,
          FarmRelease = 25, QuestHard = 35, PassiveSkillTraining = 43, PassiveSkillGacha = 46, FreeWalkQuestBoost = 47,
          FreeWalkQuestRuin = 48, MountMonsterGrade3 = 49, MountMonsterGrade4 = 50, ItemCreate = 52, CharacterJoin = 53,
          MountMonsterPartyEdit = 54, BreederMission = 56, CharacterShop = 57, EndFreeWalkQuest = 58,
          AfterQuestAcceptance = 59, BreedingSearch = 60, PassiveSkillTrainingAutoComplete = 61, RankingQuest = 62,
          MountMonsterIndexLockedQuest = 63, CharacterJoin2 = 64, CharacterJoin3 = 65, BreederMissionRecive = 66,
          BreederMissionReciveComplete = 67, CharacterQuestTop = 68, BreedDivirav = 69, Ending = 70, EndRoll = 71,
          DLCItemDrop = 72, DLCNormalQuestClear = 73);

VELK_ENUM(TutorialStep, Step0 = 0, Step1 = 1, Step2 = 2, Step3 = 3, Step4 = 4, Step5 = 5, Step6 = 6, Step7 = 7,
          Step8 = 8, Step9 = 9);

VELK_ENUM(UserProgressContent, PassiveSkillGacha = 1);

VELK_ENUM(ContactType, Application = 1, Opinion = 2, AccountLink = 3, Company = 4, CharacterShop = 5);

// The prefix ties a category to its ContactType: 1 to 6 go with Application, 7 and 8 with
// CharacterShop. The other types have none, which is why the contact form holds this as an
// optional.
VELK_ENUM(ContactCategory, ApplicationQuest = 1, ApplicationParty = 2, ApplicationFreeWalkQuest = 3,
          ApplicationRankingQuest = 4, ApplicationFarm = 5, ApplicationOther = 6, CharacterShopPurchaseNotReflected = 7,
          CharacterShopChangeAge = 8);

VELK_ENUM(UserFlagType, ClearPrologue = 7, ReleaseFarm = 8, FarmBreeding = 10, PartyEdit = 21, FreeWalkQuest = 28,
          HomeMenu = 40, Sell = 41, PassiveSkillTraining = 43, PassiveSkillGacha = 44, BreederMission = 46,
          FreeWalkQuestBoost = 47, ItemCreate = 48, BreedingSearch = 49, PassiveSkillTrainingAutoComplete = 50,
          MountMonsterSell = 51, CharacterShop = 52, RankQuestStamp = 53, RankingQuest = 54, BreedDivirav = 55,
          KeyConfig = 56, DLCStart = 57, BreedRivadur = 58);

// ToQuestDifficulty maps 1 and 3 to normal, 2 and 4 to hard, and the rest to no difficulty. A new
// flag tied to a difficulty needs its own case there, or it falls into the default.
VELK_ENUM(GameContentFlagType, RankUpPerformance = 1, HardRankUpPerformance = 2, RankQuestGroupOpenPerformance = 3,
          HardRankQuestGroupOpenPerformance = 4, RankQuestStampPerformance = 5, NewRankingQuestOpen = 6,
          CompletedBreederMissionExistence = 7);

VELK_ENUM(MissionType, Daily = 1, Weekly = 2, Normal = 3, Event = 4);

// Starts at 1, so 0 matches no named state.
VELK_ENUM(MissionState, NotCompleted = 1, Completed = 2, Received = 3);

VELK_ENUM(MissionClearAction, DefeatMonster = 1, ClearDungeon = 2, ObtainMonster = 3, IdentifyMonster = 4,
          DefeatMonsterBySpecifyMember = 5, UseSkillBySpecifyMember = 6, Login = 7, ClearMission = 8, DeliveryItem = 9,
          ReadEventStory = 10);

VELK_ENUM(PresentStatus, NotReceived = 1, Received = 2, Expired = 3, Excluded = 4);

} // namespace Velk
