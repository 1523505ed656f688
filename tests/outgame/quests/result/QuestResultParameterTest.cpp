/*
 * Checks how a server response becomes the flat reward list of the result screens, and how the
 * parameter behaves before, at and after the arrival of the result. The table test feeds JSON
 * rewards through NotifyQuestResult and compares each entry in a short text form, so order, marks
 * and folded counts are all checked at once. The other tests cover a null result, the independence
 * of the list from the response, and callbacks that were never stored.
 */
#include "data/items/GeneralItemModel.h"
#include "data/stages/QuestResultRecords.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/quests/result/QuestResultScene.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// One entry as "<type>x<count>" with its marks: F first clear, B boss drop, M a mount monster's id.
std::string Describe(const QuestRewardInfo& info) {
    // A monster entry is described by its id and returns before the item is read, so the item may
    // be unset for it. The id "m1" gives "Mm1".
    if (info.IsUserMountMonster())
        return "M" + info.userMountMonsterId;
    // The id stands between type and count: two first-clear pieces of type 24 with id 1 read
    // "24/1x2F".
    std::string text = std::to_string(static_cast<int>(info.item->Type)) + "/" + std::to_string(info.item->Id) + "x" +
                       std::to_string(info.item->Count);
    if (info.isFirstClear)
        text += "F";
    if (info.isBossDrop)
        text += "B";
    if (info.isBossDropBonus)
        text += "!";
    return text;
}

// Takes just the QuestReward part as JSON and wraps it in a full response with an empty
// QuestResult, so every case runs through the same path as a real notification.
std::vector<std::string> Assorted(const std::string& rewardJson) {
    const auto response = Record<QuestClearResponse>(R"({"QuestReward": )" + rewardJson + R"(, "QuestResult": {}})");
    const auto param = Make<QuestResultParameter>();
    param->NotifyQuestResult(Make<QuestResultData>(*response));
    std::vector<std::string> described;
    for (const auto& info : param->rewardList)
        described.push_back(Describe(*info));
    return described;
}

// Type 3 is character experience, 4 money, 24 a material.
#define EXP(n) R"({"Type": 3, "Id": 0, "Count": )" #n "}"
#define MONEY(n) R"({"Type": 4, "Id": 0, "Count": )" #n "}"
// #id and #n turn the arguments into text, and the neighbouring literals join into one JSON
// object, so the arguments have to be plain number literals.
#define MAT(id, n) R"({"Type": 24, "Id": )" #id R"(, "Count": )" #n "}"

struct AssortCase {
    const char* name;
    std::string reward;
    std::vector<std::string> expected;
};

TEST(QuestResultParameterTest, AssortsRewardsIntoMarkedGroupsWithFoldedMoneyAndExperience) {
    // Within a group the other items keep their order, then come money and experience, wherever
    // they stood in the input. In the first case 100 + 50 gives 150 money and 10 + 5 gives 15
    // experience, both after the two materials. A group folds by itself: 10 from the first clear
    // and 20 from the others stay two entries. The order of the groups does not follow the order
    // of the JSON keys.
    const AssortCase cases[] = {
        {"the example of the other rewards",
         R"({"OtherRewards": [)" EXP(10) "," MAT(7, 1) "," MONEY(100) "," EXP(5) "," MAT(8, 2) "," MONEY(50) "]}",
         {"24/7x1", "24/8x2", "4/0x150", "3/0x15"}},
        {"three experience items fold into one, last",
         R"({"OtherRewards": [)" EXP(1) "," EXP(2) "," EXP(3) "]}",
         {"3/0x6"}},
        {"money after experience still ends before it",
         R"({"OtherRewards": [)" EXP(9) "," MONEY(4) "]}",
         {"4/0x4", "3/0x9"}},
        {"experience folds per group, never across",
         R"({"StageFirstClearRewards": [)" EXP(10) "," MAT(1, 1) R"(], "OtherRewards": [)" EXP(20) "]}",
         {"24/1x1F", "3/0x10F", "3/0x20"}},
        {"the groups in order: monsters, first clear, boss drops, others",
         R"({"OtherRewards": [)" MAT(3, 1) R"(], "BossDropRewards": [)" MAT(2, 1) "," MONEY(5) R"(],
             "StageFirstClearRewards": [)" MAT(1, 1) R"(], "UserMountMonsterIds": ["m1", "m2"]})",
         {"Mm1", "Mm2", "24/1x1F", "24/2x1B", "4/0x5B", "24/3x1"}},
        {"only mount monsters, in server order", R"({"UserMountMonsterIds": ["b", "a"]})", {"Mb", "Ma"}},
        {"equal items of other types stay apart",
         R"({"OtherRewards": [)" MAT(5, 1) "," MAT(5, 2) "]}",
         {"24/5x1", "24/5x2"}},
        {"absent arrays count as empty", "{}", {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Assorted(each.reward), each.expected) << each.name;
}

TEST(QuestResultParameterTest, IsEmptyAndUnnotifiedUntilTheResultArrives) {
    const auto param = Make<QuestResultParameter>();
    EXPECT_FALSE(param->IsNotified());
    EXPECT_TRUE(param->rewardList.empty());

    // A null result still counts as an arrival. Whoever waits for IsNotified goes on, with an
    // empty list and no next quest.
    param->NotifyQuestResult(nullptr);
    EXPECT_TRUE(param->IsNotified());
    EXPECT_TRUE(param->rewardList.empty());
    EXPECT_FALSE(param->nextQuest);
}

TEST(QuestResultParameterTest, FoldedCountsNeverChangeTheResponse) {
    const auto response = Record<QuestClearResponse>(
        R"({"QuestReward": {"OtherRewards": [)" MONEY(100) "," MONEY(50) R"(]}, "QuestResult": {
            "UserCurrentQuest": {"QuestId": 0}, "NextQuest": {"QuestId": 100200002}}})");
    const auto param = Make<QuestResultParameter>();
    param->NotifyQuestResult(Make<QuestResultData>(*response));
    ASSERT_EQ(param->rewardList.size(), 1u);
    // Overwrites the folded entry of 150. If folding had added into the response's first money
    // item, that item would now read 1 or 150 instead of 100.
    param->rewardList[0]->item->Count = 1;
    EXPECT_EQ(response->QuestReward->OtherRewards[0]->Count, 100);
    EXPECT_EQ(response->QuestReward->OtherRewards[1]->Count, 50);
    ASSERT_TRUE(param->nextQuest);
    EXPECT_EQ(param->nextQuest->QuestId, 100200002);
    // A current quest with id 0 is still handed on as an object, so its presence alone does not
    // mean that there is a quest.
    EXPECT_TRUE(param->userCurrentQuest);
}

TEST(QuestResultParameterTest, InvokesOnlyStoredCallbacks) {
    const auto param = Make<QuestResultParameter>();
    // Nothing is stored yet, so both calls must pass without effect.
    param->InvokeBackHome();
    param->InvokeRetry();
    int home = 0;
    param->BackHome([&] { ++home; });
    param->InvokeBackHome();
    EXPECT_EQ(home, 1);
}

} // namespace
} // namespace Velk
