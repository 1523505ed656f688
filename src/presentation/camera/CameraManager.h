#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

namespace Velk {

class CameraManager : public Singleton<CameraManager> {
public:
    void UpdateDefaultParameterSetting() { VELK_PENDING("CameraManager::UpdateDefaultParameterSetting"); }
    void SetGamePadCameraSpeed(float /*speed*/) { VELK_PENDING("CameraManager::SetGamePadCameraSpeed"); }
    Handle<Camera> MainCamera() const {
        VELK_PENDING("CameraManager::MainCamera");
        return nullptr;
    }
};

/// The camera manager's main camera; while there is no manager, as on the title screen, the engine's. May be none.
inline Handle<Camera> FindMainCamera() {
    return CameraManager::IsValid() ? CameraManager::I()->MainCamera() : Camera::Main();
}

} // namespace Velk
