#pragma once

#include "engine/core/time/DateTime.h"

#include <atomic>

namespace Journeys {

/// The wall clock of a journey, which its server and its client read alike: 12:00 UTC on a fixed day as the journey
/// begins, then on with the virtual time of each run of the client, and on with every move of the server's clock.
/// Any thread may read it.
class JourneyClock {
public:
    /// The journey's first moment.
    static Engine::DateTime Start();

    /// The client's run has lasted so many seconds of virtual time; call after each of its frames.
    void Follow(double runSeconds) { m_Run = runSeconds; }
    /// The client's run is over: the next one's virtual time starts from 0 again.
    void EndRun();
    /// The server's clock has moved on by so many seconds.
    void Move(std::int64_t seconds) { m_Moved += seconds; }

    /// What the server's clock reads before its own moves: Unix seconds.
    std::int64_t ServerSource() const;
    /// What the client's wall clock reads.
    Engine::DateTime UtcNow() const;

private:
    double Elapsed() const { return m_EarlierRuns + m_Run; }

    std::atomic<double> m_EarlierRuns = 0;
    std::atomic<double> m_Run = 0;
    std::atomic<std::int64_t> m_Moved = 0;
};

} // namespace Journeys
