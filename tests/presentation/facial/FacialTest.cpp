/*
 * Covers the path from animation curves to a visible face: jobs read the face number and eye
 * position from an animator, the avatar behaviour turns a face number into a texture tile, and the
 * eye controller turns a position into a texture offset. The job tests step a virtual clock by
 * 1/16 s, so the curve value on each frame is known. The last test renders two eyes and measures
 * where their pupils land.
 */
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/facial/EyeController.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/facial/FacialTimelineClips.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

namespace Velk {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Curves interpolate between face numbers, so a value counts only when it is within rounding
// distance of a whole number: 4.999997 is face 5, while 4.6 is no face instead of being rounded to
// 5.
TEST(FacialJobTest, OnlyAWholeFaceNumberCounts) {
    struct Case {
        float value;
        std::optional<int> face;
    };
    // The large values probe the edge of int: 2147483520 is the largest float below 2^31 and still
    // converts, while 3e9, infinity and NaN have no int value and must be refused before a cast.
    for (const auto& [value, face] : std::vector<Case>{{2, 2},
                                                       {2.4f, std::nullopt},
                                                       {4.6f, std::nullopt},
                                                       {4.999997f, 5},
                                                       {5.000003f, 5},
                                                       {0, 0},
                                                       {-0.0f, 0},
                                                       {-3, -3},
                                                       {-2.5f, std::nullopt},
                                                       {-4.999997f, -5},
                                                       {-5.000003f, -5},
                                                       {16777216, 16777216},
                                                       {2147483520, 2147483520},
                                                       {3e9f, std::nullopt},
                                                       {-std::numeric_limits<float>::infinity(), std::nullopt},
                                                       {std::numeric_limits<float>::quiet_NaN(), std::nullopt}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FacialAnimationPropertyHandleJob::WholeFace(value), face);
    }
}

TEST(FacialJobTest, AFaceCurveFromTwoToFiveChangesTheFaceOnlyAtFive) {
    // At 1/16 s a frame the curve rises by 3/16, so it is whole only at frame 0 (2) and frame 16
    // (5). It passes 3 and 4 between frames, at about 5.3 and 10.7.
    Clock::UseVirtualTime(1.0 / 16);
    const Handle<AnimationPlayer> player = SceneObject::Create()->AddComponent<AnimationPlayer>();
    const auto clip = Make<AnimationSet>(
        "face", Make<AnimationClip>(ClipData{.fields = {{.field = FacialAnimationPropertyHandleJob::FACE_NUMBER,
                                                         .curve = Curve::Linear(0, 2, 1, 5)}},
                                             .length = 1}));
    const auto job = std::make_shared<FacialAnimationPropertyHandleJob>();
    job->animator = player->GetAnimator();
    int changes = 0;
    // ProcessAnimation returns true only when the face changes, so this counts changes and not
    // frames.
    player->InjectLast([job, &changes] { changes += job->ProcessAnimation() ? 1 : 0; });
    player->PlayImmediate(clip);
    player->ChangePlayState(PlayState::Playing);
    // Evaluates without advancing time, so the job already holds face 2 when the list below is
    // started.
    player->ForceEvaluate(0);
    std::vector<int> faces{job->facialNum};
    // Twenty frames go past the clip's end at frame 16, so a face that changed again after 5 would
    // show up in the list.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        if (faces.empty() || faces.back() != job->facialNum)
            faces.push_back(job->facialNum);
    }
    EXPECT_THAT(faces, ElementsAre(2, 5));
    EXPECT_EQ(changes, 2) << "each told once, the first from the face before any clip";
}

