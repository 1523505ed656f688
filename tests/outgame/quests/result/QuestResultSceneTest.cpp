#include "outgame/quests/result/QuestResultScene.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/quests/result/QuestResultGetItemViewModel.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultRewardScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/Records.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

// Two materials, 150 coins in two parts and 30 experience in two parts; type 24 is a material.
constexpr const char* SAMPLE_RESULT = R"({"QuestReward": {"OtherRewards": [
    {"Type": 3, "Id": 0, "Count": 10}, {"Type": 24, "Id": 7, "Count": 1}, {"Type": 4, "Id": 0, "Count": 100},
    {"Type": 3, "Id": 0, "Count": 20}, {"Type": 24, "Id": 8, "Count": 2}, {"Type": 4, "Id": 0, "Count": 50}]},
    "QuestResult": {"UserCurrentQuest": {"QuestId": 0}}})";

struct QuestResultSceneTest : testing::TestWithParam<Multilingual::Language> {
    QuestResultSceneTest() { StartScreens(GetParam()); }

    /// The result of a quest that ends without a victory performance, as the in-game flow opens it.
    Handle<QuestResultScene> Open(bool notified = true) {
        param->defaultState = QuestResultScene::State::Reward;
        param->BackHome([this] { ++backHomes; });
        if (notified)
            Notify();
        const auto screen = AppGameSceneManager::I()->Push<QuestResultScene>(Value(param));
        RunFrames(3);
        return screen;
    }

    void Notify() {
        const auto response = Record<QuestClearResponse>(SAMPLE_RESULT);
        param->NotifyQuestResult(Make<QuestResultData>(*response));
    }

    Handle<QuestResultRewardScene> Rewards() const { return TopScreen().As<QuestResultRewardScene>(); }
    Ptr<QuestResultGetItemViewModel> Items() const { return Rewards()->ViewModel()->GetItemList(); }

    Ptr<QuestResultScene::Parameter> param = Make<QuestResultScene::Parameter>();
    int backHomes = 0;
    OffScreen screen;
};

TEST_P(QuestResultSceneTest, ShowsTheBannerCountsUpAndLeadsHome) {
    const auto result = Open();
    SettleScreens();
    ASSERT_TRUE(Rewards()) << "the reward screen is pushed over the result when no victory performance runs";
    EXPECT_EQ(result->GetState(), QuestResultScene::State::Reward);
    ASSERT_TRUE(RunUntil([&] { return Rewards()->ShownState() == QuestResultRewardState::RewardItems; }, 5))
        << "the clear banner moves on by itself";
    EXPECT_EQ(Rewards()->ButtonType(), QuestResultRewardButtonType::BackHome);
    EXPECT_EQ(Items()->RewardItems().Count(), 2) << "money and experience are counted, not shown as thumbnails";

    ASSERT_TRUE(RunUntil([&] { return Items()->ObtainExp() == 30; }, 10));
    EXPECT_EQ(Items()->ObtainCoin(), 150);
    RunSeconds(0.5);
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-result-en" : "quest-result-ja");

    Tap(FindUI("BackHome/Button"));
    EXPECT_EQ(backHomes, 1) << "back home goes through the in-game flow";
}

TEST_P(QuestResultSceneTest, WaitsForTheServersResultBeforeTheRewards) {
    Open(false);
    RunSeconds(1);
    EXPECT_FALSE(Rewards());
    Notify();
    SettleScreens();
    EXPECT_TRUE(Rewards());
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestResultSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
