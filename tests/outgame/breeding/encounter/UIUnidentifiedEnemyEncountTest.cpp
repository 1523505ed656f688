/*
 * Covers the first-encounter card from its data to its full run on screen. The first tests check
 * the description view model and the cry timing tables by themselves. The fixture then loads the
 * real layout and binds a three-star monster to it. Its tests follow the card's order: Setup loads
 * and reports, PlayWipeDirection runs the wipe, stars and comment, a tap completes it, and WipeOut
 * removes it. The last one adds sound and looks for the cry and the spoken line in recorded audio.
 */
#include "outgame/breeding/encounter/UIUnidentifiedEnemyEncount.h"

#include "data/enemies/EnemyModel.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"
#include "outgame/breeding/hatching/UIUnidentifiedRarityStarAnimation.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(UnidentifiedMountMonsterDescriptionViewModel, TheRarityAndTextSetUpLeaveTheRestAndTheStarsPlayOnce) {
    const auto viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    // This Setup takes just a rarity and a text, so name and grade must keep their empty values.
    viewModel->Setup(Rarity::Star2, "Found in an egg");
    EXPECT_EQ(viewModel->GetProperty("Name")->GetValue().As<std::string>(), "");
    EXPECT_EQ(viewModel->GetProperty("Grade")->GetValue().As<int32_t>(), 0);
    int changes = 0;
    viewModel->GetProperty("AnimatedRarity")->OnValueChangedEvent().Add(viewModel, [&](const Value&) { ++changes; });
    // The stars and the comment follow different rules. A repeated start of the stars raises no
    // further change, while each start of the comment raises one.
    viewModel->StartRarityAnimation();
    viewModel->StartRarityAnimation();
    EXPECT_EQ(changes, 1) << "a second start reveals no more stars";
    int comments = 0;
    viewModel->GetProperty("CommentAnimation")->OnValueChangedEvent().Add(viewModel, [&](const Value&) { ++comments; });
    viewModel->StartCommentAnimation();
    viewModel->StartCommentAnimation();
    EXPECT_EQ(comments, 2) << "the comment plays again each time";
}

