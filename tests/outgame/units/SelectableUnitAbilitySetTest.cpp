/*
 * Checks the set of ability lists from which one ability of a unit is picked, both alone and
 * behind the unit detail's passive view. The fixture stores one mount, one weapon and four skills,
 * and each test builds a unit that names some of these parts by id. The set turns the parts into
 * lists for the mount, the weapon and the two accessories. The tests then follow a selection from
 * list to list: a pick in one clears the pick in another.
 */
#include "outgame/units/unitdetail/SelectableUnitAbilitySet.h"

#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/abilities/PassiveSkillsViewModels.h"
#include "outgame/units/unitdetail/UnitDetailSkillTabViewModels.h"

#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A weapon with three abilities.
constexpr int ABILITY_WEAPON = 124;

struct SelectableUnitAbilitySetTest : testing::Test {
    SelectableUnitAbilitySetTest() {
        // 5911 and 5912 are used by both the mount and the weapon, 5914 only by the mount and 5916
        // only by the weapon.
        for (const int id : {5911, 5912, 5914, 5916})
            Store<PassiveSkillModel>(R"({"PassiveSkillId": )" + std::to_string(id) + "}");
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "MonsterId": 1})");
        // The ids are not in numeric order, so a test can tell a kept order from a sorted one.
        Store<WeaponModel>(R"({"WeaponId": )" + std::to_string(ABILITY_WEAPON) +
                           R"(, "PassiveSkillIds": [5911, 5916, 5912]})");
        // Empty Star3, Star2 with a skill, Star4 with a skill, empty Star5, Star2 with another skill.
        Store<UserMountMonsterModel>(R"({"UserId": "u", "UserMountMonsterId": "m", "MountMonsterId": 1,
            "PassiveSkills": [{"Rarity": 3, "PassiveSkillId": 0}, {"Rarity": 2, "PassiveSkillId": 5911},
                              {"Rarity": 4, "PassiveSkillId": 5912}, {"Rarity": 5, "PassiveSkillId": 0},
                              {"Rarity": 2, "PassiveSkillId": 5914}]})");
        Store<UserWeaponModel>(R"({"UserId": "u", "UserWeaponId": "w", "WeaponId": )" + std::to_string(ABILITY_WEAPON) +
                               "}");
    }

    static Ptr<UserPartyUnitModel> Unit(const std::string& parts) {
        return Record<UserPartyUnitModel>(R"({"UserId": "u", "UserPartyUnitId": "p")" +
                                          (parts.empty() ? "" : ", " + parts) + "}");
    }
};

