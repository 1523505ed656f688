/*
 * Packs rasterised glyphs into one square texture, in horizontal shelves, and remembers where each
 * one went. `Glyph` answers from the map or goes through `Add`, which rasterises and hands the
 * bitmap to `Insert`; that takes a cell from `Allocate` and copies the pixels in. When no cell is
 * left, `Insert` resizes the texture and `Rebuild` forgets all shelves and glyphs and raises the
 * generation, so coordinates handed out earlier hold only until that number changes.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/ProcessReset.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int FIRST_SIZE = 1024;
constexpr int LARGEST_SIZE = 4096;
/// Every glyph has this much clear room on all sides, and its quad includes it, so that its edges filter smoothly.
constexpr int MARGIN = 1;
constexpr int SHELF_HEIGHT_STEP = 8;

std::optional<GlyphAtlas> atlas;
const ProcessReset reset([] { atlas.reset(); });

} // namespace

GlyphAtlas::GlyphAtlas() : m_Texture(Make<Texture>(FIRST_SIZE, FIRST_SIZE, TextureFormat::Alpha8)) {}

GlyphAtlas& GlyphAtlas::I() {
    return atlas ? *atlas : atlas.emplace();
}

AtlasGlyph GlyphAtlas::Glyph(char32_t character, FontWeight weight, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, LARGEST_PIXEL_SIZE);
    // The code point sits above bit 32, the size starts at bit 1 and the weight is bit 0: 'A' (65)
    // in bold at 20 pixels gives 65 << 32 | 41.
    const auto keyOf = [&](char32_t code) {
        return std::uint64_t{code} << 32 | static_cast<std::uint64_t>(pixelSize) << 1 |
               static_cast<std::uint64_t>(weight);
    };
    const std::uint64_t key = keyOf(character);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) {
        return known->second;
    }
    if (character >= U'0' && character <= U'9') {
        // The asked-for digit goes in last: should the atlas be rebuilt meanwhile, its coordinates are still good.
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            if (digit != character && !m_Glyphs.contains(keyOf(digit))) {
                Add(keyOf(digit), digit, weight, pixelSize);
            }
        }
    }
    return Add(key, character, weight, pixelSize);
}

AtlasGlyph GlyphAtlas::Add(std::uint64_t key, char32_t character, FontWeight weight, int pixelSize) {
    const GlyphBitmap bitmap = Font::Packaged().Rasterise(character, weight, pixelSize);
    const AtlasGlyph glyph = bitmap.coverage.empty() ? AtlasGlyph{} : Insert(bitmap);
    // Stored only after `Insert`, which may clear the map on its way. An empty glyph is stored
    // too, so a space is not rasterised again.
    m_Glyphs.emplace(key, glyph);
    return glyph;
}

void GlyphAtlas::Rebuild() {
    m_Texture->Resize(m_Texture->Width(), m_Texture->Height());
    m_Shelves.clear();
    m_Glyphs.clear();
    ++m_Generation;
    onRebuilt();
}

AtlasGlyph GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    std::optional<Cell> cell = Allocate(width, height);
    if (!cell) {
        // 1024 grows to 2048 and then to 4096; at that limit the size stays and the atlas is only
        // emptied.
        const int grown = std::min(m_Texture->Width() * 2, LARGEST_SIZE);
        m_Texture->Resize(grown, grown);
        Rebuild();
        cell = Allocate(width, height).value();
    }

    const int side = m_Texture->Width();
    const std::span<std::uint8_t> pixels = m_Texture->EditBytes();
    for (int row = 0; row < bitmap.height; ++row) {
        // The bitmap runs from the top down, the texture from the bottom up: in a cell at y 0, row
        // 0 of 10 lands on y 10 and row 9 on y 1.
        const int y = cell->y + MARGIN + bitmap.height - 1 - row;
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    pixels.begin() + y * side + cell->x + MARGIN);
    }

    const Vector2 size(width, height);
    return {.box = {Vector2(bitmap.left - MARGIN, bitmap.top + MARGIN - height), size},
            .uv = {Vector2(cell->x, cell->y) / side, size / side}};
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Allocate(int width, int height) {
    const int side = m_Texture->Width();
    // Rounds up to a multiple of 8, so 19 becomes 24 and glyphs of nearly equal height share a
    // shelf.
    const int shelfHeight = (height + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.usedWidth + width <= side;
    });
    if (shelf == m_Shelves.end()) {
        const int y = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (y + shelfHeight > side) {
            return std::nullopt;
        }
        shelf = m_Shelves.insert(m_Shelves.end(), {.y = y, .height = shelfHeight});
    }
    const Cell cell{shelf->usedWidth, shelf->y};
    shelf->usedWidth += width;
    return cell;
}

} // namespace Engine
