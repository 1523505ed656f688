#include "content/SourceFiles.h"
#include "content/generators/maps/MapScene.h"
#include "content/generators/maps/Terrain.h"
#include "content/generators/modelling/GlbWriter.h"
#include "engine/render/Shapes.h"

#include <map>
#include <random>

// The home town and the first field. Their start points and other gimmicks are records of the development server
// (content/server/maps), which must agree with the heights here.
namespace ContentBuilder::Maps {
namespace {

using GroundType = Velk::FootStepData::GroundType;

constexpr std::uint64_t HOME_TOWN = 10100000001;
constexpr std::uint64_t FIELD = 20100000001;
/// The clearing before the sample dungeon's temple, which a dungeon quest is entered across.
constexpr std::uint64_t DUNGEON_APPROACH = 20100000002;
/// The cameras' test field, whose colliders and camera volumes are the resource "Stage/CameraTestField".
constexpr std::uint64_t CAMERA_FIELD = 20100000003;

constexpr TerrainArea TOWN_AREA{{0, 10}, 150, 1.5f};
/// The field's cells are coarser than the town's: its ground is loaded, and its collision tree built, on every trip
/// into a quest.
constexpr TerrainArea FIELD_AREA{{0, 0}, 260, 3.25f};
constexpr TerrainArea APPROACH_AREA{{0, 10}, 80, 2};
constexpr TerrainArea CAMERA_FIELD_AREA{{50, 0}, 140, 4};

constexpr Color PAVING = Rgb(0xC9B99A);
constexpr Color TOWN_GRASS = Rgb(0x78A650);
constexpr Color FIELD_GRASS = Rgb(0x6AA74C);
constexpr Color DRY_GRASS = Rgb(0xB3B55A);
constexpr Color EARTH = Rgb(0x9A7B56);
constexpr Color CLIFF = Rgb(0x7C7468);
constexpr Color SNOW = Rgb(0xE4E6EE);
constexpr Color PLASTER = Rgb(0xEDE3D0);
constexpr Color TIMBER = Rgb(0x7A5238);
constexpr Color ROOF = Rgb(0xB5523B);
constexpr Color BLUE_ROOF = Rgb(0x4D6C9A);
constexpr Color BARK = Rgb(0x6B4A3C);
constexpr Color LEAVES = Rgb(0x4C8F45);
constexpr Color STONE = Rgb(0x9A968F);
constexpr Color LAMP = Rgb(0xFFD27A);
constexpr Color TRAP_GLOW = Rgb(0xFF6A4A);

/// The one steep slope of the town: a terrace east of the plaza, 6 units up over 4.
constexpr float TERRACE_HEIGHT = 6;
constexpr float TERRACE_FOOT = 22;
constexpr float TERRACE_RISE_RUN = 4;

float TownHeight(Vector2 place) {
    const float across = std::clamp((place.x - TERRACE_FOOT) / TERRACE_RISE_RUN, 0.0f, 1.0f);
    const float south = std::clamp((place.y + 30) / TERRACE_RISE_RUN, 0.0f, 1.0f);
    const float north = std::clamp((-place.y) / TERRACE_RISE_RUN, 0.0f, 1.0f);
    const float terrace = TERRACE_HEIGHT * std::min({across, south, north});
    const float edge = std::max(std::abs(place.x), std::abs(place.y - 10));
    const float hills = (9 + Noise(place, 16) * 4) * Ramp(50, 72, edge);
    return std::max(terrace, hills);
}

bool IsPaved(Vector2 place) {
    const bool plaza = Vector2::Distance(place, {0, -4}) < 19 + Noise(place, 3) * 0.6f;
    const bool street = std::abs(place.x) < 4.5f && place.y > 0 && place.y < 66;
    return plaza || street;
}

Color TownGround(Vector3 point, Vector3 normal) {
    const Vector2 place = point.XZ();
    if (normal.y < 0.8f)
        return CLIFF;
    if (IsPaved(place) && point.y < 0.1f)
        return Color::Lerp(PAVING, Rgb(0xB7A584), Ramp(-0.5f, 0.8f, Noise(place, 2)));
    return Color::Lerp(TOWN_GRASS, DRY_GRASS, Ramp(-0.4f, 0.9f, Noise(place, 9)) * 0.5f);
}

/// A meadow around the start, hills, a plateau with a steep edge to the north-east and mountains at the rim.
constexpr Vector2 PLATEAU{44, 38};
constexpr float PLATEAU_HEIGHT = 9;

float FieldHeight(Vector2 place) {
    const float distance = place.Magnitude();
    const float hills = (Noise(place, 28) * 4 + Noise(place, 8) * 0.7f + 2.5f) * Ramp(14, 48, distance);
    const float ridges = 1 - std::abs(Noise(place, 60)) * 1.4f;
    const float mountains = (ridges * 34 + Noise(place, 17) * 6) * Ramp(95, 126, distance);
    const float plateau = PLATEAU_HEIGHT * Ramp(19, 14, Vector2::Distance(place, PLATEAU));
    return std::max(hills + mountains, plateau + hills * 0.2f);
}

Color FieldGround(Vector3 point, Vector3 normal) {
    const Vector2 place = point.XZ();
    Color color = Color::Lerp(FIELD_GRASS, DRY_GRASS, Ramp(-0.3f, 0.9f, Noise(place, 14)) * 0.7f);
    color = Color::Lerp(color, EARTH, Ramp(0.55f, 0.95f, Noise(place, 5)) * 0.6f);
    color = Color::Lerp(color, CLIFF, std::max(Ramp(0.82f, 0.62f, normal.y), Ramp(16, 24, point.y)));
    return Color::Lerp(color, SNOW, Ramp(27, 31, point.y + Noise(place, 7) * 3));
}

/// The shader of every map surface.
constexpr const char* MAP_SHADER = "Velk/Map/Surface";

/// How far a part sways in the wind, which the map shader reads from the vertex colour's alpha.
constexpr float STILL = 0;
constexpr float FOLIAGE_SWAY = 0.35f;

Color Shaded(Color color, float brightness, float sway = STILL) {
    return (color * brightness).WithAlpha(1 - sway);
}

class PropBuilder {
public:
    explicit PropBuilder(unsigned seed) : m_Random(seed) {}

    float Random(float min, float max) {
        return Math::Lerp(min, max, static_cast<float>(m_Random()) / static_cast<float>(m_Random.max()));
    }

    void AddSolid(const MeshData& shape, Vector3 position, Vector3 angles, Vector3 size, Color color,
                  float sway = STILL) {
        AddShape(shape, Matrix4::Compose(position, Quaternion::Euler(angles), size), color, sway);
        if (solid)
            solid->Add(shape, Matrix4::Compose(position, Quaternion::Euler(angles), size), color);
    }

    /// Its trunk stops bodies; its foliage, whose lowest tier hangs at a man's height, only where no `solid` is
    /// given. The foliage goes into `crowns` too, when given.
    void AddTree(Vector3 foot, float height) {
        // Sunk well below its foot: the ground's facets can lie well below the heights that feet are set on.
        constexpr std::array<Vector2, 3> TRUNK{{{0.08f, -0.3f}, {0.05f, 0.1f}, {0.03f, 0.7f}}};
        constexpr std::array<Vector2, 3> TIER{{{0, 0.1f}, {0.5f, 0}, {0, 1}}};
        AddSolid(Shapes::Lathe(TRUNK, 5), foot, {}, Vector3::One() * height, BARK);
        for (int tier = 0; tier < 3; ++tier) {
            const float width = height * (0.55f - 0.13f * tier);
            const Matrix4 placement =
                Matrix4::Compose(foot + Vector3::Up() * (height * (0.2f + 0.22f * tier)),
                                 Quaternion::Euler({0, Random(0, 60), 0}), {width, height * 0.45f, width});
            AddShape(Shapes::Lathe(TIER, 6), placement, Shaded(LEAVES, 1 + 0.07f * tier),
                     FOLIAGE_SWAY * static_cast<float>(tier + 1) / 3);
            if (crowns)
                crowns->Add(Shapes::Lathe(TIER, 6), placement, LEAVES);
        }
    }

    /// Where a trunk meets its foot, for the tree's height; half a rock's widest side, for its size.
    static constexpr float TRUNK_FOOT_RADIUS = 0.06f;
    static constexpr float ROCK_HALF_WIDTH = 0.65f;

    void AddRock(Vector3 foot, float size) {
        AddSolid(Shapes::Sphere(6, 4), foot, {Random(-10, 10), Random(0, 360), 0}, Vector3(1.3f, 0.8f, 1) * size,
                 STONE);
    }

