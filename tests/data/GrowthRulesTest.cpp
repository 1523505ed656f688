/*
 * Growth curves, prices, limit breaks, ranks and status values are checked against small hand-made
 * JSON records. A record under test is usually built on its own, while the masters and rule tables
 * it looks up are put into the shared database first, so the order of storing and asking matters.
 * Where JSON leaves out an id, the record and its master meet through the same default id. Several
 * tests then change the stored master in place and expect the next call to see the change.
 */
#include "data/RecordViews.h"
#include "data/battle/AttackRecords.h"
#include "data/boot/DataSets.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreederRecords.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/UpgradeRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

// The cost of reaching level n is n to the power of the exponent, plus the constant: for level 3
// that is 9 + 10 = 19.
TEST(Experience, CharactersFollowTheirCurve) {
    const auto row = Record<CharacterRarityDependenceModel>(R"({"UpgradeCostExponent":2,"UpgradeCostConstant":10})");
    EXPECT_EQ(row->CalcNeedExpToNextLevel(3), 19);
    // Thresholds add up the costs from level 2 on, as level 1 is free: 14 for level 2, 14 + 19 =
    // 33 for level 3, 33 + 26 = 59 for level 4.
    for (const auto& [level, threshold] : {std::pair{0, 0}, {1, 0}, {2, 14}, {3, 33}, {4, 59}}) {
        EXPECT_EQ(row->CalcNeedExpFromInit(level), threshold) << level;
    }
    // A level is reached only once its threshold is exceeded: 14 points are still level 1 and 15
    // are level 2. Zero or negative experience is level 0.
    for (const auto& [exp, level] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {14, 1}, {15, 2}, {33, 2}, {34, 3}}) {
        EXPECT_EQ(row->CalcLevelFromExp(exp), level) << exp;
    }
    // 24 points are 10 past the threshold of level 2, out of the 19 that level 3 costs. A level of
    // -1 asks the method to work out the level from the experience, so both calls agree.
    EXPECT_FLOAT_EQ(row->NormalizeExpToLevelRate(24, 2), 2 + 10.0f / 19);
    EXPECT_FLOAT_EQ(row->NormalizeExpToLevelRate(24, -1), 2 + 10.0f / 19);
    // 2 to the power of 1.5 is about 2.83, so the cost is not simply cut off to a whole number.
    EXPECT_EQ(Record<CharacterRarityDependenceModel>(R"({"UpgradeCostExponent":1.5})")->CalcNeedExpToNextLevel(2), 3);
}

TEST(Experience, ACharacterFindsTheRulesOfItsRarityAndNoneWithoutGrowthRules) {
    const auto character = Record<PlayableCharacterModel>(R"({"Rarity":3})");
    // Boot data without the growth rules must clear what an earlier test may have left and give
    // null, not fail. The second update then has a row for rarity 2 in front, so taking the first
    // row would give a limit of 20.
    Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>("{}"));
    EXPECT_EQ(character->RarityDependence(), nullptr) << "boot data without character growth rules";
    Database::I().UpdateUpgradeData(Store<BootMasterDataSetModel>(
        R"({"CharacterUpgradeData":{"CharacterRarityDependences":[{"Rarity":2,"LevelLimit":20},
            {"Rarity":3,"LevelLimit":30}]}})"));
    ASSERT_NE(character->RarityDependence(), nullptr);
    EXPECT_EQ(character->RarityDependence()->LevelLimit, 30);
}

// With no exponent the power is 1, so a constant of -1 makes each level cost 0 and -9 makes it
// cost -8. The search for a level would then never pass 10 points. An exponent of 99 leaves the
// integer range at level 2 already.
TEST(Experience, ACurveThatNeverRisesOrOverflowsIsAnError) {
    for (const char* curve :
         {R"({"UpgradeCostConstant":-1})", R"({"UpgradeCostConstant":-9})", R"({"UpgradeCostExponent":99})"}) {
        EXPECT_THROW(Record<CharacterRarityDependenceModel>(curve)->CalcLevelFromExp(10), Exception) << curve;
    }
    // Without any settings each level costs 1, so level n has the threshold n - 1. 500 points
    // exceed 499 but not 500, which gives level 500. At the top of the integer range the methods
    // must throw and not wrap round.
    const auto flat = Record<CharacterRarityDependenceModel>();
    EXPECT_EQ(flat->CalcLevelFromExp(500), 500);
    EXPECT_THROW(flat->CalcLevelFromExp(INT32_MAX), OutOfRangeException);
    EXPECT_THROW(flat->NormalizeExpToLevelRate(0, INT32_MAX), OutOfRangeException);
}

