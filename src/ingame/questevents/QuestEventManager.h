#pragma once

#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/record/WireTypes.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "ingame/questevents/QuestEventClock.h"

namespace Velk {

class CheckPoint;
class QuestEventBase;

/// Runs the event graph of the current quest floor and owns the quest event clocks. It lives on the in-game engine
/// scene; the quest manager sets it up for each map of a running quest and releases it when the map ends.
class QuestEventManager : public Singleton<QuestEventManager> {
public:
    /// The clear-action event that the manager builds itself; the quest-complete event after it takes the next id.
    static constexpr uint64_t CLEAR_ACTION_QUESTEVENT_ID = 1;
    static constexpr uint64_t CLEAR_ACTION_COMPLETE_QUESTEVENT_ID = 2;
    static constexpr float EVENT_TIMER_INTERVAL = QuestEventClock::EVENT_TIMER_INTERVAL;

    /// Builds the floor's events, starts the active ones and switches the event clock on.
    void SetupQuestEvent(const Ptr<QuestStageModel>& stage, const Ptr<QuestCurrentFloorModel>& floor);
    /// Exits and drops every event of the floor, and switches the event clock off.
    void ReleaseQuestEvent();

    /// Starts the floor's event of that id, or reserves the id for a later floor.
    void StartEvent(uint64_t questEventId);
    /// An immediate event is entered and completed at once; any other is entered on the next frame that may.
    void NextEvent(const Ptr<QuestEventModel>& model);
    /// Exits the event and starts its successor.
    void CompleteEvent(const Ptr<QuestEventBase>& questEvent);

    /// The type of the model that the event names as its successor.
    std::optional<QuestEventType> GetNextQuestEventType(const QuestEventBase& questEvent) const;
    /// The clear-action event, current or still queued.
    Ptr<QuestEventBase> GetClearActionQuest() const;
    /// The boss of the clear-action event was fought and never broken.
    bool IsNotBreakBoss(const WireArray<Ptr<QuestBossLogModel>>& logs) const;
    /// The wait for the floor's boss group: its number, the total of its pops, and the merge awaited.
    static Ptr<WaitEnemyDefeatQuestEventParamModel> GetBossDefeatQuestEventParam(
        const WireArray<Ptr<MapEnemyGroupModel>>& groups);
    bool IsExistQuestEvents() const { return !m_CurrentEventList.empty(); }
    /// The events entered and not yet completed, in the order they were entered.
    const std::vector<Ptr<QuestEventBase>>& CurrentQuestEvents() const { return m_CurrentEventList; }
    /// Places a check point of the volume's kind, a sphere for a sphere or a shining cylinder, else a box, among the
    /// map's gimmicks; none without its template.
    Handle<CheckPoint> CreateCheckPoint(GimmickCollisionType collisionType, std::string episodeName,
                                        Func<Routine()> onAfterEpisode, Func<bool()> onLoadComplete,
                                        int32_t startTransType, int32_t endTransType, Vector3 position,
                                        Vector3 rotation, Vector3 colliderCenter, Vector3 colliderSize);

    /// Successor ids that this floor does not hold; the next-floor request sends them.
    const std::vector<uint64_t>& ReservedQuestEventIdList() const { return m_ReservedQuestEventIdList; }
    /// A reach-destination quest's destination, from its check-point talk.
    const std::optional<Vector3>& ReachDestinationPostion() const { return m_ReachDestinationPostion; }

    // The clocks.

    uint32_t AddEventTimer(float seconds, Action<> callback) {
        return m_Clock.AddEventTimer(seconds, std::move(callback));
    }
    uint32_t AddEventTimer(float seconds, Action<> callback, Ptr<QuestEventTimer>& timer) {
        return m_Clock.AddEventTimer(seconds, std::move(callback), &timer);
    }
    void DeleteEventTimer(uint32_t timerId) { m_Clock.DeleteEventTimer(timerId); }
    void DeleteEventTimer(const Ptr<QuestEventTimer>& timer) { m_Clock.DeleteEventTimer(timer); }
    uint32_t AddCountupTimer(Ptr<QuestEventTimerCountup>& timer) { return m_Clock.AddCountupTimer(&timer); }
    float GetProgressTime(uint32_t timerId) const { return m_Clock.GetProgressTime(timerId); }
    void DeleteCountupTimer(uint32_t timerId) { m_Clock.DeleteCountupTimer(timerId); }
    void DeleteCountupTimer(const Ptr<QuestEventTimerCountup>& timer) { m_Clock.DeleteCountupTimer(timer); }
    uint32_t AddServerTimeTimer(DateTime endTime, Action<> callback) {
        return m_Clock.AddServerTimeTimer(endTime, std::move(callback));
    }
    void DeleteServerTimeTimer(uint32_t timerId) { m_Clock.DeleteServerTimeTimer(timerId); }
    /// Ends when a game-clock timer of that length fires.
    Routine WaitForTime(float seconds);

    /// Holds back the entering of queued events and stops the game clock's timers and stopwatches; server-clock timers
    /// still fire.
    void PauseStartEvent() { m_Clock.PauseStartEvent(); }
    void ResumeStartEvent() { m_Clock.ResumeStartEvent(); }
    bool IsPauseEvent() const { return m_Clock.IsPauseEvent(); }
    /// Whether the floor's events are set up.
    bool IsSetup() const { return m_Clock.IsSwitchedOn(); }

    /// Called about ten times a second of unscaled time while events are set up and not paused.
    Action<>& onTimerInterval() { return m_Clock.onTimerInterval; }

private:
    VELK_REFLECT(QuestEventManager);
    void UpdateStep() override;
    void OnRelease() override;

    void SetupFloorEvents(const QuestStageModel& stage, const QuestCurrentFloorModel& floor, bool& hasOwnComplete);
    void SetupClearActionEvent(const QuestStageModel& stage, const QuestCurrentFloorModel& floor);
    void EnterQueuedEvents();
    static bool IsMapReady();

    Ptr<SceneObject> m_SphereCheckPointTemplate;
    Ptr<SceneObject> m_BoxCheckPointTemplate;
    QuestEventClock m_Clock;
    std::vector<Ptr<QuestEventModel>> m_QuestEventList;
    std::deque<Ptr<QuestEventBase>> m_NextEventQueue;
    std::vector<Ptr<QuestEventBase>> m_CurrentEventList;
    std::vector<uint64_t> m_ReservedQuestEventIdList;
    std::optional<Vector3> m_ReachDestinationPostion;
    /// The immediate events being run by the present call, so that a chain that comes back to one of them stops.
    std::vector<uint64_t> m_ImmediateChain;
};

} // namespace Velk
