#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"
#include "framework/futures/Future.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/home/field/HomeNodeContainer.h"

namespace Velk {

class BezierPath;
class GimmickSetting;
class CharacterAnimationClipPlayer;
class FarmIdleArea;
class FarmMotionArea;
class HomeIdleCharacterAreaController;
class HomeFreeMountMonsterController;
class Character;

class HomeGeneralSettingData;
class HomeNodeContainer;
class HomePartyTopUnits;
class HomePartyUpdateController;
class HomeTopSceneParam;
class PlayerUnit;
class PlayerUnitSet;

/// The home field while the player is at home: the party, the buddies and the townspeople about the town. The map
/// manager makes one for the home town, ticks it and releases it when play leaves the map.
class HomeController : public Component {
public:
    /// What the home field is made ready for.
    VELK_MEMBER_ENUM(SceneType, Normal = 0, Arrival = 1, Departure = 2, FarmCounter = 3);
    /// Where the home camera looks from.
    VELK_MEMBER_ENUM(FarmCameraType, Default = 0, FarmCounter = 1, QuestCounter = 2);

    /// Added to the NPC spots to place the home menu's bubbles.
    static constexpr Vector3 GIMMICK_UI_OFFSET{0, 2, 0};

    /// Takes the home's records: the farm data set and user farms from the registry, the home data set from the map.
    void Initialize(const Ptr<MapGenerateInfoModel>& mapGenerateInfo);
    /// Builds the home field and opens the home top screen; ends once that screen is created.
    Routine Setup();
    /// Sorts the map's position nodes and makes the roaming monsters' sets of them.
    void SetupField(const std::vector<Handle<GimmickSetting>>& positionNodes);
    void Release();
    void OnUpdate();
    /// Advances the running camera move by one step; the map manager calls it after every frame.
    void OnLateUpdate();

    const Ptr<FarmDataSetModel>& FarmDataSet() const { return m_FarmDataSet; }
    const Ptr<HomeDataSetModel>& HomeDataSet() const { return m_HomeDataSet; }
    const std::vector<Ptr<UserFarmModel>>& UserFarms() const { return m_UserFarms; }
    bool IsStartTutorialEpisode() const { return m_IsStartTutorialEpisode; }
    /// The home starts with a tutorial episode, and the screen stays dark for it.
    void SetIsStartTutorialEpisode(bool start) { m_IsStartTutorialEpisode = start; }
    int32_t FriendBreedingLeftCount() const { return m_FriendBreedingLeftCount; }
    void SetFriendBreedingLeftCount(int32_t count) { m_FriendBreedingLeftCount = count; }
    void UpdateHomeDataSet(const Ptr<HomeDataSetModel>& homeDataSet) { m_HomeDataSet = homeDataSet; }
    void UpdateHomeMotions(std::vector<Ptr<FarmMotionModel>> motions);
    void UpdateMaxBreedingGrade(int32_t grade);

    void SetUserContentFlag(std::vector<Ptr<UserGameContentFlagModel>> flags) { m_UserContentFlag = std::move(flags); }
    /// The held flags of those types, in held order.
    std::vector<Ptr<UserGameContentFlagModel>> GetUserContentFlagData(
        const std::vector<GameContentFlagType>& types) const;
    bool HasRankQuestStampPerformance() const;
    bool IsCompletedBreederMissionExistence() const;

    bool IsLockedDeparturePerformance() const;
    /// Holds the town's departure performance back until the handle is disposed.
    [[nodiscard]] Ptr<LockHandle> DeparturePerformanceHandledLock() { return m_Locker->HandledLock(); }

