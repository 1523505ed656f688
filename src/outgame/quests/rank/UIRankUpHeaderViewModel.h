#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/quests/QuestEnums.h"

namespace Velk {

/// The rank-up gauge of the out-game header.
class UIRankUpHeaderViewModel : public VelkViewModel {
public:
    VELK_MEMBER_ENUM(GaugeState, Default = 0, RankUpQuest = 1, Clear = 2, Complete = 3);

    /// The rank is not shown, and the hard-mode flag is left as it is.
    void Setup(int rank, float progressPercentage, QuestState importantQuestState, bool isCompleted, bool isHardMode);
    /// Tells the bound header every value again, so that it redraws at once.
    void ForceUpdate();

    int ProgressValue() const { return m_ProgressValue.Get(); }
    GaugeState State() const { return m_GaugeState.Get(); }
    float Gauge() const { return m_GaugeValue.Get(); }

private:
    static GaugeState StateOf(QuestState importantQuestState, bool isCompleted);

    Property<int> m_ProgressValue{this, "ProgressValue", 0};
    Property<GaugeState> m_GaugeState{this, "GaugeState", GaugeState::Default};
    Property<float> m_GaugeValue{this, "Gauge", 0.0f};
    Property<bool> m_IsHardMode{this, "IsHardMode", false};
};

} // namespace Velk
