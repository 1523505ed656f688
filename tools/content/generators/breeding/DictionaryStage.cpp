#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The floor of the monster dictionary's stage: a low round plinth, 4.4 across, with a lighter rim.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;

std::vector<std::uint8_t> BuildGround() {
    const Vector2 profile[] = {{0, -0.06f}, {2.2f, -0.06f}, {2.2f, 0}, {0, 0}};
    const Vector2 rim[] = {{2.05f, 0}, {2.2f, 0}, {2.2f, 0.02f}, {2.05f, 0.02f}};
    Sculpture ground;
    ground.Add(Shapes::Lathe(profile, SIDES), Matrix4::Identity(), Rgb(0x2c3646));
    ground.Add(Shapes::Lathe(rim, SIDES), Matrix4::Identity(), Rgb(0x6f8bb0));
    return GlbWriter::SingleMesh("Ground", ground.mesh, {.name = "Floor", .shader = "Lit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/farm/sceneprefab/dictionaryscene.bundle/Ground.glb", BuildGround());
});

} // namespace
} // namespace ContentBuilder
