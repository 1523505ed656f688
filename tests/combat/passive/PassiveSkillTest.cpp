/*
 * Drives passive skills from one PassiveSkill up to the PassiveSkillModule, with their records
 * written as short JSON. The skill cases put a Character on a scene object, build the skill for it
 * and read the outcome from IsEnable, from HP or SP, or from the state of single details. Skills
 * that wait for a hit are stepped through PreDamageCalclate and then PostDamageCalclate, because a
 * detail limited to one kind of attack is on only between the two. The value set and column cases
 * add details directly, so their sums can be followed by hand. The last test applies an enchant
 * effect and lets frames run.
 */
#include "combat/passive/PassiveSkill.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/passive/AbilityValueSet.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/passive/PassiveSkillStatusSets.h"
#include "combat/passive/PassiveSkillTriggers.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A player character of that HP, out of 1000.
Handle<Character> Player(int hp, int hpMax = 1000) {
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    player->InitFields();
    // The first argument is the HP maximum that rate triggers and percentage heals are measured
    // against. It has to be given before Status() is used on the last line.
    player->SetParameter(Make<CharacterStatus>(hpMax, 100, 120, 10, ElementalType::None, 80, 10, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         Make<PlayerParameter>(), nullptr);
    player->Status()->SetHp(hp);
    return player;
}

// Both arguments are pasted into the record as they are, so each must be a complete JSON array.
// Left at its default, the trigger list is empty and the skill is unconditional. The fixed id 7 is
// what the split test looks for in its pieces.
Ptr<PassiveSkillModel> Skill(std::string_view details, std::string_view triggers = "[]") {
    return Record<PassiveSkillModel>(std::string(R"({"PassiveSkillId":7,"Details":)") + std::string(details) +
                                     R"(,"Triggers":)" + std::string(triggers) + "}");
}

// Reads the first value of the first detail only, so it suits skills with a single attack detail.
// Disabled skills add 0, and an enabled one must have a detail with a value.
int EnabledAttack(const std::vector<Ptr<PassiveSkill>>& skills) {
    int sum = 0;
    for (const Ptr<PassiveSkill>& skill : skills)
        if (skill->IsEnable)
            sum += skill->Details.front()->Model->Values[0];
    return sum;
}

TEST(PassiveSkillTest, ARemainingHpRateSkillSplitsIntoTenSilentPiecesThatGrowAsHpFalls) {
    const Handle<Character> player = Player(350);
    std::vector<Ptr<PassiveSkill>> skills;
    PassiveSkill::AddPassiveSkill(
        skills, player, nullptr, PassiveSkillTargetType::Self,
        Skill(R"([{"Type":1,"TargetType":1,"Values":[100]}])", R"([{"Type":1015,"Values":[]}])"),
        PassiveSkillOwnerType::Weapon);
    // An ASSERT, since the sums below mean nothing unless the value of 100 was split into ten
    // pieces of 10.
    ASSERT_EQ(skills.size(), 10u);
    for (const Ptr<PassiveSkill>& piece : skills) {
        EXPECT_TRUE(piece->IsSilent);
        EXPECT_EQ(piece->Details.front()->Model->Values[0], 10) << "a tenth of the whole";
        EXPECT_EQ(piece->Model->PassiveSkillId, 7) << "the unsplit record";
    }
    // Each piece covers a tenth of the maximum and is on while HP is at or below its step of 100,
    // 200 and so on up to 1000. At 350 the steps 400 to 1000 hold, seven pieces or 70; 400 still
    // meets its own step, while 401 loses it and gives 60. At full HP the 1000 step alone is left,
    // and at 99 all ten are on.
    const struct {
        int hp;
        int attack;
    } cases[] = {{350, 70}, {400, 70}, {401, 60}, {1000, 10}, {99, 100}};
    for (const auto& c : cases) {
        // Nothing is ticked or rebuilt between this call and the sum, so the existing pieces have
        // to follow the new HP by themselves, down as well as up.
        player->Status()->SetHp(c.hp);
        EXPECT_EQ(EnabledAttack(skills), c.attack) << "at " << c.hp << " HP";
    }
}

// The limit is 30 % of the maximum, cut to a whole number, and HP equal to it counts as met. For
// 999 that is 299.7, cut to 299, so 299 is on and 300 is off; rounding up would turn the last case
// on.
TEST(PassiveSkillTest, AnHpTriggerMeetsItsThresholdTruncatedAndFollowsBothWays) {
    for (const auto& [hpMax, hp, on] :
         {std::tuple{1000, 300, true}, {1000, 301, false}, {999, 299, true}, {999, 300, false}}) {
        const Handle<Character> player = Player(hp, hpMax);
        const auto skill =
            Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                               Skill(R"([{"Type":1,"TargetType":1,"Values":[5]}])", R"([{"Type":1008,"Values":[30]}])"),
                               PassiveSkillOwnerType::MountMonster);
        EXPECT_EQ(skill->IsEnable, on) << hp << " of " << hpMax;
    }
}

