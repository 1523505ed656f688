/*
 * Checks how a skill is described by its id, level and kind, and how the rest is looked up from
 * that. A level selects a rank from the stored rank table, and the rank selects one of the skill's
 * statuses, which holds costs such as SP. The last test goes through the generator, which turns a
 * mount monster's skill list into such descriptions tied to a party unit. Lookups read the records
 * each test stores first.
 */
#include "combat/passive/SkillInfo.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(SkillInfoTest, CommandTypesConvertToTheirKinds) {
    struct Case {
        int command;
        SkillInfoType kind;
    };
    // Commands 2 to 5 all become Flick, while 1 and 6 have kinds of their own. The 7 lies just
    // past the last mapped value and must give None.
    for (const Case c : {Case{0, SkillInfoType::None}, Case{1, SkillInfoType::Tap}, Case{2, SkillInfoType::Flick},
                         Case{3, SkillInfoType::Flick}, Case{4, SkillInfoType::Flick}, Case{5, SkillInfoType::Flick},
                         Case{6, SkillInfoType::LongTap}, Case{7, SkillInfoType::None}}) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(SkillInfo::ConvertToSkillType(static_cast<ComboCommandType>(c.command)), c.kind);
    }
}

TEST(SkillInfoTest, MergingAddsLevelsAndLimitsAndKeepsTheFirstId) {
    const SkillInfo first(11, 3, 5, SkillInfoType::Flick, nullptr);
    const SkillInfo second(12, 4, 5, SkillInfoType::Tap, nullptr);
    // Levels add to 3 + 4 = 7 and limits to 5 + 5 = 10, while the id and the kind come from the
    // first argument, so the order of the arguments matters. Neither source has a unit, so the
    // merged one isn't assigned.
    const Ptr<SkillInfo> merged = SkillInfo::Merge(first, second);
    EXPECT_EQ(merged->SkillId, 11);
    EXPECT_EQ(merged->SkillLevel, 7);
    EXPECT_EQ(merged->SkillLevelLimit, 10);
    EXPECT_EQ(merged->SkillInfoType, SkillInfoType::Flick);
    EXPECT_FALSE(merged->IsAssigned());
    EXPECT_FALSE(SkillInfo::NoSkill()->IsValid());
}

TEST(SkillInfoTest, TheLevelPicksTheRankAndTheRankTheStatus) {
    for (const char* rank : {R"({"SkillRank": 1, "MinSkillLevel": 1})", R"({"SkillRank": 2, "MinSkillLevel": 5})",
                             R"({"SkillRank": 3, "MinSkillLevel": 10})"})
        Store<PlayerSkillCommonDataModel>(rank);
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 40, "Statuses": [{"PlayerSkillId": 40, "Rank": 2, "ConsumedSp": 20},
        {"PlayerSkillId": 40, "Rank": 3, "ConsumedSp": 30}]})");
    // The minimum level is inclusive and the highest one reached wins: level 9 has passed 1 and 5
    // but not 10, so it is rank 2, and level 10 is already rank 3.
    EXPECT_EQ(SkillInfo::LevelToRank(9)->SkillRank, 2);
    EXPECT_EQ(SkillInfo::LevelToRank(10)->SkillRank, 3);
    EXPECT_FALSE(SkillInfo::LevelToRank(0)) << "below every rank";

    // Level 9 leads to rank 2, and the status stored for rank 2 costs 20.
    SkillInfo ranked(40, 9, 10, SkillInfoType::Flick, nullptr);
    ASSERT_TRUE(ranked.GetSkill());
    ASSERT_TRUE(ranked.GetSkillStatus());
    EXPECT_EQ(ranked.GetSkillStatus()->ConsumedSp, 20);
    EXPECT_EQ(ranked.SkillRank, 2);

    SkillInfo unranked(40, 1, 10, SkillInfoType::Flick, nullptr);
    EXPECT_FALSE(unranked.GetSkillStatus()) << "rank 1 has no status of the skill";
    // Level 0 reaches no rank at all, a different path from the one above, and it must also end in
    // an empty status.
    SkillInfo belowEvery(40, 0, 10, SkillInfoType::Flick, nullptr);
    EXPECT_FALSE(belowEvery.GetSkillStatus());
}

TEST(SkillInfoOwnerGeneratorTest, AMountMonstersSkillsBecomeInfosAtItsLevelsAssignedToTheUnit) {
    // The maximum levels are out of order on purpose: the largest, 12, sits at rank 2 and the last
    // rank has only 9. Taking the last rank's value as the limit would fail.
    for (const char* rank : {R"({"SkillRank": 1, "MinSkillLevel": 1, "MaxSkillLevel": 4})",
                             R"({"SkillRank": 2, "MinSkillLevel": 5, "MaxSkillLevel": 12})",
                             R"({"SkillRank": 3, "MinSkillLevel": 13, "MaxSkillLevel": 9})"})
        Store<PlayerSkillCommonDataModel>(rank);
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 41, "CommandType": 3})");
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 42, "CommandType": 6})");
    const auto monster = Record<UserMountMonsterModel>(R"({"PlayerSkills": [{"PlayerSkillId": 42, "Level": 2},
        {"PlayerSkillId": 99, "Level": 1}, {"PlayerSkillId": 41, "Level": 7}]})");
    const auto unit = Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "u1"})");

    const std::vector<Ptr<SkillInfo>> infos =
        SkillInfoOwnerGenerator::CreateMountMonsterSkillInfoListAssignedUnit(*monster, unit);
    ASSERT_EQ(infos.size(), 2U) << "skill 99 is not in the registry";
    // Results keep the order of the monster's own list, 42 before 41, with the unknown skill
    // dropped and no gap left. The kinds come from the stored command types, 6 and 3.
    EXPECT_EQ(infos[0]->SkillId, 42);
    EXPECT_EQ(infos[0]->SkillLevel, 2);
    EXPECT_EQ(infos[0]->SkillInfoType, SkillInfoType::LongTap);
    EXPECT_EQ(infos[1]->SkillId, 41);
    EXPECT_EQ(infos[1]->SkillLevel, 7);
    EXPECT_EQ(infos[1]->SkillInfoType, SkillInfoType::Flick);
    for (const Ptr<SkillInfo>& info : infos) {
        EXPECT_EQ(info->SkillLevelLimit, 12) << "the highest maximum of every rank";
        EXPECT_EQ(info->AssignedUnit, unit);
    }
    // A monster without skills gives an empty list, even with no unit to assign.
    EXPECT_TRUE(
        SkillInfoOwnerGenerator::CreateMountMonsterSkillInfoListAssignedUnit(*Record<UserMountMonsterModel>(), nullptr)
            .empty());
}

} // namespace
} // namespace Velk
