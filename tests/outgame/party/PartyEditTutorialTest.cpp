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
    const HighlightLift rows[] = {
        {OpenPartyFromMenuOpen, "UI/New/Farm/Top/UIHomeTop", {"Party"}},
        {OpenPartyEditInPartyTop, "UI/New/Party/New/UIPartyTop", {"EditParty"}},
        {EditPartyTapRecommendedPartyEdit, "UI/New/Party/New/UIPartyEdit", {"Recommend"}},
        {SubmitRecommendedPartyEdit, "UI/New/Party/New/UIRecommendParty", {"Ok"}},
        {SaveRecommendedPartyEdit, "UI/New/Party/New/UIPartyEdit", {}},
        {EditPartyClose, "UI/New/Quest/Mvvm/UIOutGameHeader", {"Back"}},
    };
    ExpectHighlightsLift(rows, {"UITutorialData/TutorialHighlightSet_MountMonsterPartyEdit",
                                "UITutorialData/TutorialHighlightSet_MountMonsterPartyEdit_GP"});
}

} // namespace
} // namespace Velk
