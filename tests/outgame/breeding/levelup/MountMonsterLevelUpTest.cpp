/*
 * Tests the level-up view models without a layout, calling by hand the marks that the row clips
 * would send. A frame's Setup makes one row for each raised status, and StartAnimation starts the
 * first. The first row's intervals start the others one by one and finally stop them all, which
 * completes the frame. The popup pairs monsters with results by id and lets itself be closed only
 * when its frames are done or skipped. Rows turns a frame's state into a short string that the
 * tests compare.
 */
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpViewModels.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using enum MonsterTrainedStatusType;

// An empty list of types is allowed and gives a record that names its monster but raises nothing.
Ptr<UserMountMonsterQuestResultModel> Result(const std::string& id, std::vector<MonsterTrainedStatusType> types,
                                             bool isAllLevelMax = false) {
    const auto result = Make<UserMountMonsterQuestResultModel>();
    result->UserMountMonsterId = id;
    result->LevelUpTrainedStatusTypes.assign(types.begin(), types.end());
    result->IsAllLevelMax = isAllLevelMax;
    return result;
}

// Mount monster 1 is stored on each call, before the user monster that refers to it, so the tests
// may call this in any order and number.
Ptr<UserMountMonsterModel> Monster(const std::string& id) {
    Store<MountMonsterModel>(R"({"MountMonsterId": 1})");
    return Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": 1})");
}

/// Which rows are active, stopped and skipped, one letter each: "-" idle, "a" active, "s" stopped.
std::string Rows(const MountMonsterLevelUpFrameViewModel& frame) {
    // Stopped is looked at first, so a row that is both active and stopped reads as "s".
    std::string rows;
    for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : frame.Statuses())
        rows += row->IsStopped() ? 's' : row->IsActive() ? 'a' : '-';
    return rows;
}

/// The rows whose clips are running, before an interval starts any more.
std::vector<Ptr<MountMonsterLevelUpStatusViewModel>> Running(const MountMonsterLevelUpFrameViewModel& frame) {
    // The rows are collected before any of them is marked. Walking the frame live, the first row's
    // interval would start the second, which would then be given an interval in the same round.
    std::vector<Ptr<MountMonsterLevelUpStatusViewModel>> running;
    for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : frame.Statuses())
        if (row->IsActive() && !row->IsStopped())
            running.push_back(row);
    return running;
}

// A frame of n rows has n + 1 steps and completes at interval n: two rows go "a-", "aa", "ss" and
// complete at 2.
struct FrameSequence {
    int statuses;
    /// The rows after starting and after each of row 0's intervals.
    std::vector<std::string> steps;
    /// Row 0's interval at which the frame completes.
    int completesAt;
};

TEST(MountMonsterLevelUpFrameTest, RowsStartOnTheFirstRowsIntervalsAndStopTogether) {
    const std::vector<FrameSequence> table = {
        {1, {"a", "s"}, 1},
        {2, {"a-", "aa", "ss"}, 2},
        {3, {"a--", "aa-", "aaa", "sss"}, 3},
    };
    for (const FrameSequence& sequence : table) {
        SCOPED_TRACE(sequence.statuses);
        const auto frame = Make<MountMonsterLevelUpFrameViewModel>();
        // The parentheses ask for that many copies of HP. Equal types are not merged, so three
        // copies give three rows.
        frame->Setup(Monster("m"), *Result("m", std::vector(sequence.statuses, HP)));
        // Intervals count from 1, so 0 here means that the frame never completed. The loop counter
        // is declared outside the loop because the callback reads it.
        int completedAt = 0;
        int interval = 0;
        frame->OnPerformanceCompleted.Add([&] { completedAt = interval; });
        frame->StartAnimation();
        EXPECT_EQ(Rows(*frame), sequence.steps[0]);
        for (interval = 1; interval < static_cast<int>(sequence.steps.size()); ++interval) {
            // Each row that was running marks its loop; row 0 leads, as its loop began first.
            for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : Running(*frame))
                row->IntervalEvent();
            EXPECT_EQ(Rows(*frame), sequence.steps[interval]) << "after interval " << interval;
        }
        EXPECT_EQ(completedAt, sequence.completesAt);
    }
}

