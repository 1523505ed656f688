/*
 * Defines the numbered kinds and subtypes that the item records use.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

// Numbers are written out and 22 and 25 are unassigned, so a new kind must not renumber the
// others.
VELK_ENUM(GeneralItemType, Undefined = 0, Weapon = 1, Accessory = 2, CharacterExp = 3, Money = 4, Gold = 5,
          MountMonster = 6, OptionMonster = 7, GachaTicket = 8, DevilStone = 9, Material = 10, LimitBreakMaterial = 11,
          UpgradeMaterial = 12, UtilityTicket = 13, DungeonTicket = 14, PlayableCharacter = 15, Stamp = 16,
          EventPoint = 17, Gift = 18, QuestOnlyItem = 19, Emblem = 20, TradeTicket = 21, FarmBuilding = 23,
          MountMonsterEgg = 24, ItemRecipe = 26, FreeWalkPoint = 27);

VELK_ENUM(MaterialBackgroundImageType, Default = 0, Stone = 1, LargeStone = 2);

// Numbered differently from GeneralItemType (Weapon is 2 here, 1 there), so never cast between
// them.
VELK_ENUM(LimitBreakMaterialType, Character = 1, Weapon = 2, Accessory = 3, MountMonster = 4, OptionMonster = 5);

VELK_ENUM(DevilStoneSize, Small = 1, Big = 2);

VELK_ENUM(UtilityTicketType, Revive = 0, DungeonCoolTimeReduction = 1, BossDropBonus = 2);

} // namespace Velk
