#pragma once

#include "engine/input/Devices.h"

namespace Velk {

/// One touch that the input manager tracks. Lengths are screen pixels, and times are the game clock's.
struct TouchInfo {
    enum class CtrlType {
        Touch = 0,
        /// Owned by the virtual stick. Its position is the stick's deflection.
        Joystick = 1
    };
    static constexpr int FREE = -1;

    bool enable() const { return id != FREE; }
    bool IsOver() const { return touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Canceled; }
    void Clear() {
        id = FREE;
        time = 0;
    }

    int id = FREE;
    /// The device's own stamp of the last event.
    double time = 0;
    TouchPhase touchPhase = TouchPhase::None;
    Vector2 position;
    Vector2 beginPosition;
    /// The last move. The end of the touch leaves it as it was.
    Vector2 delta;
    float deltaLength = 0;
    float deltaLengthTotal = 0;
    float beginTime = 0;
    float endTime = 0;
    /// It has left the stick's neutral zone at least once.
    bool activeStick = false;
    /// From where it began: zero in the neutral zone, and at most the stick's length.
    Vector2 axis;
    bool isStickNeutral = false;
    bool calledLongTouch = false;
    bool calledFlick = false;
    /// It began over UI.
    bool isPointerOverSceneObject = false;
    CtrlType ctrlType = CtrlType::Touch;
};

} // namespace Velk
