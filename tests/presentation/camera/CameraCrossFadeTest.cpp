#include "presentation/camera/CameraCrossFade.h"

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/OffScreen.h"

namespace Velk {
namespace {

using namespace Testing;

// The still is the camera's own frame, as large as the screen and without depth, and the camera draws where it drew
// before; the fade from it ends at once and never calls itself complete.
TEST(CameraCrossFadeTest, KeepsAStillOfTheCamerasFrameAndFadesFromItAtOnce) {
    constexpr int WIDTH = 64;
    constexpr int HEIGHT = 48;
    OffScreen screen{WIDTH, HEIGHT};
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->backgroundColor = Color(1, 0, 0, 1);

    const auto fade = Make<CameraCrossFade>(camera);
    const Ptr<RenderTexture>& still = fade->PreviousTexture();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->Width(), WIDTH);
    EXPECT_EQ(still->Height(), HEIGHT);
    EXPECT_FALSE(still->HasDepth());
    const Bitmap picture = Graphics::ReadPixels(*still);
    EXPECT_EQ(picture.At(WIDTH / 2, HEIGHT / 2), Color32(255, 0, 0, 255));
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";

    const RoutineHandle crossFade = RoutineHost::Global().Start(fade->CrossFade(camera, 1));
    EXPECT_FALSE(crossFade.IsRunning());
    EXPECT_FALSE(fade->IsComplete());
}

} // namespace
} // namespace Velk
