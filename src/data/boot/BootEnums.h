/*
 * Defines the kinds of pushed notice, of button badge and of master-data table. The numbers are
 * written out because they are not all consecutive, and none of the three lists uses 0.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(SubNotificationType, SideQuestClear = 1, PartyInvite = 2, FriendBreedingInvite = 3, FarmUpdate = 4,
          BreederMissionComplete = 5, QuestTriggerCanClear = 6, OpenFreeWalkQuest = 7);

// Badges are keyed by this type. 11 and 12 are unassigned, so the values cannot serve as a dense
// array index.
VELK_ENUM(BadgeType, HomeQuest = 1, HomeMenu = 2, HomeFreeWalkQuest = 3, HomePresent = 4, HomeFarm = 5,
          HomeBreederMission = 6, QuestTopRankQuest = 7, QuestTopEventQuest = 8, QuestTopCharacterQuest = 9,
          QuestTopRankingQuest = 10, FarmTopCharacter = 13, FarmTopOptionMonster = 14, FarmTopTraining = 15,
          FarmTopFeeding = 16, MenuMonsterIndex = 17, MonsterIndexMountMonster = 18, MonsterIndexOptionMonster = 19,
          MountMonsterTopBreedingInvitation = 20);

// Each kind has a matching field in FixedDataSetModel, in the same order.
VELK_ENUM(FixedDataType, Weapon = 1, Accessory = 2, MountMonster = 3, OptionMonster = 4, Material = 5,
          UtilityTicket = 8, PlayableCharacter = 9, Stamp = 11, QuestOnlyItem = 12, Emblem = 13, MountMonsterEgg = 15,
          FarmBuilding = 16, ItemRecipe = 17, Monster = 19, Character = 20, CharacterProfile = 21, PlayerSkill = 22,
          PlayerTapSkill = 23, PlayerStepSkill = 24, OptionMonsterSkill = 25, PassiveSkill = 26,
          FarmBuildingUpgrade = 27, Hate = 28, Bullet = 29, MasterPartialData = 1001);

} // namespace Velk
