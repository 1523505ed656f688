/*
 * Sets up a main camera that clears to one flat colour, and checks the picture in a raw image by
 * reading its pixels back.
 */
#include "support/game/BlurredStills.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/OffScreen.h"

namespace Testing {

using namespace Engine;

Handle<Camera> AddPlainMainCamera(Color background) {
    const Handle<Camera> camera = SceneObject::Create("Main camera")->AddComponent<Camera>();
    camera->isMain = true;
    camera->clear = CameraClear::Color;
    camera->backgroundColor = background;
    return camera;
}

::testing::AssertionResult ShowsStillOf(const RawImage& image, Color expected) {
    // A texture of another kind than a render texture is not taken for a still.
    const Ptr<RenderTexture> picture = image.GetTexture().As<RenderTexture>();
    if (!picture)
        return ::testing::AssertionFailure() << "the image shows no still";
    const Bitmap pixels = Graphics::ReadPixels(*picture);
    // One pixel speaks for the whole picture, which holds only while the camera sees a single
    // colour.
    return IsColor(pixels.At(pixels.width / 2, pixels.height / 2), expected);
}

} // namespace Testing
