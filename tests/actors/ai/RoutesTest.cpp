/*
 * Checks routes over way nodes, first on a small ring whose next-hop tables are computed here,
 * then on a room loaded from the assets. Each node's table, indexed by the destination's index,
 * names the node to go to next. StaticRouteInfo copies a whole way into a linked list at once,
 * while WayPointNavigationGraph hands out one point at a time and follows a moving target. The
 * route info sees later changes to its nodes, so some tests move nodes or edit tables after the
 * ring is built.
 */
#include "actors/ai/routes/StaticRouteInfo.h"
#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"
#include "ingame/dungeon/DungeonParts.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/Assets.h"

#include <deque>

namespace Velk::AI {
namespace {

using namespace Testing;

/// Six way nodes in a ring round a wall that stands between node 0 (this side) and node 3 (the far side), with next-hop
/// tables that lead from every node to every node by the fewest hops, the way through the lower index first.
struct WallRing {
    static constexpr int COUNT = 6;
    const std::array<Vector3, COUNT> places{{{0, 0, 0}, {-8, 0, 5}, {-8, 0, 15}, {0, 0, 20}, {8, 0, 15}, {8, 0, 5}}};

    WallRing() {
        for (int i = 0; i < COUNT; ++i) {
            const Handle<SceneObject> object = SceneObject::Create("Node" + std::to_string(i));
            object->GetTransform()->SetPosition(places[i]);
            nodes.push_back(object->AddComponent<WayNode>());
            // The index must equal the node's place in `nodes`, because the tables are filled and
            // looked up by it.
            nodes.back()->m_Index = i;
            nodes.back()->m_Cost = 10 + i;
        }
        // A separate pass, since a table may point to a node that the first loop creates later. A
        // node's entry for itself is null, which is how a walk ends there.
        for (int from = 0; from < COUNT; ++from)
            for (int to = 0; to < COUNT; ++to)
                nodes[from]->m_RouteTable.push_back(from == to ? nullptr : nodes[FirstHop(from, to)]);
        info = Make<StaticRouteInfo>(nodes);
    }

    /// The first node on a shortest way round the ring.
    static int FirstHop(int from, int to) {
        // A breadth-first search in which each node inherits the first hop of the node it was
        // reached from. From 0 to 3, the queue starts as 1, 5; node 2 inherits 1 and node 4
        // inherits 5; then 2 reaches 3 before 4 does, so the answer is 1.
        std::array<int, COUNT> firstHop{};
        firstHop.fill(-1);
        std::deque<int> open;
        for (const int next : Neighbours(from)) {
            firstHop[next] = next;
            open.push_back(next);
        }
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            for (const int next : Neighbours(at)) {
                // A node is queued only once, so the search ends. The start is skipped and keeps
                // -1, so callers must not ask for the hop from a node to itself.
                if (next != from && firstHop[next] < 0) {
                    firstHop[next] = firstHop[at];
                    open.push_back(next);
                }
            }
        }
        return firstHop[to];
    }

    static std::array<int, 2> Neighbours(int node) {
        // Adding COUNT before the remainder keeps the index from going negative: for node 0 it
        // gives 5 and 1. The lower index is returned first, which is what settles ties between the
        // two ways round.
        const int a = (node + COUNT - 1) % COUNT, b = (node + 1) % COUNT;
        return {std::min(a, b), std::max(a, b)};
    }

