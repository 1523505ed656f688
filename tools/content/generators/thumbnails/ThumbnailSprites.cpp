#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/thumbnails/ThumbnailWidgets.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

// The parts of an item or unit thumbnail: the frame of each frame type and the star of each star type, one sprite at
// the index of each value; its background by element and by the larger of grade and star count, and an item's by its
// frame type; the glow of a grade-3 monster by element and of a grade-5 one; the pips of each limit-break step; and
// those of the list cells: their frames by rarity, the rings of their element and job
// marks by rarity, and their backgrounds; and those of the composed icon: a background, a soft mask and an overlay for
// each kind of item whose picture is a model's icon.

namespace ContentBuilder {
namespace {

using namespace Engine;
using Velk::ThumbnailFrameType;
using Velk::ThumbnailStarType;

constexpr const char* FOLDER = "UI/Thumbnail";
constexpr int SIZE = 96;

std::string FrameSvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<rect x="3" y="3" width="90" height="90" rx="12" fill="none" stroke="{0}" stroke-width="5"/>)",
                  colour) +
           Format(R"(<rect x="7.5" y="7.5" width="81" height="81" rx="9" fill="none" stroke="{0}" )"
                  R"(stroke-opacity="0.35" stroke-width="2"/>)",
                  colour) +
           "</svg>";
}

std::string StarSvg(const std::string& colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">)"
           R"(<path d="M12 1.5l3.1 6.6 7.2.9-5.3 5 1.4 7.1L12 17.6l-6.4 3.5 1.4-7.1-5.3-5 7.2-.9z" )" +
           Format(R"(fill="{0}" stroke="#1a1410" stroke-width="1.4" stroke-linejoin="round"/>)", colour) + "</svg>";
}

std::string RingSvg(const std::string& colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)" +
           Format(R"(<circle cx="16" cy="16" r="13.5" fill="none" stroke="{0}" stroke-width="3"/>)", colour) + "</svg>";
}

std::string BackgroundSvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<rect x="3" y="3" width="90" height="90" rx="12" fill="{0}"/>)", colour) + "</svg>";
}

/// The composed icon's background: a tinted plate with a lighter ring where the model's icon stands.
std::string OverlapBackgroundSvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<rect x="0" y="0" width="96" height="96" rx="10" fill="{0}"/>)", colour) +
           R"(<circle cx="48" cy="48" r="34" fill="#ffffff" fill-opacity="0.12"/></svg>)";
}

/// A soft mask: opaque inside the shape, fading to nothing over its edge. The shape is given as its SVG element.
std::string OverlapMaskSvg(const std::string& shape) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           R"(<defs><radialGradient id="soft" cx="0.5" cy="0.5" r="0.5">)"
           R"(<stop offset="0.78" stop-color="#ffffff" stop-opacity="1"/>)"
           R"(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>)" +
           shape + "</svg>";
}

/// A frame drawn over the composed icon, in the colour given.
std::string OverlapOverlaySvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<circle cx="48" cy="48" r="38" fill="none" stroke="{0}" stroke-width="4"/>)", colour) +
           Format(R"(<path d="M8 22V8h14M74 8h14v14M88 74v14H74M22 88H8V74" fill="none" stroke="{0}" )"
                  R"(stroke-width="4" stroke-linecap="round"/>)",
                  colour) +
           "</svg>";
}

/// A thumbnail's plate behind its picture: the element's colour, lighter as the index rises.
std::string ElementBackgroundSvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<rect x="3" y="3" width="90" height="90" rx="12" fill="{0}"/>)", colour) + "</svg>";
}

/// A glow around the thumbnail's edge in the colour given.
std::string GlowSvg(const std::string& colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(R"(<rect x="2" y="2" width="92" height="92" rx="13" fill="none" stroke="{0}" stroke-width="4" )"
                  R"(stroke-opacity="0.9"/>)",
                  colour) +
           Format(R"(<rect x="6" y="6" width="84" height="84" rx="10" fill="none" stroke="{0}" stroke-width="3" )"
                  R"(stroke-opacity="0.35"/>)",
                  colour) +
           "</svg>";
}

