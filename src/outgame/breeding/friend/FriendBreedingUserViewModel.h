#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/breeding/Breeding.h"

namespace Velk {

class FriendBreedingController;
class FriendBreedingUser;

/// One player's card on the breeding screen of a friend's room: the name and how far the player has come.
class FriendBreedingUserViewModel final : public VelkViewModel {
public:
    /// An empty card.
    void SetupNone();
    /// The player's own card, following the own seat.
    void SetupSelf(const Ptr<FriendBreedingController>& controller);
    /// The friend's card, following the friend's seat and name.
    void SetupFriend(const Ptr<FriendBreedingController>& controller);

    bool IsNone() const { return m_IsNone.Get(); }
    bool IsFriend() const { return m_IsFriend.Get(); }
    std::string Name() const { return m_Name.Get(); }
    bool IsWaitToJoin() const { return m_IsWaitToJoin.Get(); }
    bool IsInPreparation() const { return m_IsInPreparation.Get(); }
    bool IsReady() const { return m_IsReady.Get(); }

private:
    void Bind(const Ptr<FriendBreedingUser>& seat, bool followName);
    void ApplyState(FriendBreedingUserState state);
    void ApplyName(const Ptr<FriendBreedingUser>& seat);

    Property<bool> m_IsNone{this, "IsNone"};
    Property<bool> m_IsFriend{this, "IsFriend"};
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_IsWaitToJoin{this, "IsWaitToJoin"};
    Property<bool> m_IsInPreparation{this, "IsInPreparation"};
    Property<bool> m_IsReady{this, "IsReady"};
};

} // namespace Velk