// The effects here happen while the skill is being constructed, which is why the first two skills
// are made and dropped without a call on them. The order matters: each step starts from the HP the
// one before it left.
TEST(PassiveSkillTest, OneShotEffectsRunOnceAtCreationAndSelfDamageNeverKills) {
    const Handle<Character> player = Player(10, 100);
    Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                       Skill(R"([{"Type":1003,"TargetType":1,"Values":[50]}])"), PassiveSkillOwnerType::Weapon);
    EXPECT_EQ(player->Status()->Hp(), 1) << "min(hp - 1, max(1, 50 % of 100)) = 9";
    // From 1 HP the same formula gives min(0, 50) = 0, so the lower bound of 1 on the damage must
    // not win over hp - 1.
    Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                       Skill(R"([{"Type":1003,"TargetType":1,"Values":[50]}])"), PassiveSkillOwnerType::Weapon);
    EXPECT_EQ(player->Status()->Hp(), 1) << "nothing at 1 HP";
    const auto heal =
        Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                           Skill(R"([{"Type":318,"TargetType":1,"Values":[20]}])"), PassiveSkillOwnerType::Weapon);
    // Having no trigger makes a skill permanent, even though its only effect is over once it has
    // been created.
    EXPECT_TRUE(heal->IsPermanent());
    EXPECT_EQ(player->Status()->Hp(), 21) << "20 % of the maximum";
}

/// A hit by a skill of that command type.
Ptr<AttackData> HitBy(ComboCommandType command) {
    auto data = Make<AttackData>(AttackData::DefaultAttackActionModel(), DamageReactionType::Damage, 0.0f, 0,
                                 HitType::None, nullptr, nullptr, nullptr, AttackType::PhysicalAttack);
    // The skill record is what gives the hit its command type, which the normal-attack trigger and
    // the flick-limited detail are tested against. The enum goes into the JSON as its number.
    data->SetSkill(Record<PlayerSkillModel>(R"({"PlayerSkillId":11,"CommandType":)" +
                                            std::to_string(static_cast<int>(command)) + "}"));
    return data;
}

