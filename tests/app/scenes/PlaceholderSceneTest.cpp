/*
 * Pushes an empty subclass of PlaceholderScene over a sample screen and checks that it stays,
 * shows its class name as the title and goes back by button or Escape. The fixture listens to the
 * engine log from its constructor on, so it also sees how often the notice is written.
 */
#include "app/scenes/PlaceholderScene.h"
#include "engine/core/Log.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using namespace Testing;

class LighthouseScene : public PlaceholderScene {
    VELK_REFLECT(LighthouseScene);
};

VELK_REGISTER(LighthouseScene) {}

struct PlaceholderSceneTest : ScreenTest {
    PlaceholderSceneTest() {
        EngineLog::OnEntry().Add([this](const EngineLog::Entry& entry) {
            if (entry.Text.find("not written yet") != std::string::npos)
                pending.push_back(entry.Text);
        });
    }

    std::vector<std::string> pending;
};

TEST_F(PlaceholderSceneTest, StaysUnderAHeaderTitledWithItsClassUntilThePlayerGoesBack) {
    const auto below = PushSample({.name = "Below"});
    const auto placeholder = PushScreen<LighthouseScene>();
    // Time enough for a screen that closes by itself to be gone before the check.
    RunSeconds(3);
    SettleScreens();
    EXPECT_EQ(TopScreen(), placeholder) << "it stays";
    EXPECT_EQ(TextOfUI("NamePlate/Title"), "LighthouseScene");
    EXPECT_FALSE(FindUI("Bar/Left/Home"));
    ASSERT_TRUE(FindUI("Bar/Left/Back"));

    Tap(FindUI("Bar/Left/Back"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), below);

    PushScreen<LighthouseScene>();
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), below) << "Escape goes back too";
    // The class was pushed twice, yet a single entry is expected.
    EXPECT_EQ(pending, (std::vector<std::string>{"LighthouseScene is not written yet"})) << "once, by its class";
}

} // namespace
} // namespace Velk