TEST(FacialJobTest, JobsInjectedLastFindWhatAReadAfterEveryEvaluationFinds) {
    // Injected jobs run only once the animator's clips drive a field. Read after every evaluation instead, the face
    // and the eyes must come out the same on every frame, whatever the clips carry and however they are evaluated.
    const auto setOf = [](std::vector<FieldTrack> fields, std::vector<AnimationEvent> events = {}) {
        // The clips loop, so the 24 frames of each case, 1.5 s in all, also cover the jump from
        // the end back to the start.
        return Make<AnimationSet>(
            "clip", Make<AnimationClip>(
                        ClipData{.fields = std::move(fields), .events = std::move(events), .loop = true, .length = 1}));
    };
    const FieldTrack face{.field = FacialAnimationPropertyHandleJob::FACE_NUMBER, .curve = Curve::Linear(0, 2, 1, 5)};
    // Falls by 0.25 a frame and so is whole on every fourth one: 3, 2, 1, 0, -1. The rising curve
    // above is whole only at its ends, so the two give frequent and rare changes.
    const FieldTrack faceDown{.field = FacialAnimationPropertyHandleJob::FACE_NUMBER,
                              .curve = Curve::Linear(0, 3, 1, -1)};
    const FieldTrack eyeU{.field = EyeAnimationPropertyHandleJob::EYE_U, .curve = Curve::Linear(0, 0.25f, 1, -0.5f)};
    const FieldTrack eyeV{.field = EyeAnimationPropertyHandleJob::EYE_V, .curve = Curve::Linear(0, -0.125f, 1, 1)};
    // Drives a field of a component and none of the animator's own. A clip can therefore have
    // fields and still give the injected jobs nothing to read.
    const FieldTrack turn{.component = "Transform", .field = "angles.y", .curve = Curve::Linear(0, 0, 1, 0)};
    const Ptr<AnimationSet> bare = setOf({});
    // A set to start just before the given frame is evaluated, either blended in or replacing the
    // current one at once.
    struct Play {
        int frame;
        Ptr<AnimationSet> set;
        bool blends = false;
    };
    struct Case {
        const char* name;
        std::vector<Play> plays;
    };
    const std::vector<Case> cases{
        {"no fields", {{0, bare}}},
        {"a face", {{0, setOf({face})}}},
        {"a face and eyes", {{0, setOf({faceDown, eyeU, eyeV})}}},
        {"no fields, then a face", {{0, bare}, {6, setOf({faceDown})}}},
        {"no fields, then a face blended in", {{0, bare}, {6, setOf({face, eyeU}), true}}},
        {"a face whose clip has an event, so blended alone", {{0, setOf({faceDown}, {{.time = 0.5f}})}}},
        {"a component's field alone", {{0, setOf({turn})}}},
        {"a component's field, then eyes", {{0, setOf({turn})}, {5, setOf({eyeV}), true}}},
        {"eyes, then no fields", {{0, setOf({eyeU, eyeV})}, {7, bare}}},
    };
    // What one frame left behind. The change count is a running total, so a single missed or extra
    // report makes all later frames differ too.
    struct Seen {
        int face;
        Vector2 eyes;
        int changes;
        bool operator==(const Seen&) const = default;
    };
    for (const auto& [name, plays] : cases) {
        SCOPED_TRACE(name);
        Clock::UseVirtualTime(1.0 / 16);
        const Handle<AnimationPlayer> player = SceneObject::Create()->AddComponent<AnimationPlayer>();
        // Each pair keeps its own last face and eye position while reading the same animator. A
        // shared job would report a change to whichever side asked first and hide it from the
        // other.
        const auto jobs = [&player] {
            const auto facial = std::make_shared<FacialAnimationPropertyHandleJob>();
            const auto eye = std::make_shared<EyeAnimationPropertyHandleJob>();
            facial->animator = eye->animator = player->GetAnimator();
            return std::pair(facial, eye);
        };
        const auto [injectedFace, injectedEyes] = jobs();
        const auto [readFace, readEyes] = jobs();
        int injectedChanges = 0;
        int readChanges = 0;
        // The lambda's own pointer keeps the job alive while the player holds the callback. The
        // counter is held by reference only.
        player->InjectLast([job = injectedFace, &injectedChanges] { injectedChanges += job->ProcessAnimation(); });
        player->InjectLast([job = injectedEyes] { job->ProcessAnimation(); });
        std::vector<Seen> injected;
        std::vector<Seen> read;
        for (int frame = 0; frame < 24; ++frame) {
            // Sets start before the frame runs, so one listed for frame 6 is already part of that
            // frame's evaluation on both sides.
            for (const auto& [at, set, blends] : plays) {
                if (at == frame)
                    blends ? player->Play(set) : player->PlayImmediate(set);
            }
            if (frame == 0)
                player->ChangePlayState(PlayState::Playing);
            RunFrames();
            // By now the frame's evaluation and the injected jobs are done, so this reads the
            // values they had to work from.
            readChanges += readFace->ProcessAnimation();
            readEyes->ProcessAnimation();
            injected.push_back({injectedFace->facialNum, injectedEyes->uv, injectedChanges});
            read.push_back({readFace->facialNum, readEyes->uv, readChanges});
        }
        EXPECT_EQ(injected, read);
        // The injected callback refers to a counter local to this pass, so the player has to go
        // before that counter does. It also keeps the player out of the next case's frames.
        DestroyImmediately(player->GetSceneObject());
    }
}

