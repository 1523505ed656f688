#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

// The icon of each sample accessory of content/server/master/accessories.json, by its id: a charm, a ring and a
// brooch in brass; the thumbnail's frame shows the rarity. The large icon, which a product's preview shows, is the
// same drawing at twice the size.

namespace ContentBuilder {
namespace {

using namespace Engine;

/// By accessory id.
constexpr std::pair<int, const char*> SHAPES[] = {
    {1,
     R"(<path d="M64 22l10 24 26 2-20 16 7 26-23-14-23 14 7-26-20-16 26-2z"/><rect x="60" y="8" width="8" height="16" rx="3"/>)"},
    {2, R"(<circle cx="64" cy="70" r="32" fill="none" stroke-width="10"/><circle cx="64" cy="34" r="12"/>)"},
    {3, R"(<ellipse cx="64" cy="66" rx="36" ry="28"/><circle cx="64" cy="66" r="12" fill="#222b3a"/>)"},
};

std::string IconSvg(const char* shape, int size) {
    const char* colour = "#d8b866";
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{2}" viewBox="0 0 128 128">)"
                  R"(<rect width="128" height="128" rx="14" fill="#222b3a"/>)"
                  R"(<g fill="{0}" stroke="{0}">{1}</g></svg>)",
                  colour, shape, size);
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const auto& [accessoryId, shape] : SHAPES) {
        files.AddText(Format("bundles/ui/accessory/normalicon/acc_{0:D13}.svg", accessoryId), IconSvg(shape, 128));
        files.AddText(Format("bundles/ui/accessory/largeicon/acc_{0:D13}_l.svg", accessoryId), IconSvg(shape, 256));
    }
});

} // namespace
} // namespace ContentBuilder
