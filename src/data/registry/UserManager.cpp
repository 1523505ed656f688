/*
 * Derives the login state from the attribute record, so the id reads as empty until that record
 * carries a user id.
 */
#include "data/registry/UserManager.h"

#include "data/account/UserAttributeModel.h"
#include "engine/core/TypeRegistry.h"

namespace Velk {

VELK_REGISTER(UserManager) {}

bool UserManager::HasMy() {
    const auto attribute = IsValid() ? I()->My()->Attribute() : nullptr;
    return attribute && !attribute->UserId.empty();
}

std::string UserManager::GetMyUserId() {
    return HasMy() ? I()->My()->UserId() : "";
}

} // namespace Velk
