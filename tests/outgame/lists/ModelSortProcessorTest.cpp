/*
 * Checks the order and filtering that the weapon and option-monster sort processors give to small
 * lists of hand-written records. The fixture stores master weapons and wraps six user weapons in
 * infos. A test then sets a SortConditionParameter with ChangeSortConditions, sorts, and compares
 * the ids that come back. The processor keeps its condition between calls, so it has to be set
 * before Sort.
 */
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

#include "data/battle/BattleRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/EquipmentSortProcessors.h"
#include "outgame/party/recommend/OptionMonsterSortProcessor.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Reads one id from each info in list order, so an expected order can be written as a plain list
// of names. The callable picks the field and gets a dereferenced info, so the list must hold no
// null.
template <class Info>
std::vector<std::string> Ids(const std::vector<Ptr<Info>>& infos, auto id) {
    std::vector<std::string> ids;
    for (const Ptr<Info>& info : infos)
        ids.push_back(id(*info));
    return ids;
}

/// Weapons a, d and e (of masters 1, 4 and 1) are Fire of rarity 3 and attack 50, b Water of rarity 2 and attack 50,
/// c Fire of rarity 4 and attack 80; f is deleted.
struct ModelSortProcessorTest : testing::Test {
    void SetUp() override {
        Database::I().SetCombatPowerCoefficient(Record<CombatPowerCoefficientModel>(
            R"({"AttackCoefficient": 1, "ElementalPointCoefficient": 1, "Correction": 1})"));
        Store<WeaponModel>(R"({"WeaponId": 1, "Attack": 50, "ElementalType": 1, "Rarity": 3})");
        Store<WeaponModel>(R"({"WeaponId": 2, "Attack": 50, "ElementalType": 4, "Rarity": 2})");
        Store<WeaponModel>(R"({"WeaponId": 3, "Attack": 80, "ElementalType": 1, "Rarity": 4})");
        Store<WeaponModel>(R"({"WeaponId": 4, "Attack": 50, "ElementalType": 1, "Rarity": 3})");
        // Naming std::tuple on the first entry fixes the element type, and the bare braces after
        // it convert to that type. The id goes into the JSON in quotes and the two numbers
        // without, as in {"UserWeaponId": "b", "WeaponId": 2, "Status": 0}.
        for (const auto& [id, master, status] :
             {std::tuple{"a", 1, 0}, {"b", 2, 0}, {"c", 3, 0}, {"d", 4, 0}, {"e", 1, 0}, {"f", 3, 1}})
            weapons.push_back(Make<WeaponInfo>(
                Record<UserWeaponModel>(R"({"UserWeaponId": ")" + std::string(id) + R"(", "WeaponId": )" +
                                        std::to_string(master) + R"(, "Status": )" + std::to_string(status) + "}")));
    }

    static std::vector<std::string> Sorted(const WeaponSortProcessor& sorter,
                                           const std::vector<Ptr<WeaponInfo>>& list) {
        return Ids(sorter.Sort(list),
                   [](const WeaponInfo& info) { return std::string(info.UserWeapon->UserWeaponId); });
    }

    // In order a to f, so index 0 is a and index 2 is c. Since a and e share master 1, only their
    // user ids tell them apart.
    std::vector<Ptr<WeaponInfo>> weapons;
};

