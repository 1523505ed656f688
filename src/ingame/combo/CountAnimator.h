#pragma once

namespace Velk {

/// Counts a shown number up to a target over a time, by at least 1 a frame.
class CountAnimator {
public:
    explicit CountAnimator(float countUpTime = 0.5f) : m_CountUpTime(countUpTime) {}

    /// Counts from `current` to `target`; a target below `current` is ignored.
    void SetCount(int target, int current);
    /// One frame of counting.
    void Tick();
    /// Stops, showing 0; the target stays.
    void Reset();
    int GetCurrentAnimCount() const { return m_AnimCount; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    int m_TrueCount = 0;
    int m_AnimCount = 0;
    float m_CountUpTime;
    bool m_IsPlaying = false;
    float m_CountUpPerSec = 0;
    float m_CountUp = 0;
};

} // namespace Velk
