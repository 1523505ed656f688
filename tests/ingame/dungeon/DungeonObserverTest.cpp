/*
 * Builds small floors of square rooms joined gate to gate and drives a DungeonObserver over them
 * by moving the one registered player and updating once per step. The fixture registers the
 * player, hands the rooms to the observer, subscribes to its events and then calls Ready; the
 * tests read the staying area, the recorded events and the state of the areas. On the same floors
 * they check which rooms are drawn, the shortest routes and the status of passages. The last tests
 * work on single areas directly, feeding them enemy groups, deaths, entries and exits.
 */
#include "ingame/dungeon/DungeonObserver.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonGateConnection.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/map/MapManager.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Gates by facing: 270 west, 90 east, 0 north (+z), 180 south.
DungeonGateData Gate(float x, float z, int angle) {
    return {{x, 0, z}, angle, DungeonGateType::Normal};
}

// One side of a passage: the index of this room's gate, then the area id and gate index it leads
// to. In room 1, {EAST, 2, WEST} joins gate 1 to gate 0 of area 2, and room 2 has to state the
// reverse link itself.
struct Link {
    int gate;
    int partnerArea;
    int partnerGate;
};

/// A square room of half size 10 around the origin with gates west, east, north and south.
Handle<DungeonParts> Room(int area, Vector3 position, const std::vector<Link>& links,
                          DungeonPartCategory category = DungeonPartCategory::Normal, Vector3 extents = {10, 5, 10}) {
    const auto model = Make<DungeonPartModelData>();
    model->m_VisualId = 1;
    model->m_Category = category;
    model->m_Type = DungeonPartType::Room;
    model->m_Bounds = extents;
    // The order has to match WEST, EAST, NORTH and SOUTH below, as links name a gate by its index
    // here. The gates sit 10 from the centre whatever extents are passed, so other extents would
    // leave them off the room's edge.
    model->m_Gates = {Gate(-10, 0, 270), Gate(10, 0, 90), Gate(0, 10, 0), Gate(0, -10, 180)};
    const auto data = Make<DungeonPartData>();
    data->m_Id = 100 + static_cast<uint64_t>(area);
    data->m_ModelData = model;
    const Handle<SceneObject> object = SceneObject::Create("Part" + std::to_string(area));
    // The mesh child has to exist before ResetRendererCache is called at the end, because Drawn
    // reads the first cached renderer of the part.
    SceneObject::Create("Mesh", object->GetTransform())->AddComponent<Engine::MeshRenderer>();
    const Handle<DungeonParts> part = object->AddComponent<DungeonParts>();
    part->SetPartsData(data);
    const auto install = Make<DungeonPartInstallData>();
    install->AreaId = area;
    install->Position = position;
    for (const Link& link : links)
        install->GateConnects.push_back(Make<DungeonGateConnectData>(link.gate, link.partnerArea, link.partnerGate));
    part->SetInstallData(install);
    object->GetTransform()->SetPosition(position);
    part->ResetRendererCache();
    return part;
}

constexpr int WEST = 0, EAST = 1, NORTH = 2, SOUTH = 3;

// A floor observer with one registered player. Member initializers run before the constructor's
// body, so the observer already exists when the player joins the unit set, but it gets its parts
// only in Observe, which each test calls before it moves the player or asks for areas.
struct DungeonObserverTest : testing::Test {
    DungeonObserverTest() {
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Unit1")->AddComponent<Character>();
        unit = Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
        characters->PlayerUnitSet()->AddUnit(unit);
    }

    // Takes over the floor and starts the observer with the first room as its second argument. The
    // handlers are added between Initialize and Ready, so whatever Ready raises is recorded too.
    // All three write to one list, which is how a test can check the order between different
    // events.
    void Observe(std::vector<Handle<DungeonParts>> floor) {
        parts = std::move(floor);
        observer->Initialize(parts, parts.front());
        observer->onPassedGateway.Add([this](int32_t id) { events.push_back("passed " + std::to_string(id)); });
        observer->onChagedPlayerStayArea.Add([this](int32_t id) { events.push_back("stay " + std::to_string(id)); });
        observer->onChangedExistEnemiesInCurrentArea.Add(
            [this](bool exist) { events.push_back(exist ? "enemies" : "no enemies"); });
        observer->Ready();
    }

