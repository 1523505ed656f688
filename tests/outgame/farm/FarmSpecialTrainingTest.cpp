/*
 * Checks the arithmetic behind the special training, without a screen or a server. The helpers
 * store a growth curve, monsters, slots and a one-building farm in the registry; the calculators
 * turn experience into levels and steps, and FarmSpecialTraining turns steps into counts, prices
 * and the flags for its buttons. Since a slot names its monster only by id, the curve and the
 * monsters have to be stored before a training is made. The later tests share a pair of monsters
 * with different prices and distances, so that one count can matter to one and not to the other.
 */
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"

#include "data/account/UserAttributeModel.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "outgame/farm/MountMonsterParameterCalculators.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Also used for the flags in the event test, where a bool converts to the number and so reads as 1
// or 0.
std::string Number(int64_t value) {
    return std::to_string(value);
}

/// Every grade's curve: level L takes 5 L experience in a parameter of coefficient 1, so the totals from level 1 are
/// 10, 25, 45, 70, 100 for levels 2 to 6.
void StoreCurves() {
    // The grades share one curve, so differences between monsters of different grades come from
    // the price alone. Grade 9 has a curve but no entry in DataSet.
    Database::I().SetMountMonsterData(Record<MountMonsterDataModel>(R"({"GradeDependences": [
        {"Grade": 1, "RequiredExpExponent": 1, "RequiredExpConstant": 0},
        {"Grade": 2, "RequiredExpExponent": 1, "RequiredExpConstant": 0},
        {"Grade": 3, "RequiredExpExponent": 1, "RequiredExpConstant": 0},
        {"Grade": 9, "RequiredExpExponent": 1, "RequiredExpConstant": 0}]})"));
}

// Experience and level are separate fields, and nothing here derives one from the other. The
// calculator of levels reads the experience, so its tests leave hpLevel at 1; other tests give a
// matching pair, such as 80 with level 5, since 80 lies between 70 and 100.
struct Monster {
    std::string id;
    int grade = 1;
    int element = 0;
    int maxLevel = 6;
    int hpExp = 0;
    int hpLevel = 1;
    int elementExp = 0;
    int elementLevel = 1;
};

/// A monster whose parameters other than HP and its element are at the maximum.
Ptr<UserMountMonsterModel> StoreMonster(const Monster& m) {
    // The master id is made from grade and element, for example 711 for grade 1 and element 1, so
    // monsters of the same kind share a master record and other kinds do not overwrite it.
    const std::string masterId = Number(700 + m.grade * 10 + m.element);
    Store<MountMonsterModel>(R"({"MountMonsterId": )" + masterId + R"(, "Grade": )" + Number(m.grade) +
                             R"(, "ElementalType": )" + Number(m.element) +
                             R"(, "HpExpCoefficient": 5, "SpExpCoefficient": 5, "AttackExpCoefficient": 5,
                                "PhysicalDefenseExpCoefficient": 5, "MagicalDefenseExpCoefficient": 5,
                                "ElementalPointExpCoefficient": 5})");
    const std::string max = Number(m.maxLevel);
    // With the other parameters already at the maximum level, HP and the element alone decide how
    // many steps are left.
    return Store<UserMountMonsterModel>(
        R"({"UserMountMonsterId": ")" + m.id + R"(", "MountMonsterId": )" + masterId + R"(, "ParameterMaxLevel": )" +
        max + R"(, "HpExp": )" + Number(m.hpExp) + R"(, "HpLevel": )" + Number(m.hpLevel) + R"(, "SpLevel": )" + max +
        R"(, "AttackLevel": )" + max + R"(, "PhysicalDefenseLevel": )" + max + R"(, "MagicalDefenseLevel": )" + max +
        R"(, "ElementalPointExp": )" + Number(m.elementExp) + R"(, "ElementalPointLevel": )" + Number(m.elementLevel) +
        "}");
}

// Only the id links a slot to its monster; an empty one makes an empty slot.
Ptr<UserFarmMountMonsterModel> Slot(int no, const std::string& monsterId) {
    return Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": "s)" + Number(no) + R"(", "No": )" + Number(no) +
                                            R"(, "UserMountMonsterId": ")" + monsterId + R"("})");
}

