/*
 * Fills the two parent slots of the breeding screen and, with a friend's controller, runs the
 * room's notices, user cards and selection switches. Alone, the monster pair drives the slots and
 * the button follows `CanBreeding`. In a room the flow is `SetupFriendBreeding`, then `OnConnect`,
 * then `Join`, after which the room's state changes arrive in `OnSelfState` and `OnFriendState`.
 * The left side stands for the male monster and the right for the female throughout. Bindings made
 * for a room are collected in one list, so that `ReleaseFriendBreeding` can drop them together
 * before another controller is taken.
 */
#include "outgame/breeding/top/BreedingViewModel.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "outgame/breeding/friend/FriendBreedingUserViewModel.h"
#include "text/TextHolder.h"

namespace Velk {

using State = FriendBreedingUserState;

namespace {

// These are values of the animation triggers. `HideShownNotice` compares against SHOW, so a notice
// played with NOTIFY is not hidden by it.
constexpr const char* SHOW = "show";
constexpr const char* HIDE = "hide";
constexpr const char* NOTIFY = "notify";

} // namespace

VELK_REGISTER(NewBreedingTargetViewModel) {}
VELK_REGISTER(BreedingViewModel) {}

// Each property is written even for null, so nothing of the previous monster remains in an emptied
// slot. Grade and mount type come from the kind and the rest from the owned monster, which is why
// the two are tested separately.
void NewBreedingTargetViewModel::Setup(const Ptr<UserMountMonsterModel>& monster) {
    m_Model = monster;
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    m_HasModel.Set(monster != nullptr);
    m_StatusBonusRatio.Set(monster ? monster->StatusBonusRatioEvaluation : StatusBonusRatioEvaluation::None);
    m_Name.Set(monster ? monster->GetName() : std::string());
    m_Generation.Set(master ? master->Grade : 0);
    m_ElementType.Set(monster ? monster->GetElementalType() : ElementalType::None);
    m_MountType.Set(master ? master->MountType : MountType::None);
    m_BattlePower.Set(monster ? BattlePowerCalculator::BattlePower(*monster) : 0);
    m_BreedCount.Set(monster ? monster->PlusPoint : 0);
}

void NewBreedingTargetViewModel::Setup(const MountMonsterModel& monster) {
    // The slot gets a fresh record holding just the kind's id, so that `Model()` is not null and
    // `HasModel` can be true without an owned monster. The name shown comes from the kind, not
    // from this record.
    m_Model = Make<UserMountMonsterModel>();
    m_Model->MountMonsterId = monster.MountMonsterId;
    m_HasModel.Set(true);
    m_Name.Set(std::string(monster.Name));
    m_Generation.Set(monster.Grade);
    m_ElementType.Set(monster.ElementalType);
    m_MountType.Set(monster.MountType);
}

void NewBreedingTargetViewModel::UpdateName() {
    if (m_Model)
        m_Name.Set(m_Model->GetName());
}

void BreedingViewModel::Setup(const Ptr<BreedingMonsterPair>& pair,
                              const Ptr<SimpleModel<Ptr<FriendBreedingController>>>& friendBreeding, bool enableSearch,
                              bool isFriendBreeding) {
    ModelBind(
        pair,
        [this](const Ptr<BreedingMonsterPair>& bound) {
            // Handlers are added first and the current monsters shown right after, so the slots
            // are filled without waiting for the first change.
            bound->OnChangeMaleMonster.Add(this, &BreedingViewModel::ShowLeft);
            bound->OnChangeFemaleMonster.Add(this, &BreedingViewModel::ShowRight);
            ShowLeft(bound->MaleMonster());
            ShowRight(bound->FemaleMonster());
        },
        [this](const Ptr<BreedingMonsterPair>& bound) {
            bound->OnChangeMaleMonster.Remove(this, &BreedingViewModel::ShowLeft);
            bound->OnChangeFemaleMonster.Remove(this, &BreedingViewModel::ShowRight);
        });
    // Without this source `m_FriendController` stays as it is, null on a new view model, and the
    // screen works as a solo one.
    if (friendBreeding)
        ModelBind(friendBreeding, {this, &BreedingViewModel::SetupFriendBreeding});
    m_IsEnableSearch.Set(enableSearch);
    m_IsEnableHome.Set(!isFriendBreeding);
}

// With no source the badge view model is set up with null once, and nothing is followed.
void BreedingViewModel::SetupInvitationBadge(const Ptr<SimpleModel<Ptr<BadgeModel>>>& invitationBadge) {
    if (invitationBadge)
        ModelBind(invitationBadge, {this, &BreedingViewModel::ShowInvitationBadge});
    else
        ShowInvitationBadge(nullptr);
}

void BreedingViewModel::ShowInvitationBadge(Ptr<BadgeModel> badge) {
    m_InvitationBadge.Get()->Setup(badge);
}

void BreedingViewModel::Setup(const MountMonsterModel& left, const MountMonsterModel& right) {
    m_LeftTarget.Get()->Setup(left);
    m_RightTarget.Get()->Setup(right);
    UpdateFusionButton();
}

bool BreedingViewModel::CanBreeding() const {
    return m_LeftTarget.Get()->HasModel() && m_RightTarget.Get()->HasModel();
}

void BreedingViewModel::SetFadeTexture(Ptr<Engine::RenderTexture> texture) {
    // The flag is computed before the move, since `texture` may be empty afterwards.
    m_FadeTextureEnable.Set(texture != nullptr);
    m_ScreenCaptha.Set(std::move(texture));
}

void BreedingViewModel::ShowLeft(const Ptr<UserMountMonsterModel>& monster) {
    m_LeftTarget.Get()->Setup(monster);
    UpdateFusionButton();
}

void BreedingViewModel::ShowRight(const Ptr<UserMountMonsterModel>& monster) {
    m_RightTarget.Get()->Setup(monster);
    UpdateFusionButton();
}

void BreedingViewModel::UpdateFusionButton() {
    // Alone, two filled slots are enough. In a room the slots are not consulted, only the
    // connection, the role and the two states.
    if (!m_FriendController) {
        m_FusionButtonInteractable.Set(CanBreeding());
        return;
    }
    // In a room only the host starts, once both players have fixed their monsters.
    const Ptr<FriendBreedingRoom> room = m_FriendController->Room();
    // For example, a host at FinishMonsterSelect whose friend is still at WaitMonsterSelect gets
    // false; it turns true when the friend's state reaches FinishMonsterSelect too. A guest gets
    // false in every state.
    m_FusionButtonInteractable.Set(m_FriendController->IsConnected() && m_FriendController->IsHost() &&
                                   room->SelfState() == State::FinishMonsterSelect &&
                                   room->FriendState() == State::FinishMonsterSelect);
}

void BreedingViewModel::SetupFriendBreeding(const Ptr<FriendBreedingController>& controller) {
    // The old controller's bindings go first, even when the new one is null. This also clears
    // `m_IsJoined`, without which `Join` would return early for the next room.
    ReleaseFriendBreeding();
    if (!controller) {
        m_IsFriendBreeding.Set(false);
        // Back to the solo rules: both sides can be chosen, and the button is worked out again now
        // that the controller is null.
        SetSelectable(true, true);
        UpdateFusionButton();
        return;
    }
    m_FriendController = controller;
    // A guest counts as joined from the start, while a host reads false here until `Join` sets it.
    m_IsGuestJoined.Set(!controller->IsHost());
    m_FriendBindings.push_back(ModelBind(
        controller,
        [this](const Ptr<FriendBreedingController>& bound) {
            bound->OnSelfReject.Add(this, &BreedingViewModel::OnSelfReject);
            bound->SubscribeConnect({this, &BreedingViewModel::OnConnect});
        },
        [this](const Ptr<FriendBreedingController>& bound) {
            bound->OnSelfReject.Remove(this, &BreedingViewModel::OnSelfReject);
            bound->UnsubscribeConnect({this, &BreedingViewModel::OnConnect});
        }));
    // These handlers come on top of `ShowLeft` and `ShowRight` from `Setup`. Those fill the slots;
    // these update the selection switches and the waiting message.
    m_FriendBindings.push_back(ModelBind(
        controller->Pair(),
        [this](const Ptr<BreedingMonsterPair>& bound) {
            bound->OnChangeMaleMonster.Add(this, &BreedingViewModel::OnFriendMonsterChange);
            bound->OnChangeFemaleMonster.Add(this, &BreedingViewModel::OnFriendMonsterChange);
        },
        [this](const Ptr<BreedingMonsterPair>& bound) {
            bound->OnChangeMaleMonster.Remove(this, &BreedingViewModel::OnFriendMonsterChange);
            bound->OnChangeFemaleMonster.Remove(this, &BreedingViewModel::OnFriendMonsterChange);
        }));
    m_RoomNumber.Set(controller->RoomNumber());
}

void BreedingViewModel::ReleaseFriendBreeding() {
    // The exchange empties the member before the first Unbind, so the loop walks a list that
    // nothing else can change meanwhile.
    for (const Ptr<IModelBinding>& binding : std::exchange(m_FriendBindings, {}))
        Unbind(binding);
    m_FriendController = nullptr;
    m_IsJoined = false;
}

void BreedingViewModel::OnConnect() {
    m_IsFriendBreeding.Set(true);
    // The waiting notice and the empty cards are set before `Join` may run, because `Join`
    // replaces the notice with its own.
    Notify(TextHolder::SystemTxt(TextIdSystem::WaitingForEntry), true, SHOW);
    SetNoneCards();
    const Ptr<FriendBreedingUser> friendSeat = m_FriendController->Friend();
    // A guest joins at once, as there is a host already, and so does a host whose friend is
    // connected. Otherwise the host stays on the waiting notice and watches the friend's seat.
    if (!m_FriendController->IsHost() || friendSeat->IsConnected()) {
        Join();
        return;
    }
    // The host joins the friend once the room names one.
    m_FriendBindings.push_back(ModelBind(
        friendSeat,
        [this](const Ptr<FriendBreedingUser>& bound) {
            bound->OnUpdate.Add(this, &BreedingViewModel::FollowFriendRecord);
        },
        [this](const Ptr<FriendBreedingUser>& bound) {
            bound->OnUpdate.Remove(this, &BreedingViewModel::FollowFriendRecord);
        }));
}

void BreedingViewModel::FollowFriendRecord(const Ptr<FriendBreedingUser>& friendSeat) {
    // The seat can update without a user yet, which an empty id tells. Later updates call `Join`
    // again, where `m_IsJoined` stops them.
    if (!friendSeat->UserId().empty())
        Join();
}

void BreedingViewModel::Join() {
    // Runs once per controller: a second pass would add the room's handlers again and repeat the
    // entry notice.
    if (m_IsJoined || !m_FriendController)
        return;
    m_IsJoined = true;
    const Ptr<FriendBreedingRoom> room = m_FriendController->Room();
    m_FriendBindings.push_back(ModelBind(
        room,
        [this](const Ptr<FriendBreedingRoom>& bound) {
            bound->OnUpdateSelfState().Add(this, &BreedingViewModel::OnSelfState);
            bound->OnUpdateFriendState().Add(this, &BreedingViewModel::OnFriendState);
            // Only a guest takes its side from the friend's monster; the host chooses freely.
            if (!bound->IsHost())
                bound->OnChangeFriendMonster.Add(this, &BreedingViewModel::OnGuestFriendMonster);
        },
        [this](const Ptr<FriendBreedingRoom>& bound) {
            bound->OnUpdateSelfState().Remove(this, &BreedingViewModel::OnSelfState);
            bound->OnUpdateFriendState().Remove(this, &BreedingViewModel::OnFriendState);
            bound->OnChangeFriendMonster.Remove(this, &BreedingViewModel::OnGuestFriendMonster);
        }));
    const std::string friendName = room->Friend()->Name();
    m_WaitingUserName.Set(friendName);
    m_IsGuestJoined.Set(true);
    if (room->IsHost()) {
        // The host may now pick either side. The prompt to select has its own trigger, apart from
        // the entry notice, so both can show together.
        m_IsWaitHostMonsterSelect.Set(true);
        SetSelectable(true, true);
        m_MonsterSelectNotificationAnimation.Set(SHOW);
        Notify(Format(TextHolder::SystemTxt(TextIdSystem::EnteredTheRoom), friendName), false, NOTIFY);
        return;
    }
    m_IsFriendBreeding.Set(true);
    // The guest can choose nothing until the host's monster decides which side is left for it.
    SetSelectable(false, false);
    SetNoneCards();
    // The indicator keeps the value `OnConnect` has just set, which is true on the guest's way
    // here.
    Notify(TextHolder::SystemTxt(TextIdSystem::WaitingForHost), m_IsEnableNotificationIndicator.Get(), SHOW);
    // The host may have chosen before the handler above was added, so a monster already there is
    // handled by hand.
    if (const Ptr<UserMountMonsterModel> friendMonster = m_FriendController->FriendMonster())
        OnGuestFriendMonster(friendMonster);
}

void BreedingViewModel::OnGuestFriendMonster(const Ptr<UserMountMonsterModel>& monster) {
    // Once the guest has a monster of its own the sides are settled, and a later change of the
    // host's monster does not move the cards.
    if (!monster || !m_FriendController || m_FriendController->SelfMonster())
        return;
    m_NotificationAnimation.Set(HIDE);
    // The guest takes the side opposite the host's monster. A female one sits on the right, so
    // `selfLeft` is true and the guest chooses the left, male side; otherwise the guest gets the
    // right.
    PlaceCards(monster->Gender == Gender::Female);
}

void BreedingViewModel::OnSelfState(FriendBreedingUserState state) {
    switch (state) {
    case State::WaitFriendBackToMonsterSelect:
        // The choice is locked while the friend goes back to selecting.
        m_CanSetMountMonster.Set(false);
        UpdateWaitHostMessage();
        UpdateFusionButton();
        break;
    case State::WaitMonsterSelect:
        UpdateFusionButton();
        // Without a monster of one's own there is nothing to confirm and no reselection to report,
        // so only the button is refreshed.
        if (!m_FriendController->IsConnected() || !m_FriendController->SelfMonster())
            break;
        m_CanSetMountMonster.Set(true);
        // The notice tells of the other player's rejection: a host hears of its guest's, a guest of its host's.
        if (m_IsSelfReject)
            HideShownNotice();
        else
            Notify(TextHolder::SystemTxt(m_FriendController->IsHost() ? TextIdSystem::GuestChoseToReselect
                                                                      : TextIdSystem::HostChoseToReselect),
                   false, NOTIFY);
        break;
    case State::FinishMonsterSelect:
        m_CanSetMountMonster.Set(false);
        m_IsWaitHostMonsterSelect.Set(false);
        // The prompt is hidden only if it was shown, so a guest, for whom `Join` never starts it,
        // gets no hide animation.
        if (m_MonsterSelectNotificationAnimation.Get() == SHOW)
            m_MonsterSelectNotificationAnimation.Set(HIDE);
        // The male monster is on the left, so the player's card goes there exactly when that
        // monster is the player's.
        PlaceCards(m_FriendController->IsMyMonster(m_FriendController->MaleMonster()));
        UpdateFusionButton();
        UpdateWaitHostMessage();
        break;
    case State::WaitAcceptMonster:
        // A new round of acceptance starts, so an earlier rejection must not silence the notice
        // about the friend's next one.
        m_IsSelfReject = false;
        HideShownNotice();
        break;
    default:
        break;
    }
}

void BreedingViewModel::OnFriendState(FriendBreedingUserState state) {
    // Covers the friend finishing after the player. When the player finishes last, `OnSelfState`
    // refreshes the button.
    if (state == State::FinishMonsterSelect)
        UpdateFusionButton();
}

void BreedingViewModel::OnFriendMonsterChange(const Ptr<UserMountMonsterModel>& monster) {
    if (!m_FriendController || !m_FriendController->IsConnected())
        return;
    // The pair also changes outside the selection state; then only the waiting message is updated
    // and the switches are left alone.
    const bool choosing = m_FriendController->Room()->SelfState() == State::WaitMonsterSelect;
    if (choosing) {
        // An emptied side withdraws the confirmation and the player's own monster allows it. The
        // friend's monster changes nothing here.
        if (!monster)
            m_CanSetMountMonster.Set(false);
        else if (m_FriendController->IsMyMonster(monster))
            m_CanSetMountMonster.Set(true);
    }
    UpdateWaitHostMessage();
    if (!choosing)
        return;
    if (!monster) {
        // With a side emptied, both are open to choose again.
        SetSelectable(true, true);
        return;
    }
    // When the male monster is the player's, only the left side stays open, so the player can swap
    // that monster but not fill the friend's side.
    const bool maleIsMine = m_FriendController->IsMyMonster(m_FriendController->MaleMonster());
    SetSelectable(maleIsMine, !maleIsMine);
}

void BreedingViewModel::UpdateWaitHostMessage() {
    const Ptr<FriendBreedingRoom> room = m_FriendController ? m_FriendController->Room() : nullptr;
    if (!room)
        return;
    // The two cases need different states of the player, so at most one applies. In other states
    // the current notice stays.
    if (!room->IsHost() && room->SelfState() == State::FinishMonsterSelect &&
        room->FriendState() == State::FinishMonsterSelect)
        Notify(TextHolder::SystemTxt(TextIdSystem::WaitingForHost), true, SHOW);
    else if (room->SelfState() == State::WaitFriendBackToMonsterSelect)
        Notify(TextHolder::SystemTxt(TextIdSystem::WaitingForGuest), true, SHOW);
}

void BreedingViewModel::Notify(std::string message, bool indicator, std::string animation) {
    // Indicator and text are in place before the trigger is set, so the animation starts with the
    // new content.
    m_IsEnableNotificationIndicator.Set(indicator);
    m_NotificationMessage.Set(std::move(message));
    m_NotificationAnimation.Set(std::string());
    m_NotificationAnimation.Set(std::move(animation));
}

void BreedingViewModel::HideShownNotice() {
    if (m_NotificationAnimation.Get() == SHOW)
        m_NotificationAnimation.Set(HIDE);
}

void BreedingViewModel::PlaceCards(bool selfLeft) {
    // Both cards are built anew from the current controller, which must not have been released
    // before this call.
    const auto self = Make<FriendBreedingUserViewModel>();
    self->SetupSelf(m_FriendController);
    const auto other = Make<FriendBreedingUserViewModel>();
    other->SetupFriend(m_FriendController);
    m_LeftUser.Set(selfLeft ? self : other);
    m_RightUser.Set(selfLeft ? other : self);
    SetSelectable(selfLeft, !selfLeft);
}

void BreedingViewModel::SetNoneCards() {
    const auto left = Make<FriendBreedingUserViewModel>();
    left->SetupNone();
    const auto right = Make<FriendBreedingUserViewModel>();
    right->SetupNone();
    m_LeftUser.Set(left);
    m_RightUser.Set(right);
}

void BreedingViewModel::SetSelectable(bool left, bool right) {
    m_IsEnableLeftMonsterSelect.Set(left);
    m_IsEnableRightMonsterSelect.Set(right);
}

void BreedingViewModel::ClickSomeDetail(const Ptr<NewBreedingTargetViewModel>& target) {
    if (!target)
        return;
    // The callback captures `target`, so the slot outlives the detail screen even if this view
    // model lets go of it.
    OnRequestOpenDetail(target->Model(), Action<>{target, [target] { target->UpdateName(); }});
}

} // namespace Velk