    // Moves the player and runs exactly one update, so each call is one detection step. A jump
    // between two calls shows the observer no position in between.
    void StandAt(Vector3 position) {
        player->GetTransform()->SetPosition(position);
        observer->OnUpdate();
    }

    // Gives -1 while the observer has no staying area, a value that none of the floors here uses
    // as an area id.
    int StayingArea() const {
        const Ptr<DungeonPartArea> area = observer->PartStayingPlayer();
        return area ? area->PartAreaId() : -1;
    }

    // Takes the position in the floor list given to Observe, not an area id. The two agree only
    // where a floor lists its areas from 0 upwards, as the corridor test does.
    bool Drawn(int index) const {
        return parts[static_cast<std::size_t>(index)]->RendererCaches().front()->IsEnabled();
    }

    Handle<Character> player;
    Ptr<PlayerUnit> unit;
    Ptr<DungeonObserver> observer = Make<DungeonObserver>(Make<DungeonGeneralSetting>());
    std::vector<Handle<DungeonParts>> parts;
    std::vector<std::string> events;
};

TEST_F(DungeonObserverTest, AConnectionIdDoesNotDependOnTheOrder) {
    // The smaller id times 10000 plus the larger: 3 * 10000 + 12 = 30012 from either side. In the
    // same way the passage between areas 1 and 2 is 10002 in the tests below.
    EXPECT_EQ(DungeonObserver::CreatePartsConnectId(3, 12), 30012);
    EXPECT_EQ(DungeonObserver::CreatePartsConnectId(12, 3), 30012);
}

TEST_F(DungeonObserverTest, ThePlayerStaysInAnAreaWhereItsBoundsOverlapANeighboursAndEventsComeInOrder) {
    // A is 0..20 wide around 0, B overlaps it from 5 to 10.
    Observe({Room(1, {0, 0, 0}, {{EAST, 2, WEST}}), Room(2, {15, 0, 0}, {{WEST, 1, EAST}})});
    // With a half size of 10, area 1 spans x from -10 to 10 and area 2, centred on 15, from 5 to
    // 25. So x = 0 lies in area 1 alone, 7 in both and 20 in area 2 alone.
    StandAt({0, 0, 0});
    EXPECT_EQ(StayingArea(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"stay 1"})) << "the first detection passes no gateway";
    EXPECT_TRUE(observer->FindArea(1)->AreaData()->IsUnlocked());
    EXPECT_EQ(observer->FindArea(2)->AreaData()->LockState, MapAreaLockState::OnlyVisible)
        << "the neighbours of an unlocked area become visible";

    StandAt({7, 0, 0});
    EXPECT_EQ(StayingArea(), 1) << "the overlap keeps the staying area";
    StandAt({20, 0, 0});
    EXPECT_EQ(StayingArea(), 2);
    // The comparison covers the whole list, so it also shows that the step to x = 7 raised
    // nothing, and that the gateway is reported before the new staying area.
    EXPECT_EQ(events, (std::vector<std::string>{"stay 1", "passed 10002", "stay 2"}));
    EXPECT_TRUE(observer->FindArea(2)->IsActive());
    EXPECT_TRUE(observer->FindArea(1)->IsActive()) << "walking to a neighbour keeps the area left active";
    StandAt({7, 0, 0});
    EXPECT_EQ(StayingArea(), 2) << "and the overlap keeps the new one";
    StandAt({100, 0, 100});
    EXPECT_EQ(StayingArea(), 2) << "outside every area nothing changes";
}

// While a point of its model stands in for the player elsewhere as a target, the observer follows the player itself.
TEST_F(DungeonObserverTest, TheObserverFollowsWhereThePlayerStandsNotItsStandIn) {
    player->InitFields();
    Testing::StandIn(*player, {100, 0, 100});
    Observe({Room(1, {0, 0, 0}, {{EAST, 2, WEST}}), Room(2, {15, 0, 0}, {{WEST, 1, EAST}})});
    player->RootTransform()->SetPosition({0, 0, 0});
    observer->OnUpdate();
    EXPECT_EQ(StayingArea(), 1);
    player->RootTransform()->SetPosition({20, 0, 0});
    observer->OnUpdate();
    EXPECT_EQ(StayingArea(), 2);
}

