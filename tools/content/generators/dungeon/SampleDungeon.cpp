#include "content/Raster.h"
#include "content/SourceFiles.h"
#include "content/generators/dungeon/SampleDungeonParts.h"
#include "content/generators/maps/MapScene.h"
#include "content/generators/maps/Terrain.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "ingame/LayerDefine.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The sample dungeon 30100000001: its shell scene and the parts of its visual 1, with their map pictures. The floors
// that place these parts are planned in SampleDungeonFloors.cpp; what the rooms hold is in the development server's
// quests (content/server/quests), whose gimmick positions must agree with the parts here.
namespace ContentBuilder::Dungeons {
namespace {

using Maps::FadeLook;
using Maps::MapScene;

constexpr std::uint64_t SAMPLE_DUNGEON = 30100000001;
constexpr const char* VISUAL = "dg0001";
constexpr const char* MAP_SHADER = "Velk/Map/Surface";

constexpr float WALL_HEIGHT = 3.5f;
constexpr float GATE_WIDTH = 4;
constexpr float FLOOR_THICKNESS = 0.5f;

constexpr Color WALL_STONE = Rgb(0x9C96A4);
constexpr Color MOSS = Rgb(0x5D7A4A);
constexpr Color VEIL_GLOW = Rgb(0x4F8EAE);

/// Where the way on to the next floor leads in a room that has one: a little past its floor warp, which stands 3 units
/// north of the room's middle.
constexpr float NEXT_FLOOR_WAY_Z = 5;

/// A wall along one side, open in the middle where the side has a gate. A path is open at its ends.
void AddWall(Sculpture& walls, const Part& part, Side side) {
    const bool alongX = side == Side::North || side == Side::South;
    const float length = (alongX ? part.extents.x : part.extents.y) * 2 + WALL_THICKNESS * 2;
    const Vector3 middle = GatePosition(part, side) + Vector3::Up() * (WALL_HEIGHT / 2);
    const Vector3 outward = GatePosition(part, side).Normalized() * (WALL_THICKNESS / 2);
    const auto segment = [&](float from, float to) {
        const float centre = (from + to) / 2;
        const float size = to - from;
        const Vector3 offset = alongX ? Vector3(centre, 0, 0) : Vector3(0, 0, centre);
        const Vector3 extent =
            alongX ? Vector3(size, WALL_HEIGHT, WALL_THICKNESS) : Vector3(WALL_THICKNESS, WALL_HEIGHT, size);
        walls.AddBox(middle + outward + offset, extent, WALL_STONE);
    };
    if (HasGate(part, side)) {
        segment(-length / 2, -GATE_WIDTH / 2);
        segment(GATE_WIDTH / 2, length / 2);
    } else {
        segment(-length / 2, length / 2);
    }
}

std::vector<std::uint8_t> BuildPartModel(const Part& part) {
    Sculpture floor;
    floor.AddBox({0, -FLOOR_THICKNESS / 2, 0}, {part.extents.x * 2, FLOOR_THICKNESS, part.extents.y * 2}, part.floor);
    // Moss in the corners of rooms.
    if (part.kind == Kind::Room)
        for (const float x : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                floor.AddBox({x * (part.extents.x - 1), 0.02f, z * (part.extents.y - 1)}, {2, 0.04f, 2}, MOSS);
    Sculpture walls;
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        const bool end = side == Side::North || side == Side::South;
        if (part.kind == Kind::Path && end)
            continue;
        AddWall(walls, part, side);
    }
    for (const InnerWall& wall : part.innerWalls)
        walls.AddBox({wall.centre.x, WALL_HEIGHT / 2, wall.centre.y}, {wall.size.x, WALL_HEIGHT, wall.size.y},
                     WALL_STONE);
    GlbWriter model;
    model.AddMesh("Floor", floor.mesh, Maps::Floor("Floor", Velk::FootStepData::GroundType::Rock));
    model.AddMesh("Walls", walls.mesh, {.name = "Walls", .shader = MAP_SHADER});
    return model.Finish();
}

/// Whether a body walks in a line from `from` to `to` clear of the part's inner walls, with a margin for its girth
/// and for a walker that turns to the next node while still some way from the one before.
bool IsFreeLine(const Part& part, Vector2 from, Vector2 to) {
    constexpr float MARGIN = 2;
    constexpr float STEP = 0.1f;
    const int steps = static_cast<int>(std::ceil(Vector2::Distance(from, to) / STEP));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 at = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(steps, 1)));
        for (const InnerWall& wall : part.innerWalls)
            if (std::abs(at.x - wall.centre.x) < wall.size.x / 2 + MARGIN &&
                std::abs(at.y - wall.centre.y) < wall.size.y / 2 + MARGIN)
                return false;
    }
    return true;
}

