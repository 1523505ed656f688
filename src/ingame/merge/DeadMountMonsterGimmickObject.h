#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class Character;
struct DropItemModel;
class MergeMountMonsterSequenceData;

/// The merge point that a defeated mount monster leaves on the map.
class DeadMountMonsterGimmickObject : public Component {
public:
    /// Takes the monster that lies here, whether its merge succeeds, and what it gives.
    void Initialize(int32_t /*mapEnemyId*/, bool /*isSuccess*/, const Ptr<DropItemModel>& /*dropItem*/,
                    const Handle<Character>& /*monster*/, const Ptr<MergeMountMonsterSequenceData>& /*sequence*/) {
        VELK_PENDING("DeadMountMonsterGimmickObject::Initialize");
    }
    int32_t MapEnemyId() const {
        VELK_PENDING("DeadMountMonsterGimmickObject::MapEnemyId");
        return 0;
    }
    /// The merge that made it succeeded, so the player can merge with it.
    bool IsSuccess() const {
        VELK_PENDING("DeadMountMonsterGimmickObject::IsSuccess");
        return false;
    }
    /// Its merge has begun, or is over.
    bool IsStartedMerge() const {
        VELK_PENDING("DeadMountMonsterGimmickObject::IsStartedMerge");
        return false;
    }
    /// Lets the player reach it.
    void ActivateCollider() { VELK_PENDING("DeadMountMonsterGimmickObject::ActivateCollider"); }
    /// Raised when the player has merged with it or it has run out.
    Action<> onFinished;
    Action<> onDestroyEvent;
};

} // namespace Velk
