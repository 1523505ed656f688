#pragma once

#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/friend/FriendBreedingSession.h"

namespace Velk {

class FriendBreedingRoom;
class FriendBreedingUser;
struct FriendModel;
struct UserAttributeModel;

/// A breeding in a friend's room: each player puts one monster of their own into the shared pair. The controller
/// owns the room's session and takes the protocol's automatic steps: the guest follows the host into the preview,
/// either side goes back to choosing with the other, and the host starts the breeding once both accepted.
class FriendBreedingController final : public IBreedingController, public IDisposable {
public:
    FriendBreedingController(Ptr<BreedingMonsterPair> pair, const UserAttributeModel& self);

    /// Opens the session, seats the player (and, for a guest, the host it joined) and starts polling.
    void InitRoom(bool isHost, std::string roomId, int roomNumber, int roomInfoInterval,
                  const UserAttributeModel& selfAttribute, const Ptr<FriendModel>& friendModel);

    const Ptr<BreedingMonsterPair>& Pair() const { return m_Breeding; }
    /// From InitRoom until the session is gone.
    bool IsConnected() const { return static_cast<bool>(m_Session); }
    const Handle<FriendBreedingSession>& Session() const { return m_Session; }
    bool IsHost() const;
    Ptr<FriendBreedingRoom> Room() const;
    int RoomNumber() const;
    Ptr<FriendBreedingUser> Self() const;
    Ptr<FriendBreedingUser> Friend() const;

    const Ptr<UserMountMonsterModel>& MaleMonster() const;
    const Ptr<UserMountMonsterModel>& FemaleMonster() const;
    Ptr<UserMountMonsterModel> SelfMonster() const;
    Ptr<UserMountMonsterModel> FriendMonster() const;
    bool IsMyMonster(const Ptr<UserMountMonsterModel>& monster) const;
    Ptr<UserMountMonsterModel> GetMonster(const std::string& userId) const;

    /// Puts one of the player's monsters into its side of the pair, or with none takes the player's out; a player
    /// has at most one monster in the pair.
    void SetMonster(const Ptr<UserMountMonsterModel>& monster);
    void SetMaleMonster(const Ptr<UserMountMonsterModel>& monster);
    void SetFemaleMonster(const Ptr<UserMountMonsterModel>& monster);
    /// Fixes the player's monster in the room.
    void FixSelectedMountMonster();
    void Clear();
    void Dispose() override;

    const Ptr<MountMonsterBornResultModel>& BornResult() const { return m_BornResult; }

    Ptr<UserMountMonsterModel> LeftUserMountMonster() const override;
    Ptr<UserMountMonsterModel> RightUserMountMonster() const override;
    Ptr<BreedingPreviewMonster> BreedMountMonsterInfo() const override { return m_BreedMountMonster; }
    bool CanMoveToSkillTraining() const override { return false; }
    bool CanBackProgress() const override;
    void SubscribeChangeState(const Action<FriendBreedingUserState>& onChange) override;
    void UnsubscribeChangeState(const Action<FriendBreedingUserState>& onChange) override;
    void ForwardToConfirm() override;
    void Accept() override;
    void Reject() override;
    bool CheckFavoriteBreedingMonster() override;
    bool CanBreedDivirav() const override;
    bool CanBreedRivadur() const override;
    Ptr<IFuture<>> RequestBreedingPreview(IApiRequester& requester) override;
    Ptr<IFuture<Ptr<MountMonsterBornResultModel>>> RequestBreedingComplete(IApiRequester& requester) override;

    /// Adding a handler once the room is there runs every handler at once.
    void SubscribeConnect(const Action<>& onConnect);
    void UnsubscribeConnect(const Action<>& onConnect);
    /// The session's abort and its friend's arrival.
    Action<FriendBreedingAbortReason>& OnAbort() { return m_Session->OnAbort; }
    Action<Ptr<FriendModel>>& OnJoinFriend() { return m_Session->OnUpdateFriend; }
    Action<int> OnUpdateLeftCount;
    Action<> OnSelfReject;

private:
    void OnChangeFriendMonster(const Ptr<UserMountMonsterModel>& monster);
    void OnChangeUserState(FriendBreedingUserState state);
    void OnChangeFriendState(FriendBreedingUserState state);
    void LogFailure(const Ptr<IFuture<>>& step, const char* what);
    const std::string& FriendUserId() const;

    Ptr<BreedingMonsterPair> m_Breeding;
    Handle<FriendBreedingSession> m_Session;
    std::string m_SelfUserId;
    Ptr<MountMonsterBornResultModel> m_BornResult;
    Ptr<BreedingPreviewMonster> m_BreedMountMonster;
    Action<> m_OnConnect;
};

} // namespace Velk