TEST_F(DungeonObserverTest, AJumpToAnAreaThatIsNoNeighbourInactivatesTheOldAreaAndItsNeighbours) {
    // Rooms 1 to 3 stand 20 apart and touch without overlapping, while room 4 has no gates and so
    // is a neighbour of none of them.
    Observe({Room(1, {0, 0, 0}, {{EAST, 2, WEST}}), Room(2, {20, 0, 0}, {{WEST, 1, EAST}, {EAST, 3, WEST}}),
             Room(3, {40, 0, 0}, {{WEST, 2, EAST}}), Room(4, {0, 0, 100}, {})});
    StandAt({0, 0, 0});
    StandAt({20, 0, 0});
    StandAt({40, 0, 0});
    StandAt({20, 0, 0});
    // Guards the checks below: were areas 1 and 3 both inactive already, finding them inactive
    // after the jump would prove nothing about it.
    ASSERT_TRUE(observer->FindArea(1)->IsActive() || observer->FindArea(3)->IsActive());
    StandAt({0, 0, 100});
    EXPECT_EQ(StayingArea(), 4);
    for (int area : {1, 2, 3})
        EXPECT_FALSE(observer->FindArea(area)->IsActive()) << "area " << area;
    EXPECT_TRUE(observer->FindArea(4)->IsActive());
}

TEST_F(DungeonObserverTest, OnlyTheSurroundingsAreDrawnAlongStraightAndTurningCorridors) {
    // 0 - 1 - 2 - 3 - 4 to the east; from 1 a turn north to 5 - 6 - 7.
    Observe({Room(0, {0, 0, 0}, {{EAST, 1, WEST}}),
             Room(1, {20, 0, 0}, {{WEST, 0, EAST}, {EAST, 2, WEST}, {NORTH, 5, SOUTH}}),
             Room(2, {40, 0, 0}, {{WEST, 1, EAST}, {EAST, 3, WEST}}),
             Room(3, {60, 0, 0}, {{WEST, 2, EAST}, {EAST, 4, WEST}}), Room(4, {80, 0, 0}, {{WEST, 3, EAST}}),
             Room(5, {20, 0, 20}, {{SOUTH, 1, NORTH}, {NORTH, 6, SOUTH}}),
             Room(6, {20, 0, 40}, {{SOUTH, 5, NORTH}, {NORTH, 7, SOUTH}}), Room(7, {20, 0, 60}, {{SOUTH, 6, NORTH}})});
    observer->Start();
    StandAt({0, 0, 0});
    // The limit of 20 updates keeps a pass that never ends from hanging the test, and the check
    // after the loop tells a finished pass from one that ran into the limit.
    for (int frame = 0; frame < 20 && observer->IsChangingRenderingPart(); ++frame)
        observer->OnUpdate();
    EXPECT_FALSE(observer->IsChangingRenderingPart()) << "the pass works off one area a frame, then ends";
    for (int straight : {0, 1, 2, 3, 4})
        EXPECT_TRUE(Drawn(straight)) << "the corridor's area " << straight;
    // Seen from area 0, the way to 5 goes east to 1 and then turns north, two steps in all. Area 2
    // is as far away but lies straight on, and that line stays drawn as far as area 4.
    EXPECT_TRUE(Drawn(5)) << "the second ring is drawn round a turn";
    EXPECT_FALSE(Drawn(6)) << "but nothing beyond it on that path";
    EXPECT_FALSE(Drawn(7));
}