/// A farm whose one building gives this much HP and Fire experience a step.
FarmDetail Farm(int hpPerStep, int firePerStep = 0) {
    // The upgrade and the building are matched by building id and level, both 1. The second
    // effect's target value of 1 is the number that a Fire monster has as its element.
    Store<FarmBuildingUpgradeModel>(R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": [
        {"Type": 2, "Value": )" + Number(hpPerStep) +
                                    R"(}, {"Type": 7, "Value": )" + Number(firePerStep) + R"(, "TargetValue": 1}]})");
    const auto building = Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
    return FarmDetail(Store<UserFarmModel>(R"({"UserFarmId": "f1"})"), {building}, {});
}

/// 600 seconds a count; grade 1 costs 100 money a count, grade 2 costs 200, grade 3 is priced in an item.
Ptr<FarmDataSetModel> DataSet() {
    // A count of 600 seconds is worth 10 steps, as the conversion test shows. Entries of type 4
    // are charged as money, the type 10 entry is not.
    return Record<FarmDataSetModel>(R"({"ForceFarmUpateBaseSeconds": 600, "ForceFarmUpdateCosts": [
        {"Grade": 1, "GeneralItem": {"Type": 4, "Count": 100}},
        {"Grade": 2, "GeneralItem": {"Type": 4, "Count": 200}},
        {"Grade": 3, "GeneralItem": {"Type": 10, "Id": 5, "Count": 50}}]})");
}

Ptr<UserAttributeModel> Money(int money) {
    return Record<UserAttributeModel>(R"({"Money": )" + Number(money) + "}");
}

// The data set is new for each training, while the monsters and curves come from what the test
// stored before.
Ptr<FarmSpecialTraining> Training(const FarmDetail& farm, std::vector<Ptr<UserFarmMountMonsterModel>> slots,
                                  int money) {
    return Make<FarmSpecialTraining>(DataSet(), farm, std::move(slots), Money(money), nullptr);
}

// A total is reached as soon as the experience equals it: 9 is still level 1 and 10 is level 2.
// Experience beyond the last total changes nothing, so 1000 stays at level 4.
TEST(MountMonsterParameterLevelCalculator, ReadsLevelsFromTheCumulativeTable) {
    StoreCurves();
    struct Case {
        int exp, level;
    };
    // Totals 10, 25, 45 to levels 2, 3, 4 at a maximum of 4.
    for (const Case c : {Case{0, 1}, {9, 1}, {10, 2}, {44, 3}, {45, 4}, {1000, 4}}) {
        const auto monster = StoreMonster({.id = "m", .maxLevel = 4, .hpExp = c.exp});
        MountMonsterParameterLevelCalculator calculator(monster);
        EXPECT_EQ(calculator.Hp(), c.level) << c.exp;
    }
    const auto monster = StoreMonster({.id = "m", .maxLevel = 4, .hpExp = 12});
    MountMonsterParameterLevelCalculator calculator(monster);
    EXPECT_EQ(calculator.GetHpTotalNeedExp(), 45);
    // The total for level 4 is 45, and 45 minus the 12 already gained leaves 33.
    EXPECT_EQ(calculator.GetHpMaxNeedExp(), 33);
    // From level 2 to 3 takes 15; only levels 2 to the maximum minus 1 have a need.
    EXPECT_EQ(calculator.GetHpNeedExp(2), 15);
    EXPECT_EQ(calculator.GetHpNeedExp(3), 20);
    EXPECT_EQ(calculator.GetHpNeedExp(1), 0);
    EXPECT_EQ(calculator.GetHpNeedExp(4), 0);
    FarmExp more;
    // 12 plus 13 is exactly 25, the total for level 3, so added experience follows the same
    // inclusive limit.
    more.SetHp(13);
    calculator.SetAddExp(more);
    EXPECT_EQ(calculator.Hp(), 3);
}

