/*
 * Writes the models, animation clips and JSON templates of the dungeon's doors, warp points,
 * annihilation room and challenges under bundles/map/gimmick. The lambda at the end drives it all:
 * it loops over the doors and the challenge kinds and hands the warp points to AddWarpTemplates.
 * The builders keep no state; they return model bytes or Json, which the lambda or
 * AddWarpTemplates files under a path. Templates name neighbouring files as "./Name" and their own
 * nodes as "#Path", so a file or node can only be renamed together with the strings that point to
 * it.
 */
#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"
#include "ingame/LayerDefine.h"

#include <algorithm>
#include <cctype>

namespace ContentBuilder::Dungeons {
namespace {

/// The doors of the sample dungeon's visual 1, by form, kind and number, and the red wall of reward rooms.
constexpr const char* DOOR_TEMPLATES[] = {"dg0001_door01_n01_00", "dg0001_door01_b01_00", "dg0001_door01_c01_00",
                                          "dg0000_redwall01_b01_00"};

constexpr const char* MAP_SHADER = "Velk/Map/Surface";
constexpr Color DOOR_WOOD = Rgb(0x6E4A32);
constexpr Color DOOR_IRON = Rgb(0x4A4C55);
constexpr Color BOSS_DOOR = Rgb(0x7A2E2A);
constexpr Color REWARD_DOOR = Rgb(0xC9A23A);
constexpr Color RED_WALL = Rgb(0xB0302A);
constexpr Color WARP_GLOW = Rgb(0x6FD6FF);

/// How far a door's leaf sinks into the floor when it opens.
constexpr float DOOR_SINK = 3.4f;

/// A leaf that fills a gateway 4 units wide, banded in its colour.
std::vector<std::uint8_t> BuildDoorLeaf(Color band) {
    Sculpture leaf;
    // The box is centred at half its height, so the leaf stands on the floor from y 0 to 3.2.
    // DOOR_SINK must stay above that height: at 3.4 the top of an open leaf ends 0.2 below the
    // floor.
    leaf.AddBox({0, 1.6f, 0}, {4, 3.2f, 0.35f}, DOOR_WOOD);
    for (const float y : {0.6f, 2.6f})
        leaf.AddBox({0, y, 0}, {4.05f, 0.25f, 0.4f}, band);
    return GlbWriter::SingleMesh("Leaf", leaf.mesh, {.name = "Leaf", .shader = MAP_SHADER});
}

// A clip of half a second with two keys that moves the leaf in height alone, from `from` to `to`.
// Opening and closing are the same clip with the ends swapped, so each starts where the other
// stops.
Json LeafClip(float from, float to) {
    const Json position =
        Json::Members{{"times", Json::Elements{0, 0.5f}},
                      {"values", Json::Elements{Json::Elements{0, from, 0}, Json::Elements{0, to, 0}}}};
    // The path is the name of the /Leaf node that DoorTemplate puts under /Clips, beside the
    // controller that plays the clip.
    const Json track = Json::Members{{"path", "Leaf"}, {"position", position}};
    return Json::Members{{"type", "AnimationClip"}, {"nodes", Json::Elements{track}}};
}

/// A door: the trigger that the player opens it by, its leaf with the wall that blocks the way while it is shut and
/// sinks with it, and its clips' controller. Taken over by a room, the trigger is switched off. The wall is an obstacle
/// as the room's walls are, so that the camera stays on the near side of a shut door.
Json DoorTemplate() {
    const Json clips = Json::Members{{"name", "open"}, {"clip", "./Open"}};
    // The wall hangs under the leaf, so the clip's movement carries it along without a track of
    // its own. It is as wide and high as the leaf, and its offset puts it at z 0.1 to 0.5, while
    // the leaf takes up -0.175 to 0.175.
    const Json wall = Json::Members{{"layer", static_cast<int>(Velk::LayerDefine::Obstacles)},
                                    {"position", Json::Elements{0, 0, 0.3f}},
                                    {"BoxCollider", Json::Members{{"center", Json::Elements{0, 1.6f, 0}},
                                                                  {"size", Json::Elements{4, 3.2f, 0.4f}}}}};
    // The trigger and both door components share the root, which "#" refers to, while
    // "#Clips/Leaf/Wall" follows the nesting of the nodes below. The trigger is 5 deep and centred
    // on the door, so it reaches 2.5 units to both sides of it.
    return Json::Members{
        {"DoorGimmickSetting", Json::Members{}},
        {"DoorGimmickObject", Json::Members{{"m_AnimationController", "#Clips"},
                                            {"m_PassedCheckTrigger", "#"},
                                            {"m_WallCollider", "#Clips/Leaf/Wall"}}},
        {"BoxCollider",
         Json::Members{{"isTrigger", true}, {"center", Json::Elements{0, 1, 0}}, {"size", Json::Elements{4, 2, 5}}}},
        {"/Clips", Json::Members{{"SimpleAnimationController",
                                  Json::Members{{"entries",
                                                 Json::Elements{
                                                     clips,
                                                     Json::Members{{"name", "close"}, {"clip", "./Close"}},
                                                 }}}},
                                 {"/Leaf", Json::Members{{"template", "./Leaf"}, {"/Wall", wall}}}}}};
}

// Picks the band's colour from parts of the template's name. The red wall has to be tested first,
// because dg0000_redwall01_b01_00 also contains "_b01" and would otherwise get the boss door's
// colour. A name that matches nothing, such as dg0001_door01_n01_00, gets iron.
Color DoorBand(const std::string& name) {
    if (name.find("redwall") != std::string::npos)
        return RED_WALL;
    if (name.find("_b01") != std::string::npos)
        return BOSS_DOOR;
    if (name.find("_c01") != std::string::npos)
        return REWARD_DOOR;
    return DOOR_IRON;
}

/// A glowing ring on the floor, which warps and teleport points stand on.
std::vector<std::uint8_t> BuildWarpRing(float radius) {
    // Points are distance from the axis and height: up the outer side, across the top and down the
    // inner side. The hole scales with the radius, so a ring of 1.25 is open up to 1.0 and its
    // band is 0.25 wide.
    const std::array<Vector2, 4> ring{{{radius, 0}, {radius, 0.12f}, {radius * 0.8f, 0.12f}, {radius * 0.8f, 0}}};
    Sculpture glow;
    glow.Add(Shapes::Lathe(ring, 24), Matrix4::Identity(), WARP_GLOW);
    return GlbWriter::SingleMesh("Ring", glow.mesh, {.name = "Ring", .shader = MAP_SHADER, .emission = Rgb(0x2A6A90)});
}

// Each template that shows a ring gets its own Ring.glb in its own folder, since "./Ring" is
// looked up beside the template; this also lets the radii differ, from 0.9 to 1.5.
void AddWarpTemplates(SourceFiles& files) {
    const std::string floorWarp = "bundles/map/gimmick/dungeonfloorwarpgimmick.bundle/";
    files.Add(floorWarp + "Ring.glb", BuildWarpRing(1.25f));
    files.AddJson(floorWarp + "dungeonfloorwarpgimmick.json",
                  Json::Members{{"DungeonFloorWarpGimmickSetting", Json::Members{}},
                                {"DungeonFloorWarpGimmickObject", Json::Members{}},
                                {"BoxCollider", Json::Members{{"isTrigger", true}}},
                                {"/Model", Json::Members{{"template", "./Ring"}}}});
    const std::string inFloor = "bundles/map/gimmick/dungeonwarpinfloorgimmick.bundle/";
    files.Add(inFloor + "Ring.glb", BuildWarpRing(0.9f));
    files.AddJson(inFloor + "dungeonwarpinfloorgimmick.json",
                  Json::Members{{"DungeonWarpInFloorGimmickSetting",
                                 Json::Members{{"m_GimmickObject", "#"}, {"m_BoxCollider", "#"}}},
                                {"DungeonWarpInFloorGimmickObject", Json::Members{}},
                                {"BoxCollider", Json::Members{{"isTrigger", true}}},
                                {"/Model", Json::Members{{"template", "./Ring"}}}});
    const std::string mapWarp = "bundles/map/gimmick/warpgimmick.bundle/";
    files.Add(mapWarp + "Ring.glb", BuildWarpRing(1.5f));
    files.AddJson(
        mapWarp + "warpgimmick.json",
        Json::Members{{"WarpGimmickSetting", Json::Members{{"m_WarpGimmickObject", "#"}, {"m_BoxCollider", "#"}}},
                      {"WarpGimmickObject", Json::Members{}},
                      {"BoxCollider", Json::Members{{"isTrigger", true}}},
                      {"/Model", Json::Members{{"template", "./Ring"}}}});
    // This one has no ring, and so no neighbouring file to refer to; it lies directly in the
    // gimmick folder instead of a bundle folder of its own.
    files.AddJson("bundles/map/gimmick/enteringmapgimmick.json",
                  Json::Members{{"EnteringMapGimmickSetting", Json::Members{{"m_GimmickObject", "#"}}},
                                {"EnteringMapGimmickObject", Json::Members{}}});
    const std::string teleport = "bundles/map/gimmick/dungeonteleportpointlight.bundle/";
    files.Add(teleport + "Ring.glb", BuildWarpRing(1));
    // The light is a child node 1.5 above the floor, and "#Light" must go on matching that node's
    // name.
    files.AddJson(teleport + "dungeonteleportpointlight.json",
                  Json::Members{{"DungeonTeleportPointObject",
                                 Json::Members{{"m_PointLight", "#Light"}, {"m_LightOnDuration", 1}}},
                                {"/Model", Json::Members{{"template", "./Ring"}}},
                                {"/Light", Json::Members{{"position", Json::Elements{0, 1.5f, 0}},
                                                         {"Light", Json::Members{{"type", "Point"},
                                                                                 {"color", "#8fe0ff"},
                                                                                 {"intensity", 1.5f},
                                                                                 {"range", 6},
                                                                                 {"shadowStrength", 0}}}}}});
}

/// An annihilation room: its start zone, which the server's record sizes, and the room beside its setting.
Json AnnihilationRoomTemplate() {
    return Json::Members{
        {"DungeonAnnihilationGimmickSetting", Json::Members{{"m_DungeonAnnihilationGimmickObject", "#"}}},
        {"DungeonAnnihilationGimmickObject", Json::Members{}},
        {"BoxCollider", Json::Members{{"isTrigger", true}, {"size", Json::Elements{8, 4, 8}}}}};
}

/// A room's challenge of either kind: its start zone, which the server's record sizes, and its object.
Json ChallengeTemplate(const std::string& kind) {
    // The kind is the start of both component names, so DungeonBonusChallenge gives
    // DungeonBonusChallengeGimmickSetting and DungeonBonusChallengeGimmickObject. It must
    // therefore arrive with its capitals intact.
    return Json::Members{{kind + "GimmickSetting", Json::Members{}},
                         {kind + "GimmickObject", Json::Members{}},
                         {"BoxCollider", Json::Members{{"isTrigger", true}, {"size", Json::Elements{8, 4, 8}}}}};
}

const ContentGenerator generator([](SourceFiles& files) {
    // The copy into a std::string is needed for the joins below, as two plain C strings can't be
    // added.
    for (const std::string door : DOOR_TEMPLATES) {
        const std::string folder = "bundles/map/gimmick/" + door + ".bundle/";
        files.Add(folder + "Leaf.glb", BuildDoorLeaf(DoorBand(door)));
        // Open and Close are the names that DoorTemplate's controller entries point to, and
        // Leaf.glb above is the one its /Leaf node loads.
        files.AddJson(folder + "Open.json", LeafClip(0, -DOOR_SINK));
        files.AddJson(folder + "Close.json", LeafClip(-DOOR_SINK, 0));
        files.AddJson(folder + door + ".json", DoorTemplate());
    }
    AddWarpTemplates(files);
    files.AddJson("bundles/map/gimmick/dungeonannihilationgimmick.bundle/dungeonannihilationgimmick.json",
                  AnnihilationRoomTemplate());
    for (const std::string kind : {"DungeonBonusChallenge", "DungeonChallengeMission"}) {
        // Paths are in lower case but component names are not, so a copy is lowered and `kind`
        // itself goes to ChallengeTemplate unchanged. DungeonBonusChallenge ends up in
        // dungeonbonuschallengegimmick.bundle/dungeonbonuschallengegimmick.json.
        std::string name = kind + "gimmick";
        // Taking the character as unsigned char matters because std::tolower is undefined for
        // negative values other than EOF, which a plain char can hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        files.AddJson("bundles/map/gimmick/" + name + ".bundle/" + name + ".json", ChallengeTemplate(kind));
    }
});

} // namespace
} // namespace ContentBuilder::Dungeons
