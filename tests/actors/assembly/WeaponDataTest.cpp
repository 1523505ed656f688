/*
 * Checks that an owned weapon takes its points from the user's record and reaches the master
 * record through the shared WeaponId, while a default one has zero points and no user record. Also
 * pins the motion suffix chosen for a weapon status.
 */
#include "actors/assembly/WeaponData.h"
#include "actors/character/WeaponStatus.h"
#include "data/equipment/WeaponRecords.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(WeaponDataTest, AnOwnedWeaponBringsItsValuesAndADefaultOneNone) {
    const auto sword = Store<WeaponModel>(R"({"WeaponId": 5})");
    const WeaponData owned(Record<UserWeaponModel>(R"({"WeaponId": 5, "Attack": 30, "ElementalPoint": 4})"));
    EXPECT_EQ(owned.Weapon, sword) << "the master record of the user record";
    EXPECT_FALSE(owned.IsDefault);
    EXPECT_EQ(owned.Attack, 30);
    EXPECT_EQ(owned.ElementalPoint, 4);

    const WeaponData fallback = WeaponData::CreateDefault(sword);
    EXPECT_EQ(fallback.Weapon, sword);
    EXPECT_FALSE(fallback.UserWeapon);
    EXPECT_TRUE(fallback.IsDefault);
    EXPECT_EQ(fallback.Attack, 0);
    EXPECT_EQ(fallback.ElementalPoint, 0);
}

TEST(WeaponDataTest, OnlyAWeaponHeldOutTakesTheBattleMotions) {
    EXPECT_EQ(WeaponStatusExtension::ToMotionSuffix(WeaponStatus::Equip), "_battle");
    EXPECT_EQ(WeaponStatusExtension::ToMotionSuffix(WeaponStatus::Unequip), "_explore");
    // The cast value shows that the explore suffix is the fallback for a status other than Equip,
    // not a match on Unequip alone.
    EXPECT_EQ(WeaponStatusExtension::ToMotionSuffix(static_cast<WeaponStatus>(7)), "_explore");
}

} // namespace
} // namespace Velk
