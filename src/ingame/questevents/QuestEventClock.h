#pragma once

#include "engine/core/time/DateTime.h"

#include <deque>

namespace Velk {

class ServerTime;

/// A one-shot timer on the game clock. While the clock is not switched on, `endTime` holds the delay.
struct QuestEventTimer final : Object {
    uint32_t timerId = 0;
    float endTime = 0;
    Action<> onElapsedTime;

    float RemainingTime() const;
};

/// A stopwatch on the game clock that leaves out the time that quest events were paused.
struct QuestEventTimerCountup final : Object {
    uint32_t timerId = 0;
    float startTime = 0;
    float pauseDeltaTime = 0;
};

/// A one-shot timer on the server clock.
struct ServerTimeTimer final : Object {
    uint32_t TimerId = 0;
    DateTime EndTime;
    Action<> OnElapsedTime;

    /// Negative once the end has passed.
    TimeSpan RemainingTime() const;
};

/// The clocks that quest logic waits on: game-clock timers and an interval tick that exist only while switched on
/// for a map and stop while paused, stopwatches, and server-clock timers that run whatever happens. Timers asked for
/// while switched off wait and count their delay from the next switch-on. Ids are shared by the three kinds of timer;
/// 0 is never given out.
class QuestEventClock {
public:
    static constexpr float EVENT_TIMER_INTERVAL = 0.1f;

    /// The engine's scaled time, as the timers count it.
    static float GameTime();
    /// The game manager's server clock, or a clock of this process's own when there is no game manager.
    static DateTime ServerNow();

    /// 0, and nothing added, without a callback.
    uint32_t AddEventTimer(float seconds, Action<> callback, Ptr<QuestEventTimer>* timer = nullptr);
    void DeleteEventTimer(uint32_t timerId);
    void DeleteEventTimer(const Ptr<QuestEventTimer>& timer);

    uint32_t AddCountupTimer(Ptr<QuestEventTimerCountup>* timer = nullptr);
    /// 0 for an id that no stopwatch has.
    float GetProgressTime(uint32_t timerId) const;
    void DeleteCountupTimer(uint32_t timerId);
    void DeleteCountupTimer(const Ptr<QuestEventTimerCountup>& timer);

    uint32_t AddServerTimeTimer(DateTime endTime, Action<> callback);
    void DeleteServerTimeTimer(uint32_t timerId);

    void PauseStartEvent();
    void ResumeStartEvent();
    bool IsPauseEvent() const { return m_IsEventPause; }

    /// Switched on for the length of a map: the pending timers start counting.
    void SwitchOn();
    /// The running timers are dropped, not made pending.
    void SwitchOff();
    bool IsSwitchedOn() const { return m_IsOn; }
    /// Drops every running timer's callback as it switches off; for the manager's destruction.
    void DropCallbacks();

    /// The server-clock timers that are due; run every frame.
    void FireServerTimeTimers();
    /// Gathers the unscaled frame time and, past 0.1 s, fires the due timers and calls the interval listeners. The
    /// remainder is not carried over.
    void Tick(float unscaledDeltaTime);

    Action<> onTimerInterval;

    std::size_t RunningTimerCount() const { return m_QuestEventTimerList.size(); }
    std::size_t PendingTimerCount() const { return m_PenddingTimerInfoList.size(); }

private:
    float CurrentPause() const;
    uint32_t NextId() { return m_SerialNumberTimerId++; }

    uint32_t m_SerialNumberTimerId = 1;
    std::vector<Ptr<QuestEventTimer>> m_PenddingTimerInfoList;
    std::deque<Ptr<QuestEventTimer>> m_QuestEventTimerList;
    bool m_IsOn = false;
    std::vector<Ptr<QuestEventTimerCountup>> m_QuestEventTimerCountupList;
    float m_QuestEventTimerTime = 0;
    std::deque<Ptr<ServerTimeTimer>> m_ServerTimeTimerList;
    bool m_IsEventPause = false;
    float m_EventStartPauseTime = 0;
};

} // namespace Velk
