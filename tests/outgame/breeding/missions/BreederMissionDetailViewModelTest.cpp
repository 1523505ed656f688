#include "outgame/breeding/missions/BreederMissionDetailViewModel.h"

#include "data/breeding/BreederRecords.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/breeding/missions/BreederMissionWidgets.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/game/SoundStage.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<BreederRankModel> Rank(int rank, int required) {
    return Record<BreederRankModel>(R"({"Rank": )" + std::to_string(rank) + R"(, "Name": "Rank )" +
                                    std::to_string(rank) + R"(", "IconId": )" + std::to_string(rank) +
                                    R"(, "RequiredTotalRankPoint": )" + std::to_string(required) + "}");
}

Ptr<UserBreederRankModel> UserRank(int total, const Ptr<BreederRankModel>& rank, int nextTotal) {
    const auto user = Make<UserBreederRankModel>();
    user->TotalRankPoint = total;
    user->BreederRank = rank;
    user->NextRequiredTotalRankPoint = nextTotal;
    return user;
}

/// A panel in rank 1 (0 to 100 points) with 70 points: 30 still needed.
struct RankPanel {
    RankPanel() { panel->Setup(UserRank(70, Rank(1, 0), 100)); }

    Ptr<BreederMissionDetailViewModel> panel = Make<BreederMissionDetailViewModel>();
    int completions = 0;
    Action<> onComplete{[this] { ++completions; }};
};

struct BreederRankPanelTest : testing::Test, RankPanel {};

/// The mission top laid out, its rank panel that of `RankPanel`.
Handle<SceneObject> ShowMissionTop(const Ptr<BreederMissionViewModel>& missions) {
    missions->Setup(UserRank(70, Rank(1, 0), 100), {}, false);
    const Handle<SceneObject> layout = ShowWidget(R"("template": "UI/New/BreederMission/UIBreederMissionTop")");
    layout->GetComponent<ContextBinder>()->SetContext(missions);
    RunFrames(2);
    return layout;
}

struct LapCase {
    const char* name;
    int gained;
    /// The ranks passed and the rank reached: (rank, its first total).
    std::vector<std::pair<int, int>> steps;
    /// The next total of the rank reached.
    int nextTotal;
    std::vector<int32_t> table;
    int laps;
    float target;
};

TEST_F(BreederRankPanelTest, PointsGainedBecomeLapsOfTheGauge) {
    const LapCase cases[] = {
        {"inside the rank", 20, {}, 100, {30, 100}, 0, 0.9f},
        {"exactly to the next rank", 30, {{2, 100}}, 300, {30, 200}, 0, 0.3f + 0.7f},
        {"into the next rank", 50, {{2, 100}}, 300, {30, 200}, 1, 1.1f},
        {"across two ranks", 250, {{2, 100}, {3, 300}}, 600, {30, 200, 300}, 2, 2.0f + 20.0f / 300.0f},
        {"beyond the last step", 900, {{2, 100}}, 300, {30, 200}, 1, 1.0f + 670.0f / 200.0f},
    };
    for (const LapCase& lap : cases) {
        SCOPED_TRACE(lap.name);
        RankPanel fresh;
        std::vector<Ptr<BreederRankModel>> steps;
        for (const auto& [rank, required] : lap.steps)
            steps.push_back(Rank(rank, required));
        const auto reached = steps.empty() ? UserRank(70 + lap.gained, Rank(1, 0), 100)
                                           : UserRank(70 + lap.gained, steps.back(), lap.nextTotal);
        fresh.panel->PlayRankUp(lap.gained, steps, reached, fresh.onComplete);
        EXPECT_EQ(fresh.panel->PointTable(), lap.table);
        EXPECT_EQ(fresh.panel->Laps(), lap.laps);
        EXPECT_FLOAT_EQ(fresh.panel->TargetGaugeValue(), lap.target);
        EXPECT_EQ(fresh.completions, 0);
    }
}

