#pragma once

#include "engine/physics/Physics.h"

namespace Engine {
class ViewportProjection;
}

namespace Velk {

class Character;

/// A camera line-of-sight test, throttled per character id: within the interval of the last test of an id it
/// answers false at once.
class VisibleChecker {
public:
    /// Layers 8 and 9, which the test looks through.
    static constexpr int IGNORE_MASK = 768;
    static constexpr int HIT_BUFFER = 5;

    explicit VisibleChecker(float interval) : m_Interval(interval) {}

    bool Check(const Character& character);
    /// The same through the main camera's projection, taken once for a frame's many tests; none without a camera.
    bool Check(const Character& character, const ViewportProjection* view);
    bool Check(int32_t id, Vector3 targetPosition, int ignoreMask);

private:
    bool IsWithinInterval(int32_t id) const;

    std::unordered_map<int32_t, double> m_RaycastTime;
    float m_Interval;
    std::array<RaycastHit, HIT_BUFFER> m_RaycastResult;
};

} // namespace Velk
