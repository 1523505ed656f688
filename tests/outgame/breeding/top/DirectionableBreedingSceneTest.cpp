#include "outgame/breeding/top/DirectionableBreedingScene.h"

#include "VeteranBreeding.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/render/Camera.h"
#include "outgame/breeding/top/BreedingCutSceneController.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran signed in, with the master data of the two kinds that the breeding tutorial pairs.
struct DirectionableBreedingSceneTest : testing::Test {
    DirectionableBreedingSceneTest() { SignInVeteranForBreeding(server, assets); }

    Handle<DirectionableBreedingScene> Open() {
        const auto staged =
            PushScreen<DirectionableBreedingScene>(Value(DirectionableBreedingSceneParameter::Breeding(1, 111)));
        // The stage loads after the breeding music, which the direction waits for before its timeline starts.
        (void)RunUntil([&] {
            return staged && staged->CutSceneController() && staged->CutSceneController()->IsSceneLoaded() &&
                   FindUI("Center/Breed");
        });
        SettleScreens();
        return staged;
    }

    TestServer server;
    Handle<ResourceManager> assets;
};

// The direction plays on the stage's camera for as long as its timeline runs: the screen stays until the timeline
// tells it that the direction is complete, just before its end, and then closes behind black that fades away.
TEST_F(DirectionableBreedingSceneTest, TheDirectionShowsUntilItsCompletionAndTheScreenClosesThroughBlack) {
    const auto staged = Open();
    ASSERT_TRUE(staged && staged->CutSceneController() && staged->CutSceneController()->IsSceneLoaded() &&
                FindUI("Center/Breed"));
    const Handle<BreedingCutSceneController> cutScene = staged->CutSceneController();
    Tap(FindUI("Center/Breed"));
    RunSeconds(0.5);
    ASSERT_TRUE(staged) << "the direction has only begun";
    EXPECT_TRUE(staged->IsBreeding());
    EXPECT_FALSE(FindUI("Center/Breed")) << "the breeding card goes while the direction plays";

    // The completion comes at 3.5 seconds of the timeline.
    RunSeconds(2.5);
    ASSERT_TRUE(staged) << "the screen closed before its direction's completion";
    EXPECT_EQ(TopScreen(), staged);
    ASSERT_TRUE(cutScene);
    EXPECT_TRUE(cutScene->IsPlaying());
    EXPECT_TRUE(staged->ViewController()->IsDirectionPlaying());
    ASSERT_TRUE(cutScene->CutSceneCamera());
    EXPECT_TRUE(cutScene->CutSceneCamera()->IsEnabled()) << "the stage's camera shows the direction";

    const Handle<UIFade> fade = UIManager::I()->Fade();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->FadeAlpha(), 0);
    ASSERT_TRUE(RunUntil([&] { return fade->FadeAlpha() > 0.9f; }, 1.5)) << "the screen closes behind black";
    ASSERT_TRUE(RunUntil([&] { return !staged; }, 5));
    ASSERT_TRUE(RunUntil([&] { return fade->FadeAlpha() == 0; }, 2)) << "the black fades away";
}

} // namespace
} // namespace Velk
