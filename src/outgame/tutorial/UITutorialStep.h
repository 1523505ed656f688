#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// The steps of the guided tutorials as screens and UI elements name them; a name that is none reads as `None`.
VELK_ENUM(UITutorialStep, None = 0, CommonDialogSubmit = 1, CommonDialigDisableCancel = 2, OpenMenuOpen = 3,
          CloseMenuClose = 4, OpenPartyFromMenuOpen = 5, OpenUpgradeFromMenuOpen = 6, OpenFarmFromMenuOpen = 7,
          OpenGachaFromMenuOpen = 8, OpenFarmMenuOpen = 9, OpenTrainingOpen = 10, OpenBreedingMenuOpen = 11,
          OpenHatchingOpen = 12, CloseFarmMenu = 13, OpenStandardBreedingOpen = 14, OpenPartyEditInPartyTop = 15,
          EditPartySelectUnit1MountMonster = 16, EditPartyTapRecommendedPartyEdit = 17, SubmitRecommendedPartyEdit = 18,
          SaveRecommendedPartyEdit = 19, EditPartyChangeView = 20, EditPartyAddTeam1Weapon = 21,
          EditPartyAddTeam1LeftMinion = 22, EditPartyClose = 23, EditPartyAddTeam1Buddy = 24, EditPartyAddTeam2 = 25,
          EditPartyAddTeam2Buddy = 26, EditPartyAddTeam1Skills = 27, EditPartySelectWeapon = 28,
          EditPartySubmitWeapon = 29, EditPartySelectMinion = 30, EditPartySubmitMinion = 31, EditPartySelectBuddy = 32,
          EditPartySubmitBuddy = 33, EditPartySelectSecondCharacter = 34, EditPartySubmitCharacter = 35,
          EditPartySelectCharacter = 36, EditPartySetForwardFlickSkill = 37, EditPartySetBackwardFlickSkill = 38,
          EditPartySelectForwardFlickSkill = 39, EditPartySubmitForwardFlickSkill = 40, EditPartyCloseSkills = 41,
          SetTrainingSetDeck = 42, SetTrainingAddBuddy = 43, SetTrainingSelectBuddy = 44, SetTrainingSubmitBuddy = 45,
          SetTrainingAddCharacter = 46, SetTrainingSelectCharacter = 47, SetTrainingSubmitCharacter = 48,
          SetTrainingSubmitBuddyAndCharacter = 49, SetTrainingSelectTime = 50, SetTrainingStart = 51,
          ReduceTrainingOpenGiveFeed = 52, ReduceTrainingSelectFeed = 53, ReduceTrainingSubmit = 54,
          ReduceTrainingResultClose = 55, ReduceTrainingClose = 56, MinionSkill = 57, TapBreedingInMountMonsterTop = 58,
          TapBreedingLeftMonster = 59, TapBreedingRightMonster = 60, TapBreedingMonster = 61, TapBreedingExecute = 62,
          TapSubmitBreedingExecute = 63, TapNextBreedingResult = 64, TapChangeAbilityInMountMonsterTop = 65,
          TapChangeAbilitySelected = 66, TapChangeAbilityLockAbility = 67, TapChangeAbilityExecute = 68,
          TapSubmitChangeAbilityExecute = 69, SetHatchingAddEgg = 70, SetHatchingSelectEgg = 71,
          SetHatchingSubmitEgg = 72, SetHatchingOpenReduceDialog = 73, SetHatchingConfirmReduce = 74,
          AddHatchingOpenAddHatchingDialog = 75, AddHatchingConfirmAddHatching = 76, FarmToFieldOpenWorldMap = 77,
          FarmToFieldSelectMap = 78, FarmToFieldSelectSafetyArea = 79, FarmToFieldSubmitSafetyArea = 80,
          DepartureQuest = 81, DepartureIconMenuQuest = 82, TapFarmButtonInHomeMenu = 83, SelectFarm1InFarmCounter = 84,
          SubmitFarmInFarmCounter = 85, TapWipe1InFarmTop = 86, SelectMountMonster1InBuddyChange = 87,
          SubmitAssignInBuddyChange = 88, TapGiveFoodButtonInBuddyTop = 89, GiveFood = 90, CloseGiveFood = 91,
          CloseBuddyTop = 92, TapHomeButtonInFarmTop = 93, TapTrainingButtonInFarmTop = 94,
          TapToolsFrame1InTrainingTools = 95, SelectTrainingTool1InMakeTrainingTool = 96, SubmitCreateTraining = 97,
          WaitWhilePlayInTrainingDetail = 98, TapChangeMountMonsterInTrainingDetail = 99, CloseTrainingDetail = 100,
          CloseTrainingTools = 101, HighlightWipe1InFarmTop = 102, TapPassiveSkillTrainingInMountMonsterTop = 103,
          TapTrainingPassiveSkillSlot = 104, TapTrainingCharacter = 105, TapSubmitTrainingCharacter = 106,
          SubmitStartPassiveSkillTraining = 107, TapScoutTargetTab = 108, TapScoutCharacterDetail = 109,
          TapScoutPurchase = 110, TapScoutConfirmOk = 111, OpenBreederMission = 112, ReceiveBreederMission = 113,
          WaitReceiveBreederMission = 114, OpenFreeWalkQuest = 115, OpenFreeWalkQuestLobby = 116,
          OpenFreeWalkQuestLobbyCancelDisable = 117, TapTrainingInMountMonsterTop = 118, TapRecommendTrainig = 119,
          TapPauseMenuInMiniMap = 120, TapPauseMenuReturn = 121, TapPauseMenuReturnConfirm = 122, OpenPcHomeMenu = 123,
          PcHomeMenuToQuest = 124, TapHeaderHome = 125);

/// The member of that name, `None` for any other.
UITutorialStep ParseUITutorialStep(std::string_view name);

} // namespace Velk