TEST_F(ModelSortProcessorTest, ThePriorityThenTheUnusedBackPrioritiesOrderAndTheConditionFilters) {
    struct Case {
        const char* name;
        SortConditionParameter condition;
        std::vector<std::string> order;
    };
    const auto condition = [](GenericSortType priority, bool ascending) {
        SortConditionParameter made;
        made.priority = priority;
        made.IsAscendOrder = ascending;
        return made;
    };
    // These three conditions set no priority, so what is left after filtering stays in list order:
    // without rarity 3, a, d and e go, and b and c remain.
    SortConditionParameter rarity3Out;
    rarity3Out.ignoreRares = {3};
    SortConditionParameter fireOut;
    fireOut.ignoreElementals = {ElementalType::Fire};
    SortConditionParameter jobsOut;
    jobsOut.ignoreJobs = {MountType::Strike};
    // Highest attack first, traced: c leads with 80; b, d, e and a tie at 50; b's element 4 beats
    // 1; d's master 4 beats 1; e and a share a master, and the user id puts e first. Ascending
    // turns the tie-breaks round as well, which gives the exact reverse.
    const Case cases[] = {
        {"no priority keeps the order, without the deleted", {}, {"a", "b", "c", "d", "e"}},
        // Ties of attack: the element (Water 4 above Fire 1), the master id, then the user id.
        {"attack, highest first", condition(GenericSortType::PhysicalAttack, false), {"c", "b", "d", "e", "a"}},
        {"attack, lowest first", condition(GenericSortType::PhysicalAttack, true), {"a", "e", "d", "b", "c"}},
        // The element is the priority and is not asked again: the master id decides next.
        {"element", condition(GenericSortType::Attribute, false), {"b", "d", "c", "e", "a"}},
        {"a rarity left out", rarity3Out, {"b", "c"}},
        {"an element left out", fireOut, {"b"}},
        {"mount types do not filter equipment", jobsOut, {"a", "b", "c", "d", "e"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new processor for each case keeps one case's condition from reaching the next.
        WeaponSortProcessor sorter;
        sorter.ChangeSortConditions(each.condition);
        EXPECT_EQ(Sorted(sorter, weapons), each.order);
    }
    // The constructor argument false lets the deleted f through, so six come back instead of the
    // five a default processor returns.
    WeaponSortProcessor keepsDeleted(false);
    EXPECT_EQ(Sorted(keepsDeleted, weapons).size(), 6u);
    EXPECT_EQ(Ids(keepsDeleted.FilterOnly(weapons),
                  [](const WeaponInfo& info) { return std::string(info.UserWeapon->UserWeaponId); }),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}))
        << "filtering alone keeps the order and the deleted";
}

TEST_F(ModelSortProcessorTest, AnAssignedWeaponComesFirstInEitherDirectionAndSeveralListsSortAsOne) {
    const auto unit = Record<UserPartyUnitModel>(R"({"UserWeaponId": "a"})");
    // The unit's record names weapon a, yet the unit is attached to the info of c. As c must come
    // first, the assignment is read from the info that carries the unit, not by matching the
    // record's id.
    const std::vector<Ptr<WeaponInfo>> withUnit{weapons[0], Make<WeaponInfo>(weapons[2]->UserWeapon, unit), weapons[1]};
    SortConditionParameter byAttack;
    byAttack.priority = GenericSortType::PhysicalAttack;
    EXPECT_TRUE(byAttack.IsAscendOrder) << "a new condition sorts upward";
    // Ascending is the telling direction: attack alone puts a (50) first and c (80) last, so only
    // the assignment can bring c forward. With the flag off, the same sorter goes back to the
    // order by attack.
    for (const bool ascending : {true, false}) {
        WeaponSortProcessor sorter;
        byAttack.IsAscendOrder = ascending;
        sorter.ChangeSortConditions(byAttack);
        sorter.SetAssignedFirst(true);
        EXPECT_EQ(Sorted(sorter, withUnit).front(), "c") << ascending;
        sorter.SetAssignedFirst(false);
        EXPECT_EQ(Sorted(sorter, withUnit).front(), ascending ? "a" : "c") << ascending;
    }

    MultipleModelSortProcessor<WeaponInfo> multiple;
    byAttack.IsAscendOrder = false;
    multiple.ChangeSortConditions(byAttack);
    // The second list's c overtakes the first list with 80; b and a tie at 50, and b's element 4
    // goes before a's 1.
    const auto sorted = multiple.Sort({{weapons[0], weapons[1]}, {weapons[2]}});
    EXPECT_EQ(Ids(sorted, [](const WeaponInfo& info) { return std::string(info.UserWeapon->UserWeaponId); }),
              (std::vector<std::string>{"c", "b", "a"}))
        << "ties by the element, and no ids: the lists' order";
}

