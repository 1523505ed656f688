/*
 * Checks the lists behind a unit's detail status without any scene: a list of skills or abilities
 * is handed to a view model, which makes one frame for each entry. Marks for new or levelled-up
 * entries come from separate data given to the list, and a click on a frame calls the list's
 * callback with the parameter of the detail to open. The tests collect those parameters and look
 * at them in place of opening a popup. The last test covers inheritance entries, which report
 * their changes through events.
 */
#include "outgame/units/details/DetailStatusSkillLists.h"

#include "data/monsters/MonsterRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopScene.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The records are stored anew before each test. Player skills and passive skills are separate
// tables, so the ids 11 and 12 belong to the one and 7 and 8 to the other.
struct DetailStatusSkillListsTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        Store<PlayerSkillModel>(R"({"PlayerSkillId": 11, "Name": "Dash"})");
        Store<PlayerSkillModel>(R"({"PlayerSkillId": 12, "Name": "Roar"})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 7, "Name": "Keen", "Rarity": 2})");
        Store<PassiveSkillModel>(R"({"PassiveSkillId": 8, "Name": "Swift", "Rarity": 3})");
    }
};

// A monster's skills each get a frame marked as the breeding left it, whose tap asks for the flick-skill detail at
// the skill's level; replacing the entries rebuilds the frames.
TEST_F(DetailStatusSkillListsTest, AMonstersSkillsTakeTheirBreedingMarksAndOpenTheirDetailAtTheirLevel) {
    const auto dash = Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 11, "Level": 3})");
    const auto roar = Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 12, "Level": 1})");
    // Refers to the same record as the second entry of the list. Dash has no such counterpart, so
    // its frame must stay unmarked.
    const auto born = Make<BreedingResultPlayerSkill>();
    born->MonsterPlayerSkill = roar;
    born->SetFlags(true, false);
    // Declared before the list, since the callback keeps a reference to it and must not outlive
    // it.
    std::vector<Ptr<SkillDetailPopSceneParam>> opened;
    const auto list = Make<DetailStatusMountMonsterSkillList>(
        std::vector{dash, roar}, std::vector{born},
        DetailStatusMountMonsterSkillList::OpenDetail(
            [&](const Ptr<SkillDetailPopSceneParam>& p) { opened.push_back(p); }));
    const auto viewModel = Make<DetailStatusSkillListViewModel>();
    viewModel->Setup(Ptr<DetailStatusSkillList>(list));
    ASSERT_EQ(viewModel->Frames().size(), 2u);
    EXPECT_EQ(viewModel->SkillCount(), 2);
    EXPECT_FALSE(viewModel->Frames()[0]->IsNew());
    EXPECT_TRUE(viewModel->Frames()[1]->IsNew()) << "the breeding's entry of the same skill";
    EXPECT_FALSE(viewModel->Frames()[0]->VisibleLevelUpFrame());
    // Clicks the first frame, whose level of 3 differs from the other's 1, so a detail built from
    // the wrong entry or from a default level would show.
    viewModel->Frames()[0]->OnClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->Title, SkillDetailPopSceneParam::TitleType::FlickSkill);
    EXPECT_EQ(opened[0]->Info->Skill->PlayerSkillId, 11);
    EXPECT_EQ(opened[0]->Info->Level(), 3);

    // Setup is not called again: the view model must hear of the new entries from the list itself
    // and go from two frames to one.
    list->UpdateList({roar});
    EXPECT_EQ(viewModel->Frames().size(), 1u);
    EXPECT_EQ(viewModel->SkillCount(), 1);

    // Built from a bare skill, the list makes up a single entry for it at level 1. The callback is
    // empty, which is fine here because no frame is made or clicked.
    const auto one = Make<DetailStatusMountMonsterSkillList>(*Database::I().PlayerSkills().FindByKey(12),
                                                             DetailStatusMountMonsterSkillList::OpenDetail{});
    ASSERT_EQ(one->SkillList.size(), 1u);
    EXPECT_EQ(one->SkillList[0]->PlayerSkillId, 12);
    EXPECT_EQ(one->SkillList[0]->Level, 1);
}

// Abilities each get a frame, the levelled-up ones marked, whose tap asks for that ability's detail.
TEST_F(DetailStatusSkillListsTest, AbilitiesMarkTheLevelledUpOnesAndOpenTheirOwnDetail) {
    std::vector<Ptr<PassiveSkillDetailPopSceneParam>> opened;
    // The second argument lists the ids that levelled up. Only 8 is in it, so the first frame
    // stays plain and the second is marked.
    const auto list = Make<DetailStatusPassiveSkillList>(
        std::vector{Database::I().PassiveSkills().FindByKey(7), Database::I().PassiveSkills().FindByKey(8)},
        std::vector<int32_t>{8},
        DetailStatusPassiveSkillList::OpenDetail(
            [&](const Ptr<PassiveSkillDetailPopSceneParam>& p) { opened.push_back(p); }));
    const auto viewModel = Make<DetailStatusSkillListViewModel>();
    viewModel->Setup(Ptr<DetailStatusSkillList>(list));
    ASSERT_EQ(viewModel->Frames().size(), 2u);
    EXPECT_FALSE(viewModel->Frames()[0]->VisibleLevelUpFrame());
    EXPECT_TRUE(viewModel->Frames()[1]->VisibleLevelUpFrame());
    // The second frame is clicked so that a callback always passing the first ability would give 7
    // and fail.
    viewModel->Frames()[1]->OnClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->Info->Skill->PassiveSkillId, 8);
}

// An inheritance entry is unavailable unless it is the better one and selectable, and says when either changes.
TEST_F(DetailStatusSkillListsTest, AnInheritanceEntryTellsOfItsSelectionAndAvailability) {
    // The entry copies skill and level from a monster's skill record and starts out unavailable,
    // with neither condition met.
    const auto entry = Make<InheritSkillItem>(*Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 11, "Level": 2})"));
    EXPECT_EQ(entry->Level, 2);
    std::vector<bool> selected;
    int changes = 0;
    // Each handler is registered with the entry as its owner, before any setter runs, so no notice
    // is missed.
    entry->OnChangeSelected.Add(entry, [&](bool value) { selected.push_back(value); });
    // Counts a notice only when the item passed along is this entry, so one sent for another item
    // would not add to the total.
    entry->OnChangeCanSelect.Add(entry, [&](const Ptr<InheritSkillItem>& item) { changes += item == entry ? 1 : 0; });
    EXPECT_TRUE(entry->UnAvailable());
    // Both conditions are met before the check, as either one missing keeps the entry unavailable.
    entry->IsSperiority = true;
    entry->SetCanSelect(true);
    EXPECT_FALSE(entry->UnAvailable());
    // The same skill at level 1, against the entry's 2, gives it a counterpart to be compared
    // with. The two are then linked in both directions.
    const auto other = Make<InheritSkillItem>(*Record<MonsterPlayerSkillModel>(R"({"PlayerSkillId": 11, "Level": 1})"));
    entry->SetCompareTarget(other);
    other->SetCompareTarget(entry);
    EXPECT_EQ(entry->CompareTarget(), other);
    entry->SetSelected(true);
    // Exactly one value is expected, so selecting must notify once, and nothing before it may have
    // raised the selection event.
    EXPECT_EQ(selected, std::vector<bool>{true});
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Velk
