/*
 * Throws the failures of Ptr and Weak, out of line from their templates.
 */
#include "engine/core/Ptr.h"

#include "engine/core/TypeInfo.h"

namespace Engine::Detail {

void ThrowAbsent() {
    throw NullReferenceException("The reference is absent");
}

// Reached from a Weak that still holds a lifeline whose target is null.
void ThrowDestroyed() {
    throw NullReferenceException("The object has been destroyed");
}

void ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastException(object.GetTypeInfo().FullName() + " is not a " + TypeRegistry::Of(wanted).FullName());
}

} // namespace Engine::Detail
