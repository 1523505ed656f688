#pragma once

namespace Velk {

/// The arrangement of the HUD's buttons.
VELK_ENUM(UILayout, TYPE_A = 0, TYPE_B = 1, NONE = 2);

/// The in-game options, each a sub-key of SaveData::Key::BattleSetting with a default. A setter tells the system
/// concerned at once; the value reaches the disk with the next SaveData::Save.
class IngameSaveData {
public:
    VELK_MEMBER_ENUM(Setting, Low = 0, Middle = 1, High = 2);
    using UILayout = Velk::UILayout;

    /// Always on: the setter stores nothing.
    static bool VirtualStickCtrlEnabled() { return true; }
    static void SetVirtualStickCtrlEnabled(bool /*enabled*/) {}
    static bool RotateMinimapEnabled();
    static void SetRotateMinimapEnabled(bool enabled);
    static float CameraDistanceSetting();
    static void SetCameraDistanceSetting(float distance);
    static Setting CameraHeightSetting();
    static void SetCameraHeightSetting(Setting height);
    static float GamePadCameraSpeedSetting();
    static void SetGamePadCameraSpeedSetting(float speed);
    static bool AutoLockonEnabled();
    static void SetAutoLockonEnabled(bool enabled);
    static UILayout InGameUILayoutSetting();
    static void SetInGameUILayoutSetting(UILayout layout);
    /// False for the place that the player chose.
    static bool UseDefaultVirtualStick();
    static void SetUseDefaultVirtualStick(bool useDefault);
    static bool DisablePassiveSkillCutin();
    static void SetDisablePassiveSkillCutin(bool disable);
    static bool FarmProgressNotificationEnabled();
    static void SetFarmProgressNotificationEnabled(bool enabled);
    static bool SubNotificationPollingEnabled();
    static void SetSubNotificationPollingEnabled(bool enabled);
    static bool AutoActivateVoiceChatEnabled();
    static void SetAutoActivateVoiceChatEnabled(bool enabled);

    /// Deletes the mini-map, camera distance, camera height and lock-on options. The others stay.
    static void RemoveBattleSetting();

    static bool GetBoolKey(std::string_view key, bool defaultValue) { return GetIntKey(key, defaultValue) > 0; }
    static void SetBoolKey(bool value, std::string_view key) { SetIntKey(value, key); }
    static int GetIntKey(std::string_view key, int defaultValue);
    static void SetIntKey(int value, std::string_view key);
    static float GetFloatKey(std::string_view key, float defaultValue);
    static void SetFloatKey(float value, std::string_view key);
    template <class Enum>
    static Enum GetEnumKey(std::string_view key, Enum defaultValue) {
        return static_cast<Enum>(GetIntKey(key, static_cast<int>(defaultValue)));
    }
    template <class Enum>
    static void SetEnumKey(Enum value, std::string_view key) {
        SetIntKey(static_cast<int>(value), key);
    }
};

} // namespace Velk
