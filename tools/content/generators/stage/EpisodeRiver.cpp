#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The river of the ferry's crossing, in two models. The still one: the ferry's deck of planks, its top at the ground's
// height where the cast stands, between z = 2 and 8, the river all around, the far bank beyond z = 22 with its low
// hills, and the near bank behind the ferry. The scrolling one: a piece of the far bank's edge, 24 along x and centred
// on its own origin, that the scene copies side by side and slides past the ferry; it carries the sandy shore, the
// ford's stepping stones running out into the water, reeds and trees, so that the passing shows.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;
constexpr float WATER = -0.3f;
constexpr float DECK_THICKNESS = 0.15f;
constexpr float DECK_LEFT = -3;
constexpr float DECK_RIGHT = 6.5f;
constexpr float DECK_NEAR = 1.6f;
constexpr float DECK_FAR = 8.4f;
constexpr int PLANKS = 16;
/// The piece of bank that scrolls: its length along x, its depth along z, and where it stands in the scene.
constexpr float PIECE_LENGTH = 24;
constexpr float PIECE_DEPTH = 8;
constexpr float PIECE_Z = 18;

constexpr Color PLANK_LIGHT = Rgb(0x8a6440);
constexpr Color PLANK_DARK = Rgb(0x7a5636);
constexpr Color TIMBER = Rgb(0x4e3826);
constexpr Color RIVER = Rgb(0x3d78a0);
constexpr Color GRASS = Rgb(0x5d8a4a);
constexpr Color HILL = Rgb(0x4f7a3f);
constexpr Color SAND = Rgb(0xb4a276);
constexpr Color STONE = Rgb(0x8c8a82);
constexpr Color REED = Rgb(0x7a8a44);
constexpr Color LEAVES = Rgb(0x3f6a34);

void AddFerry(Sculpture& river) {
    const float width = DECK_FAR - DECK_NEAR;
    const float middle = (DECK_NEAR + DECK_FAR) / 2;
    const float plank = width / PLANKS;
    for (int i = 0; i < PLANKS; ++i) {
        const float z = DECK_NEAR + plank * (static_cast<float>(i) + 0.5f);
        river.AddBox({(DECK_LEFT + DECK_RIGHT) / 2, -DECK_THICKNESS / 2, z},
                     {DECK_RIGHT - DECK_LEFT, DECK_THICKNESS, plank * 0.94f}, i % 2 == 0 ? PLANK_LIGHT : PLANK_DARK);
    }
    // The hull under the deck, down into the water, and a post at each corner.
    river.AddBox({(DECK_LEFT + DECK_RIGHT) / 2, -0.4f, middle}, {DECK_RIGHT - DECK_LEFT + 0.3f, 0.5f, width + 0.3f},
                 TIMBER);
    for (const float x : {DECK_LEFT + 0.2f, DECK_RIGHT - 0.2f})
        for (const float z : {DECK_NEAR + 0.2f, DECK_FAR - 0.2f})
            river.AddBox({x, 0.2f, z}, {0.25f, 0.7f, 0.25f}, TIMBER);
}

void AddRiverAndStillBanks(Sculpture& river) {
    const Vector2 water[] = {{90, WATER}, {0, WATER}};
    river.Add(Shapes::Lathe(water, SIDES), Matrix4::Compose({0, 0, 0}, {}, {1, 1, 1}), RIVER);
    // The far bank beyond the scrolling edge, level with it, and the near bank behind the ferry.
    const float far = PIECE_Z + PIECE_DEPTH / 2;
    river.AddBox({0, -0.2f, far + 35}, {200, 0.4f, 70}, GRASS);
    river.AddBox({0, -0.2f, -45}, {200, 0.4f, 60}, GRASS);
    const Vector3 hills[] = {{-22, 0, 34}, {0, 0, 42}, {20, 0, 32}, {40, 0, 44}, {-44, 0, 46}};
    for (const Vector3& hill : hills)
        river.AddBlob(hill, {26, 10, 14}, HILL);
}

void AddTree(Sculpture& bank, Vector3 at, float height) {
    bank.AddBox({at.x, height * 0.3f, at.z}, {0.35f, height * 0.6f, 0.35f}, TIMBER);
    bank.AddBlob({at.x, height * 0.75f, at.z}, {height * 0.6f, height * 0.55f, height * 0.6f}, LEAVES);
}

void AddBankPiece(Sculpture& bank) {
    const float edge = -PIECE_DEPTH / 2;
    bank.AddBox({0, -0.2f, 0}, {PIECE_LENGTH, 0.4f, PIECE_DEPTH}, GRASS);
    bank.AddBox({0, -0.25f, edge - 0.5f}, {PIECE_LENGTH, 0.3f, 1.4f}, SAND);
    // The ford: flat stones stepping out from the shore towards the ferry's course.
    const Vector3 stones[] = {{3, 0, edge - 1.3f},
                              {3.7f, 0, edge - 2.3f},
                              {3.1f, 0, edge - 3.3f},
                              {3.8f, 0, edge - 4.3f},
                              {3.3f, 0, edge - 5.3f}};
    for (const Vector3& stone : stones)
        bank.AddBlob({stone.x, WATER + 0.12f, stone.z}, {1.1f, 0.4f, 0.8f}, STONE);
    for (const float x : {-9.f, -8.4f, -7.7f, 8.6f, 9.3f})
        bank.AddBox({x, 0.1f, edge - 0.3f}, {0.08f, 0.9f, 0.08f}, REED);
    AddTree(bank, {-5, 0, -1}, 4);
    AddTree(bank, {-2.5f, 0, 1.5f}, 3.2f);
    AddTree(bank, {7, 0, 0.5f}, 4.4f);
    bank.AddBlob({0.5f, 0, 2}, {3, 1.2f, 2}, HILL);
    bank.AddBlob({-10.5f, 0, 1}, {2, 0.9f, 1.6f}, HILL);
}

std::vector<std::uint8_t> Model(const char* name, void (*build)(Sculpture&)) {
    Sculpture shape;
    build(shape);
    return GlbWriter::SingleMesh(name, shape.mesh, {.name = name, .shader = "Lit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/episode/scene/00000000001_ep_002.bundle/River.glb", Model("River", [](Sculpture& river) {
                  AddFerry(river);
                  AddRiverAndStillBanks(river);
              }));
    files.Add("bundles/episode/scene/00000000001_ep_002.bundle/RiverBank.glb", Model("RiverBank", AddBankPiece));
});

} // namespace
} // namespace ContentBuilder
