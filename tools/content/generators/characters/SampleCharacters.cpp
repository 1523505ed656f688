#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"
#include "content/generators/modelling/Skeletons.h"
#include "content/generators/sequences/SequenceLists.h"

#include "data/characters/CharacterEnums.h"
#include "engine/core/format/Format.h"
#include "engine/render/Bitmap.h"
#include "episode/commands/CastMovementCommands.h"

// The sample party's characters: three humans about 1.6 high facing +z, their three mount monsters and their
// weapons, with the clips, motion lists and sequence lists that the builder looks up by their ids.
namespace ContentBuilder {
namespace {

using Velk::CharacterBodyShape;

constexpr int CHARACTER_COUNT = 3;
/// Strike to RapidMagic.
constexpr int MOUNT_TYPE_COUNT = 5;
/// The clip number of a townsperson's idle at the home's farm counter.
constexpr int COUNTER_CLIP = 100;

// clang-format off
enum HumanBone {
    H_ROOT, H_HEIGHT, H_SPINE, H_CHEST, H_NECK, H_HEAD, H_STATE0, H_STATE1, H_STATE2,
    H_ARM_L, H_ARM_R, H_HAND_L, H_HAND_R, H_WEAPON_L, H_WEAPON_R, H_THIGH_L, H_THIGH_R, H_SHIN_L, H_SHIN_R,
    H_FOOT_L, H_FOOT_R, HUMAN_BONES
};
// clang-format on

constexpr std::array<BoneSpec, HUMAN_BONES> HUMAN{{
    {"Root", GlbWriter::NO_PARENT, {}},
    {"c_height", H_ROOT, {0, 0.8f, 0}},
    {"j_spine", H_ROOT, {0, 0.9f, 0}},
    {"Chest", H_SPINE, {0, 1.15f, 0}},
    {"j_neck", H_CHEST, {0, 1.38f, 0}},
    {"j_head", H_NECK, {0, 1.48f, 0}},
    {"c_state_00", H_HEAD, {0, 1.85f, 0}},
    {"c_state_01", H_CHEST, {0, 1.2f, 0}},
    {"c_state_02", H_ROOT, {0, 0.05f, 0}},
    {"ArmL", H_CHEST, {-0.22f, 1.34f, 0}},
    {"ArmR", H_CHEST, {0.22f, 1.34f, 0}},
    {"HandL", H_ARM_L, {-0.3f, 0.86f, 0.02f}},
    {"HandR", H_ARM_R, {0.3f, 0.86f, 0.02f}},
    {"c_weapon_l", H_HAND_L, {-0.3f, 0.82f, 0.06f}},
    {"c_weapon_r", H_HAND_R, {0.3f, 0.82f, 0.06f}},
    {"ThighL", H_SPINE, {-0.1f, 0.86f, 0}},
    {"ThighR", H_SPINE, {0.1f, 0.86f, 0}},
    {"ShinL", H_THIGH_L, {-0.11f, 0.45f, 0.01f}},
    {"ShinR", H_THIGH_R, {0.11f, 0.45f, 0.01f}},
    // Under the boots, where a footstep lands.
    {"FootL", H_SHIN_L, {-0.11f, 0.05f, 0.06f}},
    {"FootR", H_SHIN_R, {0.11f, 0.05f, 0.06f}},
}};

struct Palette {
    Color cloth;
    Color trim;
    Color hair;
};

constexpr Color SKIN = Rgb(0xF2C9A5);
constexpr Color BOOTS = Rgb(0x3B2E2A);
constexpr std::array<Palette, CHARACTER_COUNT> PALETTES{{
    {Rgb(0x3F7CC4), Rgb(0xF2E6C8), Rgb(0xC4492F)},
    {Rgb(0x6B8E3A), Rgb(0xD9B44A), Rgb(0x2B2320)},
    {Rgb(0x7A4C9E), Rgb(0xE8E1F0), Rgb(0xE3D9B0)},
}};

Sculpture::Joint HumanAt(int bone, float radius, Color color) {
    return {HUMAN.at(bone).position, radius, color, bone};
}

MeshData SculptHuman(const Palette& palette) {
    Sculpture body;
    body.AddLimb(
        {HumanAt(H_SPINE, 0.17f, palette.cloth), HumanAt(H_CHEST, 0.2f, palette.cloth), HumanAt(H_NECK, 0.07f, SKIN)});
    body.AddBlob({0, 0.95f, 0}, {0.38f, 0.25f, 0.3f}, palette.trim, H_SPINE);
    body.AddBlob({0, 1.6f, 0.01f}, {0.3f, 0.32f, 0.3f}, SKIN, H_HEAD);
    body.AddBlob({0, 1.68f, -0.03f}, {0.33f, 0.22f, 0.33f}, palette.hair, H_HEAD);
    for (const int twin : {0, 1}) {
        body.AddLimb({HumanAt(H_ARM_L + twin, 0.065f, palette.cloth), HumanAt(H_HAND_L + twin, 0.05f, SKIN)});
        body.AddLimb({HumanAt(H_THIGH_L + twin, 0.08f, palette.trim),
                      HumanAt(H_SHIN_L + twin, 0.065f, palette.cloth),
                      {HUMAN.at(H_FOOT_L + twin).position, 0.07f, BOOTS, H_SHIN_L + twin}});
    }
    return body.mesh;
}

struct Pose {
    std::array<Vector3, HUMAN_BONES> angles;
    Vector3 travel;
    Vector3 spineOffset;
};

float Wave(float phase) {
    return std::sin(2 * Math::PI * phase);
}

Pose HumanIdle(float phase) {
    Pose pose;
    pose.spineOffset.y = 0.01f * Wave(phase);
    pose.angles[H_NECK].y = 4 * Wave(phase);
    for (const int twin : {0, 1})
        pose.angles[H_ARM_L + twin] = {2 * Wave(phase), 0, (twin == 0 ? -1.0f : 1.0f) * (8 + 2 * Wave(phase))};
    return pose;
}

constexpr float HUMAN_RUN_SECONDS = 0.7f;
constexpr float HUMAN_RUN_STRIDE = 4.2f;

/// Each foot lands as its thigh swings furthest forward: the left a quarter into the run, the right three quarters.
std::vector<SequenceLists::Event> HumanRunFootsteps() {
    return {SequenceLists::FootStep(0.25f * HUMAN_RUN_SECONDS, HUMAN[H_FOOT_L].name),
            SequenceLists::FootStep(0.75f * HUMAN_RUN_SECONDS, HUMAN[H_FOOT_R].name)};
}

Pose HumanRun(float phase) {
    Pose pose;
    pose.travel.z = HUMAN_RUN_STRIDE * phase;
    pose.spineOffset.y = 0.03f * Wave(2 * phase);
    pose.angles[H_SPINE].x = 10;
    for (const int twin : {0, 1}) {
        const float step = phase + 0.5f * twin;
        pose.angles[H_THIGH_L + twin].x = -40 * Wave(step);
        pose.angles[H_SHIN_L + twin].x = 45 * std::max(Wave(step + 0.25f), 0.0f);
        pose.angles[H_ARM_L + twin].x = 35 * Wave(step);
    }
    return pose;
}

/// Part way from one pose to another: every angle, the travel and the spine's lift alike.
Pose Blend(const Pose& from, const Pose& to, float weight) {
    Pose pose;
    for (int bone = 0; bone < HUMAN_BONES; ++bone)
        pose.angles[bone] = Vector3::Lerp(from.angles[bone], to.angles[bone], weight);
    pose.travel = Vector3::Lerp(from.travel, to.travel, weight);
    pose.spineOffset = Vector3::Lerp(from.spineOffset, to.spineOffset, weight);
    return pose;
}

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

/// The run from a standstill: the second half of a stride, so that it comes round into the run loop's first key,
/// with the right foot landing half way. It speeds up evenly to the run's own pace.
constexpr float HUMAN_RUN_START_SECONDS = 0.5f * HUMAN_RUN_SECONDS;
constexpr float HUMAN_RUN_SPEED = HUMAN_RUN_STRIDE / HUMAN_RUN_SECONDS;

Pose HumanRunStart(float phase) {
    Pose pose = Blend(HumanIdle(0), HumanRun(0.5f + 0.5f * phase), EaseInOut(std::min(2 * phase, 1.0f)));
    pose.travel = {0, 0, 0.5f * HUMAN_RUN_SPEED * HUMAN_RUN_START_SECONDS * phase * phase};
    return pose;
}

/// A stop from the run, begun as one foot lands: the stride runs on a quarter while the body slows evenly and
/// settles into the idle's first pose.
constexpr float HUMAN_RUN_END_SECONDS = 0.4f;

Pose HumanRunEnd(float footPhase, float phase) {
    Pose pose = Blend(HumanRun(footPhase + 0.25f * phase), HumanIdle(0), EaseInOut(phase));
    pose.travel = {0, 0, 0.5f * HUMAN_RUN_SPEED * HUMAN_RUN_END_SECONDS * (1 - (1 - phase) * (1 - phase))};
    return pose;
}

Pose HumanRunEndLeft(float phase) {
    return HumanRunEnd(0.25f, phase);
}

Pose HumanRunEndRight(float phase) {
    return HumanRunEnd(0.75f, phase);
}

Pose HumanTownIdle(float phase) {
    Pose pose = HumanIdle(phase);
    pose.angles[H_HEAD].y = 20 * Wave(phase);
    return pose;
}

/// On its feet before the quest board, reading it: the idle with the head raised to the board, turning slowly along
/// its notices.
Pose HumanBoardIdle(float phase) {
    Pose pose = HumanIdle(phase);
    pose.angles[H_NECK].x = -8;
    pose.angles[H_HEAD] = {-6, 12 * Wave(phase), 0};
    return pose;
}

/// Seated, knees forward, as on a bench.
Pose HumanSeated(float phase) {
    Pose pose;
    pose.spineOffset.y = 0.02f * Wave(2 * phase);
    for (const int twin : {0, 1}) {
        pose.angles[H_THIGH_L + twin] = {-75, 0, (twin == 0 ? -1.0f : 1.0f) * 25};
        pose.angles[H_SHIN_L + twin].x = 80;
        pose.angles[H_ARM_L + twin].x = -30;
    }
    return pose;
}

/// How far the seated body comes down from the rider's own origin, which stands on the mount's rider node, so that
/// the thighs (0.86 over the origin) rest on the saddle, whose top is 0.13 over the node, with their own thickness.
constexpr float RIDER_SEAT_DROP = 0.64f;

/// Seated on a mount.
Pose HumanRide(float phase) {
    Pose pose = HumanSeated(phase);
    pose.spineOffset.y -= RIDER_SEAT_DROP;
    return pose;
}

Pose HumanRideAttack(float phase) {
    Pose pose = HumanRide(0);
    const float swing = std::sin(Math::PI * phase);
    pose.angles[H_ARM_R].x = -30 - 120 * swing;
    pose.angles[H_CHEST].y = 30 * swing;
    return pose;
}

Pose HumanAttack(float phase) {
    Pose pose = HumanIdle(0);
    const float swing = std::sin(Math::PI * phase);
    pose.travel.z = 0.6f * phase;
    pose.angles[H_ARM_R].x = -140 * swing;
    pose.angles[H_CHEST].y = 35 * swing;
    return pose;
}

void AddHumanClip(GlbWriter& model, GlbWriter::Clip clip, float seconds, Pose (*motion)(float)) {
    AddSampledClip(model, std::move(clip), seconds, motion, H_ROOT, H_SPINE, &Pose::spineOffset);
}

// The big body shape: the middle figure taller and broader, its head only taller, as it stands above the neck.
constexpr float BIG_HEIGHT = 1.1f;
constexpr float BIG_BREADTH = 1.3f;

Vector3 Bigger(Vector3 point) {
    return {point.x * BIG_BREADTH, point.y * BIG_HEIGHT, point.z * BIG_BREADTH};
}

const std::array<BoneSpec, HUMAN_BONES>& BigHuman() {
    static const std::array<BoneSpec, HUMAN_BONES> bones = [] {
        std::array<BoneSpec, HUMAN_BONES> big = HUMAN;
        for (BoneSpec& bone : big)
            bone.position = Bigger(bone.position);
        return big;
    }();
    return bones;
}

/// The skeleton of a body shape; the sample figures are of the middle shape, the episodes' big one of the big.
std::span<const BoneSpec> HumanSkeleton(CharacterBodyShape shape) {
    return shape == CharacterBodyShape::Big ? std::span<const BoneSpec>(BigHuman()) : std::span<const BoneSpec>(HUMAN);
}

std::vector<int> AddHumanSkeleton(GlbWriter& model, CharacterBodyShape shape = CharacterBodyShape::Middle) {
    return AddSkeleton(model, HumanSkeleton(shape));
}

/// The middle figure's mesh made big: every part moves with its bones, the head and what it carries scaled only by
/// the height about the head's joint.
MeshData Enlarged(MeshData mesh) {
    const Vector3 head = HUMAN.at(H_HEAD).position;
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        const std::uint16_t bone = mesh.boneWeights.at(vertex).bones[0];
        Vector3& position = mesh.positions[vertex];
        if (bone == H_HEAD || bone == H_STATE0) {
            position = Bigger(head) + (position - head) * BIG_HEIGHT;
        } else {
            position = Bigger(position);
            const Vector3 normal = mesh.normals.at(vertex);
            mesh.normals[vertex] =
                Vector3(normal.x / BIG_BREADTH, normal.y / BIG_HEIGHT, normal.z / BIG_BREADTH).Normalized();
        }
    }
    return mesh;
}

// The face: a sheet of 3 x 3 faces of 170 pixels, bottom row first, that the face material windows one cell of.

constexpr int FACE_SHEET_SIZE = 512;
constexpr int FACE_CELL_SIZE = 170;
constexpr Color32 EYE_COLOUR{36, 26, 46, 255};
constexpr Color32 MOUTH_COLOUR{138, 58, 58, 255};
constexpr Color32 GLINT_COLOUR{255, 255, 255, 255};

/// How one face draws, in a cell's pixels from its bottom left: each eye and the mouth an ellipse, or its upper or
/// lower rim for arcs (a negative height).
struct FaceShape {
    Vector2 eye;
    Vector2 mouth;
    float eyeArc = 0;
    float mouthArc = 0;
    bool glint = true;
};

// Normal, HalfEyes, CloseEyes, SmallOpenMouth, LargeOpenMouth, Smile, Serious, Damage, Extra0.
constexpr std::array<FaceShape, 9> FACES{{
    {{11, 16}, {14, 3}},
    {{11, 7}, {14, 3}},
    {{13, 2.5f}, {14, 3}, 0, 0, false},
    {{11, 16}, {9, 7}},
    {{11, 16}, {14, 13}},
    {{12, 9}, {16, 10}, 1, -1, false},
    {{11, 9}, {20, 2.5f}},
    {{12, 3}, {12, 9}, 0, 0, false},
    {{12, 17}, {16, 10}, 0, -1},
}};

/// Inside an ellipse, or within a rim of it: `arc` 1 keeps the upper rim, -1 the lower, 0 the whole.
bool InShape(Vector2 point, Vector2 centre, Vector2 radius, float arc) {
    const Vector2 d{(point.x - centre.x) / radius.x, (point.y - centre.y) / radius.y};
    const float distance = d.x * d.x + d.y * d.y;
    if (arc == 0)
        return distance <= 1;
    return distance <= 1 && distance >= 0.45f && d.y * arc > 0.1f;
}

std::vector<std::uint8_t> BuildFaceSheet(Color32 eyeColour = EYE_COLOUR) {
    Bitmap sheet = Bitmap::Filled(FACE_SHEET_SIZE, FACE_SHEET_SIZE, {0, 0, 0, 0});
    for (std::size_t cell = 0; cell < FACES.size(); ++cell) {
        const FaceShape& face = FACES[cell];
        const int left = static_cast<int>(cell % 3) * FACE_CELL_SIZE;
        const int bottom = static_cast<int>(cell / 3) * FACE_CELL_SIZE;
        for (int y = 0; y < FACE_CELL_SIZE; ++y)
            for (int x = 0; x < FACE_CELL_SIZE; ++x) {
                const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
                Color32 colour{0, 0, 0, 0};
                for (const float side : {-1.0f, 1.0f}) {
                    const Vector2 eye{85 + 30 * side, 98};
                    if (InShape(point, eye, face.eye, face.eyeArc))
                        colour = eyeColour;
                    if (face.glint && InShape(point, eye + Vector2(-3, 6), {3.5f, 3.5f}, 0))
                        colour = GLINT_COLOUR;
                }
                if (InShape(point, {85, 52}, face.mouth, face.mouthArc))
                    colour = MOUTH_COLOUR;
                sheet.pixels[static_cast<std::size_t>((bottom + y) * FACE_SHEET_SIZE + left + x)] = colour;
            }
    }
    return sheet.EncodePng();
}

/// Eyes of each sheet of a sample face atlas: faces 0 to 8, 9 to 17 and 18 to 26 are drawn
/// alike, but in colours of their own, so that the sheet shown can be told apart.
constexpr std::array<Color32, 3> ATLAS_EYE_COLOURS{{{28, 52, 120, 255}, {30, 110, 60, 255}, {120, 40, 110, 255}}};

void AddFaceAtlas(SourceFiles& files, int id, std::string_view resolution) {
    const std::string name = Format("h_{0:D6}_og", id) + std::string(resolution);
    const std::string folder = "bundles/character/faceatlas/" + name + ".bundle/";
    Json atlas = Json::Members{{"type", "CharacterFaceAtlas"}};
    for (std::size_t sheet = 0; sheet < ATLAS_EYE_COLOURS.size(); ++sheet) {
        const std::string picture = Format("face_sheet_{0}.png", sheet);
        files.Add(folder + picture, BuildFaceSheet(ATLAS_EYE_COLOURS[sheet]));
        atlas["albedos"].Append("./" + picture);
    }
    files.AddJson(folder + name + ".json", atlas);
}

/// A patch that lies just over the front of the head, mapping the whole texture window from its bottom left.
MeshData SculptFace() {
    constexpr int STEPS = 6;
    constexpr float HALF = 0.1f;
    constexpr float LIFT = 0.006f;
    const Vector3 centre{0, 1.6f, 0.01f};
    const Vector3 radius{0.15f, 0.16f, 0.15f};
    MeshData face;
    for (int row = 0; row <= STEPS; ++row)
        for (int column = 0; column <= STEPS; ++column) {
            const Vector2 uv{static_cast<float>(column) / STEPS, static_cast<float>(row) / STEPS};
            const float x = (uv.x * 2 - 1) * HALF;
            const float y = centre.y + (uv.y * 2 - 1) * HALF;
            const float across =
                (x / radius.x) * (x / radius.x) + ((y - centre.y) / radius.y) * ((y - centre.y) / radius.y);
            const float z = centre.z + radius.z * std::sqrt(std::max(0.0f, 1 - across));
            const Vector3 onHead{x, y, z};
            const Vector3 normal =
                Vector3((onHead.x - centre.x) / (radius.x * radius.x), (onHead.y - centre.y) / (radius.y * radius.y),
                        (onHead.z - centre.z) / (radius.z * radius.z))
                    .Normalized();
            face.positions.push_back(onHead + normal * LIFT);
            face.normals.push_back(normal);
            face.uvs.push_back(uv);
            face.colors.push_back(Color::White());
            face.boneWeights.push_back({{static_cast<std::uint16_t>(H_HEAD)}, {1}});
        }
    const auto at = [](int row, int column) { return static_cast<std::uint32_t>(row * (STEPS + 1) + column); };
    for (int row = 0; row < STEPS; ++row)
        for (int column = 0; column < STEPS; ++column)
            face.indices.insert(face.indices.end(),
                                {at(row, column), at(row, column + 1), at(row + 1, column), at(row, column + 1),
                                 at(row + 1, column + 1), at(row + 1, column)});
    return face;
}

constexpr const char* CHARACTER_SHADER = "Velk/Character/Standard";

std::vector<std::uint8_t> BuildHuman(const Palette& palette, CharacterBodyShape shape = CharacterBodyShape::Middle) {
    const bool big = shape == CharacterBodyShape::Big;
    GlbWriter model;
    const std::vector<int> bones = AddHumanSkeleton(model, shape);
    model.AddMesh("Body", big ? Enlarged(SculptHuman(palette)) : SculptHuman(palette),
                  {.name = "Body_mat01", .shader = CHARACTER_SHADER}, bones);
    model.AddMesh("Face", big ? Enlarged(SculptFace()) : SculptFace(),
                  {.name = "Face_mat02", .shader = CHARACTER_SHADER, .texturePng = BuildFaceSheet(), .alphaTest = true},
                  bones);
    return model.Finish();
}

/// The town motions, in the order of the town motion list, for a body shape's skeleton.
std::vector<std::uint8_t> BuildHumanTownClips(CharacterBodyShape shape = CharacterBodyShape::Middle) {
    GlbWriter model;
    AddHumanSkeleton(model, shape);
    AddHumanClip(model, {.name = "Idle", .loop = true}, 3, &HumanIdle);
    AddHumanClip(model, {.name = "Run", .loop = true, .rootMotion = "Root"}, HUMAN_RUN_SECONDS, &HumanRun);
    AddHumanClip(model, {.name = "TownIdle", .loop = true}, 4, &HumanTownIdle);
    AddHumanClip(model, {.name = "BoardIdle", .loop = true}, 4, &HumanBoardIdle);
    AddHumanClip(model, {.name = "Attack", .rootMotion = "Root"}, 0.8f, &HumanAttack);
    AddHumanClip(model, {.name = "RunStart", .rootMotion = "Root"}, HUMAN_RUN_START_SECONDS, &HumanRunStart);
    AddHumanClip(model, {.name = "RunEndLeft", .rootMotion = "Root"}, HUMAN_RUN_END_SECONDS, &HumanRunEndLeft);
    AddHumanClip(model, {.name = "RunEndRight", .rootMotion = "Root"}, HUMAN_RUN_END_SECONDS, &HumanRunEndRight);
    return model.Finish();
}

/// The rider's motions, paired with the mount's.
/// A townsperson's own idle at a counter, found by its name.
std::vector<std::uint8_t> BuildHumanCounterClip(const std::string& name) {
    GlbWriter model;
    AddHumanSkeleton(model);
    AddHumanClip(model, {.name = name, .loop = true}, 4, &HumanTownIdle);
    return model.Finish();
}

/// The clips of a motion list: by the names that its entries take, each name once.
std::vector<std::string> ClipsOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> clips;
    for (const auto& [name, clip] : entries)
        if (std::ranges::find(clips, clip) == clips.end())
            clips.push_back(clip);
    return clips;
}

