/*
 * Builds a low-poly valley as a GLB model out of noise functions and seeded random draws. HeightAt
 * is a pure function of the place, and ground, trees, rocks, shrine, grass and lake colours take
 * their heights from it, so they agree without sharing any stored terrain. ValleyBuilder gathers
 * the geometry in its ground, props and meadow sculptures, while the lake and the crystal are made
 * separately without random draws. The Add steps share one random sequence, so reordering them, or
 * changing how many draws one takes, alters what comes after.
 */
#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

#include <random>

// A meadow at the origin with a shrine, above a lake among woods and mountains. It is made to be seen towards +z.
namespace ContentBuilder {
namespace {

constexpr float WATER_LEVEL = -1.6f;
constexpr float VALLEY_RADIUS = 260;
constexpr Vector2 LAKE{-4, 44};
constexpr Vector2 SHRINE{6.5f, 11};

constexpr Color GRASS = Rgb(0x5FA048);
constexpr Color SUNNY_GRASS = Rgb(0x9DBE52);
constexpr Color SAND = Rgb(0xD9C58F);
constexpr Color ROCK = Rgb(0x606E92);
constexpr Color STONE = Rgb(0xB4AFB0);
constexpr Color SNOW = Rgb(0xDEE0EE);
constexpr Color BARK = Rgb(0x6B4A3C);

/// From -1 to 1, with features about `size` across.
float Noise(Vector2 place, float size) {
    return Math::PerlinNoise(place.x / size + 37.3f, place.y / size + 91.7f) * 2 - 1;
}

// `from` may lie above `to`, which makes the ramp fall: Ramp(38, 20, d) is 0 at 38, a half at 29
// and 1 at 20.
float Ramp(float from, float to, float value) {
    return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value));
}

float HeightAt(Vector2 place) {
    const float distance = place.Magnitude();
    // The hills fade in from 7 to 40 units out, which leaves the meadow level around the origin.
    const float hills = (Noise(place, 22) * 3 + Noise(place, 7) * 0.5f + 1.2f) * Ramp(7, 40, distance);
    // Crests run where the noise crosses zero: there this is 1, and it drops to -0.5 where the
    // noise reaches -1 or 1.
    const float ridges = 1 - std::abs(Noise(place, 75)) * 1.5f;
    const float mountains = (ridges * 44 + Noise(place, 21) * 10) * Ramp(85, 210, distance);
    // Scaling x by 0.85 makes the lake longer along x, and the noise makes its shore uneven. The
    // origin is 44.1 from LAKE by this measure, so even a noise of -6 leaves it beyond 38, where
    // the lake has no effect.
    const float lakeDistance = Vector2::Scale(place - LAKE, {0.85f, 1}).Magnitude() + Noise(place, 14) * 6;
    // Within 20 the bed replaces hills and mountains alike and lies flat at -3.1, 1.5 under the
    // water.
    return Math::Lerp(hills + mountains, WATER_LEVEL - 1.5f, Ramp(38, 20, lakeDistance));
}

Vector3 OnGround(Vector2 place) {
    return {place.x, HeightAt(place), place.y};
}

Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(1);
}

Color GrassAt(Vector2 place) {
    return Color::Lerp(GRASS, SUNNY_GRASS, Ramp(-0.6f, 0.7f, Noise(place, 6)));
}

Color GroundColor(Vector3 point, Vector3 normal) {
    // The noise makes the rock and snow lines uneven. It fades in above a height of 5, so it
    // leaves the shore alone.
    const float height = point.y + Noise(point.XZ(), 12) * 6 * Ramp(5, 15, point.y);
    Color color = Color::Lerp(SAND, GrassAt(point.XZ()), Ramp(WATER_LEVEL + 0.15f, WATER_LEVEL + 0.5f, point.y));
    // Rock shows by slope or by height, whichever is stronger. By slope it starts at about 32
    // degrees (normal.y 0.85) and is full at about 45 (0.7). Snow is blended last and so covers
    // both.
    color = Color::Lerp(color, ROCK, std::max(Ramp(0.85f, 0.7f, normal.y), Ramp(8, 15, height)));
    return Color::Lerp(color, SNOW, Ramp(29, 32, height));
}

// Scales each point from the shape's own origin by noise that depends only on the point and the
// seed. Points that coincide therefore move together and open no cracks, and another seed gives
// another form.
MeshData Roughened(MeshData shape, float amount, Vector2 seed) {
    for (Vector3& point : shape.positions)
        point *= 1 + amount * Noise(seed + point.XZ() + Vector2(point.y, -point.y) * 1.7f, 0.4f);
    return shape;
}

