#include "content/SourceFiles.h"
#include "content/generators/characters/ClipTracks.h"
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
/// The nod is deepest halfway through the loop.
constexpr float NOD_PEAK_SECONDS = LOOP_SECONDS / 2;

const ContentGenerator generator([](SourceFiles& files) {
    for (int weapon = 0; weapon < WEAPON_TYPES; ++weapon) {
        for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
            const std::string name = Format("gc_{0:D2}_{1:D2}_1", weapon, bodyShape);
            files.AddJson(
                "bundles/gacha/animation.bundle/" + name + ".json",
                Json::Members{
                    {"type", "BlendAnimationSet"},
                    {"Loop", "#loop"},
                    {"#loop",
                     Json::Members{
                         {"type", "AnimationClip"},
                         {"loop", true},
                         {"nodes", Json::Elements{TurnAndBack("Chest", -3, NOD_PEAK_SECONDS, LOOP_SECONDS),
                                                  TurnAndBack("j_head", 4, NOD_PEAK_SECONDS, LOOP_SECONDS)}}}}});
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
