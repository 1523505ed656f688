/*
 * Lets a journey start a sample quest without its enter screen: a scene asks the QuestManager for
 * the quest as soon as it has been created, then completes. A DepartureScene carries the quest id
 * from its constructor, a SetOutScene reads it from its parameter. EnterWithShownParty takes the
 * other way in, through the real enter screen on top.
 */
#include "support/game/QuestDeparture.h"

#include "actors/character/Character.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/enter/QuestEnterViewModels.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Testing {

VELK_REGISTER(DepartureScene) {}
VELK_REGISTER(SetOutParameter) {
    VELK_FIELDS(QuestId, RankingQuestScheduleId);
}
VELK_REGISTER(SetOutScene) {}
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

// Without a manager or a parameter no quest starts, but the scene completes all the same.
void SetOutScene::OnCompleteCreateScene() {
    if (Velk::QuestManager::IsValid() && Param()) {
        Engine::Ptr<Velk::QuestEnterOptionModel> option;
        // Schedule id 0 leaves the option empty; any other id travels to the manager inside an
        // option model.
        if (Param()->RankingQuestScheduleId != 0) {
            option = Engine::Make<Velk::QuestEnterOptionModel>();
            option->RankingQuestScheduleId = Param()->RankingQuestScheduleId;
        }
        Velk::QuestManager::I()->StartQuest(Param()->QuestId, {}, false, true, option);
    }
    Complete();
}

bool EnterWithShownParty() {
    Engine::Handle<Velk::QuestEnterScene> enter;
    // Each pass settles the screens and looks at the top one again, since the enter scene counts
    // only once it has its view model.
    const bool shown = RunUntilInRealTime([&] {
        SettleScreens();
        enter = TopScreen().As<Velk::QuestEnterScene>();
        return enter && enter->ViewModel();
    });
    if (!shown)
        return false;
    enter->ViewModel()->OnEnter();
    return true;
}

} // namespace Testing