TEST(EyeControllerTest, ScalesTheReferenceRangeIntoTheEyes) {
    const Handle<EyeController> eyes = SceneObject::Create()->AddComponent<EyeController>();
    eyes->SetBodyShape(CharacterBodyShape::Middle);
    // For this body shape u is scaled by 0.75 and v by 0.5: 0.2 becomes 0.15, and (-0.1, -0.1)
    // becomes (-0.075, -0.05).
    EXPECT_TRUE(Vector2::Approximately(eyes->CalcUVScale({0.2f, 0}), {0.15f, 0}));
    EXPECT_TRUE(Vector2::Approximately(eyes->CalcUVScale({-0.1f, -0.1f}), {-0.075f, -0.05f}));
    EXPECT_FALSE(eyes->IsValid());

    const auto material = Make<Material>(Shader::Find("Unlit"));
    eyes->SetEyeMaterial(material);
    // The same scaling applies on the way to the material, so 0.2 arrives as an offset of 0.15.
    eyes->SetUV({0.2f, 0});
    EXPECT_TRUE(Vector2::Approximately(material->GetTextureOffset("_MainTex"), {0.15f, 0}));
}

TEST(EyeLookAtTest, AnglesPastAHalfTurnLookTheOtherWay) {
    const auto settings = Make<EyeLookAtCharacterSettingData>();
    settings->Yaw = Curve::Linear(-90, -1, 90, 1);
    settings->Pitch = Curve::Linear(-90, -1, 90, 1);
    // 350 degrees is wrapped to -10 before the curve is read, giving -10 / 90 = -0.11, and the
    // sign is then flipped. Unwrapped, 350 would lie far outside the curve's range of -90 to 90.
    const Vector2 offset = EyeLookAtControl::EyeOffset(settings.Get(), 350, 0);
    EXPECT_NEAR(offset.x, settings->Yaw.Evaluate(-10) * -1, 1e-6);
    EXPECT_EQ(EyeLookAtControl::EyeOffset(nullptr, 30, 30), Vector2(0, 0));
    const Vector2 right = EyeLookAtControl::LookAngles({0, 0, 1}, Vector3(1, 0, 1).Normalized());
    EXPECT_NEAR(right.x, 45, 1e-3);
}

// An avatar whose face material has its own textures, plus an atlas with a single page. Setup runs
// last, once the renderer and its material are in place below the avatar.
class AvatarFaceTest : public testing::Test {
protected:
    void SetUp() override {
        const Handle<SceneObject> avatar = SceneObject::Create("Avatar");
        renderer = SceneObject::Create("Face", avatar->GetTransform())->AddComponent<MeshRenderer>();
        const auto face = Make<Material>(Shader::Find("Unlit"));
        face->SetName("chr_face_mat02");
        face->SetTexture("_MainTex", own);
        face->SetTexture("_MaskTex", Make<Texture>(512, 512));
        face->SetTexture("_AOTex", Make<Texture>(512, 512));
        renderer->SetSharedMaterial(face);
        atlas->Albedos = {page0};
        atlas->Masks = {Make<Texture>(512, 512)};
        atlas->AOs = {Make<Texture>(512, 512)};
        behaviour->Setup(avatar, CharacterFaceType::Normal, atlas);
    }

