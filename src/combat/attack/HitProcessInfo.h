#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Velk {

class AttackData;
class Character;

/// One hit as the hit handler hands it to the damage pipeline.
struct HitProcessInfo {
    Ptr<AttackData> GetAttackData() const {
        VELK_PENDING("HitProcessInfo::GetAttackData");
        return nullptr;
    }
    Vector3 GetHitEffectPosition() const { return impactPoint; }
    bool IsBlowAttack() const {
        VELK_PENDING("HitProcessInfo::IsBlowAttack");
        return false;
    }

    Handle<Character> attacker;
    Handle<Character> target;
    Vector3 impactPoint;
    Vector3 colliderPosition;
};

} // namespace Velk
