#pragma once

#include "app/input/TouchInfo.h"
#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"

namespace Velk {

class IInputDeviceDetector;
class InGameUIActions;
class OutGameUIActions;
class PlayerActionInputHandler;
class PlayerActionInputLocker;
class PlayerActions;
class TemporaryGamepadActions;
class UIInputVirtualStick;
class VelkInput;

/// Where touches and input actions enter the game. It tracks two touches, raises their gestures, and then runs the
/// player's action handler.
class InputManager : public Singleton<InputManager>, public ILockerHandler {
public:
    static constexpr int ENABLE_TOUCH_COUNT = 2;

    // Handlers outlive the instance, and can be added before there is one. Main thread only.
    static Action<TouchInfo> onTouchOn;
    static Action<TouchInfo> onTap;
    /// Always the last event of a touch, unless onUnTouch cuts it short.
    static Action<TouchInfo> onTouchOff;
    static Action<TouchInfo> onLongTouch;
    /// With the unit direction.
    static Action<TouchInfo, Vector2> onFlick;
    static Action<TouchInfo, Vector2> onLongFlick;
    static Action<TouchInfo> onStick;
    static Action<TouchInfo> onDrag;
    /// With how much the distance between the two has grown.
    static Action<TouchInfo, TouchInfo, float> onPinch;
    static Action<> onUnTouch;

    InputManager();

    /// Stops touches and the Player and InGameUI maps, and starts the OutGameUI map. The last release enables the
    /// Player map, even under LockPlayerControl.
    [[nodiscard]] Ptr<LockHandle> InputLock() { return m_Locker->HandledLock(); }
    bool IsInputLocked() const { return m_Locker && m_Locker->IsLocked(); }
    /// Stops the Player map alone. None before Init.
    [[nodiscard]] Ptr<LockHandle> LockPlayerControl();
    /// Forgets the touches, which then raise nothing more.
    void Untouch();

    void SetVirtualStick(const Handle<UIInputVirtualStick>& stick) { m_VirtualStick = stick; }
    void SetEnableTouchOnUI(bool enable) { m_EnableTouchOnUI = enable; }
    void UpdateInputConfig();

    static bool ContainsDiamond(Vector2 position, float halfDiagonal);
    /// Null when there is none. TouchInfo::FREE finds a free record.
    TouchInfo* GetInfo(int id);
    TouchInfo* GetInfo(int id, TouchInfo::CtrlType ctrlType);

    float PxRate() const { return m_PxRate; }
    PlayerActions& PlayerControl() const;
    InGameUIActions& InGameUI() const;
    OutGameUIActions& OutGameUI() const;
    const Ptr<PlayerActionInputHandler>& PlayerActionHandler() const { return m_PlayerActionHandler; }
    const Ptr<TemporaryGamepadActions>& GetTemporaryGamepadActions() const { return m_TemporaryGamepadActions; }
    const Ptr<IInputDeviceDetector>& DeviceDetector() const { return m_DeviceDetector; }
    void SetDeviceDetector(Ptr<IInputDeviceDetector> detector) { m_DeviceDetector = std::move(detector); }
    /// Init makes the desktop's detector in place of the phone's, for the rest of the process; with `touchOnly` it
    /// keeps to the touch screen, the mouse being a finger.
    static void UseDesktopDevices(bool touchOnly);
    static bool IsGamePadActivated();
    static int touchCount();

private:
    VELK_REFLECT(InputManager);

    void Init() override;
    void OnRelease() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;
    void WhenFocusChanged(bool hasFocus) override;
    void UpdateStep() override;
    void OnLocked(Locker& locker) override;
    void OnUnlocked(Locker& locker) override;
    void LoadBindingOverrides();

    void RouteNewTouch(const Touch& touch);
    void RouteContinuingTouch(const Touch& touch);
    void FeedStick(const Touch& touch);
    void SetTouchInfo(const Touch& touch, Vector2 position, TouchInfo::CtrlType ctrlType, bool isOverUI = false);
    void CheckStickEvent(TouchInfo& info) const;

    void CallSingleTouchEvent(TouchInfo& info);
    void CallHeldEvents(TouchInfo& info);
    void CallReleaseEvents(TouchInfo& info);
    void CallMultiTouchEvent();
    bool IsDragged(const TouchInfo& info) const { return info.deltaLengthTotal > m_ScaledDragThresholdLength; }

    // Lengths are pixels of a 160 dpi screen, and times seconds.
    float dragThresholdLength = 20;
    float stickMaxLength = 80;
    float stickThresholdLength = 20;
    float flickThresholdLengthHigh = 8;
    float flickThresholdLengthLow = 24;
    float longTouchTime = 0.25f;
    float flickTime = 0.25f;

    float m_PxRate = 1;
    float m_ScaledDragThresholdLength = 0;
    float m_ScaledStickMaxLength = 0;
    float m_ScaledStickMaxLengthSqr = 0;
    float m_ScaledStickThresholdLength = 0;
    float m_ScaledFlickThresholdLength = 0;

    std::array<TouchInfo, ENABLE_TOUCH_COUNT> m_TouchInfos;
    Handle<UIInputVirtualStick> m_VirtualStick;
    bool m_EnableTouchOnUI = false;
    /// None in an instance that is not the registered one.
    Ptr<VelkInput> m_Input;
    Ptr<PlayerActionInputHandler> m_PlayerActionHandler;
    Ptr<TemporaryGamepadActions> m_TemporaryGamepadActions;
    Ptr<IInputDeviceDetector> m_DeviceDetector;
    Ptr<Locker> m_Locker;
    Ptr<PlayerActionInputLocker> m_PlayerActionLockHandler;
    Ptr<Locker> m_PlayerActionLocker;
};

} // namespace Velk