// With a maximum of 1 there is no level to rise to, so the needs are 0 and the number of steps is
// 0 even when the farm gives experience.
TEST(MountMonsterParameterLevelCalculator, AMaximumBelowTwoHasNoTablesAndStandsAtTheMaximum) {
    StoreCurves();
    const auto monster = StoreMonster({.id = "m", .maxLevel = 1, .hpExp = 0});
    MountMonsterParameterLevelCalculator calculator(monster);
    EXPECT_EQ(calculator.Hp(), 1);
    EXPECT_EQ(calculator.GetHpTotalNeedExp(), 0);
    EXPECT_EQ(calculator.GetHpNeedExp(2), 0);
    FarmExp perStep;
    perStep.SetHp(3);
    EXPECT_EQ(calculator.CalcMaxStep(perStep), 0);
}

TEST(MountMonsterParameterLevelCalculator, StepsToTheMaximumRoundUpAndTakeTheSlowestParameter) {
    StoreCurves();
    // The maximum of 4 is 45 away: 35 missing in HP, 36 in the Fire element.
    const auto monster = StoreMonster({.id = "m", .element = 1, .maxLevel = 4, .hpExp = 10, .elementExp = 9});
    MountMonsterParameterLevelCalculator calculator(monster);
    struct Case {
        int hp, fire, steps;
    };
    // With 5 HP a step, 35 missing take 7 steps; with 4 Fire, 36 take 9, and both together take
    // the larger number, 9. A rate of 0 leaves its parameter out of the calculation instead of
    // dividing by it, so no experience at all gives 0 steps.
    for (const Case c : {Case{5, 0, 7}, {7, 0, 5}, {0, 3, 12}, {0, 4, 9}, {5, 4, 9}, {0, 0, 0}}) {
        FarmExp perStep;
        perStep.SetHp(c.hp);
        perStep.SetFire(c.fire);
        EXPECT_EQ(calculator.CalcMaxStep(perStep), c.steps) << c.hp << " " << c.fire;
    }
    // Another element trains nothing of a Fire monster.
    FarmExp water;
    water.SetWater(10);
    EXPECT_EQ(calculator.CalcMaxStep(water), 0);
}

// Level 3 begins at 25 and level 4 at 45, so 30 splits into 5 within the level and a span of 20 to
// the next. NextLevel is the whole span, not the 15 still missing. Given a master record instead
// of a user's monster, the calculator starts from level 1 with nothing gained.
TEST(MountMonsterParameterExpCalculator, SplitsTheTotalIntoTheLevelAndWhatTheNextNeeds) {
    StoreCurves();
    const auto monster = StoreMonster({.id = "m", .maxLevel = 6, .hpExp = 30, .hpLevel = 3});
    MountMonsterParameterExpCalculator calculator;
    calculator.Calc(*monster);
    EXPECT_EQ(calculator.Hp().Total, 30);
    EXPECT_EQ(calculator.Hp().Current, 5);
    EXPECT_EQ(calculator.Hp().NextLevel, 20);
    calculator.Calc(*monster->MountMonster());
    EXPECT_EQ(calculator.Hp().Total, 0);
    EXPECT_EQ(calculator.Hp().Current, 0);
    EXPECT_EQ(calculator.Hp().NextLevel, 10);
}

TEST(FarmSpecialTraining, CountsAndStepsConvertWithTheBaseSeconds) {
    StoreCurves();
    const auto training = Training(Farm(1), {}, 0);
    struct Case {
        int count, steps;
    };
    for (const Case c : {Case{0, 0}, {1, 10}, {3, 30}})
        EXPECT_EQ(training->TrainingCountToStep(c.count), c.steps);
    // Steps round up to whole counts: 10 still fit into one, 11 need a second, and 25 take three.
    for (const Case c : {Case{0, 0}, {1, 1}, {1, 10}, {2, 11}, {3, 25}, {3, 30}})
        EXPECT_EQ(training->StepToTrainingCount(c.steps), c.count) << c.steps;
}

