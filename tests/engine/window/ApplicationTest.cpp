/*
 * Checks the application's life from construction to the end of its run, and when windows open a
 * graphics device. The tests work headless or with off-screen windows. Asking whether there is a
 * device can itself open one, so the order of those questions is part of what is tested.
 */
#include "engine/window/Application.h"

#include "engine/core/Clock.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

TEST(Application, SavesItsLastFrameAndDestroysTheWorld) {
    const std::filesystem::path path = Directories::Data() / "frame.png";
    Application application({.window = {.size = {40, 30}, .offScreen = true}, .frameLimit = 3, .screenshot = path});
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->backgroundColor = Color::Red();
    application.Run();
    EXPECT_EQ(Clock::FrameCount(), 3);
    // The handle is empty because the world and its objects are gone by the time the run returns.
    EXPECT_FALSE(camera);
    EXPECT_EQ(Bitmap::Decode(Files::ReadBytes(path), "frame").pixels, Bitmap::Filled(40, 30, {255, 0, 0}).pixels);
}

TEST(Application, RunsHeadlessUntilAskedToQuit) {
    Application application({.headless = true});
    // The camera reports a rendered frame even without a device, and the request made there ends
    // the run after that one frame.
    SceneObject::Create()->AddComponent<Camera>()->onRendered.Add(&World::RequestQuit);
    application.Run();
    EXPECT_EQ(Clock::FrameCount(), 1);
    EXPECT_FALSE(Graphics::HasDevice());
}

TEST(Application, AnOffScreenWindowTakesANewSizeAtOnce) {
    Application application({.window = {.size = {40, 30}, .offScreen = true}});
    SceneObject::Create()->AddComponent<Camera>();
    int resizes = 0;
    Screen::OnResize().Add([&] { ++resizes; });
    Screen::SetResolution(64, 48);
    // Asking for the size it already has is no resize, so the listener is called once.
    Screen::SetResolution(64, 48);
    EXPECT_EQ(resizes, 1);
    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 48);
}

TEST(Application, AnOffScreenWindowOpensItsDeviceWhenFirstAskedFor) {
    {
        // This window closes without anyone asking for a device, and takes its chance to open one
        // with it.
        const Window unused({.size = {16, 16}, .offScreen = true});
    }
    EXPECT_FALSE(Graphics::HasDevice());
    const Window window({.size = {16, 16}, .offScreen = true});
    EXPECT_TRUE(Graphics::HasDevice());
    EXPECT_EQ(Graphics::CaptureFrame().width, 16);
}

TEST(Application, TheDevicesOpenerRunsOnceEvenWhenItOpensNothing) {
    int runs = 0;
    GraphicsDevice::SetOpener([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Graphics::HasDevice());
    // The opener was used up by the first question. Having opened nothing, it is not tried again.
    EXPECT_FALSE(Graphics::HasDevice());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace Engine
