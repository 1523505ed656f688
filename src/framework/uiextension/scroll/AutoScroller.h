#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Nivora::UIExtension::Scroll {

/// One decelerating motion, in unscaled time, that has slowed to its finish speed just as it arrives.
class AutoScroller {
public:
    static Vector2 CalculateInitialVelocity(Vector2 from, Vector2 to, float finishSpeed, float decelerationRate);

    void Start(Vector2 from, Vector2 to, float finishSpeed, float decelerationRate);
    void Stop() { m_IsMoving = false; }
    /// This frame's step.
    Vector3 Update();
    bool IsMoving() const { return m_IsMoving; }
    Vector2 Velocity() const;

    float FinishSpeed = 0;

private:
    Vector2 m_InitialVelocity;
    float m_Time = 0;
    float m_RemainedDistance = 0;
    float m_DecelerationRate = 0;
    bool m_IsMoving = false;
};

} // namespace Nivora::UIExtension::Scroll