    void RequestRefreshPC() { m_RequestedRefreshPc = true; }
    void RequestRefreshNPC() { m_RequestedRefreshNpc = true; }
    void AbortRefreshCharacter() { m_RequestedRefreshPc = m_RequestedRefreshNpc = false; }
    bool IsRequestedRefreshPC() const { return m_RequestedRefreshPc; }
    bool IsRequestedRefreshNPC() const { return m_RequestedRefreshNpc; }
    /// Reloads the party and rebuilds the townspeople as requested, with the home motions paused meanwhile.
    Routine RefreshHomeCharacters();
    /// Rebuilds the townspeople; calls `onComplete` when done.
    Routine ResetNpcs(Action<> onComplete);

    /// Shows or hides the home's characters; the same value twice does nothing.
    void SetActiveHomeCharacter(bool active);
    void SetActiveHomeMotion(bool active);
    void ActivateHomeMotion(bool isIgnoreIdleHuman);
    void DeactivateHomeMotion(bool isIgnoreIdleHuman);
    /// Lets the home motions' monsters call out, or mutes them.
    void SetEnableFarmMonsterVoice(bool playable);
    /// The current player receives push-back, but neither pushes nor can be pushed.
    void SetPlayerPushbackDontPush();

    /// A party unit's mount monster placed on its party unit node for a town performance.
    struct PerformanceMountMonsterInfo {
        Handle<FarmCharacterController> controller;
        int32_t unitNo = 0;
        /// Empty for a temporary monster.
        std::string userMountMonsterId;
        /// Built for the performance; destroyed at the next change of scene type.
        bool isTemp = false;
    };
    /// Builds the character of an owned mount monster for the home field.
    using CreateMountMonsterFunc = Func<Ptr<IFuture<Handle<Character>>>(Ptr<UserMountMonsterModel>)>;

    /// The party top's line-up: the camera fixed at the party top camera node, the home's characters hidden and the
    /// current party's figures built on the party top unit nodes.
    void ChangePartyTopUISetting();
    /// Builds the line-up anew, cancelling what the last one still loads.
    void UpdatePartyTopUIUnits();
    /// Leaves the line-up: the figures go, the home's characters come back and the camera follows the player again.
    void ResetPartyTopUISetting();
    void HidePartyTopUnits() { SetActivePartyTopUnits(false); }
    void ShowPartyTopUnits() { SetActivePartyTopUnits(true); }
    void SetActivePartyTopUnits(bool active);
    /// None before the line-up was first entered.
    const Ptr<HomePartyTopUnits>& PartyTopUnits() const { return m_PartyTopUnits; }

    SceneType CurrentSceneType() const { return m_CurrentSceneType; }
    /// Makes the home field ready for the scene type: the roaming monsters, the home motions and the party's mount
    /// monsters for the performances. The future succeeds with true once the field is ready: at once for every type
    /// but `Arrival`, whose temporary buddies may take frames to build.
    Ptr<Future<bool>> ChangeScene(SceneType type);
    void ChangeNormalScene(SceneType previous);
    Ptr<Future<bool>> ChangeArrivalScene();
    void ChangeDepartureScene();
    void ChangeFarmCounterScene();
    void ResetPartyModelForDeparture() { ChangeDepartureScene(); }
    /// The first placed buddy of that party unit; none without one.
    std::optional<PerformanceMountMonsterInfo> GetPartyBuddyCharacter(int32_t unitNo) const;
    /// Places each party unit's mount monster on its party unit node: the one of a home motion where it has one,
    /// else, with `isCreateTempBuddy`, one built for the performance. The future succeeds with the placed buddies in
    /// unit order.
    Ptr<IFuture<std::vector<PerformanceMountMonsterInfo>>> ResetPartyModel(
        bool isCreateTempBuddy, Action<PerformanceMountMonsterInfo> onPlaced);
    /// The arrival's buddies, shown idling; none when the map lacks the three party unit nodes.
    Ptr<IFuture<std::vector<PerformanceMountMonsterInfo>>> ResetPartyBuddyForArrival();
    /// Gives each roaming set of the groups the spots of `nodes` that are its group's, by number, and has it walk
    /// or idle at its first spot.
    void ChangeFreeBuddyBehaviour(const std::vector<PositionNodeGroup>& groups,
                                  const std::vector<Ptr<HomeNodeContainer::PositionNode>>& nodes, bool isWalkAround);
    const std::vector<PerformanceMountMonsterInfo>& PerformanceMountMonsters() const {
        return m_PerformanceMountMonsterInfoList;
    }
    const Ptr<HomeFreeMountMonsterController>& FreeMountMonsterController() const {
        return m_FreeMountMonsterController;
    }
    /// Builds the home's mount monsters with `create` in place of the farm recipe.
    void SetCreateMountMonster(CreateMountMonsterFunc create);
    /// The owned mount monster's id to its farm character, over every home motion's monsters.
    std::unordered_map<std::string, Handle<FarmCharacterController>> CreateMonsterMap() const;

