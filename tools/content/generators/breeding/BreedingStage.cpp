#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The breeding stage's pieces, for both of its stages (the breeding screens' and the staged breeding's): a round
// meadow floor 9 across with a ring of stones, the egg that the pair makes (its shell the child "egg", whose texture
// the egg's rarity replaces), and the quad of the sky behind them.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;

std::vector<std::uint8_t> BuildFloor() {
    const Vector2 meadow[] = {{0, -0.08f}, {4.5f, -0.08f}, {4.5f, 0}, {0, 0}};
    const Vector2 ring[] = {{1.05f, 0}, {1.25f, 0}, {1.25f, 0.05f}, {1.05f, 0.05f}};
    Sculpture floor;
    floor.Add(Shapes::Lathe(meadow, SIDES), Matrix4::Identity(), Rgb(0x5d8a4a));
    floor.Add(Shapes::Lathe(ring, SIDES), Matrix4::Identity(), Rgb(0xd9cfae));
    return GlbWriter::SingleMesh("Floor", floor.mesh, {.name = "Meadow", .shader = "Lit"});
}

std::vector<std::uint8_t> BuildEgg() {
    Sculpture shell;
    shell.Add(Shapes::Sphere(16, 12), Matrix4::Compose({0, 0.42f, 0}, Quaternion::Identity(), {0.55f, 0.75f, 0.55f}),
              Color::White());
    return GlbWriter::SingleMesh("egg", shell.mesh, {.name = "Shell", .shader = "Lit", .emission = Rgb(0x202020)});
}

std::vector<std::uint8_t> BuildSky() {
    Sculpture sky;
    sky.Add(Shapes::Quad(), Matrix4::Identity(), Rgb(0xbfe3f2));
    return GlbWriter::SingleMesh("Sky", sky.mesh, {.name = "Sky", .shader = "Unlit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const char* stage : {"breeding", "breeding_direction"}) {
        const std::string bundle = std::string("bundles/farm/sceneprefab/") + stage + ".bundle/";
        files.Add(bundle + "Floor.glb", BuildFloor());
        files.Add(bundle + "Egg.glb", BuildEgg());
        files.Add(bundle + "Sky.glb", BuildSky());
    }
});

} // namespace
} // namespace ContentBuilder
