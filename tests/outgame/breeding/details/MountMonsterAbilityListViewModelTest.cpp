#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/abilities/AbilityFrameViewModel.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Slots of rarity 2 (learned), 4 (empty) and 3 (learned): sorted, the learned ones come first by rarity and the empty
// one last; set up without effects no icon plays its rarity effect, and with them each keeps its own.
TEST(MountMonsterAbilityListViewModelTest, LearnedSlotsComeFirstAndWithoutEffectsNoIconPlaysItsRarityEffect) {
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 21, "Rarity": 2})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 31, "Rarity": 3})");
    const std::vector<Ptr<PassiveSkillStatusModel>> slots = {
        Record<PassiveSkillStatusModel>(R"({"Rarity": 2, "PassiveSkillId": 21})"),
        Record<PassiveSkillStatusModel>(R"({"Rarity": 4, "PassiveSkillId": 0})"),
        Record<PassiveSkillStatusModel>(R"({"Rarity": 3, "PassiveSkillId": 31})")};
    const std::vector<Ptr<Object>> sorted = {slots[2], slots[0], slots[1]};
    for (const bool isEffect : {true, false}) {
        SCOPED_TRACE(isEffect ? "with effects" : "without effects");
        const auto list = Make<MountMonsterAbilityListViewModel>();
        list->Setup(slots, true, isEffect);
        EXPECT_EQ(list->TrainedAbilityCount(), 2);
        EXPECT_EQ(list->AbilityCount(), 3);
        ASSERT_EQ(list->Abilities().Count(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Ptr<AbilitySummaryViewModel> icon = list->Abilities()[i].As<AbilitySummaryViewModel>();
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->GetModel(), sorted[i]);
            const bool learned = i < 2;
            EXPECT_EQ(icon->IsEnableRarityEffect(), isEffect && learned);
            EXPECT_EQ(icon->HasSkill(), learned);
        }
    }
}

// A breeding's result lists one named frame per entry with its marks, counting the entries that hold a skill; a tap
// reports the entry's slot. Selectable entries give frames too, and leave the counts as they were.
TEST(MountMonsterAbilityListViewModelTest, ABreedingResultAndSelectableSlotsListNamedFramesWhoseTapsReportTheirSlots) {
    LoadTexts();
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 21, "Name": "Keen", "Rarity": 2})");
    const std::vector<Ptr<PassiveSkillStatusModel>> slots = {
        Record<PassiveSkillStatusModel>(R"({"Rarity": 2, "PassiveSkillId": 21})"),
        Record<PassiveSkillStatusModel>(R"({"Rarity": 4, "PassiveSkillId": 0})")};
    std::vector<Ptr<BreedingResultPassiveSkill>> result;
    for (const Ptr<PassiveSkillStatusModel>& slot : slots) {
        result.push_back(Make<BreedingResultPassiveSkill>());
        result.back()->PassiveSkillStatus = slot;
    }
    result[0]->SetFlags(true, false);
    result[1]->SetFlags(false, true);
    const auto list = Make<MountMonsterAbilityListViewModel>();
    Ptr<PassiveSkillStatusModel> tapped;
    list->OnClickAbility.Add(list, [&](const Ptr<PassiveSkillStatusModel>& slot) { tapped = slot; });
    list->SetupBreedingResult(result);
    EXPECT_EQ(list->TrainedAbilityCount(), 1);
    EXPECT_EQ(list->AbilityCount(), 2);
    ASSERT_EQ(list->Abilities().Count(), 2);
    const auto first = list->Abilities()[0].As<AbilityFrameViewModel>();
    const auto second = list->Abilities()[1].As<AbilityFrameViewModel>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "Keen");
    EXPECT_TRUE(first->IsNew() && !first->IsDowngrade());
    EXPECT_TRUE(!second->IsNew() && second->IsDowngrade());
    second->Click();
    EXPECT_EQ(tapped, slots[1]);

    list->Setup({Make<SelectableItem<PassiveSkillStatusModel>>(slots[0])});
    EXPECT_EQ(list->AbilityCount(), 2) << "the counts stay";
    ASSERT_EQ(list->Abilities().Count(), 1);
    list->Abilities()[0].As<AbilityFrameViewModel>()->Click();
    EXPECT_EQ(tapped, slots[0]);
}

} // namespace
} // namespace Velk
