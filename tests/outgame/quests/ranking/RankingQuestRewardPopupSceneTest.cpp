/*
 * Opens the ranking reward popup once in each of two languages and follows it until it closes. The
 * fixture starts the screens in the test's language, and Open fills the parameter with a reward
 * and a counting callback before pushing the scene.
 */
#include "outgame/quests/ranking/RankingQuestRewardPopupScene.h"
#include "data/items/GeneralItemModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct RankingQuestRewardPopupSceneTest : testing::TestWithParam<Multilingual::Language> {
    RankingQuestRewardPopupSceneTest() { StartScreens(GetParam()); }

    Handle<RankingQuestRewardPopupScene> Open() {
        param->Model = Record<GeneralItemModel>(R"({"Type": 4, "Id": 0, "Count": 500})");
        param->OnComplete = [this] { ++completions; };
        return PushScreen<RankingQuestRewardPopupScene>(Value(param));
    }

    Ptr<RankingQuestRewardPopupScene::Parameter> param = Make<RankingQuestRewardPopupScene::Parameter>();
    int completions = 0;
    OffScreen screen;
};

TEST_P(RankingQuestRewardPopupSceneTest, ShowsTheRewardAndClosesOnATapOnly) {
    const auto popup = Open();
    ASSERT_TRUE(popup->ViewModel());
    EXPECT_TRUE(popup->ViewModel()->TapButtonActivated()) << "taps are taken once the popup is created";
    EXPECT_TRUE(popup->ViewModel()->RewardEffect());
    EXPECT_FALSE(popup->ViewModel()->RewardItemName().empty());
    RunSeconds(0.5);
    // Each language has its own picture name, so the second run does not overwrite the first.
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "ranking-reward-en" : "ranking-reward-ja");

    // Escape is tried while the popup is still open; after the tap there would be nothing left for
    // it to close.
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(TopScreen(), popup) << "Escape does nothing here";
    Tap(FindUI("Tap"));
    SettleScreens();
    // The handle does not keep the scene alive, so it turns false once the popup is destroyed.
    EXPECT_FALSE(popup);
    EXPECT_EQ(completions, 1) << "the result screen goes on once the popup has gone";
}

INSTANTIATE_TEST_SUITE_P(Languages, RankingQuestRewardPopupSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
