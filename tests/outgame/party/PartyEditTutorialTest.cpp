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

// Under a highlight the player can tap only what it lifts, so each highlight of the party tutorial that waits on a tap
// lifts the button it waits on, in both data sets. The save of the recommended party lifts nothing: the editor starts
// and finishes that step itself, and nothing is to be tapped while it runs.
TEST(PartyEditTutorial, EachHighlightLiftsTheButtonItWaitsOn) {
    StartScreens();
    struct Row {
        UITutorialStep step;
        const char* layout;
        std::vector<std::string> lifted;
    };
    const Row rows[] = {
        {OpenPartyFromMenuOpen, "UI/New/Farm/Top/UIHomeTop", {"Party"}},
        {OpenPartyEditInPartyTop, "UI/New/Party/New/UIPartyTop", {"EditParty"}},
        {EditPartyTapRecommendedPartyEdit, "UI/New/Party/New/UIPartyEdit", {"Recommend"}},
        {SubmitRecommendedPartyEdit, "UI/New/Party/New/UIRecommendParty", {"Ok"}},
        {SaveRecommendedPartyEdit, "UI/New/Party/New/UIPartyEdit", {}},
        {EditPartyClose, "UI/New/Quest/Mvvm/UIOutGameHeader", {"Back"}},
    };
    std::vector<UITutorialStep> expected;
    for (const Row& row : rows) {
        expected.push_back(row.step);
        EXPECT_EQ(LiftedIn(row.layout, row.step), row.lifted) << EnumName(row.step);
    }
    for (const char* set : {"UITutorialData/TutorialHighlightSet_MountMonsterPartyEdit",
                            "UITutorialData/TutorialHighlightSet_MountMonsterPartyEdit_GP"}) {
        const Ptr<TutorialHighlightDataSet> data = Resources::Load<TutorialHighlightDataSet>(set);
        ASSERT_TRUE(data) << set;
        const Ptr<TutorialHighlight> steps = data->GetSequenceData();
        ASSERT_TRUE(steps) << set;
        std::vector<UITutorialStep> highlighted;
        for (int index = 0; index < steps->HighlightDataCount(); ++index)
            if (steps->GetHighlightData(index)->HighlightType == TutorialHighlightType::Highlight)
                highlighted.push_back(steps->GetHighlightData(index)->GetStep());
        EXPECT_EQ(highlighted, expected) << set;
    }
}

} // namespace
} // namespace Velk
