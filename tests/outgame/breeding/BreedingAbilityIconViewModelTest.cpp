/*
 * Feeds the ability icon's view model with a breeding result and checks the name, the new mark,
 * the effect's rarity and the sound event it gives out. Setup is what brings a result in, and the
 * later calls work on the skill it was given.
 */
#include "outgame/breeding/BreedingAbilityIconViewModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(BreedingAbilityIconViewModelTest, TheIconKeepsItsRarityForItsEffectAndItsSound) {
    // The status record below has no name, so "Iron Hide" can come only from this one, found by
    // the shared id 5901.
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 5901, "Name": "Iron Hide", "Rarity": 3})");
    const auto result = Make<BreedingResultPassiveSkill>();
    result->PassiveSkillStatus = Record<PassiveSkillStatusModel>(R"({"PassiveSkillId": 5901, "Rarity": 3})");
    const auto icon = Make<BreedingAbilityIconViewModel>();
    icon->Setup(*result);
    EXPECT_FALSE(icon->IsNew()) << "the result's mark";
    result->IsNew = true;
    icon->Setup(*result);
    EXPECT_TRUE(icon->IsNew());
    EXPECT_TRUE(icon->HasSkill());
    EXPECT_EQ(icon->Name(), "Iron Hide");

    icon->PlayChangeEffect();
    EXPECT_TRUE(icon->IsChangeEffectPlaying());
    EXPECT_EQ(icon->EffectRarity(), Rarity::Star3);
    icon->StopChangeEffect();
    EXPECT_FALSE(icon->IsChangeEffectPlaying());
    // The effect's rarity is Star3 while the effect plays and falls back to Star0 when it stops.
    EXPECT_EQ(icon->EffectRarity(), Rarity::Star0);

    std::vector<int32_t> sounds;
    icon->OnPlayIconSEEvent.Add([&](int32_t rarity) { sounds.push_back(rarity); });
    icon->PlayIconSEEvent();
    EXPECT_EQ(sounds, std::vector<int32_t>{3}) << "with no animation named, too";
    icon->PlayAnimation("show");
    EXPECT_EQ(icon->ShowAnimation(), "show");

    const auto empty = Make<BreedingAbilityIconViewModel>();
    // A null status is valid input: there is no skill, and even a started effect stays at Star0.
    empty->Setup(Ptr<PassiveSkillStatusModel>(), false);
    EXPECT_FALSE(empty->HasSkill());
    empty->PlayChangeEffect();
    EXPECT_EQ(empty->EffectRarity(), Rarity::Star0);
}

} // namespace
} // namespace Velk
