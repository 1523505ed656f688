#include "framework/scenario/Common.h"

namespace Nivora::Scenario::Common {

bool IsKnownType(std::uint8_t tag) {
    // Asked before every value: a switch, not a look through the enumeration's members.
    switch (static_cast<Type>(tag)) {
    case Type::Null:
    case Type::Int:
    case Type::Float:
    case Type::True:
    case Type::False:
    case Type::Array:
    case Type::Object:
    case Type::String:
    case Type::StringRef:
    case Type::WrappedObject:
        return true;
    default:
        return false;
    }
}

std::string TypeName(std::uint8_t tag) {
    return EnumName(static_cast<Type>(tag));
}

} // namespace Nivora::Scenario::Common
