#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "engine/render/Shapes.h"

// The character shop's cut scene: the pieces of its stage "shop_direction" (a round dais under a gate of light and the
// sky behind them, of which the shop's backdrop hall is built too), and for every clip name that a character can have,
// "g{gender}_{mount type:D2}_{body shape:D2}_ {0 for 4 stars, else 1}", the character's arrival motion with the loop it
// rests in, and the stage camera's move. The sample profiles leave body shape at 0. A 4-star character's arrival is the
// grander: it bows low and rises as the camera circles in from above; the others step up while the camera dollies in.
namespace ContentBuilder {
namespace {

using namespace Engine;

constexpr int SIDES = 48;
constexpr const char* GENDERS[] = {"", "m", "f"};
constexpr int MOUNT_TYPES = 6;
constexpr int SAMPLE_BODY_SHAPE = 0;
/// When the name frame shows in each arrival, in seconds.
constexpr float NAME_AT_GRAND = 1.6f;
constexpr float NAME_AT_PLAIN = 0.9f;

std::vector<std::uint8_t> BuildDais() {
    const Vector2 dais[] = {{0, -0.2f}, {2.2f, -0.2f}, {2.2f, 0.05f}, {1.9f, 0.12f}, {0, 0.12f}};
    const Vector2 ring[] = {{1.55f, 0.12f}, {1.7f, 0.12f}, {1.7f, 0.15f}, {1.55f, 0.15f}};
    Sculpture floor;
    floor.Add(Shapes::Lathe(dais, SIDES), Matrix4::Identity(), Rgb(0x2c3650));
    floor.Add(Shapes::Lathe(ring, SIDES), Matrix4::Identity(), Rgb(0xc9a74a));
    return GlbWriter::SingleMesh("Dais", floor.mesh, {.name = "Dais", .shader = "Lit"});
}

/// Two pillars and a lintel behind the dais, glowing gold.
std::vector<std::uint8_t> BuildGate() {
    Sculpture gate;
    const Color gold = Rgb(0xe8c170);
    // Low enough that the stage camera's last view, looking down a little on the character, holds its lintel.
    for (const float x : {-1.25f, 1.25f})
        gate.Add(Shapes::Cube(), Matrix4::Compose({x, 0.95f, 0}, Quaternion::Identity(), {0.22f, 1.9f, 0.22f}), gold);
    gate.Add(Shapes::Cube(), Matrix4::Compose({0, 1.98f, 0}, Quaternion::Identity(), {2.9f, 0.2f, 0.26f}), gold);
    return GlbWriter::SingleMesh("Gate", gate.mesh, {.name = "Gate", .shader = "Lit", .emission = Rgb(0x5a4320)});
}

std::vector<std::uint8_t> BuildSky() {
    Sculpture sky;
    sky.Add(Shapes::Quad(), Matrix4::Identity(), Rgb(0x1d2a4a));
    return GlbWriter::SingleMesh("Sky", sky.mesh, {.name = "Sky", .shader = "Unlit"});
}

Json Vec(float x, float y, float z) {
    return Json::Elements{x, y, z};
}

Json Track(const char* path, const char* channel, Json::Elements times, Json::Elements values) {
    return Json::Members{{"path", path},
                         {channel, Json::Members{{"times", std::move(times)}, {"values", std::move(values)}}}};
}

/// The arrival: a 4-star character bows low and straightens with its chest lifted, another only leans in; each raises
/// its head as its name shows.
Json StartClip(bool grand) {
    const float end = grand ? 2.4f : 1.5f;
    const float name = grand ? NAME_AT_GRAND : NAME_AT_PLAIN;
    Json::Elements nodes;
    if (grand) {
        nodes.push_back(Track("Chest", "rotation", {0, 0.8f, 1.6f, end},
                              {Vec(24, 0, 0), Vec(24, 0, 0), Vec(-6, 0, 0), Vec(0, 0, 0)}));
        nodes.push_back(Track("j_spine", "rotation", {0, 0.8f, 1.6f, end},
                              {Vec(20, 0, 0), Vec(20, 0, 0), Vec(-4, 0, 0), Vec(0, 0, 0)}));
    } else {
        nodes.push_back(Track("Chest", "rotation", {0, 0.6f, end}, {Vec(10, 0, 0), Vec(-4, 0, 0), Vec(0, 0, 0)}));
    }
    nodes.push_back(Track("j_head", "rotation", {0, name, end}, {Vec(14, 0, 0), Vec(-8, 0, 0), Vec(0, 0, 0)}));
    return Json::Members{
        {"type", "AnimationClip"},
        {"loop", false},
        {"nodes", std::move(nodes)},
        {"events", Json::Elements{Json::Members{
                       {"time", name}, {"functionName", "OnScoutEvent"}, {"stringParameter", "name_activate"}}}}};
}

/// The rest after it: a slow breath.
Json LoopClip() {
    return Json::Members{{"type", "AnimationClip"},
                         {"loop", true},
                         {"nodes", Json::Elements{Track("Chest", "rotation", {0, 1.5f, 3},
                                                        {Vec(0, 0, 0), Vec(-3, 0, 0), Vec(0, 0, 0)})}}};
}

/// The camera's move, about the character at the origin, which faces it. It ends looking down a little on the whole
/// character, which then stands clear above the name frame.
Json CameraClip(bool grand) {
    const Json endPosition = Vec(0, 1.1f, -4.9f);
    const Json endRotation = Vec(9.5f, 0, 0);
    if (grand)
        return Json::Members{
            {"type", "AnimationClip"},
            {"nodes",
             Json::Elements{
                 Track("", "position", {0, 1.6f, 3}, {Vec(-2.4f, 2.8f, -5.8f), Vec(-0.7f, 1.6f, -5.2f), endPosition}),
                 Track("", "rotation", {0, 1.6f, 3}, {Vec(18, 24, 0), Vec(2, 8, 0), endRotation})}}};
    return Json::Members{{"type", "AnimationClip"},
                         {"nodes", Json::Elements{Track("", "position", {0, 2}, {Vec(0, 1.3f, -6.4f), endPosition}),
                                                  Track("", "rotation", {0, 2}, {Vec(0, 0, 0), endRotation})}}};
}

const ContentGenerator generator([](SourceFiles& files) {
    // The cut scene's stage, and the shop's backdrop hall built of the same pieces.
    for (const char* stage :
         {"bundles/farm/sceneprefab/shop_direction.bundle/", "bundles/map/town/scene/90010004101.bundle/"}) {
        files.Add(std::string(stage) + "Dais.glb", BuildDais());
        files.Add(std::string(stage) + "Gate.glb", BuildGate());
        files.Add(std::string(stage) + "Sky.glb", BuildSky());
    }
    for (const char* gender : GENDERS) {
        for (int mountType = 0; mountType < MOUNT_TYPES; ++mountType) {
            for (const int star : {0, 1}) {
                const bool grand = star == 0;
                const std::string name =
                    Format("g{0}_{1:D2}_{2:D2}_{3:D1}", gender, mountType, SAMPLE_BODY_SHAPE, star);
                files.AddJson("bundles/gacha/animation.bundle/" + name + ".json",
                              Json::Members{{"type", "BlendAnimationSet"},
                                            {"Start", "#start"},
                                            {"Loop", "#loop"},
                                            {"#start", StartClip(grand)},
                                            {"#loop", LoopClip()}});
                files.AddJson("bundles/gacha/cameraclip/cam_" + name + ".bundle/cam_" + name + ".json",
                              CameraClip(grand));
            }
        }
    }
});

} // namespace
} // namespace ContentBuilder
