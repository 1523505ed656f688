#include "engine/content/Resources.h"
#include "outgame/tutorial/TutorialHighlightData.h"
#include "outgame/tutorial/UITutorialElement.h"
#include "support/game/ScreenTest.h"
#include "support/game/TutorialLifts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using enum UITutorialStep;

/// The steps of a data set that the tutorial shows or waits at, in order, with their types.
std::vector<std::pair<TutorialHighlightType, UITutorialStep>> StepsOf(const char* set) {
    std::vector<std::pair<TutorialHighlightType, UITutorialStep>> found;
    const Ptr<TutorialHighlightDataSet> data = Resources::Load<TutorialHighlightDataSet>(set);
    const Ptr<TutorialHighlight> steps = data ? data->GetSequenceData() : nullptr;
    if (!steps)
        return found;
    for (int index = 0; index < steps->HighlightDataCount(); ++index) {
        const TutorialHighlightSingleData* step = steps->GetHighlightData(index);
        if (step->HighlightType == TutorialHighlightType::Highlight ||
            step->HighlightType == TutorialHighlightType::Wait)
            found.emplace_back(step->HighlightType, step->GetStep());
    }
    return found;
}

// Under a highlight the player can tap only what it lifts: the home menu's Breeder Missions, then the claim button of
// a mission row (a row shows it only while its mission is finished). The claiming tutorial then waits, with nothing
// shown, for the mission list to come back after the rewards; the gamepad sets hold the same steps.
TEST(BreederMissionTutorial, EachHighlightLiftsWhatItsScreenOffersAndTheClaimIsWaitedFor) {
    StartScreens();
    EXPECT_EQ(LiftedIn("UI/New/Farm/Top/UIHomeTop", OpenBreederMission), std::vector<std::string>{"BreederMission"});
    EXPECT_EQ(LiftedIn("UI/New/BreederMission/BreederMissionRow", ReceiveBreederMission),
              std::vector<std::string>{"Receive"});

    using enum TutorialHighlightType;
    struct Row {
        const char* set;
        std::vector<std::pair<TutorialHighlightType, UITutorialStep>> steps;
    };
    const Row rows[] = {
        {"UITutorialData/TutorialHighlightSet_BreederMission", {{Highlight, OpenBreederMission}}},
        {"UITutorialData/TutorialHighlightSet_BreederMission_GP", {{Highlight, OpenBreederMission}}},
        {"UITutorialData/TutorialHighlightSet_BreederMissionReceive",
         {{Highlight, ReceiveBreederMission}, {Wait, WaitReceiveBreederMission}}},
        {"UITutorialData/TutorialHighlightSet_BreederMissionReceive_GP",
         {{Highlight, ReceiveBreederMission}, {Wait, WaitReceiveBreederMission}}},
        {"UITutorialData/TutorialHighlightSet_BreederMissionReceiveComplete", {}},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(Resources::Load<TutorialHighlightDataSet>(row.set)) << row.set;
        EXPECT_EQ(StepsOf(row.set), row.steps) << row.set;
    }
}

} // namespace
} // namespace Velk
