#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Ptr.h"

namespace Nivora::Sound {

/// A switch from one player to another, on the very same sample of the audio clock. Either player may be absent.
template <class Player>
class BasicTransitionPlan {
public:
    BasicTransitionPlan(Handle<Player> current, Handle<Player> next)
        : m_CurrentPlayer(std::move(current)), m_NextPlayer(std::move(next)) {}

    /// Schedules the end of the one and the start of the other.
    void Plan(int nextLevel, double secondsToSwitch) {
        if (!m_CurrentPlayer)
            return;
        completeDSPTime = Audio::Time() + secondsToSwitch;
        m_CurrentPlayer->StopScheduled(completeDSPTime);
        ScheduleNext(nextLevel);
    }

    /// Gives the switch another player to start, and keeps its time.
    void OverwriteNext(int nextLevel, Handle<Player> player) {
        Cancel();
        m_NextPlayer = std::move(player);
        ScheduleNext(nextLevel);
    }

    /// The current player still ends at the planned time.
    void Cancel() const {
        if (m_NextPlayer)
            m_NextPlayer->CancelPlayScheduled();
    }

    bool IsOver() const { return completeDSPTime < Audio::Time(); }
    bool IsInTransition() const { return m_NextPlayer && Audio::Time() < completeDSPTime; }
    double GetCompleteTime() const { return completeDSPTime; }
    int NextLevel() const { return m_NextLevel; }

private:
    void ScheduleNext(int nextLevel) {
        if (!m_NextPlayer)
            return;
        m_NextPlayer->PlayScheduled(completeDSPTime);
        m_NextLevel = nextLevel;
    }

    Handle<Player> m_CurrentPlayer;
    Handle<Player> m_NextPlayer;
    double completeDSPTime = Audio::Time();
    int m_NextLevel = 0;
};

} // namespace Nivora::Sound