    Sculpture props;
    /// Where the solids go: `props` unless another is given.
    Sculpture* target = &props;
    /// When given, what stops bodies goes here too, for a collider apart from what is drawn.
    Sculpture* solid = nullptr;
    /// When given, trees' foliage goes here too, for a collider that nothing but the camera's sight line meets.
    Sculpture* crowns = nullptr;

private:
    void AddShape(const MeshData& shape, const Matrix4& placement, Color color, float sway) {
        target->AddFaceted(shape, placement,
                           [&](Vector3, Vector3) { return Shaded(color, Random(0.95f, 1.05f), sway); });
    }

    std::minstd_rand m_Random;
};

struct House {
    Vector2 place;
    Vector2 size;
    float height = 0;
    float yaw = 0;
    Color roof;
};

const std::vector<House>& Houses() {
    static const std::vector<House> houses{
        {{-33, -20}, {8, 7}, 4.5f, 90, ROOF},  {{-34, -4}, {9, 7}, 5, 90, BLUE_ROOF},
        {{-32, 12}, {7, 7}, 4, 80, ROOF},      {{-16, -34}, {8, 6}, 4.5f, 0, BLUE_ROOF},
        {{0, -36}, {10, 7}, 6, 0, ROOF},       {{15, -34}, {7, 6}, 4, 5, ROOF},
        {{-11, 30}, {7, 8}, 4.5f, 90, ROOF},   {{11, 34}, {7, 9}, 5, -90, BLUE_ROOF},
        {{-11, 48}, {7, 8}, 4, 90, BLUE_ROOF}, {{11, 52}, {7, 8}, 4.5f, -90, ROOF},
        {{33, -16}, {8, 8}, 5, -90, ROOF},
    };
    return houses;
}

/// Timber-framed walls under a gabled roof.
void AddHouse(PropBuilder& builder, const House& house) {
    const Vector3 foot(house.place.x, TownHeight(house.place), house.place.y);
    const Quaternion turn = Quaternion::Euler(0, house.yaw, 0);
    const auto place = [&](Vector3 offset) { return foot + turn * offset; };
    builder.AddSolid(Shapes::Cube(), place({0, house.height / 2 - 0.5f, 0}), {0, house.yaw, 0},
                     {house.size.x, house.height + 1, house.size.y}, PLASTER);
    for (const float across : {-0.5f, 0.5f}) {
        for (const float along : {-0.5f, 0.5f})
            builder.AddSolid(Shapes::Cube(), place({house.size.x * across, house.height / 2, house.size.y * along}),
                             {0, house.yaw, 0}, {0.35f, house.height, 0.35f}, TIMBER);
    }
    const float roofSide = house.size.x * 0.74f;
    builder.AddSolid(Shapes::Cube(), place({0, house.height, 0}), {0, house.yaw, 45},
                     {roofSide, roofSide, house.size.y + 0.8f}, house.roof);
    builder.AddSolid(Shapes::Cube(), place({house.size.x * 0.25f, house.height + 1.8f, house.size.y * 0.2f}),
                     {0, house.yaw, 0}, {0.8f, 2.2f, 0.8f}, Rgb(0x8E8A86));
}

/// The farm counter at the plaza's east side, built before the eye of the counter screen's camera, which stands beside
/// the ball-toss spot and looks up to the east-north-east: a desk, its keeper's place behind it, and behind the keeper
/// a barn front with its sign, tall enough to fill the raised view.
constexpr Vector3 FARM_COUNTER_EYE{9.26f, 0, -0.93f};
constexpr float FARM_COUNTER_YAW = 61.27f;
/// How far ahead of the eye the keeper stands; the home map's farm townsperson node stands there, facing the eye.
constexpr float FARM_COUNTER_KEEPER_DISTANCE = 6;

void AddFarmCounter(PropBuilder& builder) {
    const Quaternion turn = Quaternion::Euler(0, FARM_COUNTER_YAW, 0);
    // x runs to the right of the view, z away from the eye.
    const auto add = [&](Vector3 centre, Vector3 size, Color color, float tilt = 0) {
        builder.AddSolid(Shapes::Cube(), FARM_COUNTER_EYE + turn * centre, {tilt, FARM_COUNTER_YAW, 0}, size, color);
    };
    constexpr float DESK = FARM_COUNTER_KEEPER_DISTANCE - 1;
    add({0, 0.45f, DESK}, {4.2f, 1.1f, 0.7f}, TIMBER);
    add({0, 1.04f, DESK}, {4.5f, 0.08f, 0.9f}, PLASTER);
    // The barn: its front behind the keeper, its gable roof's ridge across the view and the roof's lower half inside.
    constexpr float FRONT = FARM_COUNTER_KEEPER_DISTANCE + 1.6f;
    constexpr float HEIGHT = 7;
    constexpr float DEPTH = 4;
    add({0, HEIGHT / 2 - 0.5f, FRONT + DEPTH / 2}, {11, HEIGHT + 1, DEPTH}, PLASTER);
    for (const float across : {-5.4f, -1.8f, 1.8f, 5.4f})
        add({across, HEIGHT / 2, FRONT - 0.1f}, {0.35f, HEIGHT, 0.35f}, TIMBER);
    add({0, HEIGHT - 0.2f, FRONT - 0.1f}, {11, 0.35f, 0.35f}, TIMBER);
    const float roofSide = (DEPTH + 0.5f) / std::sqrt(2.0f);
    add({0, HEIGHT, FRONT + DEPTH / 2}, {11.8f, roofSide, roofSide}, BLUE_ROOF, 45);
    // The sign: a green board in a timber frame high over the keeper.
    add({0, 5.9f, FRONT - 0.05f}, {4.8f, 1.5f, 0.1f}, TIMBER);
    add({0, 5.9f, FRONT - 0.12f}, {4.4f, 1.1f, 0.1f}, LEAVES);
    // Hay for the farm's monsters, beside the desk.
    add({-3.4f, 0.4f, DESK + 0.6f}, {1.2f, 0.9f, 0.9f}, DRY_GRASS);
    add({-3.2f, 1.2f, DESK + 0.7f}, {1, 0.7f, 0.8f}, DRY_GRASS);
    add({3.5f, 0.4f, DESK + 0.8f}, {1.1f, 0.9f, 0.9f}, DRY_GRASS);
}

/// The quest counter north-east of the fountain: a notice board on two posts under a small roof, its papers facing the
/// place where the player stands to read them while the quest screens are open (the home map's quest-top character
/// node), clear of the roaming riders' loop round the plaza. The board stands east of the counter's bubble, so that it
/// never hides the bubble from a player coming from the fountain. The quest counter's camera looks at the board over
/// the reader's shoulder.
constexpr Vector3 QUEST_READER{5.7f, 0, -9.25f};
constexpr float QUEST_READER_YAW = 20;
/// How far ahead of the reader the board stands.
constexpr float QUEST_BOARD_DISTANCE = 1.3f;

void AddQuestBoard(PropBuilder& builder) {
    const Quaternion turn = Quaternion::Euler(0, QUEST_READER_YAW, 0);
    // x runs to the reader's right, z away from the reader.
    const auto add = [&](Vector3 centre, Vector3 size, Color color) {
        builder.AddSolid(Shapes::Cube(), QUEST_READER + turn * centre, {0, QUEST_READER_YAW, 0}, size, color);
    };
    constexpr float BOARD = QUEST_BOARD_DISTANCE;
    for (const float across : {-1.15f, 1.15f})
        add({across, 1.4f, BOARD}, {0.16f, 2.8f, 0.16f}, TIMBER);
    add({0, 1.85f, BOARD}, {2.2f, 1.2f, 0.1f}, TIMBER);
    add({0, 2.85f, BOARD + 0.05f}, {2.7f, 0.14f, 0.6f}, BLUE_ROOF);
    // The notices pinned on its face, each a little apart from the next.
    struct Notice {
        Vector2 at;
        Vector2 size;
        Color color;
    };
    static constexpr Notice NOTICES[]{
        {{-0.72f, 2.1f}, {0.42f, 0.5f}, PLASTER},  {{-0.18f, 2.16f}, {0.38f, 0.42f}, LAMP},
        {{0.36f, 2.08f}, {0.44f, 0.54f}, PLASTER}, {{0.82f, 2.18f}, {0.3f, 0.36f}, PLASTER},
        {{-0.5f, 1.56f}, {0.5f, 0.42f}, PLASTER},  {{0.12f, 1.52f}, {0.4f, 0.48f}, TRAP_GLOW},
        {{0.66f, 1.58f}, {0.44f, 0.4f}, PLASTER},
    };
    for (const Notice& notice : NOTICES)
        add({notice.at.x, notice.at.y, BOARD - 0.06f}, {notice.size.x, notice.size.y, 0.02f}, notice.color);
}

/// The lantern of the ring that would stand in the farm counter's view, which looks east from beside the fountain: it
/// stands half a place back, out of that view, so that no post rises in front of the counter's panel.
constexpr int LANTERN_BEFORE_FARM_COUNTER = 6;

/// Lanterns round the plaza, the last two at the street's mouth.
std::vector<Vector3> LanternPlaces() {
    std::vector<Vector3> places;
    for (int lantern = 0; lantern < 10; ++lantern) {
        const float step = static_cast<float>(lantern) + (lantern == LANTERN_BEFORE_FARM_COUNTER ? 0 : 0.5f);
        const float angle = Math::PI * 2 * step / 10 + Math::PI;
        const Vector2 place = Vector2(std::sin(angle), std::cos(angle)) * 20.5f + Vector2(0, -4);
        places.emplace_back(place.x, TownHeight(place), place.y);
    }
    places.emplace_back(-5.5f, 0, 40);
    places.emplace_back(5.5f, 0, 58);
    return places;
}

constexpr float LANTERN_HEIGHT = 3.2f;

void AddLanternPost(PropBuilder& builder, Vector3 foot) {
    constexpr std::array<Vector2, 4> POST{{{0.14f, 0}, {0.08f, 0.1f}, {0.06f, 0.95f}, {0, 1}}};
    builder.AddSolid(Shapes::Lathe(POST, 6), foot, {}, Vector3::One() * LANTERN_HEIGHT, Rgb(0x3C3A3F));
}

Sculpture LanternLamps(const std::vector<Vector3>& feet) {
    Sculpture lamps;
    for (const Vector3 foot : feet)
        lamps.Add(Shapes::Sphere(8, 5),
                  Matrix4::Compose(foot + Vector3::Up() * LANTERN_HEIGHT, {}, Vector3::One() * 0.45f), LAMP);
    return lamps;
}

/// A map's model, starting with its ground, which parts are added to.
class MapModel {
public:
    /// A ground of grass.
    MapModel(const TerrainArea& area, const HeightFunction& height, const GroundPaint& paint) {
        m_Model.AddMesh("Ground", BuildGround(area, height, paint).mesh, Floor("Ground", GroundType::Grass));
    }
    void Add(const std::string& part, const Sculpture& sculpture) {
        m_Model.AddMesh(part, sculpture.mesh, {.name = part, .shader = MAP_SHADER});
    }
    std::vector<std::uint8_t> Finish() { return m_Model.Finish(); }

private:
    GlbWriter m_Model;
};

/// The models of the colliders of the town's and the approach's scenery, beside their own models: trunks, rocks and
/// posts stop bodies, foliage does not.
constexpr const char* TOWN_SOLIDS = "TownSolids";
constexpr const char* APPROACH_SOLIDS = "ApproachSolids";

/// A model of one mesh, for a part's collider.
std::vector<std::uint8_t> SolidsModel(const std::string& part, const Sculpture& solids) {
    return GlbWriter::SingleMesh(part, solids.mesh, {.name = part, .shader = MAP_SHADER});
}

/// The town's model, and in `solids` the model of what stops bodies among its props.
std::vector<std::uint8_t> BuildTown(std::vector<std::uint8_t>& solids) {
    PropBuilder houses(3);
    for (const House& house : Houses())
        AddHouse(houses, house);
    AddFarmCounter(houses);
    AddQuestBoard(houses);
    PropBuilder props(5);
    Sculpture propSolids;
    props.solid = &propSolids;
    const std::vector<Vector3> lanterns = LanternPlaces();
    for (const Vector3 foot : lanterns)
        AddLanternPost(props, foot);
    for (int tree = 0; tree < 70; ++tree) {
        const Vector2 place(props.Random(-68, 68), props.Random(-58, 78));
        const float edge = std::max(std::abs(place.x), std::abs(place.y - 10));
        if (edge < 42 || TownHeight(place) > 12)
            continue;
        props.AddTree({place.x, TownHeight(place), place.y}, props.Random(4, 7));
    }
    // A fountain in the middle of the plaza.
    constexpr std::array<Vector2, 5> BASIN{{{3.2f, 0}, {3.2f, 0.6f}, {2.8f, 0.6f}, {2.8f, 0.3f}, {0, 0.3f}}};
    props.AddSolid(Shapes::Lathe(BASIN, 16), {0, 0, -4}, {}, Vector3::One(), STONE);
    props.AddSolid(Shapes::Cube(), {0, 1.1f, -4}, {0, 45, 0}, {0.7f, 2.2f, 0.7f}, STONE);

    // Footsteps fall on grass, and on stone on the paving and the cliffs.
    const MeshData ground =
        SplitTriangles(BuildGround(TOWN_AREA, TownHeight, TownGround).mesh, [](Vector3 centre, Vector3 normal) {
            return normal.y < 0.8f || (IsPaved(centre.XZ()) && centre.y < 0.1f);
        });
    GlbWriter model;
    model.AddMesh("Ground", ground, {Floor("Ground", GroundType::Grass), Floor("Paving", GroundType::Rock)});
    model.AddMesh("Houses", houses.props.mesh, {.name = "Houses", .shader = MAP_SHADER});
    model.AddMesh("Props", props.props.mesh, {.name = "Props", .shader = MAP_SHADER});
    model.AddMesh("Lamps", LanternLamps(lanterns).mesh,
                  {.name = "Lamps", .shader = MAP_SHADER, .emission = Rgb(0xC08A30)});
    solids = SolidsModel("Props", propSolids);
    return model.Finish();
}

/// The field's trees and rocks are cut into squares of this size, each a part of its own, so that scenery which hides
/// the player turns see-through a square at a time.
constexpr float FIELD_PROP_CELL = 16;

/// The model of the colliders of the field's scenery, beside the field's own model.
constexpr const char* FIELD_SOLIDS = "FieldSolids";

std::string FieldPropPart(Vector2 place) {
    const auto cell = [](float along) { return std::to_string(static_cast<int>(std::floor(along / FIELD_PROP_CELL))); };
    return "Props_" + cell(place.x) + "_" + cell(place.y);
}

/// The rocks of a square of the field stand apart from its trees: they are obstacles that the follow camera keeps in
/// front of, as low and solid as they are, where it passes through the trees and turns them see-through.
std::string FieldRockPart(Vector2 place) {
    return "Rocks" + FieldPropPart(place).substr(std::string_view("Props").size());
}

/// The mesh, among the field's solids, of the foliage of a part's trees.
std::string FieldCrownsMesh(const std::string& part) {
    return part + "_Crowns";
}

/// A stone ledge west of the start: a ramp up its east side, sheer drops to the south and west, high enough that a
/// unit going over them plays its fall, and to the north a rounded edge that runs into a slope too steep to stand on.
constexpr Vector2 LEDGE{-15, 0};
constexpr float LEDGE_HEIGHT = 5;
constexpr float LEDGE_HALF_SIDE = 2.5f;
constexpr float LEDGE_RAMP_RUN = 10;
constexpr float LEDGE_RAMP_WIDTH = 4;
/// The rounded edge: a strip that a unit still stands on, over which it comes onto the steep slope on its feet.
constexpr float LEDGE_EDGE_RUN = 1.5f;
constexpr float LEDGE_EDGE_DEGREES = 35;
/// Steeper than the slope limit of every character.
constexpr float LEDGE_STEEP_DEGREES = 55;
constexpr float SLAB_THICKNESS = 1;
/// How far a slab that meets the ground runs on into it.
constexpr float SLAB_SINK = 0.5f;

Vector3 OnField(Vector2 place, float above = 0) {
    return {place.x, FieldHeight(place) + above, place.y};
}

/// A slab whose top face runs down from `high` to `low` along its middle line, `width` across, and on by `sink`; the
/// high end stops there, so that nothing sticks up at the edge it meets.
void AddSlab(PropBuilder& builder, Vector3 high, Vector3 low, float width, float sink, Color color) {
    const Vector3 down = (low - high).Normalized();
    const float length = Vector3::Distance(high, low) + sink;
    const Quaternion rotation = Quaternion::LookRotation(down);
    const Vector3 topMiddle = high + down * (length / 2);
    builder.AddSolid(Shapes::Cube(), topMiddle - rotation * Vector3::Up() * (SLAB_THICKNESS / 2),
                     rotation.EulerAngles(), {width, SLAB_THICKNESS, length}, color);
}

float LedgeTop() {
    return FieldHeight(LEDGE) + LEDGE_HEIGHT;
}

/// Where the rounded northern edge meets the steep slope.
Vector3 LedgeBend() {
    const float drop = LEDGE_EDGE_RUN * std::tan(LEDGE_EDGE_DEGREES * Math::DEG_TO_RAD);
    return {LEDGE.x, LedgeTop() - drop, LEDGE.y + LEDGE_HALF_SIDE + LEDGE_EDGE_RUN};
}

Vector2 LedgeSteepFoot() {
    const Vector3 bend = LedgeBend();
    const float run = (bend.y - FieldHeight(bend.XZ())) / std::tan(LEDGE_STEEP_DEGREES * Math::DEG_TO_RAD);
    return bend.XZ() + Vector2(0, run);
}

Sculpture BuildLedge() {
    PropBuilder ledge(13);
    const float top = LedgeTop();
    ledge.AddSolid(Shapes::Cube(), {LEDGE.x, top - (LEDGE_HEIGHT + SLAB_THICKNESS) / 2, LEDGE.y}, {},
                   {LEDGE_HALF_SIDE * 2, LEDGE_HEIGHT + SLAB_THICKNESS, LEDGE_HALF_SIDE * 2}, STONE);
    const Vector2 rampTop = LEDGE + Vector2(LEDGE_HALF_SIDE, 0);
    AddSlab(ledge, {rampTop.x, top, rampTop.y}, OnField(rampTop + Vector2(LEDGE_RAMP_RUN, 0)), LEDGE_RAMP_WIDTH,
            SLAB_SINK, EARTH);
    const float side = LEDGE_HALF_SIDE * 2;
    AddSlab(ledge, {LEDGE.x, top, LEDGE.y + LEDGE_HALF_SIDE}, LedgeBend(), side, 0, STONE);
    AddSlab(ledge, LedgeBend(), OnField(LedgeSteepFoot()), side, SLAB_SINK, CLIFF);
    return ledge.props;
}

/// Where a journey steers round the ledge: the ramp's foot, the top, beyond the steep slope's foot, and a step past
/// the southern drop.
void AddLedgeMarks(MapScene& scene) {
    scene.AddMark("LedgeRampFoot", OnField(LEDGE + Vector2(LEDGE_HALF_SIDE + LEDGE_RAMP_RUN + 1, 0)));
    scene.AddMark("LedgeTop", OnField(LEDGE, LEDGE_HEIGHT));
    scene.AddMark("BelowSteepSide", OnField(LedgeSteepFoot() + Vector2(2, 4)));
    scene.AddMark("OverLedgeDrop", OnField(LEDGE - Vector2(0, LEDGE_HALF_SIDE + 1), LEDGE_HEIGHT));
}

/// Where a solid of the field meets the ground: a box, rounded by a radius. Enemies steer straight at a target that
/// they see along a ray, which passes gaps that no body does: two solids closer than a body's width hold an enemy
/// pressed between them for ever. So the field's solids leave room between them for the widest body that walks it, a
/// thornback's controller with its skin, and a margin for the ground's facets.
struct Footprint {
    static constexpr float WIDEST_BODY_ROOM = 1.6f;

