#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

/// Runs the events of the quest in progress.
class QuestEventManager : public Singleton<QuestEventManager> {
public:
    /// Holds back the start of new events, and lets them start again.
    void PauseStartEvent() { VELK_PENDING("QuestEventManager::PauseStartEvent"); }
    void ResumeStartEvent() { VELK_PENDING("QuestEventManager::ResumeStartEvent"); }

    /// Calls back once when the quest clock has run the seconds; 0, and nothing added, without a callback.
    uint32_t AddEventTimer(float /*seconds*/, Action<> /*callback*/) {
        VELK_PENDING("QuestEventManager::AddEventTimer");
        return 0;
    }
    void DeleteEventTimer(uint32_t /*timerId*/) { VELK_PENDING("QuestEventManager::DeleteEventTimer"); }
};

} // namespace Velk