/// The rider's clips that `only` names, or all of them: a bundle that plays a few carries no others to decode.
std::vector<std::uint8_t> BuildHumanRideClips(const std::vector<std::string>& only = {}) {
    const auto wanted = [&](const char* name) { return only.empty() || std::ranges::find(only, name) != only.end(); };
    GlbWriter model;
    AddHumanSkeleton(model);
    if (wanted("RideIdle"))
        AddHumanClip(model, {.name = "RideIdle", .loop = true}, 3, &HumanRide);
    if (wanted("RideRun"))
        AddHumanClip(model, {.name = "RideRun", .loop = true}, 0.6f, &HumanRide);
    if (wanted("RideAttack"))
        AddHumanClip(model, {.name = "RideAttack"}, 0.8f, &HumanRideAttack);
    return model.Finish();
}

// The mount: a long-legged runner carrying its rider on "c_rest_mm_p".
// clang-format off
enum MountBone {
    M_ROOT, M_HEIGHT, M_HIPS, M_CHEST, M_NECK, M_HEAD, M_SADDLE, M_STATE0, M_STATE1, M_STATE2, M_ATTACH0,
    M_LEG_FL, M_LEG_FR, M_LEG_BL, M_LEG_BR, M_FOOT_FL, M_FOOT_FR, M_FOOT_BL, M_FOOT_BR, M_TAIL,
    M_HOOF_FL, M_HOOF_FR, M_HOOF_BL, M_HOOF_BR, MOUNT_BONES
};
// clang-format on

