/*
 * Drives a GrantEnchant module attached to a target and checks what additional effects do to that
 * target. Effects reach the module in two ways: Hit wraps them in an attack and calls the damage
 * hooks, while Apply hands one over directly together with its grantor. The outcome is read back
 * from the target's EnchantStatus, its meters or its HP, except for the sustainable heal, which
 * ends up on the grantor. Each test gets a new fixture, so meters and running effects do not carry
 * over.
 */
#include "combat/enchant/GrantEnchant.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/CharacterStatusMembers.h"
#include "combat/status/Heal.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Type = AdditionalEffectType;

// The HP given here is also the base a rate heal takes its percentage from, and the element None
// is what the heal test relies on for its bonus.
Ptr<CharacterStatus> Status(int hp) {
    return Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

// The id follows from the type, so two effects of one type share an id and different types do not.
// For a DurationShrink, the value carries the type to shorten and the duration the seconds to take
// off.
Ptr<AdditionalEffectModel> Effect(Type type, int value, int duration = 10, int bonus = 0) {
    auto effect = Make<AdditionalEffectModel>();
    effect->AdditionalEffectId = 100 + static_cast<int>(type);
    effect->Type = type;
    effect->Value = value;
    effect->Duration = duration;
    effect->AdaptiveBonus = bonus;
    return effect;
}

/// An attacker and an enemy with its grant module; a hit runs the three hooks as the damage chain would.
struct Granting : testing::Test {
    Granting() {
        attacker = Make("Attacker", Velk::Make<PlayerParameter>());
        target = Make("Target", EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId":1})")));
        grant = Velk::Make<GrantEnchant>();
        target->AttachModule(grant);
    }

    // Within the fixture this name hides the free Velk::Make, which is why the pointer factory is
    // called with its namespace in these members.
    Handle<Character> Make(const char* name, const Ptr<CharacterParameter>& parameter) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Status(1000), parameter, nullptr);
        return character;
    }

    // Carries the effects in the attack's action and sends one complete hit through the module
    // alone, without a collision or the rest of the damage chain. Keep the order of the three
    // calls, since they stand for successive stages of the same hit.
    Ptr<HitProcessInfo> Hit(std::vector<Ptr<AdditionalEffectModel>> effects) const {
        auto action = Velk::Make<AttackActionModel>();
        action->SetAdditionalEffectModels(std::move(effects));
        const auto attack = Velk::Make<AttackData>(action, DamageReactionType::Damage, 0.0f, 1, HitType::None, nullptr,
                                                   nullptr, nullptr, AttackType::PhysicalAttack);
        auto hit = Velk::Make<HitProcessInfo>(Velk::Make<AttackInfo>(attack));
        hit->fromCharacter = attacker;
        hit->toCharacter = target;
        hit->damageValue = Velk::Make<DamageValue>(10, false, AffinityType::None, false);
        grant->PreCalculate(*hit, *hit->damageValue);
        grant->OnPreDamage(*hit);
        grant->OnDamage(*hit);
        return hit;
    }

    // Gives the live meter rather than a copy, so a test can also write to it, as the poison test
    // does. The lookup is dereferenced unchecked: pass a type that has a meter.
    AbnormalAccumulatedValue& MeterOf(Type type) const {
        return *target->GetEnchantStatus()->AbnormalStatus()->GetAccumulatedValue(type);
    }

    Handle<Character> attacker;
    Handle<Character> target;
    Ptr<GrantEnchant> grant;
};

