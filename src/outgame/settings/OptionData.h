#pragma once

#include "outgame/settings/IngameSaveData.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

/// A snapshot of the player's settings, which the settings screen edits and writes back. Loading and saving need the
/// sound manager and the graphics manager.
class OptionData {
public:
    VELK_MEMBER_ENUM(Category, Sound = 0, Graphic = 1, Battle = 2, Notification = 3, System = 4, PCInput = 5);
    static constexpr float DEFAULT_CURSOR_SPEED = 0.5f;

    struct Sound {
        float bgmVolume = 0;
        float seVolume = 0;
        float voiceVolume = 0;
    };
    /// Only the first two are saved from here: the controls of the others apply them as they change.
    struct Graphic {
        VelkQuality drawingQuality{};
        float brightness = 0;
        int windowMode = 0;
        int resolutionWidth = 0;
        int resolutionHeight = 0;
        bool enableVSync = false;
        int frameRate = 0;
    };
    struct Battle {
        UILayout UiLayout{};
        float CameraDistanceSetting = 0;
        IngameSaveData::Setting CameraHeightSetting{};
        /// Automatic lock-on.
        bool AutoRockOnBoss = false;
        bool RotateMinimapEnabled = false;
        bool UseDefaultVirtualStick = false;
        bool DisablePassiveSkillCutin = false;
        float GamePadCameraSpeed = 0;
    };
    struct Notification {
        bool SubNotificationPollingEnabled = false;
        bool FarmProgressNotificationEnabled = false;
    };
    struct System {
        bool AutoActivateVoiceChatEnabled = false;
    };
    struct PCInput {
        std::string KeyBindOverrideJson;
        float GamepadCursorSpeed = 0;
    };

    static OptionData LoadOptionData();
    /// Writes what differs from the stores. True when that was anything but the volumes, and the store was saved.
    static bool SaveOptionData(const OptionData& data);
    /// The name of the category's tab; empty for PCInput.
    static std::string CategoryToString(Category category);

    // These reset the record to its defaults. Only the battle reset touches the store, and the key bindings stay.
    void Initialize(Category category);
    void InitializeAll();
    void InitializeSound() { sound = {1, 1, 1}; }
    void InitializeGraphic();
    void InitializeBattle();
    void InitializeNotification() {}
    void InitializeSystem() {}
    void InitializePCInput() { pcinput.GamepadCursorSpeed = DEFAULT_CURSOR_SPEED; }

    Sound sound;
    Graphic graphic;
    Battle battle;
    Notification notification;
    System system;
    PCInput pcinput;
};

} // namespace Velk
