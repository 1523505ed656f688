/*
 * Covers a wrapper around a party unit's record and, in the last test, a small bounded counter.
 * The wrapper copies the record, looks its ids up among the stored records and rebuilds the skill
 * slots from what the mount monster teaches. Its Change calls replace an id and the matching info
 * together, and Clean takes them away again. The fixture therefore stores master records, user
 * records and rank ranges before it makes the unit.
 */
#include "outgame/party/UserPartyUnitInfoSet.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A unit of character c1 on mount monster m1, which teaches skills 7 (level 3) and 8 (level 12), with weapon w1 and
/// accessory a1; its slots hold skills 7, 9 and 8 and an empty one.
struct UserPartyUnitInfoSetTest : testing::Test {
    void SetUp() override {
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30, "MountType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 5, "MountType": 1})");
        Store<WeaponModel>(R"({"WeaponId": 1, "WeaponType": 1})");
        Store<AccessoryModel>(R"({"AccessoryId": 2})");
        Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 3})");
        // The two levels lie in different rank ranges, so the rebuilt slots must show two
        // different ranks.
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 5, "PlayerSkills": [
            {"PlayerSkillId": 7, "Level": 3}, {"PlayerSkillId": 8, "Level": 12}]})");
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m2", "MountMonsterId": 5})");
        Store<UserWeaponModel>(R"({"UserWeaponId": "w1", "WeaponId": 1})");
        Store<UserAccessoryModel>(R"({"UserAccessoryId": "a1", "AccessoryId": 2})");
        // Levels 1 to 10 are rank 1 and 11 to 20 rank 2, so level 3 gives rank 1 and level 12
        // gives rank 2.
        for (const auto& [rank, low, high] : {std::tuple{1, 1, 10}, {2, 11, 20}})
            Store<PlayerSkillCommonDataModel>(R"({"SkillRank": )" + std::to_string(rank) + R"(, "MinSkillLevel": )" +
                                              std::to_string(low) + R"(, "MaxSkillLevel": )" + std::to_string(high) +
                                              "}");
        // Each slot is a case: skill 7 carries level 1 although m1 teaches it at 3, skill 9 is not
        // taught, skill 8 has no level yet, and the last names no skill.
        unit = Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m1",
            "UserWeaponId": "w1", "UserAccessory1Id": "a1", "LeftUserOptionMonsterId": "missing",
            "PlayerSkillSlots": [{"CommandType": 2, "SkillId": 7, "SkillLevel": 1}, {"CommandType": 3, "SkillId": 9},
                                 {"CommandType": 4, "SkillId": 8}, {"CommandType": 5}]})");
    }

    // Flattens each slot to command, skill, level and rank, so that one comparison covers the
    // values and the order of the slots.
    static std::vector<std::tuple<int, int, int, int>> Slots(const UserPartyUnitModel& unit) {
        std::vector<std::tuple<int, int, int, int>> slots;
        for (const auto& slot : unit.PlayerSkillSlots)
            slots.emplace_back(ToNumber(slot->CommandType), slot->SkillId, slot->SkillLevel, slot->SkillRank);
        return slots;
    }

    Ptr<UserPartyUnitModel> unit;
};

TEST_F(UserPartyUnitInfoSetTest, ASetWrapsACopyOfTheUnitAndKeepsOnlyTheSkillsThatItsMountMonsterTeaches) {
    const UserPartyUnitInfoSet set(unit);
    EXPECT_NE(set.UserPartyUnit.Get(), unit.Get()) << "a copy";
    EXPECT_TRUE(set.IsExistChara());
    EXPECT_EQ(std::string(set.UserCharacter()->UserCharacterId), "c1");
    EXPECT_EQ(std::string(set.UserMountMonster()->UserMountMonsterId), "m1");
    ASSERT_TRUE(set.WeaponInfo);
    // Accessories are asked for from 0, so index 0 is Accessory1Info and index 1 the second one.
    // Indexes past those, here 2 and 3, give null.
    EXPECT_EQ(set.GetAccessoryInfo(0), set.Accessory1Info);
    EXPECT_TRUE(set.Accessory1Info);
    EXPECT_FALSE(set.GetAccessoryInfo(1)) << "no second accessory";
    EXPECT_FALSE(set.GetAccessoryInfo(2));
    EXPECT_FALSE(set.GetAccessoryInfo(3));
    EXPECT_FALSE(set.GetOptionMonsterInfo(OptionMonsterStandType::Left)) << "an id that names no record";
    EXPECT_TRUE(set.MountMonsterInfo->IsAssigned()) << "assigned to the copy";
    using Slot = std::tuple<int, int, int, int>;
    // Skill 7 goes from level 1 to the taught 3, and skill 8 from none to 12. The slots keep their
    // number and order, since a slot is found by its command.
    EXPECT_EQ(Slots(*set.UserPartyUnit), (std::vector<Slot>{{2, 7, 3, 1}, {3, 0, 0, 0}, {4, 8, 12, 2}, {5, 0, 0, 0}}))
        << "the monster's levels and their ranks; a skill it does not teach is cleared, the direction kept";
    EXPECT_EQ(unit->PlayerSkillSlots[1]->SkillId, 9) << "the record itself is untouched";
}

