/*
 * Copies a type's registered attributes into a new list that the caller may change freely. The
 * filtered form builds on the unfiltered one, then erases what does not match.
 */
#include "framework/core/TypeExtensions.h"

namespace Nivora::TypeExtensions {

std::vector<Value> GetCustomAttributesSafe(const TypeInfo& type, bool inherit) {
    std::span<const Value> attributes = type.Attributes();
    // Cuts each base's share off the tail: 5 attributes with bases holding 2 and 1 shrink to 3,
    // then to the first 2.
    if (!inherit) {
        // The type's own come first.
        for (const TypeInfo* base : type.Bases())
            attributes = attributes.first(attributes.size() - base->Attributes().size());
    }
    return std::vector<Value>(attributes.begin(), attributes.end());
}

std::vector<Value> GetCustomAttributesSafe(const TypeInfo& type, const TypeInfo& attributeType, bool inherit) {
    std::vector<Value> attributes = GetCustomAttributesSafe(type, inherit);
    std::erase_if(attributes, [&](const Value& attribute) { return !attribute.Type()->IsA(attributeType); });
    return attributes;
}

} // namespace Nivora::TypeExtensions