// Grade 1 has two rows, and the first would give a cost of 1. The second gives 4 to the power of
// 1.5, plus 100, which is 108, and the coefficient scales the whole sum, so 0.5 gives 54. For
// grade 2, 10 to the power of 2.3 is about 199.5 and becomes 200. A grade without a row costs
// INT32_MAX, which puts the next level out of reach.
TEST(Experience, MonstersFollowTheLastCurveOfTheirGrade) {
    const auto data = Record<MountMonsterDataModel>(R"({"GradeDependences":[{"Grade":1},
        {"Grade":1,"RequiredExpExponent":1.5,"RequiredExpConstant":100},{"Grade":2,"RequiredExpExponent":2.3},
        {"Grade":3,"RequiredExpExponent":1}]})");
    const std::tuple<int, int, float, int> cases[] = {
        {4, 1, 1.0f, 108}, {4, 1, 0.5f, 54}, {10, 2, 1.0f, 200}, {10, 3, 0.1f, 1}, {2, 9, 1.0f, INT32_MAX},
    };
    for (const auto& [nextLevel, grade, coefficient, exp] : cases) {
        EXPECT_EQ(data->CalcNeedExpToNextLevel(nextLevel, grade, coefficient), exp) << grade;
    }
}

TEST(Prices, EquipmentSellsByRarityAndLimitBreakStep) {
    // Weapons and accessories get the same rows, so one loop can expect the same price from both.
    // Step 2 is listed twice on purpose, for the last check.
    const std::string rows = R"([{"Rarity":3,"MaxLimitBreakStep":4,"EquipmentPrices":[{"LimitBreak":0,"Price":100},
        {"LimitBreak":1,"Price":250},{"LimitBreak":2},{"LimitBreak":2}]}])";
    Database::I().UpdateUpgradeData(
        Store<BootMasterDataSetModel>(R"({"WeaponUpgradeData":{"WeaponRarityDependences":)" + rows +
                                      R"(},"AccessoryUpgradeData":{"AccessoryRarityDependences":)" + rows + "}}"));
    Store<FixedDataSetModel>(R"({"Weapons":[{"WeaponId":3,"Rarity":3},{"WeaponId":4,"Rarity":4}],
        "Accessories":[{"AccessoryId":3,"Rarity":3},{"AccessoryId":4,"Rarity":4}]})");
    const auto weapon = Make<UserWeaponModel>();
    const auto accessory = Make<UserAccessoryModel>();
    // Id 4 has a rarity without a row and step 3 has no price, and both sell for 0. The loop has
    // to end on id 3, because the checks of the highest step below still use the ids it leaves
    // behind.
    for (const auto& [id, step, price] : {std::tuple{4, 0, 0}, {3, 0, 100}, {3, 1, 250}, {3, 3, 0}}) {
        accessory->AccessoryId = weapon->WeaponId = id;
        accessory->LimitBreakStep = weapon->LimitBreakStep = step;
        EXPECT_EQ(weapon->SellPrice(), price);
        EXPECT_EQ(accessory->SellPrice(), price);
    }
    EXPECT_EQ(weapon->Weapon()->MaxLimitBreakStep(), 4);
    EXPECT_EQ(accessory->Accessory()->MaxLimitBreakStep(), 4);
    // A missing price is 0, but two prices for one step are ambiguous and throw.
    accessory->LimitBreakStep = 2;
    EXPECT_THROW(accessory->SellPrice(), InvalidOperationException);
}