/// So many diamond pips in a row from the right, one per limit-break step; the colour is unused but keeps the
/// generators' shape.
std::string PipsSvg(const std::string& count) {
    const int pips = std::stoi(count);
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="12">)";
    for (int pip = 0; pip < pips; ++pip)
        svg += Format(R"(<path d="M{0} 1l5 5-5 5-5-5z" fill="#f2c14e" stroke="#1a1410" stroke-width="1"/>)",
                      54 - pip * 12);
    return svg + "</svg>";
}

/// Writes the set: the sprite of each value at its index, none where `colours` has no entry. A set whose sprites are
/// used as whole textures (a mask) draws each on a picture of its own rather than on a shared sheet.
void AddSet(SourceFiles& files, const std::string& type, const std::string& name, int count,
            const std::map<int, std::string>& colours, std::string (*svg)(const std::string&), bool isSheet = true) {
    Json set = Json::Members{{"type", type}, {"sprites", Json::Elements{}}};
    for (int value = 0; value < count; ++value) {
        const auto found = colours.find(value);
        if (found == colours.end()) {
            set["sprites"].Append(Json());
            continue;
        }
        files.AddText(Format("resources/{0}/{1}{2}/{3}.svg", FOLDER, name, isSheet ? ".atlas" : "", value),
                      svg(found->second));
        set["sprites"].Append(Format("{0}/{1}/{2}", FOLDER, name, value));
    }
    files.AddJson(Format("resources/{0}/{1}SpriteSet.json", FOLDER, name), set);
}

/// White, brown, bronze, silver and gold.
const std::string RARITY_COLOURS[] = {"#d8dce4", "#8a5a3a", "#c07a3e", "#b9c4d6", "#e8b84a"};

std::map<int, std::string> FrameColours() {
    using enum ThumbnailFrameType;
    // The rarities' colours serve units and items alike.
    const auto& rarity = RARITY_COLOURS;
    const std::string elements[] = {"#9aa3b2", "#e8553a", "#4fb36a", "#d9a72e", "#3f8fe0", "#e6d27a", "#8a5cc0"};
    std::map<int, std::string> colours;
    for (int i = 0; i < 5; ++i) {
        colours[ToNumber(CharaWhite) + i] = rarity[i];
        colours[ToNumber(ItemWhite) + i] = rarity[i];
    }
    colours[ToNumber(Orb)] = "#b06ee0";
    colours[ToNumber(FarmUnlock)] = "#6a7488";
    for (int generation = 0; generation <= 7; ++generation)
        colours[ToNumber(Monster_GenZero) + generation] = generation < 5 ? rarity[generation] : "#f2d27a";
    for (int element = 0; element < 7; ++element)
        colours[ToNumber(Element_None) + element] = elements[element];
    return colours;
}

/// The seven elements' colours, none first.
const std::string ELEMENT_COLOURS[] = {"#59627a", "#a8442e", "#3c8a52", "#a88424", "#2f6fb0", "#b0a060", "#6a4694"};
const char* const ELEMENT_NAMES[] = {"Normal", "Fire", "Wind", "Thunder", "Water", "Light", "Dark"};
/// The grades and star counts that a background tells apart, 0 to 7.
constexpr int BACKGROUND_STEPS = 8;

/// The element's colour mixed towards white by a share of step / steps, as #rrggbb.
std::string Lighter(const std::string& colour, int step) {
    const auto channel = [&](int at) {
        const int value = std::stoi(colour.substr(static_cast<std::size_t>(at), 2), nullptr, 16);
        return value + (255 - value) * step / (BACKGROUND_STEPS * 3);
    };
    return Format("#{0:x2}{1:x2}{2:x2}", channel(1), channel(3), channel(5));
}

std::map<int, std::string> ElementBackgroundColours(int element) {
    std::map<int, std::string> colours;
    for (int step = 0; step < BACKGROUND_STEPS; ++step)
        colours[step] = Lighter(ELEMENT_COLOURS[element], step);
    return colours;
}

