#pragma once

#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"
#include "presentation/camera/CameraBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

class AnimationCameraHandler;
class CameraShaker;
class FollowCameraCommonParameterSetting;
class FollowCameraParameterSetting;
struct CameraShakeParameter;

/// Owns the six camera behaviours, the follow settings by priority, and the shake of the main camera. After each
/// frame's updates it runs the current behaviour, which places the main camera.
class CameraManager : public Singleton<CameraManager> {
public:
    /// The engine's main camera, as it was when first asked for; none while there is none.
    Handle<Camera> MainCamera() const;
    void SetMainCamereEnabled(bool enabled);
    /// Makes that camera the main one, and the one before it no longer main.
    void SetMainCamera(const Handle<Camera>& camera);

    void ChangeFollowCamera(float duration = -1, const Curve* curve = nullptr);
    /// None unless `needHandler`.
    Ptr<AnimationCameraHandler> ChangeAnimationCamera(const Ptr<AnimationClip>& clip, const Handle<Transform>& target,
                                                      const Action<>& onEnd, float duration = -1,
                                                      const Curve* curve = nullptr, bool needHandler = false);
    void ChangeFixedCamera(Vector3 position, Quaternion rotation, float fov, float duration = -1,
                           const Curve* curve = nullptr, bool isImmediate = false);
    Ptr<CameraOperator> ChangeOperatingCamera(float duration = -1, const Curve* curve = nullptr);
    Ptr<CameraOperator> GetOperatingCamera();
    void ChangeRailCamera(const Handle<CameraRailLinePath>& path);
    void ChangeTownCamera();
    void ChangeTownDefaultInfo(const CameraTownInfo& info) { m_Parameter->townDefaultInfo = info; }
    void ChangeTownInfo(const CameraTownInfo& info) { m_Parameter->townInfo = info; }
    void ChangeFarmFollowCamera(const Handle<Transform>& target, Vector3 localPosition, Vector3 localEulerAngles);

    void ChangeTarget(const Handle<Transform>& target);
    void ChangeTargetCharacter(const Handle<Character>& character);
    void ChangeLockOnTarget(const Handle<Transform>& target);
    void ChangeLockOnCharacter(const Handle<Character>& character);

    void LookForward(bool immediate);
    void RequestLookForward() { LookForward(false); }
    void LookDirection(Vector3 direction, bool immediate);
    /// The follow camera jumps to its goal, and the camera is placed at once.
    void MoveImmediate();
    /// Ends the current behaviour's blend where it was heading, and places the camera there at once.
    void ReflectPropertyImmediate();

    void SetFreeCamera(bool enable, Vector2 direction, float distance);
    void RequestMoveFreeCamera(Vector2 stick);
    void RequestStopFreeCamera() { SetFreeCamera(false, Vector2::Zero(), 0); }
    void DisableFreeCamera() { m_Parameter->isFreeViewRequest = false; }
    void ForceMoveModeOnFollowCamera(bool enable) { m_Parameter->isForceMoveMode = enable; }
    void ForceChangeSmoothTimeLookAt(bool enable, float value);
    void ForceChangeSmoothRateH(bool enable, float value);
    void SetGamePadCameraSpeed(float speed) { m_Parameter->gamePadCameraSpeedSetting = speed; }

    void AddParameterSetting(const Ptr<FollowCameraParameterSetting>& setting);
    void RemoveParameterSetting(const Ptr<FollowCameraParameterSetting>& setting);
    void ResetParamterSetting();
    void AddFarmFollowParameterSetting() { AddParameterSetting(m_FarmFollowParameterSetting); }
    void AddHomeFollowParameterSetting() { AddParameterSetting(m_HomeFollowParameterSetting); }
    /// Writes the player's distance and height options into the default setting's copy again.
    void UpdateDefaultParameterSetting();
    /// Loads the setting of that name below the follow settings' folder and pushes a copy; returns it, or none when
    /// the name is refused or names nothing.
    Ptr<FollowCameraParameterSetting> AddParameterSettingByName(std::string_view name);

    void AddLockonCameraSetting(const Handle<Transform>& key, const Ptr<FollowCameraParameterSetting>& setting);
    void RemoveLockonCameraSetting(const Handle<Transform>& key);
    void ResetLockonCameraSetting();

    const CameraTransform& GetCurrentCameraTransform() const { return m_Parameter->cameraTransform; }
    void UpdateCameraTransform(const CameraTransform& record) { m_Parameter->cameraTransform = record; }
    /// Resets distance, pitch, offset and field of view from the follow setting in effect.
    void UpdateDefaultCameraTransform();
    /// The follow camera's own distance from its focus.
    float CurrentCameraDistance() const;
    /// 0 or more replaces the follow camera's distance; below 0 clears the override.
    void SetOverrideDistance(float distance) { m_Parameter->cameraTransform.overrideDistance = distance; }

