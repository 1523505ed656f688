#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

// The quest top's banner of the sample star festival (content/server/quests/rank-groups.json, banner 2): a night over
// the festival's hill, strings of lanterns swung between its poles and a falling star over its tower, with the
// festival's star emblem at its left. It holds no words but the sample mark, so that one picture serves every language.
namespace ContentBuilder {
namespace {

using namespace Engine;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 240;
constexpr int STAR_COUNT = 46;
constexpr const char* LANTERNS[] = {"#f2c14e", "#e8664a", "#7ad0e0", "#f08ac0", "#a8e07a"};

/// The same scattering of small stars on every build.
std::string Sky() {
    std::string stars;
    std::uint32_t seed = 20260615;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 8) % range;
    };
    for (int star = 0; star < STAR_COUNT; ++star) {
        const int x = 200 + next(WIDTH - 210);
        const int y = 8 + next(120);
        const double radius = 0.8 + next(10) / 6.0;
        stars += Format(R"svg(<circle cx="{0}" cy="{1}" r="{2:F1}" fill="#fff6dc" fill-opacity="0.{3}"/>)svg", x, y,
                        radius, 5 + next(5));
    }
    return stars;
}

/// A string of lanterns sagging from one pole's top to the next.
std::string Garland(int fromX, int toX, int top, int sag, int firstColour) {
    const int middle = (fromX + toX) / 2;
    std::string garland =
        Format(R"svg(<path d="M{0} {1}Q{2} {3} {4} {1}" fill="none" stroke="#3a2a1e" stroke-width="2"/>)svg", fromX,
               top, middle, top + 2 * sag, toX);
    constexpr int lanterns = 5;
    for (int each = 1; each <= lanterns; ++each) {
        const double t = static_cast<double>(each) / (lanterns + 1);
        const double x = (1 - t) * (1 - t) * fromX + 2 * (1 - t) * t * middle + t * t * toX;
        const double y = (1 - t) * (1 - t) * top + 2 * (1 - t) * t * (top + 2 * sag) + t * t * top;
        const char* colour = LANTERNS[(firstColour + each) % std::size(LANTERNS)];
        garland += Format(R"(<circle cx="{0:F1}" cy="{1:F1}" r="14" fill="{2}" fill-opacity="0.25"/>)"
                          R"svg(<rect x="{3:F1}" y="{1:F1}" width="12" height="16" rx="5" fill="{2}"/>)svg",
                          x, y + 8, colour, x - 6);
    }
    return garland;
}

std::string FestivalSvg() {
    return Format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#141a3a"/><stop offset="0.7" stop-color="#3a2a5a"/>)svg"
        R"svg(<stop offset="1" stop-color="#6a3a5a"/></linearGradient>)svg"
        R"svg(<radialGradient id="halo"><stop offset="0" stop-color="#f2c14e" stop-opacity="0.55"/>)svg"
        R"svg(<stop offset="1" stop-color="#f2c14e" stop-opacity="0"/></radialGradient></defs>)svg"
        R"svg(<rect width="{0}" height="{1}" fill="url(#night)"/>)svg"
        R"svg({2})svg"
        // The falling star and its trail, over the tower.
        R"svg(<path d="M600 20L470 74" stroke="#fff6dc" stroke-width="3" stroke-linecap="round" stroke-opacity="0.6"/>)svg"
        R"svg(<path d="M470 74l7-16 4 12 13 1-11 7 3 13-10-8-11 6 4-12-10-8z" fill="#fff6dc"/>)svg"
        // The hill, the tower and the poles.
        R"svg(<path d="M0 200C120 170 260 176 380 188S560 180 640 168V240H0Z" fill="#1c1430"/>)svg"
        R"svg(<path d="M448 186V120l22-30 22 30v66Z" fill="#24183a"/>)svg"
        R"svg(<path d="M440 124h60l-30-40Z" fill="#2e2048"/><rect x="462" y="140" width="16" height="22" fill="#f2c14e" fill-opacity="0.8"/>)svg"
        R"svg(<rect x="226" y="92" width="6" height="100" fill="#2e2048"/><rect x="372" y="88" width="6" height="104" fill="#2e2048"/>)svg"
        R"svg(<rect x="600" y="84" width="6" height="100" fill="#2e2048"/>)svg"
        R"svg({3}{4})svg"
        // The festival's star emblem.
        R"svg(<circle cx="110" cy="118" r="96" fill="url(#halo)"/>)svg"
        R"svg(<circle cx="110" cy="118" r="66" fill="#2a1e3e" stroke="#f2c14e" stroke-width="6"/>)svg"
        R"svg(<circle cx="110" cy="118" r="54" fill="none" stroke="#f2c14e" stroke-width="2" stroke-opacity="0.6"/>)svg"
        R"svg(<path d="M110 72l13 31h33l-27 20 10 32-29-19-29 19 10-32-27-20h33Z" fill="#f2c14e"/>)svg"
        R"svg(<text x="626" y="230" font-family="sans-serif" font-size="16" font-weight="bold" text-anchor="end" )svg"
        R"svg(fill="#f1eee4" fill-opacity="0.8">SAMPLE</text>)svg"
        R"svg(</svg>)svg",
        WIDTH, HEIGHT, Sky(), Garland(229, 375, 96, 22, 0), Garland(375, 603, 92, 26, 2));
}

const ContentGenerator generator([](SourceFiles& files) {
    files.AddText("bundles/ui/questmenu/eventgroupbanner/event_banner_00002.svg", FestivalSvg());
});

} // namespace
} // namespace ContentBuilder
