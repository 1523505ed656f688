/*
 * Blends numbers and vectors between a start and an end. Each evaluation goes through CalcCurve,
 * which reads the curve at the given time and uses the result as the blend factor. The vector form
 * does this once per component, each with its own curve, so the components can move independently.
 */
#include "framework/core/AnimationValues.h"

#include "engine/core/TypeRegistry.h"

namespace Nivora {

VELK_REGISTER(AnimationFloat) {
    VELK_FIELDS(m_Start, m_End, m_Curve);
}

VELK_REGISTER(AnimationVector3) {
    VELK_FIELDS(m_Start, m_End, m_CurveX, m_CurveY, m_CurveZ);
}

using AnimationValueUtility::CalcCurve;

float AnimationValueUtility::CalcCurve(float start, float end, const Curve& curve, float time) {
    // With start 10, end 20 and a curve value of 0.25 this gives 12.5.
    return Math::Lerp(start, end, curve.Evaluate(time));
}

float AnimationFloat::Evaluate(float time) const {
    return CalcCurve(m_Start, m_End, m_Curve, time);
}

float AnimationVector3::EvaluateX(float time) const {
    return CalcCurve(m_Start.x, m_End.x, m_CurveX, time);
}

float AnimationVector3::EvaluateY(float time) const {
    return CalcCurve(m_Start.y, m_End.y, m_CurveY, time);
}

float AnimationVector3::EvaluateZ(float time) const {
    return CalcCurve(m_Start.z, m_End.z, m_CurveZ, time);
}

Vector3 AnimationVector3::Evaluate(float time) const {
    return {EvaluateX(time), EvaluateY(time), EvaluateZ(time)};
}

} // namespace Nivora
