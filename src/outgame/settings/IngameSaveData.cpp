/*
 * Keeps the player's in-game settings in the save data, with a default for those not stored yet.
 * Nothing is cached here: a getter asks the save data again on each call. Setters store the value
 * first, and those that affect the mini map, the camera or the UI layout then tell the running
 * object, if there is one. The int and float helpers at the end work on the BattleSetting section,
 * the one RemoveBattleSetting deletes from.
 */
#include "outgame/settings/IngameSaveData.h"

#include "app/systemui/UIManager.h"
#include "ingame/map/UIMiniMap.h"
#include "net/store/SaveData.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {
namespace {

// These texts are the names that stored values are found by. Changing one cuts existing saves off
// from their value, and the setting falls back to its default.
constexpr const char* VIRTUAL_STICK_CTRL_SETTING = "VIRTUAL_STICK_CTRL_SETTING";
constexpr const char* ROTATE_MINIMAP_SETTING = "ROTATE_MINIMAP_SETTING";
constexpr const char* CAMERA_DISTANCE_SETTING = "CAMERA_DISTANCE_SETTING";
constexpr const char* CAMERA_HEIGHT_SETTING = "CAMERA_HEIGHT_SETTING";
constexpr const char* GAME_PAD_CAMERA_SPEED_SETTING = "GAME_PAD_CAMERA_SPEED_SETTING";
constexpr const char* AUTO_LOCKON_SETTING = "AUTO_LOCKON_SETTING";
constexpr const char* INGAME_UI_LAYOUT_SETTING = "INGAME_UI_LAYOUT_SETTING";
constexpr const char* VIRTUAL_STICK_CUSTOME_SETTING = "VIRTUAL_STICK_CUSTOME_SETTING";
constexpr const char* DISABLE_PASSIVE_SKILL_CUTIN = "DISABLE_PASSIVE_SKILL_CUTIN";
// The stored text differs from the constant's name; making them match would lose the saved choice.
constexpr const char* FARM_NOTIFICATION_SETTING = "FARM_NOTIFICATION_POLLING_SETTING";
constexpr const char* SUB_NOTIFICATION_POLLING_SETTING = "SUB_NOTIFICATION_POLLING_SETTING";
constexpr const char* AUTO_ACTIVATE_VOICECHAT_SETTING = "AUTO_ACTIVATE_VOICECHAT_SETTING";

// No value is passed along, so the setters must store theirs before they call this.
void UpdateCamera() {
    if (CameraManager::IsValid())
        CameraManager::I()->UpdateDefaultParameterSetting();
}

} // namespace

bool IngameSaveData::RotateMinimapEnabled() {
    return GetBoolKey(ROTATE_MINIMAP_SETTING, false);
}

void IngameSaveData::SetRotateMinimapEnabled(bool enabled) {
    SetBoolKey(enabled, ROTATE_MINIMAP_SETTING);
    // Without a UI manager or a mini map the choice is just stored.
    if (UIManager::IsValid())
        if (const Handle<UIMiniMap> miniMap = UIManager::I()->MiniMap)
            miniMap->SetRotateMiniMap(enabled);
}

float IngameSaveData::CameraDistanceSetting() {
    return GetFloatKey(CAMERA_DISTANCE_SETTING, 0.75f);
}

void IngameSaveData::SetCameraDistanceSetting(float distance) {
    SetFloatKey(distance, CAMERA_DISTANCE_SETTING);
    UpdateCamera();
}

IngameSaveData::Setting IngameSaveData::CameraHeightSetting() {
    return GetEnumKey(CAMERA_HEIGHT_SETTING, Setting::Middle);
}

void IngameSaveData::SetCameraHeightSetting(Setting height) {
    SetEnumKey(height, CAMERA_HEIGHT_SETTING);
    UpdateCamera();
}

float IngameSaveData::GamePadCameraSpeedSetting() {
    return GetFloatKey(GAME_PAD_CAMERA_SPEED_SETTING, 0.5f);
}

void IngameSaveData::SetGamePadCameraSpeedSetting(float speed) {
    SetFloatKey(speed, GAME_PAD_CAMERA_SPEED_SETTING);
    // Unlike distance and height, the speed is handed straight to the camera manager.
    if (CameraManager::IsValid())
        CameraManager::I()->SetGamePadCameraSpeed(speed);
}

UILayout IngameSaveData::InGameUILayoutSetting() {
    return GetEnumKey(INGAME_UI_LAYOUT_SETTING, UILayout::TYPE_A);
}

