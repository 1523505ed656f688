/*
 * Joins the breeding pair, which holds one male and one female slot, with a friend breeding
 * session, which holds the room and both users' states. Local choices go into the pair and are
 * sent by FixSelectedMountMonster, while the friend's choices and states arrive as room events
 * after InitRoom. Those events drive the flow from choosing through preview to acceptance, and the
 * host starts the breeding once both sides have accepted. m_Session is null before InitRoom and
 * after Dispose, so methods that need the room check it first. Callbacks of requests check it
 * again, since it may have gone meanwhile.
 */
#include "outgame/breeding/friend/FriendBreedingController.h"

#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"

namespace Velk {

using State = FriendBreedingUserState;
using Status = FriendBreedingRoomStatus;

namespace {

bool IsUserFlag(UserFlagType flag) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(flag);
}

bool IsOf(const Ptr<UserMountMonsterModel>& monster, const std::string& userId) {
    return monster && std::string(monster->UserId) == userId;
}

// Together with IsChoosing this splits the states in two groups, so that OnChangeFriendState can
// notice when one side is in the preview and the other is back at choosing.
bool IsPreviewPhase(State state) {
    return state == State::WaitGuestPreview || state == State::WaitAcceptMonster || state == State::AcceptedMonster;
}

bool IsChoosing(State state) {
    return state == State::WaitMonsterSelect || state == State::FinishMonsterSelect;
}

const Ptr<UserMountMonsterModel> NO_MONSTER;

} // namespace

// The player's id is copied here, so IsMyMonster works without a session.
FriendBreedingController::FriendBreedingController(Ptr<BreedingMonsterPair> pair, const UserAttributeModel& self)
    : m_Breeding(std::move(pair)), m_SelfUserId(self.UserId) {}

void FriendBreedingController::InitRoom(bool isHost, std::string roomId, int roomNumber, int roomInfoInterval,
                                        const UserAttributeModel& selfAttribute, const Ptr<FriendModel>& friendModel) {
    m_Session = FriendBreedingSession::Create(std::move(roomId), roomNumber, roomInfoInterval);
    const Ptr<FriendBreedingRoom>& room = m_Session->Room();
    room->Setup(isHost, selfAttribute, friendModel);
    // The handlers are added before polling starts, so that no change found by a poll goes
    // unheard.
    room->OnChangeFriendMonster.Add(this, &FriendBreedingController::OnChangeFriendMonster);
    room->OnUpdateSelfState().Add(this, &FriendBreedingController::OnChangeUserState);
    room->OnUpdateFriendState().Add(this, &FriendBreedingController::OnChangeFriendState);
    m_Session->StartPolling();
    // Raised last, when m_Session is set and the room is ready for subscribers to read.
    m_OnConnect();
}

bool FriendBreedingController::IsHost() const {
    return m_Session && m_Session->Room()->IsHost();
}

Ptr<FriendBreedingRoom> FriendBreedingController::Room() const {
    return m_Session ? m_Session->Room() : nullptr;
}

int FriendBreedingController::RoomNumber() const {
    return m_Session ? m_Session->RoomNumber() : 0;
}

Ptr<FriendBreedingUser> FriendBreedingController::Self() const {
    return m_Session ? m_Session->Room()->Self() : nullptr;
}

Ptr<FriendBreedingUser> FriendBreedingController::Friend() const {
    return m_Session ? m_Session->Room()->Friend() : nullptr;
}

const std::string& FriendBreedingController::FriendUserId() const {
    // The result is a reference, so the fallback has to be static to outlive the call.
    static const std::string NONE;
    return m_Session ? m_Session->Room()->Friend()->UserId() : NONE;
}

const Ptr<UserMountMonsterModel>& FriendBreedingController::MaleMonster() const {
    return m_Breeding->MaleMonster();
}

const Ptr<UserMountMonsterModel>& FriendBreedingController::FemaleMonster() const {
    return m_Breeding->FemaleMonster();
}

Ptr<UserMountMonsterModel> FriendBreedingController::SelfMonster() const {
    const std::string self = m_Session ? m_Session->Room()->Self()->UserId() : std::string();
    return GetMonster(self);
}

Ptr<UserMountMonsterModel> FriendBreedingController::FriendMonster() const {
    return GetMonster(FriendUserId());
}

bool FriendBreedingController::IsMyMonster(const Ptr<UserMountMonsterModel>& monster) const {
    return IsOf(monster, m_SelfUserId);
}

// The slots are told apart by owner, not gender: the result is the pair's monster that belongs to
// this user, or null. If both belong to the user, the male is returned.
Ptr<UserMountMonsterModel> FriendBreedingController::GetMonster(const std::string& userId) const {
    if (IsOf(MaleMonster(), userId))
        return MaleMonster();
    if (IsOf(FemaleMonster(), userId))
        return FemaleMonster();
    return nullptr;
}

