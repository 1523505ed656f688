/*
 * On, Off and Toggle all end in Set, so an implementer supplies just the state, Set and the
 * handling of callbacks.
 */
#pragma once

namespace Velk {

/// What all on/off widgets share.
class IUIToggle {
public:
    virtual ~IUIToggle() = default;

    virtual bool IsOn() const = 0;
    virtual void Set(bool isOn) = 0;
    void On() { Set(true); }
    void Off() { Set(false); }
    void Toggle() { Set(!IsOn()); }

    virtual void AddOnToggle(const Action<bool>& callback) = 0;
    virtual void RemoveOnToggle(const Action<bool>& callback) = 0;
};

} // namespace Velk