TEST_F(Granting, HitsBuildUpThroughTheResistanceAndTheStateStartsOnceTheMeterFills) {
    AbnormalResistance resistance;
    // A resistance of 30 lets 70% through, so 500 becomes 350 a hit: two hits leave 700, short of
    // the trigger, and the third brings 1050, enough to start the state.
    resistance.Paralysis = 30;
    target->GetEnchantStatus()->AbnormalStatus()->ChangeResistanceRate(resistance);
    Hit({Effect(Type::Paralysis, 500)});
    Hit({Effect(Type::Paralysis, 500)});
    EXPECT_EQ(MeterOf(Type::Paralysis).AccumulatedValue, 700);
    EXPECT_TRUE(target->GetEnchantStatus()->CanFlickSkill());
    Hit({Effect(Type::Paralysis, 500)});
    EXPECT_TRUE(target->GetEnchantStatus()->IsEnchant(Type::Paralysis));
    EXPECT_FALSE(target->GetEnchantStatus()->CanFlickSkill());
    Hit({Effect(Type::Paralysis, 500)});
    EXPECT_EQ(target->GetEnchantStatus()->GetEnchant().size(), 1u) << "a running state is not applied again";
}

TEST_F(Granting, AGuardedHitBuildsNothingUpButItsDebuffStillApplies) {
    grant->SetGuard(true);
    // The guard drops the whole poison build-up, while the debuff of 20 passes as a rate of -20 /
    // 100 = -0.2.
    Hit({Effect(Type::Poison, 2000), Effect(Type::DefenseDebuff, 20)});
    EXPECT_EQ(MeterOf(Type::Poison).AccumulatedValue, 0);
    EXPECT_FLOAT_EQ(target->GetEnchantStatus()->DefRate(), -0.2f);
}

TEST_F(Granting, APoisonTierBuildsUpByTheLeastOverItselfAndTheStrongerTiers) {
    AbnormalResistance resistance;
    // Its own resistance of 50 would let 200 of the 400 through, but the deadly tier's 100 leaves
    // 0, and the lowest amount counts.
    resistance.Posion = 50;
    resistance.DeadlyPoison = 100;
    target->GetEnchantStatus()->AbnormalStatus()->ChangeResistanceRate(resistance);
    Hit({Effect(Type::Poison, 400)});
    EXPECT_EQ(MeterOf(Type::Poison).AccumulatedValue, 0) << "the deadly tier resists fully";

    resistance.DeadlyPoison = 0;
    resistance.HighPoison = 40;
    target->GetEnchantStatus()->AbnormalStatus()->ChangeResistanceRate(resistance);
    // A stronger meter that is already full does not keep the high tier from building up. Poison's
    // own resistance is still 50 and would give 250; the expected 300 shows that a weaker tier is
    // left out of the minimum.
    MeterOf(Type::DeadlyPoison).AccumulatedValue = MeterOf(Type::DeadlyPoison).TriggerValue;
    Hit({Effect(Type::HighPoison, 500)});
    EXPECT_EQ(MeterOf(Type::HighPoison).AccumulatedValue, 300) << "min(500 deadly, 300 high)";
}

TEST_F(Granting, HealsAddTheBonusOfASharedElementAndNothingComesWithoutAGrantor) {
    target->Status()->SetHp(500);
    grant->Apply(Effect(Type::Heal, 100, 0, 20), nullptr, attacker);
    RunFrames(1);
    EXPECT_EQ(target->Status()->Hp(), 620) << "both of no element";
    // The 10 is a percentage of the maximum of 1000, not of the current 620, so 100 HP are added
    // instead of 62.
    grant->Apply(Effect(Type::RateHeal, 10), nullptr, attacker);
    RunFrames(1);
    EXPECT_EQ(target->Status()->Hp(), 720);
    grant->Apply(Effect(Type::AttackBuff, 30), nullptr, nullptr);
    EXPECT_FLOAT_EQ(target->GetEnchantStatus()->AtkRate(), 0);
    grant->Disable();
    grant->Apply(Effect(Type::AttackBuff, 30), nullptr, attacker);
    EXPECT_FLOAT_EQ(target->GetEnchantStatus()->AtkRate(), 0);
}

