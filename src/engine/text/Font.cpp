#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

/// For each weight, the fonts that a glyph is looked for in, in order: the typeface of both languages first, then a
/// font of symbols that it lacks ("※", arrows, stars and shapes). The first holds the "missing" box.
struct FontFile {
    const char* directory;
    const char* name;
};
constexpr std::array<std::array<FontFile, 2>, 2> FONT_CHAINS{{
    {{{"/usr/share/fonts/opentype/mplus/", "Mplus1-Medium.otf"},
      {"/usr/share/fonts/truetype/dejavu/", "DejaVuSans.ttf"}}},
    {{{"/usr/share/fonts/opentype/mplus/", "Mplus1-Bold.otf"},
      {"/usr/share/fonts/truetype/dejavu/", "DejaVuSans-Bold.ttf"}}},
}};

/// The full-width forms of the ASCII characters ("＋", "／", "～"...), which a Japanese text or a name typed through an
/// input method often holds and no font of the chain draws, stand at a fixed distance from the characters they widen.
constexpr char32_t FULL_WIDTH_FIRST = U'\uFF01';
constexpr char32_t FULL_WIDTH_LAST = U'\uFF5E';
constexpr char32_t FULL_WIDTH_OFFSET = FULL_WIDTH_FIRST - U'!';

/// A font and the character in it that draws a character of the text.
struct Source {
    FT_Face face;
    char32_t character;
};

struct Face {
    /// In the order of the weight's chain.
    std::vector<FT_Face> chain;
    std::unordered_map<char32_t, float> advances;

    /// The first font of the chain that has the character, or else its ordinary width's form; failing both, the
    /// first font of all, which draws it as its box.
    Source For(char32_t character) const {
        if (const FT_Face face = Having(character))
            return {face, character};
        if (character >= FULL_WIDTH_FIRST && character <= FULL_WIDTH_LAST) {
            const char32_t narrow = character - FULL_WIDTH_OFFSET;
            if (const FT_Face face = Having(narrow))
                return {face, narrow};
        }
        return {chain.front(), character};
    }

private:
    FT_Face Having(char32_t character) const {
        for (const FT_Face face : chain) {
            if (FT_Get_Char_Index(face, character) != 0)
                return face;
        }
        return nullptr;
    }
};

} // namespace

struct Font::Faces {
    ~Faces() { FT_Done_FreeType(library); }
    Face& Of(FontWeight weight) { return byWeight.at(static_cast<std::size_t>(weight)); }
    const Face& Of(FontWeight weight) const { return byWeight.at(static_cast<std::size_t>(weight)); }

    FT_Library library = nullptr;
    std::array<Face, FONT_CHAINS.size()> byWeight;
};

Font::Font() : m_Faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&m_Faces->library) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    for (std::size_t weight = 0; weight < FONT_CHAINS.size(); ++weight) {
        for (const FontFile& file : FONT_CHAINS[weight]) {
            const std::string path = std::string(file.directory) + file.name;
            FT_Face face = nullptr;
            if (FT_New_Face(m_Faces->library, path.c_str(), 0, &face) != 0) {
                throw std::runtime_error("Cannot open the font " + path);
            }
            m_Faces->byWeight[weight].chain.push_back(face);
        }
    }
}

Font::~Font() = default;

Font& Font::Packaged() {
    static Font font;
    return font;
}

bool Font::HasGlyph(char32_t character) const {
    const Source source = m_Faces->Of(FontWeight::Regular).For(character);
    return FT_Get_Char_Index(source.face, source.character) != 0;
}

std::string Font::FamilyOf(char32_t character, FontWeight weight) const {
    const FT_Face face = m_Faces->Of(weight).For(character).face;
    return face->family_name ? face->family_name : "";
}

float Font::Advance(char32_t character, FontWeight weight) {
    Face& face = m_Faces->Of(weight);
    const auto [entry, isNew] = face.advances.try_emplace(character, 0.0f);
    if (isNew) {
        const Source source = face.For(character);
        FT_Fixed units = 0;
        FT_Get_Advance(source.face, FT_Get_Char_Index(source.face, source.character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(source.face->units_per_EM);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, FontWeight weight, int pixelSize) {
    const auto [face, drawn] = m_Faces->Of(weight).For(character);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, drawn, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    bitmap.coverage.resize(std::size_t{source.width} * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

} // namespace Engine
