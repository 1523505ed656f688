#pragma once

namespace Nivora::DataBinding {

/// How a value must relate to a reference: Greater holds when the value is greater than the reference.
VELK_ENUM(ComparativeType, Equal = 0, Greater = 1, Gequal = 2, Less = 3, Lequal = 4, NotEqual = 5);

namespace ComparativeTypeExtention {

/// Texts order by collation, and a missing value is smaller than any reference. Throws when the reference is missing
/// or the two are of different types.
bool CompareTo(ComparativeType self, const Value& reference, const Value& value);

} // namespace ComparativeTypeExtention

} // namespace Nivora::DataBinding
