#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// An ability icon's rarity frame: a rim in the colour of each rarity, and for one to five stars a set of the same rim
// with one diamond for each step of the ability's sub-rarity along its foot. A sub-rarity of none has no picture in
// those sets, so the icon falls back to the plain rim of its rarity.

namespace ContentBuilder {
namespace {

using namespace Engine;

constexpr const char* FOLDER = "UI/AbilityRarity";
constexpr int SIZE = 98;
/// No stars to eight, as the icon's effect glow has them.
const std::string RARITY_COLOURS[] = {"#8a93a6", "#b08d57", "#c9d1dc", "#f4c95d", "#5dd4f4",
                                      "#d37cf4", "#f47c9e", "#f45d5d", "#fff4d6"};
constexpr int RARITIES = 9;
/// The sub-rarities an ability can have: one to four steps.
constexpr int SUB_RARITIES = 5;

std::string RimSvg(const std::string& colour, int pips) {
    std::string svg = Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
                      Format(R"(<rect x="4" y="4" width="90" height="90" rx="14" fill="none" stroke="{0}" )"
                             R"(stroke-width="6"/>)",
                             colour) +
                      Format(R"(<rect x="9.5" y="9.5" width="79" height="79" rx="10" fill="none" stroke="{0}" )"
                             R"(stroke-opacity="0.4" stroke-width="2"/>)",
                             colour);
    // The diamonds stand centred on the foot of the rim, 14 apart.
    const int first = SIZE / 2 - (pips - 1) * 7;
    for (int pip = 0; pip < pips; ++pip)
        svg += Format(R"(<path d="M{0} 81l7 7-7 7-7-7z" fill="#fff4d6" stroke="#1a1410" stroke-width="1.5"/>)",
                      first + pip * 14);
    return svg + "</svg>";
}

/// Writes a set with the picture of each index that `pips` gives (none where it gives a negative count).
template <class Pips>
void AddSet(SourceFiles& files, const std::string& name, int count, const std::string& colour, const Pips& pips) {
    Json set = Json::Members{{"type", "AbilityRaritySpriteSet"}, {"sprites", Json::Elements{}}};
    for (int index = 0; index < count; ++index) {
        const int steps = pips(index);
        if (steps < 0) {
            set["sprites"].Append(Json());
            continue;
        }
        const std::string colourOf = colour.empty() ? RARITY_COLOURS[index] : colour;
        files.AddText(Format("resources/{0}/{1}.atlas/{2}.svg", FOLDER, name, index), RimSvg(colourOf, steps));
        set["sprites"].Append(Format("{0}/{1}/{2}", FOLDER, name, index));
    }
    files.AddJson(Format("resources/{0}/{1}SpriteSet.json", FOLDER, name), set);
}

const ContentGenerator generator([](SourceFiles& files) {
    // No stars has no rim.
    AddSet(files, "Rarity", RARITIES, "", [](int rarity) { return rarity == 0 ? -1 : 0; });
    for (int stars = 1; stars <= 5; ++stars)
        AddSet(files, Format("Star{0}SubRarity", stars), SUB_RARITIES, RARITY_COLOURS[stars],
               [](int subRarity) { return subRarity == 0 ? -1 : subRarity; });
});

} // namespace
} // namespace ContentBuilder