constexpr std::array<BoneSpec, MOUNT_BONES> MOUNT{{
    {"Root", GlbWriter::NO_PARENT, {}},
    {"c_height", M_ROOT, {0, 1.0f, 0}},
    {"j_spine", M_ROOT, {0, 1.05f, -0.45f}},
    {"Chest", M_HIPS, {0, 1.1f, 0.45f}},
    {"j_neck", M_CHEST, {0, 1.35f, 0.75f}},
    {"j_head", M_NECK, {0, 1.7f, 0.95f}},
    {"c_rest_mm_p", M_HIPS, {0, 1.32f, 0.05f}},
    {"c_state_00", M_HEAD, {0, 2.9f, 0.4f}},
    {"c_state_01", M_CHEST, {0, 1.3f, 0.4f}},
    {"c_state_02", M_ROOT, {0, 0.05f, 0}},
    {"j_attachment0", M_HEAD, {0, 1.95f, 0.95f}},
    {"LegFL", M_CHEST, {-0.25f, 0.95f, 0.5f}},
    {"LegFR", M_CHEST, {0.25f, 0.95f, 0.5f}},
    {"LegBL", M_HIPS, {-0.25f, 0.95f, -0.5f}},
    {"LegBR", M_HIPS, {0.25f, 0.95f, -0.5f}},
    {"FootFL", M_LEG_FL, {-0.25f, 0.45f, 0.55f}},
    {"FootFR", M_LEG_FR, {0.25f, 0.45f, 0.55f}},
    {"FootBL", M_LEG_BL, {-0.25f, 0.45f, -0.55f}},
    {"FootBR", M_LEG_BR, {0.25f, 0.45f, -0.55f}},
    {"Tail", M_HIPS, {0, 1.1f, -0.9f}},
    // Under the hooves, where a footstep lands.
    {"HoofFL", M_FOOT_FL, {-0.25f, 0.03f, 0.55f}},
    {"HoofFR", M_FOOT_FR, {0.25f, 0.03f, 0.55f}},
    {"HoofBL", M_FOOT_BL, {-0.25f, 0.03f, -0.55f}},
    {"HoofBR", M_FOOT_BR, {0.25f, 0.03f, -0.55f}},
}};

