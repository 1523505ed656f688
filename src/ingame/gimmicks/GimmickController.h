#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "framework/core/Locker.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

namespace Velk {

class Character;
class DeadMountMonsterGimmickObject;
struct DropItemModel;

/// Owns the gimmicks of the loaded map.
class GimmickController : public Object {
public:
    /// Makes the merge point that a defeated mount monster's body becomes.
    Handle<DeadMountMonsterGimmickObject> CreateMergeGimmickObject(const Handle<Character>& /*character*/,
                                                                   int32_t /*mapEnemyId*/, bool /*isSuccess*/,
                                                                   const Ptr<DropItemModel>& /*mergeDropItem*/) {
        VELK_PENDING("GimmickController::CreateMergeGimmickObject");
        return nullptr;
    }
    /// A merge point for the map enemy is coming.
    void NotifyScheduleMergeMapEnemyId(int32_t /*mapEnemyId*/) {
        VELK_PENDING("GimmickController::NotifyScheduleMergeMapEnemyId");
    }

    /// Pauses every interactive gimmick until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() {
        VELK_PENDING("GimmickController::HandledLock");
        return nullptr;
    }

    /// Loads the templates of the dynamic gimmicks that attacks set up, and hands over their holders.
    Routine LoadDynamicGimmick(std::vector<DynamicGimmickType> /*types*/,
                               Action<std::vector<Ptr<AssetHolderBase>>> /*onLoaded*/) {
        VELK_PENDING("GimmickController::LoadDynamicGimmick");
        return {};
    }
};

} // namespace Velk
