/*
 * Keeps stopwatches in a list that is searched by integer key. A key must be created before the
 * other calls can reach it; after that, starting and stopping only switch a flag, and Update alone
 * moves time forward, so readings advance in frame steps.
 */
#include "actors/ai/TimeWatch.h"

#include "app/utility/diagnostics/VelkLog.h"

namespace Velk::AI {

void TimeWatch::Create(int32_t key) {
    // An existing watch keeps its time and state, so several nodes may create the same key.
    if (std::ranges::none_of(m_WatchList, [key](const Watch& w) { return w.Key == key; })) {
        m_WatchList.push_back({key});
    }
}

bool TimeWatch::TryGet(int32_t key, Watch*& watch) {
    const auto found = std::ranges::find_if(m_WatchList, [key](const Watch& w) { return w.Key == key; });
    if (found == m_WatchList.end()) {
        watch = nullptr;
        VelkLog::AI().Error("[AI.TimeWatch] Create前に使用されました。使用する前にCreateしてください。");
        return false;
    }
    // Points into the vector: a later Create may reallocate it, so the pointer must not be kept.
    watch = &*found;
    return true;
}

void TimeWatch::Start(int32_t key) {
    if (Watch* watch = nullptr; TryGet(key, watch)) {
        // The time is left alone, so a watch stopped at 2.5 goes on from 2.5.
        watch->IsRunning = true;
    }
}

float TimeWatch::Stop(int32_t key) {
    Watch* watch = nullptr;
    if (!TryGet(key, watch)) {
        return 0;
    }
    watch->IsRunning = false;
    return watch->Time;
}

void TimeWatch::Reset(int32_t key) {
    if (Watch* watch = nullptr; TryGet(key, watch)) {
        watch->Time = 0;
        watch->IsRunning = false;
    }
}

void TimeWatch::Restart(int32_t key) {
    if (Watch* watch = nullptr; TryGet(key, watch)) {
        watch->Time = 0;
    }
}

float TimeWatch::ElapsedSeconds(int32_t key) {
    Watch* watch = nullptr;
    return TryGet(key, watch) ? watch->Time : 0;
}

void TimeWatch::Update(float deltaTime) {
    for (Watch& watch : m_WatchList) {
        if (watch.IsRunning) {
            watch.Time += deltaTime;
        }
    }
}

} // namespace Velk::AI
