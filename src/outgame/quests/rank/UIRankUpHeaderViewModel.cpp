/*
 * Turns the player's rank progress into the values that the header's gauge binds to: a whole
 * percentage, a fill fraction and a state.
 */
#include "outgame/quests/rank/UIRankUpHeaderViewModel.h"

namespace Velk {

void UIRankUpHeaderViewModel::Setup(int /*rank*/, float progressPercentage, QuestState importantQuestState,
                                    bool isCompleted, bool /*isHardMode*/) {
    // Rounds to the nearest whole number, with halves going to the even one by default: 62.5 shows
    // 62 while the gauge fills to 0.625.
    m_ProgressValue.Set(static_cast<int>(std::nearbyint(progressPercentage)));
    m_GaugeValue.Set(progressPercentage / 100);
    m_GaugeState.Set(StateOf(importantQuestState, isCompleted));
}

void UIRankUpHeaderViewModel::ForceUpdate() {
    m_ProgressValue.Notify();
    m_GaugeState.Notify();
    m_GaugeValue.Notify();
    m_IsHardMode.Notify();
}

// Completion is tested first, so it wins over whatever state the important quest is in. A quest
// that is neither missing, locked nor cleared gives RankUpQuest.
UIRankUpHeaderViewModel::GaugeState UIRankUpHeaderViewModel::StateOf(QuestState importantQuestState, bool isCompleted) {
    if (isCompleted)
        return GaugeState::Complete;
    if (importantQuestState == QuestState::None || importantQuestState == QuestState::Locked)
        return GaugeState::Default;
    if (importantQuestState == QuestState::Cleared)
        return GaugeState::Clear;
    return GaugeState::RankUpQuest;
}

} // namespace Velk