    bool Crowds(const Footprint& other) const {
        const Vector2 apart(std::max(0.0f, std::abs(centre.x - other.centre.x) - halfSize.x - other.halfSize.x),
                            std::max(0.0f, std::abs(centre.y - other.centre.y) - halfSize.y - other.halfSize.y));
        return apart.Magnitude() < radius + other.radius + WIDEST_BODY_ROOM;
    }

    Vector2 centre;
    Vector2 halfSize;
    float radius = 0;
};

/// The ledge's block, its ramp and its steep slope.
Footprint LedgeFootprint() {
    const Vector2 low = LEDGE - Vector2(LEDGE_HALF_SIDE, LEDGE_HALF_SIDE);
    const Vector2 high(LEDGE.x + LEDGE_HALF_SIDE + LEDGE_RAMP_RUN + SLAB_SINK, LedgeSteepFoot().y + SLAB_SINK);
    return {.centre = (low + high) / 2, .halfSize = (high - low) / 2};
}

/// The field's scenery parts: those of trees, those of them whose foliage has a mesh of its own among the solids, and
/// those of rocks.
struct FieldProps {
    std::vector<std::string> parts;
    std::vector<std::string> crowned;
    std::vector<std::string> rocks;
};

/// The model of the field, and in `solids` the model of what stops bodies among its scenery, with a mesh of the same
/// name for each of its parts. Adds the names of the parts of trees and rocks to `props`.
std::vector<std::uint8_t> BuildField(FieldProps& propParts, std::vector<std::uint8_t>& solids) {
    PropBuilder props(11);
    std::map<std::string, Sculpture> cells;
    std::map<std::string, Sculpture> solidCells;
    std::map<std::string, Sculpture> crownCells;
    std::vector<Footprint> standing{LedgeFootprint()};
    Sculpture setAside;
    for (int attempt = 0; attempt < 900; ++attempt) {
        const float angle = props.Random(-Math::PI, Math::PI);
        const Vector2 place = Vector2(std::sin(angle), std::cos(angle)) * props.Random(18, 118);
        const float height = FieldHeight(place);
        if (height > 18 || Noise(place, 20) < -0.1f)
            continue;
        const Vector3 foot(place.x, height, place.y);
        const bool isRock = attempt % 7 == 0;
        const float size = isRock ? props.Random(0.4f, 1.4f) : props.Random(4.5f, 8);
        const Footprint footprint{
            .centre = place, .radius = size * (isRock ? PropBuilder::ROCK_HALF_WIDTH : PropBuilder::TRUNK_FOOT_RADIUS)};
        const bool crowds =
            std::ranges::any_of(standing, [&](const Footprint& other) { return other.Crowds(footprint); });
        // One that would crowd another is built all the same, aside, so that those after it draw the same numbers and
        // stand where they would.
        const std::string part = isRock ? FieldRockPart(place) : FieldPropPart(place);
        props.target = crowds ? &setAside : &cells[part];
        props.solid = crowds ? &setAside : &solidCells[part];
        props.crowns = crowds || isRock ? nullptr : &crownCells[FieldPropPart(place)];
        if (!crowds)
            standing.push_back(footprint);
        if (isRock)
            props.AddRock(foot, size);
        else
            props.AddTree(foot, size);
    }
    // Footsteps fall on grass, and on stone where the slopes and the heights turn to rock.
    const MeshData ground =
        SplitTriangles(BuildGround(FIELD_AREA, FieldHeight, FieldGround).mesh,
                       [](Vector3 centre, Vector3 normal) { return normal.y < 0.72f || centre.y > 20; });
    GlbWriter model;
    model.AddMesh("Ground", ground, {Floor("Ground", GroundType::Grass), Floor("Rock", GroundType::Rock)});
    model.AddMesh("Ledge", BuildLedge().mesh, Floor("Ledge", GroundType::Rock));
    GlbWriter solidModel;
    for (const auto& [part, cell] : cells) {
        model.AddMesh(part, cell.mesh, {.name = part, .shader = MAP_SHADER});
        solidModel.AddMesh(part, solidCells[part].mesh, {.name = part, .shader = MAP_SHADER});
        (part.starts_with("Rocks") ? propParts.rocks : propParts.parts).push_back(part);
        if (const auto crowns = crownCells.find(part); crowns != crownCells.end()) {
            solidModel.AddMesh(FieldCrownsMesh(part), crowns->second.mesh,
                               {.name = FieldCrownsMesh(part), .shader = MAP_SHADER});
            propParts.crowned.push_back(part);
        }
    }
    solids = solidModel.Finish();
    return model.Finish();
}

Color TownMapColor(Vector2 place, float height, float slope) {
    for (const House& house : Houses()) {
        const Vector2 offset = place - house.place;
        const Vector2 local = (Quaternion::Euler(0, -house.yaw, 0) * Vector3(offset.x, 0, offset.y)).XZ();
        if (std::abs(local.x) < house.size.x / 2 && std::abs(local.y) < house.size.y / 2)
            return house.roof;
    }
    if (slope > 0.2f)
        return CLIFF;
    if (IsPaved(place) && height < 0.1f)
        return PAVING;
    return TOWN_GRASS;
}

Color FieldMapColor(Vector2, float height, float slope) {
    const Color ground = Color::Lerp(FIELD_GRASS, DRY_GRASS, Ramp(2, 12, height));
    return Color::Lerp(Color::Lerp(ground, CLIFF, Ramp(0.12f, 0.3f, slope)), SNOW, Ramp(26, 30, height));
}

/// A tiling texture of smooth noise in its red channel, which the wind shaders read.
Bytes NoiseCurve() {
    constexpr int SIZE = 64;
    Raster noise(SIZE, SIZE);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const float angle = Math::PI * 2 * column / SIZE;
            const float value = 0.5f + 0.5f * Noise({std::sin(angle) * 3 + row * 0.05f, std::cos(angle) * 3}, 1.5f);
            const auto level = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
            noise.At(column, row) = Color32(level, level, level);
        }
    }
    return noise.ToPng();
}

