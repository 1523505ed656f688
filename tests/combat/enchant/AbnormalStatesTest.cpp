/*
 * Checks how status effects build up, act on a character and let go of it again. Build-up collects
 * in a meter per effect type; a state applied on a full meter sets restrictions, drains or
 * debuffs, and its end has to release them and reset the meter. Most tests share one fixture enemy
 * with 40 HP and 10 SP, start a state with Start, run time and read the flags back through
 * EnchantStatus. Hits, taps and steps are raised directly as events on the restriction module,
 * which shortens or ends the running state.
 */
#include "combat/enchant/AbnormalStates.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/bullets/BulletObject.h"
#include "combat/enchant/AttachmentBullet.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/CharacterStatusMembers.h"
#include "data/enemies/EnemyUnitModel.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(AbnormalMeter, BuildsUpThroughTheResistanceAndRaisesTheTriggerOnlyForEnemies) {
    AbnormalStatus enemy(true);
    AbnormalResistance resistance;
    resistance.Paralysis = 30;
    enemy.ChangeResistanceRate(resistance);
    AbnormalAccumulatedValue& meter = *enemy.GetAccumulatedValue(AdditionalEffectType::Paralysis);
    // A resistance of 30 takes 30 % off: 500 becomes 350. AddAccumulated below takes the reduced
    // value and adds it as it is, so two calls make 700.
    EXPECT_EQ(meter.CulcAccumulatedValue(500), 350);
    EXPECT_FALSE(meter.AddAccumulated(350));
    EXPECT_FALSE(meter.AddAccumulated(350));
    EXPECT_TRUE(meter.CheckActivate(350));
    EXPECT_EQ(meter.AccumulatedValue, 700) << "a check leaves the meter as it was";
    // 700 + 350 = 1050 passes the starting trigger of 1000, so this third call is the first to
    // report a full meter.
    EXPECT_TRUE(meter.AddAccumulated(350));
    std::vector<int> triggers;
    for (int i = 0; i < 3; ++i) {
        // Reset acts on a full meter only, so it is filled to its current trigger before each
        // round. The trigger then grows by half: 1000, 1500, 2250, 3375.
        meter.AccumulatedValue = meter.TriggerValue;
        meter.Reset();
        triggers.push_back(meter.TriggerValue);
    }
    EXPECT_EQ(triggers, (std::vector{1500, 2250, 3375}));
    meter.Reset();
    EXPECT_EQ(meter.TriggerValue, 3375) << "a meter that is not full is not reset";

    AbnormalStatus player(false);
    AbnormalAccumulatedValue& playerMeter = *player.GetAccumulatedValue(AdditionalEffectType::Poison);
    // Filled to its trigger, so that the unchanged 1000 comes from the status being a player's and
    // not from a meter that was not full.
    playerMeter.AccumulatedValue = 1000;
    playerMeter.Reset();
    EXPECT_EQ(playerMeter.TriggerValue, 1000);

    resistance.Paralysis = 100;
    enemy.ChangeResistanceRate(resistance);
    EXPECT_EQ(meter.CulcAccumulatedValue(500), 0);
    EXPECT_FALSE(enemy.GetAccumulatedValue(AdditionalEffectType::Sleep)) << "never looked up";
    EXPECT_EQ(AbnormalStatus::AdditionalEffectTypeToExtraStatusType(AdditionalEffectType::Freeze),
              ExtraStatusType::Freeze);
    EXPECT_EQ(AbnormalStatus::AdditionalEffectTypeToExtraStatusType(AdditionalEffectType::Sleep),
              ExtraStatusType::None);
}

// Hp and sp are the values a caller picks; the rest is fixed. Small ones bring out the rounding of
// percentage drains, such as 2 % of 40.
Ptr<CharacterStatus> Status(int hp, int sp) {
    return Make<CharacterStatus>(hp, sp, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

/// An enemy with its status effects; the meters are filled by hand, as a hit's build-up would.
struct AbnormalStates : testing::Test {
    // The EnemyParameter makes this character an enemy, which the tests rely on for the rising
    // triggers and the burn of 50.
    AbnormalStates() {
        enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
        enemy->InitFields();
        enemy->SetParameter(Status(40, 10), EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId":1})")),
                            nullptr);
    }

    Ptr<EnchantStatus> Enchant() const { return enemy->GetEnchantStatus(); }
    // Dereferences the lookup unchecked, so the type must be one that has a meter; Sleep, for
    // example, has none.
    AbnormalAccumulatedValue& MeterOf(AdditionalEffectType type) const {
        return *Enchant()->AbnormalStatus()->GetAccumulatedValue(type);
    }

    // Applies a state without a grantor and returns its module. With fill set, the meter first
    // gets its whole trigger value, so it is full whatever it held before; without it the state
    // starts on the meter as it stands. The type serves as the ID too, which keeps the states of
    // one test apart.
    Ptr<EnchantEffectModule> Start(AdditionalEffectType type, float seconds, bool fill = true) {
        if (fill)
            MeterOf(type).AddAccumulated(MeterOf(type).TriggerValue);
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = type;
        param->ID = static_cast<int32_t>(type);
        param->DurationTime = seconds;
        return Enchant()->Apply(param, nullptr);
    }

    Handle<Character> enemy;
};

