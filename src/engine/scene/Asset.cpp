/*
 * Registers Asset without fields and prints it as its name, then its type in brackets.
 */
#include "engine/scene/Asset.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

VELK_REGISTER(Asset) {}

std::string Asset::ToString() const {
    return m_Name + " (" + GetTypeInfo().Name() + ")";
}

} // namespace Engine
