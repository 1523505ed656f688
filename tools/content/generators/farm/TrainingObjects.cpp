#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "engine/core/format/Json.h"

#include <cmath>

// The farm's training objects, which the gear screens show with the building's preview monster on them: a running
// machine, an attack target, two guard rigs and a meditation seat, all in the one bundle of training objects. The
// monster stands at the origin facing +z; the object's parts and the viewing camera are placed about it.
namespace ContentBuilder::Farm {
namespace {

using namespace Engine;

constexpr const char* FOLDER = "bundles/map/town/asset/tw102/00000.bundle/";
constexpr Color WOOD = Rgb(0x8A6A48);
constexpr Color DARK_WOOD = Rgb(0x5C4430);
constexpr Color IRON = Rgb(0x5E646E);
constexpr Color STRAW = Rgb(0xD8C27A);
constexpr Color RED = Rgb(0xC8463C);
constexpr Color BLUE = Rgb(0x3C6EC8);
constexpr Color CLOTH = Rgb(0x6A5ACD);
constexpr Color GLOW = Rgb(0xFFD27A);
/// The vertical field of view of every object's camera, carried in the x of its node's scale.
constexpr float CAMERA_FOV = 32;

Json Elements(Vector3 v) {
    return Json::Elements{v.x, v.y, v.z};
}

std::vector<std::uint8_t> Finish(const std::string& name, const Sculpture& sculpture, Color emission = Color()) {
    return GlbWriter::SingleMesh(name, sculpture.mesh, {.name = name, .shader = "Lit", .emission = emission});
}

/// A low deck with its belt and the rollers at both ends.
std::vector<std::uint8_t> BuildTreadmillDeck() {
    Sculpture deck;
    deck.AddBox({0, 0.12f, 0}, {1.9f, 0.24f, 3.6f}, IRON);
    deck.AddBox({0, 0.26f, 0}, {1.6f, 0.04f, 3.4f}, Rgb(0x2E3136));
    deck.AddBox({-1.0f, 0.7f, 1.4f}, {0.12f, 1.4f, 0.12f}, IRON);
    deck.AddBox({1.0f, 0.7f, 1.4f}, {0.12f, 1.4f, 0.12f}, IRON);
    deck.AddBox({0, 1.4f, 1.4f}, {2.1f, 0.12f, 0.14f}, WOOD);
    return Finish("Deck", deck);
}

/// The stripes of the belt, which roll under the monster's feet.
std::vector<std::uint8_t> BuildTreadmillStripes() {
    Sculpture stripes;
    for (int i = 0; i < 6; ++i)
        stripes.AddBox({0, 0.285f, -1.5f + 0.6f * static_cast<float>(i)}, {1.5f, 0.01f, 0.14f}, STRAW);
    return Finish("Stripes", stripes);
}

/// A straw target on a post, its face towards the monster.
std::vector<std::uint8_t> BuildTarget() {
    Sculpture target;
    target.AddBox({0, 0.6f, 0}, {0.22f, 1.2f, 0.22f}, DARK_WOOD);
    target.AddBlob({0, 1.6f, 0}, {1.5f, 1.5f, 0.45f}, STRAW);
    target.AddBlob({0, 1.6f, -0.2f}, {0.9f, 0.9f, 0.12f}, Rgb(0xF4F0E0));
    target.AddBlob({0, 1.6f, -0.25f}, {0.4f, 0.4f, 0.06f}, RED);
    return Finish("Target", target);
}

std::vector<std::uint8_t> BuildTargetBase() {
    Sculpture base;
    base.AddBox({0, 0.08f, 0}, {1.2f, 0.16f, 1.2f}, WOOD);
    return Finish("Base", base);
}

/// A gallows frame whose padded arm swings at the monster.
std::vector<std::uint8_t> BuildRigFrame(Color accent) {
    Sculpture frame;
    frame.AddBox({-1.4f, 1.3f, 0}, {0.2f, 2.6f, 0.2f}, DARK_WOOD);
    frame.AddBox({1.4f, 1.3f, 0}, {0.2f, 2.6f, 0.2f}, DARK_WOOD);
    frame.AddBox({0, 2.7f, 0}, {3.1f, 0.22f, 0.26f}, WOOD);
    frame.AddBox({0, 2.83f, 0}, {0.5f, 0.06f, 0.3f}, accent);
    return Finish("Frame", frame);
}

std::vector<std::uint8_t> BuildRigArm(Color accent) {
    Sculpture arm;
    arm.AddBox({0, -0.8f, 0}, {0.1f, 1.6f, 0.1f}, IRON);
    arm.AddBlob({0, -1.75f, 0}, {0.7f, 0.7f, 0.7f}, accent);
    return Finish("Arm", arm);
}

/// A round cushion on a stone disc with two lanterns.
std::vector<std::uint8_t> BuildSeat() {
    Sculpture seat;
    seat.AddBlob({0, 0.08f, 0}, {3.2f, 0.16f, 3.2f}, Rgb(0x8C8A84));
    seat.AddBlob({0, 0.22f, 0}, {2.2f, 0.22f, 2.2f}, CLOTH);
    for (const float x : {-1.9f, 1.9f}) {
        seat.AddBox({x, 0.5f, 0.6f}, {0.12f, 1.0f, 0.12f}, DARK_WOOD);
        seat.AddBox({x, 1.05f, 0.6f}, {0.36f, 0.08f, 0.36f}, DARK_WOOD);
    }
    return Finish("Seat", seat);
}

std::vector<std::uint8_t> BuildLantern() {
    Sculpture lantern;
    lantern.AddBlob({0, 0, 0}, {0.3f, 0.4f, 0.3f}, GLOW);
    return Finish("Lantern", lantern, Rgb(0x8A6020));
}

/// A looping or one-shot clip of node tracks: each is a path with position and rotation keys.
struct Track {
    std::string path;
    std::vector<float> times;
    std::vector<Vector3> positions;
    std::vector<Vector3> rotations;
};

Json Clip(const std::vector<Track>& tracks, bool loop) {
    Json::Elements nodes;
    for (const Track& track : tracks) {
        Json::Elements times(track.times.begin(), track.times.end());
        Json node = Json::Members{{"path", track.path}};
        if (!track.positions.empty()) {
            Json::Elements values;
            for (const Vector3& v : track.positions)
                values.push_back(Elements(v));
            node["position"] = Json::Members{{"times", times}, {"values", values}};
        }
        if (!track.rotations.empty()) {
            Json::Elements values;
            for (const Vector3& v : track.rotations)
                values.push_back(Elements(v));
            node["rotation"] = Json::Members{{"times", times}, {"values", values}};
        }
        nodes.push_back(std::move(node));
    }
    return Json::Members{{"type", "AnimationClip"}, {"loop", loop}, {"nodes", nodes}};
}

Json Entry(const std::string& name, const std::string& clip) {
    return Json::Members{{"name", name}, {"clip", "./" + clip}};
}

/// The viewing camera: in front of the monster and to its right, looking at `at` from `from`, drawn back so that
/// the whole object fits a short preview.
Json CameraNode(Vector3 from, Vector3 at) {
    constexpr float DRAW_BACK = 1.4f;
    from = at + (from - at) * DRAW_BACK;
    const Vector3 way = at - from;
    const float yaw = std::atan2(way.x, way.z) * 180 / 3.14159265f;
    const float pitch = std::atan2(-way.y, std::sqrt(way.x * way.x + way.z * way.z)) * 180 / 3.14159265f;
    return Json::Members{{"position", Elements(from)},
                         {"rotation", Json::Elements{pitch, yaw, 0}},
                         {"scale", Json::Elements{CAMERA_FOV, 1, 1}}};
}

Json BaseFields(const std::string& component, Json fields) {
    fields["farmCharacterPositionNode"] = "#CharacterPosition";
    fields["trainingObjectNode"] = "#TrainingObject";
    fields["cameraNode"] = "#Camera";
    fields["animationController"] = "#TrainingObject";
    return Json::Members{{component, std::move(fields)}};
}

/// The running machine: its deck follows the monster, and its stripes roll at the pace of the mount type.
Json Treadmill() {
    Json object =
        BaseFields("FarmTrainingObjectHp", Json::Members{{"offsetPosFromCharacter", Json::Elements{0, 0, 0}}});
    object["/CharacterPosition"] = Json::Members{{"position", Json::Elements{0, 0.29f, 0}}};
    object["/TrainingObject"] = Json::Members{
        {"/Deck", "./Deck"},
        {"/Stripes", "./Stripes"},
        {"SimpleAnimationController",
         Json::Members{{"entries", Json::Elements{Entry("idle", "belt_idle"), Entry("strike", "belt_fast"),
                                                  Entry("power", "belt_slow"), Entry("wide", "belt_fast"),
                                                  Entry("heavymagic", "belt_slow")}}}}};
    object["/Camera"] = CameraNode({4.2f, 2.6f, 6.2f}, {0, 1.0f, 0});
    return object;
}

Json Belt(float seconds) {
    return Clip({{"Stripes", {0, seconds}, {{0, 0, 0.6f}, {0, 0, 0}}, {}}}, true);
}

/// The attack target stands before the monster; its hit area is the straw face.
Json Target() {
    Json object =
        BaseFields("FarmTrainingObjectAtk", Json::Members{{"routineWaitTime", 0.8f},
                                                          {"hitEffectName", "ef_farm_training_hit"},
                                                          {"hitEffectOffset", Json::Elements{0, 1.6f, 2.9f}}});
    object["/CharacterPosition"] = Json::Members{};
    object["/TrainingObject"] = Json::Members{
        {"position", Json::Elements{0, 0, 3.2f}},
        {"rotation", Json::Elements{0, 180, 0}},
        {"/Base", "./Base"},
        {"/Post", Json::Members{{"/Target", "./Target"}}},
        {"/HitArea",
         Json::Members{{"position", Json::Elements{0, 1.5f, 0}},
                       {"BoxCollider", Json::Members{{"size", Json::Elements{1.6f, 2.4f, 1.2f}}, {"isTrigger", true}}},
                       {"FarmTrainingObjectAtkHitArea", Json::Members{}}}},
        {"SimpleAnimationController",
         Json::Members{{"entries", Json::Elements{Entry("idle", "target_idle"), Entry("reaction", "target_hit")}}}}};
    object["/Camera"] = CameraNode({4.6f, 2.8f, 5.6f}, {0, 1.1f, 1.6f});
    return object;
}

/// A guard rig for the monster to hold its ground against, in the colour of the defence it trains.
Json Rig(const std::string& colour) {
    Json object = BaseFields("FarmTrainingObjectDef", Json::Members{});
    object["/CharacterPosition"] = Json::Members{};
    object["/TrainingObject"] = Json::Members{
        {"position", Json::Elements{0, 0, 2.2f}},
        {"/Frame", "./Frame" + colour},
        {"/Pivot", Json::Members{{"position", Json::Elements{0, 2.6f, 0}}, {"/Arm", "./Arm" + colour}}},
        {"SimpleAnimationController", Json::Members{{"entries", Json::Elements{Entry("play", "rig_swing")}}}}};
    object["/Camera"] = CameraNode({4.8f, 2.9f, 6.0f}, {0, 1.2f, 1.2f});
    return object;
}

/// The meditation seat: the monster sits on the cushion between two glowing lanterns.
Json Seat() {
    Json object = BaseFields("FarmTrainingObjectSp", Json::Members{});
    object["/CharacterPosition"] = Json::Members{{"position", Json::Elements{0, 0.33f, 0}}};
    object["/TrainingObject"] = Json::Members{
        {"/Seat", "./Seat"},
        {"/LanternL", Json::Members{{"position", Json::Elements{-1.9f, 1.35f, 0.6f}}, {"/Glow", "./Lantern"}}},
        {"/LanternR", Json::Members{{"position", Json::Elements{1.9f, 1.35f, 0.6f}}, {"/Glow", "./Lantern"}}},
        {"SimpleAnimationController", Json::Members{{"entries", Json::Elements{Entry("play", "seat_glow")}}}}};
    object["/Camera"] = CameraNode({4.2f, 2.7f, 6.0f}, {0, 1.0f, 0});
    return object;
}

const ContentGenerator generator([](SourceFiles& files) {
    const std::string folder = FOLDER;
    files.Add(folder + "Deck.glb", BuildTreadmillDeck());
    files.Add(folder + "Stripes.glb", BuildTreadmillStripes());
    files.Add(folder + "Target.glb", BuildTarget());
    files.Add(folder + "Base.glb", BuildTargetBase());
    files.Add(folder + "FrameRed.glb", BuildRigFrame(RED));
    files.Add(folder + "ArmRed.glb", BuildRigArm(RED));
    files.Add(folder + "FrameBlue.glb", BuildRigFrame(BLUE));
    files.Add(folder + "ArmBlue.glb", BuildRigArm(BLUE));
    files.Add(folder + "Seat.glb", BuildSeat());
    files.Add(folder + "Lantern.glb", BuildLantern());

    files.AddJson(folder + "belt_idle.json", Clip({{"Stripes", {0, 1}, {{0, 0, 0}, {0, 0, 0}}, {}}}, true));
    files.AddJson(folder + "belt_fast.json", Belt(0.35f));
    files.AddJson(folder + "belt_slow.json", Belt(0.6f));
    files.AddJson(folder + "target_idle.json",
                  Clip({{"Post", {0, 1, 2}, {}, {{0, 0, -2}, {0, 0, 2}, {0, 0, -2}}}}, true));
    files.AddJson(folder + "target_hit.json",
                  Clip({{"Post", {0, 0.12f, 0.6f}, {}, {{0, 0, 0}, {-28, 0, 0}, {0, 0, 0}}}}, false));
    files.AddJson(folder + "rig_swing.json",
                  Clip({{"Pivot", {0, 1, 2}, {}, {{0, 0, -55}, {0, 0, 55}, {0, 0, -55}}}}, true));
    files.AddJson(folder + "seat_glow.json",
                  Clip({{"LanternL/Glow", {0, 1.5f, 3}, {{0, 0, 0}, {0, 0.15f, 0}, {0, 0, 0}}, {}},
                        {"LanternR/Glow", {0, 1.5f, 3}, {{0, 0.15f, 0}, {0, 0, 0}, {0, 0.15f, 0}}, {}}},
                       true));

    files.AddJson(folder + "tw102_00001.prefab.json", Treadmill());
    files.AddJson(folder + "tw102_00002.prefab.json", Target());
    files.AddJson(folder + "tw102_00003.prefab.json", Rig("Red"));
    files.AddJson(folder + "tw102_00004.prefab.json", Seat());
    files.AddJson(folder + "tw102_00005.prefab.json", Rig("Blue"));
});

} // namespace
} // namespace ContentBuilder::Farm
