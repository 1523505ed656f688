/*
 * Declares the view model of one parent slot and that of the whole breeding screen, which owns two
 * such slots. Data comes in through the `Setup` overloads and goes out through named properties,
 * with getters for reading them in code. Clicks travel the other way: an event method calls a
 * private Click method, which raises a public Action for the screen's owner to handle. The private
 * handlers serve a friend's room and stay idle while there is no controller.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/render/RenderTexture.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/friend/FriendBreedingUserViewModel.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"

namespace Velk {

struct BadgeModel;
class BreedingMonsterPair;
class FriendBreedingController;
class FriendBreedingUser;
struct MountMonsterModel;
struct UserMountMonsterModel;

/// One parent's slot on the breeding screen.
class NewBreedingTargetViewModel final : public VelkViewModel {
public:
    /// None empties the slot.
    void Setup(const Ptr<UserMountMonsterModel>& monster);
    /// A slot of a kind alone: its name, grade, element and mount type; the other values stay as they were.
    void Setup(const MountMonsterModel& monster);
    /// Shows the seated monster's name again, as after a rename.
    void UpdateName();

    // Null while the slot is empty. For a slot set from a kind alone it is a record made on the
    // spot that carries only the kind's id.
    const Ptr<UserMountMonsterModel>& Model() const { return m_Model; }
    // True for a slot set from a kind as well as from an owned monster; `CanBreeding` relies on
    // it.
    bool HasModel() const { return m_HasModel.Get(); }
    std::string Name() const { return m_Name.Get(); }
    // The grade of the monster's kind, 0 for an emptied slot.
    int32_t Generation() const { return m_Generation.Get(); }
    Velk::MountType MountType() const { return m_MountType.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    // Taken from the owned monster's PlusPoint, 0 for an emptied slot.
    int32_t BreedCount() const { return m_BreedCount.Get(); }

private:
    // Both `Setup` overloads write this together with `m_HasModel`; the two must agree, since the
    // button reads the flag and the detail request passes the pointer.
    Ptr<UserMountMonsterModel> m_Model;
    // The quoted name is separate from the field's, so renaming a field here does not rename the
    // property.
    Property<bool> m_HasModel{this, "HasModel"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<std::string> m_Name{this, "Name"};
    Property<int32_t> m_Generation{this, "Generation"};
    Property<ElementalType> m_ElementType{this, "ElementType"};
    Property<Velk::MountType> m_MountType{this, "MountType"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    Property<int32_t> m_BreedCount{this, "BreedCount"};
};

/// The breeding screen: the two parents' slots, the breed button and the screen's other commands.
class BreedingViewModel : public VelkViewModel {
public:
    // `SetAmbience` hands these on as plain integers, Grass as 1, so the numbers are part of what
    // the view receives.
    VELK_MEMBER_ENUM(AmbienceType, Mysterious = 0, Grass = 1);

    /// Follows the pair's sides into the slots, and in a friend's room the room's controller as it is published.
    void Setup(const Ptr<BreedingMonsterPair>& pair,
               const Ptr<SimpleModel<Ptr<FriendBreedingController>>>& friendBreeding, bool enableSearch,
               bool isFriendBreeding);
    // For a screen without a room controller: null is passed on, and the button follows the two
    // slots. `isFriendBreeding` then still decides whether the home button is enabled.
    void Setup(const Ptr<BreedingMonsterPair>& pair, bool enableSearch, bool isFriendBreeding) {
        Setup(pair, nullptr, enableSearch, isFriendBreeding);
    }
    /// The invite button's badge follows the badge of invitations from now on, also at once.
    void SetupInvitationBadge(const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge);
    Ptr<UINotificationBadgeViewModel> InvitationBadge() const { return m_InvitationBadge.Get(); }
    /// The slots of the direction alone, from two kinds.
    void Setup(const MountMonsterModel& left, const MountMonsterModel& right);
    /// Whether both parents are seated.
    virtual bool CanBreeding() const;

    // Null switches the fade image off as well as clearing the texture.
    void SetFadeTexture(Ptr<Engine::RenderTexture> texture);
    void SetBlackBoardVisible(bool visible) { m_BlackBoardVisible.Set(visible); }
    bool BlackBoardVisible() const { return m_BlackBoardVisible.Get(); }
    void SetAmbience(AmbienceType ambience) { m_AmbiencePlayerActive.Set(static_cast<int32_t>(ambience)); }

    Ptr<NewBreedingTargetViewModel> LeftTarget() const { return m_LeftTarget.Get(); }
    Ptr<NewBreedingTargetViewModel> RightTarget() const { return m_RightTarget.Get(); }
    // Kept up to date by `UpdateFusionButton`; in a room it can be true only for the host.
    bool FusionButtonInteractable() const { return m_FusionButtonInteractable.Get(); }
    bool IsEnableSearch() const { return m_IsEnableSearch.Get(); }
    // The opposite of the `isFriendBreeding` given to `Setup`.
    bool IsEnableHome() const { return m_IsEnableHome.Get(); }
    bool FadeTextureEnable() const { return m_FadeTextureEnable.Get(); }
    Ptr<Engine::RenderTexture> ScreenCaptha() const { return m_ScreenCaptha.Get(); }
    // Set on connecting to a room, not by the `isFriendBreeding` argument of `Setup`, and false
    // again when the controller is taken away.
    bool IsFriendBreeding() const { return m_IsFriendBreeding.Get(); }
    // For a guest true as soon as the controller is set, for a host once the friend has joined.
    bool IsGuestJoined() const { return m_IsGuestJoined.Get(); }
    bool IsWaitHostMonsterSelect() const { return m_IsWaitHostMonsterSelect.Get(); }
    bool IsEnableLeftMonsterSelect() const { return m_IsEnableLeftMonsterSelect.Get(); }
    bool IsEnableRightMonsterSelect() const { return m_IsEnableRightMonsterSelect.Get(); }
    // The friend's name, filled in when the room is joined.
    std::string WaitingUserName() const { return m_WaitingUserName.Get(); }
    // Copied once when a controller is set; it does not follow later changes.
    int32_t RoomNumber() const { return m_RoomNumber.Get(); }
    // The cards are first set on connecting, as empty ones, and replaced by new objects when the
    // sides are decided. A card kept from an earlier call may therefore be out of date.
    Ptr<FriendBreedingUserViewModel> LeftUser() const { return m_LeftUser.Get(); }
    Ptr<FriendBreedingUserViewModel> RightUser() const { return m_RightUser.Get(); }
    bool IsEnableNotificationIndicator() const { return m_IsEnableNotificationIndicator.Get(); }
    std::string NotificationMessage() const { return m_NotificationMessage.Get(); }
    // The last trigger written: show, hide, notify or an empty string.
    std::string NotificationAnimation() const { return m_NotificationAnimation.Get(); }
    std::string MonsterSelectNotificationAnimation() const { return m_MonsterSelectNotificationAnimation.Get(); }
    // Whether the player may confirm the chosen monster in a room. It is true only after a monster
    // of the player's own is seated, and false again once the choice is finished.
    bool CanSetMountMonster() const { return m_CanSetMountMonster.Get(); }

    // The view model only passes these clicks on and does not check them, so a handler has to test
    // conditions such as `CanBreeding` itself if it needs them.
    Action<> OnClickBreeding;
    Action<> OnClickBack;
    Action<> OnClickLeftSide;
    Action<> OnClickRightSide;
    /// The slot's monster, and what refreshes the slot's name once the detail closes.
    Action<Ptr<UserMountMonsterModel>, Action<>> OnRequestOpenDetail;
    Action<> OnClickSetMonster;
    Action<> OnClickInvitation;
    Action<> OnClickSearch;
    Action<> OnClickHelp;
    Action<> OnClickRoomNumber;

private:
    // Has to be called after a change to a slot, the controller or a player's state, as the button
    // does not work itself out.
    void UpdateFusionButton();
    void ShowInvitationBadge(Ptr<BadgeModel> badge);
    // Called with each controller that is published; null returns the screen to solo breeding.
    void SetupFriendBreeding(const Ptr<FriendBreedingController>& controller);
    void ReleaseFriendBreeding();
    void OnConnect();
    // Waits for the friend's seat to get a user id, then joins.
    void FollowFriendRecord(const Ptr<FriendBreedingUser>& friendSeat);
    // Takes effect once per controller and does nothing without one.
    void Join();
    void OnGuestFriendMonster(const Ptr<UserMountMonsterModel>& monster);
    void OnSelfState(FriendBreedingUserState state);
    void OnFriendState(FriendBreedingUserState state);
    // Remembers that the player was the one to reject, so that the return to monster selection
    // hides the notice instead of blaming the friend. `OnSelfState` clears it when the next
    // acceptance begins.
    void OnSelfReject() { m_IsSelfReject = true; }
    // Handles both sides of the pair, so it is told the monster but not which side changed; null
    // means a side was emptied.
    void OnFriendMonsterChange(const Ptr<UserMountMonsterModel>& monster);
    void UpdateWaitHostMessage();
    /// Shows a notice; the trigger is emptied first so that the same one plays again.
    void Notify(std::string message, bool indicator, std::string animation);
    // Hides only a notice whose trigger is still "show"; calling it again does nothing.
    void HideShownNotice();
    /// The player's card and the friend's, the player's on the left when `selfLeft`, with only that side to choose.
    void PlaceCards(bool selfLeft);
    void SetNoneCards();
    // Left and right are switched independently: both on for a free choice, both off for a waiting
    // guest, one on once the sides are settled.
    void SetSelectable(bool left, bool right);
    void ShowLeft(const Ptr<UserMountMonsterModel>& monster);
    void ShowRight(const Ptr<UserMountMonsterModel>& monster);

    // These are private because the view reaches them through the event methods at the end of the
    // class.
    void ClickBreeding() { OnClickBreeding(); }
    void ClickBack() { OnClickBack(); }
    void ClickLeftSide() { OnClickLeftSide(); }
    void ClickRightSide() { OnClickRightSide(); }
    void ClickSomeDetail(const Ptr<NewBreedingTargetViewModel>& target);
    void ClickSetMonster() { OnClickSetMonster(); }
    void ClickInvitation() { OnClickInvitation(); }
    void ClickSearch() { OnClickSearch(); }
    void ClickHelp() { OnClickHelp(); }
    void ClickRoomNumber() { OnClickRoomNumber(); }

    // Both slots exist from construction and are refilled in place, so the getters and
    // `CanBreeding` work before any `Setup`, and a slot pointer stays valid when the monster
    // changes.
    DisposableProperty<Ptr<NewBreedingTargetViewModel>> m_LeftTarget{this, "LeftTarget",
                                                                     Make<NewBreedingTargetViewModel>()};
    DisposableProperty<Ptr<NewBreedingTargetViewModel>> m_RightTarget{this, "RightTarget",
                                                                      Make<NewBreedingTargetViewModel>()};
    Property<bool> m_IsEnableSearch{this, "IsEnableSearch"};
    Property<bool> m_IsEnableHome{this, "IsEnableHome"};
    Property<bool> m_BlackBoardVisible{this, "BlackBoardVisible"};
    Property<bool> m_FusionButtonInteractable{this, "FusionButtonInteractable"};
    Property<bool> m_FadeTextureEnable{this, "FadeTextureEnable"};
    Property<Ptr<Engine::RenderTexture>> m_ScreenCaptha{this, "ScreenCaptha"};
    Property<bool> m_IsFriendBreeding{this, "IsFriendBreeding"};
    Property<Ptr<UINotificationBadgeViewModel>> m_InvitationBadge{this, "InvitationBadge",
                                                                  Make<UINotificationBadgeViewModel>()};
    // Both sides start out selectable, so solo breeding works without any call to `SetSelectable`.
    Property<bool> m_IsEnableLeftMonsterSelect{this, "IsEnableLeftMonsterSelect", true};
    Property<bool> m_IsEnableRightMonsterSelect{this, "IsEnableRightMonsterSelect", true};
    Property<int32_t> m_AmbiencePlayerActive{this, "AmbiencePlayerActive"};
    Property<bool> m_IsGuestJoined{this, "IsGuestJoined"};
    Property<bool> m_IsWaitHostMonsterSelect{this, "IsWaitHostMonsterSelect"};
    Property<std::string> m_WaitingUserName{this, "WaitingUserName"};
    Property<int32_t> m_RoomNumber{this, "RoomNumber"};
    DisposableProperty<Ptr<FriendBreedingUserViewModel>> m_LeftUser{this, "LeftUser"};
    DisposableProperty<Ptr<FriendBreedingUserViewModel>> m_RightUser{this, "RightUser"};
    Property<bool> m_IsEnableNotificationIndicator{this, "IsEnableNotificationIndicator"};
    Property<std::string> m_NotificationMessage{this, "NotificationMessage"};
    // The trigger for the general notices; the host's prompt to select a monster uses the next but
    // separate one, so hiding one leaves the other.
    Property<std::string> m_NotificationAnimation{this, "NotificationAnimation"};
    Property<std::string> m_MonsterSelectNotificationAnimation{this, "MonsterSelectNotificationAnimation"};
    Property<bool> m_CanSetMountMonster{this, "CanSetMountMonster"};

    // Null means solo breeding. Handlers that may run outside a room test it before use.
    Ptr<FriendBreedingController> m_FriendController;
    // Holds the bindings to the controller, its pair, the friend's seat and the room. A binding
    // made for a room belongs in here, or its handlers would outlive the room.
    std::vector<Ptr<IModelBinding>> m_FriendBindings;
    bool m_IsSelfReject = false;
    // Raised by `Join` and lowered only by `ReleaseFriendBreeding`.
    bool m_IsJoined = false;
    // Each ties a quoted command name to a method of this object. The names can differ from the
    // methods', as with "ClickLeft" and `ClickLeftSide`, and the view has to use the quoted one.
    DataBinding::EventMethod m_OnClickBreeding{this, "OnClickBreeding", &BreedingViewModel::ClickBreeding};
    DataBinding::EventMethod m_OnClickBack{this, "OnClickBack", &BreedingViewModel::ClickBack};
    DataBinding::EventMethod m_ClickLeft{this, "ClickLeft", &BreedingViewModel::ClickLeftSide};
    DataBinding::EventMethod m_ClickRight{this, "ClickRight", &BreedingViewModel::ClickRightSide};
    // The one command with an argument: the clicked slot comes along, so both slots share it.
    DataBinding::EventMethod m_ClickDetail{this, "ClickDetail", &BreedingViewModel::ClickSomeDetail};
    DataBinding::EventMethod m_ClickSetMonster{this, "ClickSetMonster", &BreedingViewModel::ClickSetMonster};
    DataBinding::EventMethod m_ClickInvitation{this, "ClickInvitation", &BreedingViewModel::ClickInvitation};
    DataBinding::EventMethod m_ClickSearch{this, "ClickSearch", &BreedingViewModel::ClickSearch};
    DataBinding::EventMethod m_ClickHelp{this, "ClickHelp", &BreedingViewModel::ClickHelp};
    DataBinding::EventMethod m_ClickRoomNumber{this, "ClickRoomNumber", &BreedingViewModel::ClickRoomNumber};
};

} // namespace Velk