TEST(MountMonsterLevelUpFrameTest, AFrameWithoutRaisedStatusesTakesNoPart) {
    const auto frame = Make<MountMonsterLevelUpFrameViewModel>();
    // With no rows to start, StartAnimation must still be harmless, and the level mark and
    // thumbnail are set all the same.
    frame->Setup(Monster("m"), *Result("m", {}, true));
    frame->StartAnimation();
    EXPECT_EQ(frame->StatusCount(), 0);
    EXPECT_TRUE(frame->IsLevelMax());
    EXPECT_EQ(frame->Statuses().Count(), 0);
    ASSERT_TRUE(frame->Thumbnail());
}

TEST(MountMonsterLevelUpFrameTest, ASkippedFrameShowsEveryRowAndHearsNoMoreMarks) {
    const auto frame = Make<MountMonsterLevelUpFrameViewModel>();
    frame->Setup(Monster("m"), *Result("m", {HP, Attack, SP}));
    int completions = 0;
    int sounds = 0;
    frame->OnPerformanceCompleted.Add([&] { ++completions; });
    frame->OnPlayLevelUpSE.Add([&] { ++sounds; });
    frame->StartAnimation();
    frame->SkipAnimation();
    // Skipped rows are active but not stopped, which sets them apart from rows that ran to their
    // end.
    EXPECT_EQ(Rows(*frame), "aaa");
    std::vector<int32_t> skippedAt;
    for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : frame->Statuses()) {
        skippedAt.push_back(row->SkippedAt());
        // Three loops would complete a frame of three rows that had not been skipped, so the zero
        // counts below show that the marks are ignored.
        for (int loop = 0; loop < 3; ++loop) {
            row->IntervalEvent();
            row->PlaySEEvent();
            row->PlayEffectEvent();
        }
        EXPECT_FALSE(row->LevelUpEffect());
    }
    // With three rows the first gets 3 - 1 - 0 = 2 and the last gets 0.
    EXPECT_EQ(skippedAt, (std::vector<int32_t>{2, 1, 0})) << "counted from the last row";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(sounds, 0);
}

TEST(MountMonsterLevelUpStatusTest, EachTrainedTypeSetsItsOneFlag) {
    struct Case {
        MonsterTrainedStatusType type;
        const char* flag;
    };
    // Random and a value outside the named ones set no flag at all, so such a row shows none of
    // the six types.
    const std::vector<Case> table = {{HP, "HP"},
                                     {Attack, "Attack"},
                                     {PhysicalDefense, "PhysicalDefense"},
                                     {MagicalDefense, "MagicalDefense"},
                                     {Element, "Element"},
                                     {SP, "SP"},
                                     {Random, ""},
                                     {static_cast<MonsterTrainedStatusType>(99), ""}};
    for (const Case& c : table) {
        const auto row = Make<MountMonsterLevelUpStatusViewModel>();
        row->Setup(0, c.type);
        // The names of all set flags are joined, so a second flag would give "HPAttack" and fail
        // just as a missing one would.
        std::string flags;
        const std::pair<bool, const char*> all[] = {{row->IsHP(), "HP"},
                                                    {row->IsAttack(), "Attack"},
                                                    {row->IsPhysicalDefense(), "PhysicalDefense"},
                                                    {row->IsMagicalDefense(), "MagicalDefense"},
                                                    {row->IsElement(), "Element"},
                                                    {row->IsSP(), "SP"}};
        for (const auto& [set, name] : all)
            if (set)
                flags += name;
        EXPECT_EQ(flags, c.flag) << static_cast<int>(c.type);
    }
}

// Holds a popup view model with no screen around it; the tests send the intervals and taps
// themselves.
struct MountMonsterLevelUpPopupTest : testing::Test {
    /// Runs the performance to where the rows start.
    void Start(std::vector<Ptr<UserMountMonsterModel>> monsters,
               std::vector<Ptr<UserMountMonsterQuestResultModel>> results) {
        popup->Setup(std::move(monsters), std::move(results));
        popup->OnClose.Add([this] { ++closes; });
        // The performance is a routine and needs a scene object to run on, so a bare one is
        // created for it. It advances only as frames run.
        routine = SceneObject::Create("Popup")->GetTransform()->StartRoutine(popup->StartPerformance(nullptr));
        RunFrames(2);
    }

