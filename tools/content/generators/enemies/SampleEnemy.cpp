/*
 * Sculpts two monsters on one skeleton, animates it and writes models, clips and JSON lists as
 * source files. Sculpt functions build a mesh whose joints name bones by enum value, while pose
 * functions turn a clip's phase, from 0 to 1, into a `Pose` that `AddClip` has sampled. The lambda
 * at the end ties the files together: a sequence picks its motion by index in the motion list, and
 * a motion picks its clip by name in the GLB. An order or name changed on one side must change on
 * the other too.
 */
#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "content/generators/modelling/Skeletons.h"
#include "content/generators/sequences/SequenceLists.h"

#include "engine/core/format/Format.h"

// The sample enemy, a thornback: a stocky boar about 1.3 high with a ridge of bone spikes, facing +z, with the clips,
// motion lists and sequence lists that the enemy recipe looks up by its model, motion and sequence ids.
namespace ContentBuilder {
namespace {

// Serves as model id and as enemy id, padded differently: m_0000101 for the model, en_000101 for
// the motion and sequence lists.
constexpr int SAMPLE_ENEMY_ID = 101;
/// The mount-monster enemy of the samples: the strider, which moves on the thornback's skeleton and motions.
constexpr int STRIDER_MODEL_ID = 102;
/// The attack of the sample companion's skill, whose sequence is named for it.
constexpr int SAMPLE_SKILL_ATTACK_ID = 20000001;

// Each left bone is followed by its right twin.
// clang-format off
enum Bone {
    // The values index `SKELETON` and `Pose::angles`, so the rows of `SKELETON` must keep this
    // order. Code that handles both sides adds 0 or 1 to a left bone, which holds only while each
    // right twin comes directly after it.
    Root, Height, Hips, Chest, Neck, Head, Jaw,
    FrontL, FrontR, FrontShinL, FrontShinR, BackL, BackR, BackShinL, BackShinR, State00, BONE_COUNT
};
// clang-format on

constexpr std::array<BoneSpec, BONE_COUNT> SKELETON{{
    {"Root", GlbWriter::NO_PARENT, {}},
    {"c_height", Root, {0, 0.9f, 0}},
    {"Hips", Root, {0, 0.72f, -0.42f}},
    {"Chest", Hips, {0, 0.78f, 0.2f}},
    {"Neck", Chest, {0, 0.82f, 0.5f}},
    {"Head", Neck, {0, 0.78f, 0.72f}},
    {"Jaw", Head, {0, 0.62f, 0.86f}},
    {"FrontL", Chest, {-0.26f, 0.6f, 0.34f}},
    {"FrontR", Chest, {0.26f, 0.6f, 0.34f}},
    {"FrontShinL", FrontL, {-0.27f, 0.3f, 0.36f}},
    {"FrontShinR", FrontR, {0.27f, 0.3f, 0.36f}},
    {"BackL", Hips, {-0.26f, 0.62f, -0.5f}},
    {"BackR", Hips, {0.26f, 0.62f, -0.5f}},
    {"BackShinL", BackL, {-0.27f, 0.3f, -0.52f}},
    {"BackShinR", BackR, {0.27f, 0.3f, -0.52f}},
    // Where the status window stands, over the spikes.
    {"c_state_00", Height, {0, 2.4f, 0}},
}};

constexpr Color HIDE = Rgb(0x4E6B3A);
// Also the strider's underside and muzzle.
constexpr Color BELLY = Rgb(0x9DB07A);
constexpr Color SPIKE = Rgb(0xF2E6C8);
constexpr Color TUSK = Rgb(0xFFB347);
// Also the colour of the strider's eyes.
constexpr Color HOOF = Rgb(0x2E2A24);
constexpr Color EYE = Rgb(0xFF4B3E);

// A joint at the bone's rest position, bound to that bone. The positions in `SKELETON` are used as
// they stand beside absolute coordinates, so they are in the model's space and not relative to the
// parent. `at` throws for an index past the last bone.
Sculpture::Joint At(int bone, float radius, Color color) {
    return {SKELETON.at(bone).position, radius, color, bone};
}

void SculptBody(Sculpture& body) {
    // The middle joint has no bone of its own position: it fills out the trunk between hips and
    // chest and follows the hips.
    body.AddLimb({At(Hips, 0.36f, HIDE), {{0, 0.76f, -0.1f}, 0.4f, HIDE, Hips}, At(Chest, 0.4f, HIDE)});
    body.AddBlob({0, 0.6f, -0.05f}, {0.6f, 0.4f, 0.9f}, BELLY, Hips);
    body.AddLimb({At(Chest, 0.34f, HIDE), At(Neck, 0.3f, HIDE), At(Head, 0.27f, HIDE)});
    body.AddBlob({0, 0.74f, 0.9f}, {0.36f, 0.3f, 0.34f}, HIDE, Head);
    body.AddBlob({0, 0.72f, 1.06f}, {0.2f, 0.16f, 0.08f}, BELLY, Head);
    body.AddLimb({At(Jaw, 0.12f, BELLY), {{0, 0.58f, 0.98f}, 0.08f, BELLY, Jaw}});
    // The ridge of spikes, from the brow down the back.
    for (int i = 0; i < 7; ++i) {
        // Runs from 0 at the brow to 1 at the rump in steps of a sixth; the divisor is one less
        // than the number of spikes.
        const float t = static_cast<float>(i) / 6;
        // Each spike follows the bone beneath it: t 0 and 0.17 go to the head, 0.33 and 0.5 to the
        // chest, and the last three to the hips.
        const int bone = t < 0.3f ? Head : t < 0.6f ? Chest : Hips;
        // The sine arches the ridge and the last term lowers it toward the rear: the base is at y
        // 1.02 for t 0, 1.11 for t 0.5 and 0.92 for t 1.
        const Vector3 base = {0, 1.02f + 0.14f * std::sin(t * Math::PI) - 0.1f * t, 0.78f - 1.3f * t};
        // Both ends of a spike share one bone, so it stays rigid. The tip is 0.32 above the base
        // and 0.12 further back.
        body.AddLimb({{base, 0.09f, SPIKE, bone}, {base + Vector3{0, 0.32f, -0.12f}, 0.01f, SPIKE, bone}});
    }
}

/// `twin` is 0 for the left side and 1 for the right.
void SculptSide(Sculpture& body, int twin) {
    // Left is negative x, as in the rest positions of the L bones.
    const float side = twin == 0 ? -1 : 1;
    const auto at = [&](float x, float y, float z) { return Vector3(x * side, y, z); };
    // Bound to the jaw, so the tusks move with it when it opens.
    body.AddLimb({{at(0.14f, 0.64f, 1.0f), 0.045f, TUSK, Jaw}, {at(0.24f, 0.86f, 1.08f), 0.01f, TUSK, Jaw}});
    body.AddBlob(at(0.13f, 0.84f, 0.98f), {0.07f, 0.06f, 0.04f}, EYE, Head);
    // The left bones stand for both sides here; adding `twin` picks the right ones.
    for (const auto [upper, lower] : {std::pair{FrontL, FrontShinL}, std::pair{BackL, BackShinL}}) {
        // The hoof has no bone and goes with the shin. With the shin joint at y 0.3, its centre is
        // at 0.04.
        body.AddLimb({At(upper + twin, 0.16f, HIDE),
                      At(lower + twin, 0.11f, HIDE),
                      {SKELETON.at(lower + twin).position - Vector3{0, 0.26f, 0}, 0.1f, HOOF, lower + twin}});
    }
}

constexpr Color STRIDER_COAT = Rgb(0x7A8FB0);
constexpr Color STRIDER_MANE = Rgb(0x2F3B55);
constexpr Color STRIDER_SPOT = Rgb(0xE8EEF6);

/// A lighter, long-necked grazer: no spikes, a mane down the neck, spots on the flanks and a tail.
void SculptStrider(Sculpture& body) {
    body.AddLimb(
        {At(Hips, 0.3f, STRIDER_COAT), {{0, 0.78f, -0.1f}, 0.32f, STRIDER_COAT, Hips}, At(Chest, 0.33f, STRIDER_COAT)});
    body.AddBlob({0, 0.64f, -0.05f}, {0.46f, 0.3f, 0.8f}, BELLY, Hips);
    // The neck and head rise above the joints they are bound to: the head is sculpted at y 1.22,
    // but its bone rests at 0.78. A head rotation therefore also shifts the strider's head, more
    // than it does the thornback's.
    body.AddLimb({At(Chest, 0.26f, STRIDER_COAT),
                  {{0, 1.05f, 0.62f}, 0.18f, STRIDER_COAT, Neck},
                  {{0, 1.22f, 0.78f}, 0.16f, STRIDER_COAT, Head}});
    body.AddBlob({0, 1.22f, 0.94f}, {0.2f, 0.17f, 0.3f}, STRIDER_COAT, Head);
    body.AddBlob({0, 1.18f, 1.12f}, {0.12f, 0.1f, 0.08f}, BELLY, Head);
    // The mane runs from a neck joint to a head joint, so it bends along with the neck.
    body.AddLimb({{{0, 1.2f, 0.5f}, 0.06f, STRIDER_MANE, Neck}, {{0, 1.4f, 0.74f}, 0.05f, STRIDER_MANE, Head}});
    body.AddLimb({{{0, 0.86f, -0.72f}, 0.07f, STRIDER_MANE, Hips}, {{0, 0.5f, -1.0f}, 0.03f, STRIDER_MANE, Hips}});
    for (const float side : {-1.0f, 1.0f}) {
        body.AddBlob({0.25f * side, 0.82f, -0.25f}, {0.1f, 0.1f, 0.12f}, STRIDER_SPOT, Hips);
        body.AddBlob({0.27f * side, 0.78f, 0.15f}, {0.08f, 0.08f, 0.1f}, STRIDER_SPOT, Chest);
        body.AddBlob({0.1f * side, 1.3f, 0.96f}, {0.05f, 0.05f, 0.03f}, HOOF, Head);
        body.AddLimb({{{0.08f * side, 1.36f, 0.86f}, 0.04f, STRIDER_COAT, Head},
                      {{0.14f * side, 1.52f, 0.8f}, 0.01f, STRIDER_MANE, Head}});
    }
    // The same legs as the thornback's, only thinner. They must stay on the same bones for the
    // shared clips to move them.
    for (int twin = 0; twin < 2; ++twin)
        for (const auto [upper, lower] : {std::pair{FrontL, FrontShinL}, std::pair{BackL, BackShinL}})
            body.AddLimb({At(upper + twin, 0.12f, STRIDER_COAT),
                          At(lower + twin, 0.08f, STRIDER_COAT),
                          {SKELETON.at(lower + twin).position - Vector3{0, 0.28f, 0}, 0.07f, HOOF, lower + twin}});
}

// One moment of a motion. Angles are in degrees and indexed by `Bone`; `travel` and `turn` move
// the whole monster, while `hipsOffset` shifts the body without moving its place. Motions set only
// what they move and count on the rest starting at zero.
struct Pose {
    std::array<Vector3, BONE_COUNT> angles;
    Vector3 travel;
    float turn = 0;
    Vector3 hipsOffset;
};

// One full sine per unit of phase, so a whole multiple of the phase gives the same value at 0 and
// 1 and a looping clip closes without a jump.
float Wave(float phase) {
    return std::sin(2 * Math::PI * phase);
}

// Rises smoothly from 0 at `from` to 1 at `peak` and falls back to 0 at `to`. Whichever slope is
// lower at that phase decides: for 0.4, 0.5, 0.6 at phase 0.45 the rise is at 0.5 and the fall at
// 1.5, so the result is 0.5. `peak` must differ from both ends, or a slope has no width to divide
// by.
float Swell(float phase, float from, float peak, float to) {
    return Math::SmoothStep(0, 1, std::min(Math::InverseLerp(from, peak, phase), Math::InverseLerp(to, peak, phase)));
}

/// Legs swinging in a trot; `stride` in degrees.
void Trot(Pose& pose, float phase, float stride) {
    for (const int twin : {0, 1}) {
        // The right legs run half a cycle behind the left.
        const float step = phase + 0.5f * twin;
        // Front and back legs of one side swing opposite ways, which with the half-cycle shift
        // pairs the diagonals. At phase 0.25 and stride 22, front left and back right are at -22,
        // the other two at 22.
        pose.angles[FrontL + twin].x = -stride * Wave(step);
        // Cut off at zero, so the shin bends one way only: while the angle of its upper leg is
        // falling. It is straight as the leg swings back. The back legs swing with the opposite
        // sign, hence their shift of -0.25 instead of 0.25.
        pose.angles[FrontShinL + twin].x = stride * 0.8f * std::max(Wave(step + 0.25f), 0.0f);
        pose.angles[BackL + twin].x = stride * Wave(step);
        pose.angles[BackShinL + twin].x = stride * 0.8f * std::max(Wave(step - 0.25f), 0.0f);
    }
}

Pose Idle(float phase) {
    Pose pose;
    // Two breaths per loop, while the head sways once.
    pose.hipsOffset.y = 0.015f * Wave(2 * phase);
    pose.angles[Head] = {4 * Wave(phase), 10 * Wave(phase + 0.3f), 0};
    // The jaw opens briefly in the middle of the loop, by 6 degrees at phase 0.5, and is shut at
    // both ends so the loop closes.
    pose.angles[Jaw].x = 6 * Swell(phase, 0.4f, 0.5f, 0.6f);
    return pose;
}

Pose Walk(float phase) {
    Pose pose;
    // Linear, so the pace is even across the loop's seam. The clip lasts 1 second, which makes 1.4
    // units a second.
    pose.travel.z = 1.4f * phase;
    pose.hipsOffset.y = 0.02f * Wave(2 * phase);
    pose.angles[Head].x = 3 * Wave(2 * phase);
    Trot(pose, phase, 22);
    return pose;
}

Pose Run(float phase) {
    Pose pose;
    // Over the clip's 0.6 seconds this is 6 units a second. Changing the distance or the length
    // alone changes the speed.
    pose.travel.z = 3.6f * phase;
    // The constant lifts the bounce, which goes from -0.02 to 0.12.
    pose.hipsOffset.y = 0.05f + 0.07f * Wave(2 * phase);
    pose.angles[Hips].x = 6 * Wave(2 * phase);
    pose.angles[Head].x = 12;
    Trot(pose, phase, 42);
    return pose;
}

Pose Turn(float phase, float side) {
    Pose pose;
    // Ends at a quarter turn, negative for left and positive for right. The upper legs make one
    // whole cycle meanwhile and are back at zero when it ends.
    pose.turn = 90 * side * Math::SmoothStep(0, 1, phase);
    Trot(pose, phase, 18);
    return pose;
}

Pose TurnLeft(float phase) {
    return Turn(phase, -1);
}

Pose TurnRight(float phase) {
    return Turn(phase, 1);
}

Pose Attack(float phase) {
    // The crouch fades by 0.42 while the charge already grows from 0.35, so the two poses blend
    // instead of passing through a stop.
    const float windUp = Swell(phase, 0, 0.3f, 0.42f);
    const float charge = Swell(phase, 0.35f, 0.55f, 0.85f);
    Pose pose;
    // The step forward goes with the charge and is kept: at phase 1 the pose is back at rest, but
    // one unit ahead.
    pose.travel.z = 1.0f * Math::SmoothStep(0.35f, 0.6f, phase);
    // Drawn down and back in the wind-up, then lifted in the charge.
    pose.hipsOffset = {0, -0.08f * windUp + 0.08f * charge, -0.12f * windUp};
    pose.angles[Neck].x = 22 * windUp + 30 * charge;
    pose.angles[Head].x = -14 * windUp + 18 * charge;
    pose.angles[Jaw].x = 20 * charge;
    for (const int twin : {0, 1}) {
        pose.angles[FrontL + twin].x = -25 * windUp + 30 * charge;
        pose.angles[BackL + twin].x = 20 * windUp - 30 * charge;
    }
    return pose;
}

Pose Dead(float phase) {
    // The fall is complete at 0.7 of the clip, and the body lies still for the remainder.
    const float fall = Math::SmoothStep(0, 0.7f, phase);
    Pose pose;
    pose.hipsOffset.y = -0.35f * fall;
    // Rolls the body nearly flat on its side, while the drop of the hips brings it to the ground.
    pose.angles[Hips].z = 80 * fall;
    pose.angles[Neck].x = 25 * fall;
    for (const int twin : {0, 1}) {
        pose.angles[FrontL + twin].x = -30 * fall;
        pose.angles[BackL + twin].x = 30 * fall;
    }
    return pose;
}

Pose DeadLoop(float /*phase*/) {
    // The last pose of `Dead`, held. The unused phase is there because `AddClip` takes functions
    // of that signature.
    return Dead(1);
}

/// Knocked down: it lies as it died, and gets back up the way it fell.
Pose Land(float /*phase*/) {
    return Dead(1);
}

Pose Rise(float phase) {
    // Played backwards, the still end of `Dead` comes first: it lies until phase 0.3 and stands at
    // rest at phase 1, since `Dead(0)` leaves every angle and offset at zero.
    return Dead(1 - phase);
}

Pose Dodge(float phase) {
    // The hop and the backward travel both end at 0.8, so it does not slide after landing.
    const float hop = Swell(phase, 0, 0.4f, 0.8f);
    Pose pose;
    pose.travel = {0, 0, -2.2f * Math::SmoothStep(0, 0.8f, phase)};
    pose.hipsOffset.y = 0.45f * hop;
    pose.angles[Hips].x = -12 * hop;
    for (const int twin : {0, 1}) {
        pose.angles[FrontL + twin].x = -35 * hop;
        pose.angles[BackL + twin].x = 35 * hop;
    }
    return pose;
}

// Takes a plain function pointer, so a motion can be a function or a lambda without captures, with
// all its variation coming from the phase.
void AddClip(GlbWriter& model, GlbWriter::Clip clip, float seconds, Pose (*motion)(float)) {
    AddSampledClip(model, std::move(clip), seconds, motion, Root, Hips, &Pose::hipsOffset);
}

// Every model gets the full `SKELETON`, whatever `sculpt` draws. That is what lets one set of
// clips drive both monsters, so a sculpt function may bind only to bones of `Bone`.
std::vector<std::uint8_t> BuildModel(void (*sculpt)(Sculpture&)) {
    GlbWriter model;
    const std::vector<int> bones = AddSkeleton(model, SKELETON);
    Sculpture body;
    sculpt(body);
    model.AddMesh("Body", body.mesh, {.name = "Hide", .shader = "Toon"}, bones);
    return model.Finish();
}

void SculptThornback(Sculpture& body) {
    SculptBody(body);
    SculptSide(body, 0);
    SculptSide(body, 1);
}

void AddModel(SourceFiles& files, int modelId, void (*sculpt)(Sculpture&)) {
    const std::string model = Format("m_{0:D7}", modelId);
    const std::string modelFolder = "bundles/character/monster/model/" + model + ".bundle/";
    files.Add(modelFolder + model + "_body.glb", BuildModel(sculpt));
    // The same size is written for each model, the taller strider included.
    const Json setting = Json::Members{{"height", 1.3f}, {"radius", 0.6f}, {"offset", 0}};
    // The template names the GLB added above without its extension, so the two names must change
    // together.
    files.AddJson(modelFolder + model + ".json",
                  Json::Members{{"template", "./" + model + "_body"}, {"MonsterModelSetting", setting}});
}

std::vector<std::uint8_t> BuildClips(bool attacks) {
    GlbWriter model;
    AddSkeleton(model, SKELETON);
    // The attack goes into a file of its own, where it is the only clip. The skeleton is written
    // again in either case, as the clips move its nodes.
    if (attacks) {
        AddClip(model, {.name = "Attack", .rootMotion = "Root"}, 1.1f, &Attack);
        return model.Finish();
    }
    // Clips whose pose sets `travel` or `turn` name Root for root motion; the others stay in
    // place. A motion that starts to travel needs the same setting here.
    AddClip(model, {.name = "Idle", .loop = true}, 3, &Idle);
    AddClip(model, {.name = "WalkForward", .loop = true, .rootMotion = "Root"}, 1, &Walk);
    AddClip(model, {.name = "Run", .loop = true, .rootMotion = "Root"}, 0.6f, &Run);
    AddClip(model, {.name = "TurnLeft", .rootMotion = "Root"}, 0.5f, &TurnLeft);
    AddClip(model, {.name = "TurnRight", .rootMotion = "Root"}, 0.5f, &TurnRight);
    AddClip(model, {.name = "Dead"}, 1.2f, &Dead);
    AddClip(model, {.name = "DeadLoop", .loop = true}, 1, &DeadLoop);
    AddClip(model, {.name = "Dodge", .rootMotion = "Root"}, 0.6f, &Dodge);
    AddClip(model, {.name = "Land"}, 0.3f, &Land);
    AddClip(model, {.name = "Rise"}, 1, &Rise);
    return model.Finish();
}

// The order of `clips` gives the indices that the sequences use, and the first one becomes the
// default, so the list must not be empty. With the file thornback_clips, the pair idle and Idle
// yields the clip ./thornback_clips#Idle.
Json MotionList(const std::string& file, const std::vector<std::pair<std::string, std::string>>& clips) {
    Json::Elements list;
    for (const auto& [name, clip] : clips) {
        list.push_back(Json::Members{{"name", name}, {"clip", "./" + file + "#" + clip}});
    }
    return Json::Members{
        {"type", "AnimationSetList"}, {"defaultName", clips.front().first}, {"animationSetList", list}};
}

/// Action names with the index of their clip in the motion list, and their events.
Json SequenceList(const std::vector<std::pair<std::string, SequenceLists::Sequence>>& actions) {
    std::vector<SequenceLists::Set> sets;
    for (const auto& [action, sequence] : actions)
        sets.push_back({action, {sequence}});
    return SequenceLists::Build(sets);
}

SequenceLists::Sequence Plain(int clip) {
    return {clip, -1, {}};
}

/// A motion that turns the thornback toward its target while it plays, so that running, walking or turning brings it
/// there whatever way it faced before.
SequenceLists::Sequence TowardTarget(int clip) {
    return {clip, -1, {SequenceLists::Whole("LookToTargetEvent")}};
}

// The constructor receives this lambda during static initialisation, so nothing here calls it by
// name.
const ContentGenerator generator([](SourceFiles& files) {
    AddModel(files, SAMPLE_ENEMY_ID, &SculptThornback);
    // Adds the strider's model alone; the motions and sequences below carry the thornback's id.
    AddModel(files, STRIDER_MODEL_ID, &SculptStrider);

    // The common motions: 0 idle, 1 walk, 2 run, 3 and 4 turns, 5 dead, 6 dead loop, 7 dodge, 8 landing on its side,
    // 9 getting up.
    const std::string motions = Format("en_{0:D6}_motion_list", SAMPLE_ENEMY_ID);
    const std::string motionFolder = "bundles/character/enemy/animation/" + motions + ".bundle/";
    files.Add(motionFolder + "thornback_clips.glb", BuildClips(false));
    // The sequences below refer to these entries by position, so a new motion belongs at the end.
    files.AddJson(motionFolder + motions + ".json", MotionList("thornback_clips", {{"idle", "Idle"},
                                                                                   {"walk_f", "WalkForward"},
                                                                                   {"run_f", "Run"},
                                                                                   {"turn_l", "TurnLeft"},
                                                                                   {"turn_r", "TurnRight"},
                                                                                   {"dead", "Dead"},
                                                                                   {"dead_lp", "DeadLoop"},
                                                                                   {"dodge", "Dodge"},
                                                                                   {"land", "Land"},
                                                                                   {"rise", "Rise"}}));
    // Knocked down, it tumbles until it lands, lies until its down ends and rises: each by the follow-up of the one
    // before.
    const SequenceLists::Sequence tumble{6, -1, {SequenceLists::Whole("LoopEndAtGroundEvent")}};
    // Several actions share a motion: the dead loop, index 6, serves for lying dead, for tumbling
    // and for lying knocked down, and differs only in its events.
    files.AddJson(Format("bundles/character/enemy/sequence/en_{0:D6}_seq_list.json", SAMPLE_ENEMY_ID),
                  SequenceList({{"idle_001", Plain(0)},
                                {"idle_normal_001", Plain(0)},
                                {"walk_f", TowardTarget(1)},
                                {"run_f", TowardTarget(2)},
                                {"run_f_normal", TowardTarget(2)},
                                {"turn_l", TowardTarget(3)},
                                {"turn_r", TowardTarget(4)},
                                {"dead", Plain(5)},
                                {"dead_lp", Plain(6)},
                                {"dodge", TowardTarget(7)},
                                {"faceup_fall_lp", tumble},
                                {"faceup_fall_ed", Plain(8)},
                                {"faceup", Plain(6)},
                                {"faceup_rise", Plain(9)}}));

    // The attack list: attack 1 is a charge.
    const std::string attacks = Format("en_{0:D6}_motion_list", SAMPLE_ENEMY_ID);
    // The file names repeat those of the common motions; only the folder keeps the bundles apart.
    const std::string attackFolder = "bundles/character/enemy/attack/" + attacks + ".bundle/";
    files.Add(attackFolder + "thornback_attacks.glb", BuildClips(true));
    files.AddJson(attackFolder + attacks + ".json", MotionList("thornback_attacks", {{"attack", "Attack"}}));
    // The charge strikes with a sphere ahead of the thornback for the middle of the run.
    const Json hit = Json::Members{{"type", "SphereHitEvent"},
                                   {"beginTime", 0.45f},
                                   {"endTime", 0.7f},
                                   {"attackActionIndex", 1},
                                   {"position", Json::Elements{0, 0.8f, 1.6f}},
                                   {"radius", 1.3f},
                                   {"damageReactionType", "ShrinkSmall"},
                                   {"actionKnockbackValueId", 2},
                                   {"actionHitStopValueId", 2}};
    // Winding up, it turns toward its target, a little each frame.
    const Json aim = Json::Members{{"type", "AngleLimitEvent"}, {"beginTime", 0},  {"endTime", 0.45f},
                                   {"angleFrame", 2},           {"angleLeft", 20}, {"angleRight", 20}};
    // The names with # refer to keys of the JSON that contains the sequence, so each list using
    // `charge` must define both events. The aim ends at 0.45, just as the hit begins, and the hit
    // ends at 0.7, so one order suits both lists.
    const Json charge = Json::Members{{"animationClipId", 0},
                                      {"subAnimationClipId", -1},
                                      {"eventList", Json::Elements{"#charge_aim", "#charge_hit"}},
                                      {"endTimeSortedEventList", Json::Elements{"#charge_aim", "#charge_hit"}}};
    // The enemy's charge also carries the capsule of its attack data, which takes its attack action from the enemy
    // action of attack 1.
    const Json capsule = Json::Members{
        {"type", "AnimationCapsuleHitEvent"}, {"beginTime", 0.45f}, {"endTime", 0.7f}, {"attackActionIndex", 1}};
    // The capsule ends at 0.7 together with the hit, so placing it last keeps the list sorted by
    // end time.
    const Json::Elements enemyChargeEvents{"#charge_aim", "#charge_hit", "#charge_capsule"};
    // The skill list further down uses `charge` without the capsule and does not define that
    // event, so only this one gets the longer lists.
    Json enemyCharge = charge;
    enemyCharge["eventList"] = enemyChargeEvents;
    enemyCharge["endTimeSortedEventList"] = enemyChargeEvents;
    files.AddJson(Format("bundles/character/enemy/attack/en_{0:D6}_seq_list.json", SAMPLE_ENEMY_ID),
                  Json::Members{{"type", "SequenceSetList"},
                                {"#charge_aim", aim},
                                {"#charge_hit", hit},
                                {"#charge_capsule", capsule},
                                {"sequenceSetList",
                                 Json::Elements{Json::Members{{"actionName", "attack_001"},
                                                              {"sequenceList", Json::Elements{enemyCharge}}}}}});

    // As a companion monster, the thornback's one skill is the same charge, struck for its owner.
    const std::string skills = Format("en_{0:D6}_motion_list", SAMPLE_ENEMY_ID);
    const std::string skillFolder = "bundles/character/enemy/optionskill/" + skills + ".bundle/";
    files.Add(skillFolder + "thornback_attacks.glb", BuildClips(true));
    files.AddJson(skillFolder + skills + ".json", MotionList("thornback_attacks", {{"attack", "Attack"}}));
    // The action name carries the attack's id, op_skill_20000001, where the enemy's own attack is
    // named attack_001.
    files.AddJson(
        Format("bundles/character/enemy/optionskill/en_{0:D6}_seq_list.json", SAMPLE_ENEMY_ID),
        Json::Members{{"type", "SequenceSetList"},
                      {"#charge_aim", aim},
                      {"#charge_hit", hit},
                      {"sequenceSetList",
                       Json::Elements{Json::Members{{"actionName", Format("op_skill_{0:D8}", SAMPLE_SKILL_ATTACK_ID)},
                                                    {"sequenceList", Json::Elements{charge}}}}}});
});

} // namespace
} // namespace ContentBuilder
