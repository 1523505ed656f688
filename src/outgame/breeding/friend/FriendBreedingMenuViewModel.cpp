/*
 * Feeds the menu's layout with the remaining count and a badge view model that follows the shared
 * badge.
 */
#include "outgame/breeding/friend/FriendBreedingMenuViewModel.h"

namespace Velk {

VELK_REGISTER(FriendBreedingMenuViewModel) {}

void FriendBreedingMenuViewModel::Setup(int32_t remains, const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge) {
    m_FriendBreedingRemains.Set(remains);
    // Must exist before the binding below, because OnUpdateBadge dereferences it as soon as it is
    // called.
    m_InvitationBadge.Set(Make<UINotificationBadgeViewModel>());
    if (invitationBadge)
        ModelBind(invitationBadge, {this, &FriendBreedingMenuViewModel::OnUpdateBadge});
    else
        OnUpdateBadge(nullptr);
}

void FriendBreedingMenuViewModel::OnUpdateBadge(Ptr<BadgeModel> badge) {
    m_InvitationBadge.Get()->Setup(badge);
}

} // namespace Velk
