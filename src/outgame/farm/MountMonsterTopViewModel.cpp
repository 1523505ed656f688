/*
 * Feeds the farm counter's properties from three bound sources and a set of release flags. Setup
 * binds the sources, whose handlers write the properties, and substitutes an empty value for an
 * absent friend-breeding count or badge. Farm data is kept in a member so that Refresh can derive
 * the counts again without a new farm update.
 */
#include "outgame/farm/MountMonsterTopViewModel.h"

namespace Velk {

VELK_REGISTER(MountMonsterTopViewModel) {}

void MountMonsterTopViewModel::Setup(const Ptr<FarmProvider>& farm, bool enableFarmBreeding,
                                     bool enablePassiveSkillTraining, bool enablePassiveSkillChange, bool enableSell,
                                     const Ptr<SimpleModel<int32_t>>& friendBreedingLeftCount,
                                     const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge) {
    if (farm)
        ModelBind(farm, {this, &MountMonsterTopViewModel::OnUpdateFarm});
    // Must be set before the count is bound below, because that handler reads it and runs at once.
    m_IsReleaseFriendBreeding = enableFarmBreeding;
    m_InteractableBreeding.Set(enableFarmBreeding);
    m_InteractableSkillTraining.Set(enablePassiveSkillTraining);
    m_InteractableSkillChange.Set(enablePassiveSkillChange);
    m_InteractableSell.Set(enableSell);
    if (friendBreedingLeftCount)
        ModelBind(friendBreedingLeftCount, {this, &MountMonsterTopViewModel::OnUpdateFriendBreedingLeftCount});
    else
        OnUpdateFriendBreedingLeftCount(0);
    if (invitationBadge)
        ModelBind(invitationBadge, {this, &MountMonsterTopViewModel::OnUpdateInvitationBadge});
    else
        OnUpdateInvitationBadge(nullptr);
    // Covers a null farm, for which no handler runs: the farm button closes and both counts become
    // 0.
    Refresh();
}

void MountMonsterTopViewModel::OnUpdateFarm(std::optional<FarmDetail> farm) {
    m_Farm = std::move(farm);
    Refresh();
}

void MountMonsterTopViewModel::Refresh() {
    m_InteractableFarm.Set(m_Farm.has_value());
    m_HasGrowLimitMonster.Set(m_Farm && m_Farm->HasGrowLimitMountMonster());
    m_AssignedMountMonsterCount.Set(m_Farm ? m_Farm->GetAssignedMountMonsterCount() : 0);
    // Counts all slots of the farm, whereas the line above counts the assigned monsters.
    m_MountMonsterSlotCount.Set(m_Farm ? static_cast<int32_t>(m_Farm->UserFarmMountMonsters().size()) : 0);
}

void MountMonsterTopViewModel::OnUpdateFriendBreedingLeftCount(int32_t count) {
    // Friend breeding needs both the breeding release and a count other than 0; the limit mark
    // below depends on the count alone.
    m_InteractableFriendBreeding.Set(count != 0 && m_IsReleaseFriendBreeding);
    m_IsLimitFriendBreeding.Set(count == 0);
}

void MountMonsterTopViewModel::OnUpdateInvitationBadge(Ptr<BadgeModel> badge) {
    // Each update publishes a new view model, also for a null badge, so a pointer taken from
    // InvitationBadge() earlier does not follow later badges.
    const auto model = Make<UINotificationBadgeViewModel>();
    model->Setup(badge);
    m_InvitationBadge.Set(model);
}

} // namespace Velk
