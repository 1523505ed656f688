/*
 * Implements one node that warps a follower to its leader at once, and two that only choose a warp
 * destination. The choosers share the DoTask of their template base: it finds the owner, makes
 * sure a warp module is attached, lets the derived class pick a point and stores that point with
 * its timing in the module. One picks a point on the line from the target through the owner,
 * stopped by obstacles, and the other picks from a fixed list by distance. A pick that returns
 * false fails the task and leaves the module's setting as it was.
 */
#include "actors/ai/tasks/WarpTasks.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/WarpModule.h"
#include "engine/physics/Physics.h"
#include "ingame/flow/InGameManager.h"

namespace Velk::AI {

VELK_REGISTER(WarpToPlayerNodeParam) {
    RegisterBehaviour(type, {"AI/タスク/プレイヤーへワープ", "リーダーの後ろへワープします"});
    VELK_SLOT(AICtrl);
}

void WarpToPlayerNode::DoTask() {
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        ctrl->WarpToPlayer(true, true, false);
    }
    // Succeeds even without a controller, so a sequence goes on whether or not the warp was
    // requested.
    Terminate(State::Success);
}

} // namespace Velk::AI

namespace Velk {

VELK_REGISTER(SelectWarpToRelativePositionNodeParam) {
    AI::RegisterBehaviour(type,
                          {"AI/タスク/相対位置へワープ先設定", "ターゲットから自分への線上の距離をワープ先にします"});
    VELK_SLOT(Owner);
    VELK_SLOT(SelectMethod);
    VELK_SLOT(WarpTime);
    VELK_SLOT(Distance);
    VELK_SLOT(Immediate);
}

VELK_REGISTER(SelectWarpToWorldPositionNodeParam) {
    AI::RegisterBehaviour(type, {"AI/タスク/ワールド位置へワープ先設定", "候補の位置からワープ先を選びます"});
    VELK_SLOT(Owner);
    VELK_SLOT(PositionList);
    VELK_SLOT(SelectMethod);
    VELK_SLOT(WarpTime);
    VELK_SLOT(Immediate);
}

// Shared run of both choosers; it ends in a single call, with success only after a setting was
// handed over.
template <class P>
void SelectWarpNodeBase<P>::DoTask() {
    Character* const owner = m_Owner.Peek(*this);
    if (!owner) {
        this->Terminate(AI::State::Failure);
        return;
    }
    auto& slot = owner->Optional().Warp;
    // The module is attached on first use and then kept, so later choices reuse it. This comes
    // before the choice, so a failed choice can still leave a newly attached module behind.
    if (!slot.IsAttached()) {
        slot.Attach(Make<WarpModule>());
    }
    if (!SelectWarpPoint()) {
        this->Terminate(AI::State::Failure);
        return;
    }
    // The point is read from the member that SelectWarpPoint has just filled, so this call must
    // stay behind the check above.
    slot.Module()->SetWarpSetting(m_WarpPoint, m_WarpTime.Resolve(*this), m_Immediate.Resolve(*this), true);
    this->Terminate(AI::State::Success);
}

// The template's DoTask is defined in this source file, so both versions are instantiated here for
// other files to link against. A further parameter type needs its own line.
template class SelectWarpNodeBase<SelectWarpToRelativePositionNodeParam>;
template class SelectWarpNodeBase<SelectWarpToWorldPositionNodeParam>;

bool SelectWarpToRelativePositionNode::SelectWarpPoint() {
    switch (m_SelectMethod.Resolve(*this)) {
    case SelectWarpToRelativePositionNodeParam::SelectMethodEnum::ChangeDistance:
        return SelectWarpPositionByChangeDistance();
    }
    // A method value outside the enum picks nothing and so fails the task.
    return false;
}

bool SelectWarpToRelativePositionNode::SelectWarpPositionByChangeDistance() {
    const ITargetable* target = AI::AsTargetable(m_Target.Get(*this));
    Character* const owner = m_Owner.Peek(*this);
    if (!target || !owner) {
        return false;
    }
    const Vector3 from = target->GetPosition();
    // Points from the target to the owner, so the owner stays on the side where it already is and
    // only its distance changes.
    const Vector3 dir = (owner->RootTransform()->Position() - from).Normalized();
    const float distance = m_Distance.Resolve(*this);
    Engine::QueryFilter filter;
    filter.layerMask = OBSTACLE_LAYER_MASK;
    filter.hitTriggers = false;
    Vector3 point = from + dir * distance;
    // With owner and target on the same spot there is no direction to cast along; the destination
    // is then the target's own position.
    if (dir.SqrMagnitude() > 0) {
        // The ray starts one unit above the target's position, so that it does not begin in the
        // ground, and reaches only as far as the wanted distance.
        if (const std::optional<Engine::RaycastHit> hit =
                Engine::Physics::Raycast(Ray(from + Vector3{0, 1, 0}, dir), distance, filter)) {
            // Stops short of the obstacle by the margin: with a distance of 10 and a level hit 6
            // away from the target, the destination is 4 away.
            point = hit->point - dir * OBSTACLE_MARGIN;
        }
    }
    // Height is settled last, from the final horizontal place, which also removes the raised start
    // of the ray and any slope in the direction.
    point.y = InGameManager::GetGroundHeight(point);
    m_WarpPoint = point;
    return true;
}

const ITargetable* SelectWarpToWorldPositionNode::Target() {
    return AI::AsTargetable(m_Target.Get(*this));
}

bool SelectWarpToWorldPositionNode::SelectWarpPoint() {
    using Method = SelectWarpToWorldPositionNodeParam::SelectMethodEnum;
    switch (m_SelectMethod.Resolve(*this)) {
    case Method::NearestToOpponent:
        return SelectWarpPositionByNearestToOpponent();
    case Method::SecondNearestToOpponent:
        return SelectWarpPositionBySecondNearestToOpponent();
    case Method::FarthestToOpponent:
        return SelectWarpPositionByFarthestToOpponent();
    case Method::NearestToMe:
        return SelectWarpPositionByNearestToMe();
    }
    return false;
}

// Compares squared distances, which order the points the same way without a square root. The
// strict comparison keeps the earlier of two equally near points. An empty list gives a default
// vector, so the callers reject it first.
Vector3 SelectWarpToWorldPositionNode::GetNearestPosition(const Vector3& position) {
    const std::vector<Vector3>& list = m_PositionList.Resolve(*this);
    Vector3 best = list.empty() ? Vector3{} : list.front();
    float bestSqr = std::numeric_limits<float>::infinity();
    for (const Vector3& candidate : list) {
        if (const float sqr = (candidate - position).SqrMagnitude(); sqr < bestSqr) {
            bestSqr = sqr;
            best = candidate;
        }
    }
    return best;
}

Vector3 SelectWarpToWorldPositionNode::GetFarthestPosition(const Vector3& position) {
    const std::vector<Vector3>& list = m_PositionList.Resolve(*this);
    Vector3 best = list.empty() ? Vector3{} : list.front();
    // Below any squared distance, so the first candidate is taken even when it lies exactly on the
    // position.
    float bestSqr = -1;
    for (const Vector3& candidate : list) {
        if (const float sqr = (candidate - position).SqrMagnitude(); sqr > bestSqr) {
            bestSqr = sqr;
            best = candidate;
        }
    }
    return best;
}

bool SelectWarpToWorldPositionNode::SelectWarpPositionByNearestToOpponent() {
    const ITargetable* target = Target();
    if (!target || m_PositionList.Resolve(*this).empty()) {
        return false;
    }
    m_WarpPoint = GetNearestPosition(target->GetPosition());
    return true;
}

bool SelectWarpToWorldPositionNode::SelectWarpPositionBySecondNearestToOpponent() {
    const ITargetable* target = Target();
    const std::vector<Vector3>& list = m_PositionList.Resolve(*this);
    // A second nearest needs at least two points; a list of one fails instead of falling back to
    // the nearest.
    if (!target || list.size() < 2) {
        return false;
    }
    const Vector3 position = target->GetPosition();
    float bestSqr = std::numeric_limits<float>::infinity();
    float secondSqr = bestSqr;
    Vector3 best;
    Vector3 second;
    for (const Vector3& candidate : list) {
        const float sqr = (candidate - position).SqrMagnitude();
        // A new nearest pushes the old one down to second. For squared distances 9, 4 and 16, the
        // 4 moves the 9 to second, the 16 changes nothing, and the point at 9 is chosen.
        if (sqr < bestSqr) {
            second = best;
            secondSqr = bestSqr;
            best = candidate;
            bestSqr = sqr;
        } else if (sqr < secondSqr) {
            second = candidate;
            secondSqr = sqr;
        }
    }
    m_WarpPoint = second;
    return true;
}

bool SelectWarpToWorldPositionNode::SelectWarpPositionByFarthestToOpponent() {
    const ITargetable* target = Target();
    if (!target || m_PositionList.Resolve(*this).empty()) {
        return false;
    }
    m_WarpPoint = GetFarthestPosition(target->GetPosition());
    return true;
}

bool SelectWarpToWorldPositionNode::SelectWarpPositionByNearestToMe() {
    // Measures from the owner and needs no target, so this method works while the AI has none.
    Character* const owner = m_Owner.Peek(*this);
    if (!owner || m_PositionList.Resolve(*this).empty()) {
        return false;
    }
    m_WarpPoint = GetNearestPosition(owner->RootTransform()->Position());
    return true;
}

} // namespace Velk
