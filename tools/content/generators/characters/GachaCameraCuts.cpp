#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The cameras of a high-rarity drawn character's cut-in, one configuration per gender's prefix, weapon type and body
// shape: a low look at the feet, one at the face from the side, and a wide one at the whole figure. Positions are
// from the ground under the character, which faces along +z; angles are in degrees.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int WEAPON_TYPES = 6; // none, then sword to bow
constexpr int SAMPLE_BODY_SHAPES = 3;
constexpr const char* PREFIXES[] = {"gm", "gf"};

struct Cut {
    float position[3];
    float angles[3];
};

/// A smaller body brings the face cut lower; a bigger one higher.
constexpr float FACE_HEIGHT_BY_SHAPE[SAMPLE_BODY_SHAPES] = {1.45f, 1.7f, 1.15f};

Json Vector(const float (&value)[3]) {
    return Json::Elements{value[0], value[1], value[2]};
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const char* prefix : PREFIXES) {
        for (int weapon = 0; weapon < WEAPON_TYPES; ++weapon) {
            for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
                const float face = FACE_HEIGHT_BY_SHAPE[bodyShape];
                const Cut cuts[] = {
                    {{0.4f, 0.35f, 2.2f}, {-8, 190, 0}},
                    {{-0.9f, face, 1.6f}, {4, 150, 0}},
                    {{0, face * 0.6f, 4.5f}, {0, 180, 0}},
                };
                Json::Elements params;
                for (const Cut& cut : cuts)
                    params.push_back(
                        Json::Members{{"Position", Vector(cut.position)}, {"EularAngle", Vector(cut.angles)}});
                const std::string name = Format("cam_{0}_{1:D2}_{2:D2}", prefix, weapon, bodyShape);
                files.AddJson("bundles/gacha/cameracut/" + name + ".bundle/" + name + ".json",
                              Json::Members{{"type", "GachaCameraCutTypeConfig"}, {"Params", params}});
            }
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
