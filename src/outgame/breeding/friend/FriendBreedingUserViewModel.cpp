/*
 * Drives the card of one seat in the room: it binds to a FriendBreedingUser and turns its state
 * into the flags for waiting, preparing and ready. The player's and the friend's cards share this
 * code and differ in the friend flag and in whether later name changes are followed.
 */
#include "outgame/breeding/friend/FriendBreedingUserViewModel.h"

#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"

namespace Velk {

VELK_REGISTER(FriendBreedingUserViewModel) {}

using State = FriendBreedingUserState;

void FriendBreedingUserViewModel::SetupNone() {
    m_IsNone.Set(true);
    m_IsFriend.Set(false);
    m_IsWaitToJoin.Set(false);
    m_IsInPreparation.Set(false);
    m_IsReady.Set(false);
}

void FriendBreedingUserViewModel::SetupSelf(const Ptr<FriendBreedingController>& controller) {
    m_IsFriend.Set(false);
    m_Name.Set(controller->Self()->Name());
    // Cleared before binding because ApplyState leaves the flags alone in later steps; a seat
    // already at Breeding would otherwise show whatever the card held before.
    m_IsWaitToJoin.Set(false);
    m_IsInPreparation.Set(false);
    m_IsReady.Set(false);
    Bind(controller->Self(), false);
}

void FriendBreedingUserViewModel::SetupFriend(const Ptr<FriendBreedingController>& controller) {
    m_IsFriend.Set(true);
    m_Name.Set(controller->Friend()->Name());
    Bind(controller->Friend(), true);
}

// The first function runs when the seat is bound and the second when it is let go. The current
// state is applied right after subscribing, since OnUpdateState reports only changes from then on.
void FriendBreedingUserViewModel::Bind(const Ptr<FriendBreedingUser>& seat, bool followName) {
    ModelBind(
        seat,
        [this, followName](const Ptr<FriendBreedingUser>& bound) {
            bound->OnUpdateState.Add(this, &FriendBreedingUserViewModel::ApplyState);
            ApplyState(bound->State());
            if (followName) {
                bound->OnUpdate.Add(this, &FriendBreedingUserViewModel::ApplyName);
                ApplyName(bound);
            }
        },
        [this](const Ptr<FriendBreedingUser>& bound) {
            bound->OnUpdateState.Remove(this, &FriendBreedingUserViewModel::ApplyState);
            bound->OnUpdate.Remove(this, &FriendBreedingUserViewModel::ApplyName);
        });
}

// Each handled case sets exactly one of the three flags. A seat going from FinishMonsterSelect to
// WaitAcceptMonster therefore still shows as ready.
void FriendBreedingUserViewModel::ApplyState(FriendBreedingUserState state) {
    // The later steps of the room keep the card as it was at its last choosing step.
    switch (state) {
    case State::None:
    case State::WaitJoin:
        m_IsWaitToJoin.Set(true);
        m_IsInPreparation.Set(false);
        m_IsReady.Set(false);
        break;
    case State::WaitFriendBackToMonsterSelect:
    case State::WaitMonsterSelect:
        m_IsWaitToJoin.Set(false);
        m_IsInPreparation.Set(true);
        m_IsReady.Set(false);
        break;
    case State::FinishMonsterSelect:
        m_IsWaitToJoin.Set(false);
        m_IsInPreparation.Set(false);
        m_IsReady.Set(true);
        break;
    default:
        break;
    }
}

void FriendBreedingUserViewModel::ApplyName(const Ptr<FriendBreedingUser>& seat) {
    m_Name.Set(seat->Name());
}

} // namespace Velk
