#pragma once

#include "engine/math/Curve.h"

namespace Velk::Curves {

Curve CreateEaseInCurve();
/// A full wave of period 1 that starts by rising.
Curve CreateSinCurve();
/// Rises from 0 to 1 at 0.5 and falls back, again and again.
Curve CreateSinHalfCurve();
/// A parabola from 0 over 1 at 0.5 to 0.
Curve CreateArcHalfCurve();

inline const Curve easeLinear = Curve::Linear(0, 0, 1, 1);
inline const Curve easeInOut = Curve::EaseInOut(0, 0, 1, 1);
inline const Curve easeIn = CreateEaseInCurve();
inline const Curve sinCurve = CreateSinCurve();
inline const Curve sinHalfCurve = CreateSinHalfCurve();
inline const Curve arcHalfCurve = CreateArcHalfCurve();

} // namespace Velk::Curves
