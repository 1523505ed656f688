#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The altar of the crafting screen's workshop: a stepped stone plinth, 3 across, with a bright inlaid ring on top.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 40;

std::vector<std::uint8_t> BuildAltar() {
    const Vector2 plinth[] = {{0, 0}, {1.5f, 0}, {1.5f, 0.25f}, {1.2f, 0.25f}, {1.2f, 0.55f}, {0, 0.55f}};
    const Vector2 ring[] = {{0.8f, 0.55f}, {0.95f, 0.55f}, {0.95f, 0.58f}, {0.8f, 0.58f}};
    Sculpture altar;
    altar.Add(Shapes::Lathe(plinth, SIDES), Matrix4::Identity(), Rgb(0x4a4258));
    altar.Add(Shapes::Lathe(ring, SIDES), Matrix4::Identity(), Rgb(0xf0c060));
    GlbWriter model;
    model.AddMesh("Altar", altar.mesh, {.name = "Stone", .shader = "Lit"});
    return model.Finish();
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/farm/sceneprefab/alchemy.bundle/Altar.glb", BuildAltar());
});

} // namespace
} // namespace ContentBuilder
