/*
 * Turns a finished layout into textured quads in the layout's units. `BuildGlyphQuads` walks the
 * lines and has `QuadOf` fetch each glyph from the atlas, which may rebuild itself during the
 * walk; the whole list is then made again. `MeasureGlyph` uses the same `QuadOf`, so a measured
 * box agrees with the drawn one.
 */
#include "engine/text/GlyphQuads.h"

#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float ITALIC_SLANT = 0.2f;

std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {{{rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}, rect.Min()}};
}

GlyphQuad QuadOf(const StyledCharacter& character, Vector2 pen, float pixelsPerUnit) {
    const int pixelSize =
        std::clamp(Math::RoundToInt(character.size * pixelsPerUnit), 1, GlyphAtlas::LARGEST_PIXEL_SIZE);
    // Beyond the largest raster size the bitmap is stretched: size 512 at one pixel per unit is
    // rasterised at 256 and each of its pixels covers 2 units.
    const bool isMagnified = pixelSize == GlyphAtlas::LARGEST_PIXEL_SIZE;
    const float unitsPerPixel = isMagnified ? character.size / GlyphAtlas::LARGEST_PIXEL_SIZE : 1 / pixelsPerUnit;
    const AtlasGlyph glyph = IsBlankCharacter(character.code)
                                 ? AtlasGlyph{}
                                 : GlyphAtlas::I().Glyph(character.code, character.weight, pixelSize);
    // Puts the pen on a whole pixel, so that texels meet screen pixels: 10.3 at 2 pixels per unit
    // is 20.6, rounds to 21 and returns as 10.5.
    const Vector2 origin =
        Vector2(std::round(pen.x * pixelsPerUnit), std::round(pen.y * pixelsPerUnit)) / pixelsPerUnit;

    GlyphQuad quad{.corners = CornersOf(glyph.box), .uvs = CornersOf(glyph.uv), .color = Color32(character.color)};
    for (Vector2& corner : quad.corners) {
        // The slant grows with the height above the baseline, which itself stays in place.
        corner.x += character.italic ? corner.y * ITALIC_SLANT : 0;
        corner = origin + corner * unitsPerPixel;
    }
    return quad;
}

bool HasQuad(const StyledCharacter& character, bool includeSpaces) {
    if (character.isMarkup || character.code == U'\n' || character.code == U'\r') {
        return false;
    }
    return includeSpaces || !IsBlankCharacter(character.code);
}

void BuildOnce(const Typesetter& layout, const GlyphQuadOptions& options, std::vector<GlyphQuad>& quads) {
    quads.clear();
    for (const TextLine& line : layout.Lines()) {
        for (int i = line.start; i < line.end; ++i) {
            const StyledCharacter& character = layout.Source()[i];
            if (HasQuad(character, options.includeSpaces)) {
                // The cursor's y is the top of the line, so the pen takes its y from the baseline.
                const Vector2 pen{layout.Characters()[i].cursor.x, line.baseline};
                quads.emplace_back(QuadOf(character, pen, options.pixelsPerUnit)).sourceIndex = i;
            }
        }
    }
}

} // namespace

void BuildGlyphQuads(const Typesetter& layout, const GlyphQuadOptions& options, std::vector<GlyphQuad>& quads) {
    // When the atlas is rebuilt half way, the quads made before that point at nothing.
    constexpr int MOST_ATTEMPTS = 3;
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        const int generation = GlyphAtlas::I().Generation();
        BuildOnce(layout, options, quads);
        // An unchanged generation proves that all quads point into the same atlas. After the last
        // attempt the list stays as it is.
        if (generation == GlyphAtlas::I().Generation()) {
            return;
        }
    }
}

GlyphMetrics MeasureGlyph(const StyledCharacter& character, float pixelsPerUnit) {
    const GlyphQuad quad = QuadOf(character, {}, pixelsPerUnit);
    const Vector2 topLeft = quad.corners[0];
    const Vector2 bottomRight = quad.corners[2];
    return {topLeft.x, bottomRight.x, bottomRight.y, topLeft.y, AdvanceOf(character)};
}

} // namespace Engine
