/*
 * Finds a parameter class's entry from the newest registration backwards, so that of two entries
 * for one class the later is returned.
 */
#include "framework/visualscripting/ElementsCache.h"

namespace Nivora::VisualScripting {

const ElementsCache::Entry& ElementsCache::Get(const TypeInfo& parameterType) const {
    const auto found = std::ranges::find(m_Entries.rbegin(), m_Entries.rend(), TypeRef(parameterType), &Entry::Type);
    if (found == m_Entries.rend()) {
        throw KeyNotFoundException(parameterType.FullName() + " is not a registered element");
    }
    return *found;
}

} // namespace Nivora::VisualScripting
