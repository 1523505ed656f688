/*
 * Looks the setting up through its reflected type information and holds its field names and editor
 * labels to a table written out by hand. Each row must find its field and the exact label text,
 * and a count over all the fields then looks the other way, for labels the table does not have.
 */
#include "outgame/breeding/obtaininfo/GetMountMonsterPerformanceSetting.h"

#include "engine/core/TypeRegistry.h"
#include "framework/debuggui/FieldMarkers.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

// The editor names each timing and sound of the reveal as the layout's authors know it, and leaves none unnamed.
TEST(GetMountMonsterPerformanceSettingTest, EveryTimingAndSoundCarriesItsEditorLabel) {
    struct Row {
        const char* field;
        const char* label;
    };
    const Row rows[] = {
        {"m_TimeUntilNew", "New が表示されるまでの時間"},
        {"m_TimeFromNewToStatus", "Newからステータスが表示されるまでの時間"},
        {"m_TimeFromStatusToAbility", "ステータスからアビリティが表示されるまでの時間"},
        {"m_TimeFromAbilityToBadge", "アビリティからバッジが表示されるまでの時間"},
        {"m_IntervalTimeAbilityBadge", "アビリティバッジ表示間隔"},
        {"m_StartPerformaceSE", "演出開始時SE"},
        {"m_ShowAbilityListSE", "アビリティリスト表示時SE"},
        {"m_AbilityBadgeSEs", "アビリティバッジSE"},
        {"m_StatusBonusSEs", "ステータスボーナス表示SE"},
    };
    const TypeInfo& type = TypeOf<GetMountMonsterPerformanceSetting>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const FieldInfo* field = type.FindField(row.field);
        ASSERT_TRUE(field);
        const auto* label = FindAttribute<Nivora::EditorLabelAttribute>(*field);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Label, row.label);
    }
    int labelled = 0;
    // Each comparison adds 0 or 1. All nine rows have matched by now, so a total of 10 would mean
    // a labelled field that has no row.
    for (const FieldInfo& field : type.Fields())
        labelled += FindAttribute<Nivora::EditorLabelAttribute>(field) != nullptr;
    EXPECT_EQ(labelled, std::ssize(rows)) << "a field without a label, or one the table misses";
}

} // namespace
} // namespace Velk