    // The tile's scale is in x and y, its offset in z and w.
    Vector4 Tile() const { return behaviour->FaceMaterial()->GetVector("_MainTex_ST"); }

    Ptr<Texture> own = Make<Texture>(512, 512);
    Ptr<Texture> page0 = Make<Texture>(512, 512);
    Ptr<CharacterFaceAtlas> atlas = Make<CharacterFaceAtlas>();
    Handle<MeshRenderer> renderer;
    Ptr<RuntimeAvaterFacialControlPlayableBehaviour> behaviour = Make<RuntimeAvaterFacialControlPlayableBehaviour>();
};

TEST_F(AvatarFaceTest, ShowsATileOfThePageThatHoldsTheFace) {
    constexpr float W = RuntimeAvaterFacialControlPlayableBehaviour::FACE_WIDTH;
    // Tiles lie three to a row, so face 4 is column 1, row 1, and its offset is one tile each way.
    behaviour->SetFace(4);
    EXPECT_EQ(Tile(), Vector4(W, W, W, W));
    // The material's own texture holds faces 0 to 8. Face 13 is 9 + 4, so it shows tile 4 of the
    // first atlas page, at the same offset as face 4 but from another texture.
    behaviour->SetFace(13);
    EXPECT_EQ(behaviour->AtlasIndex(), 0);
    EXPECT_EQ(behaviour->FaceMaterial()->GetTexture("_MainTex"), page0);
    EXPECT_EQ(Tile(), Vector4(W, W, W, W));
    // Going back to a low number must also restore the material's own texture, or tile 2 would be
    // taken from the atlas page.
    behaviour->SetFace(2);
    EXPECT_EQ(behaviour->AtlasIndex(), -1);
    EXPECT_EQ(behaviour->FaceMaterial()->GetTexture("_MainTex"), own);
    EXPECT_EQ(Tile(), Vector4(W, W, 2 * W, 0));
}

TEST_F(AvatarFaceTest, AFacePastTheAtlasChangesNothing) {
    behaviour->SetFace(4);
    ExpectError("past the 1 pages");
    // 26 - 9 = 17 falls on the second page, and the atlas has one. The request is refused as a
    // whole, so the texture and index of face 4 remain.
    behaviour->SetFace(26);
    EXPECT_EQ(behaviour->AtlasIndex(), -1);
    EXPECT_EQ(behaviour->FaceMaterial()->GetTexture("_MainTex"), own);
}

constexpr int EYE_TEXTURE = 64;
constexpr float PUPIL_RADIUS = 10;
constexpr int SCREEN_WIDTH = 160;
constexpr int SCREEN_HEIGHT = 80;

/// White with a dark round pupil in the middle; the clamp keeps the white beyond the edges.
Ptr<Texture> EyeballTexture() {
    const auto texture = Make<Texture>(EYE_TEXTURE, EYE_TEXTURE);
    texture->SetWrap(TextureWrap::Clamp);
    // With an even number of pixels the middle lies between two of them, at 31.5, which keeps the
    // pupil symmetrical.
    const float centre = (EYE_TEXTURE - 1) / 2.0f;
    for (int y = 0; y < EYE_TEXTURE; ++y)
        for (int x = 0; x < EYE_TEXTURE; ++x) {
            const bool pupil = Vector2(x - centre, y - centre).Magnitude() < PUPIL_RADIUS;
            texture->SetPixel(x, y, pupil ? Color(0.1f, 0.08f, 0.15f) : Color::White());
        }
    return texture;
}

