#pragma once

#include "engine/core/Value.h"

namespace Nivora::TypeExtensions {

/// A type's registered attributes, with or without those of its bases.
std::vector<Value> GetCustomAttributesSafe(const TypeInfo& type, bool inherit);
/// Only those of one kind.
std::vector<Value> GetCustomAttributesSafe(const TypeInfo& type, const TypeInfo& attributeType, bool inherit);

} // namespace Nivora::TypeExtensions
