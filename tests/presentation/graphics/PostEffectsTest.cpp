/*
 * Draws a tiny scene off screen and judges the post effects by the pixels that come out. The
 * fixture puts one volume and its profile in front of the camera; a test adds a setting to that
 * profile, captures, changes the same setting and captures again. The lens flare and the shared
 * screenshot blur are components of their own and use the scene without a profile setting.
 * Expected pixel positions follow from the camera's angle and the places of the quads.
 */
#include "presentation/graphics/PostEffects.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shapes.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "presentation/graphics/VelkLensFlare.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr int SIZE = 200;
constexpr int MIDDLE = SIZE / 2;
/// Where the square's right edge is drawn.
constexpr int EDGE = 150;

/// A white square on black, half as wide as the screen.
class PostEffectsTest : public testing::Test {
protected:
    void SetUp() override {
        camera->isMain = true;
        // With 90 degrees the view at distance 10 reaches 10 units to each side, so 200 pixels
        // show 20 units, 10 pixels a unit. The square of 10 units ends 5 units from the middle, at
        // pixel 100 + 50 = 150, which is EDGE.
        camera->fieldOfView = 90;
        camera->clear = CameraClear::Color;
        camera->backgroundColor = Color::Black();
        camera->GetSceneObject()->AddComponent<PostProcessLayer>();
        // The volume shares the profile with the fixture, so settings that a test adds later take
        // effect without touching the volume again.
        SceneObject::Create()->AddComponent<PostProcessVolume>()->profile = profile;
        square = AddQuad({0, 0, 10}, 0);
    }

    static Handle<Transform> AddQuad(const Vector3& position, float yaw) {
        const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
        renderer->mesh = Make<Mesh>(Shapes::Quad());
        renderer->SetSharedMaterial(Material::Create("Unlit"));
        renderer->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        renderer->GetTransform()->SetLocalScale({10, 10, 10});
        return renderer->GetTransform();
    }

    OffScreen screen{SIZE, SIZE};
    Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    Ptr<PostProcessProfile> profile = Make<PostProcessProfile>();
    Handle<Transform> square;
};

TEST_F(PostEffectsTest, SepiaTonesByItsProgress) {
    const auto sepia = profile->AddSetting<VelkSepiaFilter>();
    EXPECT_TRUE(IsColor(screen.Capture().At(MIDDLE, MIDDLE), {1, 0.7f, 0.35f}));
    // The setting stays live after it was added: the next capture reads the new progress, and at 0
    // the white is untouched.
    sepia->progress = 0;
    EXPECT_TRUE(IsColor(screen.Capture().At(MIDDLE, MIDDLE), Color::White()));
}

TEST_F(PostEffectsTest, BlurSoftensEdgesBothWaysAndKeepsTheBrightness) {
    profile->AddSetting<VelkBlur>();
    const Bitmap picture = screen.Capture();
    EXPECT_TRUE(IsColor(picture.At(MIDDLE, MIDDLE), Color::White()));
    // Five pixels outside the square, a value from 30 to 130 is neither the black of a sharp edge
    // nor the white of the square. The second check does the same upwards, since a blur along one
    // axis would leave that pixel black.
    EXPECT_NEAR(picture.At(EDGE + 5, MIDDLE).r, 80, 50);
    EXPECT_NEAR(picture.At(MIDDLE, EDGE + 5).r, 80, 50);
}

TEST_F(PostEffectsTest, ABlurOfLessThanAPixelStillFillsTheScreen) {
    const auto blur = profile->AddSetting<VelkBlur>();
    // A scale of 0.001 on 200 pixels gives 0.2 of a pixel, which must still become a texture of at
    // least one. Its single colour then covers the screen, hence the equal pixels in the corners
    // and outside the square.
    blur->textureScale = 0.001f;
    blur->iterationCount = 0;
    const Bitmap picture = screen.Capture();
    EXPECT_GT(picture.At(MIDDLE, MIDDLE).r, 0);
    for (const auto& [x, y] : {std::pair{0, 0}, {SIZE - 1, SIZE - 1}, {EDGE + 5, MIDDLE}})
        EXPECT_EQ(picture.At(x, y), picture.At(MIDDLE, MIDDLE)) << x << ", " << y;
}

