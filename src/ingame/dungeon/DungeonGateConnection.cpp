/*
 * Keeps the minimap icon and status of a gate between two dungeon areas in step with its doors,
 * and finds the shortest way from one area to another. Door updates, entering and unlocking all
 * move the observer between None, NotEnterNeighborArea and Close, and ChangeIcon places or swaps
 * the one icon it owns. The route finder treats areas as nodes and gate connections as edges of
 * cost 1, runs the Dijkstra search over them and turns the predecessor table into a linked route.
 */
#include "ingame/dungeon/DungeonGateConnection.h"

#include "app/systemui/UIManager.h"
#include "data/gimmicks/GimmickParams.h"
#include "engine/scene/SceneObject.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/UIMiniMap.h"

namespace Velk {

namespace {

// Compared with a squared distance, so two positions count as the same up to about 0.003 units
// apart.
constexpr float SAME_PLACE_SQUARED = 1e-5f;

Handle<UIMiniMap> MiniMap() {
    return UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
}

// Gives -1 when there is no map manager, no dungeon or no current area; callers test for staying
// >= 0 before comparing ids.
int32_t StayingAreaId() {
    if (!MapManager::IsValid())
        return -1;
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    const Ptr<DungeonPartArea> staying = dungeon ? dungeon->GetCurrentArea() : nullptr;
    return staying ? staying->PartAreaId() : -1;
}

bool IsResultRoom(const DungeonPartArea& area) {
    const Handle<DungeonParts>& part = area.Part();
    return part && part->PartsData() && part->PartsData()->ModelData() &&
           part->PartsData()->ModelData()->IsChallengeMissionResultRoom();
}

} // namespace

// Both areas and the connection data must be non-null, as they are dereferenced here. The gate
// position is taken from the first area's side; if that area has no such gate, the member keeps
// its initial value. A result room on either side switches both icons to the treasure door kind.
DungeonGateConnectionObserver::DungeonGateConnectionObserver(Ptr<DungeonPartArea> area,
                                                             Ptr<DungeonPartArea> partnerArea,
                                                             Ptr<DungeonGateConnectData> gateConnectData, int32_t id,
                                                             Ptr<DungeonGeneralSetting> setting)
    : m_Id(id), m_Area(std::move(area)), m_PartnerArea(std::move(partnerArea)),
      m_GateConnectData(std::move(gateConnectData)), m_GeneralSetting(std::move(setting)) {
    if (const DungeonGateData* gate = m_Area->FindGate(m_GateConnectData->GateNo))
        m_GatePosition = DungeonUtils::CalcGateAbsolutePosition(*gate, *m_Area->Part());
    m_IconShowPosition = m_GatePosition;
    if (IsResultRoom(*m_Area) || IsResultRoom(*m_PartnerArea)) {
        m_OpenIcon = MapIconType::GimmickOpenTreasureDoor;
        m_LockIcon = MapIconType::GimmickLockTreasureDoor;
    }
}

// Only the first door with a matching gate index counts: if its object is missing, the search ends
// without trying later doors.
void DungeonGateConnectionObserver::RegisterDoorObserver(int32_t gateIndex, const DungeonPartArea& area) {
    for (const Handle<DoorGimmickSetting>& door : area.DoorGimmickList()) {
        if (!door || !door->Param() || door->Param()->GateIndex != gateIndex)
            continue;
        const Handle<DoorGimmickObject>& object = door->DoorObject();
        if (!object)
            return;
        m_DoorSubscriptions.push_back(
            object->onUpdateStatus.Subscribe(this, &DungeonGateConnectionObserver::UpdateDoorStatus));
        m_DoorObjList.push_back(object);
        return;
    }
}

// Each side knows the gate under its own number, so up to two doors feed the same
// UpdateDoorStatus.
void DungeonGateConnectionObserver::RegisterDoors() {
    RegisterDoorObserver(m_GateConnectData->GateNo, *m_Area);
    RegisterDoorObserver(m_GateConnectData->PartnerGateNo, *m_PartnerArea);
}

// The status is stored before the event is raised, so listeners read the new value. The event
// fires even if the status did not change.
void DungeonGateConnectionObserver::ChangeStatus(ConnectStatus next) {
    m_Status = next;
    onChangeStatus();
}

// The member is emptied before Clear runs, so a nested call finds no icon and does nothing.
void DungeonGateConnectionObserver::ClearIcon() {
    if (const Ptr<MapIconInfo> icon = std::exchange(m_IconInfo, nullptr))
        icon->Clear();
}

void DungeonGateConnectionObserver::UpdateDoorStatus(DoorStatus status) {
    if (status == DoorStatus::Close) {
        // A repeated Close leaves the icon alone but still notifies the listeners.
        if (m_Status != ConnectStatus::Close)
            ChangeIcon(m_LockIcon);
        ChangeStatus(ConnectStatus::Close);
        return;
    }
    // Any status other than Close matters only when it ends a closed state; otherwise the icon and
    // status already stand.
    if (m_Status != ConnectStatus::Close)
        return;
    if (m_IsUnlocked) {
        ClearIcon();
        ChangeStatus(ConnectStatus::None);
    } else {
        ChangeIcon(m_OpenIcon);
        ChangeStatus(ConnectStatus::NotEnterNeighborArea);
    }
}

// Shows the open icon if the gate has none yet; an icon already on the map, a lock icon included,
// is merely marked as found.
void DungeonGateConnectionObserver::SetNotEnterNeighborAreaIcon() {
    if (m_Status == ConnectStatus::None && !m_IconInfo) {
        ChangeIcon(m_OpenIcon);
        ChangeStatus(ConnectStatus::NotEnterNeighborArea);
    } else if (m_IconInfo && !m_IconInfo->IsFound()) {
        m_IconInfo->Found();
    }
}

// While the status is Close the lock icon stays; the flag is remembered, and the next door opening
// then clears the icon instead of showing the open one.
void DungeonGateConnectionObserver::UnLock() {
    m_IsUnlocked = true;
    if (m_IconInfo && m_Status == ConnectStatus::NotEnterNeighborArea) {
        ClearIcon();
        ChangeStatus(ConnectStatus::None);
    }
}

void DungeonGateConnectionObserver::ChangeIcon(MapIconType iconType) {
    const int32_t staying = StayingAreaId();
    // The icon is placed from the side the player stays on; anywhere else, including no current
    // area, counts as the first area's side.
    const bool fromPartner = staying >= 0 && staying == m_PartnerArea->PartAreaId();
    const DungeonPartArea& side = fromPartner ? *m_PartnerArea : *m_Area;
    const int32_t gateNo = fromPartner ? m_GateConnectData->PartnerGateNo : m_GateConnectData->GateNo;
    Vector3 position = m_GatePosition;
    if (const DungeonGateData* gate = side.FindGate(gateNo)) {
        const int32_t installAngle = side.Part()->InstallData() ? side.Part()->InstallData()->AngleY : 0;
        const int32_t worldAngle = DungeonUtils::ConvertAngleYLocalToWorld(gate->AngleY, installAngle);
        const float distance = m_GeneralSetting ? m_GeneralSetting->NotEnterMapIconOffsetDist() : 0;
        // Moves the icon from the gate along its facing: with a world angle of 0 and an offset of
        // 2, z grows by 2. Without settings the offset is 0 and the icon sits on the gate itself.
        position = position + QuaternionByFixedAngle::Rotate(worldAngle, Vector3(0, 0, 1)) * distance;
    }
    m_IconShowPosition = position;
    const Handle<UIMiniMap> miniMap = MiniMap();
    if (m_IconInfo) {
        const float dx = m_IconInfo->CurrentDrawPosition().x - position.x;
        // The draw position is two-dimensional, its y holding the world z, so height plays no part
        // in the comparison.
        const float dz = m_IconInfo->CurrentDrawPosition().y - position.z;
        // An icon already in place only changes its type and stays the same object; one that would
        // move is cleared and added anew.
        if (dx * dx + dz * dz <= SAME_PLACE_SQUARED) {
            if (miniMap)
                miniMap->ChangeMapIcon(m_IconInfo, iconType);
            else
                m_IconInfo->IconType = iconType;
            return;
        }
        ClearIcon();
    }
    const bool found = staying >= 0 && (staying == m_Area->PartAreaId() || staying == m_PartnerArea->PartAreaId());
    if (miniMap)
        m_IconInfo = miniMap->AddStaticIcon("", iconType, position, found);
}

// Without registered doors this does nothing, so a second call raises no further status event.
void DungeonGateConnectionObserver::Release() {
    if (m_DoorObjList.empty())
        return;
    m_DoorSubscriptions.clear();
    m_DoorObjList.clear();
    ChangeStatus(ConnectStatus::None);
}

// Routes

namespace {

struct CostOfNode {
    int32_t cost = 0;
    int32_t node = 0;
};

struct ByCost {
    bool operator()(const CostOfNode& a, const CostOfNode& b) const { return a.cost < b.cost; }
};

} // namespace

// Returns the lowest cost from s to t, INF if t is unreachable, or -1 if the given table does not
// have m_Size entries. Both s and t must be valid node indices. A firstEdgeTo of 0 or more forces
// the first step: with s = 0, firstEdgeTo = 2 and edges 0-2 and 2-3 of cost 1, node 3 costs 2 even
// if 0 also leads there directly.
int32_t Dijkstra::GetMinCost(int32_t s, int32_t t, std::vector<int32_t>* prever, int32_t firstEdgeTo) const {
    if (prever && static_cast<int32_t>(prever->size()) != m_Size)
        return -1;
    std::vector<int32_t> ownPrever;
    std::vector<int32_t>& previous = prever ? *prever : ownPrever;
    previous.assign(static_cast<std::size_t>(m_Size), -1);
    std::vector<int32_t> distance(static_cast<std::size_t>(m_Size), INF);
    distance[static_cast<std::size_t>(s)] = 0;
    PriorityQueue<CostOfNode, ByCost> queue(static_cast<std::size_t>(m_Size));
    const bool hasFirstEdge = firstEdgeTo >= 0;
    if (!hasFirstEdge) {
        queue.Enqueue({0, s});
    } else {
        const int32_t cost = m_EdgeCostFunc(s, firstEdgeTo);
        if (t == firstEdgeTo) {
            previous[static_cast<std::size_t>(firstEdgeTo)] = s;
            return cost;
        }
        if (cost != INF) {
            previous[static_cast<std::size_t>(firstEdgeTo)] = s;
            distance[static_cast<std::size_t>(firstEdgeTo)] = cost;
            // Only the forced neighbour is queued, never s, so no other edge out of s is tried. If
            // the edge is INF the queue stays empty and the loop is skipped.
            queue.Enqueue({cost, firstEdgeTo});
        }
    }
    while (queue.Count() > 0) {
        const CostOfNode entry = queue.Dequeue();
        // A node can be queued several times; an entry dearer than the best known cost is outdated
        // and skipped.
        if (distance[static_cast<std::size_t>(entry.node)] < entry.cost)
            continue;
        for (int32_t next = 0; next < m_Size; ++next) {
            if (hasFirstEdge && next == s)
                continue;
            const int32_t weight = m_EdgeCostFunc(entry.node, next);
            // INF is tested before adding, since a sum with it could overflow or pass for a real
            // cost.
            const int32_t reached = weight == INF ? INF : entry.cost + weight;
            if (reached < distance[static_cast<std::size_t>(next)]) {
                distance[static_cast<std::size_t>(next)] = reached;
                previous[static_cast<std::size_t>(next)] = entry.node;
                queue.Enqueue({reached, next});
            }
        }
    }
    if (distance[static_cast<std::size_t>(t)] != INF)
        return distance[static_cast<std::size_t>(t)];
    // Wipes the predecessors of a failed search so that no partial path can be read from them.
    previous.assign(static_cast<std::size_t>(m_Size), -1);
    return INF;
}

// Prepends an area to a route. The connected gate is the first one leading to the next area, and
// stays unset on the last node.
Ptr<DungeonPartAreaRouteFinder::Route> DungeonPartAreaRouteFinder::CreateRoute(const Ptr<DungeonPartArea>& area,
                                                                               const Ptr<Route>& nextRoute) {
    const auto route = Make<Route>();
    route->partArea = area;
    route->next = nextRoute;
    if (nextRoute && area)
        for (const Ptr<DungeonGateConnectData>& connection : area->AreaData()->GateConnects)
            if (connection && connection->PartnerPartNo == nextRoute->partArea->PartAreaId()) {
                route->connectedGate = connection;
                break;
            }
    return route;
}

Ptr<DungeonPartAreaRouteFinder::Route> DungeonPartAreaRouteFinder::FindShortestRouteToTargetArea(
    const Ptr<DungeonPartArea>& current, const Ptr<DungeonPartArea>& target,
    const Ptr<DungeonGateConnectData>& firstEdge) const {
    int32_t currentIndex = -1, targetIndex = -1, firstIndex = -1;
    const int32_t firstArea = firstEdge ? firstEdge->PartnerPartNo : std::numeric_limits<int32_t>::min();
    for (int32_t index = 0; index < static_cast<int32_t>(m_PartAreaList.size()); ++index) {
        const Ptr<DungeonPartArea>& area = m_PartAreaList[static_cast<std::size_t>(index)];
        if (currentIndex < 0 && area == current)
            currentIndex = index;
        if (targetIndex < 0 && area == target)
            targetIndex = index;
        if (firstIndex < 0 && area && area->PartAreaId() == firstArea)
            firstIndex = index;
        if (currentIndex >= 0 && targetIndex >= 0 && (firstIndex >= 0 || !firstEdge))
            break;
    }
    if (currentIndex < 0 || targetIndex < 0)
        return nullptr;
    // Every gate costs 1, so the cheapest route is the one through the fewest gates. Only the
    // connections listed by the area being left count.
    const auto cost = [this](int32_t from, int32_t to) {
        if (from == to)
            return 0;
        const int32_t partner = m_PartAreaList[static_cast<std::size_t>(to)]->PartAreaId();
        for (const Ptr<DungeonGateConnectData>& connection :
             m_PartAreaList[static_cast<std::size_t>(from)]->AreaData()->GateConnects)
            if (connection && connection->PartnerPartNo == partner)
                return 1;
        return Dijkstra::INF;
    };
    const Dijkstra search(static_cast<int32_t>(m_PartAreaList.size()), cost);
    std::vector<int32_t> previous(m_PartAreaList.size(), -1);
    // A first edge whose partner area is not in the list leaves firstIndex at -1, and the search
    // then runs unconstrained.
    if (search.GetMinCost(currentIndex, targetIndex, &previous, firstIndex) == Dijkstra::INF)
        return nullptr;
    Ptr<Route> route;
    // Walks back from the target, prepending each area, so the list ends up in travel order. For A
    // to B to C it creates C, then B, and the return adds A; if current is the target, the route
    // is that single area.
    for (int32_t node = targetIndex; node != currentIndex && node >= 0; node = previous[static_cast<std::size_t>(node)])
        route = CreateRoute(m_PartAreaList[static_cast<std::size_t>(node)], route);
    return CreateRoute(current, route);
}

} // namespace Velk