/// An item's plate by frame type: items of every rarity, orbs, farm plots and undefined entries; none for an empty
/// slot or a unit's frame.
std::map<int, std::string> ItemBackgroundColours() {
    using enum ThumbnailFrameType;
    std::map<int, std::string> colours;
    for (int frame = ToNumber(ItemWhite); frame <= ToNumber(Undefined); ++frame)
        colours[frame] = "#2e3a4a";
    colours[ToNumber(Orb)] = "#3e2e52";
    return colours;
}

std::map<int, std::string> GlowColours() {
    const std::string glows[] = {"#d8dce4", "#ff7a52", "#6ee08a", "#ffd24a", "#5ab4ff", "#fff0a0", "#b48aff"};
    std::map<int, std::string> colours;
    for (int element = 0; element < 7; ++element)
        colours[element] = glows[element];
    return colours;
}

std::map<int, std::string> LimitBreakPips() {
    std::map<int, std::string> pips;
    for (int step = 1; step <= ToNumber(Velk::ThumbnailLimitBreakType::Five); ++step)
        pips[step] = std::to_string(step);
    return pips;
}

std::map<int, std::string> StarColours() {
    std::map<int, std::string> colours;
    for (int type = ToNumber(ThumbnailStarType::RarityZero); type <= ToNumber(ThumbnailStarType::RarityFour); ++type)
        colours[type] = "#f2c14e";
    for (int type = ToNumber(ThumbnailStarType::GenerationZero); type <= ToNumber(ThumbnailStarType::GenerationSeven);
         ++type)
        colours[type] = "#7cc4f0";
    return colours;
}

/// A cell's frame and marks by rarity one to four, at indexes 0 to 3.
std::map<int, std::string> CellRarityColours() {
    std::map<int, std::string> colours;
    for (int rarity = 1; rarity <= 4; ++rarity)
        colours[rarity - 1] = RARITY_COLOURS[rarity];
    return colours;
}

std::map<int, std::string> ItemFrameColours() {
    using enum Velk::ThumbnailItemFrameType;
    std::map<int, std::string> colours{{ToNumber(NonRarity), "#9aa3b2"}};
    for (int rarity = 1; rarity <= 4; ++rarity)
        colours[ToNumber(RarityOne) + rarity - 1] = RARITY_COLOURS[rarity];
    return colours;
}

std::map<int, std::string> BackgroundColours() {
    using enum Velk::ThumbnailBGType;
    return {{ToNumber(Normal), "#2a3550"},
            {ToNumber(NonRarityItemNormal), "#2e3a4a"},
            {ToNumber(NonRarityItemSuper), "#4a3a5e"},
            {ToNumber(EggNormal), "#36465a"},
            {ToNumber(EggRare), "#5a4a2e"}};
}

std::map<int, std::string> OverlapBackgroundColours() {
    using enum Velk::ThumbnailOverlapBGType;
    return {{ToNumber(MaterialOverlapBG), "#3a4a5e"},
            {ToNumber(SmallDevilStoneOverlapBG), "#4a3a62"},
            {ToNumber(BigDevilStoneOverlapBG), "#5e3070"},
            {ToNumber(DungeonTicketOverlapBG), "#2e5a5a"},
            {ToNumber(MountMonsterAccessory), "#5a4632"},
            {ToNumber(ItemRecipe), "#6a5a3e"},
            {ToNumber(CharaLimitBreakMaterial_Rarity2), RARITY_COLOURS[2]},
            {ToNumber(CharaLimitBreakMaterial_Rarity3), RARITY_COLOURS[3]},
            {ToNumber(CharaLimitBreakMaterial_Rarity4), RARITY_COLOURS[4]}};
}

