/*
 * Composes each face from a tint and a template of features, then writes the pictures and a sprite
 * set that lists them. One helper adds a picture and its list entry together, so the files and the
 * list cannot drift apart. The order of the face table decides both a face's number and its place
 * in the list, with the locked face last.
 */
#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The faces beside the guide's comments in the monster dictionary: eight moods, one for each reserved icon type, and
// the shadowed face of a comment still locked, in that order.

namespace ContentBuilder {
namespace {

using namespace Engine;

// Both the picture paths and the sprite set's path are built from this, so changing it moves them
// together.
constexpr const char* ATLAS = "UI/New/Dictionary/CommentFaces";

struct Face {
    const char* tint;
    /// The eyes and the mouth, drawn in the face's ink on a 48-unit square.
    const char* features;
};

// No fill is set here: the eyes take the ink from the group that a template puts around {0}.
constexpr const char* DOT_EYES = R"(<circle cx="17" cy="21" r="3"/><circle cx="31" cy="21" r="3"/>)";
// These are open strokes, so the group around {1} must set a stroke, not a fill.
constexpr const char* SMILING_EYES =
    R"(<path d="M13 22q4-5 8 0M27 22q4-5 8 0" fill="none" stroke-width="2.5" stroke-linecap="round"/>)";

// In each template {0} stands for the dot eyes and {1} for the smiling ones; the sleepy face uses
// neither and draws its own closed lids.
const Face FACES[] = {
    // Pleased, delighted, surprised, puzzled, sorry, cross, sleepy, proud.
    {"#ffd9a8", R"(<g fill="#3a2418">{0}</g><path d="M16 31q8 7 16 0" fill="none" stroke="#3a2418" stroke-width="2.5"
                 stroke-linecap="round"/>)"},
    {"#ffc9b8", R"(<g stroke="#3a2418">{1}</g><path d="M15 29q9 11 18 0z" fill="#a8323a"/>)"},
    {"#d8ecff", R"(<g fill="#3a2418">{0}</g><circle cx="24" cy="33" r="4" fill="#3a2418"/>)"},
    {"#e6e0ff", R"(<g fill="#3a2418">{0}</g><path d="M17 33q4-3 7 0t7 0" fill="none" stroke="#3a2418"
                 stroke-width="2.5" stroke-linecap="round"/>)"},
    {"#d9e6f0", R"(<g fill="#3a2418">{0}</g><path d="M16 35q8-6 16 0" fill="none" stroke="#3a2418" stroke-width="2.5"
                 stroke-linecap="round"/>)"},
    {"#ffc2b0", R"(<path d="M12 16l9 4M36 16l-9 4" stroke="#3a2418" stroke-width="2.5" stroke-linecap="round"/>
                 <g fill="#3a2418">{0}</g><path d="M17 34h14" stroke="#3a2418" stroke-width="2.5"
                 stroke-linecap="round"/>)"},
    {"#e8e4d8", R"(<path d="M13 22h8M27 22h8" stroke="#3a2418" stroke-width="2.5" stroke-linecap="round"/>
                 <ellipse cx="24" cy="33" rx="3" ry="2" fill="#3a2418"/>)"},
    {"#fff0b0", R"(<g stroke="#3a2418">{1}</g><path d="M16 31q8 5 16 0" fill="none" stroke="#3a2418"
                 stroke-width="2.5" stroke-linecap="round"/><path d="M34 10l2 4 4 1-3 3 1 4-4-2-4 2 1-4-3-3 4-1z"
                 fill="#e8a820"/>)"},
};

// Two passes: the inner Format puts the eyes into the features, and the outer one puts the tint
// and the finished features into the frame. The numbers {0} and {1} mean different things in each.
std::string FaceSvg(const Face& face) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">)"
                  R"(<circle cx="24" cy="24" r="21" fill="{0}" stroke="#3a2418" stroke-width="2.5"/>{1}</svg>)",
                  face.tint, Format(face.features, DOT_EYES, SMILING_EYES));
}

constexpr const char* LOCKED_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">)"
    R"(<circle cx="24" cy="24" r="21" fill="#4a5060" stroke="#22262e" stroke-width="2.5"/>)"
    R"(<text x="24" y="32" text-anchor="middle" font-family="'M+ 1p','M PLUS 1',sans-serif" font-weight="bold" )"
    R"(font-size="24" fill="#9aa2b4">?</text></svg>)";

const ContentGenerator generator([](SourceFiles& files) {
    Json set = Json::Members{{"type", "DeformedHeroineIconSpriteSet"}, {"sprites", Json::Elements{}}};
    const auto add = [&](const std::string& name, const std::string& svg) {
        // The file is resources/UI/New/Dictionary/CommentFaces.atlas/Reserve1.svg, while the set
        // lists it as UI/New/Dictionary/CommentFaces/Reserve1, without the root folder or the
        // extensions.
        files.AddText(Format("resources/{0}.atlas/{1}.svg", ATLAS, name), svg);
        set["sprites"].Append(Format("{0}/{1}", ATLAS, name));
    };
    // Numbering starts at 1, so the eight faces become Reserve1 to Reserve8.
    int number = 1;
    for (const Face& face : FACES)
        add(Format("Reserve{0}", number++), FaceSvg(face));
    add("Locked", LOCKED_SVG);
    // Written last, once every add has appended its entry.
    files.AddJson(Format("resources/{0}SpriteSet.json", ATLAS), set);
});

} // namespace
} // namespace ContentBuilder
