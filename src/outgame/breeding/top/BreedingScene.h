#pragma once

#include <deque>

#include "app/scenes/IApiRequester.h"
#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "engine/render/RenderTexture.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/friend/FriendBreedingSession.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

struct BadgeModel;
class BreedingCutSceneController;
class BreedingViewController;
class BreedingViewModel;
class FriendBreedingController;
class SceneUIEffectLoader;
class SoundHolder;
class UIInstance;
class UITransitionAnimationController;
struct FriendModel;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What the breeding screen is opened with: nothing for a breeding of the player's own monsters, a preset pair (and
/// the quest to go back to), or a friend's room.
class BreedingSceneParameter final : public Object {
public:
    std::string MaleUserMountMonsterId;
    std::string FemaleUserMountMonsterId;
    std::optional<QuestOpenParam> ReturnQuest;
    Ptr<FriendModel> Friend;
    std::string RoomId;
    int32_t RoomNumber = 0;
    int32_t RoomInfoInterval = 0;
    bool IsJoinRoom = false;

    bool IsFriendBreeding() const { return !RoomId.empty(); }

    static Ptr<BreedingSceneParameter> Breeding(std::string maleId, std::string femaleId,
                                                std::optional<QuestOpenParam> returnQuest = std::nullopt);
    static Ptr<BreedingSceneParameter> CreateRoom(std::string roomId, int32_t roomNumber, int32_t roomInfoInterval);
    static Ptr<BreedingSceneParameter> Join(Ptr<FriendModel> host, std::string roomId, int32_t roomNumber,
                                            int32_t roomInfoInterval);
};

