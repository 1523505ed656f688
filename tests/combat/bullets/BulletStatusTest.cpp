/*
 * Checks which values a shot takes over from its shooter and which it goes on reading from it.
 * BulletAttackStatus is made from a CharacterStatus and holds the attack numbers; BulletStatus
 * carries one together with the target, group and layer mask of the shooting Character. No bullet
 * flies here: the objects are built directly and their values compared.
 */
#include "combat/bullets/BulletStatus.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/bullets/BulletAttackStatus.h"
#include "combat/status/CharacterStatus.h"
#include "ingame/LayerDefine.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

/// A shooter of attack 120 and magic attack 80, of fire with 30 fire points, 10 % critical and a break rate of 1.5.
Ptr<CharacterStatus> ShooterStatus() {
    auto status = Make<CharacterStatus>(1000, 100, 120, 10, ElementalType::Fire, 80, 10, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0);
    status->MainMember().CrtProbability.SetValue(10);
    status->MainMember().BreakAtkRate.SetValue(1.5f);
    return status;
}

TEST(BulletAttackStatusTest, TheShotFreezesTheAttackValuesButTheElementFollowsTheShooter) {
    const Ptr<CharacterStatus> shooter = ShooterStatus();
    const Ptr<BulletAttackStatus> bullet = shooter->GetBulletAttackStatus();
    EXPECT_EQ(bullet->Atk(), 120);
    EXPECT_EQ(bullet->MagicAtk(), 80);
    EXPECT_FLOAT_EQ(bullet->GetMainElementValue(ElementalType::Fire), 30);
    // Asking for another element than the shooter's gives 0, not its 30 fire points.
    EXPECT_FLOAT_EQ(bullet->GetMainElementValue(ElementalType::None), 0);
    EXPECT_EQ(bullet->CriticalProbability(), 10);
    EXPECT_FLOAT_EQ(bullet->BreakAtkRate(), 1.5f);
    EXPECT_FLOAT_EQ(bullet->TotalDamageMultiplier(), 1);

    // Changed only after the bullet's status was made. A value read through to the shooter would
    // now be 500.
    shooter->MainMember().Atk.SetValue(500);
    shooter->MainRegion->StatusMember.SetElementType(ElementalType::Water);
    EXPECT_EQ(bullet->Atk(), 120) << "the numbers stay those of the shot";
    EXPECT_EQ(bullet->Element(), ElementalType::Water) << "the element is read at each hit";
    // A bullet's status has no region to offer, and the call throws instead of returning null.
    EXPECT_THROW(bullet->GetRegion(nullptr), std::logic_error);
}

TEST(BulletAttackStatusTest, MultipliersApplyToTheAttackAndItsPassiveShareRoundingDown) {
    BulletAttackStatus bullet(ShooterStatus());
    // The products are 1.5 x 101 = 151.5 and 0.5 x 33 = 16.5, and both lose their fraction;
    // rounding to the nearest would turn the first into 152.
    bullet.SetAttack(101, 33, 1.5f, 0.5f);
    // The last two values are a break rate and its multiplier. They replace the shooter's own rate
    // of 1.5, which no longer enters the result.
    bullet.SetExtraParameter(1.2f, 5, 0.5f, 2, 1.25f);
    EXPECT_EQ(bullet.Atk(), 151) << "floor(1.5 x 101)";
    EXPECT_EQ(bullet.MagicAtk(), 16) << "floor(0.5 x 33)";
    EXPECT_FLOAT_EQ(bullet.TotalDamageMultiplier(), 1.2f);
    EXPECT_FLOAT_EQ(bullet.CriticalDamageMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(bullet.BreakAtkRate(), 2.5f) << "2 x 1.25";
}

TEST(BulletStatusTest, AShooterWithoutComboOrChainShootsAtItsTargetWithPlainMultipliers) {
    const Handle<Character> shooter = SceneObject::Create("Shooter")->AddComponent<Character>();
    shooter->InitFields();
    shooter->SetParameter(ShooterStatus(), Make<PlayerParameter>(), nullptr);
    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    // Has to be set before the status is built, since a status given no target picks up this one.
    shooter->GetTargeting()->SetTargetObject(Handle<ITargetable>(target));

    const auto aimed = Make<BulletStatus>(shooter, nullptr, IdList{}, nullptr);
    EXPECT_EQ(aimed->TargetObject, Handle<ITargetable>(target)) << "the shooter's target";
    EXPECT_EQ(aimed->TotalAttackCount, 0);
    EXPECT_FLOAT_EQ(aimed->SkillChainDamageMultiplier, 1);
    EXPECT_FLOAT_EQ(aimed->SkillChainBreakMultiplier, 1);
    EXPECT_EQ(aimed->Group, shooter->GroupType());
    EXPECT_EQ(aimed->HitTargetLayerMask, CharacterOpponentUtility::ToOpponentLayerMask(shooter->GroupType()));
    EXPECT_EQ(aimed->OwnerId, shooter->UniqueId());
    ASSERT_TRUE(aimed->AttackStatus);
    EXPECT_EQ(aimed->AttackStatus->Atk(), 120);

    // The shooter serves as its own forced target only because it differs from the one its
    // targeting holds, so the comparison shows which was taken.
    const auto forced = Make<BulletStatus>(shooter, nullptr, IdList{}, Handle<ITargetable>(shooter));
    EXPECT_EQ(forced->TargetObject, Handle<ITargetable>(shooter)) << "a forced target wins";
}

} // namespace
} // namespace Velk