constexpr std::array<Color, CHARACTER_COUNT> MOUNT_COLORS{{Rgb(0xD98E4A), Rgb(0x8A8F99), Rgb(0x4FA88C)}};

Sculpture::Joint MountAt(int bone, float radius, Color color) {
    return {MOUNT.at(bone).position, radius, color, bone};
}

MeshData SculptMount(Color coat) {
    const Color belly = Rgb(0xF5EBD8);
    Sculpture body;
    body.AddLimb({MountAt(M_TAIL, 0.08f, coat), MountAt(M_HIPS, 0.32f, coat), MountAt(M_CHEST, 0.34f, coat),
                  MountAt(M_NECK, 0.18f, coat), MountAt(M_HEAD, 0.2f, coat)});
    body.AddBlob({0, 0.98f, 0}, {0.5f, 0.35f, 1.1f}, belly, M_HIPS);
    body.AddBlob({0, 1.33f, 0.05f}, {0.55f, 0.12f, 0.5f}, Rgb(0x6B3F2A), M_SADDLE);
    body.AddLimb({MountAt(M_HEAD, 0.12f, coat), {{0, 1.65f, 1.25f}, 0.1f, belly, M_HEAD}});
    for (const int leg : {M_LEG_FL, M_LEG_FR, M_LEG_BL, M_LEG_BR}) {
        const int foot = leg + (M_FOOT_FL - M_LEG_FL);
        body.AddLimb({MountAt(leg, 0.12f, coat),
                      MountAt(foot, 0.08f, coat),
                      {MOUNT.at(foot + (M_HOOF_FL - M_FOOT_FL)).position, 0.09f, Rgb(0x3B2E2A), foot}});
    }
    return body.mesh;
}

struct MountPose {
    std::array<Vector3, MOUNT_BONES> angles;
    Vector3 travel;
    Vector3 hipsOffset;
};

MountPose MountIdle(float phase) {
    MountPose pose;
    pose.hipsOffset.y = 0.015f * Wave(phase);
    pose.angles[M_NECK].x = 4 * Wave(phase);
    pose.angles[M_TAIL].y = 15 * Wave(phase);
    return pose;
}

constexpr float MOUNT_RUN_SECONDS = 0.6f;
constexpr float MOUNT_RUN_STRIDE = 6;
/// How far into the run each leg swings, from the front left: the legs land in turn a quarter of the run apart.
constexpr std::array<float, 4> MOUNT_LEG_OFFSETS{0, 0.5f, 0.25f, 0.75f};

/// Each hoof lands as its leg swings furthest forward, three quarters of the run after the leg's own offset: the hind
/// right lands as the run begins.
std::vector<SequenceLists::Event> MountRunFootsteps() {
    std::vector<SequenceLists::Event> steps;
    for (int leg = 0; leg < 4; ++leg) {
        const float phase = std::fmod(0.75f + 1 - MOUNT_LEG_OFFSETS.at(static_cast<std::size_t>(leg)), 1.0f);
        steps.push_back(SequenceLists::FootStep(phase * MOUNT_RUN_SECONDS, MOUNT.at(M_HOOF_FL + leg).name));
    }
    std::ranges::sort(steps, {}, &SequenceLists::Event::begin);
    return steps;
}

MountPose MountRun(float phase) {
    MountPose pose;
    pose.travel.z = MOUNT_RUN_STRIDE * phase;
    pose.hipsOffset.y = 0.06f * Wave(2 * phase);
    for (int leg = 0; leg < 4; ++leg) {
        const float offset = MOUNT_LEG_OFFSETS.at(static_cast<std::size_t>(leg));
        pose.angles[M_LEG_FL + leg].x = 40 * Wave(phase + offset);
        pose.angles[M_FOOT_FL + leg].x = -30 * std::max(Wave(phase + offset + 0.25f), 0.0f);
    }
    pose.angles[M_TAIL].x = -20;
    return pose;
}

MountPose MountAttack(float phase) {
    MountPose pose;
    const float lunge = std::sin(Math::PI * phase);
    pose.travel.z = 1.2f * phase;
    pose.angles[M_NECK].x = 30 * lunge;
    pose.angles[M_LEG_FL].x = -40 * lunge;
    pose.angles[M_LEG_FR].x = -40 * lunge;
    return pose;
}

void AddMountClip(GlbWriter& model, GlbWriter::Clip clip, float seconds, MountPose (*motion)(float)) {
    AddSampledClip(model, std::move(clip), seconds, motion, M_ROOT, M_HIPS, &MountPose::hipsOffset);
}

std::vector<int> AddMountSkeleton(GlbWriter& model) {
    return AddSkeleton(model, MOUNT);
}

std::vector<std::uint8_t> BuildMount(Color coat) {
    GlbWriter model;
    const std::vector<int> bones = AddMountSkeleton(model);
    model.AddMesh("Body", SculptMount(coat), {.name = "Coat_mat01", .shader = CHARACTER_SHADER}, bones);
    return model.Finish();
}

/// The mount's clips that `only` names, or all of them.
std::vector<std::uint8_t> BuildMountClips(const std::vector<std::string>& only = {}) {
    const auto wanted = [&](const char* name) { return only.empty() || std::ranges::find(only, name) != only.end(); };
    GlbWriter model;
    AddMountSkeleton(model);
    if (wanted("Idle"))
        AddMountClip(model, {.name = "Idle", .loop = true}, 3, &MountIdle);
    if (wanted("Run"))
        AddMountClip(model, {.name = "Run", .loop = true, .rootMotion = "Root"}, MOUNT_RUN_SECONDS, &MountRun);
    if (wanted("Attack"))
        AddMountClip(model, {.name = "Attack", .rootMotion = "Root"}, 0.8f, &MountAttack);
    return model.Finish();
}

/// By the weapon's model, which is its kind: 1 a sword with its guard, 2 an axe, its head to one side of a wooden haft,
/// 3 a spear, a long shaft with a point.
std::vector<std::uint8_t> BuildWeapon(int kind) {
    Sculpture blade;
    const Color metal = Rgb(0xC9D3DE);
    const Color grip = Rgb(0x5A3B24);
    const Color wood = Rgb(0x8A6238);
    switch (kind) {
    case 2:
        blade.AddLimb({{{0, -0.08f, 0}, 0.03f, grip, 0}, {{0, 0.78f, 0}, 0.03f, wood, 0}});
        blade.AddBlob({0.1f, 0.66f, 0}, {0.22f, 0.24f, 0.03f}, metal, 0);
        break;
    case 3:
        blade.AddLimb({{{0, -0.08f, 0}, 0.025f, grip, 0}, {{0, 1.1f, 0}, 0.025f, wood, 0}});
        blade.AddBlob({0, 1.1f, 0}, {0.07f, 0.05f, 0.07f}, Rgb(0xD9B44A), 0);
        blade.AddLimb({{{0, 1.12f, 0}, 0.045f, metal, 0}, {{0, 1.34f, 0}, 0.004f, metal, 0}});
        break;
    default:
        blade.AddLimb({{{0, -0.08f, 0}, 0.025f, grip, 0}, {{0, 0.1f, 0}, 0.025f, grip, 0}});
        blade.AddBlob({0, 0.12f, 0}, {0.2f, 0.04f, 0.05f}, Rgb(0xD9B44A), 0);
        blade.AddLimb({{{0, 0.14f, 0}, 0.035f, metal, 0}, {{0, 1.04f, 0}, 0.004f, metal, 0}});
        break;
    }
    GlbWriter model;
    const int root = model.AddNode("Weapon");
    model.AddMesh("Blade", blade.mesh, {.name = "Metal_mat", .shader = CHARACTER_SHADER}, {root});
    return model.Finish();
}