TEST(Prices, OptionMonstersRoundPricesDownAndEvaluationsToEven) {
    Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({
        "OptionMonsterRarityDependences":[{"Rarity":2,"OptionMonsterLimitBreakDependences":[
            {"LimitBreakStep":1,"EvaluationCoefficient":1.5,"PriceCoefficient":0.5}]}]})"));
    // The stored object is kept so that its fields can be changed later. The price is 301 * 0.5 =
    // 150.5, which is cut to 150.
    const auto master = Store<OptionMonsterModel>(R"({"Rarity":2,"Price":301,"Role":3})");
    const auto owned = Record<UserOptionMonsterModel>(R"({"LimitBreakStep":1})");
    EXPECT_EQ(owned->SellPrice(), 150);
    // 5 * 1.5 = 7.5 rounds to 8 and 3 * 1.5 = 4.5 rounds to 4, both to the even neighbour. The
    // value for the first place is doubled before it is rounded: 15 and 9, where doubling the
    // rounded values would give 16 and 8.
    for (const auto& [base, evaluation, asFirst] : {std::tuple{5, 8, 15}, {3, 4, 9}}) {
        master->BaseEvaluation = base;
        EXPECT_EQ(owned->Evaluation(), evaluation);
        EXPECT_EQ(owned->EvaluationForFirst(), asFirst);
    }
    owned->LimitBreakStep = 2;
    EXPECT_EQ(owned->Evaluation(), 0);
    // A step or rarity without its row has no price, so that the lists that show it still open.
    Testing::ExpectWarning("No price for companion");
    EXPECT_EQ(owned->SellPrice(), 0);
    // The step goes back to 1, which has a row, so that only the missing rarity can be the cause
    // of the 0.
    master->Rarity = Rarity::Star5;
    owned->LimitBreakStep = 1;
    EXPECT_EQ(owned->SellPrice(), 0);
}

TEST(Prices, MoneyIsTheFirstMoneyItem) {
    // The entry of another type is passed over, and the second money entry is not added: the cost
    // is 500, not 700. A record without items costs 0.
    EXPECT_EQ(Record<ItemRecipeModel>(
                  R"({"SourceItems":[{"Type":10,"Count":3},{"Type":4,"Count":500},{"Type":4,"Count":200}]})")
                  ->MoneyCost(),
              500);
    EXPECT_EQ(Record<FarmBuildingUpgradeModel>()->RequireMoney(), 0);

    // 600 seconds are 10 minutes, so 25 minutes are two and a half updates and count as 3. The way
    // back gives 30 minutes, so the two methods are not exact inverses.
    const auto farm = Record<FarmDataSetModel>(R"({"ForceFarmUpateBaseSeconds":600})");
    EXPECT_EQ(farm->MinutesToForceUpdateCount(25), 3);
    EXPECT_EQ(farm->ForceUpdateCountToMinutes(3), 30);
    // The product in seconds must be formed in more than 32 bits: 60 times INT32_MAX seconds is
    // exactly INT32_MAX minutes and still fits. One update more does not fit as a result and
    // throws.
    farm->ForceFarmUpateBaseSeconds = INT32_MAX;
    EXPECT_EQ(farm->ForceUpdateCountToMinutes(60), INT32_MAX);
    EXPECT_THROW(farm->ForceUpdateCountToMinutes(61), OutOfRangeException);
}

TEST(LimitBreaks, AStepListsItsOwnDetailsInOrder) {
    const std::string json = R"({"Details":[{"LimitBreakStep":2},{"LimitBreakStep":1},{"LimitBreakStep":2}]})";
    // The three upgrade classes share no type here, so a generic lambda takes each of them. The
    // details are compared as pointers: step 2 must give the first and third objects themselves,
    // in stored order, and a step without details an empty list.
    const auto expectSteps = [](const auto& upgrade) {
        const auto& details = upgrade->Details;
        EXPECT_EQ(upgrade->GetEquipmentDetailForStep(1), std::vector{details[1]});
        EXPECT_EQ(upgrade->GetEquipmentDetailForStep(2), (std::vector{details[0], details[2]}));
        EXPECT_TRUE(upgrade->GetEquipmentDetailForStep(3).empty());
    };
    expectSteps(Record<WeaponUpgradeModel>(json));
    expectSteps(Record<AccessoryUpgradeModel>(json));
    expectSteps(Record<OptionMonsterSkillUpgradeModel>(json));
}

