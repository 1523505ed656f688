#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

/// Runs the events of the quest in progress.
class QuestEventManager : public Singleton<QuestEventManager> {
public:
    /// Holds back the start of new events, and lets them start again.
    void PauseStartEvent() { VELK_PENDING("QuestEventManager::PauseStartEvent"); }
    void ResumeStartEvent() { VELK_PENDING("QuestEventManager::ResumeStartEvent"); }
};

} // namespace Velk
