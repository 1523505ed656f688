/*
 * Holds what the home menu layout shows and passes its button presses on. Data flows in through
 * Setup, which leads to the private Refresh and from there to the properties. Input flows out the
 * other way: each layout event invokes the public action of the same name, and whoever owns the
 * model subscribes to those actions.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

namespace Velk {

/// The home menu layout's model: its badges, which of its buttons react, and one event per button.
class HomeTopViewModel final : public VelkViewModel {
public:
    /// Reads the menu now and again whenever it changes.
    void Setup(const Ptr<HomeTopScene::Menu>& menu);
    void PlayScoutReleaseEffect() { m_ScoutReleaseEffect.Set(true); }
    bool ScoutReleaseEffect() const { return m_ScoutReleaseEffect.Get(); }

    Ptr<UINotificationBadgeViewModel> QuestBadge() const { return m_QuestBadge.Get(); }
    Ptr<UINotificationBadgeViewModel> FarmBadge() const { return m_FarmBadge.Get(); }
    bool InteractableFarmButton() const { return m_InteractableFarmButton.Get(); }

    Action<> OnQuest;
    Action<> OnFreeWalkQuest;
    Action<> OnFarm;
    Action<> OnParty;
    Action<> OnScout;
    Action<> OnGacha;
    Action<> OnBreederMission;
    Action<> OnSubMenu;
    Action<> OnProfile;

private:
    // These handlers do not look at the Interactable flags; a press that arrives is forwarded as
    // it is.
    VELK_EVENT(Quest) { OnQuest.Invoke(); }
    VELK_EVENT(FreeWalkQuest) { OnFreeWalkQuest.Invoke(); }
    VELK_EVENT(Farm) { OnFarm.Invoke(); }
    VELK_EVENT(Party) { OnParty.Invoke(); }
    VELK_EVENT(Scout) { OnScout.Invoke(); }
    VELK_EVENT(Gacha) { OnGacha.Invoke(); }
    VELK_EVENT(BreederMission) { OnBreederMission.Invoke(); }
    VELK_EVENT(SubMenu) { OnSubMenu.Invoke(); }
    VELK_EVENT(Profile) { OnProfile.Invoke(); }

    void Refresh(const HomeTopScene::Menu& menu);

    // Refresh puts a newly made view model in each badge property, so a pointer fetched earlier
    // through a getter goes stale at the next menu change.
    Property<Ptr<UINotificationBadgeViewModel>> m_QuestBadge{this, "QuestBadge"};
    Property<Ptr<UINotificationBadgeViewModel>> m_FreeWalkBadge{this, "FreeWalkBadge"};
    Property<Ptr<UINotificationBadgeViewModel>> m_FarmBadge{this, "FarmBadge"};
    Property<Ptr<UINotificationBadgeViewModel>> m_BreederMissionBadge{this, "BreederMissionBadge"};
    // These five come from static release checks on the menu type and not from the menu instance,
    // yet they are only read again when Refresh runs.
    Property<bool> m_InteractableFreeWalkQuestButton{this, "InteractableFreeWalkQuestButton"};
    Property<bool> m_InteractableFarmButton{this, "InteractableFarmButton"};
    Property<bool> m_InteractablePartyButton{this, "InteractablePartyButton"};
    Property<bool> m_InteractableScoutButton{this, "InteractableScoutButton"};
    Property<bool> m_InteractableBreederMissionButton{this, "InteractableBreederMissionButton"};
    Property<bool> m_ScoutReleaseEffect{this, "ScoutReleaseEffect"};
};

} // namespace Velk
