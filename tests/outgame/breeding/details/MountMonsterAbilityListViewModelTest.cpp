#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "support/services/Records.h"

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
            const Ptr<AbilitySummaryViewModel> icon = list->Abilities()[i];
            EXPECT_EQ(icon->GetModel(), sorted[i]);
            const bool learned = i < 2;
            EXPECT_EQ(icon->IsEnableRarityEffect(), isEffect && learned);
            EXPECT_EQ(icon->HasSkill(), learned);
        }
    }
}

} // namespace
} // namespace Velk
