#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

// The parts of the sample dungeon's visual 1, which the part templates and the development server's floors of the
// sample dungeon quests are both made from.
namespace ContentBuilder::Dungeons {

using namespace Engine;

/// `DungeonPartType` as the part data writes it.
enum class Kind {
    Room,
    Path
};
enum class Side {
    North,
    East,
    South,
    West
};

/// One side's gate, at the middle of that side.
struct Gate {
    Side side;
};

/// How thick a part's walls are.
inline constexpr float WALL_THICKNESS = 0.6f;

/// A wall standing on the floor, from the floor to the walls' height.
struct InnerWall {
    Vector2 centre;
    Vector2 size;
};

struct Part {
    std::string name;
    std::uint64_t id = 0;
    Kind kind = Kind::Room;
    /// `DungeonPartCategory` as the part data writes it.
    std::string category;
    /// Half the floor's size along x and z.
    Vector2 extents;
    /// In gate-number order.
    std::vector<Gate> gates;
    Color floor = {};
    /// A path fades between the rooms at its ends; rooms have their own looks.
    bool hasFader = false;
    bool hasTeleportPoint = false;
    /// The party walks on through a veil of light to the next floor from here.
    bool hasNextFloorWay = false;
    /// Walls within the part, and the way nodes that lead round them, on the floor.
    std::vector<InnerWall> innerWalls;
    std::vector<Vector2> wayNodes;
};

/// The parts of visual 1. Their ids are those of the server's installations.
const std::vector<Part>& Parts();
/// The part of that name; throws for a name that no part has.
const Part& PartNamed(const std::string& name);

/// The middle of the side, in the part's space.
Vector3 GatePosition(const Part& part, Side side);
/// The angle a gate on that side faces out of its part by.
int GateAngle(Side side);
bool HasGate(const Part& part, Side side);
/// The gate number of the part's gate on that side; throws when the side has none.
int GateNo(const Part& part, Side side);

} // namespace ContentBuilder::Dungeons
