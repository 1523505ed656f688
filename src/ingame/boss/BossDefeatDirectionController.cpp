/*
 * Stages a boss's defeat from a camera setting chosen by enemy or by kind. LoadController must
 * have finished before ShowDirection, which ends at once without a setting, and Initialize must
 * have supplied the banner, target and kind. ShowDirection starts its effects together, then steps
 * one countdown per effect each frame and undoes slow motion, camera and banner as their times run
 * out.
 */
#include "ingame/boss/BossDefeatDirectionController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ingame/boss/UIBossDefeat.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

VELK_REGISTER(BossDefeatDirectionController) {}

namespace {

Ptr<GameTime> Time() {
    return GameManager::IsValid() ? GameManager::I()->GetGameTime() : nullptr;
}

Ptr<DefeatCameraParameterSetting> LoadSetting(const std::string& name) {
    const auto setting = Resources::Load<DefeatCameraParameterSetting>(
        std::string(BossDefeatDirectionController::DEFEAT_CAMERA_SETTING_PATH) + name);
    return setting ? Clone(setting) : nullptr;
}

/// A time still running before this frame's step.
struct Countdown {
    float remaining = 0;
    bool active = false;

    /// True in the step at which it runs out.
    bool Step(float deltaTime) {
        // The flag makes the end fire once: from 0.03 with steps of 0.02, the first leaves 0.01
        // and returns false, the second reaches -0.01 and returns true, and later ones return
        // false. A countdown that starts active at zero fires in its first step.
        remaining -= deltaTime;
        if (!active || remaining > 0)
            return false;
        active = false;
        return true;
    }
};

} // namespace

std::string BossDefeatDirectionController::SettingName(const Handle<Character>& target, AnimType type) {
    std::string name;
    // A gap anywhere between target and model, or an empty performance name, leaves the default of
    // the kind as the answer.
    if (target && target->CharacterType() == CharacterParameter::CharacterType::Enemy && target->Parameter()) {
        const Ptr<EnemyParameter> enemy = target->Parameter()->EnemyParameter.Pin();
        const Ptr<EnemyModel> model = enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->Enemy() : nullptr;
        if (model)
            name = std::string(model->DefeatedPerformanceName);
    }
    if (!name.empty())
        return name;
    return type == AnimType::Boss ? DEFAULT_DEFEAT_BOSS_CAMERA : DEFAULT_DEFEAT_MIDBOSS_CAMERA;
}

Routine BossDefeatDirectionController::LoadController(Handle<Character> target, AnimType type) {
    const std::string name = SettingName(target, type);
    m_Setting = LoadSetting(name);
    if (!m_Setting) {
        const std::string fallback =
            type == AnimType::Boss ? DEFAULT_DEFEAT_BOSS_CAMERA : DEFAULT_DEFEAT_MIDBOSS_CAMERA;
        EngineLog::Error("[BossDefeat] no defeat camera setting " + name + "; the default " + fallback + " plays");
        // When the missing name was already the default, a second load would only repeat the
        // first, so m_Setting stays null and ShowDirection plays nothing.
        if (fallback != name)
            m_Setting = LoadSetting(fallback);
    }
    co_return;
}

void BossDefeatDirectionController::Initialize(Handle<UIBossDefeat> ui, Handle<Character> target, AnimType type) {
    m_UIBossDefeat = std::move(ui);
    m_Target = std::move(target);
    m_DefeatAnimType = type;
}

Routine BossDefeatDirectionController::ShowDirection() {
    if (!m_Setting)
        co_return;
    // This refers into the object m_Setting holds, and the helpers read m_Setting as well, so the
    // setting must not be replaced until this routine ends.
    const DefeatCameraParameterSetting& setting = *m_Setting;
    Countdown slowMotion{setting.SlowMotionTime, true};
    Countdown camera{setting.DefeatCameraTime, true};
    Countdown banner{setting.DefeatUIShowTime, true};
    const Ptr<ZoomBlurControllData> blur = setting.ZoomBlurCtrlData;
    // Without blur data the countdown starts inactive and never fires.
    Countdown zoomBlur{blur ? blur->Delay : 0, static_cast<bool>(blur)};
    StartSlowMotion();
    StartCamera();
    ShowBanner(true);
    if (!(slowMotion.remaining > 0 || camera.remaining > 0 || banner.remaining > 0)) {
        // A setting whose three times are all spent ends through the same resets as any other, without a blur.
        EndSlowMotion();
        EndCamera();
        ShowBanner(false);
        co_return;
    }
    // The blur is not part of this condition, so it plays only if its delay runs out while another
    // time still keeps the loop going. With times of 2, 3 and 0, the banner ends in the first
    // pass, slow motion after 2 and the camera after 3, so each reset has run by the time the loop
    // exits.
    while (slowMotion.remaining > 0 || camera.remaining > 0 || banner.remaining > 0) {
        // Scaled time would let slow motion stretch its own length: at a scale of 0.1, one second
        // would last ten.
        const float deltaTime = Clock::UnscaledDeltaTime();
        if (slowMotion.Step(deltaTime))
            EndSlowMotion();
        if (camera.Step(deltaTime))
            EndCamera();
        if (banner.Step(deltaTime))
            ShowBanner(false);
        if (zoomBlur.Step(deltaTime))
            PlayZoomBlur();
        co_await NextFrame();
    }
}

void BossDefeatDirectionController::StartSlowMotion() {
    if (const Ptr<GameTime> time = Time())
        time->ChangeTimeScale(m_Setting->SlowMotionTimeScale, true);
}

void BossDefeatDirectionController::EndSlowMotion() {
    if (const Ptr<GameTime> time = Time())
        time->ResetTimeScale();
}

void BossDefeatDirectionController::StartCamera() {
    if (!CameraManager::IsValid())
        return;
    CameraManager::I()->ChangeTargetCharacter(m_Target);
    if (m_Setting->FollowCameraParameterSetting)
        CameraManager::I()->AddParameterSetting(m_Setting->FollowCameraParameterSetting);
}

void BossDefeatDirectionController::EndCamera() {
    if (!CameraManager::IsValid())
        return;
    // With no CharacterManager the handle is null, but the camera is still taken off the boss.
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    CameraManager::I()->ChangeTargetCharacter(player);
    if (m_Setting->FollowCameraParameterSetting)
        CameraManager::I()->RemoveParameterSetting(m_Setting->FollowCameraParameterSetting);
}

void BossDefeatDirectionController::ShowBanner(bool shown) {
    // Without a banner the rest of the direction still runs for its full times.
    if (!m_UIBossDefeat)
        return;
    m_UIBossDefeat->GetSceneObject()->SetActive(shown);
    if (shown)
        m_UIBossDefeat->Play(m_DefeatAnimType);
}

void BossDefeatDirectionController::PlayZoomBlur() {
    const Ptr<ZoomBlurControllData>& blur = m_Setting->ZoomBlurCtrlData;
    if (blur && GraphicsManager::IsValid())
        GraphicsManager::I()->PlayZoomBlur(blur->Power, blur->BlankRadius, blur->StartDulation, blur->KeepDulation,
                                           blur->EndDulation);
}

} // namespace Velk
