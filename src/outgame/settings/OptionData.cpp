/*
 * Gathers the settings from the sound manager, the graphics manager and the save store into one
 * record, and writes an edited record back. Apart from the volumes, which are passed on every
 * time, saving compares a field with what its store holds now and calls the setter only on a
 * difference. The differences are tallied in one shared ChangeWriter, which decides at the end
 * whether the store goes to disk.
 */
#include "outgame/settings/OptionData.h"

#include "net/store/SaveData.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using Ingame = IngameSaveData;
using SoundDef::PREFS_TYPE;

OptionData::Sound LoadSoundOption() {
    const SoundManager& sounds = *SoundManager::I();
    return {sounds.GetPrefsVolume(PREFS_TYPE::BGM), sounds.GetPrefsVolume(PREFS_TYPE::SE),
            sounds.GetPrefsVolume(PREFS_TYPE::Voice)};
}

OptionData::Graphic LoadGraphicOption() {
    const GraphicsManager& graphics = *GraphicsManager::I();
    return {.drawingQuality = graphics.CurrentQuality(),
            .brightness = graphics.ScreenBrightness(),
            .windowMode = static_cast<int>(GraphicsManager::CurrentWindowMode()),
            .resolutionWidth = graphics.ScreenResolution().width,
            .resolutionHeight = graphics.ScreenResolution().height,
            .enableVSync = graphics.VsyncEnable(),
            .frameRate = graphics.TargetFrameRate()};
}

OptionData::Battle LoadBattleOption() {
    return {.UiLayout = Ingame::InGameUILayoutSetting(),
            .CameraDistanceSetting = Ingame::CameraDistanceSetting(),
            .CameraHeightSetting = Ingame::CameraHeightSetting(),
            .AutoRockOnBoss = Ingame::AutoLockonEnabled(),
            .RotateMinimapEnabled = Ingame::RotateMinimapEnabled(),
            .UseDefaultVirtualStick = Ingame::UseDefaultVirtualStick(),
            .DisablePassiveSkillCutin = Ingame::DisablePassiveSkillCutin(),
            .GamePadCameraSpeed = Ingame::GamePadCameraSpeedSetting()};
}

OptionData::PCInput LoadPCInputOption() {
    // With no speed stored the record gets 0.5, the same value that InitializePCInput resets to.
    return {SaveData::GetString(SaveData::Key::KeyBindOverrideJson),
            SaveData::GetFloat(SaveData::Key::GamepadCursorSpeed, {}, OptionData::DEFAULT_CURSOR_SPEED)};
}

/// Calls a setter, and so its side effects, only for a value that differs from the stored one.
struct ChangeWriter {
    // The setter can be a plain static function or a std::bind_front that already holds its
    // manager or key; the value must be the one argument left open.
    template <class T, class Setter>
    void operator()(const T& wanted, const T& stored, Setter set) {
        // The comparison is exact, floats included: 0.6 wanted against 0.5 stored calls the
        // setter, while a value that was loaded and never edited does not.
        if (wanted != stored) {
            set(wanted);
            changed = true;
        }
    }

    // Never cleared, so one instance passed through several helpers tells whether any of their
    // writes took place.
    bool changed = false;
};

// Takes no ChangeWriter, so a change of volume alone does not make SaveOptionData call
// SaveData::Save.
void SaveSound(const OptionData::Sound& sound) {
    SoundManager::I()->UpdatePrefsVolume(PREFS_TYPE::BGM, sound.bgmVolume);
    SoundManager::I()->UpdatePrefsVolume(PREFS_TYPE::SE, sound.seVolume);
    SoundManager::I()->UpdatePrefsVolume(PREFS_TYPE::Voice, sound.voiceVolume);
}

void SaveGraphic(const OptionData::Graphic& graphic, ChangeWriter& write) {
    GraphicsManager& graphics = *GraphicsManager::I();
    write(graphic.drawingQuality, graphics.CurrentQuality(),
          std::bind_front(&GraphicsManager::UpdateSetting, &graphics));
    write(graphic.brightness, graphics.ScreenBrightness(), std::bind_front(&GraphicsManager::SetBrightness, &graphics));
}

