#include "content/SourceFiles.h"
#include "content/generators/characters/ClipTracks.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The idle loops of a human shown in menus (the profile's and a player's window): a slow breath of the chest and a
// nod of the head over the sample rig, one per rider form and sample body shape.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int SAMPLE_BODY_SHAPES = 3;
constexpr float BREATH_SECONDS = 3;
/// The breath is deepest halfway through the loop.
constexpr float BREATH_PEAK_SECONDS = BREATH_SECONDS / 2;

const ContentGenerator generator([](SourceFiles& files) {
    for (const char* rider : {"pm", "pf"}) {
        for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
            const std::string name = Format("{0}_00_{1:D2}_ui_idle_lp", rider, bodyShape);
            files.AddJson("bundles/ui/character/animation/" + name + ".bundle/" + name + ".json",
                          Json::Members{{"type", "AnimationClip"},
                                        {"loop", true},
                                        {"nodes", Json::Elements{
                                                      TurnAndBack("Chest", -3, BREATH_PEAK_SECONDS, BREATH_SECONDS),
                                                      TurnAndBack("j_head", 4, BREATH_PEAK_SECONDS, BREATH_SECONDS)}}});
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
