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

// Under a highlight the player can tap only what it lifts, so each highlight step of the training's tutorial lifts a
// part of the screen that it waits on: one that lifted nothing would leave the player under the overlay for good. At
// the trainers' next button the trainers stay lifted as well, for a trainer who cannot teach the slot leaves the
// button off and must be exchanged for another.
TEST(SkillTrainingTutorial, EachHighlightLiftsWhatItsScreenOffersAndTheTrainersStayChoosable) {
    StartScreens();
    struct Row {
        UITutorialStep step;
        const char* layout;
        std::vector<std::string> lifted;
    };
    const char* trainers = "UI/New/Farm/Teaching/UITeachingChangeCharactor2";
    const Row rows[] = {
        {TapFarmButtonInHomeMenu, "UI/New/Farm/Top/UIHomeTop", {"Farm"}},
        {TapPassiveSkillTrainingInMountMonsterTop, "UI/New/Home/Top/UIMountMonsterTop_New", {"SkillTraining"}},
        {TapTrainingPassiveSkillSlot, "UI/New/Farm/Teaching/UISkillTrainingTop", {"Row", "Forward"}},
        {TapTrainingCharacter, trainers, {"Characters"}},
        {TapSubmitTrainingCharacter, trainers, {"Characters", "Next"}},
        {SubmitStartPassiveSkillTraining, "UI/New/Farm/Teaching/UITeachingChangeFinalCheck", {"Start"}},
    };
    std::vector<UITutorialStep> expected;
    for (const Row& row : rows) {
        expected.push_back(row.step);
        EXPECT_EQ(LiftedIn(row.layout, row.step), row.lifted) << EnumName(row.step);
    }
    for (const char* set : {"UITutorialData/TutorialHighlightSet_PassiveSkillTraining",
                            "UITutorialData/TutorialHighlightSet_PassiveSkillTraining_GP"}) {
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
