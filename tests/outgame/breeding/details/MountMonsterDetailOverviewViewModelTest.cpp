/*
 * Drives a monster's ability icons from three sides: switching between icons and list, playing or
 * stopping the rarity effects, and tapping or revealing single icons. The overview builds a fresh
 * ability view model on Setup, and that one holds an active and an inactive row, so the tests take
 * their icons only after Setup. Learned and empty icons follow two separate states. The last test
 * fills the ability view model directly from a breeding's result.
 */
#include "outgame/breeding/details/MountMonsterDetailOverviewViewModel.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A monster with a learned slot, an empty one and one inactive slot.
Ptr<UserMountMonsterModel> Monster() {
    // Both skills that the slots name are stored before the monster is made. The slot with
    // PassiveSkillId 0 names none and is the empty one, although it carries a rarity of its own.
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 7, "Rarity": 3})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 8, "Rarity": 4})");
    return Record<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1",
        "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 7}, {"Rarity": 2, "PassiveSkillId": 0}],
        "InactivePassiveSkills": [{"Rarity": 4, "PassiveSkillId": 8}]})");
}

TEST(MountMonsterDetailOverviewViewModel, SwitchingTwiceShowsAndHidesTheListAndTheLearnedIconsFollow) {
    LoadTexts();
    const auto overview = Make<MountMonsterDetailOverviewViewModel>();
    std::vector<bool> heard;
    int ends = 0;
    // Both handlers are in place before Setup, so the exact counts at the end also show that Setup
    // itself raises neither event.
    overview->OnClickSwitchView.Add(overview, [&](bool shown) { heard.push_back(shown); });
    overview->OnClickSwitchViewEnd.Add(overview, [&] { ++ends; });
    overview->Setup(Monster());
    EXPECT_TRUE(overview->IsMountMonsterSelected());
    EXPECT_EQ(overview->Ability()->Abilities().Count(), 2);
    EXPECT_EQ(overview->Ability()->InactiveAbilities().Count(), 1);
    const Ptr<AbilitySummaryViewModel> learned = overview->Ability()->Abilities()[0];
    const Ptr<AbilitySummaryViewModel> empty = overview->Ability()->Abilities()[1];
    EXPECT_TRUE(learned->IsEnableRarityEffect());
    EXPECT_FALSE(empty->IsEnableRarityEffect());
    EXPECT_FALSE(learned->IsInactive());
    EXPECT_TRUE(overview->Ability()->InactiveAbilities()[0]->IsInactive()) << "an inactive slot in its own look";

    // The first click turns to the list and reports true, the second turns back and reports false;
    // each also raises the end event once.
    overview->ClickSwitchView();
    EXPECT_TRUE(overview->IsShowAbilityList());
    EXPECT_EQ(overview->Ability()->LearnedState(), AbilityIconState::NoEffect) << "no rarity effect under the list";
    EXPECT_FALSE(learned->IsEnableRarityEffect()) << "the learned icon follows";
    overview->ClickSwitchView();
    EXPECT_FALSE(overview->IsShowAbilityList());
    EXPECT_EQ(overview->Ability()->LearnedState(), AbilityIconState::Normal);
    EXPECT_TRUE(learned->IsEnableRarityEffect());
    EXPECT_FALSE(empty->IsEnableRarityEffect());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(ends, 2);
}

