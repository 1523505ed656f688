/*
 * Advances a float total from the current count towards the target and shows it truncated to an
 * int, ending exactly on the target.
 */
#include "ingame/combo/CountAnimator.h"

#include "engine/core/Clock.h"

namespace Velk {

void CountAnimator::SetCount(int target, int current) {
    if (target < current)
        return;
    m_TrueCount = target;
    m_AnimCount = current;
    m_CountUpPerSec = static_cast<float>(target - current) / m_CountUpTime;
    m_CountUp = static_cast<float>(current);
    m_IsPlaying = true;
}

void CountAnimator::Tick() {
    if (m_AnimCount < m_TrueCount) {
        // Counting 0 to 10 over 0.5 s gives 20 a second, about 0.33 per frame at 60 fps, so the
        // minimum of 1 applies.
        m_CountUp += std::max(m_CountUpPerSec * Clock::DeltaTime(), 1.0f);
        m_AnimCount = static_cast<int>(m_CountUp);
        if (m_AnimCount < m_TrueCount)
            return;
    }
    m_AnimCount = m_TrueCount;
    m_IsPlaying = false;
}

void CountAnimator::Reset() {
    m_IsPlaying = false;
    m_AnimCount = 0;
}

} // namespace Velk