// Lists.

Json Clip(const std::string& name, const std::string& file, const std::string& clip) {
    return Json::Members{{"name", name}, {"clip", "./" + file + "#" + clip}};
}

Json MotionList(const std::string& file, const std::vector<std::pair<std::string, std::string>>& clips) {
    Json::Elements list;
    for (const auto& [name, clip] : clips)
        list.push_back(Clip(name, file, clip));
    return Json::Members{
        {"type", "AnimationSetList"}, {"defaultName", clips.front().first}, {"animationSetList", list}};
}

constexpr int NO_SUB = -1;

/// The town run from a standstill, then its loop. Let go during the start, the human goes straight back to idle;
/// let go during the loop, it runs on to the next foot that lands and stops on that foot.
SequenceLists::Set TownRun(std::string actionName, int startClip, int loopClip) {
    using SequenceLists::Event;
    std::vector<Event> start{SequenceLists::Whole("TownHumanRunStartExclusiveEvent"),
                             SequenceLists::FootStep(0.5f * HUMAN_RUN_START_SECONDS, HUMAN[H_FOOT_R].name)};
    std::vector<Event> loop{SequenceLists::Whole("TownHumanRunLoopExclusiveEvent")};
    // Each stop follows its foot's step, at the same time.
    const std::vector<Event> footsteps = HumanRunFootsteps();
    for (const bool right : {false, true}) {
        const Event& step = footsteps.at(right ? 1 : 0);
        loop.push_back(step);
        loop.push_back({"TownHumanRunEndExclusiveEvent", step.begin, step.begin, {{"right", right}}});
    }
    return {std::move(actionName), {{startClip, NO_SUB, std::move(start)}, {loopClip, NO_SUB, std::move(loop)}}};
}

void AddTownHuman(SourceFiles& files) {
    // Town clips: 0 idle, 1 run, 2 town idle, 3 board idle, 4 attack, 5 run start, 6 and 7 the stops on the left and
    // on the right foot.
    constexpr int RUN_START_CLIP = 5;
    constexpr int RUN_END_LEFT_CLIP = 6;
    constexpr int RUN_END_RIGHT_CLIP = 7;
    // The big body shape has its own list, on its own skeleton, for the episodes' big figure.
    const std::vector<std::pair<std::string, CharacterBodyShape>> lists{
        {"pm_00_000000_motion_list_00", CharacterBodyShape::Middle},
        {"pf_00_000000_motion_list_00", CharacterBodyShape::Middle},
        {"pm_00_000000_motion_list_01", CharacterBodyShape::Big}};
    for (const auto& [list, shape] : lists) {
        const std::string folder = "bundles/character/player/animation/" + list + ".bundle/";
        files.Add(folder + "town_clips.glb", BuildHumanTownClips(shape));
        files.AddJson(folder + list + ".json", MotionList("town_clips", {{"idle", "Idle"},
                                                                         {"run", "Run"},
                                                                         {"town_idle", "TownIdle"},
                                                                         {"board_idle", "BoardIdle"},
                                                                         {"attack", "Attack"},
                                                                         {"run_start", "RunStart"},
                                                                         {"runend_l", "RunEndLeft"},
                                                                         {"runend_r", "RunEndRight"}}));
    }
    const auto sequence = [](const std::string& actionName, int clip, std::vector<SequenceLists::Event> events = {}) {
        return SequenceLists::Set{actionName, {{clip, NO_SUB, std::move(events)}}};
    };
    std::vector<SequenceLists::Set> town{sequence("idle_001", 0), sequence("idle_normal_001", 0),
                                         sequence("run_f", 1, HumanRunFootsteps()),
                                         sequence("run_f_normal", 1, HumanRunFootsteps()), sequence("attack_000", 4)};
    // The run and its two stops by personality; the trailing foot lands as a stop ends, and the idle follows.
    for (const char* suffix : {"", "_001", "_002"}) {
        town.push_back(TownRun(std::string("town_run_f") + suffix, RUN_START_CLIP, 1));
        town.push_back(sequence(std::string("town_runend_l") + suffix, RUN_END_LEFT_CLIP,
                                {SequenceLists::FootStep(0.5f * HUMAN_RUN_END_SECONDS, HUMAN[H_FOOT_R].name)}));
        town.push_back(sequence(std::string("town_runend_r") + suffix, RUN_END_RIGHT_CLIP,
                                {SequenceLists::FootStep(0.5f * HUMAN_RUN_END_SECONDS, HUMAN[H_FOOT_L].name)}));
    }
    files.AddJson("bundles/character/player/sequence/pm_00_000000_seq_list.json", SequenceLists::Build(town));
    // The town idles by body and body shape: 0 the town idle loop, 1 the idle before the quest board.
    for (const char* body : {"pm", "pf"})
        for (int shape = 0; shape < 3; ++shape) {
            const std::string idle = Format("{0}_00_{1:D2}_town_idle_lp", body, shape);
            const std::string folder = "bundles/character/player/town/" + idle + ".bundle/";
            files.Add(folder + "town_idle_clips.glb", BuildHumanTownClips());
            files.AddJson(folder + idle + ".json",
                          MotionList("town_idle_clips", {{"town_idle", "TownIdle"}, {"board_idle", "BoardIdle"}}));
        }
}

/// The party stage's formation clips, under the player's town assets: the monster's by mount type and the rider's by
/// mount type and body shape, each with the appear motion that a unit plays as it fades in; it stands as at rest.
void AddPartyFormations(SourceFiles& files) {
    for (int mountType = 1; mountType <= CHARACTER_COUNT; ++mountType) {
        const std::string monster = Format("mm_{0:D2}_ui_formation", mountType);
        const std::string monsterFolder = "bundles/character/player/town/" + monster + ".bundle/";
        files.Add(monsterFolder + "mount_clips.glb", BuildMountClips({"Idle"}));
        files.AddJson(monsterFolder + monster + ".json", MotionList("mount_clips", {{"appear", "Idle"}}));
        for (int shape = 0; shape < 3; ++shape) {
            const std::string rider = Format("pm_{0:D2}_{1:D2}_ui_formation", mountType, shape);
            const std::string riderFolder = "bundles/character/player/town/" + rider + ".bundle/";
            files.Add(riderFolder + "ride_clips.glb", BuildHumanRideClips({"RideIdle"}));
            files.AddJson(riderFolder + rider + ".json", MotionList("ride_clips", {{"appear", "RideIdle"}}));
        }
    }
}

/// Each attack in bundles of its own, named by its attack id: its sequence set, the mount's clips and the rider's
/// clips of body shape 0. A tap attack has its swing alone; a skill's motion also a loop held while the press lasts.
/// The master data's skill statuses name these ids.
void AddAttacks(SourceFiles& files, int mountType) {
    const std::string folder = Format("bundles/character/player/attack/mount{0:D2}/", mountType);
    const auto add = [&](int32_t attackId, SequenceLists::Set set, bool held) {
        const std::string name = Format("attack_{0:D8}", attackId);
        // The action bears the name of its bundle, by which a skill status plays it.
        set.actionName = name;
        files.AddJson(folder + name + ".json", SequenceLists::BuildSet(set));
        std::vector<std::pair<std::string, std::string>> mount{{"attack", "Attack"}};
        std::vector<std::pair<std::string, std::string>> rider{{"attack", "RideAttack"}};
        if (held) {
            mount.emplace_back("loop", "Idle");
            rider.emplace_back("loop", "RideIdle");
        }
        const std::string motion = name + "_motion_list";
        files.Add(folder + motion + ".bundle/mount_clips.glb", BuildMountClips(ClipsOf(mount)));
        files.AddJson(folder + motion + ".bundle/" + motion + ".json", MotionList("mount_clips", mount));
        const std::string sub = name + "_submotion_list_00";
        files.Add(folder + sub + ".bundle/ride_clips.glb", BuildHumanRideClips(ClipsOf(rider)));
        files.AddJson(folder + sub + ".bundle/" + sub + ".json", MotionList("ride_clips", rider));
    };
    const std::vector<SequenceLists::Set> combo = SequenceLists::MountedPlayerAttacks();
    for (std::size_t attackId = 0; attackId < combo.size(); ++attackId)
        add(static_cast<int32_t>(attackId), combo[attackId], false);
    for (const auto& [attackId, set] : SequenceLists::SkillModuleAttacks())
        add(attackId, set, true);
    for (const auto& [attackId, set] : SequenceLists::OtherSkillModuleAttacks())
        add(attackId, set, true);
}