// Follows one skill through three hits: a tap that switches it on, a tap that changes nothing and
// a flick that brings in its limited detail. The return value of PreDamageCalclate is true when
// the hit switched the skill on or a limited detail applies to it, and false otherwise.
TEST(PassiveSkillTest, ANormalAttackTriggerFiresOnItsFirstTapAndIsReleasedForTheNext) {
    const Handle<Character> player = Player(500);
    const Handle<Character> enemy = Player(500);
    // The three details behave differently once the trigger fires: the first is a lasting attack
    // bonus, the second a one-shot SP heal, and the third counts only for flicks.
    const auto skill = Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                                          Skill(R"([{"Type":1,"TargetType":1,"Values":[10]},
                                                    {"Type":319,"TargetType":1,"Values":[10]},
                                                    {"Type":9,"TargetType":5,"Values":[7]}])",
                                                R"([{"Type":1001,"Values":[]}])"),
                                          PassiveSkillOwnerType::Weapon);
    EXPECT_FALSE(skill->IsEnable);
    EXPECT_TRUE(skill->IsDamageTrigger);
    // Starts SP from 0, so that the 10 read further down can come from the heal alone, and a
    // second run of it would show.
    player->Status()->SetSp(0);
    HitProcessInfo hit(nullptr);
    EXPECT_FALSE(skill->PreDamageCalclate(*player, *enemy, hit, *HitBy(ComboCommandType::FlickLeft)))
        << "a flick meets no normal-attack trigger";
    EXPECT_TRUE(skill->PreDamageCalclate(*player, *enemy, hit, *HitBy(ComboCommandType::Tap)));
    EXPECT_TRUE(skill->IsEnable) << "it stays on";
    EXPECT_EQ(player->Status()->Sp(), 10) << "its one-shot SP heal ran";
    // The checker and the skill are separate states: the checker lets go at the hit while the
    // skill itself stays enabled.
    EXPECT_FALSE(skill->TriggerCheckers().front()->IsEnable()) << "released at once: no duration";
    // Closes the first hit before the next one begins, as each later hit here is closed or ends
    // the test.
    skill->PostDamageCalclate();
    EXPECT_FALSE(skill->PreDamageCalclate(*player, *enemy, hit, *HitBy(ComboCommandType::Tap)))
        << "enabled already: only whether a limited detail applies";
    EXPECT_TRUE(skill->PreDamageCalclate(*player, *enemy, hit, *HitBy(ComboCommandType::FlickForward)))
        << "the flick-limited detail applies";
    // Index 2 is the flick-limited detail, in the order of the JSON above. It is on for this hit
    // alone, and PostDamageCalclate takes it back off while the skill's one-shots stay spent.
    EXPECT_TRUE(skill->Details[2]->IsEnable);
    skill->PostDamageCalclate();
    EXPECT_FALSE(skill->Details[2]->IsEnable);
    EXPECT_EQ(player->Status()->Sp(), 10) << "the one-shots ran once";
}

// The number 1001 appears twice with different meanings: as a detail type it carries the duration,
// here 2, and as a trigger type it is the normal attack. The two lists are numbered independently.
TEST(PassiveSkillTest, AHitTriggerWithADurationStaysOnForItThenReleases) {
    const Handle<Character> player = Player(500);
    const auto skill = Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                                          Skill(R"([{"Type":1,"TargetType":1,"Values":[10]},
                                                    {"Type":1001,"TargetType":1,"Values":[2]}])",
                                                R"([{"Type":1001,"Values":[]}])"),
                                          PassiveSkillOwnerType::Weapon);
    HitProcessInfo hit(nullptr);
    EXPECT_TRUE(skill->PreDamageCalclate(*player, *player, hit, *HitBy(ComboCommandType::Tap)));
    EXPECT_FLOAT_EQ(skill->Duration(), 2);
    EXPECT_TRUE(skill->TriggerCheckers().front()->IsEnable()) << "held for the duration";
    // 1.5 of 2 leaves 0.5, so the skill is still running; the 0.6 of the next call goes past the
    // end, and the false it returns is the sign of expiry.
    EXPECT_TRUE(skill->TickDuration(1.5f));
    EXPECT_FALSE(skill->TickDuration(0.6f)) << "ran out in this call";
    EXPECT_FALSE(skill->IsEnable);
    // Running out releases the checker together with the skill, whereas a skill without a duration
    // has its checker released at the hit.
    EXPECT_FALSE(skill->TriggerCheckers().front()->IsEnable());
}

TEST(PassiveSkillTriggerTest, CommandDirectionsAndAttackKindsOfSkillIds) {
    using enum ComboCommandType;
    // A 0 stands for the four directions at once, and their order in the result is part of what is
    // checked.
    EXPECT_EQ(PassiveSkillTriggerCommandType::FromFlickDirections({0}),
              (std::vector{FlickForward, FlickLeft, FlickRight, FlickBack}));
    // 1 gives forward and 4 gives back, while 9 is no direction and adds nothing.
    EXPECT_EQ(PassiveSkillTriggerCommandType::FromFlickDirections({1, 4, 9}), (std::vector{FlickForward, FlickBack}));
    // The kind is the two digits above the lowest five: 12345678 / 100000 = 123, and 123 % 100 =
    // 23. A shorter id such as 300000 has one digit there and gives 3.
    EXPECT_EQ(PassiveSkillTriggerAttackType::KindDigits(12345678), 23);
    EXPECT_EQ(PassiveSkillTriggerAttackType::KindDigits(300000), 3) << "a party change's attack";
    EXPECT_EQ(PassiveSkillTriggerAttackType::KindDigits(1200000), 12);
    EXPECT_FALSE(PassiveSkill::CreateTriggerChecker(PassiveSkillTriggerType::LeftHpRate, {})->IsEnableOneShot())
        << "a type without a checker gets the base, which never enables";
}

