/*
 * Fixes the numbers behind the shop and gacha choices; apart from the reveal kinds, they start at
 * 1, leaving zero unnamed.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(ProductionType, Normal = 0, Confirm = 1, Promotion = 2);

VELK_ENUM(GachaCostType, Gold = 1, PaidGold = 2, Ticket = 3, FriendPoint = 4, Money = 5);

VELK_ENUM(GachaType, Gold = 1, Friend = 2, Tutorial = 3);

VELK_ENUM(CharacterShopItemLabel, FreeRarity4 = 1, Package = 2, Rarity4 = 3, Rarity3 = 4, Rarity2 = 5);

} // namespace Velk
