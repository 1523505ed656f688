#pragma once

namespace Nivora::DataBinding {

// Attributes of registered members that only authoring tools read.

/// Names a context and one of its events.
struct ContextEventMethodAttribute {
    std::string ContextName;
    std::string EventName;
};

struct EventNameAttribute {
    std::string Description;
};

struct DescriptionAttribute {
    const std::string& GetDescription() const { return Description; }

    std::string Description;
};

/// The text field holds a property's path.
struct PropertyRefAttribute {};

/// The field is the key of a dictionary asset's rule.
struct DictionaryAssetKeyAttribute {};

/// A type field offers the classes that are one of these.
struct TypeFilterAttribute {
    bool Test(const TypeInfo& targetType) const {
        return targetType.Kind() == TypeKind::Class && (IncludeAbstract || targetType.CanCreate()) &&
               std::ranges::any_of(m_Types, [&](const TypeRef& base) { return targetType.IsA(*base); });
    }

    std::vector<TypeRef> m_Types;
    bool IncludeAbstract = false;
};

/// A type field offers the enumerations.
struct EnumTypeFilterAttribute {
    bool Test(const TypeInfo& targetType) const { return targetType.Kind() == TypeKind::Enum; }
};

} // namespace Nivora::DataBinding