    void Shake(float duration, Vector3 strength, int vibrato, float randomness);
    void Shake(const CameraShakeParameter& parameter);
    void ShakeStop();
    /// True for a negative distance, or when the main camera lies closer to the position than the distance.
    bool IsShakeDistance(Vector3 position, float distance) const;

    Vector2 WorldToUIScreenPosition(Vector3 world) const;
    Vector2 WorldToUIScreenPosition_Scene(Vector3 world) const;
    Vector2 WorldToUIScreenPosition(const Handle<RectTransform>& rect, Vector3 world) const;
    /// Screen up is the camera's forward on the ground.
    Vector3 ScreenToWorldDirection(Vector2 direction) const;
    Vector2 WorldToScreenDirection(Vector3 world) const;

    bool IsEnableBlockedObjectFade() const;
    Vector4 GetCharacterFadeParam() const;
    Vector4 GetObstacleFadeParam() const;
    void EnableCameraCollision(bool enable);
    float BlendingRate() const { return m_CurrentBehaviour ? m_CurrentBehaviour->BlendingRate() : -1; }
    Ptr<CameraProperty> BlendDestProp() const {
        return m_CurrentBehaviour ? m_CurrentBehaviour->BlendDestProp() : nullptr;
    }

    const Ptr<CameraParameter>& Parameter() const { return m_Parameter; }
    const Ptr<CameraCommonParameterSetting>& CommonSetting() const { return m_CommonParameterSetting; }
    const Ptr<FollowCameraCommonParameterSetting>& FollowCommonSetting() const {
        return m_FollowCommonParameterSetting;
    }
    Ptr<FollowCameraParameterSetting> FollowSetting() const;
    const Ptr<FollowCameraParameterSetting>& DefaultFollowSetting() const {
        return m_DefaultFollowParameterSettingInstance;
    }
    const std::vector<Ptr<FollowCameraParameterSetting>>& ParameterSettings() const {
        return m_FollowParameterSettingList;
    }
    CameraBehaviourType CurrentBehaviourType() const { return m_CurrentType; }
    Ptr<CameraBehaviourBase> Behaviour(CameraBehaviourType type) const;
    const Handle<CameraShaker>& Shaker() const { return m_Shaker; }

    /// Forgets the behaviours and the shaker; no behaviour runs after it.
    void Clear();

private:
    VELK_REFLECT(CameraManager);

    void Init() override;
    void AfterFrameStep() override;
    void WhenDestroyed() override;
    void RunCurrentBehaviour();
    /// Tells the character shader the distances within which characters fade from the main camera: those of the
    /// follow camera, or none under another behaviour.
    void WriteCharacterFade() const;

    void ChangeBehaviour(CameraBehaviourType type, float duration, const Curve* curve,
                         const std::function<void()>& onSelected = nullptr);
    void ChangeParameterSetting(const Ptr<FollowCameraParameterSetting>& setting);
    void CheckLockonSetting(const Handle<Transform>& key);
    void SetOptionCameraParameterSetting(FollowCameraParameterSetting& setting) const;

    mutable Handle<Camera> m_MainCamera;
    std::vector<Ptr<CameraBehaviourBase>> m_Behaviours;
    Ptr<CameraBehaviourBase> m_CurrentBehaviour;
    CameraBehaviourType m_CurrentType = CameraBehaviourType::Num;
    Handle<CameraShaker> m_Shaker;
    Ptr<CameraParameter> m_Parameter;
    Ptr<CameraCommonParameterSetting> m_CommonParameterSetting;
    Ptr<FollowCameraCommonParameterSetting> m_FollowCommonParameterSetting;
    Ptr<FollowCameraParameterSetting> m_DefaultFollowParameterSetting;
    Ptr<FollowCameraParameterSetting> m_DefaultFollowParameterSettingInstance;
    Ptr<FollowCameraParameterSetting> m_FarmFollowParameterSetting;
    Ptr<FollowCameraParameterSetting> m_HomeFollowParameterSetting;
    std::vector<Ptr<FollowCameraParameterSetting>> m_FollowParameterSettingList;
};

/// The camera manager's main camera; while there is no manager, as on the title screen, the engine's. May be none.
inline Handle<Camera> FindMainCamera() {
    return CameraManager::IsValid() ? CameraManager::I()->MainCamera() : Camera::Main();
}

} // namespace Velk