TEST(FarmSpecialTraining, WithoutAGrowableMonsterNothingCanBeBought) {
    StoreCurves();
    StoreMonster({.id = "full", .hpExp = 100, .hpLevel = 6});
    // This farm and the ones made in the loop store their upgrade under the same id, and the last
    // part still expects noExp to train nothing after them.
    const FarmDetail noExp = Farm(0);
    for (const auto& slots : {std::vector<Ptr<UserFarmMountMonsterModel>>{Slot(1, ""), Slot(2, "")},
                              std::vector<Ptr<UserFarmMountMonsterModel>>{Slot(1, "full")}}) {
        // The money is ample, so what blocks the training can only be the slots, and SetMax has to
        // leave the count at 0.
        const auto training = Training(Farm(1), slots, 100000);
        training->SetMax();
        EXPECT_FALSE(training->CanTraining());
        EXPECT_FALSE(training->CanIncrement());
        EXPECT_FALSE(training->CanMaximize());
        EXPECT_FALSE(training->CanSubmit());
        EXPECT_EQ(training->TrainingCount(), 0);
    }
    StoreMonster({.id = "young", .hpExp = 0});
    const auto training = Training(noExp, {Slot(1, "young")}, 100000);
    EXPECT_FALSE(training->CanTraining());
    EXPECT_FALSE(training->CanIncrement());
}

/// A monster 20 steps from its maximum at grade 1 (100 a count) and one 50 steps away at grade 2 (200 a count), on a
/// farm of 1 HP a step.
class FarmSpecialTrainingPair : public ::testing::Test {
protected:
    // On this farm a step gives 1 HP, so the steps left equal the missing experience: 100 minus 80
    // is 20, or 2 counts, and 100 minus 50 is 50, or 5 counts.
    void SetUp() override {
        StoreCurves();
        StoreMonster({.id = "near", .grade = 1, .hpExp = 80, .hpLevel = 5});
        StoreMonster({.id = "far", .grade = 2, .hpExp = 50, .hpLevel = 4});
    }

    // The order of the slots is the order of the entries, so near is entry 0 and far is entry 1.
    Ptr<FarmSpecialTraining> Pair(int money) { return Training(Farm(1), {Slot(1, "near"), Slot(2, "far")}, money); }
};

TEST_F(FarmSpecialTrainingPair, TheMaximumIsTheMostTheMoneyPaysForMonsterByMonster) {
    struct Case {
        int money, count;
    };
    // With 1000, four counts cost 2 times 100 for near, which needs no more, and 4 times 200 for
    // far, exactly the money. With 500, one count costs 300 and a second would make 600, so it
    // stays at 1. More money than 1200 buys nothing extra, as far is full after 5.
    for (const Case c : {Case{1000, 4}, {1300, 5}, {500, 1}, {299, 0}, {100000, 5}}) {
        const auto training = Pair(c.money);
        training->SetMax();
        EXPECT_EQ(training->TrainingCount(), c.count) << c.money;
        EXPECT_LE(training->MoneyCost(), c.money) << c.money;
    }
}

TEST_F(FarmSpecialTrainingPair, APriceChargesEachMonsterOnlyUpToItsMaximum) {
    // CalcCost only prices a count, so it works without any money.
    const auto training = Pair(0);
    EXPECT_EQ(training->TrainingMountMonsters().at(0)->LevelMaxStep(), 20);
    EXPECT_EQ(training->TrainingMountMonsters().at(1)->LevelMaxStep(), 50);
    struct Case {
        int count, cost;
    };
    // Both pay for the first two counts, 300 each; from the third on only far pays its 200, and
    // past the fifth nobody does, so 9 costs as much as 5.
    for (const Case c : {Case{0, 0}, {1, 300}, {2, 600}, {4, 1000}, {5, 1200}, {9, 1200}})
        EXPECT_EQ(training->CalcCost(c.count), c.cost) << c.count;
}

TEST_F(FarmSpecialTrainingPair, TheCountCanRisePastTheMoneyButThenCannotBeSubmitted) {
    const auto training = Pair(600);
    EXPECT_FALSE(training->CanSubmit());
    // With 600 the money pays for two counts, so there is something to maximize until the count
    // stands at 2.
    EXPECT_TRUE(training->CanMaximize());
    training->Increment();
    training->Increment();
    EXPECT_TRUE(training->CanSubmit());
    EXPECT_FALSE(training->CanMaximize());
    training->Increment();
    EXPECT_EQ(training->TrainingCount(), 3);
    EXPECT_TRUE(training->CanIncrement());
    EXPECT_FALSE(training->CanSubmit());
    // Near pays for 2 counts and far for 3: 200 plus 600 is 800, more than the 600 at hand.
    EXPECT_EQ(training->MoneyCost(), 800);
    // Both at their maximum: no further count.
    training->Increment();
    training->Increment();
    EXPECT_FALSE(training->CanIncrement());
    // Incrementing at the limit is ignored rather than refused with an error, so the count stays
    // at 5.
    training->Increment();
    EXPECT_EQ(training->TrainingCount(), 5);
    EXPECT_TRUE(training->TrainingMountMonsters().at(0)->IsGrowLimit());
}

