#include "engine/content/FormerName.h"

namespace Engine {

const TypeInfo* FormerName::Find(std::string_view name, const TypeInfo& base) {
    const auto isThatName = [name](const Value& attribute) {
        return attribute.Is<FormerName>() && attribute.TryGet<FormerName>()->Name == name;
    };
    const TypeInfo* found = nullptr;
    for (const TypeInfo* type : TypeRegistry::DerivedFrom(base)) {
        // A subclass inherits the attribute, but never had the name.
        if (std::ranges::any_of(type->Attributes(), isThatName) && !(found && type->IsA(*found))) {
            found = type;
        }
    }
    return found;
}

} // namespace Engine
