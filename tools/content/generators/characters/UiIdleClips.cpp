#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The idle loops of a human shown in menus (the profile's and a player's window): a slow breath of the chest and a
// nod of the head over the sample rig, one per rider form and sample body shape.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int SAMPLE_BODY_SHAPES = 3;
constexpr float BREATH_SECONDS = 3;

Json Rotation(const char* path, float degrees) {
    const float half = BREATH_SECONDS / 2;
    return Json::Members{
        {"path", path},
        {"rotation", Json::Members{{"times", Json::Elements{0, half, BREATH_SECONDS}},
                                   {"values", Json::Elements{Json::Elements{0, 0, 0}, Json::Elements{degrees, 0, 0},
                                                             Json::Elements{0, 0, 0}}}}}};
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const char* rider : {"pm", "pf"}) {
        for (int bodyShape = 0; bodyShape < SAMPLE_BODY_SHAPES; ++bodyShape) {
            const std::string name = Format("{0}_00_{1:D2}_ui_idle_lp", rider, bodyShape);
            files.AddJson("bundles/ui/character/animation/" + name + ".bundle/" + name + ".json",
                          Json::Members{{"type", "AnimationClip"},
                                        {"loop", true},
                                        {"nodes", Json::Elements{Rotation("Chest", -3), Rotation("j_head", 4)}}});
        }
    }
});

} // namespace
} // namespace ContentBuilder::Characters