    /// A player character's place, to put it back later; it follows the party's change of unit.
    class CharacterTransformSnapShot final : public Object, public IDisposable {
    public:
        explicit CharacterTransformSnapShot(const Handle<Character>& target);
        /// Puts the target back where the snapshot was taken.
        void Reset();
        void Dispose() override;
        void OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous);
        /// Follows the set's change of unit until disposed.
        void Register(const Ptr<PlayerUnitSet>& units);
        const Handle<Character>& Target() const { return m_TargetCharacter; }

    private:
        Vector3 m_SnapShotPosition;
        Vector3 m_SnapShotForward;
        Quaternion m_SnapShotRotation;
        Handle<Character> m_TargetCharacter;
        Action<> m_OnDispose;
    };

    static constexpr float CAMERA_FADE_TIME = 0.5f;

    FarmCameraType CurrentCameraType() const { return m_CameraType; }
    /// Looks at the counter from its camera node: at once with `immediate` (no callbacks then), else after a fade
    /// with `fade`. The type already current, or `Default`, does nothing.
    void ChangeFixedCamera(FarmCameraType type, Action<> onComplete, Action<> onFadeOut, bool fade, bool immediate);
    /// Back behind the player over `duration` seconds, or through a fade with `fade`.
    void ChangeDefaultCamera(float duration, Action<> onComplete, Action<> onFadeOut, bool fade);
    /// Back to the follow camera at once, with the player opaque.
    void ChangeDefaultCameraImmediately();
    /// Puts the home's current camera back at once.
    void ResetCurrentCameraImmediately();
    /// The camera node of the type; none for `Default` and where the map has none.
    Ptr<HomeNodeContainer::PositionNode> GetApproachCameraNode(FarmCameraType type) const;
    /// The field of view that a camera node asks for; the main camera's without a readable one.
    float FieldOfViewOf(const HomeNodeContainer::PositionNode& node) const;
    /// Moves the player to the quest-top spot; the snapshot puts it back.
    Ptr<CharacterTransformSnapShot> SetQuestTopCharacterPosition();
    /// The player's opacity while the camera comes back: opaque while the blend runs towards the player, then fading
    /// in from the moment it passed it (`blendRate` then `startRate`) to the blend's end.
    static float ReturnTransparency(float blendRate, float startRate);

    /// The position nodes of the map; none before the set-up.
    const Ptr<HomeNodeContainer>& NodeContainer() const { return m_NodeContainer; }
    const Ptr<HomeGeneralSettingData>& SettingData() const { return m_SettingData; }
    const std::vector<Ptr<FarmMotionArea>>& HomeMotionAreas() const { return m_HomeMotionAreas; }

private:
    VELK_REFLECT(HomeController);
    void WhenDestroyed() override;

    /// Counts the departure lock.
    class PerformanceLock;