    /// Gives every running row of every frame one interval.
    void Interval() const {
        // Frame is dereferenced for every slot, so each slot must have one. Frames already stopped
        // have no running rows and are passed over.
        for (int slot = 0; slot < MountMonsterLevelUpViewModel::SLOT_COUNT; ++slot)
            for (const Ptr<MountMonsterLevelUpStatusViewModel>& row : Running(*popup->Frame(slot)))
                row->IntervalEvent();
    }

    Ptr<MountMonsterLevelUpViewModel> popup = Make<MountMonsterLevelUpViewModel>();
    RoutineHandle routine;
    int closes = 0;
};

TEST_F(MountMonsterLevelUpPopupTest, TheLargestFrameCarriesTheSoundAndTheNextButtonWaitsForAll) {
    Start({Monster("a"), Monster("b"), Monster("c")},
          {Result("a", {HP, SP}), Result("b", {HP, SP, Attack, Element}), Result("c", {HP, SP, Attack, Element})});
    // The slot is captured by value because each handler outlives its turn of the loop, while the
    // counts are shared by reference.
    std::vector<int> soundsBy(3);
    for (int slot = 0; slot < 3; ++slot)
        popup->Frame(slot)->OnPlayLevelUpSE.Add([&soundsBy, slot] { ++soundsBy[slot]; });
    EXPECT_TRUE(popup->IsMountMonster(0) && popup->IsMountMonster(1) && popup->IsMountMonster(2));
    EXPECT_TRUE(popup->TapButtonActivated());
    EXPECT_EQ(popup->AnimationName(), "show");
    for (int slot = 0; slot < 3; ++slot)
        popup->Frame(slot)->Statuses().GetAt(0)->PlaySEEvent();
    EXPECT_EQ(soundsBy, (std::vector<int>{1, 1, 1})) << "each frame reports its own";

    // Two intervals finish slot 0. The next two reach only the four-row frames, which complete at
    // their fourth.
    for (int interval = 0; interval < 2; ++interval)
        Interval();
    EXPECT_FALSE(popup->NextButtonActivated()) << "the two-row frame is done, the four-row ones are not";
    for (int interval = 0; interval < 2; ++interval)
        Interval();
    EXPECT_TRUE(popup->NextButtonActivated());
    popup->Close();
    EXPECT_EQ(closes, 1);
}

TEST_F(MountMonsterLevelUpPopupTest, ATapSkipsTheRowsAndTheSecondCloses) {
    Start({Monster("a")}, {Result("a", {HP, SP, Attack})});
    // Close is refused while rows run, whereas TapScreen in the same state skips them; only after
    // that do both lead to closing.
    popup->Close();
    EXPECT_EQ(closes, 0) << "the pad's submit waits for the end of the rows";
    popup->TapScreen();
    EXPECT_TRUE(popup->NextButtonActivated());
    EXPECT_EQ(Rows(*popup->Frame(0)), "aaa");
    popup->SkipPerformance();
    EXPECT_EQ(closes, 0) << "the pad's menu button does nothing once the rows are over";
    popup->TapScreen();
    EXPECT_EQ(closes, 1);
    // The tap button goes off with the close.
    EXPECT_FALSE(popup->TapButtonActivated());
}

TEST_F(MountMonsterLevelUpPopupTest, PlacesWithoutAMonsterOrARecordStayHidden) {
    // Covers the ways a place and a record can miss each other: no monster, a monster whose record
    // is empty, a monster without a record, and a record "x" that belongs to nobody shown.
    Start({nullptr, Monster("b"), Monster("c")}, {Result("b", {}), Result("x", {HP})});
    EXPECT_FALSE(popup->IsMountMonster(0)) << "the current unit has no mount monster";
    EXPECT_TRUE(popup->IsMountMonster(1)) << "a record without raised statuses still shows its frame";
    EXPECT_FALSE(popup->IsMountMonster(2)) << "no record for this monster";
    EXPECT_TRUE(popup->NextButtonActivated()) << "nothing animates, so the first tap closes";
    popup->TapScreen();
    EXPECT_EQ(closes, 1);
}

TEST_F(MountMonsterLevelUpPopupTest, TheLastRecordOfAMonsterCounts) {
    // The count of 2 tells the cases apart: the first record alone would give 1, and both added
    // together would give 3.
    Start({Monster("a")}, {Result("a", {HP}), Result("a", {HP, SP})});
    EXPECT_EQ(popup->Frame(0)->StatusCount(), 2);
}

} // namespace
} // namespace Velk
