/*
 * Execute either runs an action or stores it, depending on the pause flag, and Resume replays the
 * stored ones in order.
 */
#include "app/utility/coordination/PauseActionStacker.h"

namespace Velk {

void PauseActionStacker::Execute(const Action<>& executeAction) {
    if (m_IsPausing)
        AddPauseStackAction(executeAction);
    else
        executeAction();
}

void PauseActionStacker::Pause() {
    // Pausing again while paused must not clear what has been stored since.
    if (!std::exchange(m_IsPausing, true))
        Clear();
}

void PauseActionStacker::Resume() {
    // The flag drops before the replay, so an action that calls Execute runs its own at once.
    if (!std::exchange(m_IsPausing, false))
        return;
    // Over a copy, since an action may pause again.
    for (const Action<>& action : std::vector(m_PauseStackActionList))
        action();
}

void PauseActionStacker::AddPauseStackAction(const Action<>& action) {
    if (std::ranges::find(m_PauseStackActionList, action) == m_PauseStackActionList.end())
        m_PauseStackActionList.push_back(action);
}

} // namespace Velk
