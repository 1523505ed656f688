/*
 * Covers a given distance at an exponentially falling speed, set up by Start and handed out step
 * by step through Update.
 */
#include "framework/uiextension/scroll/AutoScroller.h"

#include "engine/core/Clock.h"

namespace Nivora::UIExtension::Scroll {

// Solves v(t) = v0 * rate^t for the start speed, per axis. A distance of 100, a finish speed of 10
// and a rate of 0.5 give 10 + 100 * 0.693 = 79.3. The rate must be above 0 for the logarithm.
Vector2 AutoScroller::CalculateInitialVelocity(Vector2 from, Vector2 to, float finishSpeed, float decelerationRate) {
    const auto along = [&](float delta) {
        return delta == 0 ? 0 : Math::Sign(delta) * finishSpeed - delta * std::log(decelerationRate);
    };
    return {along(to.x - from.x), along(to.y - from.y)};
}

void AutoScroller::Start(Vector2 from, Vector2 to, float finishSpeed, float decelerationRate) {
    m_InitialVelocity = CalculateInitialVelocity(from, to, finishSpeed, decelerationRate);
    m_Time = 0;
    FinishSpeed = finishSpeed;
    m_DecelerationRate = decelerationRate;
    m_RemainedDistance = Vector2::Distance(from, to);
    m_IsMoving = true;
}

Vector2 AutoScroller::Velocity() const {
    return m_IsMoving ? m_InitialVelocity * std::pow(m_DecelerationRate, m_Time) : Vector2::Zero();
}

Vector3 AutoScroller::Update() {
    if (!m_IsMoving) {
        return Vector3::Zero();
    }
    const Vector2 wanted = Velocity() * Clock::UnscaledDeltaTime();
    const Vector2 step = Vector2::ClampMagnitude(wanted, m_RemainedDistance);
    // Subtracts the unclamped step, so arrival ends the motion: with 3 left and 5 wanted, it moves
    // 3 and stops at -2.
    m_RemainedDistance -= wanted.Magnitude();
    m_IsMoving = m_RemainedDistance > 0;
    m_Time += Clock::UnscaledDeltaTime();
    return {step.x, step.y, 0};
}

} // namespace Nivora::UIExtension::Scroll
