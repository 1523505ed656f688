#include "framework/binding/converters/SerializableSystemType.h"

namespace Nivora::DataBinding {

VELK_REGISTER(SerializableSystemType) {
    VELK_FIELDS(m_Name);
}

TypeRef SerializableSystemType::SystemType() const {
    if (!m_Resolved || m_Resolved->FullName() != m_Name) {
        const TypeInfo* found = m_Name.empty() ? nullptr : TypeRegistry::Find(m_Name);
        m_Resolved = found ? TypeRef(*found) : TypeRef();
    }
    return m_Resolved;
}

} // namespace Nivora::DataBinding