TEST_F(BreederRankPanelTest, TheGaugeCountsPointsAndRanksFrameByFrame) {
    const auto second = Rank(2, 100);
    const auto third = Rank(3, 300);
    panel->PlayRankUp(250, {second, third}, UserRank(320, third, 600), onComplete);

    struct Frame {
        float value;
        int32_t rank;
        int32_t requirePoint;
        int32_t total;
    };
    // In laps: 0.7 starts in rank 1 with 30 to go; lap 1 is rank 2 (width 200); lap 2 is rank 3 (width 300).
    const Frame frames[] = {
        {0.85f, 1, 15, 0},
        {1.5f, 2, 100, 0},
        {1.75f, 2, 50, 0},
        {2.0f, 3, 300, 0},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.value);
        panel->OnUpdateDynamicGaugeValue(frame.value);
        EXPECT_EQ(panel->CurrentRank(), frame.rank);
        EXPECT_EQ(panel->RequirePointValue(), frame.requirePoint);
        if (frame.total != 0)
            EXPECT_EQ(panel->TotalPoint(), frame.total);
    }
    EXPECT_EQ(panel->ClassName(), "Rank 3");
    EXPECT_TRUE(panel->GaugeRankUpEffect());
    panel->OnUpdateDynamicGaugeValue(panel->TargetGaugeValue());
    EXPECT_EQ(panel->TotalPoint(), 320);

    // The run ends only once the gauge and the one emblem change pending have both ended.
    panel->CompleteGaugeAnimation();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(panel->VisibleBeforeImageAsset());
    panel->CompleteEffectAnimation();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(panel->VisibleImageAsset());
    EXPECT_FALSE(panel->VisibleBeforeImageAsset());
    panel->CompleteEffectAnimation();
    EXPECT_EQ(completions, 1);
}

// Laps past the ranks the server listed stay on the last rank listed, or on the rank the run began in when it listed
// none: the panel never reads past its steps nor names a rank it was not given.
TEST(BreederRankPanel, ALapBeyondTheRankStepsShowsTheLastStepOrTheCurrentRank) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> steps;
        int32_t rank;
        const char* className;
    };
    const Case cases[] = {
        {"one step listed", {{2, 100}}, 2, "Rank 2"},
        {"no step listed", {}, 1, "Rank 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankPanel fresh;
        std::vector<Ptr<BreederRankModel>> steps;
        for (const auto& [rank, required] : c.steps)
            steps.push_back(Rank(rank, required));
        const auto reached = UserRank(970, steps.empty() ? Rank(1, 0) : steps.back(), 1000);
        fresh.panel->PlayRankUp(900, steps, reached, fresh.onComplete);
        for (const float value : {1.5f, 2.5f, 3.5f}) {
            SCOPED_TRACE(value);
            fresh.panel->OnUpdateDynamicGaugeValue(value);
            EXPECT_EQ(fresh.panel->CurrentRank(), c.rank);
            EXPECT_EQ(fresh.panel->ClassName(), c.className);
        }
    }
}

TEST_F(BreederRankPanelTest, ARunInsideTheRankEndsWithTheGauge) {
    panel->PlayRankUp(10, {}, UserRank(80, Rank(1, 0), 100), onComplete);
    panel->OnUpdateDynamicGaugeValue(panel->TargetGaugeValue());
    EXPECT_EQ(panel->RequirePointValue(), 20);
    panel->CompleteGaugeAnimation();
    EXPECT_EQ(completions, 1);
}

TEST_F(BreederRankPanelTest, AtTheTopTheGaugeIsFullAndARunEndsAtOnce) {
    const auto top = Rank(5, 700);
    panel->Setup(UserRank(900, top, 700));
    EXPECT_TRUE(panel->IsMaxRankReached());
    EXPECT_FLOAT_EQ(panel->GaugeValue(), 1);
    EXPECT_FLOAT_EQ(panel->MaxGaugeValue(), 1);
    panel->PlayRankUp(50, {}, UserRank(950, top, 700), onComplete);
    EXPECT_EQ(completions, 1);
}

