/*
 * Declares interchangeable easing functions with one signature, so that a curve can be chosen by a
 * stored number and held as an Execute pointer. Resolve makes that choice, and the result can be
 * called at once, as it is never null. Callers that know their curve can call it directly.
 */
#pragma once

#include "engine/core/Enum.h"

/// Penner's easing curves in the form (start, end, progress). Only Linear clamps its progress; the others extrapolate.
namespace Nivora::UIExtension::Ease {

/// Layouts store these numbers.
VELK_ENUM(Type, InQuad = 0, OutQuad = 1, InOutQuad = 2, InCubic = 3, OutCubic = 4, InOutCubic = 5, InQuart = 6,
          OutQuart = 7, InOutQuart = 8, InQuint = 9, OutQuint = 10, InOutQuint = 11, InSine = 12, OutSine = 13,
          InOutSine = 14, InExpo = 15, OutExpo = 16, InOutExpo = 17, InCirc = 18, OutCirc = 19, InOutCirc = 20,
          Linear = 21, InBounce = 22, OutBounce = 23, InOutBounce = 24, InBack = 25, OutBack = 26, InOutBack = 27,
          InElastic = 28, OutElastic = 29, InOutElastic = 30);

using Execute = float (*)(float start, float end, float value);

/// The curve of a type. A number outside the enumeration logs an error and gives Linear.
Execute Resolve(Type type);

// Over 0 to 1 the power curves rise steadily from start to end, and a higher power gives a sharper
// contrast between the slow and the fast part.
float InQuad(float start, float end, float value);
float OutQuad(float start, float end, float value);
float InOutQuad(float start, float end, float value);
float InCubic(float start, float end, float value);
float OutCubic(float start, float end, float value);
float InOutCubic(float start, float end, float value);
float InQuart(float start, float end, float value);
float OutQuart(float start, float end, float value);
float InOutQuart(float start, float end, float value);
float InQuint(float start, float end, float value);
float OutQuint(float start, float end, float value);
float InOutQuint(float start, float end, float value);
float InSine(float start, float end, float value);
float OutSine(float start, float end, float value);
float InOutSine(float start, float end, float value);
float InExpo(float start, float end, float value);
float OutExpo(float start, float end, float value);
float InOutExpo(float start, float end, float value);
// The circular curves take square roots, so unlike the power curves they have no real result far
// outside 0 to 1.
float InCirc(float start, float end, float value);
float OutCirc(float start, float end, float value);
float InOutCirc(float start, float end, float value);
float Linear(float start, float end, float value);
// The bounce curves stay between start and end for a progress of 0 to 1, but reverse direction on
// the way.
float InBounce(float start, float end, float value);
float OutBounce(float start, float end, float value);
float InOutBounce(float start, float end, float value);
// The back and elastic curves pass beyond start or end on the way, so a receiver with hard limits
// has to clamp the result.
float InBack(float start, float end, float value);
float OutBack(float start, float end, float value);
float InOutBack(float start, float end, float value);
float InElastic(float start, float end, float value);
float OutElastic(float start, float end, float value);
float InOutElastic(float start, float end, float value);

} // namespace Nivora::UIExtension::Ease
