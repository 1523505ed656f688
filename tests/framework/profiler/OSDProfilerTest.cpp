/*
 * Checks the on-screen profiler from its parts up to the finished picture: number text of fixed
 * width, the readers of statistics files, the draw commands and graph texture of a GUI pass, and
 * last the pixels of a rendered frame. The manager tests reach the profiler through
 * OSDProfileManager::I(), set the mode they need and run frames before they look at what was
 * drawn.
 */
#include "engine/core/storage/Directories.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Profiler.h"
#include "engine/scene/World.h"
#include "framework/profiler/DeviceStats.h"
#include "framework/profiler/OSDProfileManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"

#include <fstream>
#include <unistd.h>

namespace Nivora::OSDProfiler {

namespace {

// Three whole digits and one decimal: 5.25 is padded to " 5.2", 1234.5 stops at 999.9 and -1 shows
// as 0.0, so the text keeps its width.
TEST(FloatString, PadsCutsAndSaturates) {
    FloatString text("T:", "ms", 3, 1);
    for (const auto& [value, expected] : {std::pair{59.9f, "T: 59.9ms"},
                                          {5.25f, "T:  5.2ms"},
                                          {1234.5f, "T:999.9ms"},
                                          {0, "T:  0.0ms"},
                                          {100, "T:100.0ms"},
                                          {-1, "T:  0.0ms"}})
        EXPECT_EQ(text.Get(value), expected);
    EXPECT_THROW(text.Get(1, 2), InvalidOperationException);
    EXPECT_EQ(FloatString("MEM:", "/", "M", 4, 0).Get(512.3f, 7), "MEM: 512M/   7M");
}

TEST(DeviceStats, ReadFilesAndResidentSizesBeyondFourGibibytes) {
    const std::filesystem::path path = Directories::Data() / "stat";
    // The missing path has to be tried first, as the file is written further down.
    EXPECT_EQ(ReadStatisticsFile(path.c_str()), UNAVAILABLE);
    EXPECT_EQ(ReadResidentBytes(path.c_str()), -1);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "42 2000000 3\n";
    EXPECT_EQ(ReadStatisticsFile(path.c_str()), 42);
    // The second number counts pages. With pages of 4096 bytes the product is 8,192,000,000, which
    // 32 bits cannot hold, so the count is widened before it is multiplied.
    EXPECT_EQ(ReadResidentBytes(path.c_str()), std::int64_t{2000000} * sysconf(_SC_PAGESIZE));
}

TEST(OSDProfileManager, LaysItsReadoutsOutAboveTheBottomEdge) {
    Profiler::Record(Profiler::GpuFrame, 20);
    const auto profiler = OSDProfileManager::I();
    EXPECT_EQ(Gui::RunPass().size(), 3u);
    profiler->SetNormalMode();
    profiler->SetCorner(OSDProfileManager::CornerType::BottomLeft);
    Testing::RunFrames(200);

    const auto commands = Gui::RunPass();
    ASSERT_EQ(commands.size(), 6u);
    constexpr float SCALE = 720.0f / 480;
    // At a scale of 1.5 this is Rect(15, 522, 192, 96).
    EXPECT_EQ(commands[0].rect, Rect(10 * SCALE, 720 - 132 * SCALE, 128 * SCALE, 64 * SCALE));
    EXPECT_EQ(commands[2].text, "FPS: 60.0");
    EXPECT_THAT(commands[5].text, testing::AnyOf("GPU: 19.9ms", "GPU: 20.0ms"));
}

TEST(OSDProfileManager, MarksTheColumnOfASpike) {
    OSDProfileManager::I()->SetNormalMode();
    World::RunFrame(0.016);
    World::RunFrame(0.2);
    const Ptr<Texture> graph = Gui::RunPass().front().texture;
    constexpr int EMPTY_ROW = Graph::HEIGHT - 2;
    // The 0.016 s frame leaves column 1 without red, while the 0.2 s frame turns column 2 red.
    EXPECT_NEAR(graph->GetPixel(1, EMPTY_ROW).r, 0, 0.01f);
    EXPECT_NEAR(graph->GetPixel(2, EMPTY_ROW).r, 0.8f, 0.01f);
}

TEST(OSDProfileManager, DrawsItsReadoutsInTheTopRightCorner) {
    Testing::OffScreen screen(640, 480);
    OSDProfileManager::I()->SetFullMode();
    Testing::RunFrames(200);
    const Bitmap frame = screen.Screenshot("profiler");
    // The left edge is 640 - 10 - 128 = 502, with the margin and width of the corner test at a
    // scale of 1.
    const Rect firstLine(502, 480 - 76 - 12, 128, 12);
    int greenPixels = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            greenPixels += firstLine.Contains(Vector2(x, y)) && frame.At(x, y).g > frame.At(x, y).r + 50 ? 1 : 0;
    }
    EXPECT_GT(greenPixels, 20);
}

} // namespace

} // namespace Nivora::OSDProfiler
