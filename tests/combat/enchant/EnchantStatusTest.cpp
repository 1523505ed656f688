/*
 * Checks a character's EnchantStatus: the bans it counts, the buff sums it reads, what happens
 * when it is rebooted or handed to another character, and which effects of one id compete. The
 * first group works on the restriction module, buffs and meters directly, without granting
 * effects. The second grants debuffs from different kinds of grantor and lets time pass, so that
 * waiting effects can step in for ended ones. The last test compares pairs of effect parameters
 * without characters.
 */
#include "combat/enchant/EnchantStatus.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <optional>

namespace Velk {
namespace {

using namespace Testing;
using Flag = RestrictionEnchantModule::RestrictionFlag;

struct EnchantStatusTest : testing::Test {
    EnchantStatusTest() {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        // With no status, no parameter and no list handed in, the character still gets an
        // EnchantStatus of its own, which the tests below start from.
        character->SetParameter(nullptr, nullptr, nullptr);
    }

    Ptr<EnchantStatus> Enchant() const { return character->GetEnchantStatus(); }

    Handle<Character> character;
};

TEST_F(EnchantStatusTest, EveryCharacterGetsItsStatusEffectsWithAnIdleRestrictionModule) {
    ASSERT_TRUE(Enchant());
    const Ptr<RestrictionEnchantModule> restriction = Enchant()->Restriction();
    ASSERT_TRUE(restriction);
    EXPECT_TRUE(character->HasModule<RestrictionEnchantModule>());
    EXPECT_FALSE(restriction->IsActive());
    EXPECT_TRUE(Enchant()->CanFlickSkill() && Enchant()->CanPartyChange() && Enchant()->CanSpRecover());
    EXPECT_FALSE(Enchant()->IsStopSkillCoolTime());
    EXPECT_FALSE(Enchant()->IsInvincible());
    EXPECT_EQ(Enchant()->AtkRate(), 0);
}

TEST_F(EnchantStatusTest, RestrictionsAreCountedSoOverlappingStatesKeepThemUntilBothEnd) {
    const Ptr<RestrictionEnchantModule> restriction = Enchant()->Restriction();
    // Registering counts a ban up and unregistering counts it down; Run and Stop switch the module
    // on and off. Of two registered bans one is left after the first Unregister, so Stop leaves
    // the module active.
    restriction->Register(Flag::FlickSkillForbid);
    restriction->Register(Flag::FlickSkillForbid);
    restriction->Run();
    EXPECT_TRUE(restriction->IsActive());
    restriction->Unregister(Flag::FlickSkillForbid);
    restriction->Stop();
    EXPECT_FALSE(Enchant()->CanFlickSkill()) << "one state still forbids it";
    EXPECT_TRUE(character->IsFlickSkillForbidden()) << "the character mirrors the ban";
    EXPECT_TRUE(restriction->IsActive());
    restriction->Unregister(Flag::FlickSkillForbid);
    // This one has no Register left to match it, and the ban still reads as lifted afterwards.
    restriction->Unregister(Flag::FlickSkillForbid);
    restriction->Stop();
    EXPECT_TRUE(Enchant()->CanFlickSkill());
    EXPECT_FALSE(character->IsFlickSkillForbidden());
    EXPECT_FALSE(restriction->IsActive()) << "off once nothing is counted";
}

// The character's mirror of the flick-skill ban follows only the module that counts its own status effects: other
// restrictions leave it, and a list of status effects rebooted or replaced takes the ban with it.
TEST_F(EnchantStatusTest, TheCharacterMirrorsTheFlickSkillBanOfItsOwnStatusEffects) {
    Enchant()->Restriction()->Register(Flag::MoveForbid);
    EXPECT_FALSE(character->IsFlickSkillForbidden());
    // The module has not been run at this point: the character's flag follows as soon as a ban is
    // registered.
    Enchant()->Restriction()->Register(Flag::FlickSkillForbid);
    ASSERT_TRUE(character->IsFlickSkillForbidden());
    const Ptr<EnchantStatus> kept = Enchant();
    // Handing the character its own list again reboots that list, which drops the counts along
    // with the character's flag.
    character->SetParameter(nullptr, nullptr, kept);
    EXPECT_TRUE(kept->CanFlickSkill()) << "the reboot counts nothing";
    EXPECT_FALSE(character->IsFlickSkillForbidden());
    kept->Restriction()->Register(Flag::FlickSkillForbid);
    // The old list still holds a ban when it is replaced; the flag must go with it, since nothing
    // on the new list would lift it.
    character->SetParameter(nullptr, nullptr, Make<EnchantStatus>());
    EXPECT_TRUE(Enchant()->CanFlickSkill());
    EXPECT_FALSE(character->IsFlickSkillForbidden()) << "a new list of status effects";
}

TEST_F(EnchantStatusTest, BuildUpIsForbiddenOnlyForItsOwnState) {
    const Ptr<RestrictionEnchantModule> restriction = Enchant()->Restriction();
    restriction->Register(Flag::AddParalysisAccumulatedForbid);
    EXPECT_FALSE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Paralysis));
    EXPECT_TRUE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Adhesion));
    EXPECT_TRUE(Enchant()->CanAddAbnormalAccumulated(AdditionalEffectType::Poison));
}