// The wait is the common time plus the offset, held at zero or above: 1 + 0.5 gives 1.5, and 1 - 2
// gives 0 rather than -1.
TEST(HatchingBirthVoiceTimingData, ACryWaitsTheCommonTimePlusItsFamilysOffsetAndNeverLessThanNothing) {
    HatchingBirthVoiceTimingData byNumber;
    byNumber.CommonTiming = 1;
    byNumber.VoiceOffsetTiming = {0, 0.5f, -2};
    HatchingBirthVoiceTimingData byName;
    byName.CommonTiming = 1;
    byName.VoiceOffsetTiming = {0, 0.5f, -2};
    // With a list of names, a category is looked up by its name and the position found picks the
    // offset: "Dragon" is at 1, so it gets 0.5. Without the list, the category's number is the
    // position. SmallDragon is not among the names and gets 0, not the common time of 1.
    byName.m_ReferenceIndex = std::vector<std::string>{"Beast", "Dragon", "Golem"};
    const struct {
        const HatchingBirthVoiceTimingData& table;
        // The table is held by reference, so both tables must outlive the array, as they do by
        // being declared before it.
        MonsterVoiceCategory category;
        float seconds;
    } cases[] = {
        {byNumber, MonsterVoiceCategory::None, 1},   {byNumber, MonsterVoiceCategory::SmallDragon, 1.5f},
        {byNumber, MonsterVoiceCategory::Dragon, 0}, {byNumber, MonsterVoiceCategory::BigDragon, 0},
        {byName, MonsterVoiceCategory::Beast, 1},    {byName, MonsterVoiceCategory::Dragon, 1.5f},
        {byName, MonsterVoiceCategory::Golem, 0},    {byName, MonsterVoiceCategory::SmallDragon, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.table.Get(each.category), each.seconds)
            << EnumName(each.category) << (each.table.m_ReferenceIndex ? " by name" : " by number");
}

// Every table has its own number of seconds, so the result tells which table was used. None and
// RapidMagic have no table of their own and give 1, the strike table's value.
TEST(HatchingBirthAssetData, TheHeavyMountsHaveTablesOfTheirOwnAndTheRestTakeTheStrikeOne) {
    HatchingBirthAssetData data;
    // The only offset is 0, so asking with the category None gives back exactly the common time.
    const auto table = [](float seconds) {
        const auto timing = Make<HatchingBirthVoiceTimingData>();
        timing->CommonTiming = seconds;
        timing->VoiceOffsetTiming = {0};
        return timing;
    };
    data.StrikeVoiceTimingData = table(1);
    data.PowerVoiceTimingData = table(2);
    data.WideVoiceTimingData = table(3);
    data.HeavyMagicVoiceTimingData = table(4);
    const std::pair<MountType, float> cases[] = {{MountType::None, 1},       {MountType::Strike, 1},
                                                 {MountType::Power, 2},      {MountType::Wide, 3},
                                                 {MountType::HeavyMagic, 4}, {MountType::RapidMagic, 1}};
    for (const auto& [mountType, seconds] : cases)
        EXPECT_EQ(data.GetVoiceTiming(mountType, MonsterVoiceCategory::None), seconds) << EnumName(mountType);
    // An empty slot for a heavy mount gives 0 and does not fall back to the strike table, which
    // would give 1.
    data.WideVoiceTimingData = nullptr;
    EXPECT_EQ(data.GetVoiceTiming(MountType::Wide, MonsterVoiceCategory::None), 0) << "a missing table waits not";
}

/// The HUD's card layout on the screen, with the description of a monster of three stars.
struct UIUnidentifiedEnemyEncountTest : ScreenTest {
    // The base SetUp and the assets come before the layout is loaded. Both star handlers are
    // attached here, before a test starts any animation, so the first star is not missed.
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
        // Three stars here mean three star reports later. The grade below is 2, a different
        // number, so the two cannot be mistaken for each other in the checks.
        encounter->Rarity = Rarity::Star3;
        encounter->ElementalType = ElementalType::Fire;
        encounter->Grade = 2;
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
    // Nothing on the way is checked, so the path must name an existing node that has a
    // CanvasGroup.
    float Alpha(std::string_view path) const {
        return layout->GetTransform()->Find(path)->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha();
    }

    OffScreen screen;
    Handle<ResourceManager> assets;
    Handle<SceneObject> layout;
    Handle<UIUnidentifiedEnemyEncount> card;
    Handle<UIUnidentifiedRarityStarAnimation> stars;
    // Both models are made with the fixture itself, because SetUp fills them and uses the view
    // model when it attaches the handlers.
    Ptr<NewMountMonsterEncounterModel> encounter = Make<NewMountMonsterEncounterModel>();
    Ptr<UnidentifiedMountMonsterDescriptionViewModel> viewModel = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    std::vector<std::pair<int, double>> starTimes;
    // The -1 stands for no report yet. If the last star were never announced, the comparison with
    // the third star's time would fail.
    double lastStarAt = -1;
};

// The motion table and the monster load; the preparation reports once both have, with the clip of the mount type.
TEST_F(UIUnidentifiedEnemyEncountTest, ThePreparationReportsOnceEveryLoadHasAnswered) {
    // The count is shared with the callback, so it stays valid however long the card keeps that
    // callback.
    const auto prepared = std::make_shared<int>(0);
    card->Setup(encounter, [prepared] { ++*prepared; }, nullptr, nullptr);
    // The report must not come from inside Setup, even if everything it needs is quick to load.
    EXPECT_EQ(*prepared, 0);
    ASSERT_TRUE(RunUntil([&] { return *prepared > 0; }, 10));
    // The extra frames give a second report the chance to arrive before the count is checked.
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
    // The wipe is played only after the preparation has reported, so the loads are not part of the
    // times measured below.
    ASSERT_TRUE(RunUntil([&] { return *prepared; }, 10));
    // The card reports again as it goes with the page, after this test: the count outlives it.
    const auto completes = std::make_shared<int>(0);
    const double start = Clock::Time();
    card->PlayWipeDirection([completes] { ++*completes; });
    ASSERT_TRUE(RunUntil([&] { return card->IsWaitingForTap(); }, 10));
    // The size is asserted first because front() and back() are read further down, which is
    // undefined on an empty vector.
    ASSERT_EQ(starTimes.size(), 3u);
    const float interval = 0.35f; // the layout's own timing asset
    for (std::size_t index = 1; index < starTimes.size(); ++index) {
        // Stars are numbered from 1 while the vector counts from 0, so element 1 must be star 2. A
        // start at 1.00 s puts the next one near 1.35 s, with a margin of 0.05 s for frame steps.
        EXPECT_EQ(starTimes[index].first, static_cast<int>(index) + 1);
        EXPECT_NEAR(starTimes[index].second - starTimes[index - 1].second, interval, 0.05) << "star " << index + 1;
    }
    EXPECT_GT(starTimes.front().second - start, 0.7) << "the stars wait for the wipe";
    // The two times come from different places: lastStarAt from the view model's event and
    // starTimes from the star component. They must agree on when the last star begins.
    EXPECT_NEAR(lastStarAt, starTimes.back().second, 0.02) << "the third star is the last";
    EXPECT_GT(Alpha("Comment/Line/Body"), 0.9f) << "the comment has come in";
    EXPECT_EQ(*completes, 0);
    // The panel names the kind's element and its grade beside the role.
    const auto shown = [&](std::string_view path) {
        return layout->GetTransform()->Find(path)->GetSceneObject()->IsActiveInHierarchy();
    };
    EXPECT_TRUE(
        layout->GetTransform()->Find("Description/Element")->GetSceneObject()->GetComponent<Image>()->GetSprite());
    // A grade of 2 lights the second grade star and leaves the third dark, although the rarity is
    // three.
    EXPECT_TRUE(shown("Description/Grade/Star2"));
    EXPECT_FALSE(shown("Description/Grade/Star3"));
    screen.Screenshot("first-encounter-card");

    Tap(layout->GetTransform()->Find("TouchScreen")->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(*completes, 1);
    EXPECT_FALSE(card->IsWaitingForTap());
    int wipedOut = 0;
    // The callback writes to a local, so it has to run before the test returns. The second that
    // follows leaves time for that and for the fade checked at the end.
    card->WipeOut([&] { ++wipedOut; });
    RunSeconds(1);
    EXPECT_EQ(wipedOut, 1);
    EXPECT_LT(layout->GetComponent<CanvasGroup>()->Alpha(), 0.05f) << "the card has gone";
}

// With the sound manager up, the card waits for the monster's cry and the commentator's line as well; the cry comes
// with the monster's motion after its family's delay, and the line with the comment.
TEST_F(UIUnidentifiedEnemyEncountTest, TheCryComesWithTheMotionAndTheCommentatorSpeaksWithTheComment) {
    SoundStage stage;
    // The category is set before the cry's id is derived and before Setup, so the stage and the
    // card work from the same value.
    encounter->VoiceCategory = MonsterVoiceCategory::Beast;
    const int32_t cry =
        MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, encounter->VoiceCategory);
    // The two levels are far enough apart to be told from each other in the recording. Both are
    // constant, so a sample's height shows which sound is playing.
    constexpr float CRY_LEVEL = 0.25f;
    constexpr float LINE_LEVEL = 0.5f;
    stage.AddEffect(cry, CRY_LEVEL, 0.5);
    // Every line the controller lists for three stars is put on the stage, so whichever the card
    // picks has a sound to play.
    for (const int32_t line : UnidentifiedCommentVoiceController::GetIdArray(Rarity::Star3))
        stage.AddVoice(UnidentifiedCommentVoiceController::COMMENTATOR_ID, line, LINE_LEVEL);

    const auto prepared = std::make_shared<bool>(false);
    card->Setup(encounter, [prepared] { *prepared = true; }, nullptr, nullptr);
    EXPECT_FALSE(*prepared);
    ASSERT_TRUE(RunUntil([&] { return *prepared; }, 10));
    const auto [owner, line] = card->CommentatorVoice();
    EXPECT_EQ(owner, UnidentifiedCommentVoiceController::COMMENTATOR_ID);
    // Any line from 600011 to 600015 passes, so the test does not depend on which one was picked.
    EXPECT_GE(line, 600011);
    EXPECT_LE(line, 600015);

    // Recording starts once the card is prepared and before the wipe, so it covers the whole
    // direction.
    Audio::StartRecording();
    card->PlayWipeDirection([] {});
    ASSERT_TRUE(RunUntil([&] { return card->IsWaitingForTap(); }, 10));
    // The line comes with the comment, near the end of the direction, so recording goes on for a
    // while after the card begins to wait.
    RunSeconds(1.5);
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_TRUE(std::ranges::any_of(heard, [&](float level) { return std::abs(level - CRY_LEVEL) < 0.01f; }))
        << "the cry alone";
    // This is a lower bound and not a match, because the cry may still be sounding: together they
    // could reach 0.25 + 0.5 = 0.75.
    EXPECT_TRUE(std::ranges::any_of(heard, [&](float level) { return level >= LINE_LEVEL - 0.01f; }))
        << "the commentator's line";
}

} // namespace
} // namespace Velk
