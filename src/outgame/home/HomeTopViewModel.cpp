/*
 * Copies the state of the home menu into bound properties: Setup fills them once and subscribes
 * Refresh to the menu's change event, and Refresh then rewrites each badge and button flag on
 * every change.
 */
#include "outgame/home/HomeTopViewModel.h"

namespace Velk {
namespace {

Ptr<UINotificationBadgeViewModel> BadgeFrom(const Ptr<BadgeModel>& badge) {
    const auto model = Make<UINotificationBadgeViewModel>();
    model->Setup(badge);
    return model;
}

} // namespace

VELK_REGISTER(HomeTopViewModel) {}

void HomeTopViewModel::Setup(const Ptr<HomeTopScene::Menu>& menu) {
    Refresh(*menu);
    // The two callbacks add and remove the same handler, so a change to one must be mirrored in
    // the other or Refresh stays subscribed.
    ModelBind<Ptr<HomeTopScene::Menu>>(
        menu,
        {this,
         [this](const Ptr<HomeTopScene::Menu>& bound) { bound->onChangedValue.Add(this, &HomeTopViewModel::Refresh); }},
        {this, [this](const Ptr<HomeTopScene::Menu>& bound) {
             bound->onChangedValue.Remove(this, &HomeTopViewModel::Refresh);
         }});
}

void HomeTopViewModel::Refresh(const HomeTopScene::Menu& menu) {
    m_QuestBadge.Set(BadgeFrom(menu.QuestBadge()));
    const auto farm = BadgeFrom(menu.FarmBadge());
    // The exclamation goes on before the badge is published, so the property never holds a farm
    // badge that still lacks it.
    if (menu.FarmMountMonsterGrowLimitBadge())
        farm->SetupExclamation(true);
    m_FarmBadge.Set(farm);
    m_BreederMissionBadge.Set(BadgeFrom(menu.BreederMissionBadge()));
    m_FreeWalkBadge.Set(BadgeFrom(menu.FreeWalkBadge()));

    m_InteractableFreeWalkQuestButton.Set(HomeTopScene::Menu::IsReleaseFreeWalkQuest());
    m_InteractableFarmButton.Set(HomeTopScene::Menu::IsReleaseFarm());
    m_InteractablePartyButton.Set(HomeTopScene::Menu::IsReleaseParty());
    m_InteractableScoutButton.Set(HomeTopScene::Menu::IsReleaseScout());
    m_InteractableBreederMissionButton.Set(HomeTopScene::Menu::IsReleaseBreederMission());
}

} // namespace Velk
