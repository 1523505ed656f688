/*
 * Steps a hatching birth through its course and checks the clip it names, what it shows and which
 * events it raises. In the full course the egg loads and fades in, the birth clip starts once the
 * monster has loaded too, and the walk-off follows and ends in the abilities event. Play builds
 * the birth and its view model, and the tests then call the loads and the ends of the clips in the
 * order under test. A skip acts differently while loading, within the birth clip and between the
 * two clips, and each case has its test. The fixture's counters record the events.
 */
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/HatchingBirthAssetData.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

#include <set>

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A birth as the layout would play it, with the clips' events called by hand.
struct HatchingBirthViewModelTest : testing::Test {
    HatchingBirthViewModelTest() { StartScreens(Multilingual::Language::English); }

    // A text in newText makes the monster a new kind with a panel of its own. Without withEgg the
    // birth has no egg part to load or fade, and without withMonster the birth gets a null
    // monster.
    Ptr<HatchingBirthViewModel> Play(bool withMonster, bool withEgg = true, std::string_view newText = {}) {
        Ptr<UserMountMonsterModel> monster;
        if (withMonster) {
            // The user's record points to this one through id 501. Its mount type leads to the
            // "rapidmagic" clips and its rarity to the three stars that the panel reveals.
            Store<MountMonsterModel>(R"({"MountMonsterId": 501, "Grade": 1, "MountType": 5, "Rarity": 3})");
            monster = Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "born", "MountMonsterId": 501})");
        }
        const auto egg = Make<MonsterEggModel>();
        birth = Make<HatchingBirth>(monster, egg, nullptr, withEgg, false, newText);
        const auto asset = Make<HatchingBirthAssetData>();
        // The wait before the panel's stars, in seconds; the panel test looks once before and once
        // after it.
        asset->TimeFromDetailToRarity = 0.4f;
        birth->SetAssetData(asset);
        const auto viewModel = Make<HatchingBirthViewModel>();
        // This is a single callback that is assigned, while the two below are events that take
        // listeners. The view model empties it after raising it, so one play can add at most one
        // to skips. The handlers are attached before Setup, and they hold the fixture, so the view
        // model must not outlive the test.
        viewModel->OnSkipPerformance = [this] { ++skips; };
        viewModel->OnToAbility.Add([this] { ++toAbility; });
        viewModel->OnPlayMonsterVoice.Add([this] { ++voices; });
        viewModel->Setup(birth);
        return viewModel;
    }

    // Sends the start and then the end of a load through the view model's own creator, which is
    // how the view model learns that the monster is there.
    static void LoadMonster(const HatchingBirthViewModel& viewModel) {
        viewModel.MonsterCreate()->OnLoadStart();
        viewModel.MonsterCreate()->OnLoadComplete();
    }

    /// A birth of a monster whose egg has loaded and faded in and whose monster has loaded: its birth clip plays.
    Ptr<HatchingBirthViewModel> PlayToTheBirthClip(std::string_view newText = {}) {
        // The monster comes last here, so its load is what starts the birth clip.
        const Ptr<HatchingBirthViewModel> viewModel = Play(true, true, newText);
        viewModel->OnLoadEgg(nullptr);
        viewModel->CompleteEggFade();
        LoadMonster(*viewModel);
        return viewModel;
    }

    // Replaced by each Play, so it belongs to the latest one; a test that plays twice must finish
    // with the first birth before the second call.
    Ptr<HatchingBirth> birth;
    int skips = 0;
    int toAbility = 0;
    int voices = 0;
};