// On the virtual clock, as the screen's layout runs it: a claim worth two ranks runs the gauge through both laps over
// the gauge's loop, with the rank-up sound at each rank passed, and the run ends once the gauge and the one emblem
// change left pending have ended; the loop stops with the gauge.
TEST(BreederRankPanelClockTest, AGaugeRunAcrossTwoRanksPlaysBothSoundsAndWaitsForOneEmblemChange) {
    StartScreens();
    SoundStage sounds;
    constexpr float GAUGE_LEVEL = 0.125f;
    constexpr float RANK_UP_LEVEL = 0.25f;
    sounds.AddEffect(BreederMissionDetailViewModel::GAUGE_SE, GAUGE_LEVEL, 10);
    sounds.AddEffect(BreederMissionDetailViewModel::RANK_UP_SE, RANK_UP_LEVEL, 0.05);
    const auto missions = Make<BreederMissionViewModel>();
    const Handle<SceneObject> layout = ShowMissionTop(missions);
    const Ptr<BreederMissionDetailViewModel> panel = missions->DetailViewModel();
    ASSERT_TRUE(panel);

    int completions = 0;
    std::vector<int32_t> ranks;
    bool completedBeforeTheGaugeEnded = false;
    Audio::StartRecording();
    panel->PlayRankUp(250, {Rank(2, 100), Rank(3, 300)}, UserRank(320, Rank(3, 300), 600), [&] { ++completions; });
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ranks.empty() || ranks.back() != panel->CurrentRank())
                ranks.push_back(panel->CurrentRank());
            if (completions > 0 && panel->TotalPoint() != 320)
                completedBeforeTheGaugeEnded = true;
            return completions > 0;
        },
        10))
        << "two ranks passed leave one emblem change to wait for";
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3})) << "the gauge passes each rank in turn";
    EXPECT_FALSE(completedBeforeTheGaugeEnded);
    EXPECT_EQ(panel->TotalPoint(), 320);
    EXPECT_EQ(panel->ClassName(), "Rank 3");
    EXPECT_TRUE(panel->VisibleImageAsset());
    EXPECT_FALSE(panel->VisibleBeforeImageAsset());

    const auto near = [](float level, float wanted) { return std::abs(level - wanted) < 0.01f; };
    EXPECT_TRUE(std::ranges::any_of(heard, [&](float level) { return near(level, GAUGE_LEVEL); })) << "the loop";
    int rankUps = 0;
    bool inRankUp = false;
    for (const float level : heard) {
        const bool now = level > RANK_UP_LEVEL - 0.01f;
        rankUps += now && !inRankUp;
        inRankUp = now;
    }
    EXPECT_EQ(rankUps, 2) << "the rank-up sound once for each rank passed";
    RunSeconds(0.5);
    const std::vector<float> after = TakeLeftChannel();
    EXPECT_TRUE(std::ranges::all_of(after, [&](float level) { return near(level, 0); })) << "the loop has stopped";
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

// As the screen's layout runs it: the gauge starts where the panel was set up, and a claim that reaches the top rank
// stops the gauge full at the lap reached, short of the fraction the points would give, and still ends its run.
TEST(BreederRankPanelClockTest, AClaimThatReachesTheTopRankStopsTheGaugeFull) {
    StartScreens();
    const auto missions = Make<BreederMissionViewModel>();
    const Handle<SceneObject> layout = ShowMissionTop(missions);
    const Ptr<BreederMissionDetailViewModel> panel = missions->DetailViewModel();
    const Handle<SceneObject> gauge = layout->Find("Rank/Gauge");
    ASSERT_TRUE(panel && gauge);
    const Handle<Image> fill = gauge->Find("Fill")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(gauge->GetComponent<BreederRankGauge>()->Shown(), 0.7f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.7f);

    // Rank 2 is the top: 80 points pass rank 1's last 30 and run 30 into a last width of 20, 2.5 laps.
    int completions = 0;
    const auto top = Rank(2, 100);
    panel->PlayRankUp(80, {top}, UserRank(150, top, 120), [&] { ++completions; });
    EXPECT_FLOAT_EQ(panel->TargetGaugeValue(), 2.5f);
    EXPECT_FLOAT_EQ(panel->MaxGaugeValue(), 2.0f);
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, gauge->GetComponent<BreederRankGauge>()->Shown());
            return completions > 0;
        },
        10));
    EXPECT_FLOAT_EQ(highest, 2.0f) << "the gauge runs no further than its ceiling";
    EXPECT_EQ(panel->CurrentRank(), 2);

    // A new rank set up shows at once, where the next run starts from.
    panel->Setup(UserRank(110, Rank(3, 100), 200));
    RunFrames(1);
    EXPECT_FLOAT_EQ(gauge->GetComponent<BreederRankGauge>()->Shown(), 0.1f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.1f);
}

TEST(BreederRankPanel, PointsStillNeededRoundHalfToEven) {
    struct Case {
        float fraction;
        int32_t width;
        int32_t expected;
    };
    // (1 - f) * width: 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {0.25f, 100, 75}, {0.0f, 200, 200}, {0.999f, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BreederMissionDetailViewModel::RequirePointAt(c.fraction, c.width), c.expected)
            << c.fraction << " of " << c.width;
}

TEST_F(BreederRankPanelTest, AnEmblemRegisteredForTheCurrentRankShowsAndIsKept) {
    const auto first = Make<Texture>(1, 1);
    const auto second = Make<Texture>(1, 1);
    panel->RegisterEmblem(1, {nullptr, first});
    panel->RegisterEmblem(1, {nullptr, second});
    EXPECT_EQ(panel->EmblemTexture(), first);
    panel->RegisterEmblem(2, {nullptr, second});
    EXPECT_EQ(panel->EmblemTexture(), first);
}

} // namespace
} // namespace Velk
