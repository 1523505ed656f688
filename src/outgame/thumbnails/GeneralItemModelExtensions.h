#pragma once

#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/items/ItemEnums.h"
#include "data/monsters/MonsterEnums.h"

#include <ranges>

namespace Velk {

struct GeneralItemModel;

/// What any general item is called and how it is described, by its kind: master records for most, texts for the
/// currencies. Empty for a kind that has neither, or when the registry lacks the record.
namespace GeneralItemModelExtensions {

std::string GetName(const GeneralItemModel& item);
std::string GetDescription(const GeneralItemModel& item);

/// What `Possession` answers for a kind whose owned amount is not counted: orbs, tickets, units and the rest.
inline constexpr int64_t NOT_COUNTED = -1;

/// How many of the item the user owns: money and experience from the user's attribute, materials from the user's
/// tables, equipment as the current user's active records of its master; 0 of those without a user, and
/// `NOT_COUNTED` for every other kind.
int64_t Possession(const GeneralItemModel& item);

/// A mount monster's by its mount type, a weapon's own; none for anything else.
WeaponType GetWeaponType(const GeneralItemModel& item);
/// A companion's role; the attacker's for anything else.
OptionMonsterRole GetOptionMonsterRole(const GeneralItemModel& item);
/// The icon of the item by its kind; empty for a kind without one, or when the registry lacks the record.
AssetPath::AssetPathData GetAssetPathData(const GeneralItemModel& item);

/// Whether any item of the array is of that kind.
bool Any(const std::vector<Ptr<GeneralItemModel>>& items, GeneralItemType type);
/// The items of the array of that kind, in its order, read as they are walked.
template <class Items>
auto Get(const Items& items, GeneralItemType type) {
    return items | std::views::filter([type](const auto& item) { return item && item->Type == type; });
}

} // namespace GeneralItemModelExtensions
} // namespace Velk
