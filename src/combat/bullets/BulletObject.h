#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class BulletData;
class BulletStatus;

/// A fired bullet in flight: its definition, the status it carries and its attack volume.
class BulletObject : public Component {
public:
    /// The shot's status; none before the bullet is shot.
    Ptr<BulletStatus> Status() const {
        VELK_PENDING("BulletObject::Status");
        return nullptr;
    }
    /// The bullet's definition.
    Ptr<BulletData> Data() const {
        VELK_PENDING("BulletObject::Data");
        return nullptr;
    }
    /// An opposing attack cancelled the bullet: it ends at its next update.
    void OnHitAttackCollider(const Handle<Collider>& /*collider*/) {
        VELK_PENDING("BulletObject::OnHitAttackCollider");
    }
};

} // namespace Velk