TEST_F(AbnormalStates, AParalysisForbidsActionsUntilItEndsAndRaisesTheTrigger) {
    ASSERT_TRUE(Start(AdditionalEffectType::Paralysis, 2));
    EXPECT_FALSE(Enchant()->CanFlickSkill());
    EXPECT_FALSE(Enchant()->CanPartyChange());
    EXPECT_TRUE(Enchant()->Restriction()->IsActive());
    // The state lasts 2 s, so 2.5 s leaves time for its end to be processed. That end empties the
    // full meter and raises its trigger from 1000 to 1500.
    RunSeconds(2.5);
    EXPECT_TRUE(Enchant()->CanFlickSkill());
    EXPECT_FALSE(Enchant()->Restriction()->IsActive());
    EXPECT_EQ(MeterOf(AdditionalEffectType::Paralysis).TriggerValue, 1500);
    EXPECT_EQ(MeterOf(AdditionalEffectType::Paralysis).AccumulatedValue, 0);
}

TEST_F(AbnormalStates, ABehaviourChangeThatEmptiesTheMetersMidStateStillLetsItsEndReleaseItsFlags) {
    Start(AdditionalEffectType::Paralysis, 2);
    Start(AdditionalEffectType::Fear, 2);
    ASSERT_FALSE(Enchant()->CanFlickSkill());
    ASSERT_TRUE(Enchant()->IsStopSkillCoolTime());
    // The behaviour-change flinch of an enemy.
    Enchant()->ResetAllAccumulatedValue();
    RunSeconds(2.5);
    EXPECT_TRUE(Enchant()->CanFlickSkill()) << "the paralysis released what it counted";
    EXPECT_TRUE(Enchant()->CanPartyChange());
    EXPECT_TRUE(Enchant()->CanSpRecover()) << "and so did the fear";
    EXPECT_FALSE(Enchant()->IsStopSkillCoolTime());
    EXPECT_FALSE(Enchant()->Restriction()->IsActive());
    EXPECT_EQ(MeterOf(AdditionalEffectType::Paralysis).TriggerValue, 1000) << "an emptied meter's trigger stays";
}

TEST_F(AbnormalStates, AStateWithoutAFullMeterEndsAtOnceWithoutEffect) {
    ASSERT_TRUE(Start(AdditionalEffectType::Paralysis, 10, false));
    EXPECT_TRUE(Enchant()->CanFlickSkill());
    // The state asked for 10 s, so its absence after three frames shows that it ended by itself
    // and did not run out. The trigger stays at 1000 because the meter was not full.
    RunFrames(3);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Paralysis));
    EXPECT_EQ(MeterOf(AdditionalEffectType::Paralysis).TriggerValue, 1000);
}

