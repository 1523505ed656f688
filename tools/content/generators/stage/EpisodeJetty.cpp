#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The jetty of the ferry's episode scene: a square deck of planks, 8 across, on posts in the river, its top at the
// ground's height where the cast stands, a walkway from it to the bank, the bank with its low hills, and the river
// all around. The deck is centred on the jetty's end, (2, 0, 3) in the scene.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;
constexpr Vector3 DECK_CENTRE{2, 0, 3};
constexpr float DECK_SIZE = 8;
constexpr float DECK_THICKNESS = 0.15f;
constexpr int PLANKS = 16;
constexpr float WALKWAY_WIDTH = 2.4f;
/// Where the bank begins, along z.
constexpr float BANK_EDGE = 13;

void AddDeck(Sculpture& jetty) {
    const float plank = DECK_SIZE / PLANKS;
    for (int i = 0; i < PLANKS; ++i) {
        const float x = DECK_CENTRE.x - DECK_SIZE / 2 + plank * (static_cast<float>(i) + 0.5f);
        jetty.AddBox({x, -DECK_THICKNESS / 2, DECK_CENTRE.z}, {plank * 0.94f, DECK_THICKNESS, DECK_SIZE},
                     Rgb(i % 2 == 0 ? 0x8a6440 : 0x7a5636));
    }
    for (const float dx : {-1.f, 1.f})
        for (const float dz : {-1.f, 1.f})
            jetty.AddBox(
                {DECK_CENTRE.x + dx * (DECK_SIZE / 2 - 0.2f), -0.2f, DECK_CENTRE.z + dz * (DECK_SIZE / 2 - 0.2f)},
                {0.3f, 1.4f, 0.3f}, Rgb(0x4e3826));
}

void AddWalkway(Sculpture& jetty) {
    const float start = DECK_CENTRE.z + DECK_SIZE / 2;
    const float length = BANK_EDGE - start + 0.5f;
    jetty.AddBox({DECK_CENTRE.x, -DECK_THICKNESS / 2, start + length / 2}, {WALKWAY_WIDTH, DECK_THICKNESS, length},
                 Rgb(0x7f5c3b));
}

void AddRiverAndBank(Sculpture& jetty) {
    const Vector2 river[] = {{70, -0.3f}, {0, -0.3f}};
    jetty.Add(Shapes::Lathe(river, SIDES), Matrix4::Compose({DECK_CENTRE.x, 0, DECK_CENTRE.z}, {}, {1, 1, 1}),
              Rgb(0x3d78a0));
    jetty.AddBox({DECK_CENTRE.x, -0.2f, BANK_EDGE + 30}, {140, 0.4f, 60}, Rgb(0x5d8a4a));
    const Vector3 hills[] = {{-14, 0, 30}, {6, 0, 36}, {24, 0, 28}, {-30, 0, 40}};
    for (const Vector3& hill : hills)
        jetty.AddBlob(hill, {22, 9, 14}, Rgb(0x4f7a3f));
}

std::vector<std::uint8_t> BuildJetty() {
    Sculpture jetty;
    AddDeck(jetty);
    AddWalkway(jetty);
    AddRiverAndBank(jetty);
    return GlbWriter::SingleMesh("Jetty", jetty.mesh, {.name = "Jetty", .shader = "Lit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/episode/scene/00000000001_ep_001.bundle/Jetty.glb", BuildJetty());
});

} // namespace
} // namespace ContentBuilder
