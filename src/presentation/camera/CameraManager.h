#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

namespace Velk {

class CameraManager : public Singleton<CameraManager> {
public:
    void UpdateDefaultParameterSetting() { VELK_PENDING("CameraManager::UpdateDefaultParameterSetting"); }
    void SetGamePadCameraSpeed(float /*speed*/) { VELK_PENDING("CameraManager::SetGamePadCameraSpeed"); }
    /// Forgets the behaviour selector, the current behaviour and the shaker.
    void Clear() { VELK_PENDING("CameraManager::Clear"); }
    /// The engine's main camera, as it was when first asked for; none while there is none.
    Handle<Camera> MainCamera() const {
        if (!m_MainCamera)
            m_MainCamera = Camera::Main();
        return m_MainCamera;
    }
    /// Shakes the camera for the duration, by the strength, with the vibrato and randomness.
    void Shake(float /*duration*/, Vector3 /*strength*/, int /*vibrato*/, float /*randomness*/) {
        VELK_PENDING("CameraManager::Shake");
    }
    void SetMainCamereEnabled(bool enabled) {
        if (const Handle<Camera> camera = MainCamera())
            camera->SetEnabled(enabled);
    }

    /// Whether scenery between the camera and the player turns see-through.
    bool IsEnableBlockedObjectFade() const {
        VELK_PENDING("CameraManager::IsEnableBlockedObjectFade");
        return false;
    }
    /// The distances over which that scenery fades: near, far, and two shader values.
    Vector4 GetObstacleFadeParam() const {
        VELK_PENDING("CameraManager::GetObstacleFadeParam");
        return {};
    }
    /// Looks along the target's forward direction.
    void LookForward(bool /*immediate*/) { VELK_PENDING("CameraManager::LookForward"); }
    /// The follow camera jumps to where it is heading.
    void MoveImmediate() { VELK_PENDING("CameraManager::MoveImmediate"); }
    /// The follow camera's own distance from its target.
    float CurrentCameraDistance() const {
        VELK_PENDING("CameraManager::CurrentCameraDistance");
        return 0;
    }
    /// 0 or more replaces that distance; below 0 clears the override.
    void SetOverrideDistance(float /*distance*/) { VELK_PENDING("CameraManager::SetOverrideDistance"); }

private:
    mutable Handle<Camera> m_MainCamera;
};

/// The camera manager's main camera; while there is no manager, as on the title screen, the engine's. May be none.
inline Handle<Camera> FindMainCamera() {
    return CameraManager::IsValid() ? CameraManager::I()->MainCamera() : Camera::Main();
}

} // namespace Velk
