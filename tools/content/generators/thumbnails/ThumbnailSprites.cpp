#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The parts of an item or unit thumbnail: the frame of each frame type and the star of each star type, one sprite at
// the index of each value.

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

/// Writes the set: the sprite of each value at its index, none where `colours` has no entry.
void AddSet(SourceFiles& files, const std::string& type, const std::string& name, int count,
            const std::map<int, std::string>& colours, std::string (*svg)(const std::string&)) {
    Json set = Json::Members{{"type", type}, {"sprites", Json::Elements{}}};
    for (int value = 0; value < count; ++value) {
        const auto found = colours.find(value);
        if (found == colours.end()) {
            set["sprites"].Append(Json());
            continue;
        }
        files.AddText(Format("resources/{0}/{1}.atlas/{2}.svg", FOLDER, name, value), svg(found->second));
        set["sprites"].Append(Format("{0}/{1}/{2}", FOLDER, name, value));
    }
    files.AddJson(Format("resources/{0}/{1}SpriteSet.json", FOLDER, name), set);
}

std::map<int, std::string> FrameColours() {
    using enum ThumbnailFrameType;
    // White, brown, bronze, silver and gold, for units and for items alike.
    const std::string rarity[] = {"#d8dce4", "#8a5a3a", "#c07a3e", "#b9c4d6", "#e8b84a"};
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

std::map<int, std::string> StarColours() {
    std::map<int, std::string> colours;
    for (int type = ToNumber(ThumbnailStarType::RarityZero); type <= ToNumber(ThumbnailStarType::RarityFour); ++type)
        colours[type] = "#f2c14e";
    for (int type = ToNumber(ThumbnailStarType::GenerationZero); type <= ToNumber(ThumbnailStarType::GenerationSeven);
         ++type)
        colours[type] = "#7cc4f0";
    return colours;
}

const ContentGenerator generator([](SourceFiles& files) {
    AddSet(files, "ThumbnailFrameSpriteSet", "Frame", ToNumber(ThumbnailFrameType::Element_Dark) + 1, FrameColours(),
           FrameSvg);
    AddSet(files, "ThumbnailStarSpriteSet", "Star", ToNumber(ThumbnailStarType::GenerationSeven) + 1, StarColours(),
           StarSvg);
});

} // namespace
} // namespace ContentBuilder
