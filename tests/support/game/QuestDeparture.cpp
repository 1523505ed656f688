#include "support/game/QuestDeparture.h"

#include "ingame/quests/QuestManager.h"

namespace Testing {

VELK_REGISTER(QuestDepartureScene) {}

void QuestDepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(FIRST_RANK_QUEST_ID);
    Complete();
}

} // namespace Testing