void AddMounted(SourceFiles& files, int mountType) {
    // Mount and rider clips in pairs: 0 idle, 1 run, 2 attack.
    const std::string motion = Format("pm_{0:D2}_000000_motion_list", mountType);
    const std::string motionFolder = "bundles/character/player/animation/" + motion + ".bundle/";
    files.Add(motionFolder + "mount_clips.glb", BuildMountClips());
    files.AddJson(motionFolder + motion + ".json",
                  MotionList("mount_clips", {{"idle", "Idle"}, {"run", "Run"}, {"attack", "Attack"}}));
    const std::string sub = Format("pm_{0:D2}_000000_submotion_list_00", mountType);
    const std::string subFolder = "bundles/character/player/animation/" + sub + ".bundle/";
    files.Add(subFolder + "ride_clips.glb", BuildHumanRideClips());
    files.AddJson(subFolder + sub + ".json",
                  MotionList("ride_clips", {{"idle", "RideIdle"}, {"run", "RideRun"}, {"attack", "RideAttack"}}));
    files.AddJson(Format("bundles/character/player/sequence/pm_{0:D2}_000000_seq_list.json", mountType),
                  SequenceLists::Build(SequenceLists::MountedPlayerActions(/*subClipOffset=*/0, MountRunFootsteps())));
    AddAttacks(files, mountType);
    // A mount monster standing as a talk partner idles on its own clip 0.
    const std::string talk = Format("m_{0:D2}", mountType);
    const std::string talkFolder = "bundles/character/monster/talk/animationset/" + talk + ".bundle/";
    files.Add(talkFolder + "mount_clips.glb", BuildMountClips({"Idle"}));
    files.AddJson(talkFolder + talk + ".json", MotionList("mount_clips", {{"talk_idle", "Idle"}}));
}

/// The farm's clips of each mount type: a mount monster meditates on its seat in a slow breathing loop, and rears up
/// once as it joins, as the training stage shows it at the end of a training.
void AddFarmAnimationSets(SourceFiles& files) {
    constexpr int MOUNT_TYPES = 5;
    const std::string folder = "bundles/farm/animationset/fi000.bundle/";
    files.Add(folder + "meditation_clips.glb", BuildMountClips({"Idle"}));
    files.Add(folder + "join_clips.glb", BuildMountClips({"Attack"}));
    Json::Elements joinMotions{Json()};
    for (int mountType = 1; mountType <= MOUNT_TYPES; ++mountType) {
        files.AddJson(folder + Format("FarmMonsterAnimationSet_{0}.json", mountType),
                      Json::Members{{"type", "FarmMonsterAnimationSet"},
                                    {"mountType", mountType},
                                    {"meditation", "./meditation_clips#Idle"}});
        joinMotions.emplace_back("./join_clips#Attack");
    }
    files.AddJson(folder + "FarmMonsterEmoteAnimationSet.json",
                  Json::Members{{"type", "FarmMonsterEmoteAnimationSet"}, {"monsterJoinMotions", joinMotions}});
}

/// The cross-fade times of a player's clips by mount type, 0 on foot.
void AddTransitions(SourceFiles& files, int mountType) {
    const auto entry = [](const char* from, const char* to, float seconds) {
        return Json(Json::Members{{"fromAnimationName", from}, {"toAnimationName", to}, {"transitionSec", seconds}});
    };
    const Json::Elements entries{entry("run", "idle", 0.25f), entry("idle", "run", 0.15f), entry("", "attack", 0.08f)};
    files.AddJson(
        Format("bundles/character/player/animation/pm_{0:D2}_000000_transition_list.json", mountType),
        Json::Members{{"type", "SerializedAnimationTransitionSet"}, {"transitionInfos", entries}, {"default", 0.2f}});
}

void AddMountModel(SourceFiles& files, int id) {
    const std::string name = Format("m_{0:D7}", id);
    const std::string folder = "bundles/character/monster/model/" + name + ".bundle/";
    files.Add(folder + name + "_body.glb", BuildMount(MOUNT_COLORS.at(static_cast<std::size_t>(id - 1))));
    const Json setting = Json::Members{{"height", 2.2f}, {"radius", 0.6f}, {"offset", 0}};
    files.AddJson(folder + name + ".json",
                  Json::Members{{"template", "./" + name + "_body"}, {"MonsterModelSetting", setting}});
}

// The farm's life on the home field: the paired clips of the sample motions, each member standing off the area's
// point so that the pair faces each other, with the timed steps and a keyed random cry, and the props they play with.

/// The mount stands this far behind the point it shares with its partner, facing it.
constexpr float PAIR_SPACING = 1.8f;
constexpr float TOSS_SPACING = 2.6f;

MountPose Standing(MountPose pose, float back) {
    pose.travel.z -= back;
    return pose;
}

MountPose PairIdle(float phase) {
    return Standing(MountIdle(phase), PAIR_SPACING);
}

/// Two monsters at play hop in turn, the second half a loop after the first.
MountPose PlayHopFirst(float phase) {
    MountPose pose = Standing(MountIdle(phase), PAIR_SPACING);
    pose.travel.y = 0.35f * std::max(0.0f, Wave(phase));
    return pose;
}

MountPose PlayHopSecond(float phase) {
    MountPose pose = Standing(MountIdle(phase), PAIR_SPACING);
    pose.travel.y = 0.35f * std::max(0.0f, -Wave(phase));
    return pose;
}

MountPose TossIdle(float phase) {
    return Standing(MountIdle(phase), TOSS_SPACING);
}

/// Groomed, the monster sways slowly where it stands.
MountPose Groomed(float phase) {
    MountPose pose = MountIdle(phase);
    pose.travel.x = 0.08f * Wave(phase);
    return pose;
}

Pose ThrowerIdle(float phase) {
    Pose pose = HumanIdle(phase);
    pose.travel.z -= TOSS_SPACING;
    return pose;
}

constexpr float LIFE_LOOP_SECONDS = 3;

/// A member's clip in a bundle of its own, with its steps and, for a monster, a cry once a loop under the area's key.
Json LifeAsset(bool isMonster) {
    Json asset = Json::Members{{"type", "FarmAnimationAsset"}, {"clip", "./life_clips#Life"}};
    if (isMonster) {
        asset["footSteps"] = Json::Elements{Json::Members{{"time", 0.4f}}, Json::Members{{"time", 1.9f}}};
        asset["randomEvent"] = Json::Members{
            {"minTime", 0.5f}, {"maxTime", 2.5f}, {"voiceType", "Fun"}, {"exclusionKey", "cry"}, {"isSpatial", true}};
    }
    return asset;
}

void AddMountLife(SourceFiles& files, const std::string& name, MountPose (*motion)(float)) {
    const std::string folder = "bundles/farm/field/animation/" + name + ".bundle/";
    GlbWriter model;
    AddMountSkeleton(model);
    AddMountClip(model, {.name = "Life", .loop = true}, LIFE_LOOP_SECONDS, motion);
    files.Add(folder + "life_clips.glb", model.Finish());
    files.AddJson(folder + name + ".json", LifeAsset(true));
}

void AddHumanLife(SourceFiles& files, const std::string& name, Pose (*motion)(float)) {
    const std::string folder = "bundles/farm/field/animation/" + name + ".bundle/";
    GlbWriter model;
    AddHumanSkeleton(model);
    AddHumanClip(model, {.name = "Life", .loop = true}, LIFE_LOOP_SECONDS, motion);
    files.Add(folder + "life_clips.glb", model.Finish());
    files.AddJson(folder + name + ".json", LifeAsset(false));
}

