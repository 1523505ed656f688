#include "ingame/pause/InGamePauseViewModel.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(InGamePauseViewModel) {}

namespace {

int32_t FreeWalkPoints() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = me ? me->Attribute() : nullptr;
    const int32_t held = attribute ? attribute->FreeWalkPoint : 0;
    return held + (QuestManager::IsValid() ? QuestManager::I()->GetCurrentObtainFreeWalkPoint() : 0);
}

} // namespace

void InGamePauseViewModel::Setup(const Ptr<InGamePause>& pause) {
    m_Pause = pause;
    const Ptr<QuestStageModel>& quest = pause->QuestModel();
    m_QuestName.Set(quest ? std::string(quest->QuestName) : std::string());
    m_QuestGroupName.Set(quest ? std::string(quest->QuestGroupName) : std::string());
    const bool isFreeWalk = pause->IsFreeWalkQuest();
    m_IsQuest.Set(!isFreeWalk);
    m_QuestButtonActivate.Set(!isFreeWalk);
    m_FreeWalkQuestButtonActivate.Set(isFreeWalk);
    m_ReturnHomeButtonActivate.Set(isFreeWalk);
    m_RetireButtonActivate.Set(!isFreeWalk);
    m_IsLockReturnHome.Set(pause->IsLockFreeWalkReturn());
    m_RescuableCountActivate.Set(false);
    m_IsActiveBreederMission.Set(pause->IsActiveBreederMission());
    if (isFreeWalk)
        m_FreeWalkPointCount.Set(FreeWalkPoints());
    m_IsRankingQuest.Set(pause->IsRankingQuest());
}

void InGamePauseViewModel::UpdateTab(MenuType tab) {
    if (tab == MenuType::RankingQuest || !m_Pause)
        return;
    if ((tab == MenuType::DetailQuest || tab == MenuType::DetailExplore) && !m_Pause->TryGetDetail())
        return;
    m_MenuType.Set(static_cast<int32_t>(tab));
    m_Pause->TempData()->OpenedMenu = tab;
}

} // namespace Velk
