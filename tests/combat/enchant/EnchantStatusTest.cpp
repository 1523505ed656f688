#include "combat/enchant/EnchantStatus.h"
#include "actors/character/Character.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;
using Flag = RestrictionEnchantModule::RestrictionFlag;

struct EnchantStatusTest : testing::Test {
    EnchantStatusTest() {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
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
    Enchant()->Restriction()->Register(Flag::FlickSkillForbid);
    ASSERT_TRUE(character->IsFlickSkillForbidden());
    const Ptr<EnchantStatus> kept = Enchant();
    character->SetParameter(nullptr, nullptr, kept);
    EXPECT_TRUE(kept->CanFlickSkill()) << "the reboot counts nothing";
    EXPECT_FALSE(character->IsFlickSkillForbidden());
    kept->Restriction()->Register(Flag::FlickSkillForbid);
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
    EXPECT_EQ(character->QueuedCommandCount(), 1u);
}

TEST_F(EnchantStatusTest, RatesAreClampedPercentSumsReadAsFractions) {
    BuffStatus& buffs = *Enchant()->Buffs();
    buffs.Atk().Add(450);
    buffs.Atk().Add(100);
    EXPECT_FLOAT_EQ(Enchant()->AtkRate(), 5);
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
    EXPECT_EQ(kept->AbnormalStatus()->Meter(AdditionalEffectType::Freeze)->AccumulatedValue, 300);
    EXPECT_FALSE(kept->AbnormalStatus()->Meter(AdditionalEffectType::HpDrain)) << "no meter";
}

TEST_F(EnchantStatusTest, StatusEffectsHandedOnFromADestroyedCharacterRebootForTheNextOne) {
    const Ptr<EnchantStatus> kept = Enchant();
    Destroy(character->GetSceneObject());
    RunFrames(1);
    const Handle<Character> next = SceneObject::Create("Next")->AddComponent<Character>();
    next->InitFields();
    next->SetParameter(nullptr, nullptr, kept);
    EXPECT_EQ(kept->Owner(), next);
    ASSERT_TRUE(kept->Restriction());
    EXPECT_TRUE(next->HasModule<RestrictionEnchantModule>());
    EXPECT_TRUE(kept->CanFlickSkill());
    kept->Restriction()->Register(RestrictionEnchantModule::RestrictionFlag::FlickSkillForbid);
    EXPECT_FALSE(kept->CanFlickSkill()) << "the checks read the restrictions of the next one";
    EXPECT_TRUE(next->IsFlickSkillForbidden());
    kept->Restriction()->Register(RestrictionEnchantModule::RestrictionFlag::StopCoolTime);
    EXPECT_TRUE(kept->IsStopSkillCoolTime());
}

} // namespace
} // namespace Velk
