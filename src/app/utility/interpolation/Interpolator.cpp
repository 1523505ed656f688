/*
 * Steps an animation's clock and turns it into a linear fraction, from which the subclasses
 * compute their values. An empty result from Advance makes Update take the end value.
 */
#include "app/utility/interpolation/Interpolator.h"

namespace Velk {

void Interpolator::Play() {
    m_Play = m_Time != 0;
    if (!m_Play)
        return;
    m_Turn = false;
    m_NowTime = 0;
}

void Interpolator::SetDuration(float duration) {
    m_Time = duration;
    m_Init = true;
}

std::optional<float> Interpolator::Advance(float deltaTime) {
    // Cleared before the test, so that SetDuration makes IsPlaying true only until the next step.
    // A zero duration then leaves here and never reaches the division below.
    m_Init = false;
    if (!IsPlaying())
        return std::nullopt;
    switch (loopType) {
    case LOOP::NONE:
        m_NowTime += deltaTime;
        if (m_NowTime >= m_Time) {
            Stop();
            return std::nullopt;
        }
        break;
    case LOOP::REPETE:
        m_NowTime += deltaTime;
        // Keeps the overshoot: with a duration of 2, a time of 5 becomes 1.
        if (m_NowTime >= m_Time)
            m_NowTime = std::fmod(m_NowTime, m_Time);
        break;
    case LOOP::PINGPONG:
        AdvancePingPong(deltaTime);
        break;
    }
    return m_NowTime / m_Time;
}

void Interpolator::AdvancePingPong(float deltaTime) {
    m_NowTime += m_Turn ? -deltaTime : deltaTime;
    if (m_Turn && m_NowTime <= 0) {
        m_NowTime = std::fmod(-m_NowTime, m_Time);
        m_Turn = false;
    } else if (!m_Turn && m_NowTime >= m_Time) {
        // Reflects the overshoot at the end: with a duration of 2, a time of 2.5 becomes 1.5, now
        // running backwards.
        m_NowTime = m_Time - std::fmod(m_NowTime, m_Time);
        m_Turn = true;
    }
}

Vector3 AngleVector3Interpolator::Calc(float t, float r) const {
    const auto blend = [&](int axis) { return Math::LerpAngle(m_BeginValue[axis], m_EndValue[axis], r); };
    return Vector3(blend(0), blend(1), blend(2)) + Additive(t);
}

Quaternion QuaternionInterpolator::Calc(float t, float r) const {
    return Quaternion::Slerp(m_BeginValue, m_EndValue, m_AddCurve.IsEmpty() ? r : r * m_AddCurve.Evaluate(t));
}

Color ColorInterpolator::Calc(float t, float r) const {
    const Color color = LinearInterpolator::Calc(t, r);
    // Clamping comes after the additive part, so 0.9 plus 0.3 gives 1.
    return {Math::Clamp01(color.r), Math::Clamp01(color.g), Math::Clamp01(color.b), Math::Clamp01(color.a)};
}

} // namespace Velk
