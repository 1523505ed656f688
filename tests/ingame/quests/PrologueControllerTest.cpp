/*
 * Exercises the prologue controller's download notice, its choice of second movie and its dungeon
 * retry flag. The movie path and the flag are read through static calls, so the state behind them
 * outlives a single controller and has to be set or reset by each test.
 */
#include "ingame/quests/PrologueController.h"
#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"

namespace Velk {
namespace {

TEST(PrologueControllerTest, TheDownloadNoticeComesFromTenMegabytes) {
    const auto prologue = Make<PrologueController>();
    int started = 0;
    // 9.99 lies just under the 10 MB threshold, so the callback runs during this call and no
    // dialog is awaited.
    prologue->OpenBackGroundDownloadConfirmDialog(9.99f, [&] { ++started; });
    EXPECT_EQ(started, 1) << "below the notice size the download starts at once";
    EXPECT_EQ(PrologueController::BackGroundDownloadText(10.0f),
              "プレイしながらゲームデータをダウンロードします。(Size : 10.0 MB) ※wifi推奨");
    // The size is shown with one decimal, so 12.345 becomes 12.3.
    EXPECT_EQ(PrologueController::BackGroundDownloadText(12.345f),
              "プレイしながらゲームデータをダウンロードします。(Size : 12.3 MB) ※wifi推奨");
}

TEST(PrologueControllerTest, TheSecondMovieFollowsTheClientsRegion) {
    EXPECT_EQ(PrologueController::GetOpening2MoviePath(), "prologue_02_gl.mp4") << "without a game manager";
    const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    game->SetClientJapanese(true);
    EXPECT_EQ(PrologueController::GetOpening2MoviePath(), "prologue_02.mp4");
    game->SetClientJapanese(false);
    EXPECT_EQ(PrologueController::GetOpening2MoviePath(), "prologue_02_gl.mp4");
}

TEST(PrologueControllerTest, TheRetryOfADungeonIsSharedByEveryController) {
    EXPECT_FALSE(PrologueController::IsRetryDungeon());
    Make<PrologueController>()->OnAnnihilatePrologueDungeon();
    EXPECT_TRUE(PrologueController::IsRetryDungeon()) << "a wipe-out marks the retry, even with nothing to end";
    // Clears the shared flag, which would otherwise stay set for later tests.
    PrologueController::SetIsRetryDungeon(false);
    EXPECT_FALSE(PrologueController::IsRetryDungeon());
}

} // namespace
} // namespace Velk
