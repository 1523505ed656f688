#pragma once

#include "engine/math/Vector3.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

class DungeonGeneralSetting;
class DungeonPartArea;
struct DungeonGateConnectData;

/// The passage between two areas of a floor: the doors standing in its gate on both sides, and its mini-map icon:
/// open while the area behind has not been entered, locked while a door of it is shut, none once passed.
class DungeonGateConnectionObserver final : public Object {
public:
    VELK_MEMBER_ENUM(ConnectStatus, None = 0, NotEnterNeighborArea = 1, Close = 2);

    DungeonGateConnectionObserver(Ptr<DungeonPartArea> area, Ptr<DungeonPartArea> partnerArea,
                                  Ptr<DungeonGateConnectData> gateConnectData, int32_t id,
                                  Ptr<DungeonGeneralSetting> setting = nullptr);

    /// Listens to the doors of the gate on both sides; once, after the floor's gimmicks are registered.
    void RegisterDoors();
    void SetNotEnterNeighborAreaIcon();
    /// The player has passed the gate.
    void UnLock();
    /// Stops listening to the doors.
    void Release();
    void ChangeStatus(ConnectStatus next);
    void ChangeIcon(MapIconType iconType);
    void UpdateDoorStatus(DoorStatus status);

    int32_t Id() const { return m_Id; }
    Vector3 IconShowPosition() const { return m_IconShowPosition; }
    Vector3 GatePosition() const { return m_GatePosition; }
    bool IsUnlocked() const { return m_IsUnlocked; }
    ConnectStatus Status() const { return m_Status; }
    bool IsClose() const { return m_Status == ConnectStatus::Close; }
    MapIconType OpenIcon() const { return m_OpenIcon; }
    MapIconType LockIcon() const { return m_LockIcon; }
    const Ptr<MapIconInfo>& IconInfo() const { return m_IconInfo; }
    const Ptr<DungeonPartArea>& Area() const { return m_Area; }
    const Ptr<DungeonPartArea>& PartnerArea() const { return m_PartnerArea; }
    int32_t DoorCount() const { return static_cast<int32_t>(m_DoorObjList.size()); }

    Action<> onChangeStatus;

private:
    void RegisterDoorObserver(int32_t gateIndex, const DungeonPartArea& area);
    void ClearIcon();

    int32_t m_Id = 0;
    Ptr<DungeonPartArea> m_Area;
    Ptr<DungeonPartArea> m_PartnerArea;
    Ptr<DungeonGateConnectData> m_GateConnectData;
    Ptr<DungeonGeneralSetting> m_GeneralSetting;
    Vector3 m_GatePosition;
    Vector3 m_IconShowPosition;
    std::vector<Handle<DoorGimmickObject>> m_DoorObjList;
    std::vector<Subscription> m_DoorSubscriptions;
    bool m_IsUnlocked = false;
    ConnectStatus m_Status = ConnectStatus::None;
    Ptr<MapIconInfo> m_IconInfo;
    MapIconType m_OpenIcon = MapIconType::GimmickOpenDoor;
    MapIconType m_LockIcon = MapIconType::GimmickLockDoor;
};

/// What screens may read of a passage.
class ReadOnlyDungeonGateConnectionObserver final : public Object {
public:
    explicit ReadOnlyDungeonGateConnectionObserver(Ptr<DungeonGateConnectionObserver> target)
        : m_Target(std::move(target)) {}

    Vector3 IconShowPosition() const { return m_Target->IconShowPosition(); }
    bool IsClose() const { return m_Target->IsClose(); }
    bool IsUnlocked() const { return m_Target->IsUnlocked(); }
    MapIconType OpenIcon() const { return m_Target->OpenIcon(); }
    MapIconType LockIcon() const { return m_Target->LockIcon(); }
    Action<>& onChangeStatus() const { return m_Target->onChangeStatus; }

private:
    Ptr<DungeonGateConnectionObserver> m_Target;
};

/// A list kept sorted ascending; an entry goes before the first equal one a binary search meets.
template <class T, class Compare = std::less<T>>
class PriorityQueue {
public:
    explicit PriorityQueue(std::size_t capacity = 0, Compare compare = {}) : m_Comp(std::move(compare)) {
        m_List.reserve(capacity);
    }

    std::size_t Count() const { return m_List.size(); }
    T& operator[](std::size_t index) { return m_List[index]; }
    void Enqueue(T item) {
        int64_t low = 0;
        int64_t high = static_cast<int64_t>(m_List.size()) - 1;
        while (low <= high) {
            const int64_t probe = low + (high - low) / 2;
            const T& entry = m_List[static_cast<std::size_t>(probe)];
            if (m_Comp(entry, item)) {
                low = probe + 1;
            } else if (m_Comp(item, entry)) {
                high = probe - 1;
            } else {
                low = probe;
                break;
            }
        }
        m_List.insert(m_List.begin() + low, std::move(item));
    }
    T Dequeue() {
        T first = std::move(m_List.front());
        m_List.erase(m_List.begin());
        return first;
    }
    const T& Peek() const { return m_List.front(); }

private:
    std::vector<T> m_List;
    Compare m_Comp;
};

/// Least costs between the nodes of a graph given by an edge cost function.
class Dijkstra {
public:
    static constexpr int32_t INF = std::numeric_limits<int32_t>::max();

    Dijkstra(int32_t size, std::function<int32_t(int32_t, int32_t)> edgeCostFunc)
        : m_Size(size), m_EdgeCostFunc(std::move(edgeCostFunc)) {}

    /// The least cost from s to t, with each node's predecessor; INF when t cannot be reached, -1 when `prever` is
    /// of another length. With a first edge (`firstEdgeTo` 0 or more) the way leaves s there and never comes back.
    int32_t GetMinCost(int32_t s, int32_t t, std::vector<int32_t>* prever, int32_t firstEdgeTo) const;

private:
    int32_t m_Size;
    std::function<int32_t(int32_t, int32_t)> m_EdgeCostFunc;
};

/// Shortest routes between the areas of a floor, one step per gate.
class DungeonPartAreaRouteFinder final : public Object {
public:
    /// One area of a route and the gate it is left by; none on the last.
    struct Route final : Object {
        Ptr<DungeonPartArea> partArea;
        Ptr<DungeonGateConnectData> connectedGate;
        Ptr<Route> next;
    };

    explicit DungeonPartAreaRouteFinder(std::vector<Ptr<DungeonPartArea>> areas) : m_PartAreaList(std::move(areas)) {}

    /// The route's first link, at `current`; none when no route exists.
    Ptr<Route> FindShortestRouteToTargetArea(const Ptr<DungeonPartArea>& current, const Ptr<DungeonPartArea>& target,
                                             const Ptr<DungeonGateConnectData>& firstEdge) const;
    static Ptr<Route> CreateRoute(const Ptr<DungeonPartArea>& area, const Ptr<Route>& nextRoute);

private:
    std::vector<Ptr<DungeonPartArea>> m_PartAreaList;
};

} // namespace Velk
