#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/render/Shapes.h"

// The stage under the stamp card: a low round table, 7.6 across with a gold rim, wider than the card that stands over
// its middle, and the two glows that lie on its top around the card, a blue one for a card still to fill and a red one
// for a full card. The card's camera sees the table and its glow beside the card and below it.
namespace ContentBuilder {
namespace {

constexpr int SIDES = 64;
constexpr Color BOARD = Rgb(0x222738);
constexpr float BOARD_TOP = 0.3f;
/// The glow is brightest where the card's sides stand over the table and fades out towards its rim.
constexpr float GLOW_INNER = 2.3f;
constexpr float GLOW_OUTER = 3.5f;
constexpr int GLOW_BANDS = 16;

std::vector<std::uint8_t> BuildBoard() {
    const Vector2 table[] = {{0, 0}, {3.8f, 0}, {3.8f, 0.2f}, {3.62f, BOARD_TOP}, {0, BOARD_TOP}};
    const Vector2 rim[] = {{3.62f, BOARD_TOP}, {3.7f, BOARD_TOP}, {3.7f, 0.33f}, {3.62f, 0.33f}};
    Sculpture board;
    board.Add(Shapes::Lathe(table, SIDES), Matrix4::Identity(), BOARD);
    board.Add(Shapes::Lathe(rim, SIDES), Matrix4::Identity(), Rgb(0x8a6a2c));
    return GlbWriter::SingleMesh("Board", board.mesh, {.name = "Stone", .shader = "Lit"});
}

/// Flat rings on the table's top, each a little further out and a little nearer the table's own colour. Its origin is
/// the table's top.
std::vector<std::uint8_t> BuildGlow(const char* name, Color colour) {
    constexpr float lift = 0.004f;
    Sculpture glow;
    for (int band = 0; band < GLOW_BANDS; ++band) {
        const float inner = GLOW_INNER + (GLOW_OUTER - GLOW_INNER) * band / GLOW_BANDS;
        const float outer = GLOW_INNER + (GLOW_OUTER - GLOW_INNER) * (band + 1) / GLOW_BANDS;
        // From the outer edge in, so that the ring faces up.
        const Vector2 ring[] = {{outer, lift}, {inner, lift}};
        const float fade = static_cast<float>(band) / GLOW_BANDS;
        glow.Add(Shapes::Lathe(ring, SIDES), Matrix4::Identity(),
                 Color::Lerp(colour, BOARD, fade * fade * 0.4f + fade * 0.6f));
    }
    return GlbWriter::SingleMesh(name, glow.mesh, {.name = name, .shader = "Unlit"});
}

const ContentGenerator generator([](SourceFiles& files) {
    const std::string bundle = "bundles/farm/sceneprefab/factor.bundle/";
    files.Add(bundle + "Board.glb", BuildBoard());
    files.Add(bundle + "GlowBlue.glb", BuildGlow("GlowBlue", Rgb(0x5aa8ff)));
    files.Add(bundle + "GlowRed.glb", BuildGlow("GlowRed", Rgb(0xff6a5a)));
});

} // namespace
} // namespace ContentBuilder
