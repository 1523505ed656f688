/*
 * Keeps a trail of positions in a doubly linked chain fed from a fixed pool, and walks it from old
 * to new. Push takes a node from the pool and Shift gives the oldest back, so no node is made
 * after construction. A walk needs Initialize, then Start, then repeated NextPoint calls.
 */
#include "actors/ai/routes/LinkedRouteInfo.h"

#include "actors/ai/AIController.h"

namespace Velk::AI {

LinkedRouteInfo::LinkedRouteInfo(int32_t cacheSize) {
    m_CacheNodes.reserve(std::max(0, cacheSize));
    for (int32_t i = 1; i <= cacheSize; ++i) {
        const auto node = Make<LinkedNode>();
        node->m_Index = i;
        m_CacheNodes.push_back(node);
    }
}

LinkedRouteInfo::~LinkedRouteInfo() {
    // Unlink the chain, whose forward links own the nodes.
    Reset();
}

// With a pool of 3, the third push empties it, so Shift drops the first position and two remain,
// with one node free for the next push. A pool made with a size of zero or less ignores pushes.
void LinkedRouteInfo::Push(const Vector3& position, int32_t cost) {
    if (m_CacheNodes.empty()) {
        return;
    }
    const Ptr<LinkedNode> node = m_CacheNodes.back();
    m_CacheNodes.pop_back();
    node->m_Position = position;
    node->m_Cost = cost;
    if (!m_FirstNode) {
        m_FirstNode = node;
        m_LastNode = node;
        return;
    }
    node->Prev = m_LastNode;
    m_LastNode->Next = node;
    m_LastNode = node;
    if (m_CacheNodes.empty()) {
        Shift();
    }
}

bool LinkedRouteInfo::Shift() {
    if (!m_FirstNode) {
        return false;
    }
    const Ptr<LinkedNode> first = m_FirstNode;
    // The next node is held before the link is cut, because that link owns it. Both links are
    // cleared since Push relies on pooled nodes having no Next.
    if (const Ptr<LinkedNode> next = first->Next) {
        first->Next = nullptr;
        first->Prev = nullptr;
        next->Prev = nullptr;
        m_FirstNode = next;
        m_CacheNodes.push_back(first);
        return true;
    }
    m_FirstNode = nullptr;
    m_LastNode = nullptr;
    m_CacheNodes.push_back(first);
    return false;
}

void LinkedRouteInfo::Reset() {
    while (Shift()) {
    }
}

int32_t LinkedRouteInfo::Count() const {
    int32_t count = 0;
    for (const LinkedNode* node = m_FirstNode.Get(); node; node = node->Next.Get()) {
        ++count;
    }
    return count;
}

Ptr<LinkedNode> LinkedRouteInfo::GetNearestNode(const Vector3& position) const {
    Ptr<LinkedNode> nearest;
    float best = std::numeric_limits<float>::max();
    for (LinkedNode* node = m_FirstNode.Get(); node; node = node->Next.Get()) {
        if (std::abs(node->m_Position.y - position.y) >= AIController::STEP_SIZE) {
            continue;
        }
        const float distance = (node->m_Position - position).SqrMagnitude();
        if (distance <= best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

bool LinkedNavigationGraph::Start(const Vector3& start) {
    if (!m_Info || !m_Info->IsValid()) {
        return false;
    }
    m_CurrentNode = m_Info->GetNearestNode(start);
    if (!m_CurrentNode) {
        return false;
    }
    m_IsStarted = true;
    return true;
}

// The point given is the node just tested, even when it is reached; the following one comes with
// the next call. With sqrRad 0.25, a distance of 0.4 (squared 0.16) reaches it. Goal does not end
// the walk: if a node is pushed behind the last one, a later call goes on to it.
NextPointResult LinkedNavigationGraph::NextPoint(float sqrRad, const Vector3& now, Vector3& point) {
    if (!m_IsStarted) {
        point = {};
        return NextPointResult::Failure;
    }
    if (!m_Info || !m_Info->IsValid() || !m_CurrentNode) {
        point = {};
        m_IsStarted = false;
        m_Info = nullptr;
        return NextPointResult::Failure;
    }
    point = m_CurrentNode->m_Position;
    if ((now - point).SqrMagnitude() < sqrRad) {
        if (m_CurrentNode->Next) {
            m_CurrentNode = m_CurrentNode->Next;
            return NextPointResult::Continue;
        }
        return NextPointResult::Goal;
    }
    return NextPointResult::Continue;
}

void LinkedNavigationGraph::Reset() {
    m_IsStarted = false;
    m_Info = nullptr;
}

} // namespace Velk::AI
