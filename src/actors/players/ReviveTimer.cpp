/*
 * Subtracts unpaused time; exactly 0 left has not ended yet.
 */
#include "actors/players/ReviveTimer.h"

namespace Velk {

void ReviveTimer::Update(float deltaTime) {
    if (m_Pause || m_TimeLeft < 0)
        return;
    m_TimeLeft -= deltaTime;
    if (m_TimeLeft < 0)
        onEnd();
}

} // namespace Velk
