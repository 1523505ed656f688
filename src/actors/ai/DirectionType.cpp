#include "actors/ai/DirectionType.h"

#include "actors/ai/AIController.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"

namespace Velk::AI {

bool DirectionTypeExtensions::TryGetDirection(DirectionType type, Vector3& direction, const Character& owner,
                                              const Handle<Transform>& target, const AIController* ctrl) {
    direction = {};
    const Handle<Transform> self = owner.GetTransform();
    const Vector3 forward = self->Forward();
    const Vector3 right = self->Right();
    const Vector3 position = self->Position();
    switch (type) {
    case DirectionType::Forward:
        direction = forward;
        return true;
    case DirectionType::Back:
        direction = -forward;
        return true;
    case DirectionType::Left:
        direction = -right;
        return true;
    case DirectionType::Right:
        direction = right;
        return true;
    case DirectionType::ForwardLeft:
        direction = forward - right;
        return true;
    case DirectionType::ForwardRight:
        direction = forward + right;
        return true;
    case DirectionType::BackLeft:
        direction = -(forward + right);
        return true;
    case DirectionType::BackRight:
        direction = right - forward;
        return true;
    case DirectionType::Target:
        if (!target) {
            return false;
        }
        direction = target->Position() - position;
        return true;
    case DirectionType::ChaseTarget: {
        const Ptr<Targeting>& targeting = owner.GetTargeting();
        if (!targeting || !targeting->HasTarget()) {
            return false;
        }
        direction = targeting->TargetPoint() - position;
        return true;
    }
    case DirectionType::OppositeMyTarget:
        if (!target) {
            return false;
        }
        direction = position - target->Position();
        return true;
    case DirectionType::InitPosition:
        if (!ctrl || !ctrl->InitialWayPoint) {
            return false;
        }
        direction = ctrl->InitialWayPoint->GetPosition() - position;
        return true;
    case DirectionType::Leader: {
        const ITargetable* leader = ctrl ? ctrl->LeaderTransform() : nullptr;
        if (!leader) {
            return false;
        }
        direction = leader->GetPosition() - position;
        return true;
    }
    default:
        return true;
    }
}

} // namespace Velk::AI
