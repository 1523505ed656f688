#pragma once

#include "data/items/ItemEnums.h"

namespace Velk {

struct GeneralItemModel;

/// What any general item is called and how it is described, by its kind: master records for most, texts for the
/// currencies. Empty for a kind that has neither, or when the registry lacks the record.
namespace GeneralItemModelExtensions {

std::string GetName(const GeneralItemModel& item);
std::string GetDescription(const GeneralItemModel& item);

/// Whether any item of the array is of that kind.
bool Any(const std::vector<Ptr<GeneralItemModel>>& items, GeneralItemType type);

} // namespace GeneralItemModelExtensions
} // namespace Velk
