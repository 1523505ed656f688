#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The loops of a drawn character standing in the gacha's emission, over the sample rig: one per kind of character
// ("gm" and "gf" above three stars, "gc" at three and below), weapon type and body shape. A high-rarity character
// sways and looks about; the others breathe.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int WEAPON_TYPES = 6; // none, then sword to bow
constexpr int SAMPLE_BODY_SHAPES = 3;
constexpr float LOOP_SECONDS = 2.4f;

/// A node turned from rest to `angles` and back over the loop.
Json Turn(const char* path, float x, float y, float z) {
    const float half = LOOP_SECONDS / 2;
    return Json::Members{
        {"path", path},
        {"rotation", Json::Members{{"times", Json::Elements{0, half, LOOP_SECONDS}},
                                   {"values", Json::Elements{Json::Elements{0, 0, 0}, Json::Elements{x, y, z},
                                                             Json::Elements{0, 0, 0}}}}}};
}

void AddLoop(SourceFiles& files, const std::string& name, Json::Elements nodes) {
    files.AddJson("bundles/gacha/animation.bundle/" + name + ".json",
                  Json::Members{{"type", "AnimationClip"}, {"loop", true}, {"nodes", std::move(nodes)}});
}

const ContentGenerator generator([](SourceFiles& files) {
    for (int weapon = 0; weapon < WEAPON_TYPES; ++weapon) {
        for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
            for (const char* prefix : {"gm", "gf"})
                AddLoop(files, Format("{0}_{1:D2}_{2:D2}_0", prefix, weapon, bodyShape),
                        {Turn("Chest", -4, 6, 2), Turn("j_head", 5, -10, 0)});
            AddLoop(files, Format("gc_{0:D2}_{1:D2}_1", weapon, bodyShape),
                    {Turn("Chest", -3, 0, 0), Turn("j_head", 4, 0, 0)});
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