TEST(LimitBreaks, OnlyALevelUpNamesASkillAndAWeaponsSkillsAreItsMasters) {
    // The master lists 3, 0 and 3 while the owned weapon lists 5. Two skills are expected, so the
    // master's list is used, the 0 is skipped and the repeated 3 is kept.
    Store<FixedDataSetModel>(R"({"PassiveSkills":[{"PassiveSkillId":3},{"PassiveSkillId":5}],
        "Weapons":[{"PassiveSkillIds":[3,0,3]}]})");
    const auto weapon = Record<UserWeaponModel>(R"({"PassiveSkillIds":[5]})");
    EXPECT_EQ(weapon->GetPassiveSkills().size(), 2u);
    // Only category 1 leads to a skill, here the first value, 3. The value 5 gives none, although
    // it is a stored skill and stands in the owned weapon's own list. Category 2 gives none even
    // with the value 3.
    const std::pair<const char*, int32_t> cases[] = {
        {R"({"Category":1,"Values":[3,5]})", 3},
        {R"({"Category":1,"Values":[5]})", 0},
        {R"({"Category":2,"Values":[3]})", 0},
        {R"({"Category":11})", 0},
    };
    for (const auto& [detail, skillId] : cases) {
        EXPECT_EQ(weapon->GetPassiveSkill(Record<EquipmentUpgradeDetailModel>(detail)),
                  PassiveSkillModel::IdToModel(skillId))
            << detail;
    }
    // Category 11 without values passes above but category 1 without values throws, so the
    // category has to be checked before the values are read.
    EXPECT_ANY_THROW(weapon->GetPassiveSkill(Record<EquipmentUpgradeDetailModel>(R"({"Category":1})")));
}

TEST(LimitBreaks, AnEvaluationIsSoughtInEveryRowOfTheRarity) {
    const auto data = Record<OptionMonsterUpgradeDataModel>(R"({"OptionMonsterRarityDependences":[
        {"Rarity":1,"OptionMonsterLimitBreakDependences":[{"LimitBreakStep":1,"EvaluationCoefficient":9}]},
        {"Rarity":2,"OptionMonsterLimitBreakDependences":[{"LimitBreakStep":0,"EvaluationCoefficient":1}]},
        {"Rarity":2,"OptionMonsterLimitBreakDependences":[{"LimitBreakStep":0,"EvaluationCoefficient":2},
                                                          {"LimitBreakStep":1,"EvaluationCoefficient":3}]}]})");
    // Rarity 2 is split over two rows. Step 0 is in both, and the first wins with 1. Step 1 is
    // only in the second and gives 3, so the search may not stop at the first row of the rarity,
    // nor take the 9 of rarity 1. An unknown step gives 0.
    for (const auto& [step, coefficient] : {std::pair{0, 1.0f}, {1, 3.0f}, {2, 0.0f}}) {
        EXPECT_EQ(data->GetLimitBreakEvaluationCoefficient(step, Rarity::Star2), coefficient) << step;
    }
}

TEST(Breeders, TheTopRankHasNoWidth) {
    // The width is the next threshold less the current one, 250 - 100 = 150. The rank is the
    // highest once the total reaches the next threshold, as with 250 of 250, or when both
    // thresholds are equal, even with a total of 0.
    const auto breeder = Record<UserBreederRankModel>(R"({"BreederRank":{"RequiredTotalRankPoint":100}})");
    for (const auto& [total, next, width, isMax] :
         {std::tuple{180, 250, 150, false}, {250, 250, 150, true}, {0, 100, 0, true}}) {
        breeder->TotalRankPoint = total;
        breeder->NextRequiredTotalRankPoint = next;
        EXPECT_EQ(breeder->NextRequiredRankPoint(), width) << total;
        EXPECT_EQ(breeder->IsMaxRank(), isMax) << total;
    }
}