/// A prop's flight between the two members and back, once a loop, in an arc `height` high.
void AddPropLife(SourceFiles& files, const std::string& name, float height) {
    const std::string folder = "bundles/farm/field/animation/" + name + ".bundle/";
    constexpr int KEYS = 24;
    Json::Elements times;
    Json::Elements positions;
    for (int key = 0; key <= KEYS; ++key) {
        const float phase = static_cast<float>(key) / KEYS;
        const float across = phase < 0.5f ? phase * 2 : 2 - phase * 2;
        const float arc = std::sin(Math::PI * across);
        times.push_back(phase * LIFE_LOOP_SECONDS);
        positions.push_back(Json::Elements{0, 1.3f + height * arc, -TOSS_SPACING + 2 * TOSS_SPACING * across});
    }
    const Json track =
        Json::Members{{"path", "Prop"}, {"position", Json::Members{{"times", times}, {"values", positions}}}};
    files.AddJson(folder + "life_clip.json",
                  Json::Members{{"type", "AnimationClip"}, {"loop", true}, {"nodes", Json::Elements{track}}});
    files.AddJson(folder + name + ".json", Json::Members{{"type", "FarmAnimationAsset"}, {"clip", "./life_clip"}});
}

/// A prop's template: the simple animation player and the prop itself, which its clip moves.
void AddProp(SourceFiles& files, const std::string& name, Vector3 size, Color color) {
    const std::string folder = "bundles/farm/field/model/" + name + ".bundle/";
    Sculpture prop;
    prop.AddBlob({0, 0, 0}, size, color);
    GlbWriter model;
    model.AddMesh(name, prop.mesh, {.name = name, .shader = "Lit"});
    files.Add(folder + name + "_mesh.glb", model.Finish());
    files.AddJson(folder + name + ".json",
                  Json::Members{{"SimpleAnimationPlayer", Json::Members{}},
                                {"/Prop", Json::Members{{"position", Json::Elements{0, 1.3f, 0}},
                                                        {"template", "./" + name + "_mesh"}}}});
}

/// The clips and props of the sample home motions: the pairs that the sample accounts' records name.
void AddFarmLife(SourceFiles& files) {
    AddMountLife(files, "playing_mm_01_03", &PlayHopFirst);
    AddMountLife(files, "playing_mm_03_01", &PlayHopSecond);
    AddMountLife(files, "talking_mm_02_03", &PairIdle);
    AddMountLife(files, "talking_mm_03_02", &PairIdle);
    AddMountLife(files, "balltoss_mm_02_01", &TossIdle);
    AddMountLife(files, "balltoss_mm_03_02", &TossIdle);
    AddPropLife(files, "balltoss_obj_02_03", 1.2f);
    AddMountLife(files, "grooming_mm_01", &Groomed);
    AddHumanLife(files, "frisbee_pm_03_00", &ThrowerIdle);
    AddHumanLife(files, "frisbee_pf_03_00", &ThrowerIdle);
    AddMountLife(files, "frisbee_mm_03", &TossIdle);
    AddPropLife(files, "frisbee_obj_03_00", 0.6f);
    AddProp(files, "ball", {0.44f, 0.44f, 0.44f}, Rgb(0xE8503A));
    AddProp(files, "frisbee", {0.6f, 0.08f, 0.6f}, Rgb(0x3A8CE8));
}

/// The big figure talks broad-chested, its arms held out from its sides, and nods slowly.
Pose HumanBigTalk(float phase) {
    Pose pose = HumanIdle(phase);
    pose.angles[H_CHEST].x = -4;
    pose.angles[H_HEAD].x = 5 * Wave(phase);
    pose.angles[H_HEAD].y = 12 * Wave(0.5f * phase);
    for (const int twin : {0, 1})
        pose.angles[H_ARM_L + twin].z = (twin == 0 ? -1.0f : 1.0f) * (18 + 3 * Wave(phase));
    return pose;
}

/// A talk set's idle loop: the body shape's own stance on its own skeleton.
std::vector<std::uint8_t> BuildTalkLoop(CharacterBodyShape shape) {
    GlbWriter clips;
    AddHumanSkeleton(clips, shape);
    if (shape == CharacterBodyShape::Big)
        AddHumanClip(clips, {.name = "TalkLoop", .loop = true}, 5, &HumanBigTalk);
    else
        AddHumanClip(clips, {.name = "TalkLoop", .loop = true}, 4, &HumanTownIdle);
    return clips.Finish();
}

/// How a body shape turns on the spot: the clip's length for a quarter and for a half turn, and the two marks, as
/// parts of the length, between which the feet come round. The big figure winds up longer and turns slower.
struct TurnTiming {
    float quarterSeconds;
    float halfSeconds;
    float start;
    float end;
};

constexpr TurnTiming MIDDLE_TURN{0.9f, 1.3f, 0.25f, 0.75f};
constexpr TurnTiming BIG_TURN{1.1f, 1.6f, 0.3f, 0.8f};

float Clamped(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

/// A turn by `degrees` from the talk stance and back to it, at `phase` of the clip: the head leads and the chest
/// follows as the knees give a little, the feet step round between the marks, the leading foot first, and the body
/// settles. The turn itself is the clip's root motion.
Pose HumanTurn(float phase, float degrees, const TurnTiming& timing) {
    Pose pose = HumanIdle(0);
    const float stepping = std::clamp((phase - timing.start) / (timing.end - timing.start), 0.0f, 1.0f);
    const float windUp = EaseInOut(std::min(phase / timing.start, 1.0f));
    const float settle = EaseInOut(std::clamp((phase - timing.start) / (1 - timing.start), 0.0f, 1.0f));
    const float lead = windUp * (1 - settle);
    pose.angles[H_HEAD].y = Clamped(0.35f * degrees, 50) * lead;
    pose.angles[H_CHEST].y = Clamped(0.15f * degrees, 25) * lead;
    pose.spineOffset.y = -0.03f * std::sin(Math::PI * phase);
    const int leading = degrees > 0 ? 1 : 0;
    for (const int twin : {0, 1}) {
        const float half = twin == leading ? stepping * 2 : stepping * 2 - 1;
        const float lift = half > 0 && half < 1 ? std::sin(Math::PI * half) : 0;
        pose.angles[H_THIGH_L + twin].x = -10 * std::sin(Math::PI * phase) - 25 * lift;
        pose.angles[H_SHIN_L + twin].x = 15 * std::sin(Math::PI * phase) + 35 * lift;
        pose.angles[H_ARM_L + twin].x = (twin == leading ? -12.0f : 12.0f) * std::sin(Math::PI * stepping);
    }
    pose.travel = {0, 0, 0};
    return pose;
}

/// The same sampling as the glTF clips', written as a clip of its own, with the two marks of the turn as events that
/// name them: keys for the root's turn (its root motion), the body node's place and the turns of the body node and the
/// nodes after it.
Json TurnClip(CharacterBodyShape shape, float degrees) {
    const TurnTiming& timing = shape == CharacterBodyShape::Big ? BIG_TURN : MIDDLE_TURN;
    const float seconds = std::abs(degrees) > 90 ? timing.halfSeconds : timing.quarterSeconds;
    const std::span<const BoneSpec> skeleton = HumanSkeleton(shape);
    const int steps = std::max(1, Math::RoundToInt(seconds * SAMPLED_KEYS_PER_SECOND));
    Json::Elements times;
    Json::Elements rootTurns;
    Json::Elements bodyPlaces;
    std::vector<Json::Elements> turns(HUMAN_BONES);
    const auto vec = [](Vector3 value) { return Json(Json::Elements{value.x, value.y, value.z}); };
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / steps;
        const Pose pose = HumanTurn(phase, degrees, timing);
        const float stepping = std::clamp((phase - timing.start) / (timing.end - timing.start), 0.0f, 1.0f);
        times.push_back(phase * seconds);
        rootTurns.push_back(vec({0, degrees * EaseInOut(stepping), 0}));
        bodyPlaces.push_back(vec(skeleton[H_SPINE].position + pose.spineOffset));
        for (int bone = H_SPINE; bone < HUMAN_BONES; ++bone)
            turns[bone].push_back(vec(pose.angles[bone]));
    }
    const auto track = [&](const char* path, const char* channel, Json::Elements values) {
        return Json(
            Json::Members{{"path", path}, {channel, Json::Members{{"times", times}, {"values", std::move(values)}}}});
    };
    Json::Elements nodes{track(HUMAN[H_ROOT].name, "rotation", std::move(rootTurns)),
                         track(HUMAN[H_SPINE].name, "position", std::move(bodyPlaces))};
    for (int bone = H_SPINE; bone < HUMAN_BONES; ++bone)
        nodes.push_back(track(HUMAN[bone].name, "rotation", std::move(turns[bone])));
    const auto mark = [](float time, const char* name) {
        return Json(Json::Members{{"time", time}, {"stringParameter", name}});
    };
    return Json::Members{
        {"type", "AnimationClip"},
        {"loop", false},
        {"rootMotion", HUMAN[H_ROOT].name},
        {"nodes", std::move(nodes)},
        {"events",
         Json::Elements{mark(timing.start * seconds, Velk::RotateAvaterEpisodeCommand::START_KEY_STRING_PARAM),
                        mark(timing.end * seconds, Velk::RotateAvaterEpisodeCommand::END_KEY_STRING_PARAM)}}};
}