/// A clearing that rises to hills at its rim, with the temple's steps at its north.
float ApproachHeight(Vector2 place) {
    const float edge = std::max(std::abs(place.x), std::abs(place.y - 10));
    return (Noise(place, 9) * 0.3f) * Ramp(4, 20, edge) + (7 + Noise(place, 14) * 3) * Ramp(26, 38, edge);
}

Color ApproachGround(Vector3 point, Vector3 normal) {
    const Color grass = Color::Lerp(FIELD_GRASS, DRY_GRASS, Ramp(-0.3f, 0.9f, Noise(point.XZ(), 6)) * 0.5f);
    return Color::Lerp(grass, CLIFF, Ramp(0.85f, 0.65f, normal.y));
}

Color ApproachMapColor(Vector2, float height, float slope) {
    return Color::Lerp(Color::Lerp(FIELD_GRASS, DRY_GRASS, Ramp(1, 6, height)), CLIFF, Ramp(0.12f, 0.3f, slope));
}

/// Where the temple's doorway stands, and the entrance's origin a few steps before it, facing it.
constexpr Vector3 TEMPLE_DOOR{0, 0, 24};
constexpr Vector3 ENTRANCE_ORIGIN{0, 0, 18};

/// The approach's model, and in `solids` the model of what stops bodies among its temple and trees.
std::vector<std::uint8_t> BuildApproach(std::vector<std::uint8_t>& solids) {
    PropBuilder temple(31);
    Sculpture templeSolids;
    temple.solid = &templeSolids;
    // Steps, the hall and its roof, with pillars either side of a dark doorway.
    temple.AddSolid(Shapes::Cube(), {0, 0.25f, 26}, {}, {14, 0.5f, 6}, STONE);
    temple.AddSolid(Shapes::Cube(), {0, 3.5f, 31}, {}, {16, 7, 10}, PLASTER);
    temple.AddSolid(Shapes::Cube(), {0, 7.5f, 31}, {0, 0, 45}, {9, 9, 11}, BLUE_ROOF);
    for (const float x : {-3.5f, 3.5f})
        temple.AddSolid(Shapes::Cube(), {x, 3, 25.6f}, {}, {1, 6, 1}, STONE);
    temple.AddSolid(Shapes::Cube(), {0, 2.2f, 25.9f}, {}, {4, 4.4f, 0.3f}, Rgb(0x201C24));
    for (int tree = 0; tree < 30; ++tree) {
        const Vector2 place(temple.Random(-36, 36), temple.Random(-26, 46));
        if (std::max(std::abs(place.x), std::abs(place.y - 10)) < 20)
            continue;
        temple.AddTree({place.x, ApproachHeight(place), place.y}, temple.Random(4, 7));
    }
    MapModel model(APPROACH_AREA, ApproachHeight, ApproachGround);
    model.Add("Temple", temple.props);
    solids = SolidsModel("Temple", templeSolids);
    return model.Finish();
}