TEST(Farm, ABuildingFindsItsOwnLevelAndTheNext) {
    // The first row has the right level but belongs to building 9, so a search by level alone
    // would return upgrade 1. At level 4 there is no row for level 5, and the next upgrade is
    // null.
    Store<FixedDataSetModel>(R"({"FarmBuildingUpgrades":[{"FarmBuildingUpgradeId":1,"FarmBuildingId":9,"Level":4},
        {"FarmBuildingUpgradeId":2,"FarmBuildingId":1,"Level":4},
        {"FarmBuildingUpgradeId":3,"FarmBuildingId":1,"Level":3}]})");
    const auto building = Record<UserFarmBuildingModel>(R"({"FarmBuildingId":1,"Level":3})");
    EXPECT_EQ(building->CurrentLevelUpgradeModel()->FarmBuildingUpgradeId, 3);
    EXPECT_EQ(building->NextLevelUpgradeModel()->FarmBuildingUpgradeId, 2);
    building->Level = 4;
    EXPECT_FALSE(building->NextLevelUpgradeModel());
}

TEST(Status, AnEnemyHasAValueOnlyInItsOwnElement) {
    // The unit says 11 and the enemy 1. Since 11 would count as a threat, the false below shows
    // that the enemy's impression is the one consulted.
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies":[{"Impression":1}]})"));
    const auto unit = Record<EnemyUnitModel>(R"({"Impression":11,"FireElement":10,"WindElement":20,
        "ThunderElement":30,"WaterElement":40,"LightElement":50,"DarkElement":60})");
    EXPECT_FALSE(unit->IsThreat());
    for (const ElementalType own : EnumValues<ElementalType>()) {
        unit->Enemy()->ElementalType = own;
        for (const ElementalType asked : EnumValues<ElementalType>()) {
            // The stored values are ten times the number of their element, so Wind, number 2, must
            // give 20 when it is the enemy's own and 0 when another is.
            EXPECT_EQ(unit->GetElementValue(asked), asked == own ? ToNumber(own) * 10 : 0);
        }
    }
}

TEST(Status, ACharactersElementCountsHalfOnAnotherElementsMount) {
    const auto owned = Record<UserCharacterModel>(R"({"PlayableCharacterId":43002,"ElementalPoint":75})");
    // This has to run before the master is stored. The same owned record finds the master
    // afterwards, so the failed lookup must not be remembered.
    EXPECT_THROW(owned->GetElementalType(), NullReferenceException);
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId":43002,"ElementalType":1})");
    // 75 points count in full on Fire, the character's own element, and as 37.5 on others; the
    // rate is that over 100, so 0.375. The element value has no such half and is 0 for another
    // element.
    EXPECT_EQ(owned->GetElementalPoint(ElementalType::Fire), 75);
    EXPECT_EQ(owned->GetElementalPoint(ElementalType::None), 37.5f);
    EXPECT_FLOAT_EQ(owned->GetElementalPointRate(ElementalType::Wind), 0.375f);
    EXPECT_EQ(owned->GetElementValue(ElementalType::Wind), 0);
    // The character id holds both numbers: 43002 is profile 43 and costume 2, the last three
    // digits.
    EXPECT_EQ(owned->GetCharacterProfileId(), 43);
    EXPECT_EQ(owned->GetCharacterCostumeId(), 2);
}

