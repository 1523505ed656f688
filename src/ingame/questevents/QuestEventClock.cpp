/*
 * Keeps the timers and stopwatches of quest logic and calls back when a timer is due. Event and
 * server timers are held sorted by their end, so firing takes them from the front and stops at the
 * first that is not due. An event timer sits in the pending list while the clock is off and in the
 * running list while it is on; SwitchOn moves it across. A pause is settled on resume, by shifting
 * the ends of running timers and the pause share of stopwatches. Server-clock timers take no part
 * in the switch or the pause.
 */
#include "ingame/questevents/QuestEventClock.h"

#include "app/shell/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "net/session/ServerTime.h"

namespace Velk {
namespace {

/// Stands in for the server clock when there is no game manager, as in tools and tests.
Ptr<ServerTime>& OwnServerTime() {
    static Ptr<ServerTime> clock;
    static const ProcessReset reset([] { clock = nullptr; });
    if (!clock) {
        clock = Make<ServerTime>();
        clock->Set(DateTime::Now());
    }
    return clock;
}

/// Before the first timer whose end is strictly later, so that equal ends fire in the order they were added.
template <class List, class Timer, class End>
void InsertSorted(List& list, const Timer& timer, End end) {
    const auto later = std::ranges::find_if(list, [&](const Timer& other) { return end(*other) > end(*timer); });
    list.insert(later, timer);
}

template <class List, class Timer, class Due, class Fire>
void FireDue(List& list, Due isDue, Fire fire) {
    // The fired timers leave the list only after the loop, so a callback that adds a timer puts it behind them.
    std::size_t fired = 0;
    while (fired < list.size() && isDue(*list[fired])) {
        // The copy keeps the timer alive through its own callback, which may switch the clock off
        // and so empty the list.
        const Timer timer = list[fired];
        ++fired;
        fire(*timer);
    }
    // A callback that switched the clock off leaves fewer entries than were fired, so the count is
    // cut to the list's size; erasing past the end would be undefined.
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(fired, list.size())));
}

} // namespace

float QuestEventTimer::RemainingTime() const {
    return std::max(endTime - QuestEventClock::GameTime(), 0.0f);
}

TimeSpan ServerTimeTimer::RemainingTime() const {
    return EndTime - QuestEventClock::ServerNow();
}

float QuestEventClock::GameTime() {
    return static_cast<float>(Engine::Clock::Time());
}

DateTime QuestEventClock::ServerNow() {
    if (GameManager::IsValid() && GameManager::I()->GetServerTime())
        return GameManager::I()->GetServerTime()->Get();
    return OwnServerTime()->Get();
}

uint32_t QuestEventClock::AddEventTimer(float seconds, Action<> callback, Ptr<QuestEventTimer>* timer) {
    if (!callback)
        return 0;
    const auto made = Make<QuestEventTimer>();
    made->timerId = NextId();
    made->onElapsedTime = std::move(callback);
    // A negative delay, or one that is not a number, becomes 0. Such a timer is still not fired
    // within this call but by a later Tick.
    const float delay = seconds > 0 ? seconds : 0;
    if (m_IsOn) {
        made->endTime = GameTime() + delay;
        InsertSorted(m_QuestEventTimerList, made, [](const QuestEventTimer& each) { return each.endTime; });
    } else {
        made->endTime = delay;
        m_PenddingTimerInfoList.push_back(made);
    }
    if (timer)
        *timer = made;
    return made->timerId;
}

void QuestEventClock::DeleteEventTimer(uint32_t timerId) {
    const auto matches = [&](const Ptr<QuestEventTimer>& each) { return each->timerId == timerId; };
    // Event timers sit in one list at a time: SwitchOn empties the pending one and SwitchOff the
    // running one. An id that is not found is ignored.
    if (m_IsOn) {
        if (const auto found = std::ranges::find_if(m_QuestEventTimerList, matches);
            found != m_QuestEventTimerList.end())
            m_QuestEventTimerList.erase(found);
    } else if (const auto found = std::ranges::find_if(m_PenddingTimerInfoList, matches);
               found != m_PenddingTimerInfoList.end()) {
        m_PenddingTimerInfoList.erase(found);
    }
}

void QuestEventClock::DeleteEventTimer(const Ptr<QuestEventTimer>& timer) {
    if (m_IsOn) {
        if (const auto found = std::ranges::find(m_QuestEventTimerList, timer); found != m_QuestEventTimerList.end())
            m_QuestEventTimerList.erase(found);
    } else if (const auto found = std::ranges::find(m_PenddingTimerInfoList, timer);
               found != m_PenddingTimerInfoList.end()) {
        m_PenddingTimerInfoList.erase(found);
    }
}

// Started at 12 within a pause that began at 10, a stopwatch gets a pause share of -2. At 15 the
// running pause is 5, so it reads 15 - 12 - (-2 + 5) = 0; resumed there, it reads 5 at 20.
uint32_t QuestEventClock::AddCountupTimer(Ptr<QuestEventTimerCountup>* timer) {
    const auto made = Make<QuestEventTimerCountup>();
    made->timerId = NextId();
    made->startTime = GameTime();
    // The part of a running pause before the start must not be subtracted when the pause ends.
    if (m_IsEventPause)
        made->pauseDeltaTime = -(made->startTime - m_EventStartPauseTime);
    m_QuestEventTimerCountupList.push_back(made);
    if (timer)
        *timer = made;
    return made->timerId;
}