class ValleyBuilder {
public:
    std::vector<std::uint8_t> Build() {
        AddGround();
        AddWoods();
        AddRocks();
        AddShrine();
        AddMeadow();

        GlbWriter model;
        model.AddMesh("Ground", m_Ground.mesh, {.name = "Ground"});
        model.AddMesh("Props", m_Props.mesh, {.name = "Props"});
        model.AddMesh("Meadow", m_Meadow.mesh, {.name = "Meadow"});
        model.AddMesh("Lake", Lake().mesh, {.name = "Water", .emission = Rgb(0x08141E)});
        model.AddMesh("Crystal", Crystal().mesh, {.name = "Crystal", .emission = Rgb(0x0A7890)});
        return model.Finish();
    }

private:
    /// Not the standard distributions, which differ from one library to the next.
    float Random(float min, float max) {
        return Math::Lerp(min, max, static_cast<float>(m_Random()) / static_cast<float>(m_Random.max()));
    }

    // An angle of 0 faces +z, so a `halfAngle` below PI keeps places in a wedge ahead of the
    // viewer. The distance is drawn evenly, not by area, so places crowd towards the middle. Equal
    // distances give a random direction of fixed length.
    Vector2 RandomPlace(float nearest, float farthest, float halfAngle = Math::PI) {
        const float angle = Random(-halfAngle, halfAngle);
        return Vector2(std::sin(angle), std::cos(angle)) * Random(nearest, farthest);
    }

    // The colour callback draws from m_Random too, so a shape's face count also shifts the later
    // draws.
    void AddSolid(const MeshData& shape, Vector3 position, Vector3 angles, Vector3 size, Color color) {
        m_Props.AddFaceted(shape, Matrix4::Compose(position, Quaternion::Euler(angles), size),
                           [&](Vector3, Vector3) { return Shaded(color, Random(0.95f, 1.05f)); });
    }

    /// Rings of triangles that grow with their distance, so that they look alike in size from the middle.
    void AddGround() {
        constexpr int SIDES = 110;
        constexpr int RINGS = 64;
        std::vector<Vector2> profile;
        // The radius is 4 * (65^(ring / 64) - 1): 0 at ring 0, which closes the disc, and 256 at
        // ring 64. Rings are about 0.27 wide at the middle and 16 at the rim.
        for (int ring = RINGS; ring >= 0; --ring)
            profile.emplace_back(4 * (std::pow(VALLEY_RADIUS / 4, static_cast<float>(ring) / RINGS) - 1), 0);
        MeshData disc = Shapes::Lathe(profile, SIDES);
        for (Vector3& point : disc.positions) {
            const Vector2 place = point.XZ();
            // Points shift by up to 3% of their distance on each axis, about half a cell, since a
            // side spans 2 * PI / 110 = 5.7% of it. This breaks up the regular rings. The height
            // is taken after the shift, so each vertex lies on HeightAt.
            const float cell = place.Magnitude() * 0.03f;
            point = OnGround(place + Vector2(Noise(place, 0.37f), Noise(-place, 0.37f)) * cell);
        }
        m_Ground.AddFaceted(disc, {}, [&](Vector3 point, Vector3 normal) {
            return Shaded(GroundColor(point, normal), Random(0.985f, 1.015f));
        });
    }

    // A flat disc at the water level. Ground that rises above it hides it, so the visible
    // shoreline comes from HeightAt.
    static Sculpture Lake() {
        std::vector<Vector2> profile;
        for (float radius = 48; radius >= 0; radius -= 2)
            profile.emplace_back(radius, 0);
        Sculpture lake;
        lake.Add(Shapes::Lathe(profile, 64), Matrix4::Translate({LAKE.x, WATER_LEVEL, LAKE.y}), {});
        // Must follow Add, as it overwrites the colours there and reads positions already moved to
        // their place in the valley.
        std::ranges::transform(lake.mesh.positions, lake.mesh.colors.begin(), [](Vector3 point) {
            // The blend weight is the depth itself: 0 at the shore, 1 one unit down.
            const Color water = Color::Lerp(Rgb(0x62AEA8), Rgb(0x2A6C9E), WATER_LEVEL - HeightAt(point.XZ()));
            // Shrinking x to a fifth stretches the pale patches into streaks along x.
            return Color::Lerp(water, Rgb(0x9AB8CC), Ramp(0, 0.9f, Noise({point.x * 0.2f, point.z}, 4)) * 0.6f);
        });
        return lake;
    }

    void AddTrunk(Vector3 foot, float height) {
        // In shares of the height. The foot starts below 0 so that the trunk still meets the
        // ground on a slope.
        constexpr std::array<Vector2, 3> PROFILE{{{0.07f, -0.1f}, {0.04f, 0.08f}, {0.025f, 0.7f}}};
        AddSolid(Shapes::Lathe(PROFILE, 5), foot, {}, Vector3::One() * height, BARK);
    }

