#pragma once

#include "engine/math/Vector3.h"

namespace Velk::AI {

/// A node of a route.
class INode {
public:
    virtual ~INode() = default;
    virtual int32_t Index() const = 0;
    virtual int32_t Cost() const = 0;
    virtual Vector3 Position() const = 0;
};

/// A point of a linked route, reused from its route's pool once it has left the route.
class LinkedNode final : public Object, public INode {
public:
    int32_t Index() const override { return m_Index; }
    int32_t Cost() const override { return m_Cost; }
    Vector3 Position() const override { return m_Position; }

    Ptr<LinkedNode> Next;
    Weak<LinkedNode> Prev;
    int32_t m_Index = 0;
    int32_t m_Cost = 0;
    Vector3 m_Position;
};

/// A chain of positions, oldest first, with a fixed pool of nodes: once it has filled it keeps the newest ones.
class LinkedRouteInfo final : public Object {
public:
    explicit LinkedRouteInfo(int32_t cacheSize);
    ~LinkedRouteInfo() override;

    void Push(const Vector3& position, int32_t cost);
    /// Drops the oldest node; false when the route was empty or is now.
    bool Shift();
    void Reset();
    const Ptr<LinkedNode>& GetFirst() const { return m_FirstNode; }
    const Ptr<LinkedNode>& GetLast() const { return m_LastNode; }
    bool IsValid() const { return static_cast<bool>(m_FirstNode); }
    /// The nearest node less than a step above or below the position; on a tie the newer one.
    Ptr<LinkedNode> GetNearestNode(const Vector3& position) const;
    int32_t Count() const;

private:
    Ptr<LinkedNode> m_FirstNode;
    Ptr<LinkedNode> m_LastNode;
    std::vector<Ptr<LinkedNode>> m_CacheNodes;
};

VELK_ENUM(NextPointResult, Continue = 0, Goal = 1, Failure = 2);

/// A walk along a route, a point at a time.
class INavigationGraph {
public:
    virtual ~INavigationGraph() = default;
    virtual bool IsStarted() const = 0;
    virtual bool Start(const Vector3& start) = 0;
    virtual NextPointResult NextPoint(float sqrRad, const Vector3& now, Vector3& point) = 0;
    virtual void Reset() = 0;
};

/// A walk along a linked route towards its newest point, from the node nearest to the start.
class LinkedNavigationGraph final : public Object, public INavigationGraph {
public:
    void Initialize(const Ptr<LinkedRouteInfo>& info) { m_Info = info; }
    bool IsStarted() const override { return m_IsStarted; }
    bool Start(const Vector3& start) override;
    NextPointResult NextPoint(float sqrRad, const Vector3& now, Vector3& point) override;
    void Reset() override;

private:
    Ptr<LinkedRouteInfo> m_Info;
    Ptr<LinkedNode> m_CurrentNode;
    bool m_IsStarted = false;
};

} // namespace Velk::AI
