#pragma once

#include <cstdint>

namespace Engine {

/// How many of a costly kind of operation one frame allows: work that asks beyond it waits for a later frame, so
/// that a burst is spread over several frames instead of stalling one. Each frame starts with the full count.
class FrameAllowance {
public:
    explicit FrameAllowance(std::int32_t perFrame) : m_PerFrame(perFrame) {}

    /// Takes one of this frame's operations; false, taking nothing, when they are spent.
    bool Take();
    std::int32_t PerFrame() const { return m_PerFrame; }

private:
    std::int32_t m_PerFrame;
    std::int32_t m_Frame = -1;
    std::int32_t m_Taken = 0;
};

} // namespace Engine
