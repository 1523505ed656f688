/*
 * Feeds the damage calculator hand-made attackers, regions and skills with scripted random draws
 * and compares the results to the whole number. Attack values come from the attacker, defences and
 * element values from the region, while the defender's own element decides the reported affinity.
 * The random source is shared, so a test sets its script before it calculates. Draws are taken in
 * a fixed order, the critical lottery before the spread, and their count is checked too, since one
 * draw more would shift those after it.
 */
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageCalculator.h"
#include "combat/status/BattleStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/random/Random.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

// Multipliers of 1 reduce the formula to attack, defence and elements. Its own element stays None
// in these tests, so the affinities in the table follow the skill's element.
struct Attacker final : Object, IBattleStatus {
    int atk = 200;
    int matk = 100;
    ElementalType element = ElementalType::None;
    std::map<ElementalType, float> elements;
    // The default chance of 5 % still applies with 0 here, so a draw of 0 is critical.
    int criticalProbability = 0;
    float criticalDamage = 1;
    bool constant = false;

    int Atk() const override { return atk; }
    int MagicAtk() const override { return matk; }
    ElementalType Element() const override { return element; }
    float TotalDamageMultiplier() const override { return 1; }
    int CriticalProbability() const override { return criticalProbability; }
    float CriticalDamageMultiplier() const override { return criticalDamage; }
    float BreakAtkRate() const override { return 1; }
    // An element missing from the map counts as 0. The lookup uses find because operator[] would
    // insert an entry and does not compile in a const method.
    float GetMainElementValue(ElementalType type) const override {
        const auto found = elements.find(type);
        return found == elements.end() ? 0.0f : found->second;
    }
    IRegionBattleStatus* GetRegion(const Handle<Collider>&) override { return nullptr; }
    bool IsConstantStatus() const override { return constant; }
};

// The physical defence is the lower one by default, so a physical attack has the advantage unless
// a case swaps the two.
struct Region final : IRegionBattleStatus {
    int def = 200;
    int mdef = 300;
    std::map<ElementalType, float> elements;

    int Def() const override { return def; }
    int MagicDef() const override { return mdef; }
    float GetElementValue(ElementalType type) const override {
        const auto found = elements.find(type);
        return found == elements.end() ? 0.0f : found->second;
    }
};

// The element goes into the record as its enum number. A power of 100 counts as a factor of 1:
// without an element the table expects 41, the same as a hit that has no skill.
Ptr<ISkillModel> Skill(ElementalType element) {
    return Record<PlayerSkillModel>(R"({"PlayerSkillId":1,"Statuses":[{"PlayerSkillId":1,"Rank":1,
        "MinAttackPower":100,"ElementalType1":)" +
                                    std::to_string(static_cast<int>(element)) + R"(,"MinElementalPower1":100}]})");
}

// The skill may be null; the hit is then calculated without elements.
Ptr<AttackData> Attack(Ptr<ISkillModel> skill, AttackType type = AttackType::PhysicalAttack) {
    auto action = Make<AttackActionModel>();
    action->AttackPower = 100;
    action->ElementalPower = 100;
    auto data =
        Make<AttackData>(action, DamageReactionType::Damage, 0.0f, 0, HitType::None, nullptr, nullptr, nullptr, type);
    data->SetSkill(std::move(skill));
    return data;
}

