/*
 * Declares the state and the button events of the farm counter screen. Setup and the private
 * update handlers write the properties, and the public getters read the same properties back, so
 * owner code and the bound view share one source of truth. Button presses travel the other way:
 * each bound event invokes the matching public action, to which the screen's owner attaches its
 * handler. Setup comes first, since until then the properties have not been filled from any
 * source.
 */
#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

namespace Velk {

/// The farm counter's model: the farm's slot counts and grow-limit mark, the friend-breeding count, the breeding
/// invitation badge, which of the six buttons open their screen, and one event per button.
class MountMonsterTopViewModel final : public VelkViewModel {
public:
    using FarmProvider = SimpleModel<std::optional<FarmDetail>>;

    /// Follows the farm, the friend-breeding count and the badge from now on, each also at once.
    void Setup(const Ptr<FarmProvider>& farm, bool enableFarmBreeding, bool enablePassiveSkillTraining,
               bool enablePassiveSkillChange, bool enableSell, const Ptr<SimpleModel<int32_t>>& friendBreedingLeftCount,
               const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge);
    /// Reads the slots of the farm kept last again: their monsters' levels may have changed in place.
    void Refresh();

    // These six getters return the very flags that drive the buttons. This one turns true as soon
    // as farm data is present, while the breeding, training, change and sell flags are fixed by
    // the arguments of Setup.
    bool IsOpenFarm() const { return m_InteractableFarm.Get(); }
    bool IsOpenBreeding() const { return m_InteractableBreeding.Get(); }
    // Can change while the screen is open, as it is worked out again whenever the friend-breeding
    // count changes.
    bool IsOpenFriendBreeding() const { return m_InteractableFriendBreeding.Get(); }
    bool IsOpenSkillTraining() const { return m_InteractableSkillTraining.Get(); }
    bool IsOpenSkillChange() const { return m_InteractableSkillChange.Get(); }
    bool IsOpenSell() const { return m_InteractableSell.Get(); }
    // This and the two counts below are as of the last Refresh; a level changed in place shows up
    // here after the next one.
    bool HasGrowLimitMonster() const { return m_HasGrowLimitMonster.Get(); }
    int32_t AssignedMountMonsterCount() const { return m_AssignedMountMonsterCount.Get(); }
    int32_t MountMonsterSlotCount() const { return m_MountMonsterSlotCount.Get(); }
    // True when the friend-breeding count is 0, even if breeding is not released at all.
    bool IsLimitFriendBreeding() const { return m_IsLimitFriendBreeding.Get(); }
    Ptr<UINotificationBadgeViewModel> InvitationBadge() const { return m_InvitationBadge.Get(); }

    // Raised by the farm button, whose open state is IsOpenFarm().
    Action<> OnAssignMountMonster;
    Action<> OnOpenBreeding;
    Action<> OnOpenFriendBreeding;
    Action<> OnOpenSkillTraining;
    Action<> OnOpenSkillChange;
    Action<> OnOpenSell;

private:
    // The handlers pass the press on without looking at the open flags, so a subscriber that
    // depends on one has to ask the matching IsOpen getter.
    VELK_EVENT(AssignMountMonster) { OnAssignMountMonster.Invoke(); }
    VELK_EVENT(OpenBreeding) { OnOpenBreeding.Invoke(); }
    VELK_EVENT(OpenFriendBreeding) { OnOpenFriendBreeding.Invoke(); }
    VELK_EVENT(OpenSkillTraining) { OnOpenSkillTraining.Invoke(); }
    VELK_EVENT(OpenSkillChange) { OnOpenSkillChange.Invoke(); }
    VELK_EVENT(OpenSell) { OnOpenSell.Invoke(); }

    // Taken by value because the handler moves it into m_Farm; an empty optional clears the farm
    // and brings the counts back to 0.
    void OnUpdateFarm(std::optional<FarmDetail> farm);
    void OnUpdateFriendBreedingLeftCount(int32_t count);
    void OnUpdateInvitationBadge(Ptr<BadgeModel> badge);

    // The string is the name each property is registered under, separate from the member's name,
    // so renaming the member does not change it.
    Property<bool> m_HasGrowLimitMonster{this, "HasGrowLimitMonster"};
    Property<int32_t> m_AssignedMountMonsterCount{this, "AssignedMountMonsterCount"};
    Property<int32_t> m_MountMonsterSlotCount{this, "MountMonsterSlotCount"};
    Property<bool> m_IsLimitFriendBreeding{this, "IsLimitFriendBreeding"};
    Property<int32_t> m_FriendBreedingRemains{this, "FriendBreedingRemains"};
    Property<int32_t> m_FriendBreedingLimit{this, "FriendBreedingLimit"};
    Property<Ptr<UINotificationBadgeViewModel>> m_InvitationBadge{this, "InvitationBadge"};
    // The six flags below are the stored state behind the IsOpen getters.
    Property<bool> m_InteractableFarm{this, "InteractableFarm"};
    Property<bool> m_InteractableBreeding{this, "InteractableBreeding"};
    Property<bool> m_InteractableFriendBreeding{this, "InteractableFriendBreeding"};
    Property<bool> m_InteractableSkillTraining{this, "InteractableSkillTraining"};
    Property<bool> m_InteractableSkillChange{this, "InteractableSkillChange"};
    Property<bool> m_InteractableSell{this, "InteractableSell"};

    // The farm as last reported, empty until the first report. Refresh works from this copy.
    std::optional<FarmDetail> m_Farm;
    // Holds the breeding release given to Setup, so that later changes of the friend-breeding
    // count can be combined with it.
    bool m_IsReleaseFriendBreeding = false;
};

} // namespace Velk
