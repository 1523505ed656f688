/*
 * Loads the widget page, runs frames so that it can settle, then captures it off screen and holds
 * the draw calls in the graphics statistics to a limit of 20.
 */
#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Instantiate.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

namespace Engine {
namespace {

constexpr int MOST_DRAW_CALLS = 20;

} // namespace

VELK_BENCHMARK(WidgetPageDraws) {
    Instantiate(Resources::Load<SceneObject>("UI/WidgetPage"));
    Testing::RunFrames();
    Testing::OffScreen screen;
    screen.Capture();
    Bench::Report("the widget page: draw calls", Graphics::Statistics().drawCalls, MOST_DRAW_CALLS, "calls");
}

} // namespace Engine
