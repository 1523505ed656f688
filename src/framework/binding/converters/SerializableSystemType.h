#pragma once

namespace Nivora::DataBinding {

/// A type that content names, and that is looked up only when asked for: {"name": "Velk.RowViewModel"}.
class SerializableSystemType {
public:
    SerializableSystemType() = default;
    SerializableSystemType(const TypeInfo& type) : m_Name(type.FullName()), m_Resolved(type) {}

    const std::string& Name() const { return m_Name; }
    /// None when the name is empty or unknown.
    TypeRef SystemType() const;

private:
    VELK_REFLECT(SerializableSystemType);

    std::string m_Name;
    mutable TypeRef m_Resolved;
};

} // namespace Nivora::DataBinding
