/*
 * Turns the quest's pause state into the properties the layout binds to, and builds each tab's
 * content when it is first needed. Setup must run before anything else, since it stores the
 * m_Pause that the other methods read. UpdateTab does not ask the server for anything: the scene
 * has to cache details and missions in m_Pause beforehand. Choices made in the tabs are written to
 * TempData.
 */
#include "ingame/pause/InGamePauseViewModel.h"

#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "ingame/hud/UIRankingQuestTimer.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/pause/DungeonMenuPartySkill.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/popups/DropItemGetters.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/ServerTime.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"

namespace Velk {

VELK_REGISTER(InGamePauseViewModel) {}

namespace {

// Adds the points gained in the running quest to those held by the account. With 120 held and 30
// gained it gives 150; a missing user, attribute or quest manager counts as 0.
int32_t FreeWalkPoints() {
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = me ? me->Attribute() : nullptr;
    const int32_t held = attribute ? attribute->FreeWalkPoint : 0;
    return held + (QuestManager::IsValid() ? QuestManager::I()->GetCurrentObtainFreeWalkPoint() : 0);
}

/// Whether the map holds a point to travel to; none without a map.
bool HasFastTravelIcon(const Ptr<EntireMapParameter>& map) {
    if (!map || !map->IconData())
        return false;
    for (const Ptr<MapIconInfo>& icon : map->IconData()->MapIconInfoList())
        if (icon && MapIconTypeHelper::IsFastTravel(icon->IconType))
            return true;
    return false;
}

} // namespace

// Fills the properties once per opening. The free-walk flag decides between two sets of buttons:
// return home for a free-walk quest, retire for any other.
void InGamePauseViewModel::Setup(const Ptr<InGamePause>& pause) {
    m_Pause = pause;
    const Ptr<QuestStageModel>& quest = pause->QuestModel();
    const Ptr<QuestOtherDataModel>& other = pause->QuestOtherData();
    const Ptr<RankingQuestInGameInfoModel> ranking = other ? other->RankingQuestInGameInfo : nullptr;
    m_QuestName.Set(quest ? std::string(quest->QuestName) : std::string());
    // A ranking quest takes its group name from the ranking info. If that is missing, the stage's
    // group name is used, and without a stage the text is empty.
    m_QuestGroupName.Set(pause->IsRankingQuest() && ranking ? std::string(ranking->QuestGroupName)
                         : quest                            ? std::string(quest->QuestGroupName)
                                                            : std::string());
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
        SetupFreeWalk();
    m_IsRankingQuest.Set(pause->IsRankingQuest());
    // Both tests are needed, because SetupRankingQuest dereferences the ranking info without
    // checking it.
    if (pause->IsRankingQuest() && ranking)
        SetupRankingQuest();
    m_MoveButtonActivate.Set(HasFastTravelIcon(pause->EntireMap()));
}

void InGamePauseViewModel::SetupFreeWalk() {
    m_FreeWalkPointCount.Set(FreeWalkPoints());
    const Ptr<FreeWalkBoostController> boost =
        QuestManager::IsValid() ? QuestManager::I()->GetFreeWalkBoostController() : nullptr;
    // Without a running boost both properties keep their initial values. A boost that ends while
    // the menu is open is switched off by EndFreeWalkBoostEvent.
    if (boost && boost->IsEnableBoost()) {
        m_FreeWalkBoostActivate.Set(true);
        m_FreeWalkBoostEndTime.Set(boost->EndBoostTime());
    }
}

void InGamePauseViewModel::SetupRankingQuest() {
    const RankingQuestInGameInfoModel& ranking = *m_Pause->QuestOtherData()->RankingQuestInGameInfo;
    m_RankingQuestDifficulty.Set(static_cast<int32_t>(ranking.Difficulty));
    // A negative time means there is no record: -1 hides the best time and leaves its text unset,
    // while 0 counts as a time.
    m_IsRankingQuestBestTime.Set(ranking.PastBestTime >= 0);
    if (ranking.PastBestTime >= 0)
        m_RankingQuestBestTimeText.Set(UIRankingQuestTimer::GetRankingTimeText(ranking.PastBestTime));
    m_RankingQuestTargetTimeText.Set(UIRankingQuestTimer::GetRankingTimeText(ranking.TargetTime));
    // The target's text is set in any case; with a target of 0 this flag is false.
    m_RankingQuestTargetTimeActive.Set(ranking.TargetTime > 0);
    // The retry is offered only while the schedule's end is still ahead of the server time; at the
    // exact end it is already false. This is worked out once, at setup.
    m_IsRankingQuestRetry.Set(GameManager::IsValid() &&
                              ranking.ScheduleEndAt > GameManager::I()->GetServerTime()->Get());
}

void InGamePauseViewModel::UpdateTab(MenuType tab) {
    if (tab == MenuType::RankingQuest || !m_Pause)
        return;
    switch (tab) {
    case MenuType::DetailQuest:
    case MenuType::DetailExplore: {
        // Each detail tab has a view model of its own, though both are built from the same cached
        // response.
        DisposableProperty<Ptr<QuestDetailPopupViewModel>>& detail =
            tab == MenuType::DetailQuest ? m_DetailQuest : m_DetailExplore;
        if (!detail.Get()) {
            const Ptr<QuestDetailResponse> response = m_Pause->TryGetDetail();
            if (!response)
                return; // the tab and the kept tab stay as they are
            const auto viewModel = Make<QuestDetailPopupViewModel>();
            viewModel->Setup(m_Pause->QuestModel(), response);
            detail.Set(viewModel);
        }
        break;
    }
    case MenuType::UIItems:
        // The items are read when the tab is first shown and are not read again by this view
        // model.
        if (!m_DropItems.Get()) {
            const auto viewModel = Make<QuestResultRewardViewModel>();
            viewModel->Setup(m_Pause->ObtainItem().GetDropMountMonster(),
                             IDropItemGetterExtension::GetPackedItems(m_Pause->ObtainItem()));
            m_DropItems.Set(viewModel);
        }
        break;
    case MenuType::UIAbilitySkillInfo:
        if (!m_PartySkill.Get())
            BuildPartySkill(m_Pause->TempData()->SkillViewSelectUnitNo);
        break;
    case MenuType::UIBreederMission:
        if (!m_Mission.Get()) {
            const auto viewModel = Make<BreederMissionViewModel>();
            viewModel->Setup(m_Pause->BreederMissions(), false);
            // Passes the hint click on through this class's own action, which the scene listens
            // to.
            viewModel->OnClickHint.Add(
                this, [this](const Ptr<BreederMissionListItemViewModel>& item) { OnClickBreederMissionHint(item); });
            m_Mission.Set(viewModel);
        }
        break;
    case MenuType::Map:
    case MenuType::RankingQuest:
        break;
    }
    // Reached only when the tab's content is in place, so a detail tab without a response is
    // neither shown nor kept for the next opening.
    m_MenuType.Set(static_cast<int32_t>(tab));
    m_Pause->TempData()->OpenedMenu = tab;
}

void InGamePauseViewModel::BuildPartySkill(int32_t unitNo) {
    const Ptr<InGamePauseTempData>& kept = m_Pause->TempData();
    const auto viewModel = Make<DungeonMenuPartySkillViewModel>();
    // Connected before Setup, so that a unit change raised during Setup would be kept as well.
    viewModel->OnChangeSelectUnit.Add(this, [this](int32_t no) { m_Pause->TempData()->SkillViewSelectUnitNo = no; });
    viewModel->Setup(m_Pause->CurrentParty(), kept->IsSkillView, unitNo);
    m_PartySkill.Set(viewModel);
}

// Flips the kept view and rebuilds the party tab. The flip has to come first, because
// BuildPartySkill reads the flag from TempData. With unit 2 selected in the skill view, the flag
// becomes false and the ability view opens on unit 2.
void InGamePauseViewModel::OnClickChangeSkillMode() {
    if (CurrentMenuType() != MenuType::UIAbilitySkillInfo || !m_Pause)
        return;
    const Ptr<InGamePauseTempData>& kept = m_Pause->TempData();
    kept->IsSkillView = !kept->IsSkillView;
    const Ptr<DungeonMenuPartySkillViewModel> current = m_PartySkill.Get();
    // Read before the rebuild, which replaces the view model holding the selection.
    const int32_t unitNo = current ? current->SelectUnitNo() : kept->SkillViewSelectUnitNo;
    BuildPartySkill(unitNo);
    // Raised last, so that listeners find the new view model in place.
    OnClickChangeSkillModeButton();
}

} // namespace Velk
