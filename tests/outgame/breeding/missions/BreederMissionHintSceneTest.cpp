#include "outgame/breeding/missions/BreederMissionHintScene.h"

#include "data/breeding/BreederRecords.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// A hint screen of that format and text, and what it told when it went.
struct Opened {
    Opened(int32_t format, std::string text) {
        const auto hint = Make<BreederMissionHintModel>();
        hint->Format = static_cast<BreederMissionHintFormat>(format);
        hint->Text = std::move(text);
        const auto param = Make<BreederMissionHintScene::SceneParam>();
        param->HintModel = hint;
        param->onComplete = [this] { ++completed; };
        param->onFinish = [this] { ++finished; };
        scene = PushScreen<BreederMissionHintScene>(Value(param));
        SettleScreens();
    }

    Handle<BreederMissionHintScene> scene;
    int completed = 0;
    int finished = 0;
};

// The formats without a dialog of their own (recipes, quests, and one the client does not know) show their text in a
// message whose OK ends the hint; without a text they close at once, showing nothing.
TEST(BreederMissionHintSceneTest, AHintWithoutADialogOfItsOwnShowsItsTextOrClosesAtOnce) {
    StartScreens();
    OffScreen screen;
    for (const int32_t format : {1, 3, 4, 5, 6, 99}) {
        SCOPED_TRACE(format);
        Opened shown(format, "Breed two runners (SAMPLE)");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUIText("Breed two runners (SAMPLE)")); }, 2));
        EXPECT_TRUE(shown.scene) << "the hint stays while its message shows";
        EXPECT_EQ(shown.completed, 0);
        Tap(FindUI("Frame/Buttons/Submit"));
        SettleScreens();
        EXPECT_FALSE(shown.scene);
        EXPECT_EQ(shown.completed, 1);
        EXPECT_EQ(shown.finished, 1);
    }
    for (const int32_t format : {3, 99}) {
        SCOPED_TRACE(format);
        Opened silent(format, "");
        EXPECT_FALSE(silent.scene) << "nothing to show";
        EXPECT_FALSE(FindUI("Frame/Buttons/Submit"));
        EXPECT_EQ(silent.completed, 0);
        EXPECT_EQ(silent.finished, 1);
    }
}

} // namespace
} // namespace Velk
