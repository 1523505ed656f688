/*
 * Checks that a listener is routed to the load of its own side and that one cancel reaches the
 * wrapped loads, driving bare load handles by hand so that no model has to be loaded.
 */
#include "outgame/party/PartyUnitSimpleModelLoading.h"

#include "actors/character/Character.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Loading = PartyUnitSimpleModelLoading::CharacterLoading;

TEST(PartyUnitSimpleModelLoadingTest, EachSideHearsOfItsOwnCompanionAndCancelStopsEveryLoad) {
    const auto unit = Make<Loading>(nullptr);
    const auto left = Make<Loading>(nullptr);
    // The right load is null, so registering a listener for that side must be accepted and simply
    // never call it.
    const auto loading = Make<PartyUnitSimpleModelLoading>(unit, left, nullptr);
    std::vector<std::string> heard;
    for (const OptionMonsterStandType side :
         {OptionMonsterStandType::Left, OptionMonsterStandType::Right, OptionMonsterStandType::None})
        loading->ObserveSuccessOpmon(side, [&heard, side](const Handle<Character>& companion) {
            heard.push_back(std::to_string(static_cast<int>(side)) + ":" + companion->GetSceneObject()->Name());
        });
    // Finishing the load calls its listeners within this call, so no frame has to run before the
    // check.
    left->Success(SceneObject::Create("Left")->AddComponent<Character>());
    // The order is that of registration: Left, which is 1, came first and None, which is 0, last.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:Left", "0:Left"}))
        << "any side but the right one follows the left load; the right one has none";

    loading->Cancel();
    EXPECT_TRUE(unit->Canceled());
    EXPECT_TRUE(left->Canceled());
    EXPECT_TRUE(loading->IsCanceled());
}

} // namespace
} // namespace Velk