    std::vector<Handle<WayNode>> nodes;
    Ptr<StaticRouteInfo> info;
};

std::vector<Vector3> Positions(const LinkedRouteInfo& route) {
    std::vector<Vector3> positions;
    // Relies on the last node having no Next; a list linked in a circle would never end here.
    for (Ptr<LinkedNode> node = route.GetFirst(); node; node = node->Next)
        positions.push_back(node->Position());
    return positions;
}

TEST(RoutesTest, ACopiedRouteLeadsRoundTheWallFromTheNodeNearestTheStartToTheOneNearestTheEnd) {
    const WallRing ring;
    // In the third case both ends are nearest to node 1, so the route is that single node. In the
    // others the way must match the ring's tables hop by hop, such as 4, 5, 0 for a start near
    // node 4.
    const struct {
        Vector3 start, end;
        std::vector<int> way;
    } cases[] = {
        {{0.5f, 0, -1}, {1, 0, 21}, {0, 1, 2, 3}},
        {{7, 0, 14}, {-1, 0, 1}, {4, 5, 0}},
        {{-7, 0, 6}, {-8, 0, 4}, {1}},
        {{1, 0, 19}, {7, 0, 6}, {3, 4, 5}},
    };
    for (const auto& each : cases) {
        Ptr<LinkedRouteInfo> route;
        Handle<WayNode> endNode;
        ASSERT_TRUE(ring.info->CreateLinkedRoute(each.start, each.end, route, endNode));
        EXPECT_EQ(endNode, ring.nodes[each.way.back()]);
        std::vector<Vector3> expected;
        for (const int node : each.way)
            expected.push_back(ring.places[node]);
        EXPECT_EQ(Positions(*route), expected);
        EXPECT_EQ(route->GetFirst()->Cost(), 10 + each.way.front()) << "each point keeps its node's cost";
    }
}

TEST(RoutesTest, TheNearestNodeIsLessThanAStepAboveOrBelowAndTheLaterOfEquals) {
    WallRing ring;
    // Seen from (0, 0, 1), node 0 is now 6 away, node 1 is 1.8 straight above, and node 5 is about
    // 1.81 away but only 1.79 lower. Node 1 would win on distance alone, so only the height limit
    // can make node 5 the answer.
    ring.nodes[0]->GetTransform()->SetPosition({0, 0, -5});
    ring.nodes[1]->GetTransform()->SetPosition({0, 1.8f, 1});
    ring.nodes[5]->GetTransform()->SetPosition({0, -1.79f, 1.3f});
    EXPECT_EQ(ring.info->GetNearestNode({0, 0, 1}), ring.nodes[5])
        << "1.8 higher is out, though nearer; 1.79 lower is in";
    ring.nodes[0]->GetTransform()->SetPosition({0, 0, 0});
    ring.nodes[5]->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(ring.info->GetNearestNode({0, 0, 0}), ring.nodes[5]) << "on a tie the later node";
    EXPECT_FALSE(ring.info->GetNearestNode({0, 5, 0})) << "every node a step away";
    // An index outside the table gives no node, whether it is below zero or one past the end.
    EXPECT_FALSE(ring.nodes[0]->Next(-1));
    EXPECT_FALSE(ring.nodes[0]->Next(WallRing::COUNT));
    // Nodes 1 and 5 are equally good first hops toward node 3, and the table holds the lower.
    EXPECT_EQ(ring.nodes[0]->Next(3), ring.nodes[1]);
}

// The walker steps onto each point it is given; within 6 of it (sqrRad 36) it is given the next. The target, first
// beyond node 3, moves on toward node 4 while the walker is on its way.
TEST(RoutesTest, AWalkOverTheWayNodesFollowsTheTargetToTheNodeNearestIt) {
    const WallRing ring;
    const Handle<Character> target = SceneObject::Create("Player")->AddComponent<Character>();
    target->InitFields();
    target->GetTransform()->SetPosition({1, 0, 21});
    WayPointNavigationGraph walk;
    walk.Initialize(ring.info, target.Get());
    ASSERT_TRUE(walk.Start({0, 0, -1}));

    Vector3 point;
    Vector3 now{0, 0, -1};
    // The radius is given squared: 6.01 squared is about 36.12 and stays outside 36, while 5.9
    // squared is 34.81 and falls within it.
    EXPECT_EQ(walk.NextPoint(36, {0, 0, 6.01f}, point), NextPointResult::Continue);
    EXPECT_EQ(point, ring.places[0]) << "6 away is not yet there";
    EXPECT_EQ(walk.NextPoint(36, {0, 0, 5.9f}, point), NextPointResult::Continue);
    std::vector<Vector3> visited{ring.places[0]};
    NextPointResult result = NextPointResult::Continue;
    // The step limit keeps a walk that never reaches its goal from hanging the test; the five
    // nodes need fewer than ten steps.
    for (int step = 0; step < 10 && result == NextPointResult::Continue; ++step) {
        result = walk.NextPoint(36, now, point);
        // A point is recorded only when it changes, as the final call that reports the goal may
        // give the same point again.
        if (visited.back() != point)
            visited.push_back(point);
        now = point;
        // By then the walker has been sent to node 2, so the new end, node 4, lies further along
        // the same side and the way only grows by one node.
        if (step == 1)
            target->GetTransform()->SetPosition({7, 0, 16}); // the target moves on: the end follows it
    }
    EXPECT_EQ(result, NextPointResult::Goal);
    EXPECT_EQ(visited,
              (std::vector<Vector3>{ring.places[0], ring.places[1], ring.places[2], ring.places[3], ring.places[4]}))
        << "toward node 3 by the left, then on to node 4, nearest the target where it went";

    walk.Reset();
    // A walk that was reset must also overwrite the caller's point with zero, so that no old point
    // is left there to be followed.
    EXPECT_EQ(walk.NextPoint(36, now, point), NextPointResult::Failure);
    EXPECT_EQ(point, Vector3::Zero());
}

TEST(RoutesTest, AWayWithoutANextHopEndsWhereItIsAndACopyThatCirclesFails) {
    WallRing ring;
    // Takes away node 1's hop toward node 3, where the target stands. The walk then counts node 1
    // as its goal, whereas copying the same way reports failure.
    ring.nodes[1]->m_RouteTable[3] = nullptr;
    const Handle<Character> target = SceneObject::Create("Player")->AddComponent<Character>();
    target->InitFields();
    target->GetTransform()->SetPosition({0, 0, 20});
    WayPointNavigationGraph walk;
    walk.Initialize(ring.info, target.Get());
    ASSERT_TRUE(walk.Start({-8, 0, 5}));
    Vector3 point;
    EXPECT_EQ(walk.NextPoint(36, {-8, 0, 5}, point), NextPointResult::Goal);
    EXPECT_EQ(point, ring.places[1]);

    Ptr<LinkedRouteInfo> route;
    Handle<WayNode> endNode;
    EXPECT_FALSE(ring.info->CreateLinkedRoute({-8, 0, 5}, {0, 0, 20}, route, endNode)) << "no next hop";
    // Nodes 0 and 1 now send a traveller for node 3 back and forth, so the copy has to notice that
    // it gets nowhere instead of adding nodes for ever.
    ring.nodes[1]->m_RouteTable[3] = ring.nodes[0];
    ring.nodes[0]->m_RouteTable[3] = ring.nodes[1];
    EXPECT_FALSE(ring.info->CreateLinkedRoute({-8, 0, 5}, {0, 0, 20}, route, endNode)) << "a table in a circle";

    WayPointNavigationGraph lost;
    EXPECT_FALSE(lost.Start({0, 0, 0})) << "without a target or a route";
}

// The sample dungeon's room whose inner wall parts its north half has way nodes whose tables lead from every node to
// every other round the wall's end, each hop in a line that the walls leave free, and end at the node itself.
TEST(RoutesTest, TheSampleRoomWithAWallLeadsFromEveryWayNodeToEveryOtherAlongFreeLines) {
    const Handle<ResourceManager> assets = StartAssets();
    const auto holder = assets->LoadHolder<SceneObject>(AssetPath::DungeonAsset::NameData("dg0001"));
    // Loading is asynchronous, so frames must run until it completes; the part is loaded from the
    // holder's value only after that.
    ASSERT_TRUE(RunUntil([&] { return holder->Completed(); }));
    ASSERT_TRUE(holder->Succeeded());
    const auto loading = holder->GetValue()->LoadAsync<SceneObject>("DG0001_room03");
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    ASSERT_TRUE(loading->GetValue());
    const Handle<SceneObject> part = Instantiate(Handle<SceneObject>(loading->GetValue()));
    RunFrames(1);
    // Brings the new part's colliders to their places in the physics scene before any ray is cast.
    Physics::SyncTransforms();
    const QueryFilter walls{.layerMask = 1 << LayerDefine::Obstacles, .hitTriggers = false};
    const auto isFree = [&](Vector3 from, Vector3 to) {
        // The ray ends at the target point, so a wall behind it does not count as blocking the
        // hop.
        return !Physics::Raycast(Ray(from + Vector3::Up() * 0.5f, to - from), Vector3::Distance(from, to), walls);
    };
    // Shows that the filter does find the wall; if it found nothing, each free-line check below
    // would pass without proving anything.
    EXPECT_FALSE(isFree({-6, 0, 6}, {6, 0, 6})) << "the wall parts the north half";
    const Ptr<StaticRouteInfo> route = part->GetComponent<DungeonParts>()->NavInfo();
    ASSERT_TRUE(route);
    const std::vector<Handle<WayNode>> nodes = part->GetComponentsInChildren<WayNode>();
    // With no nodes the loops below would check nothing and still pass.
    ASSERT_GE(nodes.size(), 3u);
    EXPECT_EQ(route->Size(), static_cast<int32_t>(nodes.size()));
    for (const Handle<WayNode>& from : nodes) {
        EXPECT_FALSE(from->Next(from->Index())) << "a walk ends at its node";
        for (const Handle<WayNode>& to : nodes) {
            Handle<WayNode> at = from;
            // A way without repeated nodes needs fewer hops than there are nodes, so this limit is
            // enough. A table that circles runs into it and fails the comparison after the loop.
            for (int hops = 0; at != to && hops < route->Size(); ++hops) {
                const Handle<WayNode> next = at->Next(to->Index());
                // Stops the test here, because the next lines use the node.
                ASSERT_TRUE(next) << at->Index() << " has no way to " << to->Index();
                EXPECT_TRUE(isFree(at->Position(), next->Position()))
                    << "a wall between " << at->Index() << " and " << next->Index();
                at = next;
            }
            EXPECT_EQ(at, to) << from->Index() << " to " << to->Index();
        }
    }
}

} // namespace
} // namespace Velk::AI
