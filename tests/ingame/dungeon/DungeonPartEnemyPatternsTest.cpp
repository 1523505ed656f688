/*
 * Checks how enemy roles split into pure and plain ones, and how enemy patterns load from JSON
 * resources. The role test runs a table through both conversions; the pattern test registers two
 * resources, loads them by name and reads the fields back down to the platoon.
 */
#include "ingame/dungeon/DungeonPartEnemyPatterns.h"

#include "data/dungeons/DungeonDesignRecords.h"
#include "engine/content/Resources.h"

namespace Velk {
namespace {

TEST(DungeonEnemyRoleExtension, OnlyTheRolesFromAThousandArePureAndTheyTurnIntoTheirPlainOnes) {
    struct Case {
        DungeonEnemyRole role;
        bool isPure;
        DungeonEnemyRole plain;
    };
    // A role that is not pure converts to itself, so ConvertToNotPure can be called without asking
    // IsPure first.
    const Case cases[] = {{DungeonEnemyRole::Melee, false, DungeonEnemyRole::Melee},
                          {DungeonEnemyRole::Ranged, false, DungeonEnemyRole::Ranged},
                          {DungeonEnemyRole::Minority, false, DungeonEnemyRole::Minority},
                          {DungeonEnemyRole::PureRanged, true, DungeonEnemyRole::Ranged}};
    for (const Case& each : cases) {
        EXPECT_EQ(DungeonEnemyRoleExtension::IsPure(each.role), each.isPure) << Engine::EnumName(each.role);
        EXPECT_EQ(DungeonEnemyRoleExtension::ConvertToNotPure(each.role), each.plain) << Engine::EnumName(each.role);
    }
}

TEST(DungeonPartEnemyPatternsData, APatternLoadsWithItsTroopsAndIsValidOnlyWithOne) {
    // The resource is added with its .json ending but loaded as "Patterns" without it. Role 1001
    // in the platoon has to come back as PureRanged.
    Engine::Resources::Add("Patterns.json", R"({"type": "DungeonPartEnemyPatternsData", "m_PartPatternId": 7,
        "m_DataList": [{"TroopNo": 2, "m_PopPatterns": [{"Position": [1, 0, 3], "AngleY": 90, "Radius": 2.5,
            "PlatoonModel": {"Role": 1001, "Radius": 2.5}}]}]})");
    // This one has an id but no m_DataList. It still loads, and it is IsValid that turns it down,
    // so a successful load alone does not mean there are troops to read.
    Engine::Resources::Add("NoTroops.json", R"({"type": "DungeonPartEnemyPatternsData", "m_PartPatternId": 8})");
    const auto patterns = Engine::Resources::Load<DungeonPartEnemyPatternsData>("Patterns");
    ASSERT_TRUE(patterns);
    EXPECT_EQ(patterns->PartPatternId(), 7u);
    ASSERT_TRUE(patterns->IsValid());
    const DungeonPartEnemyData& troop = patterns->DataList().at(0);
    EXPECT_EQ(troop.TroopNo, 2);
    ASSERT_EQ(troop.m_PopPatterns.size(), 1u);
    EXPECT_EQ(troop.m_PopPatterns[0].Position, Vector3(1, 0, 3));
    EXPECT_EQ(troop.m_PopPatterns[0].AngleY, 90);
    ASSERT_TRUE(troop.m_PopPatterns[0].PlatoonModel);
    EXPECT_EQ(troop.m_PopPatterns[0].PlatoonModel->Role, DungeonEnemyRole::PureRanged);
    EXPECT_FALSE(Engine::Resources::Load<DungeonPartEnemyPatternsData>("NoTroops")->IsValid());
}

} // namespace
} // namespace Velk
