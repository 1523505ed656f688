/*
 * Follows which area of a floor the player stands in and keeps activation, gate icons, enemy
 * events and drawing in step with it. Initialize builds the areas, their links and the gate
 * observers; OnRegisteredDungeonGimmicks then attaches the doors, and Ready gives each party unit
 * its own staying set. On each OnUpdate the position is tested, and a change of area runs through
 * UpdatePlayerStayingPart, which restarts the drawing pass. End drops the staying sets,
 * ReleasePartArea the areas. Links hold indices into m_PartAreaInfos, so that list must keep its
 * order while they are in use.
 */
#include "ingame/dungeon/DungeonObserver.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonGateConnection.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/flow/InGameManager.h"

namespace Velk {

namespace {

const std::vector<Ptr<DungeonGateConnectData>>& ConnectionsOf(const DungeonPartArea& area) {
    return area.AreaData()->GateConnects;
}

int32_t InstallAngleOf(const DungeonPartArea& area) {
    return area.Part() && area.Part()->InstallData() ? area.Part()->InstallData()->AngleY : 0;
}

void SetRenderer(const Ptr<DungeonPartArea>& area, bool enable) {
    if (area && area->Part())
        area->Part()->SetEnableRenderer(enable);
}

} // namespace

DungeonObserver::DungeonObserver(Ptr<DungeonGeneralSetting> setting) : m_GeneralSetting(std::move(setting)) {
    m_PlayerStayingPartSetMap.reserve(3);
}

// Ordering the two numbers makes the id the same from either side: parts 3 and 7, or 7 and 3, both
// give 7 + 3 * CONNECT_ID_THRESHOLD. Ids stay distinct while part numbers are not negative and lie
// below the threshold.
int32_t DungeonObserver::CreatePartsConnectId(int32_t partNo, int32_t partnerPartNo) {
    return std::max(partNo, partnerPartNo) + std::min(partNo, partnerPartNo) * CONNECT_ID_THRESHOLD;
}

// Matches each connection with the first area that bears its partner number. A connection that is
// null or has no partner in the list adds nothing; gateConnectIndex keeps the position in the
// connection list.
std::vector<DungeonObserver::NeighborPartInfo> DungeonObserver::FindNeighborParts(
    const std::vector<Ptr<PartAreaInfo>>& infos, const PartAreaInfo& area) {
    std::vector<NeighborPartInfo> found;
    const std::vector<Ptr<DungeonGateConnectData>>& connections = ConnectionsOf(*area.Area);
    for (std::size_t index = 0; index < connections.size(); ++index) {
        const Ptr<DungeonGateConnectData>& connection = connections[index];
        if (!connection)
            continue;
        const DungeonGateData* gate = area.Area->FindGate(connection->GateNo);
        for (std::size_t partner = 0; partner < infos.size(); ++partner)
            if (infos[partner]->Area->PartAreaId() == connection->PartnerPartNo) {
                found.push_back({infos[partner], static_cast<int32_t>(index), gate, static_cast<int32_t>(partner)});
                break;
            }
    }
    return found;
}

// Works in three passes, because links and gate observers look areas up by number and need the
// full list first. Null parts get no area.
void DungeonObserver::Initialize(const std::vector<Handle<DungeonParts>>& partList,
                                 const Handle<DungeonParts>& startPart) {
    for (const Handle<DungeonParts>& part : partList) {
        if (!part)
            continue;
        const auto info = Make<PartAreaInfo>();
        info->Area = Make<DungeonPartArea>(part, m_GeneralSetting);
        info->Area->Initialize();
        info->m_NeighborConnects.resize(ConnectionsOf(*info->Area).size());
        if (startPart && startPart->InstallData() && info->Area->PartAreaId() == startPart->InstallData()->AreaId)
            m_StartPartArea = info->Area;
        // The callback holds the info weakly, so the subscription alone does not keep it alive.
        // The slots it walks through are filled by the second pass.
        m_LockSubscriptions.push_back(info->Area->AreaData()->onChangeLockState.Subscribe(
            this, [this, weakInfo = Weak<PartAreaInfo>(info)](MapAreaLockState state) {
                if (const Ptr<PartAreaInfo> changed = weakInfo.Pin(); changed && state == MapAreaLockState::Unlocked)
                    VisualizeNeighborArea(*changed);
            }));
        m_PartAreaInfos.push_back(info);
    }
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos) {
        const int32_t installAngle = InstallAngleOf(*info->Area);
        for (const NeighborPartInfo& neighbor : FindNeighborParts(m_PartAreaInfos, *info)) {
            PartAreaInfo::NeighborConnect slot;
            slot.gate = neighbor.gate;
            // Turns the gate's angle from the part's space into the floor's: gate 270 on a part
            // installed at 180 gives 810 % 360 = 90. Adding 360 first keeps a sum such as -90 from
            // staying negative; it becomes 270.
            slot.connectGateWorldAngleY = ((neighbor.gate ? neighbor.gate->AngleY : 0) + installAngle + 360) % 360;
            slot.connectPartAreaInfoIndex = neighbor.neighborAreaIndex;
            info->m_NeighborConnects[static_cast<std::size_t>(neighbor.gateConnectIndex)] = slot;
        }
    }
    for (std::size_t index = 0; index < m_PartAreaInfos.size(); ++index) {
        const Ptr<DungeonPartArea>& area = m_PartAreaInfos[index]->Area;
        for (const Ptr<DungeonGateConnectData>& connection : ConnectionsOf(*area)) {
            if (!connection)
                continue;
            // Only areas further down the list are searched, so two areas that name each other get
            // a single observer, made from the connection of the earlier one.
            for (std::size_t later = index + 1; later < m_PartAreaInfos.size(); ++later) {
                const Ptr<DungeonPartArea>& partner = m_PartAreaInfos[later]->Area;
                if (partner->PartAreaId() != connection->PartnerPartNo)
                    continue;
                const int32_t id = CreatePartsConnectId(area->PartAreaId(), partner->PartAreaId());
                m_GateConnectionObserverMap[id] =
                    Make<DungeonGateConnectionObserver>(area, partner, connection, id, m_GeneralSetting);
            }
        }
    }
}

