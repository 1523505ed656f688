/*
 * Checks the breeding search's condition, its view model and the pair models directly, with
 * neither a screen nor a server. The condition holds a grade and two sets of types, and tells its
 * listeners when one of them really changes. Its view model is set up over that same object, so a
 * toggle is verified by reading the condition back. The pair models are built from monsters made
 * in the test, and choosing a row drives both the row flags and the selected pair.
 */
#include "outgame/breeding/search/BreedingSearch.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/search/BreedingSearchConditionViewModel.h"
#include "outgame/breeding/search/BreedingSearchViewModels.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

TEST(BreedingSearchConditionTest, StartsFromTheDefaultsAndTellsOfRealChangesOnly) {
    const auto condition = Make<BreedingSearchCondition>();
    EXPECT_EQ(condition->Grade(), 2);
    EXPECT_EQ(condition->MountTypes(),
              (std::set{MountType::Strike, MountType::Power, MountType::Wide, MountType::HeavyMagic}));
    EXPECT_EQ(condition->ElementalTypes(), (std::set{ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                                     ElementalType::Thunder, ElementalType::Water}));
    int grades = 0, mounts = 0, elements = 0;
    condition->OnChangeGrade.Add(condition, [&](int32_t) { ++grades; });
    condition->OnChangeMountTypes.Add(condition, [&](const std::set<MountType>&) { ++mounts; });
    condition->OnChangeElementalTypes.Add(condition, [&](const std::set<ElementalType>&) { ++elements; });
    // Each of these three calls repeats the state already held: the grade is 2, Strike is in the
    // default set and Light is not. Switching off an absent type therefore counts as no change,
    // just like switching on a present one.
    condition->SetGrade(2);
    condition->Set(MountType::Strike, true);
    condition->Set(ElementalType::Light, false);
    EXPECT_EQ(grades + mounts + elements, 0) << "nothing changed";
    // One real change of each kind; separate counters of exactly 1 show that a change raises its
    // own event once and neither of the others.
    condition->SetGrade(3);
    condition->Set(MountType::RapidMagic, true);
    condition->Set(ElementalType::None, false);
    EXPECT_EQ(grades, 1);
    EXPECT_EQ(mounts, 1);
    EXPECT_EQ(elements, 1);
    EXPECT_TRUE(condition->MountTypes().contains(MountType::RapidMagic));
    EXPECT_FALSE(condition->ElementalTypes().contains(ElementalType::None));
}

TEST(BreedingSearchConditionTest, TheTogglesWriteThroughToTheCondition) {
    const auto condition = Make<BreedingSearchCondition>();
    const auto shown = Make<BreedingSearchConditionViewModel>();
    BreedingSearchConditionViewModel& model = *shown;
    model.Setup(condition);
    EXPECT_EQ(model.Grade(), 2);
    model.ClickGrade(4);
    EXPECT_EQ(condition->Grade(), 4);
    // These five are exactly the default elements, so the loop leaves the set empty rather than
    // falling back to the defaults.
    for (const ElementalType type :
         {ElementalType::None, ElementalType::Fire, ElementalType::Wind, ElementalType::Thunder, ElementalType::Water})
        model.SetElement(type, false);
    EXPECT_TRUE(condition->ElementalTypes().empty()) << "every element off sends none";
    model.SetElement(ElementalType::Dark, true);
    model.SetMountType(MountType::Strike, false);
    EXPECT_EQ(condition->ElementalTypes(), std::set{ElementalType::Dark});
    EXPECT_FALSE(condition->MountTypes().contains(MountType::Strike));
    model.Dispose();
}

TEST(BreedingSearchPairTest, AParentCountsItsFiveStarAbilitiesOnlyAndTheRowFollowsItsSelection) {
    // Builds a parent with one passive skill slot per given rarity, in order; an empty list gives
    // a parent without skills.
    const auto parent = [](std::vector<Rarity> slots) {
        const auto monster = Make<UserMountMonsterModel>();
        for (const Rarity rarity : slots) {
            const auto slot = Make<PassiveSkillStatusModel>();
            slot->Rarity = rarity;
            monster->PassiveSkills.push_back(slot);
        }
        return monster;
    };
    const auto made = Make<BreedingSearchPairMonsterViewModel>();
    BreedingSearchPairMonsterViewModel& one = *made;
    // The count matches Star5 exactly and is no minimum: of 5, 4, 6 and 5 stars only the two fives
    // count, so Star6 adds nothing.
    one.Setup(parent({Rarity::Star5, Rarity::Star4, Rarity::Star6, Rarity::Star5}));
    EXPECT_EQ(one.SAbilityCount(), 2);
    one.Dispose();

    const auto model = Make<BreedingSearchPairSelectViewModel>();
    BreedingSearchPairSelectViewModel& pairs = *model;
    // Only the second parent of the pair at index 1 has a skill, so finding one skill there later
    // proves which pair was selected.
    pairs.Setup(nullptr, {{parent({}), parent({})}, {parent({}), parent({Rarity::Star5})}});
    EXPECT_FALSE(pairs.CanForward()) << "no pair is chosen as the list opens";
    EXPECT_FALSE(pairs.Selected());
    pairs.Select(1);
    EXPECT_TRUE(pairs.CanForward());
    EXPECT_TRUE(pairs.PairList()[1]->IsSelected());
    EXPECT_FALSE(pairs.PairList()[0]->IsSelected());
    ASSERT_TRUE(pairs.Selected());
    EXPECT_EQ(pairs.Selected()->second->PassiveSkills.size(), 1u);
    // Selection is exclusive: choosing row 0 must also clear the flag on row 1.
    pairs.Select(0);
    EXPECT_FALSE(pairs.PairList()[1]->IsSelected());
    pairs.Dispose();
}

} // namespace
} // namespace Velk