MapScene ApproachScene() {
    MapScene scene("Approach");
    scene.SetEnvironment("#6c7c9c", "#4a5340");
    scene.AddGround("Ground");
    scene.AddSolid("Temple", LayerObstacles(), "./" + std::string(APPROACH_SOLIDS) + "#Temple");
    scene.AddMainLight();
    FadeLook clearing{.name = "Clearing",
                      .fogColor = "#c9d4e4",
                      .fogRange = {30, 200},
                      .lightAngles = {40, 150, 0},
                      .lightColor = "#ffe8cc",
                      .lightIntensity = 1};
    scene.AddMapSetting({clearing}, "Clearing");
    return scene;
}

/// How far the temple's door sinks as it opens, and how long it takes; it stands before the doorway and the roof.
constexpr float ENTRANCE_DOOR_SINK = 4.6f;
constexpr float ENTRANCE_DOOR_Z = 1.1f;
constexpr float ENTRANCE_DOOR_OPEN_TIME = 1.2f;

/// The temple's door: a timber leaf before its dark doorway.
std::vector<std::uint8_t> BuildEntranceDoor() {
    PropBuilder door(5);
    door.AddSolid(Shapes::Cube(), {0, 2.1f, 0}, {}, {3.8f, 4.2f, 0.2f}, TIMBER);
    for (const float y : {0.8f, 3.4f})
        door.AddSolid(Shapes::Cube(), {0, y, 0}, {}, {3.85f, 0.2f, 0.25f}, LAMP);
    return GlbWriter::SingleMesh("Door", door.props.mesh, {.name = "Door", .shader = MAP_SHADER});
}

/// The door sinking into the ground.
Json EntranceOpenClip() {
    const Json track = Json::Members{
        {"path", "Door"},
        {"position",
         Json::Members{{"times", Json::Elements{0, ENTRANCE_DOOR_OPEN_TIME}},
                       {"values", Json::Elements{Json::Elements{0, 0, ENTRANCE_DOOR_Z},
                                                 Json::Elements{0, -ENTRANCE_DOOR_SINK, ENTRANCE_DOOR_Z}}}}}};
    return Json::Members{{"type", "AnimationClip"}, {"nodes", Json::Elements{track}}};
}

/// The temple's entrance of point 1: the entering performance puts the party on its origin, facing the doorway, and
/// opens the door, which blocks the way until it sinks into the ground.
Json ApproachEntrance() {
    return Json::Members{
        {"position", Json::Elements{TEMPLE_DOOR.x, TEMPLE_DOOR.y, TEMPLE_DOOR.z}},
        {"DungeonEntrance", Json::Members{{"m_PointId", 1},
                                          {"m_AnimationController", "#Entrance"},
                                          {"m_OriginNode", "#Entrance/Origin"},
                                          {"m_SwtCollider", "#Entrance/Door"}}},
        {"SimpleAnimationController",
         Json::Members{{"entries", Json::Elements{Json::Members{{"name", "open"}, {"clip", "./EntranceOpen"}}}}}},
        {"/Origin", Json::Members{{"position", Json::Elements{ENTRANCE_ORIGIN.x - TEMPLE_DOOR.x, 0,
                                                              ENTRANCE_ORIGIN.z - TEMPLE_DOOR.z}}}},
        {"/Door", Json::Members{{"position", Json::Elements{0, 0, ENTRANCE_DOOR_Z}},
                                {"template", "./EntranceDoor"},
                                {"BoxCollider", Json::Members{{"center", Json::Elements{0, 2.1f, 0}},
                                                              {"size", Json::Elements{3.8f, 4.2f, 0.4f}}}}}}};
}

/// The party's crossing into the temple, in the entrance origin's frame (the origin faces the doorway, 6 units
/// ahead): the camera draws in from behind and to the left while the door sinks and the party walks up to it.
Json EnteringCamera() {
    return Json::Members{
        {"type", "AnimationClip"},
        {"length", 3},
        {"nodes", Json::Elements{Json::Members{
                      {"path", ""},
                      {"position", Json::Members{{"times", Json::Elements{0, 3}},
                                                 {"values", Json::Elements{Json::Elements{-3.5f, 3.2f, -6},
                                                                           Json::Elements{-0.8f, 2, -3.4f}}}}},
                      {"rotation", Json::Members{{"times", Json::Elements{0, 3}},
                                                 {"values", Json::Elements{Json::Elements{8, 16, 0},
                                                                           Json::Elements{3, 5, 0}}}}}}}}};
}

