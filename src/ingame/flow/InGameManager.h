#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"
#include "ingame/map/MapTransitionInfo.h"
#include "outgame/notifications/INotificationContent.h"

namespace Engine {
struct RaycastHit;
}

namespace Velk {

VELK_ENUM(InGameMode, Single = 0, Multi = 1);

namespace InGameModeExtensions {

constexpr bool IsSingle(InGameMode mode) {
    return mode == InGameMode::Single;
}
constexpr bool IsMulti(InGameMode mode) {
    return mode == InGameMode::Multi;
}

} // namespace InGameModeExtensions

/// What play is doing: no map yet, a map being set up, or a map in play. `Pause` is never answered.
VELK_ENUM(InGamePlayState, None = 0, Loading = 1, Play = 2, Pause = 3);

class DungeonChallengeMissionViewer;
class DungeonReviveInfo;
class InAppNotificationQueue;
class InGameQuestResultParam;
class InGameSetupSequence;
class InGameSituationManager;
class InGameStateManager;
class InGameUI;
class ItemGetController;
class EnemyDropController;
class PushbackEnableArea;

/// Receives the in-game tick, once a frame while the game is not paused.
class IInGameTick {
public:
    virtual ~IInGameTick() = default;
    virtual void Update(float deltaTime) = 0;
};

/// The owner of play. It lives on the in-game engine scene from the first map until the return to the title, runs
/// the map cycle (Initialize, Setup, Start, Play, QuestResult, End) and answers what play is doing now.
class InGameManager : public Singleton<InGameManager> {
public:
    InGameManager();
    ~InGameManager() override;

    /// Starts the state machine with the first map, and ends once that map is set up.
    Routine Initialize(Ptr<MapTransitionInfo> transitionInfo);
    /// Makes `setup` the current sequence and runs it after the previous one's teardown; ends with it.
    Routine Setup(Ptr<InGameSetupSequence> setup);
    /// Leaves the current map for the one of `transitionInfo`. Every map change goes through here.
    void End(Ptr<MapTransitionInfo> transitionInfo);
    /// Opens the quest result of the quest that has just ended. Only the Play state takes it.
    void EnterQuestResultScene(Ptr<InGameQuestResultParam> param);

    /// The current sequence's mode; `Single` without one.
    InGameMode Mode() const;
    /// `None` without a sequence, `Loading` while it runs, `Play` once it has finished.
    InGamePlayState PlayState() const;
    /// True while the Play state is active.
    bool IsPlayState() const { return m_IsPlayState; }
    void SetIsPlayState(bool value) { m_IsPlayState = value; }
    /// While set the talk-start quest event skips its episode; cleared when Play finishes.
    bool IsDungeonRetire() const { return m_IsDungeonRetire; }
    void SetIsDungeonRetire(bool value) { m_IsDungeonRetire = value; }

    const Ptr<InGameUI>& UI() const { return m_UI; }
    const Ptr<InGameSituationManager>& Situation() const { return m_Situation; }
    const Ptr<InGameStateManager>& StateManager() const { return m_StateManager; }
    const Ptr<ItemGetController>& GetItemGetController() const { return m_ItemGetController; }
    const Ptr<Velk::EnemyDropController>& EnemyDropController() const { return m_EnemyDropController; }
    const Ptr<PushbackEnableArea>& GetPushbackEnableArea() const { return m_PushbackEnableArea; }
    const Ptr<InAppNotificationQueue>& NotificationQueue() const { return m_InAppNotificationQueue; }

    /// What the home screen opens on when play next returns home; the in-game scene resets it to `Normal`.
    Velk::HomeSceneStartType HomeSceneStartType() const { return m_HomeSceneStartType; }
    void SetHomeSceneStartType(Velk::HomeSceneStartType type) { m_HomeSceneStartType = type; }
    const std::optional<int32_t>& HomeSceneStartRankingScheduleId() const { return m_HomeSceneStartRankingScheduleId; }
    void SetHomeSceneStartRankingScheduleId(std::optional<int32_t> id) { m_HomeSceneStartRankingScheduleId = id; }

    /// Receivers are ticked in the order they were added; one added during a tick is ticked in the same frame.
    void AddTickReceiver(IInGameTick& receiver);
    void RemoveTickReceiver(IInGameTick& receiver);