TEST_F(DungeonObserverTest, TheShortestRouteFollowsTheFirstEdgeAndTheQueuesTieRule) {
    // A ring A(1) - B(2) - C(3) - D(4) - A, in node order A, B, C, D.
    Observe({Room(1, {0, 0, 0}, {{EAST, 2, WEST}, {NORTH, 4, SOUTH}}),
             Room(2, {20, 0, 0}, {{WEST, 1, EAST}, {NORTH, 3, SOUTH}}),
             Room(3, {20, 0, 20}, {{SOUTH, 2, NORTH}, {WEST, 4, EAST}}),
             Room(4, {0, 0, 20}, {{SOUTH, 1, NORTH}, {EAST, 3, WEST}})});
    const Ptr<DungeonPartAreaRouteFinder> finder = observer->GetRouteFinder();
    const Ptr<DungeonPartArea> a = observer->FindArea(1), c = observer->FindArea(3);
    // Walks the linked route from its first area to the target. The route is taken by value, so
    // advancing it leaves the caller's pointer at the head.
    const auto areasOf = [](Ptr<DungeonPartAreaRouteFinder::Route> route) {
        std::vector<int> areas;
        for (; route; route = route->next)
            areas.push_back(route->partArea->PartAreaId());
        return areas;
    };
    // The connections keep the order of the links given to Room: index 0 leads east to area 2,
    // index 1 north to area 4. Both ways round the ring reach area 3 in two steps, so only the
    // given first edge, or the tie rule when it is null, decides between them.
    const auto& connections = a->AreaData()->GateConnects;
    EXPECT_EQ(areasOf(finder->FindShortestRouteToTargetArea(a, c, connections[0])), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(areasOf(finder->FindShortestRouteToTargetArea(a, c, connections[1])), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(areasOf(finder->FindShortestRouteToTargetArea(a, c, nullptr)), (std::vector<int>{1, 4, 3}))
        << "D is queued after B at the same cost and taken first";
    const auto self = finder->FindShortestRouteToTargetArea(a, a, nullptr);
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->next);
    EXPECT_FALSE(self->connectedGate) << "a route to itself is one link with no gate";
    EXPECT_EQ(finder->FindShortestRouteToTargetArea(a, c, connections[0])->connectedGate, connections[0]);

    // The cost list has two entries for a search over four nodes. That mismatch gives -1 as the
    // result, although each edge costs 1.
    std::vector<int32_t> wrongLength(2);
    const Dijkstra search(4, [](int32_t, int32_t) { return 1; });
    EXPECT_EQ(search.GetMinCost(0, 3, &wrongLength, -1), -1);
}

TEST_F(DungeonObserverTest, APassageShowsItsStateAndATreasureRoomsPassageUsesTheTreasureIcons) {
    // Only area 2 is a reward room, and that is enough to give the passage between the two its
    // treasure icons.
    Observe(
        {Room(1, {0, 0, 0}, {{EAST, 2, WEST}}), Room(2, {20, 0, 0}, {{WEST, 1, EAST}}, DungeonPartCategory::Reward)});
    const Ptr<DungeonGateConnectionObserver> gate = observer->FindGateConnection(10002);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->OpenIcon(), MapIconType::GimmickOpenTreasureDoor);
    EXPECT_EQ(gate->LockIcon(), MapIconType::GimmickLockTreasureDoor);
    // The passage is linked from both rooms but counts once for area 1. An id without an area,
    // such as 9, gives an empty list.
    EXPECT_EQ(observer->GetAreaGateConnections(1).size(), 1u);
    EXPECT_TRUE(observer->GetAreaGateConnections(9).empty());

    int changes = 0;
    gate->onChangeStatus.Add([&] { ++changes; });
    gate->UpdateDoorStatus(DoorStatus::Close);
    EXPECT_TRUE(gate->IsClose());
    gate->UpdateDoorStatus(DoorStatus::Open);
    EXPECT_EQ(gate->Status(), DungeonGateConnectionObserver::ConnectStatus::NotEnterNeighborArea)
        << "a gate not passed yet shows the way in when its door opens";
    // After UnLock the same closing and opening as before ends in None instead of
    // NotEnterNeighborArea.
    gate->UnLock();
    gate->UpdateDoorStatus(DoorStatus::Close);
    gate->UpdateDoorStatus(DoorStatus::Open);
    EXPECT_EQ(gate->Status(), DungeonGateConnectionObserver::ConnectStatus::None) << "once passed, no icon comes back";
    // Five calls on the gate raise four changes, so the event does not simply fire once per call.
    EXPECT_EQ(changes, 4);
}

// Areas

Ptr<EnemyGroupState> Group(int no, int popType, int trigger = 0, int behavior = 0) {
    // Group(2, 1, 1) reads as group 2 with pop type 1, waiting on group 1, with behavior 0. Left
    // out, the trigger and the behavior are both 0.
    return Make<EnemyGroupState>(Record<MapEnemyGroupModel>(
        "{\"No\": " + std::to_string(no) + ", \"PopType\": " + std::to_string(popType) +
        ", \"PopTriggerNo\": " + std::to_string(trigger) + ", \"Behavior\": " + std::to_string(behavior) + "}"));
}

