/*
 * Turns the virtual seconds of the client's runs into one time from a fixed start: whole seconds
 * for the server, with the server's moves added for the client.
 */
#include "journeys/runner/JourneyClock.h"

#include <cmath>

namespace Journeys {

Engine::DateTime JourneyClock::Start() {
    return {2026, 6, 15, 12, 0, 0, Engine::DateTimeKind::Utc};
}

void JourneyClock::EndRun() {
    m_EarlierRuns = m_EarlierRuns + m_Run;
    m_Run = 0;
}

std::int64_t JourneyClock::ServerSource() const {
    return Start().ToUnixSeconds() + static_cast<std::int64_t>(std::floor(Elapsed()));
}

Engine::DateTime JourneyClock::UtcNow() const {
    return Start().AddSeconds(Elapsed() + static_cast<double>(m_Moved));
}

} // namespace Journeys
