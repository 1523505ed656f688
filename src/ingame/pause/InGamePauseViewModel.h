#pragma once

#include "app/binding/VelkViewModel.h"
#include "ingame/pause/InGamePauseMenuType.h"

namespace Velk {

class InGamePause;

/// The pause menu's layout side: the quest's names, which buttons show, and the tab shown, which it keeps in the
/// quest's pause state so that the next opening starts there.
class InGamePauseViewModel final : public VelkViewModel {
public:
    using MenuType = InGamePauseMenuType;

    void Setup(const Ptr<InGamePause>& pause);
    /// Shows a tab. A detail tab shows only once the quest's detail is cached; the ranking tab changes nothing.
    void UpdateTab(MenuType tab);
    MenuType CurrentMenuType() const { return static_cast<MenuType>(m_MenuType.Get()); }

    Action<> OnClickRetire;
    Action<> OnClickReturnHome;
    Action<> OnClickOption;
    Action<> OnClickClose;
    Action<> OnClickRetry;
    Action<> OnClickFreeWalkBoost;
    Action<MenuType> OnClickMenuTab;

    VELK_EVENT(OnClickRetireEvent) { OnClickRetire(); }
    VELK_EVENT(OnClickReturnHomeEvent) { OnClickReturnHome(); }
    VELK_EVENT(OnClickOptionEvent) { OnClickOption(); }
    VELK_EVENT(OnClickCloseEvent) { OnClickClose(); }
    VELK_EVENT(OnClickRetryEvent) { OnClickRetry(); }
    VELK_EVENT(OnClickFreeWalkBoostEvent) { OnClickFreeWalkBoost(); }
    VELK_EVENT(OnClickTab, int tab) { OnClickMenuTab(static_cast<MenuType>(tab)); }

    std::string QuestName() const { return m_QuestName.Get(); }
    bool RetireButtonActivate() const { return m_RetireButtonActivate.Get(); }
    bool ReturnHomeButtonActivate() const { return m_ReturnHomeButtonActivate.Get(); }

private:
    Ptr<InGamePause> m_Pause;
    Property<std::string> m_QuestName{this, "QuestName"};
    Property<std::string> m_QuestGroupName{this, "QuestGroupName"};
    Property<bool> m_RetireButtonActivate{this, "RetireButtonActivate"};
    Property<bool> m_ReturnHomeButtonActivate{this, "ReturnHomeButtonActivate"};
    Property<bool> m_IsLockReturnHome{this, "IsLockReturnHome"};
    Property<bool> m_QuestButtonActivate{this, "QuestButtonActivate"};
    Property<bool> m_FreeWalkQuestButtonActivate{this, "FreeWalkQuestButtonActivate"};
    Property<bool> m_RescuableCountActivate{this, "RescuableCountActivate"};
    Property<int32_t> m_FreeWalkPointCount{this, "FreeWalkPointCount"};
    Property<bool> m_IsQuest{this, "IsQuest"};
    Property<int32_t> m_MenuType{this, "MenuType"};
    Property<bool> m_IsActiveBreederMission{this, "IsActiveBreederMission"};
    Property<bool> m_IsRankingQuest{this, "IsRankingQuest"};
};

} // namespace Velk
