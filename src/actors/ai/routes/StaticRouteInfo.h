#pragma once

#include "actors/ai/routes/LinkedRouteInfo.h"
#include "engine/scene/Component.h"

namespace Velk {
class ITargetable;
}

namespace Velk::AI {

/// A way node placed in a dungeon part, with the next hop toward every other node of its part.
class WayNode final : public Component, public INode {
public:
    int32_t Index() const override { return m_Index; }
    int32_t Cost() const override { return m_Cost; }
    Vector3 Position() const override;
    /// The next node toward the node of that index; none outside the table.
    Handle<WayNode> Next(int32_t targetNodeIndex) const;

    std::vector<Handle<WayNode>> m_RouteTable;
    std::vector<int32_t> m_RouteCostTable;
    int32_t m_Index = -1;
    int32_t m_Cost = 0;

private:
    VELK_REFLECT(WayNode);
};

/// The way nodes of a dungeon part.
class StaticRouteInfo final : public Object {
public:
    explicit StaticRouteInfo(std::vector<Handle<WayNode>> nodes) : m_Nodes(std::move(nodes)) {}

    int32_t Size() const { return static_cast<int32_t>(m_Nodes.size()); }
    bool IsValid() const { return Size() > 0; }
    /// The nearest node less than a step above or below; on a tie the later one.
    Handle<WayNode> GetNearestNode(const Vector3& position) const;
    /// Copies the way from the node nearest to the start to the one nearest to the end into a linked route.
    bool CreateLinkedRoute(const Vector3& start, const Vector3& end, Ptr<LinkedRouteInfo>& routeInfo,
                           Handle<WayNode>& endNode) const;

private:
    std::vector<Handle<WayNode>> m_Nodes;
};

/// A walk over way nodes toward the node nearest to a target, which it follows as it moves.
class WayPointNavigationGraph final : public Object, public INavigationGraph {
public:
    void Initialize(const Ptr<StaticRouteInfo>& info, ITargetable* target);
    bool IsStarted() const override { return m_IsStarted; }
    bool Start(const Vector3& start) override;
    NextPointResult NextPoint(float sqrRad, const Vector3& now, Vector3& point) override;
    void Reset() override;
    void UpdateRoute(const Vector3& now, const Vector3& end, bool isCurrentUpdate);

private:
    Ptr<StaticRouteInfo> m_Info;
    Handle<WayNode> m_CurrentNode;
    Handle<WayNode> m_EndNode;
    Weak<Object> m_Target;
    bool m_IsStarted = false;
};

} // namespace Velk::AI
