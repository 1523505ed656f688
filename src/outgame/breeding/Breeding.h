#pragma once

#include "app/binding/SimpleModel.h"
#include "engine/core/Enum.h"
#include "framework/futures/IFuture.h"

#include <vector>

namespace Velk {

class BreedingMonsterPair;
class BreedingPreviewMonster;
class IApiRequester;
struct FarmBreedingDataSetModel;
struct FarmMotionModel;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// Where a breeding stands for one player; breeding alone passes through None, WaitMonsterSelect, WaitAcceptMonster
/// and Breeding only.
VELK_ENUM(FriendBreedingUserState, None = 0, WaitJoin = 1, WaitFriendBackToMonsterSelect = 2, WaitMonsterSelect = 3,
          FinishMonsterSelect = 4, WaitGuestPreview = 5, WaitAcceptMonster = 6, AcceptedMonster = 7, Breeding = 8,
          Finished = 9);

/// What the breeding screens ask of whoever runs the breeding: the player alone, or two players in a friend's room.
class IBreedingController : public Object {
public:
    /// The male parent, or none.
    virtual Ptr<UserMountMonsterModel> LeftUserMountMonster() const = 0;
    /// The female parent, or none.
    virtual Ptr<UserMountMonsterModel> RightUserMountMonster() const = 0;
    /// None before the first preview.
    virtual Ptr<BreedingPreviewMonster> BreedMountMonsterInfo() const = 0;
    /// Whether the confirmation offers the way to ability training.
    virtual bool CanMoveToSkillTraining() const = 0;
    /// Whether Escape may cancel the confirmation.
    virtual bool CanBackProgress() const = 0;

    virtual void SubscribeChangeState(const Action<FriendBreedingUserState>& onChange) = 0;
    virtual void UnsubscribeChangeState(const Action<FriendBreedingUserState>& onChange) = 0;
    /// Raised when a new preview arrives.
    Action<Ptr<BreedingPreviewMonster>> OnBreedMountMonsterChange;

    /// The player asked to breed the chosen pair.
    virtual void ForwardToConfirm() = 0;
    /// The player confirmed.
    virtual void Accept() = 0;
    /// The player cancelled the confirmation.
    virtual void Reject() = 0;
    /// True, after telling the player, when a favourite parent keeps the pair from breeding.
    virtual bool CheckFavoriteBreedingMonster() = 0;
    virtual bool CanBreedDivirav() const = 0;
    virtual bool CanBreedRivadur() const = 0;

    /// Asks the server what the pair gives.
    virtual Ptr<IFuture<>> RequestBreedingPreview(IApiRequester& requester) = 0;
    /// Breeds the pair on the server.
    virtual Ptr<IFuture<Ptr<MountMonsterBornResultModel>>> RequestBreedingComplete(IApiRequester& requester) = 0;

protected:
    /// True, after telling the player which one, when either parent of the pair is a favourite.
    static bool RefuseFavoriteParents(const Ptr<UserMountMonsterModel>& male, const Ptr<UserMountMonsterModel>& female);
    /// Hands the home motions that a completed breeding answered to the home town, whose NPCs then play them; none
    /// changes nothing.
    static void ShowHomeMotions(const std::vector<Ptr<FarmMotionModel>>& motions);
};

/// Breeding two of the player's own monsters. The top screen makes one each time it opens.
class Breeding final : public IBreedingController {
public:
    VELK_MEMBER_ENUM(Location, Left = 0, Right = 1);
    /// What the player chose after seeing the child's abilities.
    VELK_MEMBER_ENUM(NextEndBreedingType, Next = 0, SkillTraining = 1, ChangeAbility = 2);

    explicit Breeding(Ptr<FarmBreedingDataSetModel> farmDataSet);

    Ptr<UserMountMonsterModel> LeftUserMountMonster() const override;
    Ptr<UserMountMonsterModel> RightUserMountMonster() const override;
    Ptr<BreedingPreviewMonster> BreedMountMonsterInfo() const override { return m_BreedMountMonsterInfo; }
    bool CanMoveToSkillTraining() const override { return true; }
    bool CanBackProgress() const override { return true; }
    void SubscribeChangeState(const Action<FriendBreedingUserState>& onChange) override;
    void UnsubscribeChangeState(const Action<FriendBreedingUserState>& onChange) override;

    void ForwardToConfirm() override { m_UserState->Update(FriendBreedingUserState::WaitAcceptMonster); }
    void Accept() override { m_UserState->Update(FriendBreedingUserState::Breeding); }
    void Reject() override { m_UserState->Update(FriendBreedingUserState::WaitMonsterSelect); }
    bool CheckFavoriteBreedingMonster() override;
    bool CanBreedDivirav() const override;
    bool CanBreedRivadur() const override;

    Ptr<IFuture<>> RequestBreedingPreview(IApiRequester& requester) override;
    Ptr<IFuture<Ptr<MountMonsterBornResultModel>>> RequestBreedingComplete(IApiRequester& requester) override;
    /// Asks which two monsters the breeding tutorial prescribes.
    Ptr<IFuture<>> RequestTutorialBreedingTarget(IApiRequester& requester);

    /// Seats a monster, or none, on one side; the monster already there changes nothing.
    void SelectLeftMountMonster(const Ptr<UserMountMonsterModel>& monster);
    void SelectRightMountMonster(const Ptr<UserMountMonsterModel>& monster);
    void DecideMountMonster(Location location, const Ptr<UserMountMonsterModel>& monster);
    /// Empties both sides, the left first.
    void Refresh();

    const Ptr<BreedingMonsterPair>& MonsterPair() const { return m_MonsterPair; }
    const Ptr<MountMonsterBornResultModel>& BornResult() const { return m_BornResult; }
    bool IsApiRunning() const { return m_IsApiRunning; }
    /// The two monsters that the breeding tutorial prescribes, or none.
    const std::optional<std::vector<std::string>>& TutorialTargetUserMountMonsterIds() const {
        return m_TutorialTargetUserMountMonsterIds;
    }
    FriendBreedingUserState UserState() const { return m_UserState->GetValue(); }
    const Ptr<FarmBreedingDataSetModel>& FarmDataSet() const { return m_FarmDataSet; }

private:
    std::vector<std::string> PairIds() const;
    void StartApi(const Ptr<IFuture<>>& request);

    Ptr<BreedingMonsterPair> m_MonsterPair;
    Ptr<BreedingPreviewMonster> m_BreedMountMonsterInfo;
    Ptr<MountMonsterBornResultModel> m_BornResult;
    bool m_IsApiRunning = false;
    std::optional<std::vector<std::string>> m_TutorialTargetUserMountMonsterIds;
    Ptr<SimpleModel<FriendBreedingUserState>> m_UserState = Make<SimpleModel<FriendBreedingUserState>>();
    Ptr<FarmBreedingDataSetModel> m_FarmDataSet;
};

} // namespace Velk
