#pragma once

#include "combat/bullets/BulletObject.h"
#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;

/// The markers at the screen's edge that point to enemies and bullets coming from out of view.
class UIEnemyAlert : public Component {
public:
    /// A marker follows the bullet until it ends; nothing when one already does.
    void SetBullet(const Handle<BulletObject>& /*bullet*/) { VELK_PENDING("UIEnemyAlert::SetBullet"); }
    /// The local player character whose attackers are shown.
    void SetCurrentCharacter(const Handle<Character>& /*character*/) {
        VELK_PENDING("UIEnemyAlert::SetCurrentCharacter");
    }

private:
    VELK_REFLECT(UIEnemyAlert);
};

} // namespace Velk
