/*
 * Checks the list of newly hatched monsters and the sell screen that works on the same result.
 * Born stores a monster's records and returns a birth that names it, and HatchingResult turns such
 * births into entries that can be ticked. The view models are set up on one shared result, so
 * ticks and sales made there show in their frames. The first test also binds a frame to the built
 * row layout and reads which of its nodes show.
 */
#include "outgame/breeding/hatching/HatchingResult.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/breeding/hatching/HatchingResultSellScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

Ptr<MountMonsterBornResultModel> Born(const std::string& id, int grade, int skills, bool favorite = false,
                                      StatusBonusRatioEvaluation bonus = StatusBonusRatioEvaluation::None) {
    // The kind follows from the grade, so grade 5 gives 705, and monsters of one grade share a
    // master record. Only the id tells them apart.
    const std::string kind = std::to_string(700 + grade);
    Store<MountMonsterModel>(R"({"MountMonsterId": )" + kind + R"(, "Grade": )" + std::to_string(grade) + "}");
    std::string list;
    // Skill ids count from 1, with a comma before each but the first. Two skills give entries 1
    // and 2, and none leaves an empty array.
    for (int skill = 0; skill < skills; ++skill)
        list += (skill ? "," : "") + std::string(R"({"PassiveSkillId": )") + std::to_string(skill + 1) + "}";
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + id + R"(", "MountMonsterId": )" + kind +
                                 R"(, "IsFavorite": )" + (favorite ? "true" : "false") +
                                 R"(, "StatusBonusRatioEvaluation": )" + std::to_string(ToNumber(bonus)) +
                                 R"(, "PassiveSkills": [)" + list + "]}");
    // The birth carries only the id; the monster itself is found through the registry, so its
    // records must be stored before a result is built from it.
    const auto born = Make<MountMonsterBornResultModel>();
    born->UserMountMonsterId = id;
    return born;
}

/// How many of the row's status-bonus places of a kind ("Pip", "Word") show, and the last that does.
std::pair<int, int> StatusBonusShown(const Handle<SceneObject>& row, const std::string& kind) {
    int shown = 0;
    int last = 0;
    // The count and the last step together show whether the places fill from the first without a
    // gap: three pips give {3, 3}, while a single word at step 3 gives {1, 3}. A node that is
    // missing, or hidden by a parent, counts as not shown.
    for (int step = 1; step <= 4; ++step)
        if (const Handle<Transform> node = row->GetTransform()->Find("StatusBonus/" + kind + std::to_string(step));
            node && node->GetSceneObject()->IsActiveInHierarchy()) {
            ++shown;
            last = step;
        }
    return {shown, last};
}

// Each row of the list as its layout shows it: the badges in the rows of its grade, and its status bonus as its word
// with a pip for each step from Good to Excellent.
TEST(HatchingResultTest, TheBadgesGoToTheRowsOfTheirGradeAndTheStatusBonusShowsItsSteps) {
    StartScreens();
    using enum StatusBonusRatioEvaluation;
    const struct {
        int grade;
        int skills;
        // In these cases up to 11 skills stay in one row, the first for grades up to 3 and the
        // second above that. Twelve are split 6 and 6, and with 13 the odd one goes to the bottom,
        // 6 and 7.
        std::array<int, 4> rows; // up to grade 3, grade 4, top, bottom
        StatusBonusRatioEvaluation bonus;
        int pips;
    } cases[] = {
        {1, 0, {0, 0, 0, 0}, None, 0},       {3, 3, {3, 0, 0, 0}, Good, 1},        {4, 3, {0, 3, 0, 0}, Nice, 2},
        {5, 11, {0, 11, 0, 0}, Great, 3},    {2, 11, {11, 0, 0, 0}, Excellent, 4}, {5, 12, {0, 0, 6, 6}, None, 0},
        {5, 13, {0, 0, 6, 7}, Excellent, 4},
    };
    // One row serves all the cases, so each new context must also hide what the last one showed:
    // the case without a bonus comes right after one with four pips.
    const Handle<SceneObject> row = ShowWidget(R"("template": "UI/New/Farm/Hatching/Parts/Row")");
    for (const auto& c : cases) {
        const auto result = Make<HatchingResult>(std::vector{Born("m", c.grade, c.skills, false, c.bonus)});
        const auto frames = result->GetMountMonsters(false);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]->BadgeCounts(), c.rows) << "grade " << c.grade << ", " << c.skills << " skills";
        row->GetComponent<ContextBinder>()->SetContext(frames[0]);
        // Gives the row a frame to take over the new context before its nodes are read.
        RunFrames(1);
        EXPECT_EQ(StatusBonusShown(row, "Pip"), std::pair(c.pips, c.pips)) << EnumName(c.bonus);
        // Just the word of the step itself shows: Great gives three pips but one word, the third.
        // Without a bonus both pairs are {0, 0}.
        EXPECT_EQ(StatusBonusShown(row, "Word"), std::pair(c.pips > 0 ? 1 : 0, c.pips)) << EnumName(c.bonus);
    }
}

