#pragma once

#include "engine/core/Enum.h"

namespace Nivora::Scenario::Common {

/// The tag that begins every value of a packed script, one unsigned byte. 6 to 9 and above 14 are not used.
VELK_ENUM_OF(Type, std::uint8_t, Null = 1, Int = 2, Float = 3, True = 4, False = 5, Array = 10, Object = 11,
             String = 12, StringRef = 13, WrappedObject = 14);

/// Whether the byte is one of the tags above.
bool IsKnownType(std::uint8_t tag);
/// "Int" for 2; the number itself for a byte that is no tag.
std::string TypeName(std::uint8_t tag);

} // namespace Nivora::Scenario::Common