void DungeonObserver::OnRegisteredDungeonGimmicks() {
    for (const auto& [id, gate] : m_GateConnectionObserverMap)
        gate->RegisterDoors();
}

Ptr<PlayerUnit> DungeonObserver::CurrentUnit() const {
    if (!CharacterManager::IsValid() || !CharacterManager::I()->PlayerUnitSet())
        return nullptr;
    return CharacterManager::I()->PlayerUnitSet()->Current();
}

// Sets are keyed by the player's UniqueId and filled in by Ready; after End, or for a unit without
// a player, the result is null.
Ptr<DungeonObserver::PlayerStayingPartSet> DungeonObserver::SetOf(const Ptr<PlayerUnit>& unit) const {
    if (!unit || !unit->Player)
        return nullptr;
    const auto found = m_PlayerStayingPartSetMap.find(unit->Player->UniqueId());
    return found != m_PlayerStayingPartSetMap.end() ? found->second : nullptr;
}

// Switches off the areas around the previous staying set before new sets are made. The current
// unit's set is the same object in the map and in m_CurrentStayingPlayerPartSet, so a change
// through one is seen through the other.
void DungeonObserver::Ready() {
    InactivateStayingAndNeighborArea(nullptr);
    if (!CharacterManager::IsValid() || !CharacterManager::I()->PlayerUnitSet())
        return;
    const Ptr<PlayerUnitSet>& party = CharacterManager::I()->PlayerUnitSet();
    for (const Ptr<PlayerUnit>& unit : party->PlayerUnits()) {
        if (!unit || !unit->Player)
            continue;
        const auto set = Make<PlayerStayingPartSet>();
        m_PlayerStayingPartSetMap[unit->Player->UniqueId()] = set;
        if (unit == party->Current())
            m_CurrentStayingPlayerPartSet = set;
    }
    party->RegisterChangeUnitEvent({this, [this](const Ptr<PlayerUnit>& current,
                                                 const Ptr<PlayerUnit>& prev) { OnChangePlayerUnit(current, prev); }},
                                   false);
    m_IsSubscribedUnitChange = true;
}

// The explicit start matters when no area is found: UpdateStayingPartArea then starts no pass, and
// StepRendererPass still has to show every area.
void DungeonObserver::Start() {
    UpdateStayingPartArea();
    StartChangeRenderingPart();
}