TEST(MountMonsterDetailOverviewViewModel, TheAbilitiesEffectTurnsOnlyLearnedIconsAndOnlyWhileTheIconsShow) {
    LoadTexts();
    const auto overview = Make<MountMonsterDetailOverviewViewModel>();
    overview->Setup(Monster());
    const Ptr<AbilitySummaryViewModel> learned = overview->Ability()->Abilities()[0];
    const Ptr<AbilitySummaryViewModel> empty = overview->Ability()->Abilities()[1];
    // The effect is on after Setup, so it is stopped first; otherwise the play that follows would
    // prove nothing.
    overview->StopAbilitiesEffect();
    EXPECT_FALSE(learned->IsEnableRarityEffect());
    overview->PlayAbilitiesEffect();
    EXPECT_TRUE(learned->IsEnableRarityEffect());
    EXPECT_FALSE(empty->IsEnableRarityEffect()) << "an empty slot has no effect to play";
    overview->ClickSwitchView();
    ASSERT_TRUE(overview->IsShowAbilityList());
    // Read after the switch and not before, because the switch itself already changes the learned
    // icon's effect.
    const bool underTheList = learned->IsEnableRarityEffect();
    overview->PlayAbilitiesEffect();
    overview->StopAbilitiesEffect();
    EXPECT_EQ(learned->IsEnableRarityEffect(), underTheList) << "while the list shows, the icons are left alone";
}

