/*
 * Holds the fixed table of the sample dungeon's parts and answers questions about their gates.
 * `PartNamed` hands out references into the table, and the gate functions derive a position, angle
 * or number from a side, the part's half extents and the order of its gate list. The table is
 * built on the first call of `Parts` and never changes, so references into it stay valid until
 * static objects are destroyed.
 */
#include "content/generators/dungeon/SampleDungeonParts.h"

#include "content/generators/modelling/Sculpture.h"

#include <algorithm>
#include <stdexcept>

namespace ContentBuilder::Dungeons {
namespace {

constexpr Color FLOOR_STONE = Rgb(0x8C8273);
constexpr Color FLOOR_PATH = Rgb(0x7A715F);
constexpr Color BOSS_FLOOR = Rgb(0x7A5A55);
// Used by the Trans part as well as the Reward part, so a change recolours both.
constexpr Color REWARD_FLOOR = Rgb(0xA08C5A);

} // namespace

const std::vector<Part>& Parts() {
    static const std::vector<Part> parts{
        {"DG0001_start01", 101, Kind::Room, "Start", {7, 7}, {{Side::North}}, FLOOR_STONE, false, true},
        {"DG0001_path01", 201, Kind::Path, "Normal", {3, 4}, {{Side::South}, {Side::North}}, FLOOR_PATH, true},
        {"DG0001_room01",
         301,
         Kind::Room,
         "Normal",
         {8, 8},
         {{Side::South}, {Side::North}, {Side::East}, {Side::West}},
         FLOOR_STONE},
        {"DG0001_room02", 302, Kind::Room, "Normal", {7, 7}, {{Side::West}}, FLOOR_STONE},
        {"DG0001_task01", 401, Kind::Room, "Normal", {8, 8}, {{Side::South}, {Side::North}}, FLOOR_STONE},
        {"DG0001_trans01", 501, Kind::Room, "Trans", {5, 5}, {{Side::East}}, REWARD_FLOOR},
        {"DG0001_reward01", 601, Kind::Room, "Reward", {6, 6}, {{Side::South}}, REWARD_FLOOR, false, false, true},
        {"DG0001_boss01", 701, Kind::Room, "Boss", {10, 10}, {{Side::South}}, BOSS_FLOOR},
        // A wall from the north side to short of the middle parts the room's north half: one goes round its end.
        {"DG0001_room03",
         303,
         Kind::Room,
         "Normal",
         {10, 10},
         {{Side::West}, {Side::East}},
         FLOOR_STONE,
         false,
         false,
         false,
         {{{0, 6}, {WALL_THICKNESS, 8}}},
         {{6, 6}, {6, -6}, {0, -8}, {-6, -6}, {-6, 6}}},
    };
    return parts;
}

const Part& PartNamed(const std::string& name) {
    const auto found = std::ranges::find(Parts(), name, &Part::name);
    if (found == Parts().end())
        throw std::invalid_argument("No sample dungeon part is named " + name);
    return *found;
}

Vector3 GatePosition(const Part& part, Side side) {
    switch (side) {
    case Side::North:
        // `extents.y` runs along z: DG0001_start01, with extents 7 by 7, has its north gate at z
        // 7.
        return {0, 0, part.extents.y};
    case Side::South:
        return {0, 0, -part.extents.y};
    case Side::East:
        return {part.extents.x, 0, 0};
    case Side::West:
        return {-part.extents.x, 0, 0};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

int GateAngle(Side side) {
    // Relies on the order of `Side`: North 0, East 90, South 180, West 270.
    return static_cast<int>(side) * 90;
}

bool HasGate(const Part& part, Side side) {
    return std::ranges::any_of(part.gates, [side](const Gate& gate) { return gate.side == side; });
}

int GateNo(const Part& part, Side side) {
    const auto found = std::ranges::find(part.gates, side, &Gate::side);
    if (found == part.gates.end())
        throw std::invalid_argument(part.name + " has no gate on that side");
    // Numbers start at 0 and follow the list: in DG0001_room01 South is 0 and West is 3.
    return static_cast<int>(found - part.gates.begin());
}

} // namespace ContentBuilder::Dungeons