TEST_F(SelectableUnitAbilitySetTest, FilledMonsterSlotsComeFirstEachByFallingRarityAndMissingPartsStayEmpty) {
    const SelectableUnitAbilitySet set(*Unit(R"("UserMountMonsterId": "m")"));
    // The slots go in as (3, 0), (2, 5911), (4, 5912), (5, 0), (2, 5914). Skill id 0 marks an
    // empty slot, so the three filled ones come out first with rarities 4, 2, 2. The empty 5 lands
    // behind the filled 2s, followed by the empty 3.
    std::vector<std::pair<int, int>> order;
    for (const Ptr<PassiveSkillStatusModel>& slot : set.MountMonsterAbilities->GetItems())
        order.emplace_back(static_cast<int>(slot->Rarity), slot->PassiveSkillId);
    // Equal rarities keep their slot order.
    const std::vector<std::pair<int, int>> expected = {{4, 5912}, {2, 5911}, {2, 5914}, {5, 0}, {3, 0}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(set.UserMountMonster);
    EXPECT_FALSE(set.UserWeapon);
    // Parts that the unit lacks still have their list object, only with nothing in it, so it can
    // be counted without a null test.
    EXPECT_EQ(set.WeaponAbilities->Count(), 0);
    EXPECT_EQ(set.Accessory1Abilities->Count(), 0);
    EXPECT_EQ(set.Accessory2Abilities->Count(), 0);

    const SelectableUnitAbilitySet bare(*Unit(""));
    EXPECT_EQ(bare.MountMonsterAbilities->Count(), 0);
    EXPECT_FALSE(bare.UserMountMonster);
}

TEST_F(SelectableUnitAbilitySetTest, ASelectionInOneListClearsTheOthersAndClearingOneLeavesTheRest) {
    const SelectableUnitAbilitySet set(*Unit(R"("UserMountMonsterId": "m", "UserWeaponId": "w")"));
    ASSERT_EQ(set.WeaponAbilities->Count(), 3);
    std::vector<int32_t> weaponOrder;
    for (const Ptr<PassiveSkillModel>& skill : set.WeaponAbilities->GetItems())
        weaponOrder.push_back(skill->PassiveSkillId);
    EXPECT_EQ(weaponOrder, (std::vector<int32_t>{5911, 5916, 5912}));

    // Index 0 is skill 5912, the highest filled rarity after sorting, and not the mount's first
    // stored slot.
    set.MountMonsterAbilities->Select((*set.MountMonsterAbilities)[0]);
    ASSERT_TRUE(set.MountMonsterAbilities->Selected());
    set.WeaponAbilities->Select((*set.WeaponAbilities)[1]);
    EXPECT_FALSE(set.MountMonsterAbilities->Selected());
    // The clearing reaches the item's own flag too, not just the list's selection.
    EXPECT_FALSE((*set.MountMonsterAbilities)[0]->Selected());
    EXPECT_EQ(set.WeaponAbilities->Selected()->PassiveSkillId, 5916);

    set.MountMonsterAbilities->Select((*set.MountMonsterAbilities)[1]);
    EXPECT_FALSE(set.WeaponAbilities->Selected());
    // A null selection changes this list, but it must not count as a pick that clears the other
    // lists.
    set.WeaponAbilities->Select(nullptr);
    EXPECT_TRUE(set.MountMonsterAbilities->Selected()) << "clearing one list leaves the others";
}

TEST_F(SelectableUnitAbilitySetTest, TheDungeonMenusListsShowFilledSectionsAndATapPicksAcrossThem) {
    const auto set = Make<SelectableUnitAbilitySet>(*Unit(R"("UserMountMonsterId": "m", "UserWeaponId": "w")"));
    const auto view = Make<PartyUnitDetailPassiveViewModel>();
    std::vector<Ptr<Object>> told;
    view->OnClickSkill.Add(view, [&told](const Ptr<Object>& skill) { told.push_back(skill); });
    view->SetupSelectable(set);
    EXPECT_TRUE(view->PassiveSkillActive());
    EXPECT_TRUE(view->MoumonPassiveSkillActive());
    EXPECT_TRUE(view->WeaponPassiveSkillActive());
    EXPECT_FALSE(view->Accessory1PassiveSkillActive() || view->Accessory2PassiveSkillActive());

    const auto& monsterIcons = view->MoumonPassiveSkills()->PassiveSkill();
    ASSERT_EQ(monsterIcons.Count(), 5);
    // The last slot is an empty one: reported, but not picked.
    view->MoumonPassiveSkills()->ClickAbility(monsterIcons[4]);
    EXPECT_FALSE(set->MountMonsterAbilities->Selected());
    view->MoumonPassiveSkills()->ClickAbility(monsterIcons[0]);
    ASSERT_TRUE(set->MountMonsterAbilities->Selected());
    EXPECT_EQ(set->MountMonsterAbilities->Selected()->PassiveSkillId, 5912);
    // This is skill 5912 again, the same id as the monster's pick. The two are still told apart by
    // their list: the weapon's pick stays and the monster's goes.
    view->WeaponPassiveSkills()->ClickAbility(view->WeaponPassiveSkills()->PassiveSkill()[2]);
    EXPECT_EQ(set->WeaponAbilities->Selected()->PassiveSkillId, 5912);
    EXPECT_FALSE(set->MountMonsterAbilities->Selected()) << "one pick across the lists";
    // One report for each of the three taps, including the one on the empty slot that picked
    // nothing.
    EXPECT_EQ(told.size(), 3u);

    const auto bare = Make<PartyUnitDetailPassiveViewModel>();
    bare->Setup(*Unit(""));
    EXPECT_FALSE(bare->PassiveSkillActive());
}

} // namespace
} // namespace Velk