/// The mean x of the pupil's pixels within an eye's white, `reach` pixels around its middle.
float PupilX(const Bitmap& frame, int middleX, int reach) {
    // The pupil's red is about 26 of 255 and the white's is 255, so the threshold of 100 separates
    // them with room for blended edge pixels.
    float sum = 0;
    int count = 0;
    for (int y = frame.height / 2 - reach; y < frame.height / 2 + reach; ++y)
        for (int x = middleX - reach; x < middleX + reach; ++x)
            if (frame.At(x, y).r < 100) {
                sum += static_cast<float>(x);
                ++count;
            }
    // Without a dark pixel the result is -1, which lies far from any expected position and so
    // fails the comparison.
    return count ? sum / static_cast<float>(count) : -1;
}

/// Two eyeballs that share the eye material, side by side in front of an orthographic camera.
struct EyeShot : testing::Test {
    EyeShot() {
        camera->orthographic = true;
        // Half the view's height is 1 unit for 40 pixels. The view is therefore 4 units wide, the
        // eyes at -1 and 1 are centred on pixels 40 and 120, and a scale of 1.8 makes each 72
        // pixels wide.
        camera->orthographicSize = 1;
        camera->GetTransform()->SetPosition({0, 0, -10});
        // Both eyes use this one material, so a single offset set by the controller moves both
        // pupils alike.
        const auto material = Make<Material>(Shader::Find("Unlit"));
        material->SetName(EyeController::EYE_MATERIAL_NAME);
        material->SetTexture("_MainTex", EyeballTexture());
        for (const float side : {-1.0f, 1.0f}) {
            const Handle<MeshRenderer> eye = SceneObject::Create("Eye")->AddComponent<MeshRenderer>();
            eye->mesh = Mesh::Quad();
            eye->SetSharedMaterial(material);
            eye->GetTransform()->SetPosition({side, 0, 0});
            eye->GetTransform()->SetLocalScale(Vector3::One() * 1.8f);
        }
        eyes->SetEyeMaterial(material);
        eyes->SetBodyShape(CharacterBodyShape::Middle);
    }

    Testing::OffScreen screen{SCREEN_WIDTH, SCREEN_HEIGHT};
    Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    Handle<EyeController> eyes = SceneObject::Create("Face")->AddComponent<EyeController>();
};

TEST_F(EyeShot, TheEyesLookLeftAndRightByTheirTextureOffset) {
    // Each eye is 72 pixels wide; the largest offset, 0.15 scaled to 0.1125 of the eye, moves its pupil 8 pixels.
    constexpr int REACH = 30;
    // The shifted pupil reaches about 8.1 + 11.3 = 19.4 pixels from the middle, so a window of 30
    // holds it whole, yet stays within the eye's 36 and counts no background.
    constexpr float SHIFT = 0.1125f * 72;
    eyes->SetInterpolatedUV({0, 0});
    const Bitmap ahead = screen.Screenshot("eyes-ahead");
    eyes->SetInterpolatedUV({1, 0});
    const Bitmap one = screen.Screenshot("eyes-u-max");
    eyes->SetInterpolatedUV({-1, 0});
    const Bitmap other = screen.Screenshot("eyes-u-min");
    for (const int middle : {SCREEN_WIDTH / 4, SCREEN_WIDTH * 3 / 4}) {
        const float centre = PupilX(ahead, middle, REACH);
        // The mean is taken over pixel indices: an eye centred on the border between pixels 39 and
        // 40 gives 39.5, hence the half pixel.
        EXPECT_NEAR(centre, middle - 0.5f, 1) << "looking ahead, the pupil is in the middle";
        EXPECT_NEAR(PupilX(one, middle, REACH), centre - SHIFT, 1) << "the texture moves right, the pupil left";
        EXPECT_NEAR(PupilX(other, middle, REACH), centre + SHIFT, 1);
    }
}

} // namespace
} // namespace Velk