TEST(MountMonsterDetailOverviewViewModel, ATapReportsTheSlotItsPlaceAmongItsKindAndWhetherItIsInactive) {
    LoadTexts();
    const auto overview = Make<MountMonsterDetailOverviewViewModel>();
    const auto monster = Monster();
    overview->Setup(monster);
    std::vector<std::tuple<int32_t, int32_t, bool>> heard;
    // The handler writes -1 for a null slot, which keeps it apart from an empty slot, whose
    // PassiveSkillId is 0.
    overview->OnClickAbility.Add(overview, [&](const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool inactive) {
        heard.emplace_back(slot ? slot->PassiveSkillId : -1, index, inactive);
    });
    const auto ability = overview->Ability();
    // The index counts within the icon's own row: the second active icon reports 1, and the
    // inactive row starts again at 0. An icon made here belongs to neither row.
    overview->ClickAbility(ability->Abilities()[1]);
    overview->ClickAbility(ability->InactiveAbilities()[0]);
    overview->ClickAbility(Make<AbilitySummaryViewModel>());
    EXPECT_EQ(heard, (std::vector<std::tuple<int32_t, int32_t, bool>>{{0, 1, false}, {8, 0, true}}))
        << "an icon of neither row reports nothing";

    // All icons are hidden first, so that one becoming active can only come from ShowAbility. The
    // row has two places, which makes -1 and 2 the nearest indices outside it.
    ability->HideAbilities();
    for (const int index : {-1, 2})
        ability->ShowAbility(index);
    EXPECT_FALSE(ability->Abilities()[0]->IsActive()) << "a place outside the row shows nothing";
    ability->ShowAbility(0);
    const Ptr<AbilitySummaryViewModel> shown = ability->Abilities()[0];
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(shown->ChangeRarityAnimation(), AbilityIconViewModel::ShowAnimationName);
    EXPECT_TRUE(shown->IsEnableChangeRarityEffect()) << "the reveal plays the change effect of the icon's rarity";
    EXPECT_EQ(shown->ChangeEffectRarity(), static_cast<int32_t>(shown->Rarity()));
    // Hiding undoes the whole reveal: the change effect, its rarity and the animation name go back
    // to their empty values, so nothing of it is left for the next one.
    ability->HideAbility(0);
    EXPECT_FALSE(shown->IsActive() || shown->IsEnableChangeRarityEffect());
    EXPECT_EQ(shown->ChangeEffectRarity(), 0);
    EXPECT_EQ(shown->ChangeRarityAnimation(), "");

    // The old ability view model is still held in a local, so comparing against it shows that a
    // new one was made rather than the old one cleared.
    overview->Setup(Ptr<UserMountMonsterModel>());
    EXPECT_FALSE(overview->IsMountMonsterSelected());
    EXPECT_NE(overview->Ability(), ability) << "an empty choice shows fresh icons";
    EXPECT_EQ(overview->Ability()->Abilities().Count(), 0);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// A breeding's result replaces the active slots by its entries, marks and sound included; the active slots decide
// only whether there are active icons at all.
TEST(MountMonsterDetailAbilityViewModel, ABreedingResultGivesTheActiveIconsWithTheirMarksAndSound) {
    LoadTexts();
    const Ptr<UserMountMonsterModel> monster = Monster();
    // Setup takes pointers to these vectors, because a null pointer and an empty vector mean
    // different things to it, as the end of this test shows.
    const std::vector<Ptr<PassiveSkillStatusModel>> active(monster->PassiveSkills.begin(),
                                                           monster->PassiveSkills.end());
    const std::vector<Ptr<PassiveSkillStatusModel>> inactive(monster->InactivePassiveSkills.begin(),
                                                             monster->InactivePassiveSkills.end());
    // Two entries come from the active slots, and a third is added with the slot of skill 8. With
    // three entries against two slots, the icon count tells which of them the icons are made from.
    std::vector<Ptr<BreedingResultPassiveSkill>> result = BreedingResultPassiveSkill::Of(*monster);
    result.push_back(Make<BreedingResultPassiveSkill>());
    result.back()->PassiveSkillStatus = monster->InactivePassiveSkills[0];
    // Entry 1 is marked new and entry 2 downgraded, while entry 0 stays unmarked, so a mark that
    // lands on the wrong icon is noticed.
    result[1]->SetFlags(true, false);
    result[2]->SetFlags(false, true);
    std::vector<int32_t> sounds;
    const auto abilities = Make<MountMonsterDetailAbilityViewModel>();
    abilities->Setup(&active, &inactive, result, {abilities, [&](int32_t rarity) { sounds.push_back(rarity); }});
    const auto icons = abilities->Abilities().ToArray();
    ASSERT_EQ(icons.size(), 3u) << "one per entry, not per slot";
    EXPECT_EQ(icons[2]->GetModel(), result[2]->PassiveSkillStatus);
    EXPECT_EQ(icons[2]->Index, 2);
    EXPECT_TRUE(icons[1]->IsNew());
    EXPECT_TRUE(icons[2]->IsDowngrade());
    EXPECT_FALSE(icons[0]->IsNew() || icons[0]->IsDowngrade());
    EXPECT_EQ(abilities->InactiveAbilities().Count(), 1);
    // The sound is asked for with the show animation set. Entry 2 holds skill 8 of rarity 4, so
    // the handler given to Setup hears 4.
    icons[2]->SetAnimation(AbilityIconViewModel::ShowAnimationName);
    icons[2]->PlayIconSEEvent();
    EXPECT_EQ(sounds, std::vector<int32_t>{4}) << "the entry's icon asks for its sound with its rarity";

    // Two different states tell the icons apart: entry 0 holds skill 7 and is dimmed by the
    // learned state, entry 1 holds no skill and is highlighted by the empty one.
    const auto learned = Make<SimpleModel<AbilityIconState>>(AbilityIconState::Disable);
    abilities->SetState(learned, Make<SimpleModel<AbilityIconState>>(AbilityIconState::Highlight));
    EXPECT_EQ(icons[0]->MultiplyColor(), Color(0.4f, 0.4f, 0.4f, 1)) << "the learned entry follows the learned state";
    EXPECT_TRUE(icons[1]->Highlight()) << "the empty entry follows the empty state";

    // A null active pointer gives no active icons even though three entries are passed; a pointer
    // to an empty vector, further down, gives all three.
    abilities->Setup(nullptr, &inactive, result, {});
    EXPECT_EQ(abilities->Abilities().Count(), 0) << "no active slots, no active icons";
    const std::vector<Ptr<PassiveSkillStatusModel>> none;
    abilities->Setup(&none, nullptr, result, {});
    EXPECT_EQ(abilities->Abilities().Count(), 3) << "an empty array still gives the entries";
    EXPECT_EQ(abilities->InactiveAbilities().Count(), 0);
}

} // namespace
} // namespace Velk
