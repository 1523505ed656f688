/*
 * Finds ways between fixed nodes whose tables name, for each end node, the neighbour to go to
 * next. CreateLinkedRoute follows the tables at once and copies the way into a linked route, while
 * WayPointNavigationGraph follows them step by step towards a target that may move. That walk
 * needs Initialize, then Start, then repeated NextPoint calls.
 */
#include "actors/ai/routes/StaticRouteInfo.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AITarget.h"
#include "app/utility/diagnostics/VelkLog.h"

namespace Velk::AI {

VELK_REGISTER(WayNode) {
    VELK_FIELDS(m_RouteTable, m_RouteCostTable, m_Index, m_Cost);
}

Vector3 WayNode::Position() const {
    return GetTransform()->Position();
}

Handle<WayNode> WayNode::Next(int32_t targetNodeIndex) const {
    return targetNodeIndex >= 0 && targetNodeIndex < static_cast<int32_t>(m_RouteTable.size())
               ? m_RouteTable[targetNodeIndex]
               : nullptr;
}

// Empty entries and nodes a step or more above or below are passed over, so the answer can be
// null. On a tie the later node wins.
Handle<WayNode> StaticRouteInfo::GetNearestNode(const Vector3& position) const {
    Handle<WayNode> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Handle<WayNode>& node : m_Nodes) {
        if (!node) {
            continue;
        }
        const Vector3 at = node->Position();
        if (std::abs(at.y - position.y) >= AIController::STEP_SIZE) {
            continue;
        }
        const float distance = (at - position).SqrMagnitude();
        if (distance <= best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

// From node 0 to node 2, entry 2 of node 0's table may give node 1, whose entry 2 gives node 2:
// all three are pushed and the answer is true. On false, routeInfo is still a new route, perhaps
// empty or partly filled.
bool StaticRouteInfo::CreateLinkedRoute(const Vector3& start, const Vector3& end, Ptr<LinkedRouteInfo>& routeInfo,
                                        Handle<WayNode>& endNode) const {
    routeInfo = Make<LinkedRouteInfo>(Size());
    endNode = GetNearestNode(end);
    Handle<WayNode> node = GetNearestNode(start);
    if (!IsValid() || !node || !endNode) {
        return false;
    }
    // A table that leads in a circle cannot reach the end: no walk is longer than the nodes.
    for (int32_t steps = 0; node && steps <= Size(); ++steps) {
        routeInfo->Push(node->Position(), node->m_Cost);
        if (node->Index() == endNode->Index()) {
            return true;
        }
        node = node->Next(endNode->Index());
    }
    return false;
}

void WayPointNavigationGraph::Initialize(const Ptr<StaticRouteInfo>& info, ITargetable* target) {
    m_Info = info;
    m_Target = ToTargetRef(target);
}

// True does not promise a node near the start or the target; without one near the start, NextPoint
// answers Failure.
bool WayPointNavigationGraph::Start(const Vector3& start) {
    const ITargetable* target = AsTargetable(m_Target);
    if (!target || !m_Info || !m_Info->IsValid()) {
        return false;
    }
    m_IsStarted = true;
    UpdateRoute(start, target->GetPosition(), true);
    return true;
}

// With no node near the end, the earlier end node stays. Only Start asks for the current node too:
// looking it up on each step could pull the walk off the way its tables give.
void WayPointNavigationGraph::UpdateRoute(const Vector3& now, const Vector3& end, bool isCurrentUpdate) {
    const Handle<WayNode> nearestEnd = m_Info ? m_Info->GetNearestNode(end) : nullptr;
    if (!nearestEnd) {
        return;
    }
    if (!m_EndNode || m_EndNode->Index() != nearestEnd->Index()) {
        m_EndNode = nearestEnd;
    }
    if (isCurrentUpdate) {
        m_CurrentNode = m_Info->GetNearestNode(now);
    }
}

NextPointResult WayPointNavigationGraph::NextPoint(float sqrRad, const Vector3& now, Vector3& point) {
    if (!m_IsStarted || !m_Info || !m_Info->IsValid() || !m_CurrentNode) {
        point = {};
        return NextPointResult::Failure;
    }
    if (const ITargetable* target = AsTargetable(m_Target)) {
        UpdateRoute(now, target->GetPosition(), false);
    }
    point = m_CurrentNode->Position();
    if (!m_EndNode) {
        VelkLog::AI().Warning("[NavigationGraph] 始点または終点がnullになったので終了しました");
        return NextPointResult::Failure;
    }
    if ((now - point).SqrMagnitude() < sqrRad) {
        // The end was brought up to date above, so this step already heads for the target's latest
        // node. Goal comes from an empty table entry, so the end node must have none for its own
        // index.
        const Handle<WayNode> next = m_CurrentNode->Next(m_EndNode->Index());
        if (!next) {
            return NextPointResult::Goal;
        }
        m_CurrentNode = next;
    }
    return NextPointResult::Continue;
}

void WayPointNavigationGraph::Reset() {
    m_IsStarted = false;
    m_CurrentNode = nullptr;
    m_EndNode = nullptr;
    m_Info = nullptr;
}

} // namespace Velk::AI
