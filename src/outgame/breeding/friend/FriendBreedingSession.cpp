/*
 * Keeps a room in step with the server by polling it and comparing each answer with the last known
 * friend, status and monster. Differences go first to the session's own actions and then to the
 * room, which moves the seats. Requests sent through Request share m_PollingWaitTime with the poll
 * loop: sending one holds the loop and completing it restarts the interval. Errors lead to OnAbort
 * or just end the polling, depending on the friend's seat, and Dispose closes the session for
 * good.
 */
#include "outgame/breeding/friend/FriendBreedingSession.h"

#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/social/FriendRecords.h"
#include "engine/core/Clock.h"
#include "framework/core/Locker.h"
#include "framework/futures/AsyncMethod.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"

namespace Velk {

VELK_REGISTER(FriendBreedingSession) {}

namespace {

constexpr const char* SESSION_OBJECT = "Breeding";

// No record gives an empty id, so a missing record compares equal to another missing one and
// different from any record that has an id.
std::string IdOf(const Ptr<FriendModel>& friendModel) {
    return friendModel ? std::string(friendModel->UserId) : std::string();
}

std::string IdOf(const Ptr<UserMountMonsterModel>& monster) {
    return monster ? std::string(monster->UserMountMonsterId) : std::string();
}

} // namespace

// The way to obtain a usable session: m_Room is null until it is filled in here, and the other
// methods use it without a check.
Handle<FriendBreedingSession> FriendBreedingSession::Create(std::string roomId, int roomNumber, int pollingInterval) {
    const Handle<FriendBreedingSession> session =
        SceneObject::Create(SESSION_OBJECT)->AddComponent<FriendBreedingSession>();
    session->m_Room = Make<FriendBreedingRoom>();
    session->m_RoomId = std::move(roomId);
    session->m_RoomNumber = roomNumber;
    session->m_PollingInterval = pollingInterval;
    return session;
}

// Holds the poll loop before sending. With an interval of 5, m_PollingWaitTime goes to the largest
// float and drops to 5 on completion, so the next poll comes about five seconds after the answer.
// The error handler is attached to each request sent this way.
template <class TApi>
Ptr<Future<Ptr<typename TApi::Response>>> FriendBreedingSession::Request(const Ptr<TApi>& api, bool useLock) {
    Hold();
    const auto request = NetworkManager::I()->Request(api, useLock, {this, &FriendBreedingSession::ErrorHandle});
    request->ObserveComplete(this, [this] { Release(); });
    return request;
}

void FriendBreedingSession::StartPolling() {
    // Ends an earlier loop first, so that there is never more than one polling the room.
    StopPolling();
    m_PollingCoroutine = StartRoutine(Polling());
}

void FriendBreedingSession::StopPolling() {
    if (m_PollingCoroutine.IsRunning())
        m_PollingCoroutine.Stop();
    m_PollingCoroutine = {};
}

std::string FriendBreedingSession::FriendMonsterId() const {
    return IdOf(m_CurrentFriendMountMonsterModel);
}

// Polls at once and waits afterwards, so the first answer does not cost an interval.
Routine FriendBreedingSession::Polling() {
    for (;;) {
        const auto api = Make<FriendBreedingRoomInfoApi>();
        api->Param->RoomId = m_RoomId;
        // Tells the server which monster of the friend is already known here; it is the same id
        // that ApplyRoomInfo compares against.
        api->Param->FriendUserMountMonsterId = FriendMonsterId();
        const auto request = Request(api, false);
        co_await WaitUntil([request] { return request->Completed(); });
        // A poll that fails ends the polling; it is not tried again.
        if (!request->Succeeded())
            co_return;
        ApplyRoomInfo(*request->GetValue());
        Release();
        // While held, the loop keeps spinning here without progress: taking a frame's time from
        // the largest float leaves it unchanged by rounding.
        while (m_PollingWaitTime > 0) {
            m_PollingWaitTime -= Clock::DeltaTime();
            co_await NextFrame();
        }
    }
}

// Order matters: a new friend resets the seat to WaitMonsterSelect, and the status and monster of
// the same answer then move it on. For a first answer with a friend, Ready and a monster, the seat
// goes to WaitMonsterSelect and then to FinishMonsterSelect; the monster repeats that state, which
// raises no second state event.
void FriendBreedingSession::ApplyRoomInfo(const FriendBreedingRoomInfoResponse& info) {
    // An answer without the friend once one is known keeps the seat as it is: it cannot be cleared from no record.
    if (info.Friend && IdOf(info.Friend) != IdOf(m_CurrentFriend)) {
        m_CurrentFriend = info.Friend;
        OnUpdateFriend(info.Friend);
        m_Room->UpdateFriend(*info.Friend);
    }
    // The known status starts as the enum's zero value, so a first answer with that status raises
    // nothing.
    if (info.FriendRoomStatus != m_CurrentRoomStatus) {
        m_CurrentRoomStatus = info.FriendRoomStatus;
        OnUpdateFriendStatus(info.FriendRoomStatus);
        m_Room->UpdateFriendRoomStatus(info.FriendRoomStatus);
    }
    // Compared by id, so a fresh record of the same monster is no change, while a monster taken
    // back is one and passes null on.
    if (IdOf(info.FriendUserMountMonster) != FriendMonsterId()) {
        m_CurrentFriendMountMonsterModel = info.FriendUserMountMonster;
        OnUpdateFriendMountMonster(info.FriendUserMountMonster);
        m_Room->UpdateFriendMountMonster(info.FriendUserMountMonster);
    }
    m_IsDiviravBreedable = info.IsFriendDiviravBreedable;
    m_IsRivadurBreedable = info.IsFriendRivadurBreedable;
}

Ptr<IFuture<>> FriendBreedingSession::SetMountMonster(Ptr<UserMountMonsterModel> monster) {
    const Ptr<LockHandle> lock = UIManager::IsValid() ? UIManager::I()->HandleLock() : nullptr;
    // Covers both requests, so the lock taken above lasts until the choice and the ready report
    // are through.
    const Ptr<IFuture<>> done = ChooseThenReady(std::move(monster));
    if (lock)
        done->ObserveComplete(this, [lock] { lock->Dispose(); });
    return done;
}

Ptr<IFuture<>> FriendBreedingSession::ChooseThenReady(Ptr<UserMountMonsterModel> monster) {
    const auto api = Make<FriendBreedingChooseMountMonsterApi>();
    api->Param->RoomId = m_RoomId;
    // No monster is sent as an empty id.
    api->Param->UserMountMonsterId = IdOf(monster);
    co_await Request(api, true);
    co_await ChangeRoomStatus(FriendBreedingRoomStatus::Ready);
}

Ptr<IFuture<>> FriendBreedingSession::ChangeRoomStatus(FriendBreedingRoomStatus status) {
    const auto api = Make<FriendBreedingChangeRoomStatusApi>();
    api->Param->RoomId = m_RoomId;
    api->Param->Status = status;
    const auto request = Request(api, true);
    request->ObserveSuccess(this, [this](const Ptr<FriendBreedingChangeRoomStatusResponse>& response) {
        // Uses the status from the answer, not the one asked for, so the seat follows what the
        // server settled on.
        m_Room->SetSelfRoomStatus(response->Status);
    });
    return request;
}

Ptr<IFuture<>> FriendBreedingSession::PrepareComplete() {
    const auto api = Make<FriendBreedingPrepareCompleteApi>();
    api->Param->RoomId = m_RoomId;
    const auto request = Request(api, true);
    request->ObserveSuccess(this, [this](const Ptr<FriendBreedingPrepareCompleteResponse>&) {
        // Puts the player's seat at Breeding, after which Dispose no longer sends a leave request.
        m_Room->SetSelfRoomStatus(FriendBreedingRoomStatus::Complete);
    });
    return request;
}

Ptr<Future<Ptr<FriendBreedingPreviewResponse>>> FriendBreedingSession::Preview(IApiRequester& requester) {
    const auto api = Make<FriendBreedingPreviewApi>();
    api->Param->RoomId = m_RoomId;
    return requester.ApiRequest(api, {this, &FriendBreedingSession::ErrorHandle});
}

Ptr<Future<Ptr<FriendBreedingCompleteResponse>>> FriendBreedingSession::Complete(IApiRequester& requester) {
    return requester.ApiRequest(Make<FriendBreedingCompleteApi>(), {this, &FriendBreedingSession::ErrorHandle});
}

// Once the friend is breeding, the outcome no longer depends on the room, so only the polling ends
// and no abort is raised.
void FriendBreedingSession::ErrorHandle(const Ptr<Net::ApiError>& /*error*/) {
    if (m_Room->FriendState() != FriendBreedingUserState::Breeding) {
        OnError(FriendBreedingAbortReason::DisconnectSelf);
        return;
    }
    StopPolling();
}

void FriendBreedingSession::OnError(FriendBreedingAbortReason reason) {
    OnAbort(reason);
    StopPolling();
}

void FriendBreedingSession::Dispose() {
    // Makes a second call harmless, so the leave request goes out at most once.
    if (m_IsDisposed)
        return;
    m_IsDisposed = true;
    // Sent straight through the network manager, because Request would tie the answer to this
    // session, which is destroyed below.
    if (m_Room->SelfState() != FriendBreedingUserState::Breeding && NetworkManager::IsValid()) {
        const auto api = Make<FriendBreedingLeaveRoomApi>();
        api->Param->RoomId = m_RoomId;
        // Nobody waits for the leave, and a refusal of it tells the player nothing.
        NetworkManager::I()->Request(api, false, [](const Ptr<Net::ApiError>&) {});
    }
    // Cleared before the teardown, so that no listener hears of an abort from a session that is
    // closing.
    OnAbort.Clear();
    StopPolling();
    Destroy(GetSceneObject());
}

// Drops only the handle; when the session ends through Dispose, the routine has been stopped
// already.
void FriendBreedingSession::WhenDestroyed() {
    m_PollingCoroutine = {};
}

} // namespace Velk