TEST_F(PostEffectsTest, ZoomBlurStreaksOnlyBeyondTheBlankRadius) {
    const auto zoom = profile->AddSetting<VelkZoomBlur>();
    zoom->power = 1;
    EXPECT_GT(screen.Capture().At(EDGE + 5, MIDDLE).r, 100);
    // Pixel 155 lies 55 pixels from the middle, 0.275 of the screen's width. That is inside a
    // blank radius of 0.4, so the streak seen before must be gone entirely.
    zoom->blankRadius = 0.4f;
    EXPECT_EQ(screen.Capture().At(EDGE + 5, MIDDLE).r, 0);
}

TEST_F(PostEffectsTest, OcclusionDarkensACreaseAndNotAWall) {
    square->GetSceneObject()->SetActive(false);
    // Turned by 45 degrees, a quad of 10 units reaches about 3.5 to each side of its centre. With
    // the centres 3 units from the middle the two overlap there by a little and leave no gap in
    // the crease.
    AddQuad({-3, 0, 10}, -45);
    AddQuad({3, 0, 10}, 45);
    profile->AddSetting<VelkAO>()->radius = 0.05f;
    const Bitmap picture = screen.Screenshot("occlusion");
    EXPECT_LT(picture.At(MIDDLE, MIDDLE).r, 220);
    // Forty pixels aside is the flat of the right wall, where nothing near enough stands out to
    // darken it.
    EXPECT_TRUE(IsColor(picture.At(MIDDLE + 40, MIDDLE), Color::White()));
}

TEST_F(PostEffectsTest, AFlareLiesAcrossTheMiddleAndFadesWhenItsLightLeaves) {
    square->GetSceneObject()->SetActive(false);
    const auto flare = SceneObject::Create()->AddComponent<VelkLensFlare>();
    // Distance 0 puts a flare on the light itself and 2 on the opposite side of the middle. The
    // light at x 5, depth 10 is seen at pixel 150, so the blue one belongs at 200 - 150 = 50.
    flare->flares = {{.size = 0.1f, .distance = 0, .color = Color::Red()},
                     {.size = 0.1f, .distance = 2, .color = Color::Blue()}};
    flare->GetTransform()->SetPosition({5, 0, 10});
    RunSeconds(3);
    const Bitmap picture = screen.Capture();
    EXPECT_TRUE(IsColor(picture.At(EDGE, MIDDLE), Color::Red()));
    EXPECT_TRUE(IsColor(picture.At(SIZE - EDGE, MIDDLE), Color::Blue()));
    // Behind the camera the light is out of view, and the brightness gets three seconds to fall to
    // nothing.
    flare->GetTransform()->SetPosition({5, 0, -10});
    RunSeconds(3);
    EXPECT_NEAR(flare->CurrentBrightness(), 0, 1e-3);
}

struct Backdrop : Object, IHasRawImage {
    Handle<RawImage> GetRawImage() const override { return image; }

    Handle<RawImage> image = SceneObject::Create()->AddComponent<RawImage>();
};

TEST_F(PostEffectsTest, HoldersShareOneBlurredScreenshot) {
    const auto root = SceneObject::Create()->AddComponent<RectTransform>();
    // The picture is taken at 0.3 of this size. The extra unit makes that 200.3 instead of a value
    // that rounding could drop below 200, so the pixel positions of the screen also hold in the
    // picture.
    root->SetSizeDelta({SIZE / 0.3f + 1, SIZE / 0.3f + 1});
    const auto blur = Make<ScreenshotBlur>(root);
    const auto backdrop = Make<Backdrop>();
    blur->RegisterRawImage(backdrop);
    blur->Release(); // one too many must not unbalance the holds
    // Nobody holds the blur, so there is nothing to take again. The same call ends the test to
    // show that the last release brings back this state.
    EXPECT_FALSE(blur->ForceExecute());

    const auto first = blur->Execute();
    const auto second = blur->Execute();
    // One of two holds is given back. The picture read next must survive for the other.
    first->Release();
    const Bitmap picture = Graphics::ReadPixels(*backdrop->image->GetTexture().As<RenderTexture>());
    EXPECT_TRUE(IsColor(picture.At(MIDDLE, MIDDLE), Color::White()));
    EXPECT_NEAR(picture.At(EDGE + 2, MIDDLE).r, 70, 50);
    // Taking the picture must not leave the camera drawing into a texture, or the game would
    // vanish from the screen.
    EXPECT_FALSE(camera->targetTexture);
    second->Release();
    EXPECT_FALSE(blur->ForceExecute());
}

} // namespace
} // namespace Velk
