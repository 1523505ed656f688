#pragma once

#include "app/scenes/IApiRequester.h"
#include "engine/scene/Component.h"
#include "net/endpoints/farm/FriendBreedingApis.h"

#include <limits>

namespace Velk {

class FriendBreedingRoom;
struct FriendModel;
struct UserMountMonsterModel;

/// Why a room ended before its breeding.
VELK_ENUM(FriendBreedingAbortReason, DisconnectSelf = 0, DisconnectFriend = 1);

/// The player's connection to a friend-breeding room. There is no live link: the session polls the room at the
/// interval the server gave, moves the player's own seat by requests and leaves the room when it is disposed. Every
/// request of its own holds the poll while it is out and restarts the full interval once it is answered; the preview
/// and the breeding go through the screen and hold nothing.
class FriendBreedingSession final : public Component {
public:
    /// On a scene object of its own, named "Breeding"; polling starts with StartPolling.
    static Handle<FriendBreedingSession> Create(std::string roomId, int roomNumber, int pollingInterval);

    const Ptr<FriendBreedingRoom>& Room() const { return m_Room; }
    int RoomNumber() const { return m_RoomNumber; }
    const std::string& RoomId() const { return m_RoomId; }
    /// Whether the friend may breed the two special monsters, from the last poll.
    bool IsDiviravBreedable() const { return m_IsDiviravBreedable; }
    bool IsRivadurBreedable() const { return m_IsRivadurBreedable; }
    /// Seconds until the next poll; the largest float while a request of the session is out.
    float PollingWaitTime() const { return m_PollingWaitTime; }
    bool IsPolling() const { return m_PollingCoroutine.IsRunning(); }

    void StartPolling();
    void StopPolling();

    /// Fixes the player's monster for the room and reports the player ready, under the UI's input lock.
    Ptr<IFuture<>> SetMountMonster(Ptr<UserMountMonsterModel> monster);
    /// Moves the player's own seat by the status that the server answers.
    Ptr<IFuture<>> ChangeRoomStatus(FriendBreedingRoomStatus status);
    /// The host starts the breeding.
    Ptr<IFuture<>> PrepareComplete();
    Ptr<Future<Ptr<FriendBreedingPreviewResponse>>> Preview(IApiRequester& requester);
    Ptr<Future<Ptr<FriendBreedingCompleteResponse>>> Complete(IApiRequester& requester);

    /// Leaves the room, unless the player is breeding, and ends the session with its scene object.
    void Dispose();
    void OnError(FriendBreedingAbortReason reason);
    /// A notice from the server on any of the room's requests ends the room, unless the friend is breeding already.
    void ErrorHandle(const Ptr<Net::ApiError>& error);

    Action<Ptr<FriendModel>> OnUpdateFriend;
    Action<Ptr<UserMountMonsterModel>> OnUpdateFriendMountMonster;
    Action<FriendBreedingRoomStatus> OnUpdateFriendStatus;
    Action<FriendBreedingAbortReason> OnAbort;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(FriendBreedingSession);

    static constexpr float HELD = std::numeric_limits<float>::max();

    template <class TApi>
    Ptr<Future<Ptr<typename TApi::Response>>> Request(const Ptr<TApi>& api, bool useLock);
    void Hold() { m_PollingWaitTime = HELD; }
    void Release() { m_PollingWaitTime = static_cast<float>(m_PollingInterval); }
    Routine Polling();
    void ApplyRoomInfo(const FriendBreedingRoomInfoResponse& info);
    std::string FriendMonsterId() const;
    Ptr<IFuture<>> ChooseThenReady(Ptr<UserMountMonsterModel> monster);

    Ptr<FriendBreedingRoom> m_Room;
    int m_RoomNumber = 0;
    std::string m_RoomId;
    int m_PollingInterval = 0;
    RoutineHandle m_PollingCoroutine;
    Ptr<FriendModel> m_CurrentFriend;
    Ptr<UserMountMonsterModel> m_CurrentFriendMountMonsterModel;
    FriendBreedingRoomStatus m_CurrentRoomStatus{};
    bool m_IsDiviravBreedable = false;
    bool m_IsRivadurBreedable = false;
    float m_PollingWaitTime = 0;
    bool m_IsDisposed = false;
};

} // namespace Velk
