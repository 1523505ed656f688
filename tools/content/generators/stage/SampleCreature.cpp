/*
 * Sculpts a body from limbs and blobs bound to bones, then packs it with a skeleton and three
 * motions into one GLB. The Bone numbers tie the parts together: they pick rest positions for the
 * sculpture, bind its joints and index the angles of a Pose. Each motion is a plain function from
 * a phase, meant to run from 0 to 1, to a Pose, and AddClip hands it on to be sampled over the
 * clip's seconds.
 */
#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "content/generators/modelling/Skeletons.h"

// A horned fox about 1.7 high that faces +z, with the clips Idle, Run and Attack.
namespace ContentBuilder {
namespace {

// Each left bone is followed by its right twin.
// clang-format off
enum Bone {
    // SKELETON's rows must keep this order, since At looks positions up by these numbers. The tail
    // bones must stay consecutive too: Idle and Run multiply their numbers into a phase lag, so
    // each tail bone trails the one before it.
    Root, Hips, Chest, Neck, Head, Jaw, Tail1, Tail2, Tail3, EarL, EarR,
    ArmL, ArmR, ForearmL, ForearmR, ThighL, ThighR, ShinL, ShinR, BONE_COUNT
};
// clang-format on

constexpr std::array<BoneSpec, BONE_COUNT> SKELETON{{
    {"Root", GlbWriter::NO_PARENT, {}},        {"Hips", Root, {0, 0.72f, -0.38f}},
    {"Chest", Hips, {0, 0.76f, 0.22f}},        {"Neck", Chest, {0, 0.98f, 0.42f}},
    {"Head", Neck, {0, 1.26f, 0.55f}},         {"Jaw", Head, {0, 1.17f, 0.7f}},
    {"Tail1", Hips, {0, 0.82f, -0.6f}},        {"Tail2", Tail1, {0, 1.02f, -0.98f}},
    {"Tail3", Tail2, {0, 1.42f, -1.14f}},      {"EarL", Head, {-0.2f, 1.46f, 0.52f}},
    {"EarR", Head, {0.2f, 1.46f, 0.52f}},      {"ArmL", Chest, {-0.19f, 0.68f, 0.28f}},
    {"ArmR", Chest, {0.19f, 0.68f, 0.28f}},    {"ForearmL", ArmL, {-0.19f, 0.36f, 0.27f}},
    {"ForearmR", ArmR, {0.19f, 0.36f, 0.27f}}, {"ThighL", Hips, {-0.19f, 0.66f, -0.38f}},
    {"ThighR", Hips, {0.19f, 0.66f, -0.38f}},  {"ShinL", ThighL, {-0.21f, 0.33f, -0.48f}},
    {"ShinR", ThighR, {0.21f, 0.33f, -0.48f}},
}};

constexpr Color FUR = Rgb(0xF08A3C);
constexpr Color CREAM = Rgb(0xFFF1DA);
constexpr Color SOCKS = Rgb(0x5A3550);
constexpr Color HORN = Rgb(0x7FE8E0);
constexpr Color INK = Rgb(0x241A2E);

// One loop of Run covers the stride, so the speed is 3 / 0.6 = 5 units a second; changing either
// value alone changes that speed.
constexpr float RUN_SECONDS = 0.6f;
constexpr float RUN_STRIDE = 3;

// Places a joint at its bone's rest position, so the skin bends about the same point as the bone.
Sculpture::Joint At(int bone, float radius, Color color) {
    return {SKELETON.at(bone).position, radius, color, bone};
}

void SculptTrunk(Sculpture& body) {
    body.AddLimb({At(Hips, 0.28f, FUR), {{0, 0.73f, -0.08f}, 0.27f, FUR, Hips}, At(Chest, 0.31f, FUR)});
    body.AddLimb({At(Chest, 0.25f, FUR), At(Neck, 0.21f, FUR), At(Head, 0.18f, FUR)});
    body.AddBlob({0, 0.86f, 0.46f}, {0.52f, 0.58f, 0.42f}, CREAM, Chest);
    body.AddLimb({{{0, 0.76f, 0.52f}, 0.15f, CREAM, Chest}, {{0, 0.5f, 0.55f}, 0.02f, CREAM, Chest}});
    body.AddLimb({At(Tail1, 0.09f, FUR),
                  At(Tail2, 0.25f, FUR),
                  At(Tail3, 0.26f, FUR),
                  {{0, 1.68f, -1.05f}, 0.16f, CREAM, Tail3},
                  {{0, 1.92f, -0.86f}, 0.02f, CREAM, Tail3}});
}

void SculptHead(Sculpture& body) {
    body.AddBlob({0, 1.3f, 0.6f}, {0.62f, 0.53f, 0.56f}, FUR, Head);
    body.AddLimb({{{0, 1.22f, 0.74f}, 0.14f, CREAM, Head}, {{0, 1.22f, 0.96f}, 0.07f, CREAM, Head}});
    // The only shape bound to Jaw: it swings down when Attack turns that bone, while the muzzle
    // above stays with Head.
    body.AddLimb({At(Jaw, 0.1f, CREAM), {{0, 1.15f, 0.92f}, 0.045f, CREAM, Jaw}});
    body.AddBlob({0, 1.255f, 1.02f}, {0.085f, 0.06f, 0.06f}, INK, Head);
    body.AddLimb({{{0, 1.48f, 0.72f}, 0.055f, HORN, Head},
                  {{0, 1.64f, 0.78f}, 0.035f, HORN, Head},
                  {{0, 1.8f, 0.75f}, 0.006f, CREAM, Head}});
}

/// `twin` is 0 for the left side and 1 for the right.
void SculptSide(Sculpture& body, int twin) {
    // Left is negative x, as in SKELETON. Everything below is written for the right side and
    // mirrored by this sign, and adding twin to a left bone gives the bone of the same side.
    const float side = twin == 0 ? -1 : 1;
    const auto at = [&](float x, float y, float z) { return Vector3(x * side, y, z); };
    const int ear = EarL + twin;
    body.AddLimb({At(ear, 0.1f, FUR),
                  {at(0.29f, 1.66f, 0.49f), 0.105f, FUR, ear},
                  {at(0.39f, 1.93f, 0.46f), 0.012f, SOCKS, ear}});
    // Mirroring across x = 0 flips turns about y and z but not about x, so only those angles are
    // multiplied by side.
    body.AddBlob(at(0.285f, 1.65f, 0.57f), {0.125f, 0.27f, 0.1f}, CREAM, ear, {-6, 0, -22 * side});
    body.AddLimb({{at(0.13f, 1.2f, 0.66f), 0.135f, CREAM, Head},
                  {at(0.28f, 1.19f, 0.58f), 0.09f, CREAM, Head},
                  {at(0.43f, 1.23f, 0.48f), 0.01f, CREAM, Head}});
    body.AddBlob(at(0.15f, 1.36f, 0.818f), {0.1f, 0.14f, 0.06f}, INK, Head, {-14, 30 * side, 0});
    // Sits 0.02 further forward than the eye, so the highlight is not buried in it.
    body.AddBlob(at(0.155f, 1.39f, 0.838f), {0.036f, 0.042f, 0.025f}, Color::White(), Head);

    // Legs have two bones and no paw bone, so the paws are bound to the forearm and shin and turn
    // rigidly with them.
    body.AddLimb({At(ArmL + twin, 0.13f, FUR),
                  At(ForearmL + twin, 0.085f, FUR),
                  {at(0.19f, 0.1f, 0.3f), 0.07f, SOCKS, ForearmL + twin}});
    body.AddBlob(at(0.19f, 0.06f, 0.34f), {0.18f, 0.13f, 0.24f}, SOCKS, ForearmL + twin);
    body.AddLimb({At(ThighL + twin, 0.19f, FUR),
                  At(ShinL + twin, 0.09f, FUR),
                  {at(0.21f, 0.1f, -0.46f), 0.07f, SOCKS, ShinL + twin}});
    body.AddBlob(at(0.21f, 0.06f, -0.42f), {0.18f, 0.13f, 0.24f}, SOCKS, ShinL + twin);
}

// What a motion adds to the rest pose. Motions set only the bones they move.
struct Pose {
    /// Euler angles by bone.
    std::array<Vector3, BONE_COUNT> angles;
    // Set only by Run, whose clip names Root as its root motion.
    Vector3 travel;
    Vector3 hipsOffset;
};

/// A sine with a period of 1.
float Wave(float phase) {
    return std::sin(2 * Math::PI * phase);
}

/// Rises from 0 at `from` to 1 at `peak`, and is back to 0 at `to`.
float Swell(float phase, float from, float peak, float to) {
    // The second InverseLerp runs backwards from `to`, so it falls as the phase passes the peak,
    // and the smaller of the two ramps wins. For 0, 0.28, 0.42 at phase 0.35 the falling ramp
    // gives 0.5, which SmoothStep leaves at 0.5. The peak must differ from both ends, or a ramp
    // has no width.
    return Math::SmoothStep(0, 1, std::min(Math::InverseLerp(from, peak, phase), Math::InverseLerp(to, peak, phase)));
}

// Waves take whole multiples of the phase, so the last frame meets the first and the clip loops.
Pose Idle(float phase) {
    Pose pose;
    // Stays between -0.02 and 0: the breathing only lowers the body and never lifts it above its
    // rest height.
    pose.hipsOffset.y = 0.01f * Wave(2 * phase) - 0.01f;
    pose.angles[Neck] = {2 * Wave(2 * phase - 0.15f), 7 * Wave(phase), 0};
    pose.angles[Head] = {-3, 9 * Wave(phase), 4 * Wave(phase + 0.2f)};
    // A single flick of the left ear; over the clip's 4 seconds it lasts from 2.4 to 2.8.
    pose.angles[EarL].z = 22 * Swell(phase, 0.6f, 0.63f, 0.7f);
    for (const int tail : {Tail1, Tail2, Tail3})
        pose.angles[tail] = {0, 9 * Wave(2 * phase - 0.1f * tail), 7 * Wave(2 * phase - 0.1f * tail)};
    return pose;
}

Pose Run(float phase) {
    Pose pose;
    // Grows steadily and does not return to 0 at the end of the loop, unlike the other terms,
    // which all repeat with a period of 1.
    pose.travel.z = RUN_STRIDE * phase;
    pose.hipsOffset.y = 0.04f + 0.09f * Wave(phase + 0.1f);
    pose.angles[Hips].x = 8 * Wave(phase - 0.2f);
    pose.angles[Chest].x = -7 * Wave(phase);
    pose.angles[Neck].x = 22;
    pose.angles[Head].x = -18 - 5 * Wave(phase - 0.3f);
    for (const int twin : {0, 1}) {
        // The right legs run 0.08 of a cycle ahead of the left, so the pairs do not land together.
        const float step = phase + 0.08f * twin;
        pose.angles[ArmL + twin].x = -50 * Wave(step);
        // Clamped at 0 so that the joint folds one way only and is straight for half of the cycle;
        // the shin below does the same.
        pose.angles[ForearmL + twin].x = 60 * std::max(Wave(step + 0.25f), 0.0f);
        pose.angles[ThighL + twin].x = 48 * Wave(step + 0.05f);
        pose.angles[ShinL + twin].x = 40 * std::max(Wave(step - 0.2f), 0.0f);
        pose.angles[EarL + twin].x = -28 + 8 * Wave(phase - 0.4f);
    }
    for (const int tail : {Tail1, Tail2, Tail3})
        pose.angles[tail].x = -24 + 10 * Wave(phase - 0.15f * tail);
    return pose;
}

// Three overlapping swells: the leap starts at 0.28, just as the crouch peaks, and the bite starts
// at 0.5, just after the leap's peak. All are 0 at both ends, so the clip begins and ends in the
// rest pose.
Pose Attack(float phase) {
    const float crouch = Swell(phase, 0, 0.28f, 0.42f);
    const float leap = Swell(phase, 0.28f, 0.48f, 0.72f);
    const float bite = Swell(phase, 0.5f, 0.64f, 1);
    Pose pose;
    // At phase 0.28 only the crouch acts, giving (0, -0.1, -0.14): down and back before the lunge.
    // The forward part has its own swell, which peaks later than the height and brings the hips
    // home by the end.
    pose.hipsOffset = {0, 0.25f * leap - 0.1f * crouch, 0.55f * Swell(phase, 0.28f, 0.58f, 1) - 0.14f * crouch};
    pose.angles[Hips].x = 6 * crouch - 26 * leap + 6 * bite;
    pose.angles[Neck].x = 24 * crouch + 32 * bite;
    pose.angles[Head].x = -20 * crouch - 16 * bite;
    // Follows the leap and not the bite, so the mouth opens in the air and is closing as the bite
    // peaks: at 0.64 about 10 of the 38 remain.
    pose.angles[Jaw].x = 38 * leap;
    pose.angles[Tail1].x = 20 * crouch - 20 * leap;
    for (const int twin : {0, 1}) {
        pose.angles[ArmL + twin].x = -42 * crouch - 55 * leap - 22 * bite;
        pose.angles[ForearmL + twin].x = 25 * leap;
        pose.angles[ThighL + twin].x = -30 * crouch + 55 * leap;
        pose.angles[ShinL + twin].x = 30 * crouch;
        // The larger of the two, not their sum, so the ears never turn past 35 where crouch and
        // leap overlap.
        pose.angles[EarL + twin].x = -35 * std::max(crouch, leap);
    }
    return pose;
}

// Fills in the arguments that all clips share. Motion is a plain function pointer, so it cannot
// carry captured state.
void AddClip(GlbWriter& model, GlbWriter::Clip clip, float seconds, Pose (*motion)(float)) {
    AddSampledClip(model, std::move(clip), seconds, motion, Root, Hips, &Pose::hipsOffset);
}

std::vector<std::uint8_t> BuildCreature() {
    GlbWriter model;
    // Needed before the mesh, which is skinned with the bone indices returned here.
    const std::vector<int> bones = AddSkeleton(model, SKELETON);

    Sculpture body;
    SculptTrunk(body);
    SculptHead(body);
    SculptSide(body, 0);
    SculptSide(body, 1);
    model.AddMesh("Body", body.mesh, {.name = "Fur", .shader = "Toon"}, bones);

    AddClip(model, {.name = "Idle", .loop = true}, 4, &Idle);
    // Both Idle and Run loop, so their motions must match at phases 0 and 1, apart from Run's
    // travel.
    AddClip(model, {.name = "Run", .loop = true, .rootMotion = "Root"}, RUN_SECONDS, &Run);
    AddClip(model, {.name = "Attack"}, 1, &Attack);
    return model.Finish();
}

const ContentGenerator generator([](SourceFiles& files) {
    files.Add("resources/Stage/Creature.glb", BuildCreature());
});

} // namespace
} // namespace ContentBuilder
