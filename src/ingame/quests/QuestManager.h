#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class MapTransitionInfo;

class QuestManager : public Singleton<QuestManager> {
public:
    /// Calls back with the map of the quest in progress, unless it cannot go on.
    Routine ContinueQuest(int32_t questId, Action<Ptr<MapTransitionInfo>> callback);

    void PauseQuest(bool forMulti = false);
    /// `updateEndTime` below 0 keeps the quest's end time.
    void ResumeQuest(float updateEndTime = -1);
};

} // namespace Velk
