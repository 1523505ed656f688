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

std::string TopSvg(const PackageArt& art, const char* title) {
    return Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="472" height="200" viewBox="0 0 472 200">)"
        R"(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">)"
        R"(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#141b30"/></linearGradient></defs>)"
        R"svg(<rect width="472" height="200" rx="12" fill="url(#sky)"/>)svg"
        R"(<circle cx="236" cy="120" r="84" fill="#ffffff" fill-opacity="0.08"/>)"
        R"({1}{2})"
        R"(<rect x="0" y="150" width="472" height="50" fill="#141b30" fill-opacity="0.75"/>)"
        R"(<text x="236" y="185" font-family="sans-serif" font-size="30" font-weight="bold" )"
        R"(text-anchor="middle" fill="#f2c14e">{3}</text>)"
        R"(<rect x="3" y="3" width="466" height="194" rx="10" fill="none" stroke="#c9a74a" stroke-width="4"/>)"
        R"(</svg>)",
        art.sky, Figure(176, art.left), Figure(296, art.right), title);
}

std::string BannerSvg(const PackageArt& art, const char* title) {
    // The title's first word: the pack's own name, without "pack".
    const std::string_view whole(title);
    const std::string_view word = whole.substr(0, std::min(whole.find(' '), whole.find("パック")));
    return Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 472 236">)"
        R"(<defs><linearGradient id="sky" x1="0" y1="0" x2="1" y2="0">)"
        R"(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#141b30"/></linearGradient></defs>)"
        R"svg(<rect width="472" height="236" rx="16" fill="url(#sky)"/>)svg"
        R"({1}{2})"
        R"(<rect x="0" y="176" width="472" height="60" fill="#141b30" fill-opacity="0.75"/>)"
        R"(<text x="236" y="222" font-family="sans-serif" font-size="44" font-weight="bold" )"
        R"(text-anchor="middle" fill="#f2c14e">{3}</text>)"
        R"(<rect x="4" y="4" width="464" height="228" rx="14" fill="none" stroke="#c9a74a" stroke-width="6"/>)"
        R"(</svg>)",
        art.sky, Figure(176, art.left), Figure(296, art.right), std::string(word));
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const PackageArt& art : PACKAGES) {
        const std::string path = Format("bundles/ui/charactershop/top/charactershop_top_{0:D7}", art.imageId);
        files.AddText(path + ".svg", TopSvg(art, art.japanese));
        files.AddText(path + "_en.svg", TopSvg(art, art.english));
        const std::string banner = Format("bundles/ui/charactershop/banner/charactershop_banner_{0:D7}", art.imageId);
        files.AddText(banner + ".svg", BannerSvg(art, art.japanese));
        files.AddText(banner + "_en.svg", BannerSvg(art, art.english));
    }
});

} // namespace
} // namespace ContentBuilder