TEST_F(HatchingBirthViewModelTest, TheClipsFollowTheLoadsTheFadeAndTheBirthToTheWalkOff) {
    const auto viewModel = Play(true);
    EXPECT_EQ(viewModel->BirthAnimation(), "hide_egg") << "the egg hides while it loads";
    viewModel->OnLoadEgg(nullptr);
    EXPECT_EQ(viewModel->BirthAnimation(), "fadein_egg");
    // The birth clip needs both the end of the fade and the monster's load. Here the fade ends
    // first, so the clip changes only with LoadMonster.
    viewModel->CompleteEggFade();
    EXPECT_EQ(viewModel->BirthAnimation(), "fadein_egg") << "the monster has not loaded yet";
    LoadMonster(*viewModel);
    EXPECT_EQ(viewModel->BirthAnimation(), "birth_rapidmagic");

    // The cry and the switch to the monster are steps inside the birth clip, so they are called
    // between its start and its end.
    viewModel->PlayMonsterVoice();
    EXPECT_EQ(voices, 1);
    viewModel->Switch3DModel();
    EXPECT_TRUE(viewModel->IsShowMonster());
    viewModel->CompleteBirthAnimation();
    EXPECT_EQ(viewModel->BirthAnimation(), "") << "cleared for a frame before the walk-off";
    // The walk-off is named on a later frame, not within CompleteBirthAnimation, so frames have to
    // run before it can be seen.
    RunFrames(2);
    EXPECT_EQ(viewModel->BirthAnimation(), "move_rapidmagic");
    EXPECT_EQ(toAbility, 0);
    viewModel->CompleteMoveAnimation();
    EXPECT_EQ(toAbility, 1);
    EXPECT_EQ(skips, 0);
}

TEST_F(HatchingBirthViewModelTest, WithoutTheEggPartTheBirthStartsOnceTheMonsterHasLoaded) {
    const auto viewModel = Play(true, false);
    EXPECT_EQ(viewModel->BirthAnimation(), "");
    LoadMonster(*viewModel);
    EXPECT_EQ(viewModel->BirthAnimation(), "birth_rapidmagic");
}

TEST_F(HatchingBirthViewModelTest, ASkipWhileLoadingEndsTheBirthOnceWhenTheLoadArrives) {
    const auto viewModel = Play(true);
    // With no clip to cut, the skip is remembered, and OnLoadEgg carries it out. The clip's name
    // stays "hide_egg" and is not cleared, unlike a skip in the birth clip.
    viewModel->Skip();
    EXPECT_EQ(skips, 0) << "nothing plays yet to be cut";
    viewModel->OnLoadEgg(nullptr);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(viewModel->BirthAnimation(), "hide_egg") << "no fade-in after a skip";
    viewModel->CompleteEggFade();
    LoadMonster(*viewModel);
    EXPECT_EQ(skips, 1) << "the skip ends the birth once";
    EXPECT_EQ(viewModel->BirthAnimation(), "hide_egg") << "no birth clip after a skip";
}

TEST_F(HatchingBirthViewModelTest, ASkipInTheBirthClipClearsItAndLaterStepsDoNothingButTheWalkOffsEnd) {
    const auto viewModel = PlayToTheBirthClip();
    ASSERT_EQ(viewModel->BirthAnimation(), "birth_rapidmagic");
    // The skip takes effect within the call: the clip is cleared and the callback raised before
    // any frame runs.
    viewModel->Skip();
    EXPECT_EQ(viewModel->BirthAnimation(), "");
    EXPECT_EQ(skips, 1);
    viewModel->Skip();
    EXPECT_EQ(skips, 1) << "raised once, then emptied";

    // Steps of the cut clip that still arrive must not play the cry, show the monster or start the
    // walk-off.
    viewModel->PlayMonsterVoice();
    viewModel->Switch3DModel();
    viewModel->CompleteBirthAnimation();
    RunFrames(2);
    EXPECT_EQ(voices, 0);
    EXPECT_FALSE(viewModel->IsShowMonster());
    EXPECT_EQ(viewModel->BirthAnimation(), "") << "no walk-off after a skip";
    // The end of the walk-off does not look at the skip and still raises the abilities event.
    viewModel->CompleteMoveAnimation();
    EXPECT_EQ(toAbility, 1);
}

// The walk-off starts a frame after the birth clip ends; a skip in that frame has no clip to cut, and the walk-off
// still plays to the abilities.
TEST_F(HatchingBirthViewModelTest, ASkipBetweenTheBirthAndTheWalkOffDoesNotStopTheWalkOff) {
    const auto viewModel = PlayToTheBirthClip();
    viewModel->CompleteBirthAnimation();
    ASSERT_EQ(viewModel->BirthAnimation(), "");
    // Unlike a skip while loading, this one is not kept for later: nothing is raised now or when
    // the walk-off starts.
    viewModel->Skip();
    EXPECT_EQ(skips, 0);
    RunFrames(2);
    EXPECT_EQ(viewModel->BirthAnimation(), "move_rapidmagic");
    viewModel->CompleteMoveAnimation();
    EXPECT_EQ(toAbility, 1);
    EXPECT_EQ(skips, 0) << "the birth ends through its abilities";
}

