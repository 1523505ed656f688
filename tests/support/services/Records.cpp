/*
 * Puts small hand-made records into the registry, so that tests can have skills and a current user
 * without a server.
 */
#include "support/services/Records.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

using namespace Velk;

void StoreTapCombo(int32_t mountType, std::initializer_list<int32_t> attackIds) {
    int32_t no = 0;
    for (const int32_t attackId : attackIds) {
        ++no;
        // Mount type 2 gives its first skill the id 52000001 and that skill's status 520000011.
        // Counting from 1 keeps the ids of one combo apart, and the millions keep mount types
        // apart.
        const int32_t skillId = mountType * 1000000 + 50000000 + no;
        Store<PlayerSkillModel>(Format(R"({{"PlayerSkillId": {0}, "Statuses": [{{"PlayerSkillStatusId": {1},
                                       "PlayerSkillId": {0}, "AttackId": {2}}}]}})",
                                       skillId, skillId * 10 + 1, attackId));
        Store<PlayerTapSkillModel>(
            Format(R"({{"PlayerTapSkillId": {0}, "PlayerSkillId": {0}, "MountType": {1}, "No": {2}}})", skillId,
                   mountType, no));
    }
}

void SignIn(const std::string& userId) {
    if (!UserManager::IsValid()) {
        SceneObject::Create("UserManager")->AddComponent<UserManager>();
    }
    UserManager::I()->My()->SetUserId(userId);
    // The bare record is stored only where none is found, so a fuller one from a registration is
    // not replaced.
    if (!UserManager::HasMy()) {
        const auto attribute = Make<UserAttributeModel>();
        attribute->UserId = userId;
        attribute->UpdateDatabase();
    }
}

} // namespace Testing
