#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The altar of the crafting screen's workshop: a stepped stone plinth, 1.9 across, with a bright inlaid ring on top.
// Seen by the workshop's camera it stays within the screen's middle panel, so that no edge of it shows between panels.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 40;

std::vector<std::uint8_t> BuildAltar() {
    const Vector2 plinth[] = {{0, 0}, {0.95f, 0}, {0.95f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.55f}, {0, 0.55f}};
    const Vector2 ring[] = {{0.5f, 0.55f}, {0.6f, 0.55f}, {0.6f, 0.58f}, {0.5f, 0.58f}};
    Sculpture altar;
    altar.Add(Shapes::Lathe(plinth, SIDES), Matrix4::Identity(), Rgb(0x4a4258));
    altar.Add(Shapes::Lathe(ring, SIDES), Matrix4::Identity(), Rgb(0xf0c060));
    return GlbWriter::SingleMesh("Altar", altar.mesh, {.name = "Stone", .shader = "Lit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/farm/sceneprefab/alchemy.bundle/Altar.glb", BuildAltar());
});

} // namespace
} // namespace ContentBuilder