/// Breeding: a male on the left and a female on the right, chosen from the player's mount monsters, make an egg. The
/// screen drives the breeding controller: the sides, the confirmation, the breeding request and what follows.
class BreedingScene : public UIScene<BreedingSceneParameter>,
                      public IRequireSharedSceneUI,
                      public IHasOutGameHeader,
                      public IHasSceneUITransitionConfig,
                      public IApiRequester {
public:
    using Parameter = BreedingSceneParameter;
    /// The events other screens send by value.
    VELK_MEMBER_ENUM(Events, OnStartBreeding = 0, ClickDirectionSkip = 1, ShowFrontUI = 2, RequestResumeEvent = 3,
                     ShowBlackBoard = 4, HideBlackBoard = 5, ToSkillTraining = 6, ToSkillTrainingContinuable = 7,
                     ToChangeAbility = 8, SetPair = 9);

    /// What teaching from the confirmation is opened for: the parent to teach, then the pair to come back to.
    struct SkillTrainingTarget {
        std::string UserMountMonsterId;
        std::string MaleUserMountMonsterId;
        std::string FemaleUserMountMonsterId;
    };

    static constexpr const char* ASSET_DATA_NAME = "breedingassetdata";
    static constexpr const char* SHOW_FRONT = "show_front";
    static constexpr const char* HIDE_FRONT = "hide_front";
    static constexpr const char* DIRECTION_LAYOUT = "New/Farm/Breeding/BreedingDirectionScene_TW";
    static constexpr const char* DIRECTION_STAGE = "breeding";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    SceneUITransitionConfig GetSceneUITransitionConfig() const override;
    /// A screen pushed above does not wait for the breeding's UI to hide; a change to another screen waits for it
    /// to close.
    bool WaitUIClose() const override { return m_WaitUIClose; }

    const Ptr<Breeding>& SoloController() const { return m_Breeding; }
    /// The room's controller while the screen is in a friend's room, else none.
    const Ptr<FriendBreedingController>& FriendController() const { return m_FriendBreedingController; }
    const std::vector<std::string>& InvitedUserIds() const { return m_InvitedUserIds; }
    IBreedingController& CurrentController() const;
    const Ptr<BreedingViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<MountMonsterBornResultModel>& LastBornResult() const { return m_LastBornResult; }
    const Ptr<BreedingViewController>& ViewController() const { return m_BreedingViewController; }
    /// The direction's window, once its stage has loaded.
    const Handle<BreedingCutSceneController>& CutSceneController() const { return m_CutSceneController; }
    /// In a friend's room a side opens only while both players are in and the player is choosing: the host either
    /// side while both are empty, a side that holds the player's own monster, or an empty one across from the
    /// friend's.
    static bool CanOpenFriendSide(const FriendBreedingController& room, Breeding::Location location);

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void ResumeImpl() override;
    void OnCompleteResumeScene() override;
    void OnStartDestroyScene() override;
    Routine OnDestroyScene() override;
    bool Escape() override;
    void WatchApiRequest(const Ptr<IFuture<>>& request) override { Request(request); }

private:
    VELK_REFLECT(BreedingScene);

    void OnClickBreeding();
    void OnClickBack();
    void OnClickHelp();
    void OnClickSide(Breeding::Location location);
    void OnOpenDetail(const Ptr<UserMountMonsterModel>& monster, const Action<>& onComplete);
    void OnClickSearch();
    void SelectPair(const Ptr<UserMountMonsterModel>& male, const Ptr<UserMountMonsterModel>& female);
    void BackAction();
    /// What closing the born monster's detail does instead: a breeding of the preset pair that a quest sent goes back
    /// to that quest; any other closes the detail as usual (none).
    Action<> CloseOfBornDetail(const Ptr<UserMountMonsterModel>& male, const Ptr<UserMountMonsterModel>& female);
    /// The direction's data into the view controller, whose stage characters then follow the pair; without it the
    /// parents stand still, with a warning.
    Ptr<IFuture<>> LoadAssetData();

    bool OnStartBreeding();
    bool OnClickDirectionSkip();
    /// Plays the direction of the result, then lets the pair go.
    void PlayDirection(const Ptr<MountMonsterBornResultModel>& result);
    void OnCompleteDirection();
    /// The confirmation shows the pair in place of the front, which fades out and comes back when it closes.
    void HideFront();
    Routine FadeFrontAway();
    bool OnShowFrontUI();
    bool OnRequestResumeEvent(const Value& event);
    bool OnShowBlackBoard();
    bool OnHideBlackBoard();
    bool OnSetPair(const Value& pair);
    bool OnToSkillTraining(const Value& monsterId);
    bool OnToSkillTrainingContinuable(const Value& target);
    bool OnToChangeAbility(const Value& monsterId);
    bool OnUpdateNickName();
    bool OnClickBackEvent();
    bool OnClickHomeEvent();
    bool OnInvite(const Value& invited);

    void InitFriendBreeding(bool isHost);
    void OnFriendStateChange(FriendBreedingUserState state);
    void OnAbort(FriendBreedingAbortReason reason);
    void OnUpdateLeftCount(int left);
    void OnFriendJoined();
    void OnClickSetMonster();
    void OnClickInvitation();
    void RefreshInviteBadge();
    void OnClickRoomNumber();
    Routine PushFriendConfirm();
    void AfterFriendBreeding();
    void EndFriendBreeding();
    void CaptureOpeningPicture();
    void ReleaseOpeningPicture();

    Ptr<Breeding> m_Breeding;
    Ptr<BreedingViewModel> m_ViewModel;
    Ptr<BreedingViewController> m_BreedingViewController;
    Handle<BreedingCutSceneController> m_CutSceneController;
    Ptr<UIInstance> m_TopLayout;
    /// The front's own fades, "show_front" and "hide_front"; a layout without them shows and hides at once.
    Handle<UITransitionAnimationController> m_FrontUIAnimationController;
    RoutineHandle m_FrontTransition;
    /// The home view as the screen opened, under the layout until the opening is done.
    Ptr<Engine::RenderTexture> m_RenderTexture;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    /// The direction's sounds, loaded as the screen opens and let go with the rest as it is destroyed.
    std::vector<Ptr<SoundHolder>> m_DirectionSounds;
    bool m_IsSoundPushed = false;
    std::deque<Events> m_ResumeEvent;
    Ptr<MountMonsterBornResultModel> m_LastBornResult;
    Ptr<FriendBreedingController> m_FriendBreedingController;
    Ptr<SimpleModel<Ptr<FriendBreedingController>>> m_FriendBreeding =
        Make<SimpleModel<Ptr<FriendBreedingController>>>();
    std::vector<std::string> m_InvitedUserIds;
    /// The registry's badge of invitations, which the invite button shows.
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_InviteBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<SimpleModel<int32_t>> m_FriendBreedingRemains = Make<SimpleModel<int32_t>>();
    bool m_IsPushingConfirm = false;
    /// A lost room shows one dialog, however many requests told of the loss; its OK closes the screen.
    bool m_IsShowingLostRoom = false;
    bool m_WaitUIClose = false;
};

} // namespace Velk
