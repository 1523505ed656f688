#pragma once

#include "engine/scene/Component.h"

// The running quest's own clocks: the elapsed play time of a floor, and a ranking quest's time from its boss battle
// becoming active to the boss's fall.

namespace Velk {

struct QuestEventTimerCountup;
class UIInstance;
class UIRankingQuestTimer;

/// A floor's elapsed play time, on the quest event clock, so that pauses are left out.
class QuestElapsedTimer final : public Object {
public:
    /// Replaces a previous count.
    void StartTimer();
    /// 0 without a count; never below 0.
    float GetElapsedTime() const;
    void DeleteTimer();

private:
    Ptr<QuestEventTimerCountup> m_ElapsedTimer;
};

/// The ranking quest's clock, on the real-time clock, in hundredths of a second.
class RankingQuestController final : public Object {
public:
    static constexpr int32_t MAX_CENTISECONDS = 2147483647;

    /// Starts the clock and opens its HUD timer.
    void Start();
    /// Stops the clock, keeps the time, and closes the HUD timer.
    void Stop();
    void Pause();
    void Resume();
    /// The frozen value while paused, else the running one.
    int32_t GetElapsedTimeCentiSeconds() const;
    /// The stopped time once there is one, else the running time.
    int32_t ElapsedTimeCentiSeconds() const;
    /// Closes the HUD timer when it is open.
    void Release();

    /// Set and cleared by the in-game scene, which opens the HUD.
    Handle<Velk::UIRankingQuestTimer> UIRankingQuestTimer;
    Ptr<UIInstance> UIInstance;

private:
    int32_t Running() const;

    double m_StartTime = 0;
    int32_t m_ElapsedTimeCentiSeconds = 0;
    double m_PauseTime = 0;
    int32_t m_PauseElapsedTime = 0;
    bool m_IsPause = false;
};

} // namespace Velk