TEST_F(EnchantStatusTest, AForcedIdleQueuesTheIdleOnTheCharacter) {
    const Ptr<RestrictionEnchantModule> restriction = Enchant()->Restriction();
    restriction->Register(Flag::ForceIdle);
    restriction->Run();
    // No frame runs before this check, so the command is still in the queue to be counted.
    EXPECT_EQ(character->QueuedCommandCount(), 1u);
}

TEST_F(EnchantStatusTest, RatesAreClampedPercentSumsReadAsFractions) {
    BuffStatus& buffs = *Enchant()->Buffs();
    buffs.Atk().Add(450);
    buffs.Atk().Add(100);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 5);
    // 450 + 100 = 550 reads as 500; taking 100 off the sum gives 450, where taking it off the
    // clamped value would give 400.
    buffs.Atk().Sub(100);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 4.5f) << "the raw sum is kept past the clamp";
    buffs.MoveSpeed().Sub(200);
    EXPECT_FLOAT_EQ(Enchant()->MovSpdRate(), -0.9f);
    buffs.Element(ElementalType::Water)->Add(30);
    EXPECT_FLOAT_EQ(Enchant()->ElemRate(ElementalType::Water), 0.3f);
    EXPECT_EQ(Enchant()->ElemRate(ElementalType::Fire), 0);
}

TEST_F(EnchantStatusTest, WithoutEffectsTheFrameResetAndBackupChangeNothing) {
    Enchant()->Backup();
    Enchant()->Reset();
    Enchant()->Restore();
    RunFrames(2);
    EXPECT_TRUE(Enchant()->GetEnchant().empty());
    EXPECT_FALSE(Enchant()->IsEnchant(AdditionalEffectType::Freeze));
}

TEST_F(EnchantStatusTest, ARebootKeepsTheMetersAndResetsTheBuffs) {
    Enchant()->Buffs()->Def().Add(20);
    AbnormalAccumulatedValue* meter = Enchant()->AbnormalStatus()->Meter(AdditionalEffectType::Freeze);
    ASSERT_TRUE(meter);
    meter->AccumulatedValue = 300;
    const Ptr<EnchantStatus> kept = Enchant();
    character->SetParameter(nullptr, nullptr, kept);
    EXPECT_EQ(character->GetEnchantStatus(), kept);
    EXPECT_EQ(kept->DefRate(), 0);
    // The meter is looked up again, not read through the earlier pointer, so the check does not
    // depend on the reboot leaving the object where it was.
    EXPECT_EQ(kept->AbnormalStatus()->Meter(AdditionalEffectType::Freeze)->AccumulatedValue, 300);
    EXPECT_FALSE(kept->AbnormalStatus()->Meter(AdditionalEffectType::HpDrain)) << "no meter";
}

TEST_F(EnchantStatusTest, StatusEffectsHandedOnFromADestroyedCharacterRebootForTheNextOne) {
    // This pointer keeps the status effects alive while their first owner is destroyed.
    const Ptr<EnchantStatus> kept = Enchant();
    Destroy(character->GetSceneObject());
    RunFrames(1);
    const Handle<Character> next = SceneObject::Create("Next")->AddComponent<Character>();
    next->InitFields();
    next->SetParameter(nullptr, nullptr, kept);
    EXPECT_EQ(kept->Owner(), next);
    // The restriction module sits on a character, so after the handover it must be one on the new
    // owner, not the one that went with the old.
    ASSERT_TRUE(kept->Restriction());
    EXPECT_TRUE(next->HasModule<RestrictionEnchantModule>());
    EXPECT_TRUE(kept->CanFlickSkill());
    kept->Restriction()->Register(RestrictionEnchantModule::RestrictionFlag::FlickSkillForbid);
    EXPECT_FALSE(kept->CanFlickSkill()) << "the checks read the restrictions of the next one";
    EXPECT_TRUE(next->IsFlickSkillForbidden());
    kept->Restriction()->Register(RestrictionEnchantModule::RestrictionFlag::StopCoolTime);
    EXPECT_TRUE(kept->IsStopSkillCoolTime());
}

