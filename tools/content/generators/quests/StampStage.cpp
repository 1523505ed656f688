#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The board under the stamp card: a low round dais, 3 across, with a gold rim, which the card's camera sees below the
// card.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 48;

std::vector<std::uint8_t> BuildBoard() {
    const Vector2 dais[] = {{0, 0}, {1.5f, 0}, {1.5f, 0.18f}, {1.3f, 0.3f}, {0, 0.3f}};
    const Vector2 rim[] = {{1.3f, 0.3f}, {1.42f, 0.3f}, {1.42f, 0.34f}, {1.3f, 0.34f}};
    Sculpture board;
    board.Add(Shapes::Lathe(dais, SIDES), Matrix4::Identity(), Rgb(0x2e3448));
    board.Add(Shapes::Lathe(rim, SIDES), Matrix4::Identity(), Rgb(0xe0b050));
    GlbWriter model;
    model.AddMesh("Board", board.mesh, {.name = "Stone", .shader = "Lit"});
    return model.Finish();
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("bundles/farm/sceneprefab/factor.bundle/Board.glb", BuildBoard());
});

} // namespace
} // namespace ContentBuilder
