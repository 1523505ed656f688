#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The floor of the training and ability change stages: a wide round plinth, 5 across, whose top takes the colour of
// the monster's element from the stage's materials.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;

std::vector<std::uint8_t> BuildFloor() {
    const Vector2 profile[] = {{0, -0.08f}, {2.5f, -0.08f}, {2.5f, 0}, {0, 0}};
    Sculpture floor;
    floor.Add(Shapes::Lathe(profile, SIDES), Matrix4::Identity(), Rgb(0xffffff));
    return GlbWriter::SingleMesh("Floor", floor.mesh, {.name = "Floor", .shader = "Lit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/farm/sceneprefab/abilityteachingscene.bundle/Floor.glb", BuildFloor());
    files.Add("bundles/farm/sceneprefab/abilityredrawscene.bundle/Floor.glb", BuildFloor());
});

} // namespace
} // namespace ContentBuilder
