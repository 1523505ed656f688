/*
 * Drives the situation manager directly, without a scene, through its two kinds of state: the set
 * of active situations, whose changes go out to listeners, and the record of monsters monitored or
 * already identified. Each test builds its own manager, so nothing carries over between them.
 */
#include "ingame/flow/InGameSituationManager.h"

#include "data/enemies/EnemyModel.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// Owns both callbacks' registrations and keeps what they report: a count of condition updates and
// the battle flags in order.
struct Listener final : Object {
    int conditions = 0;
    std::vector<bool> battles;
};

TEST(InGameSituationManager, NotifiesOnlyChangesAndAListenerAtOnce) {
    const auto situation = Make<InGameSituationManager>();
    const auto listener = Make<Listener>();
    situation->AddOnUpdateCondition({listener, [listener](const ISituationCondition&) { ++listener->conditions; }});
    situation->onUpdateBattle.Add(listener, [listener](bool active) { listener->battles.push_back(active); });
    // Registering has already called the condition callback once; the battle callback gets no such
    // first call, or its list below would start with an extra entry.
    EXPECT_EQ(listener->conditions, 1);

    // The count goes from 1 to 2 with Battle, stays at 2 on the repeat, then reaches 3 with Pause
    // and 4 as Battle ends. Pause adds nothing to the battle list.
    situation->Activate(InGameSituation::Battle);
    situation->Activate(InGameSituation::Battle);
    situation->Activate(InGameSituation::Pause);
    situation->Deactivate(InGameSituation::Battle);
    EXPECT_EQ(listener->conditions, 4);
    EXPECT_EQ(listener->battles, (std::vector<bool>{true, false}));
    EXPECT_TRUE(situation->IsActive(InGameSituation::Pause));
}

TEST(InGameSituationManager, AMapEndClearsAllButBattleChallengeAndGimmickAndEncounter) {
    const auto situation = Make<InGameSituationManager>();
    for (int index = 0; index < InGameSituationManager::SITUATION_COUNT; ++index)
        situation->Activate(static_cast<InGameSituation>(index));
    situation->ResetSituation();
    std::vector<InGameSituation> left;
    // Walks the values in ascending order, so the expected list must follow the enum's order.
    for (int index = 0; index < InGameSituationManager::SITUATION_COUNT; ++index)
        if (situation->IsActive(static_cast<InGameSituation>(index)))
            left.push_back(static_cast<InGameSituation>(index));
    EXPECT_EQ(left, (std::vector{InGameSituation::Battle, InGameSituation::ChallengeMission,
                                 InGameSituation::AnnihilationGimmick, InGameSituation::BossEncount}));
}

TEST(InGameSituationManager, AnIdentifiedMonsterIsNotMonitoredAgainUntilCleared) {
    const auto situation = Make<InGameSituationManager>();
    const auto encounter = Make<NewMountMonsterEncounterModel>();
    encounter->MonsterId = 7;
    situation->StartMonitorUndentifiedMountMonsterEnemy({encounter});
    EXPECT_TRUE(situation->IsMonitoringUnidentifiedMonster(7));
    EXPECT_TRUE(situation->RemoveMonitoringUnidentifiedMonster(7));
    // The first removal marked monster 7 as identified and ended its monitoring, so a second finds
    // nothing to remove.
    EXPECT_FALSE(situation->RemoveMonitoringUnidentifiedMonster(7));
    situation->StartMonitorUndentifiedMountMonsterEnemy({encounter});
    EXPECT_FALSE(situation->IsMonitoringUnidentifiedMonster(7));
    // Clearing forgets the identified monsters as well, which lets the same encounter be monitored
    // again.
    situation->ClearMonitoringMonsterDict();
    situation->StartMonitorUndentifiedMountMonsterEnemy({encounter});
    EXPECT_TRUE(situation->IsMonitoringUnidentifiedMonster(7));
}

} // namespace
} // namespace Velk