float QuestEventClock::GetProgressTime(uint32_t timerId) const {
    const auto found =
        std::ranges::find_if(m_QuestEventTimerCountupList, [&](const auto& each) { return each->timerId == timerId; });
    if (found == m_QuestEventTimerCountupList.end())
        return 0;
    const QuestEventTimerCountup& countup = **found;
    // `pauseDeltaTime` holds the pauses that have ended, CurrentPause the one still running.
    // Started at 10 and paused from 12 to 15, a stopwatch reads 20 - 10 - 3 = 7 at 20.
    return std::max(GameTime() - countup.startTime - (countup.pauseDeltaTime + CurrentPause()), 0.0f);
}

void QuestEventClock::DeleteCountupTimer(uint32_t timerId) {
    const auto found =
        std::ranges::find_if(m_QuestEventTimerCountupList, [&](const auto& each) { return each->timerId == timerId; });
    if (found != m_QuestEventTimerCountupList.end())
        m_QuestEventTimerCountupList.erase(found);
}

void QuestEventClock::DeleteCountupTimer(const Ptr<QuestEventTimerCountup>& timer) {
    std::erase(m_QuestEventTimerCountupList, timer);
}

uint32_t QuestEventClock::AddServerTimeTimer(DateTime endTime, Action<> callback) {
    if (!callback)
        return 0;
    const auto made = Make<ServerTimeTimer>();
    made->TimerId = NextId();
    made->EndTime = endTime;
    made->OnElapsedTime = std::move(callback);
    InsertSorted(m_ServerTimeTimerList, made, [](const ServerTimeTimer& each) { return each.EndTime; });
    return made->TimerId;
}

void QuestEventClock::DeleteServerTimeTimer(uint32_t timerId) {
    const auto found =
        std::ranges::find_if(m_ServerTimeTimerList, [&](const auto& each) { return each->TimerId == timerId; });
    if (found != m_ServerTimeTimerList.end())
        m_ServerTimeTimerList.erase(found);
}

float QuestEventClock::CurrentPause() const {
    return m_IsEventPause ? GameTime() - m_EventStartPauseTime : 0.0f;
}

void QuestEventClock::PauseStartEvent() {
    if (m_IsEventPause)
        return;
    m_EventStartPauseTime = GameTime();
    m_IsEventPause = true;
}

void QuestEventClock::ResumeStartEvent() {
    if (!m_IsEventPause)
        return;
    const float paused = GameTime() - m_EventStartPauseTime;
    // One shift for the whole list keeps it sorted. A timer due at 15, paused at 12 and resumed at
    // 20, moves to 23 and still has 3 seconds left.
    for (const auto& timer : m_QuestEventTimerList)
        timer->endTime += paused;
    for (const auto& countup : m_QuestEventTimerCountupList)
        countup->pauseDeltaTime += paused;
    m_IsEventPause = false;
}

void QuestEventClock::SwitchOn() {
    m_QuestEventTimerList.clear();
    m_IsOn = true;
    const float now = GameTime();
    for (const auto& pending : m_PenddingTimerInfoList) {
        // Until here a pending end is a delay: 5 seconds asked for in advance become an end of 105
        // when the clock is switched on at 100.
        pending->endTime += now;
        InsertSorted(m_QuestEventTimerList, pending, [](const QuestEventTimer& each) { return each.endTime; });
    }
    m_PenddingTimerInfoList.clear();
}

void QuestEventClock::SwitchOff() {
    m_QuestEventTimerList.clear();
    m_IsOn = false;
}

void QuestEventClock::DropCallbacks() {
    if (!m_IsOn)
        return;
    // AddEventTimer may have handed the timer to its caller, where it can outlive the list;
    // clearing the callback lets go of what it holds even then.
    for (const auto& timer : m_QuestEventTimerList)
        timer->onElapsedTime.Clear();
    SwitchOff();
}

void QuestEventClock::FireServerTimeTimers() {
    if (m_ServerTimeTimerList.empty())
        return;
    const DateTime now = ServerNow();
    FireDue<decltype(m_ServerTimeTimerList), Ptr<ServerTimeTimer>>(
        m_ServerTimeTimerList, [&](const ServerTimeTimer& timer) { return timer.EndTime < now; },
        [](const ServerTimeTimer& timer) { timer.OnElapsedTime(); });
}

void QuestEventClock::Tick(float unscaledDeltaTime) {
    if (m_QuestEventTimerList.empty() && !onTimerInterval)
        return;
    m_QuestEventTimerTime += unscaledDeltaTime;
    if (!(m_QuestEventTimerTime > EVENT_TIMER_INTERVAL))
        return;
    m_QuestEventTimerTime = 0;
    // The interval is gathered in unscaled time, but ends are compared in game time: while game
    // time stands still, the listeners are still called and the ends draw no nearer.
    const float now = GameTime();
    FireDue<decltype(m_QuestEventTimerList), Ptr<QuestEventTimer>>(
        m_QuestEventTimerList, [&](const QuestEventTimer& timer) { return now > timer.endTime; },
        [](const QuestEventTimer& timer) { timer.onElapsedTime(); });
    onTimerInterval();
}

} // namespace Velk
