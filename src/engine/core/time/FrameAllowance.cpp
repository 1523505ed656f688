/*
 * Counts the operations taken in the current frame; the count goes back to zero at the first
 * request of a new frame.
 */
#include "engine/core/time/FrameAllowance.h"

#include "engine/core/Clock.h"

namespace Engine {

bool FrameAllowance::Take() {
    const std::int32_t frame = Clock::FrameCount();
    if (frame != m_Frame) {
        m_Frame = frame;
        m_Taken = 0;
    }
    if (m_Taken >= m_PerFrame)
        return false;
    ++m_Taken;
    return true;
}

} // namespace Engine
