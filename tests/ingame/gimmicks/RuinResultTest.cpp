/*
 * Checks the notice for a released ruin, first as a bare component and then inside the screen that
 * hosts it. Both paths hand over a name and a callback, wait for the animation to end, and then
 * make sure that the callback ran once. The screen must also close itself and uncover the one
 * below.
 */
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/gimmicks/entrances/RuinGimmickResult.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(RuinReleaseNotice, ShowsTheRuinsNameAndTellsItsEndOnce) {
    const Handle<UIReleaseRuinGimmickResult> notice =
        Instantiate(Resources::Load<SceneObject>("UI/New/InGameMain/UIUnlockRemains"))
            ->GetComponent<UIReleaseRuinGimmickResult>();
    ASSERT_TRUE(notice);
    int ended = 0;
    notice->Show("Ruin of the North", [&] { ++ended; });
    EXPECT_EQ(notice->GetTransform()->Find("Body/Name")->GetSceneObject()->GetComponent<Text>()->GetText(),
              "Ruin of the North");
    EXPECT_EQ(ended, 0) << "not before its animation has played";
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 5));
    // The extra frames give a repeated callback the chance to show itself.
    RunFrames(10);
    EXPECT_EQ(ended, 1);
}

struct RuinResultSceneTest : ScreenTest {};

TEST_F(RuinResultSceneTest, TheScreenShowsTheNoticeAndClosesAtItsEndTellingItsCaller) {
    // Remembered before the push, so the end of the test can tell that the same screen is on top
    // again.
    const Handle<AppGameScene> before = TopScreen();
    const auto parameter = Make<RuinGimmickResultScene::Parameter>();
    parameter->ruinName = "Sunken Hall";
    int finished = 0;
    parameter->onFinish = [&] { ++finished; };
    AppGameSceneManager::I()->Push<RuinGimmickResultScene>(parameter);
    ASSERT_TRUE(RunUntil([&] { return TextOfUI("Body/Name") == "Sunken Hall"; }, 5));
    EXPECT_EQ(TextOfUI("Body/Title"), "Ruin released");
    EXPECT_EQ(finished, 0);

    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 10));
    // The callback may come before the screen has gone, so the screens settle before the top one
    // is compared.
    SettleScreens();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TopScreen(), before);
}

} // namespace
} // namespace Velk