TEST_F(DungeonObserverTest, AnAreaSortsItsGroupsByPopTypeAndReleasesWaitingGroupsOnTheirTriggersDeath) {
    Observe({Room(1, {0, 0, 0}, {})});
    const Ptr<DungeonPartArea> area = observer->FindArea(1);
    int allDead = 0, annihilated = 0;
    std::vector<int32_t> defeatedGroups;
    area->onHpEmptyAllEnemies.Add([&] { ++allDead; });
    area->onAnnihilated.Add([&] { ++annihilated; });
    area->onDefeatEnemyGroup.Add([&](int32_t no) { defeatedGroups.push_back(no); });

    area->OnDefeatEnemy(nullptr);
    EXPECT_EQ(annihilated, 1) << "an area without groups is annihilated by any defeat";

    const auto first = Group(1, 0), follower = Group(2, 1, 1), event = Group(3, 2), boss = Group(4, 0, 0, 200);
    for (const auto& group : {first, follower, event, boss})
        area->AddEnemyGroups(group);
    // Pop type 0 puts the first group and the boss in the current list, and pop type 1 puts the
    // follower in the waiting list. The event group, with pop type 2, is in neither, so its death
    // later leaves the defeated groups as they were.
    EXPECT_EQ(area->CurrentEnemyGroupList()->size(), 2u);
    EXPECT_EQ(area->WaitEnemyGroupList()->size(), 1u);
    EXPECT_TRUE(area->IsLocatedEventEnemies());
    EXPECT_TRUE(area->HasBossPopSetting);
    EXPECT_TRUE(area->HasMidBoss());

    area->OnDeadEnemyGroup(first);
    EXPECT_EQ(defeatedGroups, (std::vector<int32_t>{1}));
    EXPECT_TRUE(area->WaitEnemyGroupList()->empty()) << "group 2 follows group 1";
    area->OnDeadEnemyGroup(event);
    EXPECT_EQ(defeatedGroups.size(), 1u) << "an event group's death is not the area's";
    area->OnDeadEnemyGroup(boss);
    EXPECT_EQ(allDead, 0) << "group 2 still lives";
    // Group 2 joined the living groups when group 1 died, so its own death is the one that empties
    // the area. Only then does onHpEmptyAllEnemies fire, once for the whole area.
    area->OnDeadEnemyGroup(follower);
    EXPECT_EQ(allDead, 1);
    // The list pointer itself becomes null here, whereas the waiting list emptied earlier was
    // still there to be read. Code that asks for the current list has to allow for both.
    EXPECT_FALSE(area->CurrentEnemyGroupList()) << "the lists are dropped after the last group";
    area->OnDefeatEnemy(nullptr);
    // One count comes from the defeat before any group was added and one from the defeat after the
    // lists were dropped. The group deaths in between added none.
    EXPECT_EQ(annihilated, 2);
}

TEST_F(DungeonObserverTest, LeavingAnAreaWithEnemiesVanishesThemLaterUnlessThePlayerComesBack) {
    const Handle<MapManager> map = SceneObject::Create("Map")->AddComponent<MapManager>();
    Observe({Room(1, {0, 0, 0}, {})});
    const Ptr<DungeonPartArea> area = observer->FindArea(1);
    // The group is what makes the exit below leave a vanish pending, so it has to be added before
    // the player goes in and out.
    area->AddEnemyGroups(Group(1, 0));
    area->EnterCurrentPlayer(unit);
    area->ExitCurrentPlayer(unit);
    EXPECT_TRUE(area->IsVanishPending());
    area->EnterCurrentPlayer(unit);
    area->EnterInnerDoorsCurrentPlayer();
    EXPECT_FALSE(area->IsVanishPending()) << "coming back inside the doors cancels the vanish";
    EXPECT_EQ(area->CurrentPlayerExistState(), DungeonPartArea::PlayerExistState::ExistInDoors);

    area->SetPopEnemyAtPlayerEntered(false);
    area->ExitCurrentPlayer(unit);
    // This time nobody comes back, so the pending vanish has to end by itself while the frames
    // run.
    EXPECT_TRUE(RunUntil([area] { return !area->IsVanishPending(); }, 2)) << "a room that pops on entry only";

    const Ptr<DungeonPartArea> reward = [&] {
        // A second Observe puts the same observer on a new floor, so area 2 is looked up only
        // after it. The area held from the first floor is not used again.
        Observe({Room(2, {0, 0, 50}, {}, DungeonPartCategory::Reward)});
        return observer->FindArea(2);
    }();
    reward->SetPopEnemyAuto(false);
    EXPECT_TRUE(reward->IsPopEnemyAuto()) << "a reward room keeps popping by itself";
    (void)map;
}

} // namespace
} // namespace Velk
