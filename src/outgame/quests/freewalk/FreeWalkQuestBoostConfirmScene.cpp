/*
 * Opens the view of the boosts now running, over a blurred background. It gathers the kinds and
 * the end time from the quest manager, hands them to the view model in its in-game mode, and
 * writes nothing back.
 */
#include "outgame/quests/freewalk/FreeWalkQuestBoostConfirmScene.h"

#include "app/sceneui/UIInstance.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 1;
constexpr int BLUR_PRIORITY = -1;

} // namespace

VELK_REGISTER(FreeWalkQuestBoostConfirmScene) {}

void FreeWalkQuestBoostConfirmScene::StartImpl() {
    // These defaults stand when their source is missing. The kinds and the end time are looked up
    // separately, so either can be absent without the other.
    std::vector<FreeWalkQuestBoostType> running;
    DateTime endTime;
    if (QuestManager::IsValid()) {
        if (const Ptr<FreeWalkQuestStageModel>& info = QuestManager::I()->FreeWalkInfo())
            running.assign(info->BoostTypes.begin(), info->BoostTypes.end());
        if (const Ptr<FreeWalkBoostController>& boost = QuestManager::I()->GetFreeWalkBoostController())
            endTime = boost->EndBoostTime();
    }
    m_ViewModel = Manage(Make<FreeWalkBoostSelectViewModel>());
    m_ViewModel->SetupInGame(running, endTime);
    // OK merely closes the view.
    m_ViewModel->OnClickOk.Add(this, [this] { Complete(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
}

} // namespace Velk
