#pragma once

#include "engine/core/Action.h"

namespace Velk {

/// Puts actions off while something is paused, and runs each once when it resumes. Two actions are the same if they
/// call the same method on the same object, or are copies of one Action.
class PauseActionStacker {
public:
    explicit PauseActionStacker(bool isPausing = false) : m_IsPausing(isPausing) {}

    bool IsPausing() const { return m_IsPausing; }
    /// Runs the action now, or stores it while pausing.
    void Execute(const Action<>& executeAction);
    /// Forgets the actions of the previous pause.
    void Pause();
    void Resume();
    void Clear() { m_PauseStackActionList.clear(); }

    /// Stores an action whether pausing or not.
    void AddPauseStackAction(const Action<>& action);
    void RemovePauseStackAction(const Action<>& action) { std::erase(m_PauseStackActionList, action); }

private:
    bool m_IsPausing;
    std::vector<Action<>> m_PauseStackActionList;
};

} // namespace Velk