using Kind = CharacterParameter::CharacterType;

/// One grant of an attack debuff of one id: from a grantor of that kind, or from none.
struct Grant {
    std::optional<Kind> from;
    // Given as a positive percent; the debuff type makes it count downward, so 20 lowers the rate
    // by 0.2.
    int value;
    int seconds;
};

/// Effects of one id reaching a character from a player, an enemy, or no grantor at all.
struct SameIdEffects : testing::Test {
    static constexpr int32_t ID = 500;

    SameIdEffects() {
        player = Character("Player", Make<PlayerParameter>());
        enemy = Character("Enemy", EnemyParameter::CreateFrom(Testing::Record<EnemyUnitModel>(R"({"EnemyId":1})")));
    }

    // Inside this struct the function's name hides the class of the same name, which is why the
    // class is written as Velk::Character.
    static Handle<Velk::Character> Character(const char* name, const Ptr<CharacterParameter>& parameter) {
        const Handle<Velk::Character> character = SceneObject::Create(name)->AddComponent<Velk::Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        return character;
    }

    // Kinds other than Enemy all yield the player; the rows below use just Enemy and Player.
    Handle<Velk::Character> Grantor(std::optional<Kind> kind) const {
        if (!kind)
            return nullptr;
        return *kind == Kind::Enemy ? enemy : player;
    }

    void Apply(EnchantStatus& enchant, const Grant& grant) const {
        // Each call makes a new record with the same id, so what differs between two grants is the
        // value, duration and grantor.
        auto debuff = Make<AdditionalEffectModel>();
        debuff->AdditionalEffectId = ID;
        debuff->Type = AdditionalEffectType::AttackDebuff;
        debuff->Value = grant.value;
        debuff->Duration = grant.seconds;
        enchant.Apply(debuff, nullptr, Grantor(grant.from));
    }

    Handle<Velk::Character> player;
    Handle<Velk::Character> enemy;
};