TEST_F(AbnormalStates, PoisonTakesAtLeastOnePointEachIntervalAndFearOnSmallSpDrainsNothing) {
    // 2 % of 40 HP is 0.8: at least 1 each 2 s.
    Start(AdditionalEffectType::Poison, 10);
    Start(AdditionalEffectType::Fear, 10);
    // 4.5 s holds two poison intervals, at 2 s and 4 s, each taking the least loss of 1: 40 - 2 =
    // 38. Fear has no such minimum here, so 5 % of 10 SP, or 0.5, truncates to 0.
    RunSeconds(4.5);
    EXPECT_EQ(enemy->Status()->Hp(), 38);
    EXPECT_EQ(enemy->Status()->Sp(), 10) << "5 % of 10 SP truncates to nothing";
    EXPECT_FALSE(Enchant()->CanSpRecover());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(AbnormalStates, AnIncinerationBurnsAtEachIntervalAndLowersTheDefencesForItsTimeAndASecond) {
    enemy->Status()->SetHp(40);
    const Ptr<EnchantEffectModule> burn = Start(AdditionalEffectType::Incineration, 3);
    ASSERT_TRUE(burn);
    EXPECT_FLOAT_EQ(Enchant()->DefRate(), -0.15f);
    EXPECT_FLOAT_EQ(Enchant()->MagicDefRate(), -0.15f);
    EXPECT_FALSE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Adhesion));
    // Stays 0 if no defence debuff was attached, which fails the check below.
    int debuffSeconds = 0;
    for (const Ptr<EnchantEffectModule>& module : Enchant()->GetEnchant())
        if (module->EffectType() == AdditionalEffectType::DefenseDebuff)
            debuffSeconds = static_cast<int>(module->Param->DurationTime);
    EXPECT_EQ(debuffSeconds, 4) << "ceiling of 3 s left and one more";
    // Just past the first burn at 2 s. Its 50 points exceed the 40 HP left, and HP stops at 0
    // instead of going negative.
    RunSeconds(2.2);
    EXPECT_EQ(enemy->Status()->Hp(), 0) << "an enemy burns by 50 each 2 s";
    // Now 3.7 s in: the burn ended at 3 s, while a debuff of 4 s would still be running. A defence
    // rate of 0 therefore shows that the burn's end removed it.
    RunSeconds(1.5);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Incineration));
    EXPECT_FLOAT_EQ(Enchant()->DefRate(), 0) << "its debuffs go with it";
    EXPECT_TRUE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Adhesion));
}

TEST_F(AbnormalStates, EachAvoidingStepShortensABurnByHalfASecond) {
    Start(AdditionalEffectType::Incineration, 3);
    // A frame runs first, so the steps reach a burn that is already under way.
    RunFrames(1);
    for (int i = 0; i < 4; ++i)
        Enchant()->Restriction()->StepEvent();
    // Four steps of 0.5 s leave 1 s of the 3 s burn, which 1.2 s outlasts; without them it would
    // still have well over a second to go.
    RunSeconds(1.2);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Incineration)) << "3 s less 2 s of steps";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(AbnormalStates, AFrozenEnemyDrainsSpThawsOnlyAfterTheLockTimeAndTakesCriticalsMeanwhile) {
    // The paralysis comes first so that the freeze has one to remove. Both last 10 s, far beyond
    // the test, so neither can end by running out.
    Start(AdditionalEffectType::Paralysis, 10);
    const Ptr<EnchantEffectModule> freeze = Start(AdditionalEffectType::Freeze, 10);
    ASSERT_TRUE(freeze);
    RunFrames(2);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Paralysis)) << "a freeze takes the paralysis off";
    EXPECT_FALSE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Paralysis));
    RunSeconds(1.5);
    // This hit comes about 1.5 s into the freeze, inside the lock time. The second one, after some
    // 2.1 s, comes past it and thaws the enemy.
    Enchant()->Restriction()->HitDamageEvent();
    RunFrames(2);
    EXPECT_TRUE(Enchant()->IsEnchant(AdditionalEffectType::Freeze)) << "a hit within the lock time does not thaw";
    EXPECT_FALSE(Enchant()->IsForceCritical());
    RunSeconds(0.6);
    EXPECT_TRUE(Enchant()->IsForceCritical()) << "past the lock time every hit is critical";
    EXPECT_LT(enemy->Status()->Sp(), 10) << "1 SP a second, the least drain";
    Enchant()->Restriction()->HitDamageEvent();
    RunFrames(3);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Freeze));
    EXPECT_FALSE(Enchant()->IsForceCritical());
    EXPECT_TRUE(Enchant()->CanFlickSkill());
}

