#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

/// A character that no font of the chain has.
constexpr char32_t NOWHERE = U'\U000F0001';

// Each glyph comes from the first font that has it: the typeface's own letters and kana from the typeface, even where
// the symbols' font has them too, and the symbols it lacks from the symbols' font, in both weights.
TEST(Font, DrawsEachGlyphFromTheFirstFontOfItsWeightThatHasIt) {
    Font& font = Font::Packaged();
    struct Case {
        char32_t character;
        const char* family;
    };
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (const Case& c : {Case{U'A', "M PLUS 1"}, Case{U'あ', "M PLUS 1"}, Case{U'…', "M PLUS 1"},
                              Case{U'※', "DejaVu Sans"}, Case{U'★', "DejaVu Sans"}, Case{U'→', "DejaVu Sans"}}) {
            const std::string what = std::to_string(static_cast<std::uint32_t>(c.character)) + " " +
                                     std::to_string(static_cast<int>(weight));
            EXPECT_TRUE(font.HasGlyph(c.character)) << what;
            EXPECT_EQ(font.FamilyOf(c.character, weight), c.family) << what;
            EXPECT_GT(font.Advance(c.character, weight), 0.3f) << what;
        }
    }
}

// A symbol that the typeface lacks is drawn as its own shape, not as the box of a character that no font has.
TEST(Font, ASymbolThatTheTypefaceLacksIsNotDrawnAsTheMissingBox) {
    Font& font = Font::Packaged();
    EXPECT_FALSE(font.HasGlyph(NOWHERE));
    EXPECT_EQ(font.FamilyOf(NOWHERE, FontWeight::Regular), "M PLUS 1") << "the typeface draws the box";
    const GlyphBitmap box = font.Rasterise(NOWHERE, FontWeight::Regular, 32);
    const GlyphBitmap mark = font.Rasterise(U'※', FontWeight::Regular, 32);
    ASSERT_FALSE(mark.coverage.empty());
    EXPECT_NE(mark.coverage, box.coverage);
    // The reference mark: a saltire with four dots, so the middle of the glyph is inked and so is each corner's dot,
    // while the box is hollow in the middle.
    const auto at = [](const GlyphBitmap& bitmap, int x, int y) {
        return bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
    };
    EXPECT_GT(at(mark, mark.width / 2, mark.height / 2), 128);
    if (!box.coverage.empty())
        EXPECT_LT(at(box, box.width / 2, box.height / 2), 128);
}

// Japanese texts and names typed through an input method hold the full-width forms of ASCII characters, which no font
// of the chain has: each is drawn as the character that it widens, in both weights, and not as the box.
TEST(Font, AFullWidthFormThatNoFontHasIsDrawnAsTheCharacterItWidens) {
    Font& font = Font::Packaged();
    struct Case {
        char32_t wide;
        char32_t narrow;
    };
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        for (const Case& c : {Case{U'＋', U'+'}, Case{U'－', U'-'}, Case{U'／', U'/'}, Case{U'～', U'~'}}) {
            const std::string what =
                std::to_string(static_cast<std::uint32_t>(c.wide)) + " " + std::to_string(static_cast<int>(weight));
            EXPECT_TRUE(font.HasGlyph(c.wide)) << what;
            EXPECT_EQ(font.Rasterise(c.wide, weight, 32).coverage, font.Rasterise(c.narrow, weight, 32).coverage)
                << what;
            EXPECT_FLOAT_EQ(font.Advance(c.wide, weight), font.Advance(c.narrow, weight)) << what;
        }
    }
    // A full-width form that the typeface has keeps its own glyph.
    EXPECT_NE(font.Rasterise(U'！', FontWeight::Regular, 32).coverage,
              font.Rasterise(U'!', FontWeight::Regular, 32).coverage);
}

} // namespace
} // namespace Engine