TEST(AbilityValueSetTest, StatusAttacksSumTheirAmountKeepTheLongestAndTheLastDecoration) {
    AbilityValueSet set;
    set.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":213,"Values":[5,10,3]})"));
    set.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":213,"Values":[4,6,8]})"));
    // This detail lacks the duration and decoration values, so it is skipped whole. The 9 expected
    // below is 5 + 4 from the two complete ones; counting this one as well would make 18.
    set.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":213,"Values":[9]})"));
    EXPECT_EQ(set.PoisonAddValue, 9);
    // The duration is the larger of 10 and 6, not the later one, while the decoration is the later
    // of 3 and 8.
    EXPECT_EQ(set.PoisonDurationValue, 10);
    EXPECT_EQ(set.PoisonDecorationIdValue, 8);
    set.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":102,"TargetType":2,"Values":[15]})"));
    set.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":203,"Values":[]})"));
    EXPECT_EQ(set.AtkMulValue, -15) << "a down type, whatever its target";
    EXPECT_EQ(set.CriticalDamageValue, 0) << "no value adds nothing";
    set.Reset();
    EXPECT_EQ(set.PoisonAddValue, 0);
}

// A column holds only what abilities add on top of the base values, not the total. For the weapon
// the total is (200 + 50) x 110 / 100 = 275, and taking away the base of 200 leaves 75.
TEST(AbilityStatusTest, ColumnsMakeTheDifferenceToTheirOwnersBaseValues) {
    const auto base = Make<StatusValueSet>();
    base->SetAtk(200);
    AbilityStatus weapon(base);
    weapon.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":1,"Values":[50]})"));
    weapon.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":101,"Values":[10]})"));
    EXPECT_EQ(weapon.Atk(), 75) << "(50 x 100 + 10 x 250) / 100";

    const auto monsterBase = Make<StatusValueSet>();
    monsterBase->SetAtk(1000);
    const auto character = Make<UserCharacterModel>();
    character->Attack = 40;
    // A mount monster passes on only a share of its values, and the character's Attack of 40 is
    // used as that percentage. With abilities the monster has 1320, of which 40 % is 528; without
    // them it passes on 400, so the column gives 128.
    MountMonsterAbilityStatus monster(monsterBase, character);
    monster.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":1,"Values":[100]})"));
    monster.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":101,"Values":[20]})"));
    EXPECT_EQ(monster.Atk(), 128) << "40 x (1100 x 120 / 100) / 100 - 1000 x 40 / 100";
}

TEST(AbilityStatusTest, SpCostsCountTheGeneralTheAllFlickAndTheOwnDirectionsDetails) {
    // The base values can be null here because only SP costs are read, and these come from the
    // added details alone.
    AbilityStatus column(nullptr);
    column.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":210,"TargetType":1,"Values":[5]})"));
    column.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":210,"TargetType":5,"Values":[2]})"));
    column.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":210,"TargetType":9,"Values":[10]})"));
    // Applies the rate and the flat value to a skill that costs 30. No rate detail has been added
    // when the costs are compared, so the factor is 1 and the results are plain subtractions:
    // forward 30 - 5 - 2 = 23, back 30 - 5 - 2 - 10 = 13, tap 30 - 5 = 25.
    const auto cost = [&](ComboCommandType command) {
        return static_cast<int>(std::ceil((1.0f + column.GetConsumeSpRate(command)) *
                                          static_cast<float>(30 + column.GetConsumeSpValue(command))));
    };
    EXPECT_EQ(cost(ComboCommandType::FlickForward), 23);
    EXPECT_EQ(cost(ComboCommandType::FlickBack), 13);
    EXPECT_EQ(cost(ComboCommandType::Tap), 25) << "only the general one";
    column.AddAbility(*Record<PassiveSkillDetailModel>(R"({"Type":310,"TargetType":4,"Values":[20]})"));
    EXPECT_FLOAT_EQ(column.GetConsumeSpRate(ComboCommandType::Tap), -0.2f) << "a tap-limited cost counts as general";
    // The same reduction reaches a flick too, since a detail limited to taps is counted among the
    // general ones.
    EXPECT_FLOAT_EQ(column.GetConsumeSpRate(ComboCommandType::FlickLeft), -0.2f);
}

