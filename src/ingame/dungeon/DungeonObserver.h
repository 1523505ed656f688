#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Velk {

class DungeonGateConnectionObserver;
class DungeonGeneralSetting;
class DungeonPartArea;
class DungeonPartAreaRouteFinder;
class DungeonParts;
class PlayerUnit;
class ReadOnlyDungeonGateConnectionObserver;
struct DungeonGateConnectData;
struct DungeonGateData;

/// Watches a built floor while it is played: one area per installed part, their neighbours and the passages
/// between them, and every frame the area the player stays in; only the player's surroundings are drawn.
class DungeonObserver final : public Object {
public:
    static constexpr int32_t CONNECT_ID_THRESHOLD = 10000;

    /// One area and where each of its gate connections leads.
    struct PartAreaInfo final : Object {
        struct NeighborConnect {
            const DungeonGateData* gate = nullptr;
            /// The gate's world angle.
            int32_t connectGateWorldAngleY = 0;
            int32_t connectPartAreaInfoIndex = -1;
        };
        Ptr<DungeonPartArea> Area;
        /// One slot per gate connection of the area's installation; an empty slot has no partner.
        std::vector<std::optional<NeighborConnect>> m_NeighborConnects;
    };

    struct NeighborPartInfo {
        Ptr<PartAreaInfo> areaInfoSet;
        int32_t gateConnectIndex = 0;
        const DungeonGateData* gate = nullptr;
        int32_t neighborAreaIndex = 0;
    };

    /// Where one party character stays.
    struct PlayerStayingPartSet final : Object {
        Ptr<PartAreaInfo> Current;
        Ptr<PartAreaInfo> Last;
        std::vector<Ptr<PartAreaInfo>> NeighborList;
        void Update(Ptr<PartAreaInfo> current, Ptr<PartAreaInfo> last, std::vector<Ptr<PartAreaInfo>> neighbors) {
            Current = std::move(current);
            Last = std::move(last);
            NeighborList = std::move(neighbors);
        }
    };

    explicit DungeonObserver(Ptr<DungeonGeneralSetting> setting);

    void Initialize(const std::vector<Handle<DungeonParts>>& partList, const Handle<DungeonParts>& startPart);
    void OnRegisteredDungeonGimmicks();
    void Ready();
    void Start();
    void OnUpdate();
    void End();
    void ReleasePartArea();

    const Ptr<DungeonPartArea>& StartPartArea() const { return m_StartPartArea; }
    Ptr<DungeonPartArea> PartStayingPlayer() const;
    std::vector<Ptr<DungeonPartArea>> GetPartAreaItr() const;
    Ptr<DungeonPartArea> FindArea(int32_t areaId) const;
    Ptr<DungeonPartArea> GetBossRoomArea() const;
    std::vector<Ptr<ReadOnlyDungeonGateConnectionObserver>> GetAreaGateConnections(int32_t areaId) const;
    Ptr<DungeonGateConnectionObserver> FindGateConnection(int32_t connectId) const;
    const Ptr<DungeonPartAreaRouteFinder>& GetRouteFinder();
    void ResetMapIcons();
    void ClearGateWayDisplay(int32_t connectId);
    void StartChangeRenderingPart();
    bool IsChangingRenderingPart() const { return m_ChangePartRendererRoutine.stage >= 0; }
    void SetCurrentPositionProvider(Handle<Transform> provider) { m_CurrentPositionProvider = std::move(provider); }
    void ChangeRemotePlayerStayingPart(const Ptr<PlayerUnit>& unit, int32_t areaId);
    void ResetRemotePlayerStyingPart(const Ptr<PlayerUnit>& unit);
    const Ptr<PlayerStayingPartSet>& CurrentStayingPlayerPartSet() const { return m_CurrentStayingPlayerPartSet; }

    static int32_t CreatePartsConnectId(int32_t partNo, int32_t partnerPartNo);
    static std::vector<NeighborPartInfo> FindNeighborParts(const std::vector<Ptr<PartAreaInfo>>& infos,
                                                           const PartAreaInfo& area);
    void VisualizeNeighborArea(const PartAreaInfo& info);

    /// The player passed from one area to another: the connection id.
    Action<int32_t> onPassedGateway;
    Action<bool> onChangedExistEnemiesInCurrentArea;
    Action<int32_t> onChagedPlayerStayArea;

private:
    struct PartAreaRenderingInfo {
        bool isShow = false;
        int32_t gateConnectAngleYFromLastArea = 0;
        int32_t partAreaIndex = 0;
        int32_t depth = 0;
        int32_t curveCount = 0;
    };
    /// The renderer pass, stepped by OnUpdate once a frame. Its lists keep their room from one pass to the next.
    struct RendererPass {
        /// -1 when no pass runs, 0 before the staying area's own step, 1 before the queue is filled, 2 while it is
        /// worked off.
        int32_t stage = -1;
        std::vector<int32_t> processed;
        std::vector<PartAreaRenderingInfo> queue;
        std::size_t head = 0;

        bool IsEmpty() const { return head == queue.size(); }
    };

    void UpdateStayingPartArea();
    Ptr<PartAreaInfo> FindAreaFor(const PlayerStayingPartSet& set, Vector3 position) const;
    void UpdatePlayerStayingPart(PlayerStayingPartSet& set, Ptr<PartAreaInfo> last, Ptr<PartAreaInfo> next,
                                 const Ptr<PlayerUnit>& unit);
    void InactivateStayingAndNeighborArea(const Ptr<PartAreaInfo>& next);
    std::vector<Ptr<PartAreaInfo>> NeighborsOf(const PartAreaInfo& info) const;
    void SetStayingPartGatewayDisplay(const PlayerStayingPartSet& set);
    void OnAnnihilatedEnemiesInCurrentArea();
    void OnChangePlayerUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& prev);
    /// False once the pass is over.
    bool StepRendererPass(RendererPass& pass);
    void ProcessRendering(RendererPass& pass);
    static bool HasEnemyGroups(const Ptr<PartAreaInfo>& info);
    Ptr<PartAreaInfo> InfoOf(int32_t areaId) const;
    Ptr<PlayerStayingPartSet> SetOf(const Ptr<PlayerUnit>& unit) const;
    Ptr<PlayerUnit> CurrentUnit() const;
    std::optional<Vector3> ObservedPosition() const;

    std::vector<Ptr<PartAreaInfo>> m_PartAreaInfos;
    Ptr<DungeonPartArea> m_StartPartArea;
    std::unordered_map<int32_t, Ptr<PlayerStayingPartSet>> m_PlayerStayingPartSetMap;
    Ptr<PlayerStayingPartSet> m_CurrentStayingPlayerPartSet = Make<PlayerStayingPartSet>();
    std::map<int32_t, Ptr<DungeonGateConnectionObserver>> m_GateConnectionObserverMap;
    Ptr<DungeonGeneralSetting> m_GeneralSetting;
    Ptr<DungeonPartAreaRouteFinder> m_RouteFinder;
    Handle<Transform> m_CurrentPositionProvider;
    RendererPass m_ChangePartRendererRoutine;
    std::vector<Subscription> m_LockSubscriptions;
    Ptr<PartAreaInfo> m_AnnihilationWatched;
    bool m_IsSubscribedUnitChange = false;
};

} // namespace Velk