    void AddPine(Vector2 place, float height) {
        constexpr std::array<Vector2, 3> TIER{{{0, 0.1f}, {0.5f, 0}, {0, 1}}};
        const Color needles = Color::Lerp(Rgb(0x24665A), Rgb(0x4C8F55), Random(0, 1));
        AddTrunk(OnGround(place), height * 0.7f);
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers start at 0.16, 0.37 and 0.58 of the height and are each 0.44 tall, so they
            // overlap and the tip ends at 1.02.
            const float width = height * (0.5f - 0.12f * tier);
            AddSolid(Shapes::Lathe(TIER, 6), OnGround(place) + Vector3::Up() * (height * (0.16f + 0.21f * tier)),
                     {0, Random(0, 60), 0}, {width, height * 0.44f, width}, Shaded(needles, 1 + 0.08f * tier));
        }
    }

    void AddLeafyTree(Vector2 place, float height, Color leaves, int clumps) {
        AddTrunk(OnGround(place), height);
        for (int clump = 0; clump < clumps; ++clump) {
            // The first clump is the large crown over the trunk; the others are smaller and sit
            // lower around it.
            const Vector2 offset = clump == 0 ? Vector2() : RandomPlace(0.16f, 0.3f);
            const Vector3 centre(offset.x, clump == 0 ? 0.8f : Random(0.55f, 0.76f), offset.y);
            AddSolid(Roughened(Shapes::Sphere(7, 5), 0.2f, place + offset * 9), OnGround(place) + centre * height,
                     {0, Random(0, 360), 0}, Vector3(1, 0.8f, 1) * (height * (clump == 0 ? 0.55f : 0.36f)),
                     Shaded(leaves, Random(0.92f, 1.08f)));
        }
    }

    void AddWoods() {
        constexpr std::array LEAVES{Rgb(0x7DB84A), Rgb(0xE9B23F), Rgb(0xF2A5B8)};
        for (int attempt = 0; attempt < 620; ++attempt) {
            const Vector2 place = RandomPlace(24, 125, 1.2f);
            const float height = HeightAt(place);
            // Keeps a strip 32 wide clear of trees between the meadow and the middle of the lake,
            // so that the view stays open.
            const bool hidesLake = place.y < LAKE.y && std::abs(place.x) < 16;
            if (height < WATER_LEVEL + 0.7f || height > 11 || hidesLake || Noise(place, 18) < -0.15f)
                continue;
            // Every sixth attempt is a leafy tree, and attempt / 6 steps through the colours:
            // attempts 0, 6 and 12 take LEAVES 0, 1 and 2.
            if (attempt % 6 == 0)
                AddLeafyTree(place, Random(4, 6), LEAVES[attempt / 6 % LEAVES.size()], 3);
            else
                AddPine(place, Random(4.5f, 8));
        }
        // These are placed by hand and skip the tests above.
        AddLeafyTree({-9.5f, 9}, 6.5f, LEAVES[2], 9);
        AddPine({-14, 14}, 7.5f);
        AddPine({13.5f, 14}, 8.5f);
        AddPine({16, 19}, 7);
    }

    void AddRocks() {
        for (int rock = 0; rock < 46; ++rock) {
            const Vector2 place = RandomPlace(4.5f, 30, 1.9f);
            // The largest possible scale grows with distance, from 0.7 at 4.5 to 1.85 at 30.
            const Vector3 size = Vector3(1.3f, 0.8f, 1) * Random(0.2f, 0.5f + place.Magnitude() * 0.045f);
            AddSolid(Roughened(Shapes::Sphere(6, 4), 0.35f, place), OnGround(place), {0, Random(0, 360), 0}, size,
                     Color::Lerp(ROCK, STONE, 0.6f));
        }
    }

    /// A stepped dais under a ring of blocks that stands on edge, with broken columns around it.
    void AddShrine() {
        constexpr int BLOCKS = 15;
        constexpr float RING_RADIUS = 2.1f;
        // Starts 1 below the ground so that no gap shows under the dais where the land falls away.
        constexpr std::array<Vector2, 5> DAIS{{{3.3f, -1}, {3.3f, 0.25f}, {2.6f, 0.25f}, {2.6f, 0.55f}, {0, 0.55f}}};
        constexpr std::array<Vector2, 5> COLUMN{{{0.45f, -0.3f}, {0.45f, 0.15f}, {0.32f, 0.2f}, {0.29f, 1}, {0, 1}}};
        AddSolid(Shapes::Lathe(DAIS, 10), OnGround(SHRINE), {}, Vector3::One(), STONE);
        for (int block = 0; block < BLOCKS; ++block) {
            // The same angles place the block and turn it, so each one points away from the heart.
            // At the ring's radius a block has 2 * PI * 2.1 / 15 = 0.88 to itself, and a width of
            // 0.84 leaves a narrow joint.
            const Vector3 angles(0, 8, 360.0f * block / BLOCKS);
            const Vector3 centre = ShrineHeart() + Quaternion::Euler(angles) * Vector3::Up() * RING_RADIUS;
            AddSolid(Shapes::Cube(), centre, angles, {0.84f, block % 3 == 0 ? 0.75f : 0.52f, Random(0.55f, 0.7f)},
                     Shaded(STONE, Random(0.95f, 1.12f)));
        }
        // x and z are the offset from the shrine; y is the column's height, not a position.
        for (const Vector3 column :
             {Vector3(-4.2f, 2.4f, 1.2f), Vector3(-3.4f, 1, -2.6f), Vector3(3.6f, 2.9f, -2), Vector3(4, 1.6f, 2)})
            AddSolid(Shapes::Lathe(COLUMN, 7), OnGround(SHRINE + column.XZ()), {Random(-5, 5), 0, Random(-5, 5)},
                     {1, column.y, 1}, STONE);
    }

    // Centre of both the ring and the crystal, so they move together. At 2.75 up, the ring's
    // lowest blocks reach down to the dais.
    static Vector3 ShrineHeart() { return OnGround(SHRINE) + Vector3::Up() * 2.75f; }

    static Sculpture Crystal() {
        constexpr std::array<Vector2, 4> PROFILE{{{0, -1}, {0.36f, -0.3f}, {0.4f, 0.35f}, {0, 1}}};
        Sculpture crystal;
        crystal.AddFaceted(Shapes::Lathe(PROFILE, 6), Matrix4::Translate(ShrineHeart()),
                           [](Vector3, Vector3) { return Rgb(0x4890A8); });
        return crystal;
    }

    /// Two-sided, and lit like the ground that it grows from.
    void AddBlade(Vector3 foot, Vector3 tip, float width, Color color) {
        const Vector2 across = RandomPlace(width, width);
        const Vector3 side(across.x, 0, across.y);
        // Both windings of one triangle share three vertices, so each array below needs exactly
        // three entries.
        MeshData blade{.positions = {foot - side, tip, foot + side}, .indices = {0, 1, 2, 2, 1, 0}};
        blade.normals.assign(3, Vector3::Up());
        blade.colors = {Shaded(color, 0.88f), Color::Lerp(color, Rgb(0xE4EE8A), 0.55f), Shaded(color, 0.88f)};
        blade.boneWeights.resize(3);
        m_Meadow.mesh.Append(blade);
    }

    void AddMeadow() {
        constexpr std::array PETALS{Rgb(0xFFFFFF), Rgb(0xFFD84D), Rgb(0xF58FB0), Rgb(0xA9A0FF)};
        const MeshData bloom = Shapes::Sphere(5, 2);
        for (int tuft = 0; tuft < 1500; ++tuft) {
            // Even tufts stay within 6, which thickens the grass near the origin.
            const Vector2 place = RandomPlace(0.7f, tuft % 2 == 0 ? 6 : 15);
            const Vector3 foot = OnGround(place);
            // Leaves out the lake with its shore, and the dais, whose radius is 3.3.
            if (foot.y < WATER_LEVEL + 0.6f || Vector2::Distance(place, SHRINE) < 3.4f)
                continue;
            for (int blade = 0; blade < 4; ++blade) {
                const Vector2 lean = RandomPlace(0.03f, 0.13f);
                const Vector3 outward(lean.x, 0, lean.y);
                AddBlade(foot + outward * 0.4f, foot + outward + Vector3::Up() * Random(0.1f, 0.26f), 0.02f,
                         GrassAt(place));
            }
            // The noise gathers flowers in patches, and tuft / 3 steps through the petal colours.
            if (tuft % 3 == 0 && Noise(place, 2.5f) > 0)
                m_Meadow.Add(
                    bloom,
                    Matrix4::Compose(foot + Vector3::Up() * 0.2f, Quaternion::Euler(-25, 0, 0), {0.1f, 0.04f, 0.1f}),
                    PETALS[tuft / 3 % PETALS.size()]);
        }
    }

    std::minstd_rand m_Random{7};
    Sculpture m_Ground;
    Sculpture m_Props;
    Sculpture m_Meadow;
};

const ContentGenerator generator([](SourceFiles& files) {
    // A new builder for each run starts again from the seed and with empty sculptures.
    files.Add("resources/Stage/Valley.glb", ValleyBuilder().Build());
});

} // namespace
} // namespace ContentBuilder