/// The common talk sets of personality 3 by body shape: the talk stance (clip 0), and the four turns (19 and 20 a
/// quarter and a half turn clockwise, 21 and 22 the same the other way), each going back to the stance.
void AddTalkSets(SourceFiles& files, CharacterBodyShape shape) {
    constexpr int PERSONALITY = 3;
    const auto folderOf = [&](int clip) {
        return Format("h_{0:D2}_{1:D2}_{2:D3}", PERSONALITY, static_cast<int>(shape), clip);
    };
    const std::string talk = folderOf(0);
    const std::string talkFolder = "bundles/character/human/talk/common_set/" + talk + ".bundle/";
    files.Add(talkFolder + "talk_clips.glb", BuildTalkLoop(shape));
    files.AddJson(talkFolder + talk + ".json",
                  Json::Members{{"type", "BlendAnimationSet"}, {"Loop", "./talk_clips#TalkLoop"}});
    using Turns = Velk::RotateAvaterEpisodeCommand;
    const std::pair<int32_t, float> turns[] = {
        {Turns::cwClipId_90, 90}, {Turns::cwClipId_180, 180}, {Turns::ccwClipId_90, -90}, {Turns::ccwClipId_180, -180}};
    for (const auto& [clip, degrees] : turns) {
        const std::string set = folderOf(clip);
        const std::string folder = "bundles/character/human/talk/common_set/" + set + ".bundle/";
        files.Add(folder + "talk_clips.glb", BuildTalkLoop(shape));
        files.AddJson(folder + "turn.json", TurnClip(shape, degrees));
        files.AddJson(
            folder + set + ".json",
            Json::Members{{"type", "BlendAnimationSet"}, {"Start", "./turn"}, {"Loop", "./talk_clips#TalkLoop"}});
    }
}

/// The episodes' big figure, the ferryman: a human of the big body shape, who has no part in the sample party.
constexpr int BIG_FIGURE_MODEL = 901;
constexpr Palette FERRYMAN{Rgb(0x7A5234), Rgb(0xD8C8A0), Rgb(0x9C9C9C)};
/// The episodes' figures of the middle body shape: the keeper of the field's watch, in a watchman's grey and red,
/// and the quest counter's receptionist, in the counter's blue.
constexpr int KEEPER_MODEL = 902;
constexpr Palette KEEPER{Rgb(0x4A5560), Rgb(0xA83A2E), Rgb(0x5A4030)};
constexpr int RECEPTIONIST_MODEL = 903;
constexpr Palette RECEPTIONIST{Rgb(0x2F4E86), Rgb(0xE8E0D0), Rgb(0x2A2020)};

/// The episodes' cast: the common talk sets of a human of personality 3 in the middle and the big body shape, which
/// stand at ease as they talk and turn on the spot, the figures that use them, and the ferry's lantern, a prop that
/// swings on its post by its own clip.
void AddEpisodeCast(SourceFiles& files) {
    for (const CharacterBodyShape shape : {CharacterBodyShape::Middle, CharacterBodyShape::Big})
        AddTalkSets(files, shape);
    const std::pair<int, std::vector<std::uint8_t>> figures[] = {
        {BIG_FIGURE_MODEL, BuildHuman(FERRYMAN, CharacterBodyShape::Big)},
        {KEEPER_MODEL, BuildHuman(KEEPER)},
        {RECEPTIONIST_MODEL, BuildHuman(RECEPTIONIST)},
    };
    for (const auto& [model, figure] : figures) {
        files.Add(Format("bundles/character/human/model/h_{0:D6}.glb", model), figure);
        files.Add(Format("bundles/character/human/outgamemodel/h_{0:D6}_og.glb", model), figure);
    }

    const std::string prop = "prop_0001";
    const std::string propFolder = "bundles/episode/prop/model/" + prop + ".bundle/";
    Sculpture post;
    post.AddBlob({0, 0.7f, 0}, {0.12f, 1.4f, 0.12f}, Rgb(0x6B4A2E));
    Sculpture lantern;
    lantern.AddBlob({0, -0.2f, 0}, {0.3f, 0.4f, 0.3f}, Rgb(0xF2C04A));
    GlbWriter postModel;
    postModel.AddMesh("Post", post.mesh, {.name = "Post", .shader = "Lit"});
    files.Add(propFolder + prop + "_post.glb", postModel.Finish());
    GlbWriter lanternModel;
    lanternModel.AddMesh("Lantern", lantern.mesh, {.name = "Lantern", .shader = "Lit"});
    files.Add(propFolder + prop + "_lantern.glb", lanternModel.Finish());
    files.AddJson(propFolder + prop + ".json",
                  Json::Members{{"/Post", Json::Members{{"template", "./" + prop + "_post"}}},
                                {"/Lantern", Json::Members{{"position", Json::Elements{0, 1.4f, 0}},
                                                           {"template", "./" + prop + "_lantern"}}}});
    // The swing: the lantern rocks a little either way about its hook, once in two seconds.
    constexpr int KEYS = 16;
    constexpr float SWING_SECONDS = 2;
    Json::Elements times;
    Json::Elements rotations;
    for (int key = 0; key <= KEYS; ++key) {
        const float phase = static_cast<float>(key) / KEYS;
        times.push_back(phase * SWING_SECONDS);
        rotations.push_back(Json::Elements{0, 0, 12 * std::sin(2 * Math::PI * phase)});
    }
    const std::string swing = prop + "_swing";
    const Json track =
        Json::Members{{"path", "Lantern"}, {"rotation", Json::Members{{"times", times}, {"values", rotations}}}};
    files.AddJson("bundles/episode/prop/motion/" + swing + ".bundle/" + swing + ".json",
                  Json::Members{{"type", "AnimationClip"}, {"loop", true}, {"nodes", Json::Elements{track}}});
}

const ContentGenerator generator([](SourceFiles& files) {
    for (int id = 1; id <= CHARACTER_COUNT; ++id) {
        const std::vector<std::uint8_t> human = BuildHuman(PALETTES.at(static_cast<std::size_t>(id - 1)));
        files.Add(Format("bundles/character/human/model/h_{0:D6}.glb", id), human);
        // The out-game model of menus, episodes and townspeople is the same figure here.
        files.Add(Format("bundles/character/human/outgamemodel/h_{0:D6}_og.glb", id), human);
        const std::string counter = Format("h_{0:D6}_{1:D3}", id, COUNTER_CLIP);
        files.Add("bundles/character/human/talk/unique/" + counter + ".glb", BuildHumanCounterClip(counter));
        files.Add(Format("bundles/character/weapon/wep_{0:D7}.glb", id), BuildWeapon(id));
        AddMountModel(files, id);
        AddMounted(files, id);
    }
    // The mount types that no sample character rides still carry a rider in the mount monsters' skill previews.
    for (int mountType = CHARACTER_COUNT + 1; mountType <= MOUNT_TYPE_COUNT; ++mountType)
        AddMounted(files, mountType);
    AddFaceAtlas(files, 1, "_high");
    // The rider of the sample episodes wears its extra atlas at the jetty, in either resolution.
    for (const std::string_view resolution : {"", "_high"})
        AddFaceAtlas(files, 2, resolution);
    AddTownHuman(files);
    AddPartyFormations(files);
    AddFarmAnimationSets(files);
    AddFarmLife(files);
    AddEpisodeCast(files);
    for (int mountType = 0; mountType <= CHARACTER_COUNT; ++mountType)
        AddTransitions(files, mountType);
});

} // namespace
} // namespace ContentBuilder
