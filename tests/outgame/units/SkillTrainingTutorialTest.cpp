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
    const char* trainers = "UI/New/Farm/Teaching/UITeachingChangeCharactor2";
    const HighlightLift rows[] = {
        {TapFarmButtonInHomeMenu, "UI/New/Farm/Top/UIHomeTop", {"Farm"}},
        {TapPassiveSkillTrainingInMountMonsterTop, "UI/New/Home/Top/UIMountMonsterTop_New", {"SkillTraining"}},
        {TapTrainingPassiveSkillSlot, "UI/New/Farm/Teaching/UISkillTrainingTop", {"Row", "Forward"}},
        {TapTrainingCharacter, trainers, {"Characters"}},
        {TapSubmitTrainingCharacter, trainers, {"Characters", "Next"}},
        {SubmitStartPassiveSkillTraining, "UI/New/Farm/Teaching/UITeachingChangeFinalCheck", {"Start"}},
    };
    ExpectHighlightsLift(rows, {"UITutorialData/TutorialHighlightSet_PassiveSkillTraining",
                                "UITutorialData/TutorialHighlightSet_PassiveSkillTraining_GP"});
}

} // namespace
} // namespace Velk
