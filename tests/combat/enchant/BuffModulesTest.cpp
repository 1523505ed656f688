/*
 * Grants buffs and debuffs to a bare character and checks the rates its EnchantStatus then
 * reports. Values go in as whole percents and rates come out as fractions, with sums limited when
 * they are read. The tests cover adding up, ending an effect early and running out with time, for
 * which they advance frames themselves.
 */
#include "actors/character/Character.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Type = AdditionalEffectType;

struct BuffModules : testing::Test {
    BuffModules() {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, nullptr, nullptr);
    }

    Ptr<EnchantStatus> Enchant() const { return character->GetEnchantStatus(); }

    // No grantor is passed and callers give each effect its own id, so two attack buffs add up
    // instead of one waiting for the other. The default of 60 seconds outlasts the frames run by
    // tests that set no duration.
    Ptr<EnchantEffectModule> Grant(Type type, int value, int32_t id, int bonus = 0, float duration = 60) const {
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = type;
        param->ID = id;
        param->RawValue = value;
        param->AdaptiveBonus = bonus;
        param->DurationTime = duration;
        return Enchant()->Apply(param, nullptr);
    }

    Handle<Character> character;
};

TEST_F(BuffModules, RatesSumAndClampAndEachEndTakesBackExactlyItsShare) {
    const Ptr<EnchantEffectModule> first = Grant(Type::AttackBuff, 300, 1);
    Grant(Type::AttackBuff, 300, 2);
    // 300 + 300 = 600 is read as 500, but the sum itself stays at 600: taking 300 back leaves 300,
    // whereas subtracting from the clamped value would leave 200.
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 5.0f) << "clamped at 500";
    Enchant()->RemoveEnchant(first);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 3.0f);
}

TEST_F(BuffModules, WhatEachKindChanges) {
    Grant(Type::AttackDebuff, 80, 1);
    Grant(Type::DefenseDebuff, 100, 2);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), -0.8f);
    EXPECT_FLOAT_EQ(Enchant()->DefRate(), -0.9f) << "clamped at -90";
    Grant(Type::MagicAtkBuff, 20, 3);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), -0.6f) << "a magic attack buff raises the attack too";
    // Both rates are at -80 + 20 = -60, so the plain attack debuff counts toward magic attack as
    // well.
    EXPECT_FLOAT_EQ(Enchant()->MagicAtkRate(), -0.6f);
    Grant(Type::AllElmDebuff, 30, 4);
    for (const ElementalType element : {ElementalType::Fire, ElementalType::Water, ElementalType::Thunder,
                                        ElementalType::Wind, ElementalType::Light, ElementalType::Dark})
        EXPECT_FLOAT_EQ(Enchant()->ElemRate(element), -0.3f);
    Grant(Type::FireBuff, 20, 5, 10);
    EXPECT_FLOAT_EQ(Enchant()->ElemRate(ElementalType::Fire), 0.0f) << "20 and its bonus of 10 against -30";
    Grant(Type::MoveSpdDebuff, 40, 6);
    EXPECT_FLOAT_EQ(Enchant()->MovSpdRate(), -0.4f);
    Grant(Type::HateCtrlBuff, 25, 7);
    EXPECT_EQ(Enchant()->HateValue(), 25);
}

TEST_F(BuffModules, TwoOverlappingInvincibilitiesEndWithTheFirst) {
    const Ptr<EnchantEffectModule> first = Grant(Type::Invincible, 0, 1);
    Grant(Type::Invincible, 0, 2);
    EXPECT_TRUE(Enchant()->IsInvincible());
    Enchant()->RemoveEnchant(first);
    RunFrames(1);
    // The second grant still has most of its 60 seconds left, yet the state is off: invincibility
    // is a single state here, not a count of its sources.
    EXPECT_FALSE(Enchant()->IsInvincible());
}

// The character's frame leaves its status effects alone while they hold nothing: an effect granted after they ran
// empty still runs out on time.
TEST_F(BuffModules, EffectsGrantedAfterTheListsRanEmptyStillRunOut) {
    RunSeconds(1);
    Grant(Type::AttackBuff, 100, 1, 0, 0.5f);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 1.0f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 1.0f) << "not yet over";
    // 0.4 + 0.2 seconds passes the half-second duration, while the check before it fell short of
    // it.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 0.0f) << "over after half a second";
    EXPECT_TRUE(Enchant()->GetEnchant().empty());
    RunSeconds(2);
    Grant(Type::DefenseBuff, 50, 2, 0, 0.5f);
    EXPECT_FLOAT_EQ(Enchant()->DefRate(), 0.5f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Enchant()->DefRate(), 0.0f) << "the second one runs out as well";
    EXPECT_TRUE(Enchant()->GetEnchant().empty());
}

} // namespace
} // namespace Velk