MapScene TownScene() {
    MapScene scene("Town");
    scene.SetEnvironment("#6f7a96", "#4f4a40");
    scene.AddGround("Ground");
    scene.AddSolid("Houses", LayerObstacles());
    scene.AddSolid("Props", LayerObstacles(), "./" + std::string(TOWN_SOLIDS) + "#Props");
    scene.AddModelPart("Lamps");
    scene.TagPlacementRoot("Houses");
    scene.AddMainLight();
    int lantern = 0;
    for (const Vector3 foot : LanternPlaces())
        scene.AddPointLight("Lantern" + std::to_string(++lantern), foot + Vector3::Up() * LANTERN_HEIGHT, "#ffc37a",
                            1.5f, 9);

    FadeLook plaza{.name = "Plaza",
                   .fogColor = "#cfdcf0",
                   .fogRange = {30, 230},
                   .lightAngles = {48, 35, 0},
                   .lightColor = "#fff1dc",
                   .lightIntensity = 1.0f};
    FadeLook street{.name = "Street",
                    .fogColor = "#e8d2bc",
                    .fogRange = {18, 170},
                    .lightAngles = {32, 70, 0},
                    .lightColor = "#ffd9b0",
                    .lightIntensity = 0.85f};
    scene.AddMapSetting({plaza, street}, "Plaza");
    // Between the plaza and the street; its local x runs north, up the street.
    scene.AddFader("PlazaToStreet", {0, 3, 25}, {0, -90, 0}, {12, 8, 12}, "Plaza", "Street");
    return scene;
}

MapScene FieldScene(const FieldProps& props) {
    MapScene scene("Field");
    scene.SetEnvironment("#6c7c9c", "#4a5340");
    scene.AddGround("Ground");
    scene.AddSolid("Ledge", LayerObstacles());
    AddLedgeMarks(scene);
    for (const std::string& part : props.parts)
        scene.AddSolid(part, LayerObstacleThroughCamera(), "./" + std::string(FIELD_SOLIDS) + "#" + part);
    for (const std::string& part : props.rocks)
        scene.AddSolid(part, LayerObstacles(), "./" + std::string(FIELD_SOLIDS) + "#" + part);
    // The camera's see-through meets the foliage that hangs between it and the player, and turns its part see-through.
    for (const std::string& part : props.crowned)
        scene.AddSightVolume(part, "./" + std::string(FIELD_SOLIDS) + "#" + FieldCrownsMesh(part));
    scene.AddMainLight();
    FadeLook meadow{.name = "Meadow",
                    .fogColor = "#c9d8ec",
                    .fogRange = {40, 300},
                    .lightAngles = {52, 40, 0},
                    .lightColor = "#fff4e0",
                    .lightIntensity = 1.05f};
    scene.AddMapSetting({meadow}, "Meadow");
    return scene;
}

float CameraFieldHeight(Vector2) {
    return 0;
}

/// A chequer of ten-unit squares, so that the camera's swings and slides read against the ground.
Color CameraFieldGround(Vector3 point, Vector3) {
    const bool odd = (static_cast<int>(std::floor(point.x / 10)) + static_cast<int>(std::floor(point.z / 10))) % 2;
    return odd ? FIELD_GRASS : DRY_GRASS;
}

Color CameraFieldMapColor(Vector2, float, float) {
    return FIELD_GRASS;
}

/// What the test field's resource holds, drawn: its wall and hedge where their colliders stand, a post at each of the
/// rail's points, and a plinth under the town-info volume.
std::vector<std::uint8_t> BuildCameraField() {
    PropBuilder props(47);
    props.AddSolid(Shapes::Cube(), {0, 2, -6}, {}, {8, 6, 1}, STONE);
    props.AddSolid(Shapes::Cube(), {20, 1, -4}, {}, {6, 4, 1}, LEAVES);
    props.AddSolid(Shapes::Cube(), {40, 0.25f, -9}, {}, {3, 0.5f, 3}, PLASTER);
    for (const float x : {60.0f, 70.0f, 80.0f})
        props.AddSolid(Shapes::Cube(), {x, 1.5f, -10}, {}, {0.4f, 3, 0.4f}, TIMBER);
    MapModel model(CAMERA_FIELD_AREA, CameraFieldHeight, CameraFieldGround);
    model.Add("Props", props.props);
    return model.Finish();
}

MapScene CameraFieldScene() {
    MapScene scene("CameraField");
    scene.SetEnvironment("#6c7c9c", "#4a5340");
    scene.AddGround("Ground");
    scene.AddModelPart("Props");
    scene.AddMainLight();
    FadeLook open{.name = "Open",
                  .fogColor = "#c9d8ec",
                  .fogRange = {60, 300},
                  .lightAngles = {52, 40, 0},
                  .lightColor = "#fff4e0",
                  .lightIntensity = 1.05f};
    scene.AddMapSetting({open}, "Open");
    return scene;
}

/// Adds the entrance to the approach's scene, and the entering performance's setting for a temple: the camera draws
/// in on the party before the doorway, the door sinks, and the party walks up to it as the screen goes dark.
void AddApproachEntrance(SourceFiles& files);

void AddMap(SourceFiles& files, const std::string& kind, std::uint64_t mapId, std::vector<std::uint8_t> model,
            const MapScene& scene, const TerrainArea& area, const HeightFunction& height,
            const std::function<Color(Vector2, float, float)>& mapColor, int pictureSize) {
    const std::string id = std::to_string(mapId);
    const std::string folder = "bundles/map/" + kind + "/scene/" + id + ".bundle/";
    files.Add(folder + scene.ModelName() + ".glb", std::move(model));
    files.AddJson(folder + id + ".scene", scene.ToJson());

    const std::string sprite = "minimap_field_" + id;
    const std::string pictureFolder = "bundles/ui/minimap/fieldtexture/field/" + sprite + ".bundle/";
    files.Add(pictureFolder + sprite + ".png", DrawMapPicture(area, pictureSize, height, mapColor).ToPng());
    files.AddJson(pictureFolder + sprite + ".json",
                  Json::Members{{"type", "Engine.Sprite"},
                                {"texture", "./" + sprite + ".png"},
                                {"rect", Json::Elements{0, 0, pictureSize, pictureSize}},
                                {"pixelsPerUnit", pictureSize / area.size}});

    const Json size = Json::Elements{area.size, area.size};
    files.AddJson("bundles/map/field/minimapsetting/" + id + ".json",
                  Json::Members{{"type", "MiniMapSetting"},
                                {"uiImageSize", size},
                                {"fieldSize", size},
                                {"offsetPos", Json::Elements{area.centre.x, area.centre.y}}});
}

void AddApproachEntrance(SourceFiles& files) {
    const std::string id = std::to_string(DUNGEON_APPROACH);
    MapScene scene = ApproachScene();
    Json json = scene.ToJson();
    json["/Entrance"] = ApproachEntrance();
    const std::string folder = "bundles/map/field/scene/" + id + ".bundle/";
    files.AddJson(folder + id + ".scene", json);
    files.Add(folder + "EntranceDoor.glb", BuildEntranceDoor());
    files.AddJson(folder + "EntranceOpen.json", EntranceOpenClip());
    const std::string asset = "bundles/map/field/asset/fi1.bundle/";
    files.AddJson(asset + "entering_camera_001.json", EnteringCamera());
    files.AddJson(asset + "entering_map_001.json",
                  Json::Members{{"type", "DungeonEnteringSettingData"},
                                {"m_CameraAnimations", Json::Elements{"./entering_camera_001"}},
                                {"m_SequenceEvents",
                                 Json::Elements{Json::Members{{"evtType", "DoorOpen"}, {"time", 0.4f}},
                                                Json::Members{{"evtType", "StartEnterDungeon"}, {"time", 1.1f}}}}});
}

/// A wooden chest banded with gold, a unit across, standing on its origin.
std::vector<std::uint8_t> BuildChest() {
    PropBuilder chest(17);
    chest.AddSolid(Shapes::Cube(), {0, 0.3f, 0}, {}, {1, 0.6f, 0.7f}, TIMBER);
    chest.AddSolid(Shapes::Cube(), {0, 0.72f, 0}, {0, 0, 0}, {1.04f, 0.24f, 0.74f}, Rgb(0x8A5E3C));
    for (const float x : {-0.38f, 0.38f})
        chest.AddSolid(Shapes::Cube(), {x, 0.45f, 0}, {}, {0.08f, 0.9f, 0.76f}, LAMP);
    chest.AddSolid(Shapes::Cube(), {0, 0.55f, -0.37f}, {}, {0.16f, 0.2f, 0.06f}, LAMP);
    return GlbWriter::SingleMesh("Chest", chest.props.mesh, {.name = "Chest", .shader = MAP_SHADER});
}

