/*
 * Drives the popups that close a quest: the reward popup, the boss-complete popup and the clear
 * dialog. Each screen test pushes its popup over one sample screen, checks the text and cells
 * built from the parameter, taps the closing button and lets the screens settle. Two results then
 * prove a proper close: the sample screen is on top again and the shared counter shows that the
 * finish callback ran once. The folding of rewards is checked on the dialog's view model alone,
 * without pushing a screen.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/result/QuestClearDialogScene.h"
#include "outgame/quests/result/ResultBossCompleteScene.h"
#include "outgame/quests/result/RewardPopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct QuestEndingPopupsTest : testing::Test {
    QuestEndingPopupsTest() {
        StartScreens();
        below = PushSample({.name = "Result"});
    }

    // The id is fixed at 1, so tests vary just the kind and the count.
    static Ptr<GeneralItemModel> Item(GeneralItemType type, int32_t count) {
        return GeneralItemModel::Create(type, 1, count);
    }

    OffScreen screen;
    // The screen each popup is pushed over. Comparing it with the top screen after the tap shows
    // that the popup went and took nothing else with it.
    Handle<SampleScreen> below;
    int finished = 0;
};

TEST_F(QuestEndingPopupsTest, TheRewardPopupShowsItsOccasionsTitleAndItsSkipClosesItOnce) {
    for (const auto [type, sprite, title] : {std::tuple{RewardPopupType::FirstClear, "IconStar", "First-clear reward"},
                                             std::tuple{RewardPopupType::Complete, "IconCheck", "Completion reward"}}) {
        SCOPED_TRACE(sprite);
        // Both occasions share one test body and one fixture, so the counter starts again for each
        // pass; otherwise the second pass would end at 2.
        finished = 0;
        const auto param = Make<RewardPopupSceneParam>();
        param->type = type;
        param->reward = Item(GeneralItemType::Money, 500);
        param->onFinish = [this] { ++finished; };
        PushScreen<RewardPopupScene>(Value(param));
        RunSeconds(0.5);
        const Handle<UIRewardPopup> popup = FindUI("UIRewardPopup(Clone)")->GetComponent<UIRewardPopup>();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->TitleSprite(type));
        EXPECT_NE(popup->TitleSprite(type)->Name().find(sprite), std::string::npos);
        EXPECT_TRUE(FindUI("UIRewardPopup(Clone)/Frame/Thumbnail/Root/Material(Clone)"))
            << "the reward's icon is the cell of its kind";
        EXPECT_EQ(TextOfUI("UIRewardPopup(Clone)/Frame/Thumbnail/Count"), "×500") << "with the count of a counted kind";
        EXPECT_EQ(TextOfUI("Frame/Heading"), title) << "the occasion's words alone";
        if (type == RewardPopupType::FirstClear)
            screen.Screenshot("reward-popup-first-clear");
        // The tap and the direct call ask for the close twice before the screens settle. The
        // second request has to be swallowed: a second pop would take the sample screen away, and
        // a second callback would leave the counter at 2.
        Tap(FindUI("UIRewardPopup(Clone)/Skip"));
        popup->OnSkip();
        SettleScreens();
        EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(QuestEndingPopupsTest, TheBossCompletePopupShowsTheBossesWithoutTheirMarkAndItsNextClosesIt) {
    const auto param = Make<ResultBossCompleteSceneParam>();
    param->reward = Item(GeneralItemType::Money, 1000);
    for (int32_t icon : {1, 2})
        param->bossMonsters.push_back(
            Record<EnemyThumbnailModel>(R"({"IconId": )" + std::to_string(icon) + R"(, "IsBoss": true})"));
    param->onFinish = [this] { ++finished; };
    const Handle<ResultBossCompleteScene> popup = PushScreen<ResultBossCompleteScene>(Value(param));
    ASSERT_TRUE(popup && popup->ViewModel());
    EXPECT_EQ(popup->ViewModel()->BossMonsters().Count(), 2);
    // The records go in with IsBoss true and come out false. The popup clears the mark on the
    // caller's own records, not on copies, so a caller must not rely on the flag after pushing the
    // popup.
    EXPECT_TRUE(std::ranges::none_of(param->bossMonsters, &EnemyThumbnailModel::IsBoss));
    for (int i = 0; i < 2; ++i) {
        const Ptr<ThumbnailViewModel> boss = popup->ViewModel()->BossMonsters().GetAt(i);
        // Compares object identity, so the cells must keep the order of the list and wrap the very
        // records that were passed in.
        EXPECT_EQ(boss->Model, Ptr<Object>(param->bossMonsters[static_cast<std::size_t>(i)]))
            << "set up from its own record";
        EXPECT_EQ(boss->FrameType(), ThumbnailFrameType::ItemWhite);
        EXPECT_FALSE(boss->IsBoss());
    }
    const auto bosses = FindAllUI("Bosses/Boss(Clone)");
    EXPECT_EQ(bosses.size(), 2u);
    for (const auto& boss : bosses)
        EXPECT_FALSE(boss->Find("Count/Icon")->IsActiveInHierarchy())
            << "a boss has no text under its picture, nor the ability book over its name";
    screen.Screenshot("boss-complete");
    Tap(FindUI("Buttons/Next"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(finished, 1);
}

TEST_F(QuestEndingPopupsTest, TheClearDialogFoldsExperienceAndMoneyOfBothListsAndLeavesOutBossDrops) {
    // Money is 100 + 50 = 150 and experience 10 + 5 = 15. The two entries of type 10 share an id
    // yet stay two thumbnails, since just money and experience fold. The boss drop would make a
    // third thumbnail if it were counted.
    const auto reward = Record<QuestRewardModel>(R"({
        "StageFirstClearRewards": [{"Type": 3, "Id": 0, "Count": 10}, {"Type": 4, "Id": 0, "Count": 100},
                                   {"Type": 10, "Id": 1, "Count": 2}],
        "BossDropRewards": [{"Type": 10, "Id": 1, "Count": 9}],
        "OtherRewards": [{"Type": 3, "Id": 0, "Count": 5}, {"Type": 4, "Id": 0, "Count": 50},
                         {"Type": 10, "Id": 1, "Count": 1}]})");
    struct Case {
        Ptr<QuestRewardModel> reward;
        int32_t money;
        int32_t exp;
        int thumbnails;
    };
    // A null reward is a valid input: it gives zeros and an empty row, while the quest name is
    // still shown.
    for (const Case& each : {Case{reward, 150, 15, 2}, Case{nullptr, 0, 0, 0}}) {
        const auto viewModel = Make<QuestClearDialogViewModel>();
        viewModel->Setup("Meadow Patrol", each.reward);
        EXPECT_EQ(viewModel->QuestName(), "Meadow Patrol");
        EXPECT_EQ(viewModel->Money(), each.money);
        EXPECT_EQ(viewModel->Exp(), each.exp);
        EXPECT_EQ(viewModel->RewardThumbnail().Count(), each.thumbnails);
    }
}

TEST_F(QuestEndingPopupsTest, TheClearDialogShowsTheQuestOverThePausedGameUntilItsOkClosesIt) {
    SceneObject::Create("Game")->AddComponent<GameManager>();
    // The dialog is opened with no reward at all, so the screen as well as its view model has to
    // cope with null.
    const auto param = Make<QuestClearDialogSceneParam>("Meadow Patrol", nullptr, [this] { ++finished; });
    const Handle<QuestClearDialogScene> dialog = PushScreen<QuestClearDialogScene>(Value(param));
    ASSERT_TRUE(dialog && dialog->ViewModel());
    RunSeconds(1);
    EXPECT_EQ(TextOfUI("Frame/Name"), "Meadow Patrol");
    screen.Screenshot("quest-clear-dialog");
    Tap(FindUI("Frame/Ok"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace Velk