void IngameSaveData::SetInGameUILayoutSetting(UILayout layout) {
    SetEnumKey(layout, INGAME_UI_LAYOUT_SETTING);
    if (UIManager::IsValid())
        UIManager::I()->ChangeLayout(layout);
}

bool IngameSaveData::UseDefaultVirtualStick() {
    // The flag means the default stick, although the key's text speaks of a custom one: true, also
    // when nothing is stored, selects the default, and false the custom stick.
    return GetBoolKey(VIRTUAL_STICK_CUSTOME_SETTING, true);
}

void IngameSaveData::SetUseDefaultVirtualStick(bool useDefault) {
    SetBoolKey(useDefault, VIRTUAL_STICK_CUSTOME_SETTING);
    // The call carries the current UI layout and not the new flag, which is therefore stored
    // first.
    if (UIManager::IsValid())
        UIManager::I()->ChangeVirtualStick(InGameUILayoutSetting());
}

bool IngameSaveData::AutoLockonEnabled() {
    return GetBoolKey(AUTO_LOCKON_SETTING, true);
}

void IngameSaveData::SetAutoLockonEnabled(bool enabled) {
    // No running object is told; a change shows at the next call of the getter.
    SetBoolKey(enabled, AUTO_LOCKON_SETTING);
}

bool IngameSaveData::DisablePassiveSkillCutin() {
    // Stored in the negative sense: with no stored value the answer is false, so the cut-in is not
    // disabled.
    return GetBoolKey(DISABLE_PASSIVE_SKILL_CUTIN, false);
}

void IngameSaveData::SetDisablePassiveSkillCutin(bool disable) {
    SetBoolKey(disable, DISABLE_PASSIVE_SKILL_CUTIN);
}

bool IngameSaveData::FarmProgressNotificationEnabled() {
    return GetBoolKey(FARM_NOTIFICATION_SETTING, true);
}

void IngameSaveData::SetFarmProgressNotificationEnabled(bool enabled) {
    SetBoolKey(enabled, FARM_NOTIFICATION_SETTING);
}

bool IngameSaveData::SubNotificationPollingEnabled() {
    return GetBoolKey(SUB_NOTIFICATION_POLLING_SETTING, false);
}

void IngameSaveData::SetSubNotificationPollingEnabled(bool enabled) {
    SetBoolKey(enabled, SUB_NOTIFICATION_POLLING_SETTING);
}

bool IngameSaveData::AutoActivateVoiceChatEnabled() {
    return GetBoolKey(AUTO_ACTIVATE_VOICECHAT_SETTING, false);
}

void IngameSaveData::SetAutoActivateVoiceChatEnabled(bool enabled) {
    SetBoolKey(enabled, AUTO_ACTIVATE_VOICECHAT_SETTING);
}

// Deletes the keys instead of writing defaults, so that the getters supply them again: after a
// stored distance of 0.3, CameraDistanceSetting() returns 0.75. The camera and the mini map are
// not notified from here.
void IngameSaveData::RemoveBattleSetting() {
    // Just these keys are reset; pad camera speed, UI layout, stick choice, cut-in, notifications
    // and voice chat keep their values. A new setting is left out of the reset unless its key is
    // added.
    constexpr std::array keys{VIRTUAL_STICK_CTRL_SETTING, ROTATE_MINIMAP_SETTING, CAMERA_DISTANCE_SETTING,
                              CAMERA_HEIGHT_SETTING, AUTO_LOCKON_SETTING};
    for (const char* key : keys)
        SaveData::DeleteKey(SaveData::Key::BattleSetting, key);
}

int IngameSaveData::GetIntKey(std::string_view key, int defaultValue) {
    return SaveData::GetInt(SaveData::Key::BattleSetting, key, defaultValue);
}

// The setters here take the value first and the key second, the reverse of the order SaveData
// uses.
void IngameSaveData::SetIntKey(int value, std::string_view key) {
    SaveData::SetInt(SaveData::Key::BattleSetting, key, value);
}

float IngameSaveData::GetFloatKey(std::string_view key, float defaultValue) {
    return SaveData::GetFloat(SaveData::Key::BattleSetting, key, defaultValue);
}

void IngameSaveData::SetFloatKey(float value, std::string_view key) {
    SaveData::SetFloat(SaveData::Key::BattleSetting, key, value);
}

} // namespace Velk
