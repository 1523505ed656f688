#pragma once

#include "app/utility/interpolation/Interpolator.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class Collider;
class PhysicsBody;
} // namespace Engine

namespace Velk {

class BulletData;
class BulletStatus;
class Character;
class ITargetable;
class ParabolicBulletData;

/// Moves a bullet: a component beside its `BulletObject`, working on the bullet's physics body. Each kind steers in
/// the physics step, or follows a node of the shooter after each frame; the bullet sets it up at every shot and
/// releases it when it ends.
class TrajectoryAbstract : public Component {
public:
    /// Places and aims the body along the shot's forward at the definition's speed, then sets the kind up.
    void Initialize(const Handle<PhysicsBody>& body, const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status,
                    const Vector3& position, const Quaternion& rotation);
    /// No kind asks for ground contacts of its own.
    virtual bool IsHitGround() const { return false; }
    virtual void Pause();
    virtual void Resume();
    virtual void Release();
    virtual void OnHitEnter(const Handle<Collider>& /*collider*/) {}
    virtual void OnEnter(const Handle<Collider>& /*collider*/) {}
    /// Passes on the contacts on the ground layer.
    void GroundEnter(const Handle<Collider>& collider);

    bool IsPaused() const { return m_IsPause; }
    float ElapsedTime() const { return m_ElapsedTime; }
    const Vector3& BeginPosition() const { return m_BeginPosition; }
    /// The aim target's bullet target position.
    Vector3 GetTargetPosition() const;

protected:
    virtual void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) = 0;
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnGroundEnter(const Handle<Collider>& /*collider*/) {}
    /// Casts from the launch point along the velocity, at most 100 units, against the ground; plays the marker there.
    void PlayFlightLineMarker(const std::string& name, int hash, float scale);
    void StopMarker();

    static constexpr float MARKER_RAY_LENGTH = 100;
    static constexpr Vector3 EFFECT_OFFSET{0, 0.15f, 0};

    Handle<PhysicsBody> m_Rigidbody;
    float m_Speed = 0;
    Vector3 m_BeginPosition;
    float m_ElapsedTime = 0;
    bool m_IsPause = false;
    Handle<ITargetable> m_Target;
    EffectLease m_TargetPointEffect;

private:
    VELK_REFLECT(TrajectoryAbstract);
    void UpdateStep() override;
    void FixedStep() override;
};

/// Straight, at a constant speed or along a distance curve.
class LinearTrajectory final : public TrajectoryAbstract {
public:
    void Pause() override;
    void Resume() override;
    void Release() override;

private:
    VELK_REFLECT(LinearTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void OnFixedUpdate() override;

    bool m_IsMoveAnimation = false;
    float m_MoveAnimationDistance = 0;
    float m_MoveAnimationTimeRcp = 0;
    Curve m_MoveAnimationCurve;
    float m_PrevMoveRate = 0;
};

/// A ballistic arc from the launch point, with a marker where it lands.
class ParabolicTrajectory final : public TrajectoryAbstract {
public:
    static constexpr float TARGET_POINT_SLICE_TIME = 0.1f;

    void Pause() override;
    void Resume() override;
    void Release() override;

    bool IsGrounded() const { return m_IsGrounded; }
    const Vector3& LaunchVelocity() const { return m_Velocity; }
    /// Where the free arc first sinks a unit below the ground, between two samples, and the ground's normal there;
    /// the point at the end of the life time, facing up, when it never does.
    std::pair<Vector3, Vector3> LandingPoint() const;

private:
    VELK_REFLECT(ParabolicTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void OnFixedUpdate() override;
    Vector3 PositionAt(float time) const;
    Vector3 LaunchAngleDirection() const;
    /// The direction that reaches the point at the speed under gravity; none when it cannot be worked out.
    std::optional<Vector3> AimedDirection(const Vector3& point, float flightTime, bool keepHeading) const;
    std::optional<Vector3> PredictedDirection() const;
    void PlayLandingMarker();

    Ptr<ParabolicBulletData> m_BulletData;
    Vector3 m_Velocity;
    bool m_IsSpeedAnim = false;
    float m_ParabolicElapsedTime = 0;
    float m_PrevElapsedTime = 0;
    bool m_IsGrounded = false;
    bool m_IsMarkerShown = false;
};

/// A heading that swings about an axis, the swing slowing over the bullet's life.
class CurveTrajectory final : public TrajectoryAbstract {
private:
    VELK_REFLECT(CurveTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void OnFixedUpdate() override;

    FloatInterpolator m_Curve;
    FloatInterpolator m_CurveTime;
    Vector3 m_CurveAxis = Vector3::Up();
    Quaternion m_BaseRotation = Quaternion::Identity();
    bool m_IsSetUp = false;
};

/// Turns toward its target at a limited rate that may fall with age.
class HomingTrajectory final : public TrajectoryAbstract {
public:
    void Pause() override;
    void Resume() override;

private:
    VELK_REFLECT(HomingTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void OnFixedUpdate() override;

    float m_LimitAngle = 0;
    float m_LimitChangeStartTime = 0;
    float m_LimitChangeAngle = 0;
    bool m_HeightLock = false;
    Vector3 m_PauseVelocity;
};

/// Straight, then bending down under gravity from an age on.
class FallTrajectory final : public TrajectoryAbstract {
public:
    void Pause() override;
    void Resume() override;
    void Release() override;

private:
    VELK_REFLECT(FallTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void OnFixedUpdate() override;

    float m_BeginFallTime = 0;
    float m_GravityRate = 1;
};

/// Held at a node of the shooter after each frame, facing with the shooter, or along its last repeated shot for a
/// while after each one.
class NodeAttachBulletTrajectory final : public TrajectoryAbstract {
public:
    void Release() override;
    /// A repeated shot went that way: the bullet faces along it for the stop time.
    void OnShotFixedTimeBullet(const Vector3& direction);
    const Handle<Transform>& Node() const { return m_Node; }

private:
    VELK_REFLECT(NodeAttachBulletTrajectory);
    void Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) override;
    void AfterFrameStep() override;

    Handle<Transform> m_Node;
    Handle<Character> m_Character;
    Vector3 m_Offset;
    Quaternion m_Rotation = Quaternion::Identity();
    float m_FixedTimeBulletShotStopTime = 0;
    Vector3 m_ShotTargetDirection;
    float m_StopRotateTime = 0;
};

} // namespace Velk