// Only grantors of one kind compete: the same id from an enemy and a player runs twice and the debuffs sum, while
// of one kind's two the stronger runs and the other waits aside until it ends. An effect from no grantor never takes
// part, whatever the other's grantor.
TEST_F(SameIdEffects, OnlyEffectsFromGrantorsOfOneKindAreDuplicates) {
    struct Row {
        const char* name;
        Grant first;
        Grant second;
        std::size_t running;
        float rate;
    };
    // Every row pairs a 20 for 3 seconds with a 10 for 20 seconds. Both running give -0.3; when
    // they compete the 20 runs alone at -0.2, in whichever order they come, so a later stronger
    // one pushes the running 10 aside.
    const Row rows[] = {
        {"enemy then player", {Kind::Enemy, 20, 3}, {Kind::Player, 10, 20}, 2, -0.3f},
        {"player then enemy", {Kind::Player, 10, 20}, {Kind::Enemy, 20, 3}, 2, -0.3f},
        {"enemy twice, the stronger first", {Kind::Enemy, 20, 3}, {Kind::Enemy, 10, 20}, 1, -0.2f},
        {"enemy twice, the stronger last", {Kind::Enemy, 10, 20}, {Kind::Enemy, 20, 3}, 1, -0.2f},
        {"player twice", {Kind::Player, 20, 3}, {Kind::Player, 10, 20}, 1, -0.2f},
        {"no grantor on either", {std::nullopt, 20, 3}, {std::nullopt, 10, 20}, 2, -0.3f},
        {"no grantor, then an enemy", {std::nullopt, 20, 3}, {Kind::Enemy, 10, 20}, 2, -0.3f},
        {"an enemy, then no grantor", {Kind::Enemy, 20, 3}, {std::nullopt, 10, 20}, 2, -0.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new owner for each row keeps the effects of one row out of the next.
        const Handle<Velk::Character> owner = Character("Owner", nullptr);
        EnchantStatus& enchant = *owner->GetEnchantStatus();
        Apply(enchant, row.first);
        Apply(enchant, row.second);
        EXPECT_EQ(enchant.GetEnchant().size(), row.running);
        EXPECT_NEAR(enchant.AtkRate(), row.rate, 1e-4f);
        // Four seconds outlast the 20 but not the 10, so all rows end alike at -0.1.
        RunSeconds(4);
        ASSERT_EQ(enchant.GetEnchant().size(), 1U) << "the 20 ran out; the 10 runs, or came back from waiting";
        EXPECT_NEAR(enchant.AtkRate(), -0.1f, 1e-4f);
        Destroy(owner->GetSceneObject());
        RunFrames(1);
    }
}

// When an effect ends, what takes its place comes from those waiting of its own grantor kind, even when one of
// another kind waiting for the same id is stronger.
TEST_F(SameIdEffects, AnEndedEffectIsFollowedByTheStrongestWaitingOfItsOwnKind) {
    const Handle<Velk::Character> owner = Character("Owner", nullptr);
    EnchantStatus& enchant = *owner->GetEnchantStatus();
    // Per kind, one runs and one waits: the enemy's 30 over its 10, the player's 40 over its 20,
    // and the running two add up to 70.
    Apply(enchant, {Kind::Enemy, 30, 3});
    Apply(enchant, {Kind::Enemy, 10, 20});
    Apply(enchant, {Kind::Player, 40, 6});
    Apply(enchant, {Kind::Player, 20, 20});
    EXPECT_EQ(enchant.GetEnchant().size(), 2U);
    EXPECT_NEAR(enchant.AtkRate(), -0.7f, 1e-4f) << "the enemy's 30 and the player's 40";

    // The enemy's 30 is over and the player's 40 has 2.5 seconds left. 10 + 40 gives 50; the
    // stronger waiting 20 would have given 60.
    RunSeconds(3.5);
    ASSERT_EQ(enchant.GetEnchant().size(), 2U);
    EXPECT_NEAR(enchant.AtkRate(), -0.5f, 1e-4f) << "the enemy's 10 follows its 30, not the player's waiting 20";

    // At 6.5 seconds in all the player's 40 is over too, leaving 10 + 20 = 30.
    RunSeconds(3);
    ASSERT_EQ(enchant.GetEnchant().size(), 2U);
    EXPECT_NEAR(enchant.AtkRate(), -0.3f, 1e-4f) << "the player's 20 follows its 40";
}

// The key of the comparison: the grantor kinds, which both must have, and the id. The type is not part of it, as an
// id names one record and so one type.
TEST(EnchantDuplicateKey, IsTheGrantorKindAndTheId) {
    struct Side {
        std::optional<Kind> from;
        int32_t id;
        // The default lets rows leave the type out; the last one sets it to show that different
        // types with one id still match.
        AdditionalEffectType type = AdditionalEffectType::AttackDebuff;
    };
    struct Row {
        Side a;
        Side b;
        bool duplicate;
    };
    // The comparison is called in one direction, so the enemy and player pair and the enemy and
    // no-grantor pair are listed both ways round to show that order does not matter.
    const Row rows[] = {
        {{Kind::Enemy, 500}, {Kind::Enemy, 500}, true},
        {{Kind::Player, 500}, {Kind::Player, 500}, true},
        {{Kind::Enemy, 500}, {Kind::Player, 500}, false},
        {{Kind::Player, 500}, {Kind::Enemy, 500}, false},
        {{Kind::OptionMonster, 500}, {Kind::Player, 500}, false},
        {{Kind::Enemy, 500}, {Kind::Enemy, 501}, false},
        {{std::nullopt, 500}, {std::nullopt, 500}, false},
        {{Kind::Enemy, 500}, {std::nullopt, 500}, false},
        {{std::nullopt, 500}, {Kind::Enemy, 500}, false},
        {{Kind::Player, 0, AdditionalEffectType::Invincible},
         {Kind::Player, 0, AdditionalEffectType::AttackBuff},
         true},
    };
    for (const Row& row : rows) {
        EnchantEffectParameter a;
        a.GrantorType = row.a.from;
        a.ID = row.a.id;
        a.EffectType = row.a.type;
        EnchantEffectParameter b;
        b.GrantorType = row.b.from;
        b.ID = row.b.id;
        b.EffectType = row.b.type;
        EXPECT_EQ(a.IsDuplicateOf(b), row.duplicate) << "row " << (&row - rows);
    }
}

} // namespace
} // namespace Velk