TEST(BulletPassiveSkillTest, ABulletCarriesTheSkillsItsSkillWouldTriggerAndTheirSelfDetailsOnly) {
    const Handle<Character> player = Player(500);
    // The Self detail and the Enemy detail of this skill are told apart at the end of the test. No
    // hit has been processed, so the skill itself is still off.
    const auto tapTriggered = Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                                                 Skill(R"([{"Type":1,"TargetType":1,"Values":[10]},
                                                           {"Type":5,"TargetType":2,"Values":[10]}])",
                                                       R"([{"Type":1001,"Values":[]}])"),
                                                 PassiveSkillOwnerType::MountMonster);
    // Its limit is 10 % of 1000, so at 500 HP it is off, and no command type of a bullet's skill
    // can switch it on.
    const auto hpTriggered =
        Make<PassiveSkill>(player, nullptr, PassiveSkillTargetType::Self,
                           Skill(R"([{"Type":1,"TargetType":1,"Values":[3]}])", R"([{"Type":1008,"Values":[10]}])"),
                           PassiveSkillOwnerType::MountMonster);
    BulletPassiveSkillStatus bullet(Make<DummyPassiveSkillStatusSet>());
    const auto tap = Record<PlayerSkillModel>(R"({"PlayerSkillId":11,"CommandType":1})");
    // Selection goes by whether the bullet's skill would meet the trigger, not by IsEnable, which
    // is how a skill that is still off gets carried.
    bullet.SetPassiveSkills({tapTriggered, hpTriggered}, tap.Get());
    EXPECT_EQ(bullet.EnabledPassiveSkills(), std::vector<Ptr<PassiveSkill>>{tapTriggered})
        << "the off HP trigger is no hit's";
    const auto flick = Record<PlayerSkillModel>(R"({"PlayerSkillId":12,"CommandType":2})");
    // A second call replaces the earlier selection. The flick meets neither trigger, so the tap
    // skill must not linger.
    bullet.SetPassiveSkills({tapTriggered, hpTriggered}, flick.Get());
    EXPECT_TRUE(bullet.EnabledPassiveSkills().empty());
    EXPECT_TRUE(
        CheckPassiveSkillDetailType(player, PassiveSkillTargetType::Self, *tapTriggered->Details[0], *tapTriggered));
    EXPECT_FALSE(
        CheckPassiveSkillDetailType(player, PassiveSkillTargetType::Self, *tapTriggered->Details[1], *tapTriggered))
        << "an Enemy detail never counts for a bullet";
}

