#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ptr.h"
#include "engine/math/Rect.h"
#include "engine/text/Font.h"

#include <optional>
#include <unordered_map>

namespace Engine {

class Texture;

struct AtlasGlyph {
    /// Pixels around the pen, y up. Empty for a character that draws nothing.
    Rect box;
    Rect uv;
};

/// The one texture that holds every glyph in use. When it fills up it is emptied (and grown, up to a limit), which
/// makes all earlier texture coordinates wrong: whoever keeps some compares `Generation` or listens to `onRebuilt`.
class GlyphAtlas {
public:
    static constexpr int LARGEST_PIXEL_SIZE = 256;

    static GlyphAtlas& I();

    /// Rasterises the glyph when it is new; a new digit brings all ten at its weight and size, since a number that
    /// shows one soon shows the others. `pixelSize` is clamped to 1 to `LARGEST_PIXEL_SIZE`.
    AtlasGlyph Glyph(char32_t character, FontWeight weight, int pixelSize);

    /// The same object for the atlas's whole life.
    const Ptr<Texture>& GetTexture() const { return m_Texture; }
    int Generation() const { return m_Generation; }
    void Rebuild();

    /// Raised from inside `Glyph`: a listener only marks itself out of date.
    Action<> onRebuilt;

    GlyphAtlas();

private:
    struct Cell {
        int x = 0;
        int y = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    AtlasGlyph Add(std::uint64_t key, char32_t character, FontWeight weight, int pixelSize);
    AtlasGlyph Insert(const GlyphBitmap& bitmap);
    std::optional<Cell> Allocate(int width, int height);

    Ptr<Texture> m_Texture;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::uint64_t, AtlasGlyph> m_Glyphs;
    int m_Generation = 0;
};

} // namespace Engine