// Apart from the hit points and the element every value is 0, so the defences of 200 and 300 in
// the results can come from the region alone.
Ptr<CharacterStatus> Defender(ElementalType element) {
    return Make<CharacterStatus>(1000, 0, 0, 0, element, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

/// Scripts the shared random source: each draw takes the next fraction, and the count is kept.
struct ScriptedDraws {
    // The source keeps this object's address, so the object has to stay in place and outlive the
    // draws.
    explicit ScriptedDraws(std::vector<double> fractions) : m_Fractions(std::move(fractions)) {
        // The last fraction repeats once the script has run out, while the count goes on: with two
        // fractions the third draw uses index min(2, 1) = 1 and Count() then gives 3. With an
        // empty script at() throws on the first draw.
        Random::SetSource([this] { return m_Fractions.at(std::min(m_Count++, m_Fractions.size() - 1)); });
    }
    size_t Count() const { return m_Count; }

private:
    std::vector<double> m_Fractions;
    size_t m_Count = 0;
};

// Lottery fractions: 0 draws 0 (critical under the default 5 %), 0.99 draws 99. Spread fraction 40/60 gives +10, so a
// spread of 1.01 keeps the products clear of whole numbers.
constexpr double CRITICAL = 0.0;
constexpr double NOT_CRITICAL = 0.99;
// The small addition keeps the fraction off the border between two spread steps, where rounding
// could pick the lower one.
constexpr double SPREAD_PLUS_10 = 40.0 / 60.0 + 1e-9;

// An element damage d becomes the multiplier 2.5 − 9 / (d + 5), so 5 gives 1.6 and 0 gives 0.7.
// The raw value is base × multiplier × 1.01, rounded up: 40 × 1.6 × 1.01 = 64.64 becomes 65, and
// 40 × 0.7 × 1.01 = 28.28 becomes 29.
TEST(DamageFormula, TableOfHits) {
    struct Case {
        const char* name;
        ElementalType skillElement;
        std::map<ElementalType, float> attackerElements;
        std::map<ElementalType, float> regionElements;
        // Changes the affinity and not the number: Fire against a Water defender is reported as
        // Bad, yet keeps the 65 that the Wind region gives.
        ElementalType defenderElement;
        // The attacks are physical, so def enters the base: with 300 it is 32 × 1.6 × 1.01 = 51.7,
        // which becomes 52.
        int def, mdef;
        double lottery;
        int raw;
        // A critical hit counts one and a half times here: 64 × 1.5 × 1.01 = 96.96 becomes 97.
        bool critical;
        AffinityType affinity;
        // True where the physical attack meets the lower of the two defences, as with 200 against
        // 300.
        bool advantage;
    };
    using E = ElementalType;
    // Base: 200² / ((200 + 200) × 2.5) = 40; a defence of 300 gives 32.
    // Fire on a Wind region of 100: resistance 100 × 0.25 × 0.4 = 10, element damage 50 / 10 = 5, multiplier
    // 2.5 − 9 / 10 = 1.6.
    const Case cases[] = {
        {"fire, not critical",
         E::Fire,
         {{E::Fire, 100}},
         {{E::Wind, 100}},
         E::Wind,
         200,
         300,
         NOT_CRITICAL,
         65,
         false,
         AffinityType::Good,
         true},
        {"fire, critical",
         E::Fire,
         {{E::Fire, 100}},
         {{E::Wind, 100}},
         E::Wind,
         200,
         300,
         CRITICAL,
         97,
         true,
         AffinityType::Good,
         true},
        {"physical on the higher defence",
         E::Fire,
         {{E::Fire, 100}},
         {{E::Wind, 100}},
         E::Wind,
         300,
         200,
         NOT_CRITICAL,
         52,
         false,
         AffinityType::Good,
         false},
        {"fire against a water defender",
         E::Fire,
         {{E::Fire, 100}},
         {{E::Wind, 100}},
         E::Water,
         200,
         300,
         NOT_CRITICAL,
         65,
         false,
         AffinityType::Bad,
         true},
        // Light on Dark meets the low factor 0.25 (multiplier 1.6) although the reported affinity is Bad.
        {"light on dark",
         E::Light,
         {{E::Light, 100}},
         {{E::Dark, 100}},
         E::Dark,
         200,
         300,
         NOT_CRITICAL,
         65,
         false,
         AffinityType::Bad,
         true},
        // Light on Light meets 2.1: resistance 84, damage 50 / 84, multiplier 2.5 − 9 / 5.595 = 0.891.
        {"light on light",
         E::Light,
         {{E::Light, 100}},
         {{E::Light, 100}},
         E::Light,
         200,
         300,
         NOT_CRITICAL,
         37,
         false,
         AffinityType::Good,
         true},
        // Dark is not summed: no element damage, multiplier 0.7.
        {"dark alone",
         E::Dark,
         {{E::Dark, 100}},
         {{E::Fire, 100}},
         E::Fire,
         200,
         300,
         NOT_CRITICAL,
         29,
         false,
         AffinityType::None,
         true},
        {"region without element values",
         E::Fire,
         {{E::Fire, 100}},
         {},
         E::None,
         200,
         300,
         NOT_CRITICAL,
         45,
         false,
         AffinityType::None,
         true},
        {"no element on a region with values",
         E::None,
         {{E::Fire, 100}},
         {{E::Fire, 100}},
         E::Fire,
         200,
         300,
         NOT_CRITICAL,
         41,
         false,
         AffinityType::None,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lottery takes the first fraction and the spread the second. A hit on an enemy uses
        // both, critical or not.
        ScriptedDraws draws({c.lottery, SPREAD_PLUS_10});
        Attacker attacker;
        attacker.elements = c.attackerElements;
        Region region;
        region.def = c.def;
        region.mdef = c.mdef;
        region.elements = c.regionElements;
        const Ptr<DamageValue> value = DamageCalculator::Instance().CalculateAttackToCharacter(
            attacker, *Defender(c.defenderElement), &region, false, false, *Attack(Skill(c.skillElement)), true);
        EXPECT_EQ(value->GetRawValue(), c.raw);
        EXPECT_EQ(value->IsCritical(), c.critical);
        EXPECT_EQ(value->AffinityType, c.affinity);
        EXPECT_EQ(value->IsAttackAdvantage, c.advantage);
        EXPECT_EQ(draws.Count(), 2u);
    }
}

// An estimate leaves the shared random sequence untouched. A hit on the player takes one draw and
// is not critical even at a probability of 1000. A frozen enemy takes a critical hit with one
// draw, where the other enemies need two.
TEST(DamageFormula, DrawsOnlyWhatTheTargetNeeds) {
    struct Case {
        const char* name;
        bool constant, toEnemy, breaking, frozen;
        size_t draws;
        bool critical;
    };
    const Case cases[] = {
        {"an estimate", true, true, false, false, 0, false},
        {"a hit on the player", false, false, false, false, 1, false},
        {"a hit on a frozen enemy", false, true, false, true, 1, true},
        {"a hit on an enemy", false, true, false, false, 2, true},
        {"a hit on a breaking enemy", false, true, true, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws draws({NOT_CRITICAL, SPREAD_PLUS_10});
        Attacker attacker;
        attacker.constant = c.constant;
        // High enough for a lottery draw of 99 to win, so a result that is not critical means that
        // no critical was possible.
        attacker.criticalProbability = 1000;
        Region region;
        const Ptr<DamageValue> value = DamageCalculator::Instance().CalculateAttackToCharacter(
            attacker, *Defender(ElementalType::None), &region, c.breaking, c.frozen,
            *Attack(Skill(ElementalType::None)), c.toEnemy);
        EXPECT_EQ(draws.Count(), c.draws);
        EXPECT_EQ(value->IsCritical(), c.critical);
    }
}

TEST(DamageFormula, ValueRateAndMissingSkill) {
    ScriptedDraws draws({NOT_CRITICAL, SPREAD_PLUS_10});
    Attacker attacker;
    Region region;
    const Ptr<AttackData> silent = Attack(Skill(ElementalType::Fire));
    // A rate of 0 takes the hit down to 0; no minimum damage is added.
    silent->SetAttackValueRate(0);
    EXPECT_EQ(
        DamageCalculator::Instance()
            .CalculateAttackToCharacter(attacker, *Defender(ElementalType::None), &region, false, false, *silent, true)
            ->GetRawValue(),
        0);

    // The warning has to be announced before the calculation that gives it.
    Testing::ExpectWarning("スキル情報がないので属性計算を行いませんでした");
    const Ptr<AttackData> skillless = Attack(nullptr);
    const Ptr<DamageValue> value = DamageCalculator::Instance().CalculateAttackToCharacter(
        attacker, *Defender(ElementalType::None), &region, false, false, *skillless, true);
    // A skill factor of 1 and an element multiplier of 1: 40 × 1.01 rounded up.
    EXPECT_EQ(value->GetRawValue(), 41);
    EXPECT_TRUE(value->IsAttackAdvantage);
}

TEST(DamageFormula, AffinityIsACycleAndAPair) {
    using E = ElementalType;
    using A = AffinityType;
    // Read from the first element's side, so Fire on Wind is Good and Wind on Fire is Bad. Light
    // and Dark are a group of their own, where like on like is Good and the opposite is Bad. Fire
    // on Light crosses the groups and has no affinity.
    const std::tuple<E, E, A> cases[] = {
        {E::Fire, E::Wind, A::Good}, {E::Wind, E::Fire, A::Bad},    {E::Water, E::Fire, A::Good},
        {E::Fire, E::Water, A::Bad}, {E::Light, E::Light, A::Good}, {E::Light, E::Dark, A::Bad},
        {E::Dark, E::Light, A::Bad}, {E::Dark, E::Dark, A::Good},   {E::Fire, E::Light, A::None},
        {E::None, E::Fire, A::None},
    };
    for (const auto& [my, other, expected] : cases)
        EXPECT_EQ(AttributeTypeExtension::CheckAffinity(my, other), expected) << EnumName(my) << " " << EnumName(other);
}

} // namespace
} // namespace Velk