/// For each node, the next node on the shortest way to each node along free lines; -1 to itself and where there is
/// no way.
std::vector<std::vector<int>> NextHops(const Part& part) {
    const std::vector<Vector2>& nodes = part.wayNodes;
    const std::size_t count = nodes.size();
    constexpr float NONE = std::numeric_limits<float>::infinity();
    std::vector<std::vector<float>> distance(count, std::vector<float>(count, NONE));
    std::vector<std::vector<int>> next(count, std::vector<int>(count, -1));
    for (std::size_t i = 0; i < count; ++i) {
        distance[i][i] = 0;
        for (std::size_t j = 0; j < count; ++j) {
            if (i != j && IsFreeLine(part, nodes[i], nodes[j])) {
                distance[i][j] = Vector2::Distance(nodes[i], nodes[j]);
                next[i][j] = static_cast<int>(j);
            }
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = 0; j < count; ++j)
                if (distance[i][k] + distance[k][j] < distance[i][j]) {
                    distance[i][j] = distance[i][k] + distance[k][j];
                    next[i][j] = next[i][k];
                }
    return next;
}

/// The veil of light before the way on to the next floor, which parts as the party walks on.
std::vector<std::uint8_t> BuildVeil() {
    Sculpture veil;
    constexpr float HEIGHT = 2.6f;
    veil.AddBox({0, HEIGHT / 2, 0}, {GATE_WIDTH * 0.6f, HEIGHT, 0.06f}, VEIL_GLOW);
    return GlbWriter::SingleMesh("Veil", veil.mesh, {.name = "Veil", .shader = MAP_SHADER, .emission = Rgb(0x1A3A4A)});
}

/// The look of a room in the daytime and at night.
Json FadeParam(const std::string& fogColor, const std::string& lightColor, float intensity) {
    return Json::Members{{"MapSettingFadeParam", Json::Members{{"profile", "Stage/Daylight"},
                                                               {"fogColor", fogColor},
                                                               {"fogRange", Json::Elements{12, 80}},
                                                               {"heightFogColorToTop", fogColor},
                                                               {"heightFogColorToBottom", fogColor},
                                                               {"directionalLightRotation", Json::Elements{55, 30, 0}},
                                                               {"directionalLightColor", lightColor},
                                                               {"directionalLightIntensity", intensity}}}};
}

/// A gate as its fields in order: position, angle and type. A gate faces out of the part, a door into it: the part's
/// box inside its doors ends at each door on the side that the door faces away from.
Json GateJson(const Part& part, const Gate& gate, bool isDoor) {
    const Vector3 position = GatePosition(part, gate.side);
    const int angle = isDoor ? (GateAngle(gate.side) + 180) % 360 : GateAngle(gate.side);
    return Json::Elements{Json::Elements{position.x, position.y, position.z}, angle,
                          part.category == "Boss" ? "Boss" : "Normal"};
}

Json PartData(const Part& part) {
    Json gates = Json::Elements{};
    Json doors = Json::Elements{};
    for (const Gate& gate : part.gates) {
        gates.AsArray().push_back(GateJson(part, gate, false));
        if (part.kind == Kind::Room)
            doors.AsArray().push_back(GateJson(part, gate, true));
    }
    Json model = Json::Members{
        {"visualId", 1},
        {"m_Type", part.kind == Kind::Path ? "Path" : "Room"},
        {"category", part.category},
        {"gates", gates},
        {"bounds", Json::Elements{part.extents.x, WALL_HEIGHT, part.extents.y}},
        {"center", Json::Elements{0, WALL_HEIGHT / 2, 0}},
        {"fadeParamVisualTypes", part.hasFader ? 0 : 3},
        {"mapImageOffset", Json::Elements{0, 0}},
        {"mapImageFieldExtents", Json::Elements{part.extents.x + WALL_THICKNESS, part.extents.y + WALL_THICKNESS}},
        {"doors", doors}};
    if (part.hasTeleportPoint)
        model["teleportPoint"] =
            Json::Elements{Json::Members{{"position", Json::Elements{0, 0, -part.extents.y + 2}}, {"angle", 0}}};
    Json data = Json::Members{{"type", "DungeonPartData"}, {"id", part.id}, {"modelData", model}};
    // An auto-generated floor starts in its boss room, 4 units inside the room's gate.
    if (part.category == "Boss")
        data["gimmicksText"] = R"([{"GimmickId": 1, "GimmickType": 7, "RelativePosition": {"x": 0, "y": 0, "z": )" +
                               std::to_string(4 - part.extents.y) + R"(}, "Param": "{}"}])";
    return data;
}

/// The way nodes as children of the part, with the part's list of them and their next-hop tables.
void AddWayNodes(Json& node, Json& parts, const Part& part) {
    const std::vector<std::vector<int>> next = NextHops(part);
    Json list = Json::Elements{};
    for (std::size_t i = 0; i < part.wayNodes.size(); ++i) {
        Json routes = Json::Elements{};
        Json costs = Json::Elements{};
        for (std::size_t j = 0; j < part.wayNodes.size(); ++j) {
            routes.AsArray().push_back(next[i][j] < 0 ? Json() : Json("#WayNode" + std::to_string(next[i][j])));
            costs.AsArray().push_back(
                static_cast<int>(std::round(Vector2::Distance(part.wayNodes[i], part.wayNodes[j]))));
        }
        const std::string name = "WayNode" + std::to_string(i);
        const Vector2 place = part.wayNodes[i];
        node["/" + name] = Json::Members{{"position", Json::Elements{place.x, 0, place.y}},
                                         {"WayNode", Json::Members{{"routeTable", routes},
                                                                   {"routeCostTable", costs},
                                                                   {"index", static_cast<int>(i)},
                                                                   {"cost", 1}}}};
        list.AsArray().push_back("#" + name);
    }
    parts["wayNodeList"] = list;
}

Json PartTemplate(const Part& part, const std::string& modelName) {
    Json parts = Json::Members{{"partsData", PartData(part)}};
    Json node = Json::Members{};
    if (!part.wayNodes.empty())
        AddWayNodes(node, parts, part);
    node["/Model"] = Json::Members{{"template", "./" + modelName},
                                   {"/Floor", Json::Members{{"layer", static_cast<int>(Velk::LayerDefine::Ground)},
                                                            {"MeshCollider", Json::Members{}}}},
                                   {"/Walls", Json::Members{{"layer", static_cast<int>(Velk::LayerDefine::Obstacles)},
                                                            {"MeshCollider", Json::Members{}}}}};
    if (part.hasFader) {
        // Its local x runs from the south end to the north end.
        node["/Fader"] = Json::Members{
            {"rotation", Json::Elements{0, -90, 0}},
            {"position", Json::Elements{0, 1.5f, 0}},
            {"BoxCollider",
             Json::Members{{"isTrigger", true}, {"size", Json::Elements{part.extents.y * 2, 4, part.extents.x * 2}}}},
            {"MapSettingFader", Json::Members{}}};
        parts["mapFadersRelatedToGateNo"] = Json::Elements{"#Fader"};
    } else {
        node["/Daytime"] = FadeParam("#3a4350", "#e8e0d0", 0.9f);
        node["/Night"] = FadeParam("#1c2233", "#9aa8d8", 0.55f);
        parts["fadeParamSettings"] = Json::Elements{Json::Members{{"m_Type", "Daytime"}, {"fadeParam", "#Daytime"}},
                                                    Json::Members{{"m_Type", "Night"}, {"fadeParam", "#Night"}}};
    }
    if (part.hasNextFloorWay) {
        node["/NextFloorWay"] = Json::Members{{"position", Json::Elements{0, 0, NEXT_FLOOR_WAY_Z}}};
        node["/Veil"] = Json::Members{{"position", Json::Elements{0, 0, NEXT_FLOOR_WAY_Z - 0.6f}},
                                      {"template", "./" + part.name + "_veil"}};
        node["DungeonTransroomTransitionSetting"] = Json::Members{{"m_DestNode", "#NextFloorWay"}};
        node["DungeonPartObjectSwitchBehaviour"] = Json::Members{{"m_Objects", Json::Elements{"#Veil"}}};
    }
    node["DungeonParts"] = parts;
    return node;
}

/// The picture of a part on the mini-map: its floor, walls and gateways from above, north up.
Raster PartPicture(const Part& part) {
    constexpr int PIXELS_PER_UNIT = 8;
    const Vector2 outer = part.extents + Vector2(WALL_THICKNESS, WALL_THICKNESS);
    const int width = static_cast<int>(outer.x * 2 * PIXELS_PER_UNIT);
    const int height = static_cast<int>(outer.y * 2 * PIXELS_PER_UNIT);
    Raster picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float x = (column + 0.5f) / PIXELS_PER_UNIT - outer.x;
            const float z = outer.y - (row + 0.5f) / PIXELS_PER_UNIT;
            const bool inside = std::abs(x) < part.extents.x && std::abs(z) < part.extents.y;
            const bool gateway = (std::abs(x) < GATE_WIDTH / 2 &&
                                  ((z > 0 && HasGate(part, Side::North)) || (z < 0 && HasGate(part, Side::South)))) ||
                                 (std::abs(z) < GATE_WIDTH / 2 &&
                                  ((x > 0 && HasGate(part, Side::East)) || (x < 0 && HasGate(part, Side::West))));
            const bool open = part.kind == Kind::Path && std::abs(x) < part.extents.x;
            const bool walled = std::ranges::any_of(part.innerWalls, [&](const InnerWall& wall) {
                return std::abs(x - wall.centre.x) < wall.size.x / 2 && std::abs(z - wall.centre.y) < wall.size.y / 2;
            });
            if ((inside || gateway || open) && !walled)
                picture.At(column, row) = Color32(0xD8, 0xE4, 0xF0, 0xE0);
            else
                picture.At(column, row) = Color32(0x40, 0x4C, 0x66, 0xF0);
        }
    }
    return picture;
}

