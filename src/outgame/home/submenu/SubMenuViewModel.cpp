/*
 * Reads the sub menu's state from the user flags, the badge records and the platform, and copies
 * it into the properties the layout binds to. Setup ties the view model to the provider, whose
 * updates run UpdateInteractable, so a change in between shows only after the next update.
 */
#include "outgame/home/submenu/SubMenuViewModel.h"

#include "app/shell/GameManager.h"
#include "data/boot/CommonResourceModel.h"
#include "data/registry/Database.h"

namespace Velk {
namespace {

/// The first badge record of the type; none counts as not enabled.
bool IsBadgeEnabled(BadgeType type) {
    const Ptr<BadgeModel> badge =
        Database::I().Badges().Find([type](const Ptr<BadgeModel>& each) { return each->Type == type; });
    return badge && badge->Enable;
}

} // namespace

VELK_REGISTER(SubMenuViewModel) {}

bool SubMenu::IsReleaseSell() const {
    // Without a game manager the answer is false, so selling counts as locked.
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::Sell);
}

bool SubMenu::IsActiveDictionaryBadge() const {
    return IsBadgeEnabled(BadgeType::MenuMonsterIndex);
}

bool SubMenu::IsActivePresentBadge() const {
    return IsBadgeEnabled(BadgeType::HomePresent);
}

bool SubMenu::IsActivePcMenu() const {
    return GameManager::IsStandaloneWin();
}

void SubMenuViewModel::Setup(const Ptr<SimpleModel<Ptr<SubMenu>>>& provider) {
    ModelBind(provider, {this, &SubMenuViewModel::UpdateInteractable});
}

void SubMenuViewModel::UpdateInteractable(const Ptr<SubMenu>& menu) {
    // An update that carries no menu leaves the four properties at their last values.
    if (!menu)
        return;
    m_IsActiveDictionaryBadge.Set(menu->IsActiveDictionaryBadge());
    m_IsActivePresentBadge.Set(menu->IsActivePresentBadge());
    m_InteractableListAndSell.Set(menu->IsReleaseSell());
    m_IsActivePCMenu.Set(menu->IsActivePcMenu());
}

} // namespace Velk