TEST(HatchingResultTest, AMonsterThatTheRegistryLacksIsLeftOutAndTheSellModeLeavesOutFavourites) {
    const auto missing = Make<MountMonsterBornResultModel>();
    missing->UserMountMonsterId = "gone";
    // Three births go in and two entries come out, as nothing is stored under "gone". The
    // favourite "b" keeps its entry and is left out only when the frames are asked for in sell
    // mode.
    const auto result = Make<HatchingResult>(std::vector{Born("a", 1, 0), missing, Born("b", 1, 0, true)});
    EXPECT_EQ(result->MountMonsterSelectList.size(), 2u);
    EXPECT_EQ(result->GetMountMonsters(false).size(), 2u);
    EXPECT_EQ(result->GetMountMonsters(true).size(), 1u);
    EXPECT_TRUE(result->IsEnableSell());
    // The flag is changed on the monster's record, and IsEnableSell answers from its present value
    // with no refresh in between.
    result->MountMonsterSelectList[0]->Info()->UserMountMonster->IsFavorite = true;
    EXPECT_FALSE(result->IsEnableSell()) << "every monster is a favourite now";
}

TEST(HatchingResultTest, ASaleTakesTheTickedRowsOutOfBothScreensAndClearsTheSelection) {
    const auto result = Make<HatchingResult>(std::vector{Born("a", 1, 0), Born("b", 1, 0), Born("c", 1, 0)});
    const auto list = Make<HatchingResultViewModel>();
    // Both screens are set up on the same result, so the one removal below has to reach the frames
    // of each.
    list->Setup(result);
    const auto sell = Make<HatchingResultSellViewModel>();
    sell->Setup(result);
    EXPECT_FALSE(sell->EnableSell());

    // The click goes to the result, not to the sell screen, which has to pick up the change for
    // its button and its row. The same call ticks and unticks.
    result->OnClickSellMountMonster(result->MountMonsterSelectList[1]);
    EXPECT_TRUE(sell->EnableSell());
    EXPECT_TRUE(sell->Frames()[1]->IsSell()) << "the row follows its entry";
    result->OnClickSellMountMonster(result->MountMonsterSelectList[1]);
    EXPECT_FALSE(sell->EnableSell()) << "a second tick unticks";

    // Ticks all three; the click below then unticks "c", so the sale takes "a" and "b".
    sell->SetAllSelect(true);
    EXPECT_TRUE(sell->EnableSell());
    result->OnClickSellMountMonster(result->MountMonsterSelectList[2]);
    result->RemoveSelectedMountMonster();
    // The sold entries are gone from the list itself, so indices shift: "c" moves from 2 to 0. A
    // kept index or entry must not be used across a sale.
    ASSERT_EQ(result->MountMonsterSelectList.size(), 1u);
    EXPECT_EQ(std::string(result->MountMonsterSelectList[0]->Info()->UserMountMonster->UserMountMonsterId), "c");
    EXPECT_EQ(list->Frames().Count(), 1);
    EXPECT_EQ(sell->Frames().Count(), 1);
    // The mark for selecting all does not outlast the sale, and the remaining "c" is not ticked.
    EXPECT_FALSE(sell->IsAllSelect());
    EXPECT_FALSE(sell->EnableSell());
}

TEST(HatchingResultTest, AMonsterMadeAFavouriteIsUntickedAndLeavesTheSellList) {
    const auto result = Make<HatchingResult>(std::vector{Born("a", 1, 0), Born("b", 1, 0)});
    const auto sell = Make<HatchingResultSellViewModel>();
    sell->Setup(result);
    sell->SetAllSelect(true);
    // The flag has to be set first, since RemoveFavoriteMountMonster takes no argument and goes by
    // the records.
    result->MountMonsterSelectList[0]->Info()->UserMountMonster->IsFavorite = true;
    result->RemoveFavoriteMountMonster();
    // Unticking matters because a sale takes the ticked entries, and this one stays in the result
    // although the sell screen no longer lists it. The tick on "b" is left alone.
    EXPECT_FALSE(result->MountMonsterSelectList[0]->IsSelect);
    EXPECT_TRUE(result->MountMonsterSelectList[1]->IsSelect);
    EXPECT_EQ(sell->Frames().Count(), 1);
    EXPECT_EQ(result->MountMonsterSelectList.size(), 2u) << "the entry stays in the result";
}

} // namespace
} // namespace Velk
