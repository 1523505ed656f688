/*
 * Builds the shared curves from keys written as time, value, incoming slope and outgoing slope.
 */
#include "app/utility/interpolation/Curves.h"

namespace Velk::Curves {

namespace {

Curve PingPong(CurveKey first, CurveKey second) {
    Curve curve({first, second});
    curve.preWrap = CurveWrap::PingPong;
    curve.postWrap = CurveWrap::PingPong;
    return curve;
}

} // namespace

Curve CreateEaseInCurve() {
    // End slopes of 0 and 2 make this cubic exactly x squared: 0.5 gives 0.25.
    return Curve({{0, 0, 0, 0}, {1, 1, 2, 1}});
}

Curve CreateSinCurve() {
    // Only the falling half is keyed; ping-pong mirrors it, so time 0 reads as 0.5.
    return PingPong({0.25f, 1, 0, 0}, {0.75f, -1, 0, 0});
}

Curve CreateSinHalfCurve() {
    return PingPong({0, 0, 0, 0}, {0.5f, 1, 0, 0});
}

Curve CreateArcHalfCurve() {
    // The slopes are those of 4x(1 - x), so 0.25 gives 0.75.
    return Curve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
}

} // namespace Velk::Curves
