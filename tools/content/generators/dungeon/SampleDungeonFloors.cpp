#include "content/SourceFiles.h"
#include "content/generators/dungeon/SampleDungeonParts.h"
#include "ingame/dungeon/DungeonUtils.h"

#include <map>
#include <optional>
#include <stdexcept>

// The floors of the sample dungeon quests as the development server hands them out: which part stands where, at which
// angle, and which of its gates meets which gate of which area. Each part is placed so that its gate meets the gate of
// the area it leads from, by the same geometry the client builds the floor with; what the areas hold (enemies,
// gimmicks, missions, boss rounds) is the quest's own record (content/server/quests), matched by order.
namespace ContentBuilder::Dungeons {
namespace {

/// A part placed on a floor: at the origin facing north, or with its gate `ownSide` meeting the gate `fromSide` of
/// the area `fromArea` placed before it.
struct Placement {
    int areaId;
    std::string part;
    int fromArea = 0;
    Side fromSide = Side::North;
    Side ownSide = Side::South;
};

struct FloorPlan {
    int floor;
    std::vector<Placement> placements;
};

struct QuestPlan {
    int questId;
    std::vector<FloorPlan> floors;
};

/// Mossy Hollow: a path north from the start into a four-gate room, with the annihilation room east of it, the trans
/// room west and the challenge room north, and the reward room beyond that; its second floor is a path into one room
/// turned to face it. Its free-walk rounds walk the same floors. The keep: its boss room alone, held for two rounds.
const std::vector<FloorPlan>& MossyHollow() {
    static const std::vector<FloorPlan> floors{{1,
                                                {{1, "DG0001_start01"},
                                                 {2, "DG0001_path01", 1, Side::North, Side::South},
                                                 {3, "DG0001_room01", 2, Side::North, Side::South},
                                                 {4, "DG0001_room02", 3, Side::East, Side::West},
                                                 {5, "DG0001_task01", 3, Side::North, Side::South},
                                                 {6, "DG0001_reward01", 5, Side::North, Side::South},
                                                 {7, "DG0001_trans01", 3, Side::West, Side::East}}},
                                               {2,
                                                {{1, "DG0001_start01"},
                                                 {2, "DG0001_path01", 1, Side::North, Side::South},
                                                 {3, "DG0001_room02", 2, Side::North, Side::West}}}};
    return floors;
}

/// Hollow Stair: from the stair's top down a path into the room that a wall parts, entered by its west gate, and out
/// by its east gate onto the landing with the way down; its second floor is a path into one room, as Mossy Hollow's.
const std::vector<FloorPlan>& HollowStair() {
    static const std::vector<FloorPlan> floors{{1,
                                                {{1, "DG0001_start01"},
                                                 {2, "DG0001_path01", 1, Side::North, Side::South},
                                                 {3, "DG0001_room03", 2, Side::North, Side::West},
                                                 {4, "DG0001_reward01", 3, Side::East, Side::South}}},
                                               {2,
                                                {{1, "DG0001_start01"},
                                                 {2, "DG0001_path01", 1, Side::North, Side::South},
                                                 {3, "DG0001_room02", 2, Side::North, Side::West}}}};
    return floors;
}

const std::vector<QuestPlan>& Plans() {
    static const std::vector<QuestPlan> plans{
        {100200002, HollowStair()},
        {100400001, MossyHollow()},
        {100300021, MossyHollow()},
        {100400002, {{1, {{1, "DG0001_boss01"}, {1, "DG0001_boss01"}}}}},
    };
    return plans;
}

struct Placed {
    const Part* part;
    Vector3 position;
    int angle;
    /// Gate number to (partner area, partner gate number).
    std::map<int, std::pair<int, int>> connections;
};

Json Vector(Vector3 value) {
    return Json::Members{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

Json FloorJson(const FloorPlan& plan) {
    std::vector<Placed> placed;
    std::map<int, std::size_t> byArea;
    for (const Placement& placement : plan.placements) {
        Placed part{&PartNamed(placement.part), {}, 0, {}};
        if (placement.fromArea != 0) {
            Placed& from = placed.at(byArea.at(placement.fromArea));
            const int exitAngle = Velk::DungeonUtils::RepeatDegree(GateAngle(placement.fromSide) + from.angle);
            const Vector3 exit = from.position + Velk::QuaternionByFixedAngle::Rotate(
                                                     from.angle, GatePosition(*from.part, placement.fromSide));
            part.angle = Velk::DungeonUtils::CalcPartAngleYWorldScale(exitAngle, GateAngle(placement.ownSide));
            part.position =
                exit - Velk::QuaternionByFixedAngle::Rotate(part.angle, GatePosition(*part.part, placement.ownSide));
            const int fromGate = GateNo(*from.part, placement.fromSide);
            const int ownGate = GateNo(*part.part, placement.ownSide);
            from.connections[fromGate] = {placement.areaId, ownGate};
            part.connections[ownGate] = {placement.fromArea, fromGate};
        }
        byArea.try_emplace(placement.areaId, placed.size());
        placed.push_back(std::move(part));
    }
    Json installations = Json::Elements{};
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const Placed& part = placed[index];
        Json connections = Json::Elements{};
        for (const auto& [gate, partner] : part.connections)
            connections.AsArray().push_back(
                Json::Members{{"gateNo", gate}, {"partnerAreaId", partner.first}, {"partnerGateNo", partner.second}});
        installations.AsArray().push_back(Json::Members{{"areaId", plan.placements[index].areaId},
                                                        {"position", Vector(part.position)},
                                                        {"angleY", part.angle},
                                                        {"isFloorEntrance", index == 0},
                                                        {"dungeonPartId", part.part->id},
                                                        {"dungeonPartName", part.part->name},
                                                        {"visualId", 1},
                                                        {"eventId", 0},
                                                        {"gateConnections", connections}});
    }
    return Json::Members{{"floor", plan.floor}, {"dungeonPartInstallations", installations}};
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const QuestPlan& quest : Plans()) {
        Json floors = Json::Elements{};
        for (const FloorPlan& floor : quest.floors)
            floors.AsArray().push_back(FloorJson(floor));
        files.AddJson("server/dungeon-floors/" + std::to_string(quest.questId) + ".json",
                      Json::Members{{"floors", floors}});
    }
});

} // namespace
} // namespace ContentBuilder::Dungeons