TEST_F(HatchingBirthViewModelTest, ANewMonstersPanelRevealsItsStarsAfterItsWaitAndTakesTheNextTapOnceItsLineHasPlayed) {
    const auto viewModel = PlayToTheBirthClip("A wanderer of the eastern dunes.");
    ASSERT_TRUE(birth->NewMountMonster);
    EXPECT_EQ(birth->NewMountMonster->Rarity, Rarity::Star3) << "the master record's rarity";
    // For a new kind the end of the birth clip opens the panel instead of leading to the walk-off,
    // and the clip's name stays until a tap is accepted.
    viewModel->CompleteBirthAnimation();
    ASSERT_TRUE(viewModel->IsShowNewMonsterDescription());
    const auto description = viewModel->Description();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->AnimatedRarity(), Rarity::Star0);
    // 0.2 seconds is short of the 0.4 second wait; with the 0.4 run next, 0.6 have passed and the
    // stars are out.
    RunSeconds(0.2);
    EXPECT_EQ(description->AnimatedRarity(), Rarity::Star0) << "the wait before the stars";
    RunSeconds(0.4);
    EXPECT_EQ(description->AnimatedRarity(), Rarity::Star3);

    // An early tap is dropped, not kept: once the line has played, it takes a second tap to start
    // the walk-off.
    description->OnClickNext();
    RunFrames(2);
    EXPECT_EQ(viewModel->BirthAnimation(), "birth_rapidmagic") << "a tap before the line has played is ignored";
    description->OnCompleteCommentAnimation();
    description->OnClickNext();
    RunFrames(2);
    EXPECT_EQ(viewModel->BirthAnimation(), "move_rapidmagic");
    viewModel->CompleteMoveAnimation();
    description->OnClickNext();
    RunFrames(2);
    EXPECT_EQ(toAbility, 1) << "later taps start nothing";
}

TEST_F(HatchingBirthViewModelTest, AFirstEncounterWithoutAMasterRecordShowsNoPanel) {
    // The text alone does not make a new kind. Without a monster there is no master record to
    // describe, so NewMountMonster stays empty.
    const HatchingBirth birthless(nullptr, Make<MonsterEggModel>(), nullptr, true, false, "text");
    EXPECT_FALSE(birthless.NewMountMonster);
}

// The commentator's line: one of the three for a kind met before, else one of the new kind's rarity, each drawn.
TEST_F(HatchingBirthViewModelTest, TheCommentatorsLineIsDrawnFromTheMetLinesOrTheNewKindsRarity) {
    const auto linesOf = [](const Ptr<HatchingBirth>& birth) {
        std::set<int32_t> lines;
        // Each Load draws again, and one frame lets its routine reach the draw before the id is
        // read. Comparing the whole set shows that no other line comes up and that none is
        // missing. If three lines are equally likely, 60 draws miss one of them about once in
        // twelve billion runs.
        for (int draw = 0; draw < 60; ++draw) {
            RoutineHost::Global().Start(birth->Load());
            RunFrames(1);
            lines.insert(birth->CommentVoiceId());
        }
        return lines;
    };
    Play(true);
    EXPECT_EQ(linesOf(birth), (std::set<int32_t>{600029, 600030, 600031})) << "a kind met before";
    Play(true, true, "A wanderer of the eastern dunes.");
    const std::span<const int32_t> star3 = UnidentifiedCommentVoiceController::GetIdArray(Rarity::Star3);
    EXPECT_EQ(linesOf(birth), std::set<int32_t>(star3.begin(), star3.end())) << "a new kind of three stars";
}

TEST_F(HatchingBirthViewModelTest, AnEggAloneEndsOnItsSwitchWithoutAMonster) {
    const auto viewModel = Play(false);
    int ended = 0;
    viewModel->OnEndEggAnimation.Add([&] { ++ended; });
    viewModel->OnLoadEgg(nullptr);
    // With no monster to wait for, the end of the fade alone starts the birth clip.
    viewModel->CompleteEggFade();
    EXPECT_EQ(viewModel->BirthAnimation(), "birth_strike") << "strike without a monster";
    // The step that would show the monster ends the performance here: it clears the clip and
    // raises OnEndEggAnimation, with no walk-off.
    viewModel->Switch3DModel();
    EXPECT_EQ(viewModel->BirthAnimation(), "");
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace Velk
