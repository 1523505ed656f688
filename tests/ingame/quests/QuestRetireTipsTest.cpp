/*
 * Pins down when a retire tip applies and which tip of a list is chosen. A fully equipped party is
 * the neutral starting point: a case takes a fresh one, changes a few facts and asks
 * IsConditionMet about one condition. The threshold cases come in pairs, one change that is just
 * enough and one that falls short, so a limit that is off by one fails on one of the two sides.
 * The last test hands lists of tips to Select, which weighs those conditions together with the
 * kind of tip shown last.
 */
#include "ingame/quests/QuestRetireTips.h"
#include "data/stages/QuestStageRecords.h"

namespace Velk {
namespace {

using enum QuestTipDisplayCondition;

/// A party of three units of mount type Strike riding their monsters, with weapons, both accessories and both
/// companions, and nothing else owned: no condition that depends on the party holds.
RetireTipFacts EquippedParty() {
    // The owned counts below exactly cover what the three units use, so nothing is spare. Emptying
    // a slot in a test therefore frees an item, and lowering the owned count takes it away again.
    RetireTipFacts facts;
    RetireTipUnit unit;
    unit.RidesMountMonster = true;
    unit.MountType = MountType::Strike;
    unit.AttackType = AttackType::PhysicalAttack;
    unit.CharacterElement = ElementalType::Fire;
    unit.HasWeapon = true;
    unit.AccessoriesFilled = 2;
    unit.OptionMonstersFilled = 2;
    // Grade 5 lies above the MaxBreedingGrade of 2 set below; a grade of 2 on a single unit is
    // enough to make the breeding condition hold.
    unit.MountMonsterGrade = 5;
    facts.Units.assign(3, unit);
    // Equal to the units' own attack type, since a recommended type that no unit has makes the
    // attack type condition hold.
    facts.RecommendedAttackType = AttackType::PhysicalAttack;
    facts.MaxBreedingGrade = 2;
    facts.OwnedMountMonsters.assign(3, MountType::Strike);
    facts.OwnedWeapons.assign(3, WeaponType::Sword);
    // Three units with two filled slots each use up six, and the same sum gives the companions
    // below.
    facts.OwnedAccessories = 6;
    facts.OwnedOptionMonsters = 6;
    return facts;
}

Ptr<QuestTipModel> Tip(QuestTipDisplayCondition condition, std::string name) {
    const auto tip = Make<QuestTipModel>();
    tip->DisplayCondition = condition;
    tip->DialogName = std::move(name);
    return tip;
}

TEST(QuestRetireTipsTest, NoConditionOfTheEquippedPartyHoldsButTheAlwaysOnes) {
    const RetireTipFacts facts = EquippedParty();
    for (const QuestTipDisplayCondition condition :
         {MountMonsterRidingRecommendableCase, ElementalTypeRecommendableCase, PassiveSkillTrainingRecommendableCase,
          BreedingRecommendableCase, BreakRecommendableCase, AttackTypeRecommendableCase, EquipmentRecommendableCase,
          MountMonsterTrainingRecommendableCase, CharacterUpgradeRecommendableCase,
          OptionMonsterAssignRecommendableCase})
        EXPECT_FALSE(QuestRetireTips::IsConditionMet(condition, facts)) << static_cast<int>(condition);
    // These hold although the party lacks nothing, so a list with such a tip still has something
    // to offer a party that needs no advice.
    for (const QuestTipDisplayCondition condition :
         {PlayerSkillAssignRecommendableCase, FreeWalkQuestRecommendableCase, BossBattleLose})
        EXPECT_TRUE(QuestRetireTips::IsConditionMet(condition, facts)) << static_cast<int>(condition);
    // 42 is none of the conditions listed above: an unknown value must count as not met.
    EXPECT_FALSE(QuestRetireTips::IsConditionMet(static_cast<QuestTipDisplayCondition>(42), facts));
}

TEST(QuestRetireTipsTest, EachConditionHoldsAtItsThreshold) {
    struct Case {
        const char* name;
        QuestTipDisplayCondition condition;
        // Both functions change a fresh EquippedParty: after justEnough the condition must hold,
        // after oneShort it must not. An empty oneShort means that the untouched party is itself
        // the failing side.
        std::function<void(RetireTipFacts&)> justEnough;
        std::function<void(RetireTipFacts&)> oneShort;
    };
    const Case cases[] = {
        // A unit on foot needs one more monster of its type than the units of that type riding.
        {"riding", MountMonsterRidingRecommendableCase, [](RetireTipFacts& f) { f.Units[0].RidesMountMonster = false; },
         [](RetireTipFacts& f) {
             f.Units[0].RidesMountMonster = false;
             // Two units still ride Strike monsters, so two owned leave none for the unit on foot;
             // the three of the starting party leave one.
             f.OwnedMountMonsters.assign(2, MountType::Strike);
         }},
        // A unit weak against the recommended element, or that element owned and not in the party.
        {"element weak", ElementalTypeRecommendableCase,
         [](RetireTipFacts& f) { f.RecommendedElement = ElementalType::Water; },
         [](RetireTipFacts& f) { f.RecommendedElement = ElementalType::None; }},
        {"element owned", ElementalTypeRecommendableCase,
         [](RetireTipFacts& f) {
             // Light is owned but no unit has it, so there is something to switch to. In the
             // failing case below unit 1 is already Light, and owning the element adds nothing.
             f.RecommendedElement = ElementalType::Light;
             f.OwnedCharacterElements = {ElementalType::Light};
         },
         [](RetireTipFacts& f) {
             f.RecommendedElement = ElementalType::Light;
             f.OwnedCharacterElements = {ElementalType::Light};
             f.Units[1].CharacterElement = ElementalType::Light;
         }},
        {"training", PassiveSkillTrainingRecommendableCase,
         [](RetireTipFacts& f) { f.Units[2].CanTrainPassiveSkill = true; }, [](RetireTipFacts&) {}},
        {"breeding", BreedingRecommendableCase, [](RetireTipFacts& f) { f.Units[1].MountMonsterGrade = 2; },
         [](RetireTipFacts& f) { f.Units[1].MountMonsterGrade = 3; }},
        {"break", BreakRecommendableCase, [](RetireTipFacts& f) { f.IsNotBreakBoss = true; }, [](RetireTipFacts&) {}},
        // Recommended attack type 0 holds unless some unit's attack type is 0.
        {"attack type", AttackTypeRecommendableCase,
         [](RetireTipFacts& f) { f.RecommendedAttackType = AttackType::None; },
         [](RetireTipFacts& f) {
             f.RecommendedAttackType = AttackType::None;
             f.Units[2].AttackType = AttackType::None;
         }},
        // An empty weapon slot needs one more weapon of its type than the other units of that mount type carry.
        {"weapon", EquipmentRecommendableCase,
         [](RetireTipFacts& f) {
             f.Units[0].HasWeapon = false;
             f.OwnedWeapons.assign(3, WeaponType::Sword);
             // With no accessories owned, the accessory rule cannot make this condition hold, so
             // the result rests on the weapon rule.
             f.OwnedAccessories = 0;
         },
         [](RetireTipFacts& f) {
             f.Units[0].HasWeapon = false;
             // Still three weapons in number, but the axe does not serve a Strike unit: two swords
             // for the two armed units leave none spare.
             f.OwnedWeapons = {WeaponType::Sword, WeaponType::Sword, WeaponType::Axe};
             f.OwnedAccessories = 0;
         }},
        // An empty accessory slot needs two more accessories than the other units' filled slots.
        {"accessory", EquipmentRecommendableCase,
         [](RetireTipFacts& f) {
             f.Units[0].AccessoriesFilled = 1;
             // The other units fill 2 + 2 = 4 slots and this unit one more, so the sixth accessory
             // is the spare one; with five, none is left.
             f.OwnedAccessories = 6;
         },
         [](RetireTipFacts& f) {
             f.Units[0].AccessoriesFilled = 1;
             f.OwnedAccessories = 5;
         }},
        {"monster training", MountMonsterTrainingRecommendableCase,
         [](RetireTipFacts& f) { f.Units[0].MountMonsterAtMaxParameterLevel = false; },
         [](RetireTipFacts& f) {
             f.Units[0].MountMonsterAtMaxParameterLevel = false;
             // The monster could still be trained, but the unit is on foot, and the condition
             // looks at monsters being ridden.
             f.Units[0].RidesMountMonster = false;
         }},
        {"upgrade", CharacterUpgradeRecommendableCase,
         [](RetireTipFacts& f) {
             f.Units[1].CharacterBelowLevelLimit = true;
             f.Units[1].CharacterExpToNextLevel = 120;
             // A pool equal to the 120 points needed is enough; 119 is not.
             f.PooledCharacterExp = 120;
         },
         [](RetireTipFacts& f) {
             f.Units[1].CharacterBelowLevelLimit = true;
             f.Units[1].CharacterExpToNextLevel = 120;
             f.PooledCharacterExp = 119;
         }},
        {"companion", OptionMonsterAssignRecommendableCase,
         [](RetireTipFacts& f) {
             f.Units[2].OptionMonstersFilled = 0;
             // The other two units take 2 + 2 = 4 companions. Six is two more than that and holds;
             // five fails although one companion would be free.
             f.OwnedOptionMonsters = 6;
         },
         [](RetireTipFacts& f) {
             f.Units[2].OptionMonstersFilled = 0;
             f.OwnedOptionMonsters = 5;
         }},
    };
    for (const Case& test : cases) {
        // Each side gets its own party, because the functions change it in place.
        RetireTipFacts enough = EquippedParty();
        test.justEnough(enough);
        EXPECT_TRUE(QuestRetireTips::IsConditionMet(test.condition, enough)) << test.name;
        RetireTipFacts short_ = EquippedParty();
        test.oneShort(short_);
        EXPECT_FALSE(QuestRetireTips::IsConditionMet(test.condition, short_)) << test.name;
    }
}

TEST(QuestRetireTipsTest, TheKindShownLastIsPassedOverUnlessOnlyTheLastTipIsLeft) {
    RetireTipFacts facts = EquippedParty();
    facts.IsNotBreakBoss = true;
    const WireArray<Ptr<QuestTipModel>> tips{Tip(EquipmentRecommendableCase, "equip"),
                                             Tip(BreakRecommendableCase, "break"),
                                             Tip(PlayerSkillAssignRecommendableCase, "skills")};
    // The equipment condition does not hold for this party, so the first tip that applies is the
    // second in the list.
    EXPECT_EQ(QuestRetireTips::Select(tips, {}, facts)->DialogName, "break");
    // The break condition still holds, but as the kind shown last it gives way to the next tip
    // whose condition holds.
    EXPECT_EQ(QuestRetireTips::Select(tips, BreakRecommendableCase, facts)->DialogName, "skills");
    // No condition holds: the last tip, even of the kind shown last.
    facts.IsNotBreakBoss = false;
    EXPECT_EQ(QuestRetireTips::Select(tips, PlayerSkillAssignRecommendableCase, facts)->DialogName, "skills");
    const WireArray<Ptr<QuestTipModel>> one{Tip(BreakRecommendableCase, "break")};
    // Its condition fails and its kind was shown last, yet a list with a tip in it still yields
    // one.
    EXPECT_EQ(QuestRetireTips::Select(one, BreakRecommendableCase, facts)->DialogName, "break");
    // An empty list gives a null tip, so a caller has to check the result before reading it.
    EXPECT_FALSE(QuestRetireTips::Select({}, {}, facts));
}

} // namespace
} // namespace Velk
