#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/ui/UIEpisodeParam.h"

namespace Velk {

class CameraOperator;

/// What the camera commands share: each stops the camera routines of the one before it, which run under the main
/// camera's object as moves, and the three that follow a cast member find it by kind.
class CameraEpisodeCommandBase : public EpisodeCommandBase {
public:
    using ObjectType = Episode::ObjectType;

    /// The unit vector of an axis; Y for any other value.
    static Vector3 GetAxis(UIEpisodeParam::Axis axis);
    /// The eased fraction of a progress from 0 to 1.
    static float Eased(Episode::TweenEaseType easeType, float progress);

protected:
    static Handle<SceneObject> CameraObject();
    void StopCameraRoutines();
    RoutineHandle StartCameraRoutine(Routine routine);
    /// A human is found with unique id 0 whatever the script says; Object is no parent.
    static Handle<Transform> GetParent(const ExecuteParameter& parameter, ObjectType type, int32_t id,
                                       int32_t uniqueId);
    static Ptr<CameraOperator> OperateNow();
};

/// Puts the camera at a place, cut or blended over Duration.
class FixedCameraEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    Vector3 Position;
    Vector3 Rotation;
    float Fov = 0;
    bool IsClossFade = false;
    float Duration = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(FixedCameraEpisodeCommand);
};

/// The same, relative to a cast member, following it until the next camera command.
class FixedCameraFromParentEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    Vector3 Position;
    Vector3 Rotation;
    float Fov = 0;
    bool IsClossFade = false;
    float Duration = 0;
    ObjectType ObjectType = ObjectType::Avater;
    int32_t ParentId = 0;
    int32_t UniqueId = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(FixedCameraFromParentEpisodeCommand);
    Routine KeepParentPosition(Handle<Transform> parent);
};

/// Places the camera by a shot preset around a located cast member, optionally dollying in or out.
class FixedCameraPresetEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    /// How far the dolly starts from the placement along the view.
    static constexpr float DOLLY_DISTANCE = 0.3f;

    int32_t LayoutId = 0;
    Episode::CameraPresetLayoutType CameraPresetLayoutType = Episode::CameraPresetLayoutType::Solo;
    Episode::AvaterBodySizeType AvaterBodySizeType = Episode::AvaterBodySizeType::None;
    Episode::CameraPresetShotType CameraPresetShotType = Episode::CameraPresetShotType::LongShot;
    Episode::CameraPresetDirectionType CameraPresetDirectionType = Episode::CameraPresetDirectionType::Center;
    Episode::CameraPresetPositionType CameraPresetPositionType = Episode::CameraPresetPositionType::Forward;
    Episode::CameraPresetAngleType CameraPresetAngleType = Episode::CameraPresetAngleType::Horizon;
    Vector3 Position;
    Vector3 Rotation;
    float Fov = 0;
    bool IsClossFade = false;
    float Duration = 0;
    Episode::AvaterLayoutPositionType AvaterPositionType = Episode::AvaterLayoutPositionType::A;
    int32_t TargetId = 0;
    int32_t TargetUniqueId = 0;
    bool TargetIsMonster = false;
    Episode::CameraPresetMoveType PresetMove = Episode::CameraPresetMoveType::None;

    /// Where a dolly starts: behind the placement for DollyIn, before it for DollyOut.
    static Vector3 GetMoveOriginPoint(Vector3 position, Quaternion rotation, Episode::CameraPresetMoveType move);

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;

private:
    VELK_REFLECT(FixedCameraPresetEpisodeCommand);
    void ChangeFixedCamera(Vector3 position, Quaternion rotation, float duration);

    double m_CompleteTime = -1;
};

/// Moves the camera along a line or a cubic Bezier path, optionally looking at a point and changing its field of
/// view.
class MoveCameraEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    Vector3 StartPosition;
    Vector3 MovedPosition;
    Vector3 StartTangent;
    Vector3 MovedTangent;
    float MoveTime = 0;
    Vector3 TargetPosition;
    bool IsTarget = false;
    bool IsImmediateExecute = false;
    bool IsChangeFov = false;
    float StartFov = 0;
    float MovedFov = 0;
    Episode::TweenEaseType EaseType = Episode::TweenEaseType::Linear;
    bool IsUseBezier = false;

    static Vector3 GetBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MoveCameraEpisodeCommand);
    Routine MoveCamera(Episode::TweenEaseType easeType, std::shared_ptr<bool> done);

    Ptr<CameraOperator> m_CameraOperator;
};

/// Moves the camera along a Bezier path relative to a cast member, then follows it.
class MoveCameraFromParentEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    Vector3 StartPosition;
    Vector3 MovedPosition;
    Vector3 StartTangent;
    Vector3 MovedTangent;
    float MoveTime = 0;
    Vector3 TargetPosition;
    bool IsTarget = false;
    bool IsImmediateExecute = false;
    bool IsChangeFov = false;
    float StartFov = 0;
    float MovedFov = 0;
    Episode::TweenEaseType EaseType = Episode::TweenEaseType::Linear;
    ObjectType ObjectType = ObjectType::Avater;
    int32_t ParentId = 0;
    int32_t UniqueId = 0;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(MoveCameraFromParentEpisodeCommand);
    Routine MoveCamera(Handle<Transform> parent, std::shared_ptr<bool> done);
    Routine KeepParentPosition(Handle<Transform> parent);

    Ptr<CameraOperator> m_CameraOperator;
};

/// Turns the camera where it stands by Euler angles over a time.
class RotateCameraEpisodeCommand final : public CameraEpisodeCommandBase {
public:
    Vector3 Rotation;
    float Time = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(RotateCameraEpisodeCommand);
    Routine RotateCamera(std::shared_ptr<bool> done);

    Ptr<CameraOperator> m_CameraOperator;
};

/// Orbits the camera about an axis through a centre that it looks at.
class RotateAxisCameraEpisodeCommand : public CameraEpisodeCommandBase {
public:
    Vector3 StartPosition;
    float Degrees = 0;
    float Time = 0;
    Vector3 CenterPosition;
    UIEpisodeParam::Axis Axis = UIEpisodeParam::Axis::X;
    Episode::TweenEaseType EaseType = Episode::TweenEaseType::Linear;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }
    /// The orbit's place after that fraction of its turn, before a parent's position is added.
    Vector3 OrbitPoint(float fraction) const;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;
    Routine RotateAxisCamera(Handle<Transform> parent, std::shared_ptr<bool> done);
    void PlaceAt(Vector3 offset, float fraction);

    Ptr<CameraOperator> m_CameraOperator;

private:
    VELK_REFLECT(RotateAxisCameraEpisodeCommand);
};

/// The orbit relative to a cast member, which it then follows.
class RotateAxisCameraFromParentEpisodeCommand final : public RotateAxisCameraEpisodeCommand {
public:
    ObjectType ObjectType = ObjectType::Avater;
    int32_t ParentId = 0;
    int32_t UniqueId = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(RotateAxisCameraFromParentEpisodeCommand);
    Routine KeepParentPosition(Handle<Transform> parent);
};

} // namespace Velk