void DungeonObserver::OnUpdate() {
    UpdateStayingPartArea();
    // One step per update; a step that returns false has finished the pass, and -1 marks that none
    // is running.
    if (IsChangingRenderingPart() && !StepRendererPass(m_ChangePartRendererRoutine))
        m_ChangePartRendererRoutine.stage = -1;
}

// An empty set, not null, replaces the current one, since other methods read its Current without a
// check. The areas themselves remain until ReleasePartArea.
void DungeonObserver::End() {
    m_ChangePartRendererRoutine.stage = -1;
    if (m_IsSubscribedUnitChange && CharacterManager::IsValid() && CharacterManager::I()->PlayerUnitSet())
        CharacterManager::I()->PlayerUnitSet()->onChangeUnit.RemoveAll(this);
    m_IsSubscribedUnitChange = false;
    m_CurrentStayingPlayerPartSet = Make<PlayerStayingPartSet>();
    m_PlayerStayingPartSetMap.clear();
}

void DungeonObserver::ReleasePartArea() {
    for (const auto& [id, gate] : m_GateConnectionObserverMap)
        gate->Release();
    m_GateConnectionObserverMap.clear();
    m_LockSubscriptions.clear();
    // The watched area is remembered apart from the staying sets, so the listener can still be
    // removed after End has dropped them.
    if (m_AnnihilationWatched)
        m_AnnihilationWatched->Area->onAnnihilated.RemoveAll(this);
    m_AnnihilationWatched = nullptr;
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos) {
        info->Area->OnRelease();
        if (const Handle<DungeonParts>& part = info->Area->Part()) {
            part->ResetPart();
            part->ResetFaders();
        }
    }
    m_PartAreaInfos.clear();
    m_StartPartArea = nullptr;
    m_RouteFinder = nullptr;
}

// Queries

Ptr<DungeonPartArea> DungeonObserver::PartStayingPlayer() const {
    return m_CurrentStayingPlayerPartSet->Current ? m_CurrentStayingPlayerPartSet->Current->Area : nullptr;
}

std::vector<Ptr<DungeonPartArea>> DungeonObserver::GetPartAreaItr() const {
    std::vector<Ptr<DungeonPartArea>> areas;
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
        areas.push_back(info->Area);
    return areas;
}

Ptr<DungeonObserver::PartAreaInfo> DungeonObserver::InfoOf(int32_t areaId) const {
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
        if (info->Area->PartAreaId() == areaId)
            return info;
    return nullptr;
}

Ptr<DungeonPartArea> DungeonObserver::FindArea(int32_t areaId) const {
    const Ptr<PartAreaInfo> info = InfoOf(areaId);
    return info ? info->Area : nullptr;
}

Ptr<DungeonPartArea> DungeonObserver::GetBossRoomArea() const {
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
        if (info->Area->PartCategory() == DungeonPartCategory::Boss && info->Area->PartType() == DungeonPartType::Room)
            return info->Area;
    return nullptr;
}

// Reaches the observers through the shared pair id, so both sides of a passage find the same one.
// An unknown area gives an empty list; connections without an observer are left out.
std::vector<Ptr<ReadOnlyDungeonGateConnectionObserver>> DungeonObserver::GetAreaGateConnections(int32_t areaId) const {
    std::vector<Ptr<ReadOnlyDungeonGateConnectionObserver>> views;
    const Ptr<DungeonPartArea> area = FindArea(areaId);
    if (!area)
        return views;
    for (const Ptr<DungeonGateConnectData>& connection : ConnectionsOf(*area))
        if (connection)
            if (const Ptr<DungeonGateConnectionObserver> gate =
                    FindGateConnection(CreatePartsConnectId(areaId, connection->PartnerPartNo)))
                views.push_back(Make<ReadOnlyDungeonGateConnectionObserver>(gate));
    return views;
}

Ptr<DungeonGateConnectionObserver> DungeonObserver::FindGateConnection(int32_t connectId) const {
    const auto found = m_GateConnectionObserverMap.find(connectId);
    return found != m_GateConnectionObserverMap.end() ? found->second : nullptr;
}

// Built on first use and kept until ReleasePartArea, so call it only after Initialize: a finder
// made earlier would keep an empty list of areas.
const Ptr<DungeonPartAreaRouteFinder>& DungeonObserver::GetRouteFinder() {
    if (!m_RouteFinder)
        m_RouteFinder = Make<DungeonPartAreaRouteFinder>(GetPartAreaItr());
    return m_RouteFinder;
}

