#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class FontWeight {
    Regular = 0,
    Bold = 1
};

/// A glyph's box around the pen, and the pen's step. Y is up and 0 is the baseline.
struct GlyphMetrics {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float advance = 0;
};

/// Coverage values, top row first. `left` and `top` place the top-left corner relative to the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The packaged typeface, with Japanese and Latin glyphs, and behind it a font of the symbols that it lacks: each
/// glyph comes from the first of them that has it. Main thread only.
class Font {
public:
    /// The extent of a line above and below the baseline, in font sizes. Capitals and kanji are centred in it.
    static constexpr float ASCENT = 1.0f;
    static constexpr float DESCENT = 0.25f;
    static constexpr float LINE_HEIGHT = ASCENT + DESCENT;

    /// Opens the font files on first use and throws when they are missing.
    static Font& Packaged();
    ~Font();

    /// Whether a font of the chain has it. A full-width form of an ASCII character ("＋") that none has is drawn as
    /// that character ("+").
    bool HasGlyph(char32_t character) const;
    /// The family of the font that the character is drawn from.
    std::string FamilyOf(char32_t character, FontWeight weight) const;

    /// The pen's step at font size 1. It is unhinted, so a text wraps alike at every resolution.
    float Advance(char32_t character, FontWeight weight);

    /// A character that every font lacks is drawn as the typeface's "missing" box.
    GlyphBitmap Rasterise(char32_t character, FontWeight weight, int pixelSize);

private:
    Font();

    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

} // namespace Engine