TEST(AlwaysActiveAbilityTest, OnlyUnconditionalUntimedSelfEffectsAreAlwaysActive) {
    // Built without a mount monster, which is why the mount-type trigger further down cannot be
    // met.
    const AlwaysActiveAbilityFilter none;
    EXPECT_TRUE(none.IsEnable(*Skill(R"([{"Type":1,"TargetType":1,"Values":[5]}])")));
    EXPECT_FALSE(none.IsEnable(*Skill(R"([{"Type":1,"TargetType":2,"Values":[5]}])"))) << "on the enemy";
    EXPECT_FALSE(none.IsEnable(*Skill(R"([{"Type":1,"TargetType":1,"Values":[5]},
                                          {"Type":1001,"TargetType":1,"Values":[10]}])")))
        << "with a duration";
    EXPECT_FALSE(none.IsEnable(*Skill(R"([{"Type":1,"TargetType":1,"Values":[5]}])", R"([{"Type":1001}])")))
        << "a battle trigger";
    EXPECT_FALSE(none.IsEnable(*Skill(R"([{"Type":1,"TargetType":1,"Values":[5]}])", R"([{"Type":10,"Values":[1]}])")))
        << "a mount-type trigger without a mount monster";
    // The second skill's 50 is aimed at the enemy, so the set holds 5 and not 55.
    const auto skills = std::vector{Skill(R"([{"Type":1,"TargetType":1,"Values":[5]}])"),
                                    Skill(R"([{"Type":1,"TargetType":2,"Values":[50]}])")};
    EXPECT_EQ(AlwaysActiveAbility::CreateAbilityValueSet(skills, none)->AtkAddValue, 5);
}

TEST(AbilityAppliedStatusTest, AWeaponsStatusTakesItsAlwaysActiveAbilitiesAlone) {
    // These records go into the database because the weapon names its skills only by id. Skill 72
    // would add 500 if its target were ignored.
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 71, "Details": [{"Type": 1, "TargetType": 1, "Values": [50]},
        {"Type": 101, "TargetType": 1, "Values": [10]}]})");
    Store<PassiveSkillModel>(R"({"PassiveSkillId": 72, "Details": [{"Type": 1, "TargetType": 2, "Values": [500]}]})");
    Store<WeaponModel>(R"({"WeaponId": 5, "PassiveSkillIds": [71, 72]})");
    const auto weapon = Store<UserWeaponModel>(R"({"UserWeaponId": "w5", "WeaponId": 5, "Attack": 200})");
    EXPECT_EQ(AbilityAppliedStatusCalculator::Calc(weapon)->Atk(), 275) << "(200 + 50) x 110 / 100; not the enemy's";
    // A null weapon still yields a status object, with zero values, so the caller can read it
    // without a check.
    EXPECT_EQ(AbilityAppliedStatusCalculator::Calc(Ptr<UserWeaponModel>())->Atk(), 0);
}

TEST(PassiveSkillModuleTest, AModuleWithoutSkillsAddsNothingAndTracksItsBulletsStatuses) {
    const auto module = Make<PassiveSkillModule>(nullptr);
    std::vector<Ptr<AdditionalEffectModel>> effects;
    module->SetAbnormalEffect(effects);
    EXPECT_TRUE(effects.empty()) << "no passive status attack";
    EXPECT_FALSE(module->CreatePermanentPassiveSkillStatus()) << "no permanent skills";
    // This status is dropped at the end of the line but stays on the module's list. That is why
    // two are live after the next call, and why one is left after OnDestroyBullet: a status leaves
    // the count when its bullet is reported destroyed, not when the caller lets go of it.
    EXPECT_EQ(module->CreateBulletPassiveSkillStatus(nullptr)->Atk(), 0);
    const Ptr<IPassiveSkillStatus> bullet = module->CreateBulletPassiveSkillStatus(nullptr);
    EXPECT_EQ(module->LiveBulletStatusCount(), 2u);
    module->OnDestroyBullet(bullet);
    EXPECT_EQ(module->LiveBulletStatusCount(), 1u);
}

} // namespace
} // namespace Velk

#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/ActivatePlayerSkill.h"

namespace Velk {
namespace {

// The effect is given a duration of 5 and yet has to be gone after two frames, so it is the absent
// target module that ends it and not the clock.
TEST(ActivatePlayerSkillTest, AnEffectNamingAModuleTheCharacterLacksEndsAtOnce) {
    const Handle<Character> player = Player(500);
    // Both values share one character, so the effect of the first round must have ended before the
    // second is applied.
    for (const int32_t value : {4, 9}) {
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = AdditionalEffectType::ActivatePlayerSkill;
        param->DurationTime = 5;
        param->OtherValue1 = value;
        const auto module = player->GetEnchantStatus()->Apply(param, nullptr).As<ActivatePlayerSkill>();
        // Stops here if Apply returned nothing or another type, since the next line dereferences
        // it.
        ASSERT_TRUE(module);
        EXPECT_FALSE(module->TargetModule()) << "no hyper mode on this character";
        RunFrames(2);
        EXPECT_FALSE(player->GetEnchantStatus()->IsEnchant(AdditionalEffectType::ActivatePlayerSkill));
    }
}

} // namespace
} // namespace Velk
