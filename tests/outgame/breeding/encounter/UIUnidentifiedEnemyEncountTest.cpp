#include "outgame/breeding/encounter/UIUnidentifiedEnemyEncount.h"

#include "data/enemies/EnemyModel.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/hatching/UIUnidentifiedRarityStarAnimation.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/Assets.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(UnidentifiedMountMonsterDescriptionViewModel, TheRarityAndTextSetUpLeaveTheRestAndTheStarsPlayOnce) {
    const auto viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    viewModel->Setup(Rarity::Star2, "Found in an egg");
    EXPECT_EQ(viewModel->GetProperty("Name")->GetValue().As<std::string>(), "");
    EXPECT_EQ(viewModel->GetProperty("Grade")->GetValue().As<int32_t>(), 0);
    int changes = 0;
    viewModel->GetProperty("AnimatedRarity")->OnValueChangedEvent().Add(viewModel, [&](const Value&) { ++changes; });
    viewModel->StartRarityAnimation();
    viewModel->StartRarityAnimation();
    EXPECT_EQ(changes, 1) << "a second start reveals no more stars";
    int comments = 0;
    viewModel->GetProperty("CommentAnimation")->OnValueChangedEvent().Add(viewModel, [&](const Value&) { ++comments; });
    viewModel->StartCommentAnimation();
    viewModel->StartCommentAnimation();
    EXPECT_EQ(comments, 2) << "the comment plays again each time";
}

/// The HUD's card layout on the screen, with the description of a monster of three stars.
struct UIUnidentifiedEnemyEncountTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        assets = StartAssets();
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(
            Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIUnidentifiedMountMonster")),
            page->GetTransform());
        card = layout->GetComponent<UIUnidentifiedEnemyEncount>();
        encounter->Name = "Thornback (SAMPLE)";
        encounter->ModelId = 1;
        encounter->SequenceId = 0;
        encounter->MountType = MountType::Strike;
        encounter->Rarity = Rarity::Star3;
        encounter->Text = "It sleeps under brambles and charges whatever wakes it.";
        viewModel->Setup(*encounter);
        card->SetViewModel(viewModel);
        viewModel->OnStartLastRarityAnimation.Add(viewModel, [this] { lastStarAt = Clock::Time(); });
        stars = layout->GetTransform()
                    ->Find("Description/Stars")
                    ->GetSceneObject()
                    ->GetComponent<UIUnidentifiedRarityStarAnimation>();
        stars->OnStartAnimation.Add(viewModel, [this](int star) { starTimes.emplace_back(star, Clock::Time()); });
    }
    float Alpha(std::string_view path) const {
        return layout->GetTransform()->Find(path)->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha();
    }

    OffScreen screen;
    Handle<ResourceManager> assets;
    Handle<SceneObject> layout;
    Handle<UIUnidentifiedEnemyEncount> card;
    Handle<UIUnidentifiedRarityStarAnimation> stars;
    Ptr<NewMountMonsterEncounterModel> encounter = Make<NewMountMonsterEncounterModel>();
    Ptr<UnidentifiedMountMonsterDescriptionViewModel> viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    std::vector<std::pair<int, double>> starTimes;
    double lastStarAt = -1;
};

// The motion table and the monster load; the preparation reports once both have, with the clip of the mount type.
TEST_F(UIUnidentifiedEnemyEncountTest, ThePreparationReportsOnceEveryLoadHasAnswered) {
    const auto prepared = std::make_shared<int>(0);
    card->Setup(encounter, [prepared] { ++*prepared; }, nullptr, nullptr);
    EXPECT_EQ(*prepared, 0);
    ASSERT_TRUE(RunUntil([&] { return *prepared > 0; }, 10));
    RunFrames(2);
    EXPECT_EQ(*prepared, 1);
    EXPECT_TRUE(card->ChosenClip()) << "the table has a clip for every mount type";
    EXPECT_TRUE(card->RenderedMonster());
}

// The wipe, the stars one after another, the comment after the last, and then a tap: the card's owner hears of it
// once, and nothing before the tap.
TEST_F(UIUnidentifiedEnemyEncountTest, TheWipeTheStarsAndTheCommentLeadToOneTap) {
    ASSERT_TRUE(card && stars);
    card->HideImmediately();
    const auto prepared = std::make_shared<bool>(false);
    card->Setup(encounter, [prepared] { *prepared = true; }, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return *prepared; }, 10));
    // The card reports again as it goes with the page, after this test: the count outlives it.
    const auto completes = std::make_shared<int>(0);
    const double start = Clock::Time();
    card->PlayWipeDirection([completes] { ++*completes; });
    ASSERT_TRUE(RunUntil([&] { return card->IsWaitingForTap(); }, 10));
    ASSERT_EQ(starTimes.size(), 3u);
    const float interval = 0.35f; // the layout's own timing asset
    for (std::size_t index = 1; index < starTimes.size(); ++index) {
        EXPECT_EQ(starTimes[index].first, static_cast<int>(index) + 1);
        EXPECT_NEAR(starTimes[index].second - starTimes[index - 1].second, interval, 0.05) << "star " << index + 1;
    }
    EXPECT_GT(starTimes.front().second - start, 0.7) << "the stars wait for the wipe";
    EXPECT_NEAR(lastStarAt, starTimes.back().second, 0.02) << "the third star is the last";
    EXPECT_GT(Alpha("Comment/Line/Body"), 0.9f) << "the comment has come in";
    EXPECT_EQ(*completes, 0);
    screen.Screenshot("first-encounter-card");

    Tap(layout->GetTransform()->Find("TouchScreen")->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(*completes, 1);
    EXPECT_FALSE(card->IsWaitingForTap());
    int wipedOut = 0;
    card->WipeOut([&] { ++wipedOut; });
    RunSeconds(1);
    EXPECT_EQ(wipedOut, 1);
    EXPECT_LT(layout->GetComponent<CanvasGroup>()->Alpha(), 0.05f) << "the card has gone";
}

} // namespace
} // namespace Velk
