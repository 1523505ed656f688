#include "support/game/QuestDeparture.h"

#include "ingame/quests/QuestManager.h"

namespace Testing {

VELK_REGISTER(DepartureScene) {}
VELK_REGISTER(QuestDepartureScene) {}
VELK_REGISTER(FreeWalkDepartureScene) {}
VELK_REGISTER(BossDepartureScene) {}
VELK_REGISTER(BrambleDepartureScene) {}
VELK_REGISTER(KeepDepartureScene) {}
VELK_REGISTER(FirstMeetingDepartureScene) {}
VELK_REGISTER(DefenseDepartureScene) {}
VELK_REGISTER(EpisodeQuestDepartureScene) {}

void DepartureScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid())
        Velk::QuestManager::I()->StartQuest(m_QuestId);
    Complete();
}

} // namespace Testing
