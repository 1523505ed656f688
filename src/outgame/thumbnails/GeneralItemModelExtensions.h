#pragma once

#include "data/items/ItemEnums.h"

namespace Velk {

struct GeneralItemModel;

/// What any general item is called and how it is described, by its kind: master records for most, texts for the
/// currencies. Empty for a kind that has neither, or when the registry lacks the record.
namespace GeneralItemModelExtensions {

std::string GetName(const GeneralItemModel& item);
std::string GetDescription(const GeneralItemModel& item);

/// How many of the item the user owns: the currencies and experience from the user's attribute, materials and tickets
/// from the user's tables; 0 for the other kinds and without a user.
int64_t Possession(const GeneralItemModel& item);

/// Whether any item of the array is of that kind.
bool Any(const std::vector<Ptr<GeneralItemModel>>& items, GeneralItemType type);

} // namespace GeneralItemModelExtensions
} // namespace Velk
