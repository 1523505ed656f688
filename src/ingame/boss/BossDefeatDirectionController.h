#pragma once

#include "ingame/boss/UIBossDefeatController.h"

namespace Velk {

class Character;
class DefeatCameraParameterSetting;
class UIBossDefeat;

/// Runs a boss's defeat: slow motion, the defeat camera on the boss, the banner and a zoom blur, each for its own
/// time of the setting, counted in unscaled time; it ends once slow motion, camera and banner have all ended.
class BossDefeatDirectionController final : public Object {
public:
    using AnimType = UIBossDefeatController::BossDefeatAnimType;
    static constexpr const char* DEFEAT_CAMERA_SETTING_PATH = "CameraSettings/FollowCameraSettings/DefeatCamera/";
    static constexpr const char* DEFAULT_DEFEAT_BOSS_CAMERA = "Default_Boss_DefeatDirection";
    static constexpr const char* DEFAULT_DEFEAT_MIDBOSS_CAMERA = "Default_MidBoss_DefeatDirection";

    /// The enemy's own defeat performance, else the default of the kind.
    static std::string SettingName(const Handle<Character>& target, AnimType type);

    /// Keeps a copy of the setting; a missing one falls back to the default of its kind.
    Routine LoadController(Handle<Character> target, AnimType type);
    void Initialize(Handle<UIBossDefeat> ui, Handle<Character> target, AnimType type);
    Routine ShowDirection();

    const Ptr<DefeatCameraParameterSetting>& Setting() const { return m_Setting; }

private:
    void StartSlowMotion();
    void EndSlowMotion();
    void StartCamera();
    void EndCamera();
    void ShowBanner(bool shown);
    void PlayZoomBlur();

    Handle<Character> m_Target;
    Handle<UIBossDefeat> m_UIBossDefeat;
    AnimType m_DefeatAnimType = AnimType::Boss;
    Ptr<DefeatCameraParameterSetting> m_Setting;
};

} // namespace Velk
