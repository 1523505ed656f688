/*
 * Covers how skills resolve their data: player skills by rank, option monster skills by limit
 * break step, passive skills by detail type. Most records refer to others by id and find them
 * through the global database, so the tests store the targets before asking. The failure cases
 * matter as much as the results, since some gaps give a default and others throw.
 */
#include "data/battle/AttackRecords.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

// Rank 1 is Fire and has bullet 8; rank 2 is Wind and has no bullets. The differing ids and powers
// show which rank an answer came from.
Ptr<PlayerSkillModel> StoreSlash() {
    return Store<PlayerSkillModel>(R"({"PlayerSkillId":5,"Name":"Slash","Statuses":[
        {"PlayerSkillId":5,"Rank":1,"AttackId":101,"MinAttackPower":10,"ElementalType1":1,"BulletIds":[8]},
        {"PlayerSkillId":5,"Rank":2,"AttackId":102,"MinAttackPower":20,"ElementalType1":2}]})");
}

TEST(PlayerSkills, EachKindAnswersFromItsOwnSource) {
    // The skill itself answers from rank 1. A slot takes attack and element from its own rank but
    // power from itself: 77 instead of 20, and 0 when unset. Tap and step skills use rank 1 but
    // report no element and take the attacker's. Storing the skill in the first row lets the
    // others find it.
    const std::tuple<Ptr<ISkillModel>, int, int, ElementalType, bool> cases[] = {
        {StoreSlash(), 101, 10, ElementalType::Fire, false},
        {Record<PlayerSkillSlotModel>(R"({"SkillId":5,"SkillRank":2,"AttackPower":77})"), 102, 77, ElementalType::Wind,
         false},
        {Record<PlayerSkillSlotModel>(R"({"SkillId":5,"SkillRank":1,"CommandType":6})"), 101, 0, ElementalType::Fire,
         true},
        {Record<PlayerTapSkillModel>(R"({"PlayerSkillId":5})"), 101, 10, ElementalType::None, true},
        {Record<PlayerStepSkillModel>(R"({"PlayerSkillId":5})"), 101, 10, ElementalType::None, true},
    };
    for (const auto& [skill, attackId, power, element, takesAttackersElement] : cases) {
        SCOPED_TRACE(EnumName(skill->GetSkillModelType()));
        EXPECT_EQ(skill->GetName(), "Slash");
        EXPECT_EQ(skill->SkillModelId(), 5);
        EXPECT_EQ(skill->GetAttackId(), attackId);
        EXPECT_EQ(skill->GetAttackPower(), power);
        EXPECT_EQ(skill->GetElementType1(), element);
        EXPECT_EQ(skill->IsForceAttackerElement(), takesAttackersElement);
    }
    EXPECT_FALSE(Record<PlayerSkillSlotModel>()->PlayerSkillStatus());
    // Rank 3 has no status, so asking for the attack throws rather than giving a default.
    EXPECT_THROW(Record<PlayerSkillSlotModel>(R"({"SkillId":5,"SkillRank":3})")->GetAttackId(), NullReferenceException);
}

TEST(PlayerSkills, ADummySlotTakesTheRankOfItsLevel) {
    Store<PlayerSkillCommonDataModel>(R"({"SkillRank":2,"MinSkillLevel":4,"MaxSkillLevel":6})");
    // Both ends of the range 4 to 6 belong to rank 2; levels on either side match no range and get
    // rank 1.
    for (const auto& [level, rank] : {std::pair{3, 1}, {4, 2}, {6, 2}, {7, 1}}) {
        EXPECT_EQ(StoreSlash()->CreateDummySlotModel(level)->SkillRank, rank) << level;
    }
}

TEST(PlayerSkills, ABulletIsLookedForUntilItIsFound) {
    const auto skill = StoreSlash();
    // The failed lookup must not be remembered, or the bullet stored next would stay unseen.
    EXPECT_TRUE(skill->GetBulletAttackActionIds(0).IsAbsent());
    Store<BulletModel>(R"({"BulletId":8,"AttackActionIds":[80]})");
    EXPECT_EQ(skill->GetBulletAttackActionIds(0).at(0), 80);
    Database::I().Clear();
    // The bullet is gone from the database, so this answer comes from what the skill kept after
    // finding it.
    EXPECT_EQ(skill->GetBulletAttackActionIds(0).at(0), 80);
    // The skill lists one bullet id, so index 1 is out of range and throws.
    EXPECT_ANY_THROW(skill->GetBulletAttackActionIds(1));
}

