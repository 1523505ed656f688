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

constexpr const char* FONT_DIRECTORY = "/usr/share/fonts/opentype/mplus/";
constexpr std::array FONT_FILES{"Mplus1-Medium.otf", "Mplus1-Bold.otf"};

struct Face {
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
};

} // namespace

struct Font::Faces {
    ~Faces() { FT_Done_FreeType(library); }
    Face& Of(FontWeight weight) { return byWeight.at(static_cast<std::size_t>(weight)); }

    FT_Library library = nullptr;
    std::array<Face, FONT_FILES.size()> byWeight;
};

Font::Font() : m_Faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&m_Faces->library) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    for (std::size_t weight = 0; weight < FONT_FILES.size(); ++weight) {
        const std::string path = std::string(FONT_DIRECTORY) + FONT_FILES[weight];
        if (FT_New_Face(m_Faces->library, path.c_str(), 0, &m_Faces->byWeight[weight].handle) != 0) {
            throw std::runtime_error("Cannot open the font " + path);
        }
    }
}

Font::~Font() = default;

Font& Font::Packaged() {
    static Font font;
    return font;
}

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(m_Faces->Of(FontWeight::Regular).handle, character) != 0;
}

float Font::Advance(char32_t character, FontWeight weight) {
    Face& face = m_Faces->Of(weight);
    const auto [entry, isNew] = face.advances.try_emplace(character, 0.0f);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face.handle->units_per_EM);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, FontWeight weight, int pixelSize) {
    const FT_Face face = m_Faces->Of(weight).handle;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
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
