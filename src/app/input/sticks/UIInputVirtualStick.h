#pragma once

#include "app/input/pointer/InputDeviceDetector.h"
#include "engine/input/Devices.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "outgame/settings/IngameSaveData.h"

namespace Velk {

class PlayerController;
class UILayoutSwitcher;

/// The fixed movement stick of the HUD. The input manager hands it the touch that begins on its rectangle.
class UIInputVirtualStick : public UIComponent {
public:
    /// The place and size that the player chose.
    struct VirtualStickSettingData {
        /// None when nothing usable is stored.
        static std::optional<VirtualStickSettingData> Load();

        /// The base's anchored position; z is not applied.
        Vector3 Position;
        /// 0 or less for no setting.
        float Scale = 0;
    };

    /// The sub-key under SaveData::Key::BattleSetting.
    static constexpr const char* VIRTUAL_STICK_CTRL_SETTING = "VIRTUAL_STICK_POSITION_SETTING_V2";
    static const char* VirtualStickSaveDataKey() { return VIRTUAL_STICK_CTRL_SETTING; }

    void Setup(const Handle<PlayerController>& playerController);
    /// The stored place if the player uses it, else the layout's own.
    void ApplyVirtualStickPositionData(UILayout layout);

    void ProcessInput(int touchId, TouchPhase phase, Vector2 screenPosition);
    /// False while the stick is hidden or disabled. It is hidden while the pointer is not the touch screen, as when
    /// the player steers by the keys or a pad.
    bool IsOver(Vector2 screenPosition) const;
    void ResetStick();

    /// While on, a touch that begins over other UI can still take the stick.
    void StartIgnoreInputBlock() { m_IgnoreInputBlock = true; }
    void StopIgnoreInputBlock() { m_IgnoreInputBlock = false; }
    bool IsIgnoreInputBlock() const { return m_IgnoreInputBlock; }

    /// From the base's centre to the touch, in the units of the base's parent.
    Vector2 InputDirection() const { return m_InputDirection; }
    /// Where the base's centre lies on the screen, from which a touch steers; none while the stick is hidden.
    std::optional<Vector2> CentreOnScreen() const;
    TouchPhase CurrentTouchPhase() const { return m_Phase; }
    /// Whether it owns a touch. That lasts to the end of the frame in which the touch ends.
    bool EnabledTouch() const { return m_EnabledTouch; }
    int TouchId() const { return m_TouchId; }

private:
    VELK_REFLECT(UIInputVirtualStick);
    void WhenEnabled() override { ResetStick(); }
    void WhenStarted() override;
    void AfterFrameStep() override;

    void Follow(Vector2 screenPosition, TouchPhase phase);
    void UpdatePicture(Vector2 offset, bool isDragging);
    void Fade();
    void ShowFor(PointerDeviceType device);

    Handle<CanvasGroup> m_CanvasGroup;
    Handle<RectTransform> m_LeftStickRoot;
    Handle<RectTransform> m_LeftStickPositionCircle;
    Handle<RectTransform> m_LeftStickDownDirection;
    Handle<UILayoutSwitcher> m_Switcher;
    float m_minAlphaValue = 0.5f;
    float m_alphaChangeSpeedPerSec = 4;
    float m_MoveRadius = 30;

    Handle<PlayerController> m_PlayerController;
    int m_TouchId = 0;
    Vector2 m_InputDirection;
    TouchPhase m_Phase = TouchPhase::Ended;
    bool m_EnabledTouch = false;
    bool m_IgnoreInputBlock = false;
    Subscription m_OnUnTouch;
    Subscription m_OnChangePointerDevice;
};

} // namespace Velk