TEST_F(UserPartyUnitInfoSetTest, ChangesPutTheIdAndItsWrapperAndANewMountMonsterRebuildsTheSlots) {
    UserPartyUnitInfoSet set(unit);
    // One call replaces the id, the info and the skills. Skills 7 and 8 go as well, because only
    // what the new mount monster teaches may stay.
    set.ChangeMountMonster("m2");
    EXPECT_EQ(std::string(set.UserMountMonster()->UserMountMonsterId), "m2");
    for (const auto& slot : set.UserPartyUnit->PlayerSkillSlots)
        EXPECT_EQ(slot->SkillId, 0) << "m2 teaches nothing";
    // An empty id takes the item off: the info becomes null and the id in the copied unit is
    // emptied with it.
    set.ChangeWeapon("");
    EXPECT_FALSE(set.WeaponInfo);
    EXPECT_TRUE(set.UserPartyUnit->UserWeaponId.empty());
    set.ChangeAccessory2("a1");
    EXPECT_TRUE(set.GetAccessoryInfo(1));

    // The copied unit survives Clean with empty ids and its four slots, so UserPartyUnit may still
    // be read afterwards, while Status turns null.
    set.Clean();
    EXPECT_FALSE(set.IsExistChara());
    EXPECT_FALSE(set.Status());
    EXPECT_FALSE(set.MountMonsterInfo);
    EXPECT_FALSE(set.Accessory2Info);
    EXPECT_TRUE(set.UserPartyUnit->UserCharacterId.empty());
    EXPECT_EQ(set.UserPartyUnit->PlayerSkillSlots.size(), 4u);

    // Null is accepted, but unlike a cleaned set this one holds no unit, so UserPartyUnit has to
    // be checked before use.
    const UserPartyUnitInfoSet none(nullptr);
    EXPECT_FALSE(none.IsExistChara());
    EXPECT_FALSE(none.UserPartyUnit);
}

TEST(IntPointValueTest, ChangesStayWithinZeroAndTheMaximumRememberThePreviousValueAndTellWhatChanged) {
    // A new value starts full, with current and maximum both 10.
    IntPointValue point(10);
    std::vector<std::string> events;
    point.onAddValue.Add([&] { events.push_back("add"); });
    point.onSubValue.Add([&] { events.push_back("sub"); });
    point.onChangedValue.Add([&] { events.push_back("changed"); });
    EXPECT_TRUE(point.IsMax());
    point.Add(3);
    EXPECT_EQ(events, std::vector<std::string>{}) << "already full";
    // The sign is ignored: Sub(-4) takes 4 from 10 and leaves 6. Add(-2) further down raises 6 to
    // 8 in the same way.
    point.Sub(-4);
    EXPECT_EQ(point.Current(), 6) << "the size of the value";
    EXPECT_EQ(point.Prev(), 10);
    // The rates divide by the maximum: 6 of 10 now, 10 of 10 before.
    EXPECT_FLOAT_EQ(point.GetRate(), 0.6f);
    EXPECT_FLOAT_EQ(point.GetPrevRate(), 1.0f);
    point.Add(-2);
    EXPECT_EQ(point.Current(), 8);
    point.Sub(100);
    EXPECT_EQ(point.Current(), 0);
    EXPECT_TRUE(point.IsZero());
    // Sub(100) had left 8 as the previous value. This call moves it to 0 and fires no event.
    point.Sub(1);
    EXPECT_EQ(point.Prev(), 0) << "at 0 only the previous value moves";
    point.Full();
    EXPECT_EQ(point.Current(), 10);
    point.Zero();
    EXPECT_EQ(point.Current(), 0);
    // Five calls changed the value: Sub(-4), Add(-2), Sub(100), Full and Zero. Each fires its
    // direction first and changed second, while Add(3) at the maximum and Sub(1) at 0 leave no
    // entry.
    EXPECT_EQ(events, (std::vector<std::string>{"sub", "changed", "add", "changed", "sub", "changed", "add", "changed",
                                                "sub", "changed"}));
    // With a maximum of 0 the rate has to be a plain 0 and not the result of a division by zero.
    point.Initialize(0);
    EXPECT_FLOAT_EQ(point.GetRate(), 0.0f) << "no maximum";
}

} // namespace
} // namespace Velk
