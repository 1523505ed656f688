#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

// The icon of each model of the sample weapons of content/server/master/weapons.json, by its model id: the weapon's
// kind, in steel; the thumbnail's frame shows the element.

namespace ContentBuilder {
namespace {

using namespace Engine;

/// By weapon type: none, sword, axe, spear, rod, bow.
constexpr const char* SHAPES[] = {
    R"(<circle cx="64" cy="60" r="26"/>)",
    R"(<path d="M60 14h8l4 70h-16z"/><rect x="40" y="84" width="48" height="8" rx="3"/><rect x="58" y="92" width="12" height="22" rx="4"/>)",
    R"(<rect x="60" y="30" width="8" height="84" rx="3"/><path d="M64 18c26 4 34 20 30 40c-12-6-22-8-30-6z"/>)",
    R"(<rect x="60" y="36" width="8" height="80" rx="3"/><path d="M64 10l14 30h-28z"/>)",
    R"(<rect x="60" y="40" width="8" height="76" rx="3"/><circle cx="64" cy="30" r="16"/>)",
    R"(<path d="M44 18c40 14 40 78 0 92" fill="none" stroke-width="8"/><path d="M44 18v92" stroke-width="3"/>)",
};

std::string IconSvg(int weaponType) {
    const char* shape = SHAPES[weaponType >= 0 && weaponType < 6 ? weaponType : 0];
    const char* colour = "#c9d2de";
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                  R"(<rect width="128" height="128" rx="14" fill="#222b3a"/>)"
                  R"(<g fill="{0}" stroke="{0}">{1}</g></svg>)",
                  colour, shape);
}

/// The sample weapons' models: a sword, an axe and a spear.
constexpr int MODEL_TYPES[][2] = {{1, 1}, {2, 2}, {3, 3}};

const ContentGenerator generator([](SourceFiles& files) {
    for (const auto& [modelId, weaponType] : MODEL_TYPES)
        files.AddText(Format("bundles/ui/weapon/icon/wep_{0:D7}.svg", modelId), IconSvg(weaponType));
});

} // namespace
} // namespace ContentBuilder
