/*
 * Draws each image as a line of outlined SVG text and adds it to a single atlas folder. The
 * generator walks the levels, passing the text and colour to Label and the result to AddImage, 34
 * images in all: eleven for each of three levels and one more. File names come from
 * HitCounterSpriteNames, so they follow that class's naming.
 */
#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "ingame/combo/HitCounterImageLists.h"

// The hit counter's images: the digits and the "hits" label of each combo level, and the "hit" of a count of one,
// in a colour that warms with the level.

namespace ContentBuilder {
namespace {

using namespace Engine;
using Velk::HitCounterSpriteNames;

constexpr const char* FOLDER = "resources/UI/InGameMain/HitCounter.atlas";
constexpr int LEVELS = 3;
// Raising LEVELS without adding a colour still compiles but leaves a null pointer at the end.
constexpr const char* LEVEL_COLORS[LEVELS] = {"#fff6e0", "#ffc34a", "#ff6a3a"};

std::string Label(const std::string& text, const char* color, int width, int height, int fontSize) {
    // The baseline lies a sixth of the height above the bottom, in whole numbers: 56 - 9 = 47 for
    // a digit. Painting the stroke first keeps the thick outline behind the fill, so it doesn't
    // eat into the glyphs.
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)", width, height) +
           Format(R"(<text x="{0}" y="{1}" text-anchor="middle" font-family="'M+ 1p','M PLUS 1',sans-serif" )"
                  R"(font-style="italic" font-weight="bold" font-size="{2}" fill="{3}" stroke="#1a1410" )"
                  R"(stroke-width="4" paint-order="stroke">{4}</text>)",
                  width / 2, height - height / 6, fontSize, color, text) +
           "</svg>";
}

void AddImage(SourceFiles& files, const std::string& name, const std::string& svg) {
    files.AddText(Format("{0}/{1}.svg", FOLDER, name), svg);
}

const ContentGenerator generator([](SourceFiles& files) {
    for (int level = 1; level <= LEVELS; ++level) {
        // Levels count from 1 in the names but from 0 in the array.
        const char* color = LEVEL_COLORS[level - 1];
        for (int digit = 0; digit < 10; ++digit)
            AddImage(files, HitCounterSpriteNames::Number(level, digit),
                     Label(std::to_string(digit), color, 40, 56, 52));
        AddImage(files, HitCounterSpriteNames::Unit(level), Label("hits", color, 96, 40, 32));
    }
    AddImage(files, HitCounterSpriteNames::UnitFirst(), Label("hit", LEVEL_COLORS[0], 96, 40, 32));
});

} // namespace
} // namespace ContentBuilder
