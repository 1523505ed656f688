#include "ingame/quests/QuestManager.h"

#include "ingame/map/MapTransitionInfo.h"

namespace Velk {

VELK_REGISTER(QuestManager) {}

Routine QuestManager::ContinueQuest(int32_t, Action<Ptr<MapTransitionInfo>>) {
    VELK_PENDING("QuestManager::ContinueQuest");
    return {};
}

void QuestManager::PauseQuest(bool) {
    VELK_PENDING("QuestManager::PauseQuest");
}

void QuestManager::ResumeQuest(float) {
    VELK_PENDING("QuestManager::ResumeQuest");
}

} // namespace Velk