    void TakePlayerPushbackFlags();
    void RestorePlayerPushbackFlags();
    Routine LoadSettingData();
    Routine LoadMovePath();
    void SetBubblePositions(HomeTopSceneParam& param) const;
    Routine SetupNpcs();
    /// Creates an area for each home motion whose node the map has, and builds them side by side.
    Ptr<IFuture<>> SetupHomeMotions();
    /// The node set of a home motion's kind; empty when the map lacks it.
    std::vector<Handle<Transform>> NodesOfHomeMotion(const FarmMotionModel& motion) const;
    void ReleaseHomeMotionArea();
    /// The farm counter's townsperson, built when the home has one and it changed; none otherwise.
    Ptr<IFuture<>> SetupCounterNpcs();
    void ReleaseCounterNpc();
    void ReleaseCounterNpcClipPlayer();
    /// Stands the built townsperson at the farm counter, looking about and playing its idle talk.
    void PlaceCounterNpc(const Handle<Character>& npc);
    /// The ids of the server's last free-walk motion, which roam the home.
    std::vector<std::string> FreeWalkMountMonsterIds() const;
    Ptr<IFuture<Handle<Character>>> CreateMountMonster(const Ptr<UserMountMonsterModel>& userMountMonster);
    void PlaceFreeWalkMotionMonstersForArrival();
    void ReleasePerformanceMountMonsters();
    void StartCameraMove(Routine move);
    void ChangeFixedCameraTo(const HomeNodeContainer::PositionNode& node) const;
    void ChangeFollowCameraImmediately() const;
    Routine ApproachCamera(Ptr<HomeNodeContainer::PositionNode> node, Action<> onComplete, Action<> onFadeOut,
                           bool fade);
    Routine ReturnCamera(float duration, Action<> onComplete);
    Routine ReturnCameraWithFade(Action<> onComplete, Action<> onFadeOut);

    std::vector<Ptr<FarmMotionArea>> m_HomeMotionAreas;
    std::vector<Ptr<FarmIdleArea>> m_HomeIdleAreas;
    Ptr<HomeIdleCharacterAreaController> m_IdleCharacterAreaController;
    Ptr<FarmDataSetModel> m_FarmDataSet;
    Ptr<HomeDataSetModel> m_HomeDataSet;
    std::vector<Ptr<UserFarmModel>> m_UserFarms;
    bool m_IsStartTutorialEpisode = false;
    int32_t m_FriendBreedingLeftCount = 0;
    std::vector<Ptr<UserGameContentFlagModel>> m_UserContentFlag;

    Ptr<HomeNodeContainer> m_NodeContainer;
    Ptr<HomeGeneralSettingData> m_SettingData;
    Ptr<BezierPath> m_MovePath;
    Ptr<CharacterProfileModel> m_FarmCounterProfile;
    Handle<Character> m_FarmCounterNpc;
    Ptr<CharacterAnimationClipPlayer> m_FarmCounterNpcClipPlayer;
    Ptr<AnimationClip> m_FarmCounterDefaultAnimationClip;
    Ptr<HomeFreeMountMonsterController> m_FreeMountMonsterController;
    std::vector<PerformanceMountMonsterInfo> m_PerformanceMountMonsterInfoList;
    CreateMountMonsterFunc m_CreateMountMonster;
    SceneType m_CurrentSceneType = SceneType::Normal;
    FarmCameraType m_CameraType = FarmCameraType::Default;
    /// Stepped only by `OnLateUpdate`, so that it moves after the frame's updates and before the camera follows.
    Routine m_CameraMoveProcess;
    mutable bool m_IsCameraNodeValueLogged = false;

    bool m_CurrentPlayerEnableRecievePushbackCache = true;
    bool m_CurrentPlayerEnablePushbackCache = false;
    bool m_CurrentPlayerDontRecievePushCache = false;

    Ptr<PerformanceLock> m_DeparturePerformanceLock;
    Ptr<Locker> m_Locker;
    Ptr<HomePartyUpdateController> m_PartyUpdateController;
    Ptr<HomePartyTopUnits> m_PartyTopUnits;
    bool m_RequestedRefreshPc = false;
    bool m_RequestedRefreshNpc = false;
    std::optional<bool> m_IsActiveHomeCharacter;
};

} // namespace Velk
