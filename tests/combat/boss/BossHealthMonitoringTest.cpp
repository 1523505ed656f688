/*
 * Checks which boss's share of remaining hit points the monitor reports when bosses share a
 * maximum, are removed or are destroyed, and that it answers 0 when there is nothing to measure.
 */
#include "combat/boss/BossHealthMonitoring.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

Handle<Character> Boss(int hp, int hpMax) {
    const Handle<Character> boss = SceneObject::Create("Boss")->AddComponent<Character>();
    boss->InitFields();
    boss->SetParameter(Make<CharacterStatus>(hpMax, 0, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0),
                       nullptr, nullptr);
    boss->Status()->SetHp(hp);
    return boss;
}

TEST(BossHealthMonitoringTest, TheMusicFollowsTheBossWithTheLargestMaximum) {
    const Handle<Character> small = Boss(1000, 5000);
    const Handle<Character> big = Boss(2000, 8000);
    const Handle<Character> equal = Boss(8000, 8000);
    // Both maxima of 8000 beat 5000, and big comes before equal in the list, so the rate is 2000 /
    // 8000 = 0.25 and not 1.
    BossHealthMonitoring monitor({small, big, equal});
    EXPECT_FLOAT_EQ(monitor.BiggestBossHpRate(), 0.25f) << "the first of equal maxima";
    monitor.RemoveBoss(big);
    EXPECT_FLOAT_EQ(monitor.BiggestBossHpRate(), 1);
    monitor.RemoveBoss(equal);
    EXPECT_FLOAT_EQ(monitor.BiggestBossHpRate(), 0.2f);
    // small is still in the monitor here, so the monitor has to notice a destroyed boss by itself.
    Destroy(small->GetSceneObject());
    Testing::RunFrames(1);
    EXPECT_FLOAT_EQ(monitor.BiggestBossHpRate(), 0) << "a boss that is gone counts nothing";
    EXPECT_FLOAT_EQ(BossHealthMonitoring({}).BiggestBossHpRate(), 0);
    EXPECT_FLOAT_EQ(BossHealthMonitoring({Boss(0, 0)}).BiggestBossHpRate(), 0) << "no maximum above 0";
}

} // namespace
} // namespace Velk