// The gate icons are put back after the reset, and only around the current unit's area.
void DungeonObserver::ResetMapIcons() {
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
        info->Area->ResetMapIcon();
    if (const Ptr<PlayerStayingPartSet> set = SetOf(CurrentUnit()))
        SetStayingPartGatewayDisplay(*set);
}

void DungeonObserver::ClearGateWayDisplay(int32_t connectId) {
    if (const Ptr<DungeonGateConnectionObserver> gate = FindGateConnection(connectId))
        gate->UnLock();
}

void DungeonObserver::VisualizeNeighborArea(const PartAreaInfo& info) {
    for (const auto& slot : info.m_NeighborConnects)
        if (slot)
            m_PartAreaInfos[static_cast<std::size_t>(slot->connectPartAreaInfoIndex)]->Area->VisualizeArea();
}

std::vector<Ptr<DungeonObserver::PartAreaInfo>> DungeonObserver::NeighborsOf(const PartAreaInfo& info) const {
    std::vector<Ptr<PartAreaInfo>> neighbors;
    for (const NeighborPartInfo& neighbor : FindNeighborParts(m_PartAreaInfos, info))
        neighbors.push_back(neighbor.areaInfoSet);
    return neighbors;
}

// Following the player

std::optional<Vector3> DungeonObserver::ObservedPosition() const {
    // Without an InGameManager the game counts as single. In other modes only
    // m_CurrentPositionProvider gives a position; with none set, UpdateStayingPartArea changes
    // nothing.
    const bool isSingle = !InGameManager::IsValid() || InGameModeExtensions::IsSingle(InGameManager::I()->Mode());
    if (isSingle) {
        const Ptr<PlayerUnit> unit = CurrentUnit();
        if (unit && unit->Player)
            return unit->Player->RootTransform()->Position();
        return std::nullopt;
    }
    if (m_CurrentPositionProvider)
        return m_CurrentPositionProvider->Position();
    return std::nullopt;
}

// Neighbours are tried first, so where areas overlap a neighbour wins over an unconnected area.
// The second loop covers jumps to any other place on the floor.
Ptr<DungeonObserver::PartAreaInfo> DungeonObserver::FindAreaFor(const PlayerStayingPartSet& set,
                                                                Vector3 position) const {
    for (const Ptr<PartAreaInfo>& neighbor : set.NeighborList)
        if (neighbor && neighbor->Area->AreaData()->IsInsideInnerConnectPos(position))
            return neighbor;
    for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
        if (info->Area->AreaData()->IsInsideInnerConnectPos(position))
            return info;
    return nullptr;
}

// The current area is tested before any other, so a player standing where two areas overlap does
// not flip between them. A position outside every area leaves the last known area current.
void DungeonObserver::UpdateStayingPartArea() {
    const Ptr<PlayerUnit> unit = CurrentUnit();
    if (!unit)
        return;
    const std::optional<Vector3> position = ObservedPosition();
    if (!position)
        return;
    // The local Ptr keeps the set alive if a listener called during the change replaces the
    // current one, as End does.
    const Ptr<PlayerStayingPartSet> set = m_CurrentStayingPlayerPartSet;
    if (!set->Current || !set->Current->Area->AreaData()->IsInsideInnerConnectPos(*position)) {
        const Ptr<PartAreaInfo> found = FindAreaFor(*set, *position);
        if (!found)
            return;
        UpdatePlayerStayingPart(*set, set->Current, found, unit);
    }
    if (set->Current)
        set->Current->Area->ReflectExistCurrentPlayerPosition(*position);
}

// When the area being entered is a neighbour, both it and the one being left stay as they are. At
// A with neighbours B and C, going to B switches off only C; a jump to D, or a null next, switches
// off A, B and C.
void DungeonObserver::InactivateStayingAndNeighborArea(const Ptr<PartAreaInfo>& next) {
    const Ptr<PlayerStayingPartSet>& set = m_CurrentStayingPlayerPartSet;
    if (!set->Current)
        return;
    bool nextIsNeighbor = false;
    for (const Ptr<PartAreaInfo>& neighbor : set->NeighborList) {
        if (!neighbor)
            continue;
        if (next && neighbor->Area->PartAreaId() == next->Area->PartAreaId()) {
            nextIsNeighbor = true;
            continue;
        }
        if (neighbor->Area->IsActive())
            neighbor->Area->Inactivate();
    }
    if (nextIsNeighbor)
        return;
    if (set->Current->Area->IsActive())
        set->Current->Area->Inactivate();
}