TEST(ModelSortProcessor, SortTypesAreLabelledInThePlayersLanguage) {
    LoadTexts(Multilingual::Language::Japanese);
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::PhysicalAttack), "物理攻撃");
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::GetOrder), "入手順");
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::No), "図鑑順");
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::BattlePower), "戦闘力");
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::ID), "");
    LoadTexts(Multilingual::Language::English);
    EXPECT_EQ(ModelSortProcessor::ConvertSortTypeToStr(GenericSortType::MagicDefense), "Magic Defense");
}

TEST_F(ModelSortProcessorTest, TheRecommendationsSortComparesOnlyItsMeasureAndKeepsEqualsInTheirOrder) {
    // Here a, b, d and e tie at 50 behind c and must keep their list order, so the sort has to be
    // stable. The plain WeaponSortProcessor gives c, b, d, e, a for the same condition.
    WeaponSortProcessorRecommend sorter;
    SortConditionParameter condition;
    condition.priority = GenericSortType::PhysicalAttack;
    condition.IsAscendOrder = false;
    sorter.ChangeSortConditions(condition);
    EXPECT_EQ(Sorted(sorter, weapons), (std::vector<std::string>{"c", "a", "b", "d", "e"}))
        << "no back priority breaks the ties";
}

TEST(OptionMonsterRecommendSortTest, AHealerWinsATieForTheFirstSlotButNotForTheSecond) {
    // Both monsters are of rarity 1 with a base of 10 and fall under the same coefficient of 1, so
    // their evaluations tie and only the role, 1 against 3, can tell them apart.
    Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({"MaxLimitBreakStep": 5,
        "OptionMonsterRarityDependences": [{"Rarity": 1, "OptionMonsterLimitBreakDependences": [
            {"LimitBreakStep": 0, "EvaluationCoefficient": 1}]}]})"));
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 1, "Role": 1, "Rarity": 1, "BaseEvaluation": 10})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 2, "Role": 3, "Rarity": 1, "BaseEvaluation": 10})");
    const std::vector monsters{Make<OptionMonsterInfo>(Store<UserOptionMonsterModel>(
                                   R"({"UserOptionMonsterId": "attacker", "OptionMonsterId": 1})")),
                               Make<OptionMonsterInfo>(Store<UserOptionMonsterModel>(
                                   R"({"UserOptionMonsterId": "healer", "OptionMonsterId": 2})"))};
    SortConditionParameter condition;
    condition.priority = GenericSortType::OpmonEval;
    condition.prioritySub = GenericSortType::RecommendRoleOrder;
    condition.IsAscendOrder = false;
    const auto order = [&](const OptionMonsterSortProcessor& sorter) {
        return Ids(sorter.Sort(monsters), [](const OptionMonsterInfo& info) {
            return std::string(info.UserOptionMonster->UserOptionMonsterId);
        });
    };
    OptionMonsterFirstSortProcessorRecommend left;
    left.ChangeSortConditions(condition);
    EXPECT_EQ(order(left), (std::vector<std::string>{"healer", "attacker"})) << "a healer counts twice first";
    OptionMonsterSortProcessorRecommend right;
    right.ChangeSortConditions(condition);
    EXPECT_EQ(order(right), (std::vector<std::string>{"attacker", "healer"}));
    SortConditionParameter noHealers;
    noHealers.ignoreOptionMonsterRoles = {OptionMonsterRole::Healer};
    // This processor gets no priority, only a role to leave out, so the filter is checked by
    // itself.
    OptionMonsterSortProcessor plain;
    plain.ChangeSortConditions(noHealers);
    EXPECT_EQ(order(plain), (std::vector<std::string>{"attacker"}));
}

} // namespace
} // namespace Velk
