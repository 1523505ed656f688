/*
 * Registers the reveal's delays and sounds for reflection, each with a Japanese editor label.
 */
#include "outgame/breeding/obtaininfo/GetMountMonsterPerformanceSetting.h"

#include "framework/debuggui/FieldMarkers.h"

namespace Velk {

VELK_REGISTER(GetMountMonsterPerformanceSetting) {
    using Nivora::EditorLabelAttribute;
    // By their labels the delays chain, each counted from the step before: with the defaults, 0.5
    // + 0.3 + 0.3 + 0.3 puts the first badge at 1.4, and further badges 0.15 apart.
    VELK_FIELD(m_TimeUntilNew).With(EditorLabelAttribute{"New が表示されるまでの時間"});
    VELK_FIELD(m_TimeFromNewToStatus).With(EditorLabelAttribute{"Newからステータスが表示されるまでの時間"});
    VELK_FIELD(m_TimeFromStatusToAbility).With(EditorLabelAttribute{"ステータスからアビリティが表示されるまでの時間"});
    VELK_FIELD(m_TimeFromAbilityToBadge).With(EditorLabelAttribute{"アビリティからバッジが表示されるまでの時間"});
    VELK_FIELD(m_IntervalTimeAbilityBadge).With(EditorLabelAttribute{"アビリティバッジ表示間隔"});
    VELK_FIELD(m_StartPerformaceSE).With(EditorLabelAttribute{"演出開始時SE"});
    VELK_FIELD(m_ShowAbilityListSE).With(EditorLabelAttribute{"アビリティリスト表示時SE"});
    VELK_FIELD(m_AbilityBadgeSEs).With(EditorLabelAttribute{"アビリティバッジSE"});
    VELK_FIELD(m_StatusBonusSEs).With(EditorLabelAttribute{"ステータスボーナス表示SE"});
}

} // namespace Velk