/// A speckled egg half sunk in a nest of straw.
std::vector<std::uint8_t> BuildEgg() {
    PropBuilder egg(19);
    egg.AddSolid(Shapes::Sphere(10, 8), {0, 0.42f, 0}, {}, {0.55f, 0.75f, 0.55f}, Rgb(0xF4EBD6));
    for (int spot = 0; spot < 6; ++spot) {
        const float angle = Math::PI * 2 * spot / 6;
        egg.AddSolid(Shapes::Sphere(5, 3),
                     {std::sin(angle) * 0.26f, 0.45f + 0.08f * (spot % 2), std::cos(angle) * 0.26f}, {},
                     Vector3::One() * 0.09f, Rgb(0x7FA85A));
    }
    egg.AddSolid(Shapes::Sphere(8, 3), {0, 0.05f, 0}, {}, {0.9f, 0.16f, 0.9f}, DRY_GRASS);
    return GlbWriter::SingleMesh("Egg", egg.props.mesh, {.name = "Egg", .shader = MAP_SHADER});
}

/// The egg that menus show: the same speckled shell without the nest, its shell the child "egg" whose texture the
/// egg's rarity may replace.
std::vector<std::uint8_t> BuildMonsterEgg() {
    PropBuilder egg(29);
    egg.AddSolid(Shapes::Sphere(12, 10), {0, 0.42f, 0}, {}, {0.55f, 0.75f, 0.55f}, Rgb(0xF4EBD6));
    for (int spot = 0; spot < 8; ++spot) {
        const float angle = Math::PI * 2 * spot / 8;
        egg.AddSolid(Shapes::Sphere(5, 3),
                     {std::sin(angle) * 0.255f, 0.3f + 0.22f * (spot % 2), std::cos(angle) * 0.255f}, {},
                     Vector3::One() * 0.08f, Rgb(0x7FA85A));
    }
    GlbWriter model;
    // Shaded as characters are: menus light it as they light a unit.
    model.AddMesh("egg", egg.props.mesh, {.name = "Egg", .shader = "Velk/Character/Standard"});
    return model.Finish();
}

/// A small sack with a glowing knot.
std::vector<std::uint8_t> BuildSack() {
    PropBuilder sack(23);
    sack.AddSolid(Shapes::Sphere(8, 6), {0, 0.22f, 0}, {}, {0.5f, 0.44f, 0.5f}, Rgb(0xC9A46A));
    sack.AddSolid(Shapes::Sphere(6, 4), {0, 0.48f, 0}, {}, Vector3::One() * 0.16f, LAMP);
    return GlbWriter::SingleMesh("Sack", sack.props.mesh,
                                 {.name = "Sack", .shader = MAP_SHADER, .emission = Rgb(0x403010)});
}

/// A template whose setting names its object, with a tap trigger the size of `tapSize`.
Json CollectTemplate(const std::string& setting, const std::string& settingField, const std::string& object,
                     const std::string& model, Vector3 tapSize) {
    return Json::Members{
        {setting, Json::Members{{settingField, "#"}}},
        {object, Json::Members{{"m_TriggerAreaPrefab", "Gimmick/ExtraTriggerArea"}, {"m_ShowPickupIconRange", 2.5f}}},
        {"BoxCollider", Json::Members{{"isTrigger", true},
                                      {"center", Json::Elements{0, 0.4f, 0}},
                                      {"size", Json::Elements{tapSize.x, tapSize.y, tapSize.z}}}},
        {"/Model", Json::Members{{"template", "./" + model}}}};
}

/// A clay pot with a healing herb in it.
std::vector<std::uint8_t> BuildPot() {
    constexpr std::array<Vector2, 6> POT{
        {{0, 0}, {0.28f, 0.02f}, {0.38f, 0.3f}, {0.3f, 0.62f}, {0.2f, 0.72f}, {0.24f, 0.8f}}};
    PropBuilder pot(29);
    pot.AddSolid(Shapes::Lathe(POT, 10), {}, {}, Vector3::One(), Rgb(0xB86E45));
    pot.AddSolid(Shapes::Sphere(6, 4), {0, 0.86f, 0}, {}, {0.3f, 0.2f, 0.3f}, Rgb(0x5FC46A));
    return GlbWriter::SingleMesh("Pot", pot.props.mesh, {.name = "Pot", .shader = MAP_SHADER});
}

/// A round stone plate with a glowing rune that goes dark once the trap has run.
std::vector<std::uint8_t> BuildTrapPlate() {
    constexpr std::array<Vector2, 4> PLATE{{{0, 0.02f}, {0.95f, 0.02f}, {0.9f, 0.1f}, {0, 0.12f}}};
    PropBuilder plate(31);
    plate.AddSolid(Shapes::Lathe(PLATE, 12), {}, {}, Vector3::One(), Shaded(STONE, 0.8f));
    return GlbWriter::SingleMesh("Plate", plate.props.mesh, {.name = "Plate", .shader = MAP_SHADER});
}

std::vector<std::uint8_t> BuildTrapRune() {
    PropBuilder rune(37);
    for (int mark = 0; mark < 8; ++mark) {
        const float angle = 360.0f * static_cast<float>(mark) / 8;
        const float radians = angle * Math::PI / 180;
        rune.AddSolid(Shapes::Cube(), {std::sin(radians) * 0.6f, 0.13f, std::cos(radians) * 0.6f}, {0, angle, 0},
                      {0.08f, 0.02f, 0.26f}, TRAP_GLOW);
    }
    return GlbWriter::SingleMesh("Rune", rune.props.mesh,
                                 {.name = "Rune", .shader = MAP_SHADER, .emission = Rgb(0xA02010)});
}

/// The spikes that shoot up from the plate while the trap hurts.
std::vector<std::uint8_t> BuildTrapSpikes() {
    constexpr std::array<Vector2, 2> SPIKE{{{0.09f, 0}, {0, 0.8f}}};
    PropBuilder spikes(41);
    spikes.AddSolid(Shapes::Lathe(SPIKE, 6), {}, {}, Vector3::One(), Rgb(0xB8B4AC));
    for (int spike = 0; spike < 7; ++spike) {
        const float radians = Math::PI * 2 * static_cast<float>(spike) / 7;
        spikes.AddSolid(Shapes::Lathe(SPIKE, 6), {std::sin(radians) * 0.5f, 0, std::cos(radians) * 0.5f},
                        {std::cos(radians) * 12, 0, -std::sin(radians) * 12}, Vector3::One() * 0.8f, Rgb(0xB8B4AC));
    }
    return GlbWriter::SingleMesh("Spikes", spikes.props.mesh, {.name = "Spikes", .shader = MAP_SHADER});
}

/// A spike trap that goes off under the player's feet: its rune flares, then spikes and a burst hurt whoever stands on
/// it for a moment, and the rune stays dark.
void AddStationalTrap(SourceFiles& files) {
    files.AddText("bundles/effect/ef_gimmick_trap_warning.json", R"({
        "ParticleSystem": {"settings": {"duration": 0.45, "rate": 120, "shape": "Circle", "radius": 1,
            "lifetime": [0.3, 0.45], "speed": [0.2, 0.5], "acceleration": [0, 6, 0], "size": [0.25, 0.4],
            "color": "#ff4a2a", "sizeOverLife": [[0, 1], [1, 0]]}},
        "ParticleRenderer": {}})");
    files.AddText("bundles/effect/ef_gimmick_trap_burst.json", R"({
        "ParticleSystem": {"settings": {"duration": 0.2, "bursts": [[0, 48]], "shape": "Sphere", "radius": 0.4,
            "lifetime": [0.3, 0.6], "speed": [4, 9], "size": [0.15, 0.3], "drag": 4, "color": "#ffd9a0",
            "sizeOverLife": [[0, 1], [1, 0]]}},
        "ParticleRenderer": {"facing": "Stretched", "stretchTime": 0.05}})");
    const std::string folder = "bundles/map/gimmick/stationaltrap.bundle/";
    files.Add(folder + "Plate.glb", BuildTrapPlate());
    files.Add(folder + "Rune.glb", BuildTrapRune());
    files.Add(folder + "Spikes.glb", BuildTrapSpikes());
    files.AddJson(
        folder + "stationaltrap.json",
        Json::Members{
            {"StationalDamageGimmickSetting", Json::Members{{"m_GimmickObject", "#"}}},
            {"StationalDamageGimmickObject",
             Json::Members{{"m_WarningEffectName", "ef_gimmick_trap_warning"},
                           {"m_DamageEffectName", "ef_gimmick_trap_burst"},
                           {"m_TargetGroup", 1},
                           {"m_ColliderExistTime", 0.8f},
                           {"m_AttackCollider", "#Volume"},
                           {"m_AttackInfo", "#"},
                           {"m_HideObjectsAfterRunning", Json::Elements{"#Rune", "#Spikes"}},
                           {"m_AdditionalDamagingBehaviours", Json::Elements{"#"}}}},
            {"ChangeEffectAdditionalGimmickBehaviour", Json::Members{{"m_AfterEffectObjs", Json::Elements{"#Spikes"}}}},
            {"GimmickAttackInfoDamage", Json::Members{{"m_HitType", 1}}},
            // What sets it off: a foot on the plate.
            {"SphereCollider",
             Json::Members{{"isTrigger", true}, {"center", Json::Elements{0, 0.4f, 0}}, {"radius", 0.8f}}},
            {"/Model", Json::Members{{"template", "./Plate"}}},
            {"/Rune", Json::Members{{"template", "./Rune"}}},
            {"/Volume", Json::Members{{"active", false},
                                      {"layer", 27},
                                      {"SphereCollider", Json::Members{{"isTrigger", true},
                                                                       {"center", Json::Elements{0, 0.5f, 0}},
                                                                       {"radius", 1.6f}}},
                                      {"SingleHitCollider", Json::Members{}}}},
            {"/Spikes", Json::Members{{"template", "./Spikes"}, {"active", false}}}});
}

