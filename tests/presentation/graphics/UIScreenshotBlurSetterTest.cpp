#include "presentation/graphics/UIScreenshotBlurSetter.h"
#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"

namespace Velk {
namespace {

using namespace Testing;
using UIScreenshotBlurSetterTest = ScreenTest;

constexpr Vector2 BESIDE_THE_FRAME{20, 20};

// The blurred picture of the game lies under the pause menu and takes the taps beside it, which it offers to the
// screens: a settled popup closes, and taps as quick as a player's allocate nothing once one has been seen.
TEST_F(UIScreenshotBlurSetterTest, ATapOnTheBlurredPictureIsOfferedToTheScreensWithoutAllocating) {
    Resources::Add("UI/New/CommonBlurBg.json", R"({"RectTransform": {"anchor": "Fill"}, "RawImage": {}, "Button": {},
                                                   "UIScreenshotBlurSetter": {}})");
    const auto screen = PushSample({.name = "Screen", .sharedPriority = 10});
    const Handle<UIScreenshotBlurSetter> setter = World::FindComponent<UIScreenshotBlurSetter>();
    ASSERT_TRUE(setter);
    int taps = 0;
    setter->GetComponent<Button>()->onClick.Add([&taps] { ++taps; });
    ClickAt(BESIDE_THE_FRAME);
    ClickAt(BESIDE_THE_FRAME);
    if (CountsAllocations()) {
        const std::size_t before = AllocationCount();
        ClickAt(BESIDE_THE_FRAME);
        EXPECT_EQ(AllocationCount(), before);
    } else {
        ClickAt(BESIDE_THE_FRAME);
    }
    EXPECT_EQ(taps, 3);
    EXPECT_TRUE(screen->IsActive()) << "a screen that is no popup stays";

    const auto popup = PushSample({.name = "Popup", .isPopup = true, .sharedPriority = 10});
    ClickAt(BESIDE_THE_FRAME);
    SettleScreens();
    EXPECT_EQ(taps, 4);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(screen->IsActive());
}

} // namespace
} // namespace Velk
