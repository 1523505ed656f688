#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"

namespace Nivora {

namespace AnimationValueUtility {

/// Between start and end by the curve's value, clamped to [0, 1]. An empty curve gives start.
float CalcCurve(float start, float end, const Curve& curve, float time);

} // namespace AnimationValueUtility

/// A number that a curve drives between a start and an end.
struct AnimationFloat {
    float m_Start = 0;
    float m_End = 0;
    Curve m_Curve;

    float Evaluate(float time) const;
};

/// A vector with a curve for each component.
struct AnimationVector3 {
    Vector3 m_Start;
    Vector3 m_End;
    Curve m_CurveX;
    Curve m_CurveY;
    Curve m_CurveZ;

    float EvaluateX(float time) const;
    float EvaluateY(float time) const;
    float EvaluateZ(float time) const;
    Vector3 Evaluate(float time) const;
};

} // namespace Nivora