TEST_F(Granting, ADurationShrinkBringsTheEndOfEffectsOfItsTypeNearerUnlessTheirClockIsStopped) {
    grant->Apply(Effect(Type::AttackDebuff, 10, 10), nullptr, attacker);
    grant->Apply(Effect(Type::DefenseDebuff, 10, 10), nullptr, attacker);
    const auto& effects = target->GetEnchantStatus()->GetEnchant();
    ASSERT_EQ(effects.size(), 2U);
    // Aimed at the attack debuff only: its 10 seconds less 4 leave 6.
    const auto shrink = Effect(Type::DurationShrink, static_cast<int>(Type::AttackDebuff), 4);
    grant->Apply(shrink, nullptr, attacker);
    RunFrames(1);
    EXPECT_NEAR(effects[0]->RemainingTime(), 6, 0.1f);
    EXPECT_NEAR(effects[1]->RemainingTime(), 10, 0.1f) << "another type";

    // With its clock stopped, neither the passing frame nor the shrink changes the remaining time,
    // so it can be compared with the value read before.
    effects[0]->Param->SetStopTotalElapsedTimeProceed(true);
    const float stopped = effects[0]->RemainingTime();
    grant->Apply(shrink, nullptr, attacker);
    RunFrames(1);
    EXPECT_FLOAT_EQ(effects[0]->RemainingTime(), stopped);
}

TEST_F(Granting, ASustainableHealStartsTheGrantorsOneAreaHeal) {
    grant->Apply(Effect(Type::SustainableHeal, 50, 5), nullptr, attacker);
    RunFrames(1);
    // Looked up on the attacker, although the effect was applied through the target's module.
    const Ptr<PeriodicHeal> heal = attacker->GetModule<PeriodicHeal>();
    ASSERT_TRUE(heal) << "attached to the grantor on first use";
    EXPECT_TRUE(heal->IsActive());
    grant->Apply(Effect(Type::SustainableHeal, 50, 5), nullptr, attacker);
    RunFrames(1);
    EXPECT_EQ(attacker->GetModule<PeriodicHeal>(), heal) << "one module";
}

TEST_F(Granting, OfEqualEffectsTheStrongestRunsAndTheOthersWaitAsideWithTheirOwnClocks) {
    const auto Buff = [](int value, int duration) {
        auto effect = Effect(Type::AttackBuff, value, duration);
        // One fixed id makes these buffs count as the same effect, so they compete for one place
        // instead of adding up.
        effect->AdditionalEffectId = 500;
        return effect;
    };
    const Ptr<EnchantStatus> enchant = target->GetEnchantStatus();
    // In seconds from here: the 10 starts at 0, the 30 runs from 2 to 7, and the 20 waits from 2
    // and would end at 22.
    grant->Apply(Buff(10, 20), nullptr, attacker);
    RunSeconds(2);
    grant->Apply(Buff(30, 5), nullptr, attacker);
    EXPECT_EQ(enchant->GetEnchant().size(), 1U);
    EXPECT_NEAR(enchant->AtkRate(), 0.3f, 1e-4f) << "the stronger takes over";
    grant->Apply(Buff(20, 20), nullptr, attacker);
    EXPECT_NEAR(enchant->AtkRate(), 0.3f, 1e-4f) << "the weaker waits";

    // This reaches 7.5, just past the end of the 30. The 20 has used 5.5 of its 20 seconds while
    // waiting, which leaves 14.5.
    RunSeconds(5.5);
    ASSERT_EQ(enchant->GetEnchant().size(), 1U);
    EXPECT_NEAR(enchant->AtkRate(), 0.2f, 1e-4f) << "the strongest of those waiting follows";
    EXPECT_NEAR(enchant->GetEnchant().front()->RemainingTime(), 14.5f, 0.2f) << "its clock ran while it waited";

    RunSeconds(15);
    EXPECT_EQ(enchant->GetEnchant().size(), 0U) << "the first, set aside at 2 s with its full 20 s, ran out with it";
    EXPECT_FLOAT_EQ(enchant->AtkRate(), 0);
}

} // namespace
} // namespace Velk
