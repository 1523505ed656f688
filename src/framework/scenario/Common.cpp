#include "framework/scenario/Common.h"

namespace Nivora::Scenario::Common {

bool IsKnownType(std::uint8_t tag) {
    return IsDefined(static_cast<Type>(tag));
}

std::string TypeName(std::uint8_t tag) {
    return EnumName(static_cast<Type>(tag));
}

} // namespace Nivora::Scenario::Common