TEST_F(FarmSpecialTrainingPair, AChangeRaisesTheEventsOfWhatDifferedInOrder) {
    const auto training = Pair(600);
    std::vector<std::string> heard;
    // The handlers are added after the training is made, so its initial values are not heard, and
    // the first change is measured against them.
    training->OnChangedTrainingCount.Add([&heard](int value) { heard.push_back("count " + Number(value)); });
    training->OnChangedCanIncrement.Add([&heard](bool value) { heard.push_back("inc " + Number(value)); });
    training->OnChangedCanDecrement.Add([&heard](bool value) { heard.push_back("dec " + Number(value)); });
    training->OnChangedCanMaximize.Add([&heard](bool value) { heard.push_back("max " + Number(value)); });
    training->OnChangedMoneyCost.Add([&heard](int value) { heard.push_back("cost " + Number(value)); });
    training->OnChangedCanSubmit.Add([&heard](bool value) { heard.push_back("submit " + Number(value)); });
    training->Increment();
    // Increment and maximize were possible before and still are, so neither is told.
    EXPECT_EQ(heard, (std::vector<std::string>{"count 1", "dec 1", "cost 300", "submit 1"}));
    heard.clear();
    training->Increment();
    // The second count uses up the 600, so nothing is left to maximize, while the count itself
    // could still rise.
    EXPECT_EQ(heard, (std::vector<std::string>{"count 2", "max 0", "cost 600"}));
    heard.clear();
    training->Decrement();
    training->Decrement();
    // The third decrement finds the count at 0 and must raise nothing, so the expected list ends
    // with the events of the second.
    training->Decrement();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"count 1", "max 1", "cost 300", "count 0", "dec 0", "cost 0", "submit 0"}));
}

TEST_F(FarmSpecialTrainingPair, OnlyACountThatRaisesALevelIsHeardByTheEntry) {
    const auto training = Pair(100000);
    // The event belongs to a single entry, so what happens to far is not counted here.
    const auto& near = training->TrainingMountMonsters().at(0);
    int heard = 0;
    near->OnChangedAnyLevel.Add([&heard](const Ptr<FarmSpecialTrainingMountMonster>&) { ++heard; });
    // One count gives 10 experience: 80 + 10 stays below 100, the total of level 6.
    training->Increment();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(near->HpLevel(), 5);
    training->Increment();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(near->HpLevel(), 6);
    // The previous level stays at the one before the training, which lets a view show the rise
    // from 5 to 6.
    EXPECT_EQ(near->PrevHpLevel(), 5);
    EXPECT_TRUE(near->IsGrowLimit());
    // A third count gives near no further level, as 6 is its maximum, so the event is not raised
    // again.
    training->Increment();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(near->IsGrowLimit());
}

TEST_F(FarmSpecialTrainingPair, AGradeWithoutAMoneyPriceIsNotChargedButCountsTowardsTheMaximumsRate) {
    StoreMonster({.id = "rare", .grade = 3, .hpExp = 80, .hpLevel = 5});
    StoreMonster({.id = "unpriced", .grade = 9, .hpExp = 80, .hpLevel = 5});
    // Both monsters lack 20 experience, 2 counts at 10 steps each. Neither has a price in money,
    // so the cost is 0 whatever the count.
    const auto training = Training(Farm(1), {Slot(1, "rare"), Slot(2, "unpriced")}, 1000);
    EXPECT_EQ(training->CalcCost(2), 0);
    // A grade that the data set does not list has no cost object at all, which callers have to
    // allow for.
    EXPECT_FALSE(training->GetCost(9));
    // The item price of 50 a count still sets the rate: 2 counts to the maximum cost 100 of it.
    training->SetMax();
    EXPECT_EQ(training->TrainingCount(), 2);
    EXPECT_EQ(training->MoneyCost(), 0);
}

} // namespace
} // namespace Velk