// A monster goes into the slot of its gender. Null takes the player's own choice back: the slot
// holding a monster of the player is looked for, and a friend's monster stays untouched.
void FriendBreedingController::SetMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (monster) {
        if (monster->Gender == Gender::Male)
            SetMaleMonster(monster);
        else
            SetFemaleMonster(monster);
        return;
    }
    if (IsMyMonster(MaleMonster()))
        SetMaleMonster(nullptr);
    else if (IsMyMonster(FemaleMonster()))
        SetFemaleMonster(nullptr);
}

void FriendBreedingController::SetMaleMonster(const Ptr<UserMountMonsterModel>& monster) {
    // While connected, each side gives one parent. If the player's own female is chosen, a male is
    // refused here until she is taken back; SetFemaleMonster mirrors this. Without a connection
    // both slots may be the player's.
    if (IsConnected() && IsMyMonster(FemaleMonster()))
        return;
    m_Breeding->SetMaleMonster(monster);
}

void FriendBreedingController::SetFemaleMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (IsConnected() && IsMyMonster(MaleMonster()))
        return;
    m_Breeding->SetFemaleMonster(monster);
}

void FriendBreedingController::OnChangeFriendMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (monster) {
        // Writes to the pair directly, past the guards of SetMaleMonster and SetFemaleMonster, as
        // those restrict the player's choice and not the friend's.
        if (monster->Gender == Gender::Male)
            m_Breeding->SetMaleMonster(monster);
        else
            m_Breeding->SetFemaleMonster(monster);
        return;
    }
    const Ptr<UserMountMonsterModel> friends = FriendMonster();
    if (!friends)
        return;
    if (friends->Gender == Gender::Male)
        SetMaleMonster(nullptr);
    else
        SetFemaleMonster(nullptr);
}

// The lambda keeps the pointer what, not a copy of the text, so callers must pass a string that
// outlives the request, such as a literal.
void FriendBreedingController::LogFailure(const Ptr<IFuture<>>& step, const char* what) {
    step->ObserveFail(this, [=](const Error& error) {
        VELK_LOG_WARNING(VelkLog::UI(), "The friend breeding's step failed: {} ({})", what, error.Message());
    });
}

void FriendBreedingController::FixSelectedMountMonster() {
    if (!m_Session)
        return;
    // The monster is found by owner and may be null when neither slot holds one of the player's.
    LogFailure(m_Session->SetMountMonster(GetMonster(m_SelfUserId)), "fixing the monster");
}

// Both states are read from the room and the argument is ignored, so it does not matter who
// accepted last: OnChangeFriendState ends by calling this too. Only the host goes on, which keeps
// the two sides from both starting the breeding.
void FriendBreedingController::OnChangeUserState(FriendBreedingUserState /*state*/) {
    if (!m_Session || !IsHost())
        return;
    const Ptr<FriendBreedingRoom> room = m_Session->Room();
    if (room->SelfState() == State::AcceptedMonster && room->FriendState() == State::AcceptedMonster)
        LogFailure(m_Session->PrepareComplete(), "starting the breeding");
}

void FriendBreedingController::OnChangeFriendState(FriendBreedingUserState state) {
    if (!m_Session)
        return;
    const Ptr<FriendBreedingRoom> room = m_Session->Room();
    // The guest follows when the friend, here the host, waits for acceptance; the host moves to
    // the preview by ForwardToConfirm instead.
    if (!IsHost() && state == State::WaitAcceptMonster)
        LogFailure(m_Session->ChangeRoomStatus(Status::Preview), "following the host to the preview");
    // If the player is at WaitAcceptMonster and the friend falls back to WaitMonsterSelect, the
    // player's side returns to Join as well, since the previewed pair no longer stands.
    if (IsPreviewPhase(room->SelfState()) && IsChoosing(room->FriendState()))
        LogFailure(m_Session->ChangeRoomStatus(Status::Join), "going back to choosing");
    OnChangeUserState(room->SelfState());
}

void FriendBreedingController::Clear() {
    m_Breeding->Clear();
}

void FriendBreedingController::Dispose() {
    if (!m_Session)
        return;
    // The member is emptied before the session is disposed, so a handler that runs during the
    // disposal finds no session and returns.
    const Handle<FriendBreedingSession> session = std::exchange(m_Session, nullptr);
    session->Dispose();
}

Ptr<UserMountMonsterModel> FriendBreedingController::LeftUserMountMonster() const {
    return MaleMonster();
}

Ptr<UserMountMonsterModel> FriendBreedingController::RightUserMountMonster() const {
    return FemaleMonster();
}

// Going back is possible only while the player still has to accept, not after accepting.
bool FriendBreedingController::CanBackProgress() const {
    return m_Session && m_Session->Room()->SelfState() == State::WaitAcceptMonster;
}

