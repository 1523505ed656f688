#pragma once

#include "engine/text/Typesetter.h"

#include <array>
#include <vector>

namespace Engine {

/// One drawn character. The corners run top left, top right, bottom right, bottom left.
struct GlyphQuad {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;
    Color32 color;
    /// The character's index in the source text.
    int sourceIndex = 0;
};

struct GlyphQuadOptions {
    /// Glyphs are rasterised and placed on a grid of this many pixels to one of the layout's units.
    float pixelsPerUnit = 1;
    /// Gives spaces and tabs an empty quad each. Line ends and tags never have one.
    bool includeSpaces = false;
};

/// Replaces `quads` with one quad for each visible glyph of the layout, textured from the glyph atlas.
void BuildGlyphQuads(const Typesetter& layout, const GlyphQuadOptions& options, std::vector<GlyphQuad>& quads);

/// The box of the quad that the character would have, and its advance, in the layout's units.
GlyphMetrics MeasureGlyph(const StyledCharacter& character, float pixelsPerUnit);

} // namespace Engine