bool DungeonObserver::HasEnemyGroups(const Ptr<PartAreaInfo>& info) {
    if (!info)
        return false;
    const auto* groups = info->Area->CurrentEnemyGroupList();
    return groups && !groups->empty();
}

// Takes last and next by value because the caller passes set->Current itself, which changes in
// set.Update. The neighbours to switch off are read from the old state, so
// InactivateStayingAndNeighborArea has to run before that update.
void DungeonObserver::UpdatePlayerStayingPart(PlayerStayingPartSet& set, Ptr<PartAreaInfo> last, Ptr<PartAreaInfo> next,
                                              const Ptr<PlayerUnit>& unit) {
    InactivateStayingAndNeighborArea(next);
    set.Update(next, last, NeighborsOf(*next));
    next->Area->Unlock();
    next->Area->EnterCurrentPlayer(unit);
    SetStayingPartGatewayDisplay(set);
    // The first area has no Last, so no gate counts as passed. A jump between unconnected areas
    // still raises onPassedGateway, but ClearGateWayDisplay finds no gate for that id and does
    // nothing.
    if (set.Last) {
        const int32_t id = CreatePartsConnectId(set.Last->Area->PartAreaId(), set.Current->Area->PartAreaId());
        onPassedGateway(id);
        ClearGateWayDisplay(id);
        if (m_CurrentStayingPlayerPartSet->Current)
            m_CurrentStayingPlayerPartSet->Current->Area->Activate();
        set.Last->Area->ExitCurrentPlayer(unit);
        set.Last->Area->onAnnihilated.RemoveAll(this);
    } else if (m_CurrentStayingPlayerPartSet->Current) {
        m_CurrentStayingPlayerPartSet->Current->Area->Activate();
    }
    if (set.Current) {
        // Listeners hear only of a difference: going from an area without groups into one with
        // them raises true, going between two areas with groups raises nothing. A missing Last
        // counts as having none.
        const bool had = HasEnemyGroups(set.Last);
        const bool has = HasEnemyGroups(set.Current);
        if (had != has)
            onChangedExistEnemiesInCurrentArea(has);
        set.Current->Area->onAnnihilated.Add(this, &DungeonObserver::OnAnnihilatedEnemiesInCurrentArea);
        m_AnnihilationWatched = set.Current;
    }
    StartChangeRenderingPart();
    onChagedPlayerStayArea(set.Current->Area->PartAreaId());
}

// Reads the group list again instead of reporting false, so the value stays true while groups are
// still listed.
void DungeonObserver::OnAnnihilatedEnemiesInCurrentArea() {
    if (m_CurrentStayingPlayerPartSet->Current)
        onChangedExistEnemiesInCurrentArea(HasEnemyGroups(m_CurrentStayingPlayerPartSet->Current));
}

void DungeonObserver::SetStayingPartGatewayDisplay(const PlayerStayingPartSet& set) {
    if (!set.Current)
        return;
    const std::vector<Ptr<DungeonGateConnectData>>& connections = ConnectionsOf(*set.Current->Area);
    for (std::size_t index = 0; index < connections.size() && index < set.NeighborList.size(); ++index) {
        const Ptr<PartAreaInfo>& neighbor = set.NeighborList[index];
        if (!neighbor || !connections[index] || neighbor->Area->AreaData()->IsUnlocked())
            continue;
        if (const Ptr<DungeonGateConnectionObserver> gate = FindGateConnection(
                CreatePartsConnectId(set.Current->Area->PartAreaId(), connections[index]->PartnerPartNo)))
            gate->SetNotEnterNeighborAreaIcon();
    }
}

// The new unit has its own set, perhaps with another area or none yet, so the position is tested
// against it before the area is told of the change of player.
void DungeonObserver::OnChangePlayerUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& prev) {
    const Ptr<PlayerStayingPartSet> set = SetOf(current);
    if (!set)
        return;
    m_CurrentStayingPlayerPartSet = set;
    UpdateStayingPartArea();
    if (set->Current)
        set->Current->Area->ChangeCurrentPlayer(prev, current);
}

// Other players

