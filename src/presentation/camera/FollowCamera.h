#pragma once

#include "engine/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "presentation/camera/CameraBehaviour.h"

namespace Velk {

class FollowCameraParameterSetting;
class FollowCameraCommonParameterSetting;

/// The camera that orbits the target character in fields, towns and dungeons. The goal record is the shared one;
/// the current record follows it at the rates of the setting in effect.
class FollowCamera final : public CameraBehaviourBase {
public:
    static constexpr float MAX_VERTICAL_ANGLE = 20;
    static constexpr float MAX_VERTICAL_ANGLE_COS = 0.9848078f;
    static constexpr float MIN_VERTICAL_ANGLE = -40;
    static constexpr float MIN_VERTICAL_ANGLE_COS = 0.9396926f;
    static constexpr float INCLINATION_HEIGHT_TAN = 0.700207f;
    static constexpr float LOOK_REQUEST_MOVE_TIME = 0.5f;
    /// Reads a rotation-range curve at this times an angle in degrees.
    static constexpr float ANGLE_TO_CURVE_TIME = 0.00555f;

    using CameraBehaviourBase::CameraBehaviourBase;

    void Enter() override;
    void OnExecute() override;
    void ForceExecute() { OnExecute(); }

    Vector4 CharacterFadeParam() const { return m_CharacterFadeParam; }
    Vector4 ObstacleFadeParam() const { return m_ObstacleFadeParam; }
    const CameraTransform& CurrentTransform() const { return m_CurrentTransform; }

    /// The distance from `top` along the record's rotation to the first blocking collider within `distance`.
    static std::pair<float, Handle<Collider>> GetBlockingObjectDistance(Vector3 top, const CameraTransform& record,
                                                                        float distance);

private:
    struct Situation;
    struct Turn;

    Situation ReadSituation();
    /// The camera's forward for its world rotation, turned again only when the rotation has moved.
    Vector3 CameraForward(Quaternion rotation);
    float YawRate(const Situation& situation, const FollowCameraParameterSetting& setting, float dt, float& pitchRate);
    void ChooseYaw(const Situation& situation, const FollowCameraParameterSetting& setting, float yawRate,
                   float& pitchRate);
    /// `longRange`: the target's unit fights at long range.
    /// The setting's pitch as `VerticalRot` gives it, normalised again only when the setting's pitch has moved.
    Quaternion SettingPitch(const FollowCameraParameterSetting& setting);
    void UpdateRotRangeCurve(const FollowCameraParameterSetting& setting, bool longRange);
    void LookAtRequestDirection(const FollowCameraParameterSetting& setting);
    void LockOn(Vector3 focus);
    void ReflectFreeCameraInput(bool pad);
    Quaternion CalcInclination(const Situation& situation);
    static Quaternion ClampPitch(Quaternion pitch);
    /// `setting` and `common`: the step's settings, which nothing changes within a step.
    void UpdateProperty(const Situation& situation, const FollowCameraParameterSetting& setting,
                        const FollowCameraCommonParameterSetting& common, float dt, float pitchRate, float yawRate);
    /// The turn of the current record as the placement needs it, made again only when the record has turned.
    const Turn& SettledTurn();
    void UpdateFade(const FollowCameraParameterSetting& setting, const FollowCameraCommonParameterSetting& common,
                    float placedDistance);
    /// The first blocking collider from `top` along a unit direction within `distance`.
    static std::optional<RaycastHit> BlockingHitAlong(Vector3 top, Vector3 direction, float distance);

    CameraTransform m_CurrentTransform;
    Vector3 m_CurrentTargetPosition;
    bool m_IsLookingAt = false;
    bool m_PrevIsTargetMoved = false;
    float m_CurrentSmoothTimeLookAt = 0.05f;
    float m_CurrentSmoothTimeH = 0;
    float m_CurrentSmoothTimeV = 0;
    /// The parameter whose rotation-range curves were last copied, and the setting they were copied from.
    struct RotRangeSources {
        Ptr<CameraParameter> parameter;
        Ptr<Object> setting;
        bool overridden = false;
        bool longRange = false;
    };
    RotRangeSources m_RotRangeSources;
    /// The inclination's last flat view direction and turn, and what they were made from: the camera and the
    /// ground ahead are mostly where they were a step before.
    struct Inclination {
        bool hasAhead = false;
        Vector3 cameraForward;
        Vector3 ahead;
        bool hasTurn = false;
        float height = 0;
        float distance = 0;
        Quaternion turn;
    };
    Inclination m_Inclination;
    /// What the current record's turn gives the placement, and the turn and offset it was made from: a steady
    /// camera's turn stays as it was for many steps.
    struct Turn {
        bool known = false;
        Quaternion horizontal;
        Quaternion vertical;
        Vector3 localOffset;
        /// From the focus towards the camera.
        Vector3 away;
        /// The offset turned by the yaw.
        Vector3 offset;
        /// The camera's own rotation, facing the focus.
        Quaternion view;
    };
    Turn m_Turn;
    /// The setting's pitch, and the unnormalised one it was made from.
    struct Pitch {
        bool known = false;
        Quaternion raw;
        Quaternion normalised;
    };
    Pitch m_Pitch;
    /// The camera's forward, and the world rotation it was turned by: a steady camera keeps its rotation.
    struct CameraView {
        bool known = false;
        Quaternion rotation;
        Vector3 forward;
    };
    CameraView m_CameraView;
    float m_LookRequestMoveTimeLeft = 0;
    Vector3 m_DirectionCameraFromTarget;
    Vector4 m_CharacterFadeParam;
    Vector4 m_ObstacleFadeParam;
};

} // namespace Velk
