/*
 * Checks which buttons the left cover of a detail popup offers for each kind of parameter. A table
 * pairs each parameter with its expected flags, and a new cover view model takes them over through
 * SetupActives.
 */
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/SimpleStatusLeftCoverViewModel.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(SimpleStatusLeftCoverTest, TheCoverOffersTheButtonsThatEachKindsParameterSwitchesOn) {
    struct Case {
        const char* kind;
        Ptr<DetailPopParameterBase> param;
        bool active, zoom, diagram, favorite;
    };
    // The showcase setup leaves the four button flags equal to a plain character's, so those two
    // rows match; its own flags are checked at the end.
    const auto showcase = Make<DetailPopParameterCharacter>();
    showcase->SetupForGachaShowcaseDetail();
    const std::vector<Case> cases = {
        {"character", Make<DetailPopParameterCharacter>(), true, true, false, false},
        {"mount monster", Make<DetailPopParameterMountMonster>(), true, true, true, true},
        {"companion", Make<DetailPopParameterOptionMonster>(), true, true, false, true},
        {"weapon", Make<DetailPopParameterWeapon>(), true, false, false, true},
        {"accessory", Make<DetailPopParameterAccessory>(), true, false, false, true},
        {"egg", Make<DetailPopParameterMysteriousEgg>(), false, false, false, true},
        {"gacha showcase", showcase, true, true, false, false},
    };
    for (const Case& each : cases) {
        const auto cover = Make<SimpleStatusLeftCoverViewModel>();
        // Set before SetupActives, so the last check shows that switching the buttons leaves the
        // mark alone, even where no favorite button is offered.
        cover->SetFavorite(true);
        cover->SetupActives(*each.param);
        EXPECT_EQ(cover->IsActive(), each.active) << each.kind;
        EXPECT_EQ(cover->IsActiveZoom(), each.zoom) << each.kind;
        EXPECT_EQ(cover->IsActiveGenerationDiagram(), each.diagram) << each.kind;
        EXPECT_EQ(cover->IsActiveFavorite(), each.favorite) << each.kind;
        EXPECT_TRUE(cover->FavoriteToggle()) << "the mark itself is the popup's to set";
    }
    EXPECT_FALSE(showcase->isExistHome);
    EXPECT_TRUE(showcase->isExistGachaShowcaseCaution);
}

} // namespace
} // namespace Velk
