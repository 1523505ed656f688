/*
 * Turns a direction type into a vector seen from the owner. The fixed types combine the forward
 * and right axes of its transform; the others subtract two positions, taken from the passed
 * target, the owner's targeting or the controller. Lengths therefore differ by type, and a
 * position difference carries the distance with it.
 */
#include "actors/ai/DirectionType.h"

#include "actors/ai/AIController.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"

namespace Velk::AI {

bool DirectionTypeExtensions::TryGetDirection(DirectionType type, Vector3& direction, const Character& owner,
                                              const Handle<Transform>& target, const AIController* ctrl) {
    // Cleared before any early return, so a caller that gets false finds zero and not its earlier
    // value.
    direction = {};
    // Each type reads only what it needs of the owner's transform: a view casts its rays by these on every update.
    const Handle<Transform>& self = owner.RootTransform();
    switch (type) {
    case DirectionType::Forward:
        direction = self->Forward();
        return true;
    case DirectionType::Back:
        direction = -self->Forward();
        return true;
    case DirectionType::Left:
        direction = -self->Right();
        return true;
    case DirectionType::Right:
        direction = self->Right();
        return true;
    case DirectionType::ForwardLeft:
        // With forward (0, 0, 1) and right (1, 0, 0) this gives (-1, 0, 1), about 1.41 long.
        direction = self->Forward() - self->Right();
        return true;
    case DirectionType::ForwardRight:
        direction = self->Forward() + self->Right();
        return true;
    case DirectionType::BackLeft:
        direction = -(self->Forward() + self->Right());
        return true;
    case DirectionType::BackRight:
        direction = self->Right() - self->Forward();
        return true;
    case DirectionType::Target:
        if (!target) {
            return false;
        }
        direction = target->Position() - self->Position();
        return true;
    case DirectionType::ChaseTarget: {
        // Asks the owner's own Targeting and ignores `target`, so this type can succeed when no
        // target was passed.
        const Ptr<Targeting>& targeting = owner.GetTargeting();
        if (!targeting || !targeting->HasTarget()) {
            return false;
        }
        direction = targeting->TargetPoint() - self->Position();
        return true;
    }
    case DirectionType::OppositeMyTarget:
        if (!target) {
            return false;
        }
        // Operands are swapped against Target, so the vector leads away: owner at x = 2 and target
        // at x = 5 give -3.
        direction = self->Position() - target->Position();
        return true;
    case DirectionType::InitPosition:
        if (!ctrl || !ctrl->InitialWayPoint) {
            return false;
        }
        direction = ctrl->InitialWayPoint->GetPosition() - self->Position();
        return true;
    case DirectionType::Leader: {
        const ITargetable* leader = ctrl ? ctrl->LeaderTransform() : nullptr;
        if (!leader) {
            return false;
        }
        direction = leader->GetPosition() - self->Position();
        return true;
    }
    default:
        // None and unknown values succeed with the zero vector, so true does not promise a length
        // above 0.
        return true;
    }
}

} // namespace Velk::AI
