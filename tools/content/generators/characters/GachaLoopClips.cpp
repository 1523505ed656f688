#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The loops of a drawn character of three stars or fewer standing in the gacha's emission ("gc"), over the sample
// rig, one per weapon type and body shape: a slow breath and a nod. They are motions of the gacha's animation bundle
// as the shop's characters' are, with a loop and no start; those of the higher rarities ("gm", "gf") are the shop's.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int WEAPON_TYPES = 6; // none, then sword to bow
constexpr int SAMPLE_BODY_SHAPES = 3;
constexpr float LOOP_SECONDS = 2.4f;

/// A node turned from rest to `x` degrees about its x axis and back over the loop.
Json Nod(const char* path, float x) {
    const float half = LOOP_SECONDS / 2;
    return Json::Members{
        {"path", path},
        {"rotation", Json::Members{{"times", Json::Elements{0, half, LOOP_SECONDS}},
                                   {"values", Json::Elements{Json::Elements{0, 0, 0}, Json::Elements{x, 0, 0},
                                                             Json::Elements{0, 0, 0}}}}}};
}

const ContentGenerator generator([](SourceFiles& files) {
    for (int weapon = 0; weapon < WEAPON_TYPES; ++weapon) {
        for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
            const std::string name = Format("gc_{0:D2}_{1:D2}_1", weapon, bodyShape);
            files.AddJson(
                "bundles/gacha/animation.bundle/" + name + ".json",
                Json::Members{{"type", "BlendAnimationSet"},
                              {"Loop", "#loop"},
                              {"#loop", Json::Members{{"type", "AnimationClip"},
                                                      {"loop", true},
                                                      {"nodes", Json::Elements{Nod("Chest", -3), Nod("j_head", 4)}}}}});
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
