#include "engine/window/Application.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

TEST(Application, SavesItsLastFrameAndDestroysTheWorld) {
    const auto path = std::filesystem::temp_directory_path() / ("velk-frame-" + std::to_string(getpid()) + ".png");
    Application application({.window = {.size = {40, 30}, .offScreen = true}, .frameLimit = 3, .screenshot = path});
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->backgroundColor = Color::Red();
    application.Run();
    EXPECT_EQ(Clock::FrameCount(), 3);
    EXPECT_FALSE(camera);

    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> png(std::istreambuf_iterator<char>(file), {});
    std::filesystem::remove(path);
    EXPECT_EQ(Bitmap::Decode(png, "frame").pixels, Bitmap::Filled(40, 30, {255, 0, 0}).pixels);
}

TEST(Application, RunsHeadlessUntilAskedToQuit) {
    Application application({.headless = true});
    SceneObject::Create()->AddComponent<Camera>()->onRendered.Add(&World::RequestQuit);
    application.Run();
    EXPECT_EQ(Clock::FrameCount(), 1);
    EXPECT_FALSE(Graphics::HasDevice());
}

} // namespace
} // namespace Engine
