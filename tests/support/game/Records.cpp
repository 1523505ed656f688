/*
 * Signs a user in on the one UserManager, which it creates if there is none yet.
 */
#include "support/game/Records.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

using namespace Velk;

void SignIn(const std::string& userId) {
    if (!UserManager::IsValid()) {
        SceneObject::Create("UserManager")->AddComponent<UserManager>();
    }
    UserManager::I()->My()->SetUserId(userId);
    // Asked after the id is set, and an attribute is written only if none is found.
    if (!UserManager::HasMy()) {
        const auto attribute = Make<UserAttributeModel>();
        attribute->UserId = userId;
        attribute->UpdateDatabase();
    }
}

} // namespace Testing
