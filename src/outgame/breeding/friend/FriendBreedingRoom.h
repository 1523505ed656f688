#pragma once

#include "engine/core/Action.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/breeding/Breeding.h"

#include <string>

namespace Velk {

struct FriendModel;
struct UserAttributeModel;
struct UserMountMonsterModel;

/// One seat of a friend's breeding room: who sits there and how far they are.
class FriendBreedingUser final : public Object {
public:
    FriendBreedingUser() = default;
    explicit FriendBreedingUser(const FriendModel& friendModel);
    explicit FriendBreedingUser(const UserAttributeModel& attribute);
    explicit FriendBreedingUser(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& UserId() const { return m_UserId; }
    FriendBreedingUserState State() const { return m_State; }
    /// Raises OnUpdateState only when the state changes.
    void SetState(FriendBreedingUserState state);
    /// The player is in the room and past waiting to join.
    bool IsConnected() const { return m_State >= FriendBreedingUserState::WaitFriendBackToMonsterSelect; }

    void Update(const UserAttributeModel& attribute);
    void Update(const FriendModel& friendModel);
    void Clear();

    Action<Ptr<FriendBreedingUser>> OnUpdate;
    Action<FriendBreedingUserState> OnUpdateState;

private:
    void Set(std::string name, std::string userId);

    std::string m_Name;
    std::string m_UserId;
    FriendBreedingUserState m_State = FriendBreedingUserState::None;
};

/// The two seats of a friend's breeding room. The server reports each member's room status; the room turns the
/// player's own answers and the friend's polled statuses into seat states. The friend's seat always moves first,
/// so its handlers run before the player's own seat is touched.
class FriendBreedingRoom final : public Object {
public:
    bool IsHost() const { return m_IsHost; }
    const Ptr<FriendBreedingUser>& Host() const { return m_Host; }
    const Ptr<FriendBreedingUser>& Guest() const { return m_Guest; }
    const Ptr<FriendBreedingUser>& Self() const { return m_IsHost ? m_Host : m_Guest; }
    const Ptr<FriendBreedingUser>& Friend() const { return m_IsHost ? m_Guest : m_Host; }
    FriendBreedingUserState SelfState() const { return Self()->State(); }
    void SetSelfState(FriendBreedingUserState state) { Self()->SetState(state); }
    FriendBreedingUserState FriendState() const { return Friend()->State(); }
    void SetFriendState(FriendBreedingUserState state) { Friend()->SetState(state); }
    /// The friend is still choosing, or not yet in.
    bool IsWaitFriend() const;

    /// The player's own seat state events; the seats are fixed once the room knows which side the player is on.
    Action<FriendBreedingUserState>& OnUpdateSelfState() { return Self()->OnUpdateState; }
    Action<FriendBreedingUserState>& OnUpdateFriendState() { return Friend()->OnUpdateState; }
    /// The friend placed, changed or took back their monster (none).
    Action<Ptr<UserMountMonsterModel>> OnChangeFriendMonster;

    /// Seats the player (and, for a guest, the host it joined) and starts the player choosing.
    void Setup(bool isHost, const UserAttributeModel& selfAttribute, const Ptr<FriendModel>& invitedFriend);
    /// Applies the status the server answered for the player's own change.
    void SetSelfRoomStatus(FriendBreedingRoomStatus status);
    /// Applies a new status of the friend, as the room's poll reported it.
    void UpdateFriendRoomStatus(FriendBreedingRoomStatus status);
    void UpdateFriend(const FriendModel& friendModel);
    void UpdateFriendMountMonster(const Ptr<UserMountMonsterModel>& monster);

private:
    bool m_IsHost = false;
    Ptr<FriendBreedingUser> m_Host = Make<FriendBreedingUser>();
    Ptr<FriendBreedingUser> m_Guest = Make<FriendBreedingUser>();
};

} // namespace Velk
