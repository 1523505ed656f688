#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "support/engine/OffScreen.h"

namespace Velk {
namespace {

using Testing::IsColor;

/// A character surface facing a camera that clears to blue, at a distance the test chooses.
struct CharacterCameraFade : testing::Test {
    CharacterCameraFade() {
        camera->clear = CameraClear::Color;
        camera->backgroundColor = Color::Blue();
        camera->nearClip = 0.05f;
        body->mesh = Mesh::Quad();
        body->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
        // The quad faces -z, towards the camera at the origin; it fills the view from any distance tested.
        body->GetTransform()->SetLocalScale(Vector3::One() * 10);
    }
    ~CharacterCameraFade() override { Shader::Globals().SetVector("_CharacterCameraFade", Vector4::Zero()); }

    /// How many of the centre's 16 x 16 pixels show the body rather than the background.
    int BodyPixelsAt(float distance) {
        body->GetTransform()->SetPosition({0, 0, distance});
        const Bitmap frame = screen.Capture();
        int shown = 0;
        for (int y = 24; y < 40; ++y)
            for (int x = 24; x < 40; ++x)
                shown += IsColor(frame.At(x, y), Color::Blue()) ? 0 : 1;
        return shown;
    }

    Testing::OffScreen screen{64, 64};
    Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Handle<MeshRenderer> body = SceneObject::Create("Body")->AddComponent<MeshRenderer>();
};

TEST_F(CharacterCameraFade, TheMainCameraSeesThroughACharacterWithinItsFadeDistances) {
    constexpr int ALL = 16 * 16;
    camera->isMain = true;
    EXPECT_EQ(BodyPixelsAt(0.3f), ALL) << "no fade before the camera manager asks for one";

    Shader::Globals().SetVector("_CharacterCameraFade", {0.6f, 1 / (1.6f - 0.6f), 0, 0});
    EXPECT_EQ(BodyPixelsAt(0.3f), 0) << "gone inside the start";
    const int halfway = BodyPixelsAt(1.1f);
    EXPECT_GT(halfway, ALL / 4) << "dithered in between the start and the end";
    EXPECT_LT(halfway, ALL * 3 / 4);
    EXPECT_EQ(BodyPixelsAt(2), ALL) << "whole beyond the end";

    camera->isMain = false;
    EXPECT_EQ(BodyPixelsAt(0.3f), ALL) << "another camera, such as a model view's, sees the character whole";
}

} // namespace
} // namespace Velk
