/*
 * Keeps a list of named coroutines that repeat an action each frame on the runner component. An
 * entry outlives its coroutine and blocks its name until EndLongTapEvent or Dispose removes it.
 */
#include "outgame/upgrade/materials/UpgradeLongTapController.h"

namespace Velk {

VELK_REGISTER(UpgradeLongTapController) {}

void UpgradeLongTapController::StartLongTapEvent(const std::string& name, Action<> executeEvent,
                                                 std::function<bool()> checkContinueLongTap) {
    if (IsRunningCoroutine(name) || !m_Runner)
        return;
    // Registered before its first step, which runs inside the start.
    m_Entries.push_back({name, {}});
    // An index and not a reference, because the first step's action may add or remove entries and
    // so move them in memory.
    const size_t index = m_Entries.size() - 1;
    const RoutineHandle started =
        m_Runner->StartRoutine(Repeat(std::move(executeEvent), std::move(checkContinueLongTap)));
    if (index < m_Entries.size() && m_Entries[index].Key == name)
        m_Entries[index].Value = started;
}

void UpgradeLongTapController::EndLongTapEvent(const std::string& name) {
    const auto last = std::ranges::find(m_Entries.rbegin(), m_Entries.rend(), name, &CoroutineEntry::Key);
    if (last == m_Entries.rend())
        return;
    last->Value.Stop();
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    m_Entries.erase(std::next(last).base());
}

bool UpgradeLongTapController::IsRunningCoroutine(const std::string& name) const {
    return std::ranges::find(m_Entries, name, &CoroutineEntry::Key) != m_Entries.end();
}

void UpgradeLongTapController::Dispose() {
    while (!m_Entries.empty()) {
        m_Entries.back().Value.Stop();
        m_Entries.pop_back();
    }
}

Routine UpgradeLongTapController::Repeat(Action<> executeEvent, std::function<bool()> checkContinueLongTap) {
    // Checked before the action, so a condition that is false from the start runs nothing.
    while (checkContinueLongTap()) {
        executeEvent();
        co_await NextFrame();
    }
}

} // namespace Velk