void AddPart(SourceFiles& files, const Part& part) {
    std::string lower = part.name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string folder = std::string("bundles/map/dungeon/asset/") + VISUAL + ".bundle/";
    const std::string modelName = part.name + "_model";
    files.Add(folder + modelName + ".glb", BuildPartModel(part));
    if (part.hasNextFloorWay)
        files.Add(folder + part.name + "_veil.glb", BuildVeil());
    files.AddJson(folder + part.name + ".json", PartTemplate(part, modelName));

    const std::string sprite = "minimap_area_" + lower;
    const std::string pictureFolder = std::string("bundles/ui/minimap/fieldtexture/dungeon/") + VISUAL + ".bundle/";
    const Raster picture = PartPicture(part);
    files.Add(pictureFolder + sprite + ".png", picture.ToPng());
    files.AddJson(pictureFolder + sprite + ".json",
                  Json::Members{{"type", "Engine.Sprite"},
                                {"texture", "./" + sprite + ".png"},
                                {"rect", Json::Elements{0, 0, picture.Width(), picture.Height()}},
                                {"pixelsPerUnit", 8}});
}

/// The shell that the parts are placed in: its light, environment and the two states of its look.
MapScene ShellScene() {
    MapScene scene("");
    scene.SetEnvironment("#7a82a0", "#5a5446");
    scene.AddMainLight();
    FadeLook stateA{.name = "EnvStateA",
                    .fogColor = "#3a4350",
                    .fogRange = {14, 90},
                    .lightAngles = {55, 30, 0},
                    .lightColor = "#e8e0d0",
                    .lightIntensity = 0.9f};
    FadeLook stateB{.name = "EnvStateB",
                    .fogColor = "#2b2438",
                    .fogRange = {10, 70},
                    .lightAngles = {60, 200, 0},
                    .lightColor = "#c8b0e8",
                    .lightIntensity = 0.7f};
    scene.AddMapSetting({stateA, stateB}, "EnvStateA");
    return scene;
}

/// The sparks over the clear popup's unlocked gate.
constexpr std::string_view GATE_UNLOCK_EFFECT = R"({
    "ParticleSystem": {"settings": {"loop": false, "rate": 120, "shape": "Circle", "radius": 0.6, "lifetime": [0.3, 0.6],
        "speed": [2, 5], "size": [0.08, 0.16], "drag": 4, "color": "#ffe08a", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

const ContentGenerator generator([](SourceFiles& files) {
    files.AddText("bundles/effect/ef_ui_gate_unlock.json", GATE_UNLOCK_EFFECT);
    for (const Part& part : Parts())
        AddPart(files, part);
    const std::string id = std::to_string(SAMPLE_DUNGEON);
    Json scene = ShellScene().ToJson();
    scene["/DungeonRoot"] = Json::Members{{"DungeonRoot", Json::Members{}}};
    files.AddJson("bundles/map/dungeon/scene/" + id + ".bundle/" + id + ".scene", scene);
    files.AddJson("bundles/map/dungeon/preset/dungeonvisualpreset_1.json",
                  Json::Members{{"type", "DungeonGenerateAutoVisualPresetData"}, {"id", 1}});
});

} // namespace
} // namespace ContentBuilder::Dungeons