TEST(Status, AMountWithoutAnElementNeedNotTrainIt) {
    const auto master = Store<MountMonsterModel>(R"({"Name":"Volk"})");
    const auto owned = Record<UserMountMonsterModel>(R"({"Name":"","ParameterMaxLevel":5,"HpLevel":5,"SpLevel":5,
        "AttackLevel":5,"PhysicalDefenseLevel":5,"MagicalDefenseLevel":5,"ElementalPointLevel":1,
        "PassiveSkills":[{"Rarity":5,"PassiveSkillId":1},{"Rarity":5},{"Rarity":3,"PassiveSkillId":2}]})");
    // All other levels are at the limit of 5, and the element's level of 1 is ignored as long as
    // the master has no element. Setting one on the stored master makes that level count.
    EXPECT_TRUE(owned->IsMaxParameterLevel());
    master->ElementalType = ElementalType::Dark;
    EXPECT_FALSE(owned->IsMaxParameterLevel());

    // An empty name falls back to the master's. Of the three skill slots, the one without an id is
    // left out of the count and the models, and is what makes the status report an empty slot.
    EXPECT_EQ(owned.As<IHasNameSortStrategyValue>()->GetName(), "Volk");
    EXPECT_EQ(owned.As<IHasPassiveSkillCountSortStrategyValue>()->GetPassiveSkillCount(), 2);
    EXPECT_TRUE(owned->HasEmptyPassiveSkillStatus());
    EXPECT_EQ(owned->PassiveSkillModels().size(), 2u);
}

TEST(Status, AMountWithoutItsMasterIsNeverAtItsMaximum) {
    Store<MountMonsterModel>(R"({"MountMonsterId":1,"Name":"Volk"})");
    // Each level is at the limit, so only the missing master 99 can make the answer false. The
    // element falls back to None, and the 30 points have no effect.
    const auto orphan = Record<UserMountMonsterModel>(R"({"MountMonsterId":99,"ParameterMaxLevel":5,"HpLevel":5,
        "SpLevel":5,"AttackLevel":5,"PhysicalDefenseLevel":5,"MagicalDefenseLevel":5,"ElementalPointLevel":5,
        "ElementalPoint":30})");
    EXPECT_FALSE(orphan->IsMaxParameterLevel());
    EXPECT_EQ(orphan->GetElementalType(), ElementalType::None);
    EXPECT_EQ(orphan->GetElementValue(ElementalType::Fire), 0);
}

TEST(Status, AnImpressionSaysWhatThePlayerKnows) {
    // A 2 hides the level and a 3 hides the name as well. Adding 10 marks a threat and leaves the
    // rest alone: 12 hides the same as 2.
    const std::tuple<int, bool, bool, bool> cases[] = {
        {0, false, false, false}, {1, false, false, false}, {2, false, false, true}, {3, false, true, true},
        {11, true, false, false}, {12, true, false, true},  {13, true, true, true},
    };
    const auto enemy = Make<EnemyModel>();
    for (const auto& expected : cases) {
        const int number = std::get<0>(expected);
        enemy->Impression = static_cast<EnemyImpression>(number);
        // The number is part of both tuples so that a failure shows which case it was.
        EXPECT_EQ(std::tuple(number, enemy->IsThreat(), enemy->IsUnknownName(), enemy->IsUnknownLevel()), expected);
    }
}

TEST(Looks, ColoursAreCheckedAndIconNamesPadded) {
    const auto design = Record<MonsterDesignModel>(R"({"Color":"FF8000"})");
    // The text is read as pairs of hexadecimal digits, each divided by 255: FF is 1, 80 is 128 /
    // 255 and 00 is 0.
    EXPECT_EQ(design->GetColor(), Color(1, 128 / 255.0f, 0));
    // Two of these have the right length of six, so checking the length is not enough: a letter
    // beyond F and a space must be refused too.
    for (const char* bad : {"", "F80", "FF80zz", "FF80 0"}) {
        design->Color = bad;
        EXPECT_THROW(design->GetColor(), FormatException) << bad;
    }
    EXPECT_ANY_THROW(Record<DebugMountMonsterDesignGroupModel>(R"({"Colors":["FF8000"]})")->GetColor(-1));
    // Padding sets a least width and never shortens: 7 becomes 0007 and 12345 stays whole. A minus
    // sign stands before the padding and is not counted in it, so -12 gives six digits after the
    // sign.
    EXPECT_EQ(Record<WeaponModel>(R"({"WeaponId":7})")->GetIconName(), "icn_wep0007_001");
    EXPECT_EQ(MonsterModel::ConvertToIconNamePartyUnit(12345), "icn_mon12345_001");
    EXPECT_EQ(BulletModel::GetAssetName(-12), "bt_-000012");
}

} // namespace
} // namespace Velk
