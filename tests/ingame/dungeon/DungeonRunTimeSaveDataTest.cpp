/*
 * Checks how the dungeon's party record is read from the save store and judged usable. The tests
 * put raw JSON, or nothing, under one key and call Load, which hands back a record even for
 * missing or broken text. Whether that record can be used is a separate question, answered by
 * IsValid, and units are then looked up by number through FindStatus.
 */
#include "ingame/dungeon/DungeonRunTimeSaveData.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"

namespace Velk {
namespace {

constexpr SaveData::Key KEY = SaveData::Key::DungeonPlayerStatusSinglePlay;

TEST(DungeonRunTimeSaveDataTest, AMissingEntryIsAFreshRecordThatLeavesEveryUnitAsItIs) {
    const Ptr<DungeonRunTimeSaveData> fresh = DungeonRunTimeSaveData::Load();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->IsValid());
    EXPECT_EQ(fresh->PlayerStatusSet().size(), 3u);
    EXPECT_EQ(fresh->LastPlayingUnitNo(), 1);
    // Zero is asked for as well, so a blank slot cannot pass for a unit numbered 0.
    for (int32_t no = 0; no <= 3; ++no)
        EXPECT_FALSE(fresh->FindStatus(no)) << "an empty slot matches no unit, " << no << " included";
    Testing::ExpectError("DungeonPlayerStatusSinglePlay: cannot be read");
    SaveData::SetString(KEY, "", "not a record");
    const Ptr<DungeonRunTimeSaveData> unreadable = DungeonRunTimeSaveData::Load();
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->IsValid()) << "an unreadable entry counts as fresh";
    EXPECT_EQ(unreadable->LastPlayingUnitNo(), 1);
}

TEST(DungeonRunTimeSaveDataTest, APartyOfTwoKeepsTwoEntriesAndAnEmptySlotAcrossTheStore) {
    // Unit 2 stands before unit 1, so FindStatus has to go by the stored number and not by the
    // slot's position. Its hp of 0 must still count as an entry, unlike the blank third slot.
    SaveData::SetString(KEY, "",
                        R"({"m_PlayerStatusSet": [{"no": 2, "hp": 0, "sp": 10, "minionUseLockCountLeft": 1},)"
                        R"( {"no": 1, "hp": 350, "sp": 40, "minionUseLockCountRight": 2}, {}],)"
                        R"( "m_LastPlayingUnitNo": 2})");
    const Ptr<DungeonRunTimeSaveData> loaded = DungeonRunTimeSaveData::Load();
    ASSERT_TRUE(loaded && loaded->IsValid());
    EXPECT_EQ(loaded->LastPlayingUnitNo(), 2);
    const auto* first = loaded->FindStatus(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->hp, 350);
    EXPECT_EQ(first->sp, 40);
    EXPECT_EQ(first->minionUseLockCountRight, 2);
    const auto* fallen = loaded->FindStatus(2);
    ASSERT_TRUE(fallen);
    EXPECT_EQ(fallen->hp, 0);
    EXPECT_EQ(fallen->minionUseLockCountLeft, 1);
    EXPECT_FALSE(loaded->FindStatus(3));

    // Written back as it was read.
    SaveData::SetData(KEY, "", loaded);
    const Ptr<DungeonRunTimeSaveData> again = DungeonRunTimeSaveData::Load();
    ASSERT_TRUE(again->IsValid());
    EXPECT_EQ(again->FindStatus(1)->hp, 350);
    EXPECT_EQ(again->LastPlayingUnitNo(), 2);
}

TEST(DungeonRunTimeSaveDataTest, ARecordWithoutExactlyThreeSlotsIsNotValid) {
    // Two, four and no slots: Load still returns a record each time, so a null check alone does
    // not tell a caller that it is usable.
    for (const char* slots : {R"([{"no": 1, "hp": 5}, {"no": 2, "hp": 5}])", R"([{}, {}, {}, {}])", "[]"}) {
        SaveData::SetString(KEY, "", std::string(R"({"m_PlayerStatusSet": )") + slots + "}");
        const Ptr<DungeonRunTimeSaveData> loaded = DungeonRunTimeSaveData::Load();
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->IsValid()) << slots;
    }
}

} // namespace
} // namespace Velk