    /// Adds a mission HUD kind, a `UIDungeonMissionBase::Type`, to those the map uses, so that the in-game scene loads
    /// one HUD of it for the map; the kinds are forgotten when play ends a map.
    void RegisterDungeonMissionType(int32_t missionType) { m_ExistDungeonMissionType.insert(missionType); }
    /// Runs the map's mission HUD of that kind, a `UIDungeonMissionBase::Type`, over the viewer's mission.
    void StartChallengeMission(int32_t missionType, Ptr<DungeonChallengeMissionViewer> viewer);
    /// The mission HUD kinds of the current map, in value order.
    const std::set<int32_t>& ExistDungeonMissionType() const { return m_ExistDungeonMissionType; }

    /// Stops play while a menu is over it, and goes on.
    void Pause();
    void Resume();

    /// Ground below a point (layer 10 only): a ray from 0.3 above, then one from 500 above; false on a miss.
    static bool GroundCheck(const Vector3& position, Engine::RaycastHit& hit);
    /// The ground's normal below a point; the zero vector on a miss.
    static Vector3 GetGroundNormal(const Vector3& position);
    /// The ground's height below a point, or 0 where there is none.
    static float GetGroundHeight(const Vector3& position);
    /// The same with a sphere of `radius` cast down.
    static float GetGroundHeight(const Vector3& position, float radius);

    /// Each waits a frame at a time until the in-game scene has set its callback, then calls it once.
    Routine ShowPartyStatusUI();
    Routine HidePartyStatusUI();
    Routine ShowQuestGoalUI();
    Routine HideQuestGoalUI();
    /// The mini-map, the quest goal and the party status together.
    void ShowInGameInputUI();
    void HideInGameInputUI();

    /// Set by the in-game scene when it sets up the party status and quest goal displays.
    Action<> onShowPartyStatusUI;
    Action<> onHidePartyStatusUI;
    Action<> onShowQuestGoalUI;
    Action<> onHideQuestGoalUI;

    /// Queues a notification for the banner.
    void RequestNotification(InAppNotificationType type, const std::string& description,
                             Ptr<Object> parameter = nullptr);

    /// The party's wipe-out: continue, revive or retire by the kind of quest.
    void OnAnnihilate();

private:
    VELK_REFLECT(InGameManager);
    /// The continue dialog of a wipe-out, with the quest's revive rules.
    void OpenContinue();
    /// The free-walk question: go on from the starting point, or return home.
    void OpenFreeWalkContinue();
    /// A free-walk quest in a dungeon ends once the player lies in its dead loop.
    Routine CompleteOnDeadLoop();
    /// A free-walk field quest goes on after a wipe-out: the gains so far are settled with the server, the party
    /// stands up whole at the quest's start point, and the fight begins anew.
    Routine ContinueFreeWalkQuest();
    void PlaceAtQuestStart();
    /// Sends the revive request unless revives are unlimited; a failed request asks again.
    Routine ReviveFlow(Ptr<DungeonReviveInfo> reviveInfo);
    void Revive(const Ptr<DungeonReviveInfo>& reviveInfo);
    void Init() override;
    void OnRelease() override;
    void UpdateStep() override;

    Ptr<InGameUI> m_UI;
    Ptr<InGameStateManager> m_StateManager;
    bool m_IsPlayState = false;
    bool m_IsDungeonRetire = false;
    Ptr<ItemGetController> m_ItemGetController;
    Ptr<Velk::EnemyDropController> m_EnemyDropController;
    Ptr<LockHandle> m_ItemGetControllerHandle;
    Ptr<PushbackEnableArea> m_PushbackEnableArea;
    Ptr<InGameSituationManager> m_Situation;
    Ptr<InGameSetupSequence> m_SetupSequence;
    std::vector<IInGameTick*> m_Ticks;
    Velk::HomeSceneStartType m_HomeSceneStartType = HomeSceneStartType::Normal;
    std::optional<int32_t> m_HomeSceneStartRankingScheduleId;
    Ptr<InAppNotificationQueue> m_InAppNotificationQueue;
    std::set<int32_t> m_ExistDungeonMissionType;
};

} // namespace Velk