void DungeonObserver::ChangeRemotePlayerStayingPart(const Ptr<PlayerUnit>& unit, int32_t areaId) {
    // Updates only the unit's own set and the two areas' remote players; it starts no activation
    // or drawing pass, which follow the current player. The new area is entered before the old one
    // is left, and a repeated area is ignored.
    const Ptr<PartAreaInfo> info = InfoOf(areaId);
    const Ptr<PlayerStayingPartSet> set = SetOf(unit);
    if (!info || !set || set->Current == info)
        return;
    const Ptr<PartAreaInfo> old = set->Current;
    set->Update(info, old, NeighborsOf(*info));
    info->Area->EnterRemotePlayer(unit);
    if (old)
        old->Area->ExitRemotePlayer(unit);
}

void DungeonObserver::ResetRemotePlayerStyingPart(const Ptr<PlayerUnit>& unit) {
    if (m_StartPartArea)
        ChangeRemotePlayerStayingPart(unit, m_StartPartArea->PartAreaId());
}

// Drawing only the surroundings

void DungeonObserver::StartChangeRenderingPart() {
    // Also restarts a pass under way and drops what it had queued. Renderers already switched keep
    // their state until the new pass reaches them.
    RendererPass& pass = m_ChangePartRendererRoutine;
    pass.stage = 0;
    pass.processed.clear();
    pass.queue.clear();
    pass.head = 0;
}

// Handles one area of a breadth-first walk and queues its partners. Partners of hidden areas are
// queued too, with isShow false, so that distant areas are switched off rather than skipped.
// Entries stay in the queue while head moves past them.
void DungeonObserver::ProcessRendering(RendererPass& pass) {
    const PartAreaRenderingInfo entry = pass.queue[pass.head++];
    const Ptr<PartAreaInfo>& info = m_PartAreaInfos[static_cast<std::size_t>(entry.partAreaIndex)];
    SetRenderer(info->Area, entry.isShow);
    pass.processed.push_back(info->Area->PartAreaId());
    for (const auto& slot : info->m_NeighborConnects) {
        if (!slot)
            continue;
        const int32_t partnerId =
            m_PartAreaInfos[static_cast<std::size_t>(slot->connectPartAreaInfoIndex)]->Area->PartAreaId();
        if (std::ranges::find(pass.processed, partnerId) != pass.processed.end())
            continue;
        const bool straight = entry.gateConnectAngleYFromLastArea == slot->connectGateWorldAngleY;
        // Depth 0 is a neighbour of the current area. Its partners show whatever the turn, as 0 +
        // 1 < 2; further on, only straight ones do. For an area entered at 90, a gate at 90 is
        // straight and leaves curveCount 0, while one at 0 raises it to 1: from depth 0 that
        // partner still shows, but its own partners fail curveCount < 1 and stay hidden.
        pass.queue.push_back({entry.isShow && entry.curveCount < 1 && (entry.depth + 1 < 2 || straight),
                              slot->connectGateWorldAngleY, slot->connectPartAreaInfoIndex, entry.depth + 1,
                              entry.curveCount + (straight ? 0 : 1)});
    }
}

// Spreads the pass over calls, one area each: stage 0 shows the current area, stage 1 queues its
// neighbours and handles the first, stage 2 takes one more per call. The result is true while the
// pass goes on; false comes on the call that finds nothing queued, or no current area.
bool DungeonObserver::StepRendererPass(RendererPass& pass) {
    const Ptr<PartAreaInfo>& current = m_CurrentStayingPlayerPartSet->Current;
    if (pass.stage == 0) {
        if (!current) {
            for (const Ptr<PartAreaInfo>& info : m_PartAreaInfos)
                SetRenderer(info->Area, true);
            return false;
        }
        SetRenderer(current->Area, true);
        pass.stage = 1;
        return true;
    }
    if (pass.stage == 1) {
        if (!current)
            return false;
        // Counted as processed from the start, or the neighbours would queue the current area
        // again.
        pass.processed.push_back(current->Area->PartAreaId());
        for (const auto& slot : current->m_NeighborConnects)
            if (slot)
                pass.queue.push_back({true, slot->connectGateWorldAngleY, slot->connectPartAreaInfoIndex, 0, 0});
        pass.stage = 2;
        if (pass.IsEmpty())
            return false;
        ProcessRendering(pass);
        return true;
    }
    if (pass.IsEmpty())
        return false;
    ProcessRendering(pass);
    return true;
}

} // namespace Velk