void AddGimmickTemplates(SourceFiles& files) {
    AddStationalTrap(files);
    files.Add("bundles/map/gimmick/recoverypot.bundle/Pot.glb", BuildPot());
    files.AddJson(
        "bundles/map/gimmick/recoverypot.bundle/recoverypot.json",
        Json::Members{{"BreakableRecoveryGimmickSetting", Json::Members{{"m_GimmickObject", "#"}}},
                      {"BreakableRecoveryGimmickObject", Json::Members{{"m_RecoveryValue", 30}}},
                      {"CapsuleCollider",
                       Json::Members{{"center", Json::Elements{0, 0.45f, 0}}, {"radius", 0.4f}, {"height", 0.9f}}},
                      {"/Model", Json::Members{{"template", "./Pot"}}}});
    files.Add("bundles/map/gimmick/egg.bundle/Egg.glb", BuildEgg());
    files.AddJson("bundles/map/gimmick/egg.bundle/egg.json",
                  CollectTemplate("EggGimmickSetting", "m_EggGimmickObject", "EggGimmickObject", "Egg", {2, 1.4f, 2}));
    files.Add("bundles/map/gimmick/fi191_egg01_01.bundle/Egg.glb", BuildMonsterEgg());
    files.AddJson("bundles/map/gimmick/fi191_egg01_01.bundle/fi191_egg01_01.json",
                  Json::Members{{"/Model", Json::Members{{"template", "./Egg"}}}});
    files.Add("bundles/map/gimmick/pickupgimmick.bundle/Sack.glb", BuildSack());
    files.AddJson(
        "bundles/map/gimmick/pickupgimmick.bundle/pickupgimmick.json",
        CollectTemplate("PickupGimmickSetting", "m_GimmickObject", "PickupGimmickObject", "Sack", {1.6f, 1.2f, 1.6f}));

    // Invisible volumes: the force-move box and the camera-change sphere take their sizes from their records.
    files.AddJson("bundles/map/gimmick/forcemove.bundle/forcemove.json",
                  Json::Members{{"ForceMoveGimmickSetting",
                                 Json::Members{{"m_ForceMoveGimmickObject", "#"}, {"m_BoxCollider", "#"}}},
                                {"ForceMoveGimmickObject", Json::Members{}},
                                {"BoxCollider", Json::Members{{"isTrigger", true}}}});
    files.AddJson("bundles/map/gimmick/changecamera.bundle/changecamera.json",
                  Json::Members{{"ChangeCameraGimmickSetting",
                                 Json::Members{{"m_GimmickObject", "#"}, {"m_SphereCollider", "#"}}},
                                {"ChangeCameraGimmickObject", Json::Members{}},
                                {"SphereCollider", Json::Members{{"isTrigger", true}}}});
    // The step warp's decoy, which the map pools: enemies' attacks that reach its trigger remove it.
    files.AddJson("bundles/map/gimmick/heavymagicdecoygimmick.bundle/heavymagicdecoygimmick.json",
                  Json::Members{{"HeavyMagicDecoyGimmickObject", Json::Members{}},
                                {"SphereCollider", Json::Members{{"radius", 1}, {"isTrigger", true}}}});
    // The pull that an attack hangs before its owner: its trigger grows with the attack's range.
    files.AddJson("bundles/map/gimmick/forcemoveposgimmick.bundle/forcemoveposgimmick.json",
                  Json::Members{{"ForceMovePosGimmickObject", Json::Members{}},
                                {"SphereCollider", Json::Members{{"radius", 1}, {"isTrigger", true}}}});

    const std::string folder = "bundles/map/gimmick/treasurebox.bundle/";
    files.Add(folder + "Chest.glb", BuildChest());
    files.AddJson(folder + "treasurebox.json",
                  Json::Members{{"TreasureBoxGimmickSetting", Json::Members{{"m_TreasureBoxGimmickObject", "#"}}},
                                {"TreasureBoxGimmickObject",
                                 Json::Members{{"m_Collider", "#"}, {"m_Renderers", Json::Elements{"#Model/Chest"}}}},
                                {"BoxCollider", Json::Members{{"isTrigger", true},
                                                              {"center", Json::Elements{0, 0.5f, 0}},
                                                              {"size", Json::Elements{2.4f, 1.6f, 2.4f}}}},
                                {"/Model", Json::Members{{"template", "./Chest"}}}});
}

const ContentGenerator generator([](SourceFiles& files) {
    AddGimmickTemplates(files);
    std::vector<std::uint8_t> townSolids;
    std::vector<std::uint8_t> town = BuildTown(townSolids);
    AddMap(files, "town", HOME_TOWN, std::move(town), TownScene(), TOWN_AREA, TownHeight, TownMapColor, 256);
    files.Add("bundles/map/town/scene/" + std::to_string(HOME_TOWN) + ".bundle/" + TOWN_SOLIDS + ".glb",
              std::move(townSolids));
    FieldProps fieldProps;
    std::vector<std::uint8_t> fieldSolids;
    std::vector<std::uint8_t> field = BuildField(fieldProps, fieldSolids);
    AddMap(files, "field", FIELD, std::move(field), FieldScene(fieldProps), FIELD_AREA, FieldHeight, FieldMapColor,
           512);
    files.Add("bundles/map/field/scene/" + std::to_string(FIELD) + ".bundle/" + FIELD_SOLIDS + ".glb",
              std::move(fieldSolids));
    files.Add("resources/Graphics/NoiseCurve.png", NoiseCurve());
    // The approach's scene with its entrance comes first: the plain scene that AddMap writes then leaves it be.
    AddApproachEntrance(files);
    std::vector<std::uint8_t> approachSolids;
    std::vector<std::uint8_t> approach = BuildApproach(approachSolids);
    AddMap(files, "field", DUNGEON_APPROACH, std::move(approach), ApproachScene(), APPROACH_AREA, ApproachHeight,
           ApproachMapColor, 256);
    files.Add("bundles/map/field/scene/" + std::to_string(DUNGEON_APPROACH) + ".bundle/" + APPROACH_SOLIDS + ".glb",
              std::move(approachSolids));
    // The test field's scene with its colliders and volumes comes first: the plain scene that AddMap writes then
    // leaves it be.
    const std::string cameraField = std::to_string(CAMERA_FIELD);
    MapScene cameraFieldMarked = CameraFieldScene();
    // A spot on the far side of the hedge, from which the camera turned to look back over it has the hedge between.
    cameraFieldMarked.AddMark("BeyondHedge", {20, 0, -1});
    Json cameraFieldScene = cameraFieldMarked.ToJson();
    cameraFieldScene["/CameraTestField"] = Json::Members{{"template", "Stage/CameraTestField"}};
    files.AddJson("bundles/map/field/scene/" + cameraField + ".bundle/" + cameraField + ".scene", cameraFieldScene);
    AddMap(files, "field", CAMERA_FIELD, BuildCameraField(), CameraFieldScene(), CAMERA_FIELD_AREA, CameraFieldHeight,
           CameraFieldMapColor, 256);
});

} // namespace
} // namespace ContentBuilder::Maps