void SaveBattle(const OptionData::Battle& battle, ChangeWriter& write) {
    // Read once before the first setter runs, so each comparison below is against the state before
    // this save.
    const OptionData::Battle stored = LoadBattleOption();
    write(battle.UiLayout, stored.UiLayout, &Ingame::SetInGameUILayoutSetting);
    write(battle.UseDefaultVirtualStick, stored.UseDefaultVirtualStick, &Ingame::SetUseDefaultVirtualStick);
    write(battle.CameraDistanceSetting, stored.CameraDistanceSetting, &Ingame::SetCameraDistanceSetting);
    write(battle.CameraHeightSetting, stored.CameraHeightSetting, &Ingame::SetCameraHeightSetting);
    write(battle.AutoRockOnBoss, stored.AutoRockOnBoss, &Ingame::SetAutoLockonEnabled);
    write(battle.RotateMinimapEnabled, stored.RotateMinimapEnabled, &Ingame::SetRotateMinimapEnabled);
    write(battle.DisablePassiveSkillCutin, stored.DisablePassiveSkillCutin, &Ingame::SetDisablePassiveSkillCutin);
    write(battle.GamePadCameraSpeed, stored.GamePadCameraSpeed, &Ingame::SetGamePadCameraSpeedSetting);
}

void SavePCInput(const OptionData::PCInput& input, ChangeWriter& write) {
    using enum SaveData::Key;
    // The key and the argument after it are bound up front, which leaves the value for
    // ChangeWriter to supply.
    write(input.KeyBindOverrideJson, SaveData::GetString(KeyBindOverrideJson),
          std::bind_front(&SaveData::SetString, KeyBindOverrideJson, ""));
    write(input.GamepadCursorSpeed, SaveData::GetFloat(GamepadCursorSpeed),
          std::bind_front(&SaveData::SetFloat, GamepadCursorSpeed, ""));
}

} // namespace

OptionData OptionData::LoadOptionData() {
    // Sound, notification, system and PC input are filled by position, so their values must follow
    // the member order of the structs. Two swapped bools would still compile and would exchange
    // the settings.
    return {.sound = LoadSoundOption(),
            .graphic = LoadGraphicOption(),
            .battle = LoadBattleOption(),
            .notification = {Ingame::SubNotificationPollingEnabled(), Ingame::FarmProgressNotificationEnabled()},
            .system = {Ingame::AutoActivateVoiceChatEnabled()},
            .pcinput = LoadPCInputOption()};
}

bool OptionData::SaveOptionData(const OptionData& data) {
    ChangeWriter write;
    SaveSound(data.sound);
    SaveGraphic(data.graphic, write);
    SaveBattle(data.battle, write);
    write(data.notification.SubNotificationPollingEnabled, Ingame::SubNotificationPollingEnabled(),
          &Ingame::SetSubNotificationPollingEnabled);
    write(data.notification.FarmProgressNotificationEnabled, Ingame::FarmProgressNotificationEnabled(),
          &Ingame::SetFarmProgressNotificationEnabled);
    write(data.system.AutoActivateVoiceChatEnabled, Ingame::AutoActivateVoiceChatEnabled(),
          &Ingame::SetAutoActivateVoiceChatEnabled);
    SavePCInput(data.pcinput, write);
    // One save covers the whole record, after the setters have run. A caller with a change of its
    // own in the store, such as ChangeLanguage, must save by itself when this returns false.
    if (write.changed)
        SaveData::Save();
    return write.changed;
}

std::string OptionData::CategoryToString(Category category) {
    // Indexed by the enum's number, so the order must match Category from Sound = 0 to System = 4.
    // PCInput = 5 falls past the five entries.
    constexpr std::array TAB_NAMES{TextIdPage::Sound, TextIdPage::Graphic, TextIdPage::Battle, TextIdPage::Notification,
                                   TextIdPage::System};
    // The unsigned cast turns a negative value into a huge one, so the single upper bound check
    // rejects it too.
    const auto index = static_cast<std::size_t>(category);
    return index < TAB_NAMES.size() ? TextHolder::Get(TAB_NAMES[index]) : std::string();
}

void OptionData::Initialize(Category category) {
    switch (category) {
    case Category::Sound:
        return InitializeSound();
    case Category::Graphic:
        return InitializeGraphic();
    case Category::Battle:
        return InitializeBattle();
    case Category::Notification:
        return InitializeNotification();
    case Category::System:
        return InitializeSystem();
    case Category::PCInput:
        return InitializePCInput();
    }
}

// Passes through Battle as well, so stored battle options are deleted during this call, before the
// record is saved.
void OptionData::InitializeAll() {
    for (const Category category : EnumValues<Category>())
        Initialize(category);
}

// Window mode, resolution, VSync and frame rate keep the values that the record holds.
void OptionData::InitializeGraphic() {
    graphic.drawingQuality = VelkQuality::High;
    graphic.brightness = 0;
}

// The order matters: once the keys are deleted, loading again makes their getters fall back to
// their own defaults, so no second list of defaults is needed here. Options that the removal
// leaves alone, such as the UI layout, come back at their stored values and replace what the
// record held.
void OptionData::InitializeBattle() {
    Ingame::RemoveBattleSetting();
    battle = LoadBattleOption();
}

} // namespace Velk