TEST(OptionMonsterSkills, AStatusFillsTheDescriptionAndOverridesEffects) {
    const auto monster = Record<OptionMonsterModel>(R"({"OptionMonsterSkillId":1})");
    const auto skill = Store<OptionMonsterSkillModel>(R"({"OptionMonsterSkillId":1,"Description":"{0}% for {1}s",
        "AdditionalEffectIds":[7,8,9],"Statuses":[
        {"SkillId":1,"LimitBreakStep":0,"AdditionalEffectValues":[30,5],"AdditionalEffectDurations":[1,2,3]},
        {"SkillId":1,"LimitBreakStep":1,"AdditionalEffectValues":[30]}]})");
    EXPECT_EQ(monster->SkillDescription(0), "30% for 5s");
    // Step 1 has a single value, so {1} cannot be filled and formatting fails. Step 2 has no
    // status at all, and the text comes back with its placeholders.
    EXPECT_THROW(monster->SkillDescription(1), FormatException);
    EXPECT_EQ(monster->SkillDescription(2), "{0}% for {1}s");

    // Effect 9 is third in the list. There are two values and three durations, so its value falls
    // back to 0 and its duration is 3.
    const auto third = skill->SkillStatus(0)->GetAdditionalEffectOverrideInfo(9).value();
    EXPECT_EQ(std::tuple(third.id, third.value, third.duration), std::tuple(9, 0, 3));
    EXPECT_FALSE(skill->SkillStatus(0)->GetAdditionalEffectOverrideInfo(10));
}

TEST(PassiveSkills, TheIconIsThatOfTheFirstEffect) {
    // The first detail's type 1001 is passed over, leaving the icon to the second. Types 121, 310
    // and 1003 come out 100 lower, 21 and 201 stay unchanged, and 1002 gives 1.
    const auto skill = Record<PassiveSkillModel>(R"({"Details":[{"Type":1001},{}]})");
    for (const auto& [type, icon] : {std::pair{1002, 1}, {21, 21}, {121, 21}, {201, 201}, {310, 210}, {1003, 903}}) {
        skill->Details[1]->Type = static_cast<PassiveSkillType>(type);
        EXPECT_EQ(skill->GetIconId(), icon) << type;
    }
    EXPECT_EQ(Record<PassiveSkillModel>()->GetIconId(), 0);
}

TEST(PassiveSkills, TenthsAddUpAndAMissingValueIsAnError) {
    const auto detail = Record<PassiveSkillDetailModel>(R"({"Type":1001,"TargetType":2})");
    for (const int32_t sign : {1, -1}) {
        detail->Values = {25 * sign, 4};
        for (int32_t step = 0; step < 10; ++step) {
            // Even steps get 2 and odd steps 3, so ten steps give 5*2 + 5*3 = 25, and the negative
            // value mirrors this. The second value is passed on undivided.
            EXPECT_EQ(detail->CreateDivide10Detail(step)->Values, (std::vector{(2 + step % 2) * sign, 4}));
        }
    }
    // The target type is not carried over to the divided detail, although the source has one.
    EXPECT_EQ(detail->CreateDivide10Detail(0)->TargetType, PassiveSkillTargetType{});

    detail->Values.clear();
    int32_t time = 0;
    EXPECT_ANY_THROW(detail->CreateDivide10Detail(0));
    EXPECT_ANY_THROW(detail->TryGetDuration(time));
    EXPECT_ANY_THROW(
        Record<UserAccessoryModel>()->GetPassiveSkill(Record<EquipmentUpgradeDetailModel>(R"({"Category":1})")));
}

TEST(PassiveSkills, AnAccessoryListsEachOnceInTableOrder) {
    const auto three = Store<PassiveSkillModel>(R"({"PassiveSkillId":3})");
    const auto seven = Store<PassiveSkillModel>(R"({"PassiveSkillId":7})");
    const auto accessory = Record<UserAccessoryModel>(R"({"PassiveSkillIds":[7,0,3,7]})");
    // This list follows the accessory's own order, keeps the repeated 7 and drops the 0; the next
    // one has no repeats and follows the table.
    EXPECT_EQ(accessory->PassiveSkills(), (std::vector{seven, three, seven}));
    EXPECT_EQ(accessory->GetPassiveSkills(), (std::vector{three, seven}));
    EXPECT_EQ(accessory->GetPassiveSkill(Record<EquipmentUpgradeDetailModel>(R"({"Category":1,"Values":[3]})")), three);
    // The same value under category 11 gives no skill, so the category is checked as well as the
    // id.
    EXPECT_FALSE(accessory->GetPassiveSkill(Record<EquipmentUpgradeDetailModel>(R"({"Category":11,"Values":[3]})")));
}

} // namespace
} // namespace Velk
