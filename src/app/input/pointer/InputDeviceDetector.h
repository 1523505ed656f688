#pragma once

namespace Velk {

VELK_ENUM(PointerDeviceType, None = 0, Mouse = 1, Touchscreen = 2, Gamepad = 3);

/// Tells the UI which kind of pointer the player uses.
class IInputDeviceDetector : public Object {
public:
    virtual PointerDeviceType CurrentPointerDevice() const = 0;
    virtual void Untouch() = 0;

    Action<PointerDeviceType> OnChangePointerDevice;
};

/// On a phone it is always the touch screen, so the change is never raised.
class MobileInputDeviceDetector final : public IInputDeviceDetector {
public:
    PointerDeviceType CurrentPointerDevice() const override { return PointerDeviceType::Touchscreen; }
    void Untouch() override {}
};

} // namespace Velk
