/*
 * Fills SVG and JSON templates with a class's colour and adds the results as text files. The class
 * number, 1 to 5, picks the colour, sets the number of pips on the emblem and ends the file names,
 * which ties the four files of a class together. The builders depend on their arguments alone and
 * share no state. The two pictures that belong to no class are constants, added once after the
 * loop.
 */
#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

// The breeder missions' pictures: the emblem of each sample breeder class (content/server/breeder-missions.json) in
// its large, band and small forms with the effect that bursts over the emblem as the class is reached, the breeder
// point, and the picture of the sample hint.

namespace ContentBuilder {
namespace {

using namespace Engine;

/// By class, from the first: bronze, silver, gold, teal and violet.
constexpr const char* CLASS_COLOURS[] = {"#b87a4b", "#b9c4d6", "#e8c170", "#35c2c1", "#9a6ad8"};

std::string EmblemSvg(const char* colour, int stars) {
    std::string pips;
    // The pips stand 14 apart in a row centred on x = 64: three stars give 50, 64 and 78, and five
    // run from 36 to 92.
    for (int i = 0; i < stars; ++i)
        pips += Format(R"(<circle cx="{0}" cy="104" r="5"/>)", 64 - (stars - 1) * 7 + i * 14);
    // The pips carry no fill of their own and take it from the group around {1}, so the rim, the
    // figure and the pips all follow the one colour.
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                  R"(<path d="M64 6l50 20v36c0 30-22 52-50 60C36 114 14 92 14 62V26z" fill="#222b3a" stroke="{0}" )"
                  R"(stroke-width="6" stroke-linejoin="round"/>)"
                  R"(<path d="M64 30c14 0 22 10 22 22 0 16-22 30-22 30S42 68 42 52c0-12 8-22 22-22z" fill="{0}"/>)"
                  R"(<g fill="{0}">{1}</g></svg>)",
                  colour, pips);
}

// The outer ring reaches radius 62, its 60 plus half the stroke, and so stays inside the 128-unit
// square.
std::string BandSvg(const char* colour) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                  R"(<circle cx="64" cy="64" r="60" fill="none" stroke="{0}" stroke-opacity="0.45" stroke-width="4"/>)"
                  R"(<circle cx="64" cy="64" r="52" fill="{0}" fill-opacity="0.12"/></svg>)",
                  colour);
}

/// Sparks of the class's colour fly out of the emblem and a ring flares behind it, once; on the interface's layer.
std::string EmblemChangeEffect(const char* colour) {
    // Joined with + because the JSON's own braces would clash with Format's placeholders. The
    // leading std::string is needed, as two plain literals cannot be added to a pointer. The
    // colour goes into the sparks alone; the ring keeps its fixed one.
    return std::string(R"({"layer": 5,)"
                       R"("/Sparks": {"layer": 5, "ParticleSystem": {"settings": {"duration": 0.8, "loop": false, )"
                       R"("rate": 60, "shape": "Circle", "radius": 30, "lifetime": [0.4, 0.8], "speed": [120, 260], )"
                       R"("drag": 2, "size": [6, 14], "color": ")") +
           colour +
           R"(", "sizeOverLife": [[0, 0], [0.2, 1], [1, 0]]}}, "ParticleRenderer": {"sortingOrder": 10000}, )"
           R"("ParticleGraphic": {}},)"
           R"("/Ring": {"layer": 5, "ParticleSystem": {"settings": {"duration": 0.3, "loop": false, "rate": 10, )"
           R"("shape": "Circle", "radius": 4, "lifetime": [0.4, 0.5], "speed": [200, 240], "drag": 3, )"
           R"("size": [60, 90], "color": "#fff4c8", "sizeOverLife": [[0, 0.4], [0.3, 1], [1, 0]]}}, )"
           R"("ParticleRenderer": {"sortingOrder": 10000}, "ParticleGraphic": {}}})";
}

// The disc and its rim repeat the teal and the gold of CLASS_COLOURS as literals, so a change to
// that table does not reach this picture.
constexpr const char* POINT_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
    R"(<rect width="128" height="128" rx="14" fill="#222b3a"/>)"
    R"(<circle cx="64" cy="64" r="40" fill="#35c2c1" stroke="#e8c170" stroke-width="6"/>)"
    R"(<path d="M64 38l8 17 18 2-13 12 4 18-17-9-17 9 4-18-13-12 18-2z" fill="#e8f4f4"/></svg>)";

// The arrow's shaft ends at x = 312, inside the head that spans 296 to 320, so no gap shows; the
// tip stops 6 short of the right disc, whose edge is at 326.
constexpr const char* HINT_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256" viewBox="0 0 512 256">)"
    R"(<rect width="512" height="256" rx="18" fill="#222b3a"/>)"
    R"(<circle cx="130" cy="128" r="56" fill="#b87a4b"/><circle cx="382" cy="128" r="56" fill="#b87a4b"/>)"
    R"(<path d="M200 128h112" stroke="#e8c170" stroke-width="10"/><path d="M296 108l24 20-24 20z" fill="#e8c170"/>)"
    R"(<circle cx="256" cy="60" r="28" fill="#b9c4d6"/></svg>)";

const ContentGenerator generator([](SourceFiles& files) {
    // The upper bound must match the length of CLASS_COLOURS: a sixth pass would read beyond its
    // end.
    for (int icon = 1; icon <= 5; ++icon) {
        const char* colour = CLASS_COLOURS[icon - 1];
        // The large and the small form are the same drawing, so it is built once and added under
        // both folders.
        const std::string emblem = EmblemSvg(colour, icon);
        files.AddText(Format("bundles/ui/item/breedermissionemblem/large/bme_{0:D6}.svg", icon), emblem);
        files.AddText(Format("bundles/ui/item/breedermissionemblem/small/bme_{0:D6}.svg", icon), emblem);
        // D6 pads the number to six digits: class 3 becomes bme_000003.svg.
        files.AddText(Format("bundles/ui/item/breedermissionemblem/large_band/bme_{0:D6}.svg", icon), BandSvg(colour));
        files.AddText(Format("bundles/effect/ef_et001_uibreedermission_emblem_change_{0:D6}.json", icon),
                      EmblemChangeEffect(colour));
    }
    files.AddText("bundles/ui/home/breedermission/point_icon.svg", POINT_SVG);
    files.AddText("bundles/ui/home/breedermissionhint/hint_breeding.svg", HINT_SVG);
});

} // namespace
} // namespace ContentBuilder
