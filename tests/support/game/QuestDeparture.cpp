#include "support/game/QuestDeparture.h"

#include "ingame/quests/QuestManager.h"

namespace Testing {

VELK_REGISTER(QuestDepartureScene) {}
VELK_REGISTER(FreeWalkDepartureScene) {}
VELK_REGISTER(BossDepartureScene) {}
VELK_REGISTER(BrambleDepartureScene) {}

void QuestDepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(FIRST_RANK_QUEST_ID);
    Complete();
}

void FreeWalkDepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(FREE_WALK_QUEST_ID);
    Complete();
}

void BossDepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(BOSS_QUEST_ID);
    Complete();
}

void BrambleDepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(BRAMBLE_QUEST_ID);
    Complete();
}

} // namespace Testing