std::map<int, std::string> OverlapMaskShapes() {
    using enum Velk::ThumbnailOverlapMaskType;
    const std::string roundedSquare = R"svg(<rect x="4" y="4" width="88" height="88" rx="16" fill="url(#soft)"/>)svg";
    return {{ToNumber(MaterialOverlapMask), roundedSquare},
            {ToNumber(SmallDevilStoneOverlapMask), R"svg(<circle cx="48" cy="48" r="36" fill="url(#soft)"/>)svg"},
            {ToNumber(BigDevilStoneOverlapMask), R"svg(<circle cx="48" cy="48" r="46" fill="url(#soft)"/>)svg"},
            {ToNumber(DungeonTicketOverlapMask),
             R"svg(<rect x="4" y="16" width="88" height="64" rx="10" fill="url(#soft)"/>)svg"},
            {ToNumber(MountMonsterAccessory), R"svg(<circle cx="48" cy="48" r="40" fill="url(#soft)"/>)svg"},
            {ToNumber(CharaLimitBreakMaterial), roundedSquare}};
}

std::map<int, std::string> OverlapOverlayColours() {
    using enum Velk::ThumbnailOverlapOverlay;
    // `None` draws nothing.
    return {{ToNumber(MountMonsterAccessory), "#e8b84a"}, {ToNumber(CharaLimitBreakMaterial), "#d8dce4"}};
}

const ContentGenerator generator([](SourceFiles& files) {
    AddSet(files, "ThumbnailFrameSpriteSet", "Frame", ToNumber(ThumbnailFrameType::Element_Dark) + 1, FrameColours(),
           FrameSvg);
    AddSet(files, "ThumbnailStarSpriteSet", "Star", ToNumber(ThumbnailStarType::GenerationSeven) + 1, StarColours(),
           StarSvg);
    for (int element = 0; element < 7; ++element)
        AddSet(files, "SpriteSetAsset", Format("{0}Background", ELEMENT_NAMES[element]), BACKGROUND_STEPS,
               ElementBackgroundColours(element), ElementBackgroundSvg);
    AddSet(files, "ThumbnailFrameSpriteSet", "ItemBackground", ToNumber(ThumbnailFrameType::Element_Dark) + 1,
           ItemBackgroundColours(), ElementBackgroundSvg);
    AddSet(files, "ElementalSpriteSet", "GradeGlow", 7, GlowColours(), GlowSvg);
    AddSet(files, "SpriteSetAsset", "TopGradeGlow", 1, {{0, "#ffe9a8"}}, GlowSvg);
    AddSet(files, "ThumbnailLimitBreakSpriteSet", "LimitBreak", ToNumber(Velk::ThumbnailLimitBreakType::Five) + 1,
           LimitBreakPips(), PipsSvg);
    AddSet(files, "ThumbnailFrameSpriteSet", "CellFrame", 4, CellRarityColours(), FrameSvg);
    AddSet(files, "ThumbnailElementFrameSpriteSet", "ElementFrame", 4, CellRarityColours(), RingSvg);
    AddSet(files, "ThumbnailJobFrameSpriteSet", "JobFrame", 4, CellRarityColours(), RingSvg);
    AddSet(files, "ThumbnailItemFrameSpriteSet", "ItemFrame", ToNumber(Velk::ThumbnailItemFrameType::RarityFour) + 1,
           ItemFrameColours(), FrameSvg);
    AddSet(files, "ThumbnailBGSpriteSet", "Background", ToNumber(Velk::ThumbnailBGType::EggRare) + 1,
           BackgroundColours(), BackgroundSvg);
    AddSet(files, "ThumbnailOverlapBGSpriteSet", "OverlapBackground",
           ToNumber(Velk::ThumbnailOverlapBGType::CharaLimitBreakMaterial_Rarity4) + 1, OverlapBackgroundColours(),
           OverlapBackgroundSvg);
    AddSet(files, "ThumbnailOverlapMaskSpriteSet", "OverlapMask",
           ToNumber(Velk::ThumbnailOverlapMaskType::CharaLimitBreakMaterial) + 1, OverlapMaskShapes(), OverlapMaskSvg,
           /*isSheet=*/false);
    AddSet(files, "ThumbnailOverlapOverlaySpriteSet", "OverlapOverlay",
           ToNumber(Velk::ThumbnailOverlapOverlay::CharaLimitBreakMaterial) + 1, OverlapOverlayColours(),
           OverlapOverlaySvg);
});

} // namespace
} // namespace ContentBuilder
