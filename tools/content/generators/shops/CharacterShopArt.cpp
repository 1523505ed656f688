#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

#include <algorithm>
#include <string_view>

// The character shop's pictures of the sample packages (content/server/character-shop.json, by image id): the top
// picture, where the pair that a package holds stand side by side under the package's title, and the banner of its
// row in the list, the pair under the title's first word; in Japanese and, with the suffix "_en", in English.
namespace ContentBuilder {
namespace {

using namespace Engine;

struct PackageArt {
    int imageId;
    const char* japanese;
    const char* english;
    /// The sky behind the pair, and the colour of each of them.
    const char* sky;
    const char* left;
    const char* right;
};

constexpr PackageArt PACKAGES[] = {
    {1, "スターターパック", "STARTER PACK", "#2a4a7a", "#e8c170", "#6fc2a4"},
    {2, "ベテランパック", "VETERAN PACK", "#5a2a4a", "#d98a5b", "#9fb7e0"},
    {3, "ライジングパック", "RISING PACK", "#2a5a4a", "#f0d88a", "#c07ad0"},
    {4, "デュオパック", "DUO PACK", "#4a3a6a", "#7ad0e0", "#e08aa0"},
};

std::string Figure(int x, const char* colour) {
    return Format(R"(<circle cx="{0}" cy="70" r="26" fill="{1}"/>)"
                  R"(<path d="M{2} 196c0-62 20-92 {3} -92s{3} 30 {3} 92z" fill="{1}"/>)",
                  x, colour, x - 46, 46);
}

/// A card's measures: 472 units wide and `tall` high in its own units, shown at `width` by `height`, its title on a
/// band at its foot inside a gold frame.
struct Card {
    int width;
    int height;
    int tall;
    /// The sky fades from left to right rather than from the top down.
    bool across;
    int corner;
    int band;
    int titleY;
    int fontSize;
    int frameWidth;
    /// What stands behind the pair.
    const char* glow;
};

/// The light behind the pair of the top picture.
constexpr const char* GLOW = R"(<circle cx="236" cy="120" r="84" fill="#ffffff" fill-opacity="0.08"/>)";
constexpr Card TOP = {472, 200, 200, false, 12, 50, 185, 30, 4, GLOW};
constexpr Card BANNER = {400, 200, 236, true, 16, 60, 222, 44, 6, ""};

std::string CardSvg(const Card& card, const PackageArt& art, std::string_view title) {
    const int inset = card.frameWidth / 2 + 1;
    return Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 472 {2}">)"
        R"(<defs><linearGradient id="sky" x1="0" y1="0" x2="{3}" y2="{4}">)"
        R"(<stop offset="0" stop-color="{5}"/><stop offset="1" stop-color="#141b30"/></linearGradient></defs>)"
        R"svg(<rect width="472" height="{2}" rx="{6}" fill="url(#sky)"/>)svg"
        R"({7}{8}{9})"
        R"(<rect x="0" y="{10}" width="472" height="{11}" fill="#141b30" fill-opacity="0.75"/>)"
        R"(<text x="236" y="{12}" font-family="sans-serif" font-size="{13}" font-weight="bold" )"
        R"(text-anchor="middle" fill="#f2c14e">{14}</text>)"
        R"(<rect x="{15}" y="{15}" width="{16}" height="{17}" rx="{18}" fill="none" stroke="#c9a74a" )"
        R"(stroke-width="{19}"/>)"
        R"(</svg>)",
        card.width, card.height, card.tall, card.across ? 1 : 0, card.across ? 0 : 1, art.sky, card.corner, card.glow,
        Figure(176, art.left), Figure(296, art.right), card.tall - card.band, card.band, card.titleY, card.fontSize,
        std::string(title), inset, 472 - 2 * inset, card.tall - 2 * inset, card.corner - 2, card.frameWidth);
}

/// The title's first word: the pack's own name, without "pack".
std::string_view FirstWord(std::string_view title) {
    return title.substr(0, std::min(title.find(' '), title.find("パック")));
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const PackageArt& art : PACKAGES) {
        const std::string path = Format("bundles/ui/charactershop/top/charactershop_top_{0:D7}", art.imageId);
        files.AddText(path + ".svg", CardSvg(TOP, art, art.japanese));
        files.AddText(path + "_en.svg", CardSvg(TOP, art, art.english));
        const std::string banner = Format("bundles/ui/charactershop/banner/charactershop_banner_{0:D7}", art.imageId);
        files.AddText(banner + ".svg", CardSvg(BANNER, art, FirstWord(art.japanese)));
        files.AddText(banner + "_en.svg", CardSvg(BANNER, art, FirstWord(art.english)));
    }
});

} // namespace
} // namespace ContentBuilder