TEST_F(AbnormalStates, EachTapOfAFrozenCharacterCutsHalfASecond) {
    Start(AdditionalEffectType::Freeze, 3);
    RunFrames(1);
    for (int i = 0; i < 4; ++i)
        Enchant()->Restriction()->TapEvent();
    // Four taps cut 2 s from the 3 s, so the freeze is over after 1.2 s. The taps come a frame
    // after its start, so the lock time that holds off a hit does not hold them off.
    RunSeconds(1.2);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Freeze));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(AbnormalStates, OnlyADamagingHitOnAFrozenEnemyRaisesTheHitEvent) {
    Start(AdditionalEffectType::Freeze, 10);
    int raised = 0;
    // The event is listened to here, where the other tests raise it themselves, so the count shows
    // which hits OnDamage passes on.
    Enchant()->Restriction()->HitDamageEvent.Add([&] { ++raised; });
    const auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    hit->damageValue = Make<DamageValue>(30, false, AffinityType::None, false);
    Enchant()->Restriction()->OnDamage(*hit);
    // The same hit is sent again with no damage, then with 30 damage flagged as shrink only.
    // Neither may raise the event, so the count stays at the 1 of the first hit.
    hit->damageValue = Make<DamageValue>(0, false, AffinityType::None, false);
    Enchant()->Restriction()->OnDamage(*hit);
    hit->damageValue = Make<DamageValue>(30, false, AffinityType::None, false);
    hit->damageValue->SetShrinkOnlyFlag();
    Enchant()->Restriction()->OnDamage(*hit);
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(AbnormalStates, AStuckCharacterCannotActAndTwoTapsWithinTheIntervalShortenItOnce) {
    Start(AdditionalEffectType::Adhesion, 2);
    RunFrames(1);
    EXPECT_FALSE(Enchant()->CanFlickSkill());
    EXPECT_FALSE(Enchant()->CanPartyChange());
    EXPECT_FALSE(Enchant()->CanExSkill());
    // Adhesion is the one state on this enemy, so the front module is the one whose time the taps
    // change.
    const float before = Enchant()->GetEnchant().front()->RemainingTime();
    Enchant()->Restriction()->AttackTapEvent();
    Enchant()->Restriction()->AttackTapEvent();
    const float after = Enchant()->GetEnchant().front()->RemainingTime();
    EXPECT_NEAR(before - after, 0.5f, 1e-4f) << "the second tap came within 0.33 s";
    // 0.4 s is longer than the 0.33 s interval, so the next tap counts again.
    RunSeconds(0.4);
    Enchant()->Restriction()->AttackTapEvent();
    // The two counted taps bring 2 s down to 1 s, and 1.2 s have passed by the end of this wait.
    // Had the last tap been ignored, 1.5 s would apply and the state would still be on.
    RunSeconds(0.8);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Adhesion)) << "2 s less two taps";
    RunFrames(1);
    EXPECT_TRUE(Enchant()->CanFlickSkill()) << "its flags are released";
    EXPECT_TRUE(Enchant()->CanPartyChange());
}

TEST_F(AbnormalStates, ANodeSettingChangeOnACharacterWithoutThatModuleEndsAtOnce) {
    const auto param = Make<EnchantEffectParameter>();
    param->EffectType = AdditionalEffectType::NodeSettingChange;
    param->DurationTime = 5;
    param->OtherValue1 = 2;
    // Apply still hands back a module; the effect ends in the following frames, long before its 5
    // s.
    ASSERT_TRUE(Enchant()->Apply(param, nullptr));
    RunFrames(2);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::NodeSettingChange));
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(AbnormalStates, AnAttachmentBulletWithoutAGrantorEndsAndOneWithoutADecorationRunsItsTime) {
    const auto param = Make<EnchantEffectParameter>();
    param->EffectType = AdditionalEffectType::AttachmentBullet;
    param->DurationTime = 1;
    ASSERT_TRUE(Enchant()->Apply(param, nullptr));
    RunFrames(2);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::AttachmentBullet)) << "no grantor";

    const auto delayed = Make<EnchantEffectParameter>();
    delayed->EffectType = AdditionalEffectType::AttachmentBullet;
    delayed->DurationTime = 1;
    delayed->OtherValue1 = 300;
    // The enemy serves as its own grantor, which takes away the reason that ended the first
    // effect. The cast gives null for another module type, and the ASSERT below stops the test
    // then.
    const auto module = Enchant()->Apply(delayed, enemy).As<AttachmentBullet>();
    ASSERT_TRUE(module);
    RunSeconds(0.25);
    EXPECT_FALSE(module->IsShoot()) << "300 ms of delay";
    // 0.35 s in total, past the 300 ms delay. The module counts as having shot although no bullet
    // exists, so a missing bullet does not keep it waiting.
    RunSeconds(0.1);
    EXPECT_TRUE(module->IsShoot());
    EXPECT_FALSE(module->Bullet()) << "nothing to fire";
    EXPECT_TRUE(Enchant()->IsEnchant(AdditionalEffectType::AttachmentBullet)) << "it runs out its time";
    // Brings the total to 1.05 s, just past the duration of 1 s.
    RunSeconds(0.7);
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::AttachmentBullet));
}

} // namespace
} // namespace Velk
