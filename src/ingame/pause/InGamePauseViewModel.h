#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/quests/QuestEnums.h"
#include "engine/core/time/DateTime.h"
#include "ingame/pause/DungeonMenuPartySkill.h"
#include "ingame/pause/InGamePauseMenuType.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"

namespace Velk {

class InGamePause;

/// The pause menu's layout side: the quest's names, which buttons show, the ranking quest's times, and the content of
/// each tab, built the first time the tab shows. The tab shown, the party tab's view and its unit are kept in the
/// quest's pause state, so that the next opening starts there.
class InGamePauseViewModel final : public VelkViewModel {
public:
    using MenuType = InGamePauseMenuType;

    void Setup(const Ptr<InGamePause>& pause);
    /// Shows a tab, building its content on first use. A detail tab shows only once the quest's detail is cached;
    /// the ranking tab changes nothing.
    void UpdateTab(MenuType tab);
    /// Clears "IsRankingQuestRetry".
    void DisableRetryRankingQuest() { m_IsRankingQuestRetry.Set(false); }
    MenuType CurrentMenuType() const { return static_cast<MenuType>(m_MenuType.Get()); }

    Action<> OnClickRetire;
    Action<> OnClickReturnHome;
    Action<> OnClickOption;
    Action<> OnClickClose;
    Action<> OnClickRetry;
    Action<> OnClickFreeWalkBoost;
    Action<MenuType> OnClickMenuTab;
    Action<> OnClickChangeSkillModeButton;
    Action<Ptr<BreederMissionListItemViewModel>> OnClickBreederMissionHint;

    VELK_EVENT(OnClickRetireEvent) { OnClickRetire(); }
    VELK_EVENT(OnClickReturnHomeEvent) { OnClickReturnHome(); }
    VELK_EVENT(OnClickOptionEvent) { OnClickOption(); }
    VELK_EVENT(OnClickCloseEvent) { OnClickClose(); }
    VELK_EVENT(OnClickRetryEvent) { OnClickRetry(); }
    VELK_EVENT(OnClickFreeWalkBoostEvent) { OnClickFreeWalkBoost(); }
    VELK_EVENT(OnClickTab, int tab) { OnClickMenuTab(static_cast<MenuType>(tab)); }
    /// Switches the party tab between the skill and the ability view, on the same unit; only on that tab.
    VELK_EVENT(OnClickChangeSkillMode);
    VELK_EVENT(EndFreeWalkBoostEvent) { m_FreeWalkBoostActivate.Set(false); }

    std::string QuestName() const { return m_QuestName.Get(); }
    std::string QuestGroupName() const { return m_QuestGroupName.Get(); }
    bool RetireButtonActivate() const { return m_RetireButtonActivate.Get(); }
    bool MoveButtonActivate() const { return m_MoveButtonActivate.Get(); }
    bool ReturnHomeButtonActivate() const { return m_ReturnHomeButtonActivate.Get(); }
    bool FreeWalkBoostActivate() const { return m_FreeWalkBoostActivate.Get(); }
    bool IsRankingQuestBestTime() const { return m_IsRankingQuestBestTime.Get(); }
    std::string RankingQuestBestTimeText() const { return m_RankingQuestBestTimeText.Get(); }
    std::string RankingQuestTargetTimeText() const { return m_RankingQuestTargetTimeText.Get(); }
    bool RankingQuestTargetTimeActive() const { return m_RankingQuestTargetTimeActive.Get(); }
    bool IsRankingQuestRetry() const { return m_IsRankingQuestRetry.Get(); }
    Ptr<QuestDetailPopupViewModel> DetailQuest() const { return m_DetailQuest.Get(); }
    Ptr<QuestResultRewardViewModel> DropItems() const { return m_DropItems.Get(); }
    Ptr<DungeonMenuPartySkillViewModel> PartySkill() const { return m_PartySkill.Get(); }
    Ptr<BreederMissionViewModel> Mission() const { return m_Mission.Get(); }

private:
    void SetupFreeWalk();
    void SetupRankingQuest();
    /// The party tab in the kept view, on `unitNo`; its unit changes are kept.
    void BuildPartySkill(int32_t unitNo);

    Ptr<InGamePause> m_Pause;
    Property<std::string> m_QuestName{this, "QuestName"};
    Property<std::string> m_QuestGroupName{this, "QuestGroupName"};
    Property<bool> m_RetireButtonActivate{this, "RetireButtonActivate"};
    Property<bool> m_ReturnHomeButtonActivate{this, "ReturnHomeButtonActivate"};
    Property<bool> m_IsLockReturnHome{this, "IsLockReturnHome"};
    Property<bool> m_MoveButtonActivate{this, "MoveButtonActivate"};
    Property<bool> m_QuestButtonActivate{this, "QuestButtonActivate"};
    Property<bool> m_FreeWalkQuestButtonActivate{this, "FreeWalkQuestButtonActivate"};
    Property<bool> m_RescuableCountActivate{this, "RescuableCountActivate"};
    Property<int32_t> m_RescuableCount{this, "RescuableCount"};
    Property<int32_t> m_FreeWalkPointCount{this, "FreeWalkPointCount"};
    Property<bool> m_FreeWalkBoostActivate{this, "FreeWalkBoostActivate"};
    Property<DateTime> m_FreeWalkBoostEndTime{this, "FreeWalkBoostEndTime"};
    Property<bool> m_IsQuest{this, "IsQuest"};
    Property<int32_t> m_MenuType{this, "MenuType"};
    DisposableProperty<Ptr<QuestDetailPopupViewModel>> m_DetailExplore{this, "DetailExplore"};
    DisposableProperty<Ptr<QuestDetailPopupViewModel>> m_DetailQuest{this, "DetailQuest"};
    DisposableProperty<Ptr<QuestResultRewardViewModel>> m_DropItems{this, "DropItems"};
    DisposableProperty<Ptr<DungeonMenuPartySkillViewModel>> m_PartySkill{this, "PartySkill"};
    DisposableProperty<Ptr<BreederMissionViewModel>> m_Mission{this, "Mission"};
    Property<bool> m_IsActiveBreederMission{this, "IsActiveBreederMission"};
    Property<bool> m_IsRankingQuest{this, "IsRankingQuest"};
    Property<int32_t> m_RankingQuestDifficulty{this, "RankingQuestDifficulty"};
    Property<bool> m_IsRankingQuestBestTime{this, "IsRankingQuestBestTime"};
    Property<std::string> m_RankingQuestBestTimeText{this, "RankingQuestBestTimeText"};
    Property<std::string> m_RankingQuestTargetTimeText{this, "RankingQuestTargetTimeText"};
    Property<bool> m_RankingQuestTargetTimeActive{this, "RankingQuestTargetTimeActive"};
    Property<bool> m_IsRankingQuestRetry{this, "IsRankingQuestRetry"};
};

} // namespace Velk