// Nothing is registered without a session, so this must be called after the connect, for which
// SubscribeConnect gives the signal. The handler also runs at once with the current state, so the
// caller needs no separate first read.
void FriendBreedingController::SubscribeChangeState(const Action<FriendBreedingUserState>& onChange) {
    if (!m_Session)
        return;
    m_Session->Room()->OnUpdateSelfState().Add(onChange);
    onChange(m_Session->Room()->SelfState());
}

void FriendBreedingController::UnsubscribeChangeState(const Action<FriendBreedingUserState>& onChange) {
    if (m_Session)
        m_Session->Room()->OnUpdateSelfState().Remove(onChange);
}

void FriendBreedingController::ForwardToConfirm() {
    if (m_Session)
        LogFailure(m_Session->ChangeRoomStatus(Status::Preview), "starting the preview");
}

void FriendBreedingController::Accept() {
    // Only sends the player's acceptance; PrepareComplete follows from OnChangeUserState when both
    // states are AcceptedMonster.
    if (m_Session)
        LogFailure(m_Session->ChangeRoomStatus(Status::Confirm), "accepting");
}

void FriendBreedingController::Reject() {
    // The local reaction comes first and happens even without a session.
    OnSelfReject();
    if (!m_Session)
        return;
    // This failure is handled and not just logged: the rejecting player must not stay stuck in the
    // preview because the request failed.
    m_Session->ChangeRoomStatus(Status::Join)->ObserveFail(this, [this](const Error&) {
        // The player goes back to choosing alone when the room did not take it, as far as the friend had come.
        if (!m_Session)
            return;
        const Ptr<FriendBreedingRoom> room = m_Session->Room();
        const State friendState = room->FriendState();
        if (friendState == State::FinishMonsterSelect || friendState == State::WaitAcceptMonster ||
            friendState == State::AcceptedMonster)
            room->UpdateFriendRoomStatus(Status::Join);
    });
}

bool FriendBreedingController::CheckFavoriteBreedingMonster() {
    return RefuseFavoriteParents(MaleMonster(), FemaleMonster());
}

bool FriendBreedingController::CanBreedDivirav() const {
    // Needs both the user's flag and the session's permission; without a session the answer is
    // false.
    return IsUserFlag(UserFlagType::BreedDivirav) && m_Session && m_Session->IsDiviravBreedable();
}

bool FriendBreedingController::CanBreedRivadur() const {
    return IsUserFlag(UserFlagType::BreedRivadur) && m_Session && m_Session->IsRivadurBreedable();
}

Ptr<IFuture<>> FriendBreedingController::RequestBreedingPreview(IApiRequester& requester) {
    // Without a room the preview counts as done, and m_BreedMountMonster keeps its former value.
    // RequestBreedingComplete returns an error instead, because its caller expects a result.
    if (!m_Session)
        return Future<>::FromSuccess();
    const auto request = m_Session->Preview(requester);
    request->ObserveSuccess(this, [this](const Ptr<FriendBreedingPreviewResponse>& response) {
        // The preview monster is stored before the change is announced, so listeners can read it
        // from the controller.
        m_BreedMountMonster = Make<BreedingPreviewMonster>(*response);
        OnBreedMountMonsterChange(m_BreedMountMonster);
    });
    return request;
}

Ptr<IFuture<Ptr<MountMonsterBornResultModel>>> FriendBreedingController::RequestBreedingComplete(
    IApiRequester& requester) {
    if (!m_Session)
        return Future<Ptr<MountMonsterBornResultModel>>::FromError(Error(Exception("The room is closed")));
    const auto request = m_Session->Complete(requester);
    request->ObserveSuccess(this, [this](const Ptr<FriendBreedingCompleteResponse>& response) {
        m_BornResult = response->Result;
        OnUpdateLeftCount(response->LeftFriendBreedingDailyCount);
        // The breeding is over, so the room need not be polled any longer. The session is checked
        // again because it may have been disposed while the request was under way.
        if (m_Session)
            m_Session->StopPolling();
        ShowHomeMotions(response->HomeMotions);
    });
    // Callers receive only the born result; the daily count and the home motions are dealt with in
    // the observer above.
    return request->Concat([](const Ptr<FriendBreedingCompleteResponse>& response) { return response->Result; });
}

void FriendBreedingController::SubscribeConnect(const Action<>& onConnect) {
    m_OnConnect.Add(onConnect);
    // A subscriber that comes after InitRoom would have missed the event, so it is raised again
    // here; handlers may therefore run more than once.
    if (m_Session)
        m_OnConnect();
}

void FriendBreedingController::UnsubscribeConnect(const Action<>& onConnect) {
    m_OnConnect.Remove(onConnect);
}

} // namespace Velk
