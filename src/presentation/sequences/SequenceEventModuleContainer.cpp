/*
 * Claims a module's type in the cache before the attach templates touch the character.
 */
#include "presentation/sequences/SequenceEventModuleContainer.h"

#include "engine/core/format/Format.h"

namespace Velk {

void SequenceEventModuleContainer::Enter(const std::type_info& type, const Ptr<Object>& module) {
    // A failed emplace keeps the earlier module.
    if (!m_Modules.emplace(type, module).second)
        throw ArgumentException(Format("A module of type {0} is entered already", TypeRegistry::Of(type).Name()));
}

} // namespace Velk
