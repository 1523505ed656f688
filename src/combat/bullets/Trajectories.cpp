/*
 * Steers bullets in flight through one shared base and six kinds that differ in how they set the
 * body's course. A shot enters through Initialize, which stores the launch state, places and aims
 * the transform and then runs the kind's Setup. From there UpdateStep ages the bullet once per
 * frame, and FixedStep lets the kind steer by that age; the node-attached kind works after the
 * frame instead. Pausing stops both the ageing and the steering, so a resumed bullet goes on from
 * the same age. Landing markers belong to the trajectory, which must stop them in Release.
 */
#include "combat/bullets/Trajectories.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/ITargetable.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletStatus.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

} // namespace

// The shared part.

void TrajectoryAbstract::Initialize(const Handle<PhysicsBody>& body, const Ptr<BulletData>& definition,
                                    const Ptr<BulletStatus>& status, const Vector3& position,
                                    const Quaternion& rotation) {
    // Components are set up again at each shot, so the state of the last flight is overwritten
    // here before Setup runs.
    m_Rigidbody = body;
    m_BeginPosition = position;
    m_Speed = definition ? definition->m_Speed : 0;
    m_ElapsedTime = 0;
    m_IsPause = false;
    m_Target = status ? status->TargetObject : nullptr;
    const Vector3 direction = rotation * Vector3::Forward();
    const Handle<Transform> transform = GetTransform();
    transform->SetPosition(position);
    // The look point lies at least one unit ahead, so a bullet of speed 0 still gets a facing:
    // speed 20 looks 20 units ahead, speed 0 looks 1 unit ahead.
    if (direction.SqrMagnitude() > 0)
        transform->LookAt(position + direction * std::max(m_Speed, 1.0f));
    if (m_Rigidbody)
        m_Rigidbody->SetVelocity(direction * m_Speed);
    // Setup comes last because the kinds read the speed, launch position, target, facing and body
    // velocity set above, and some replace that velocity.
    Setup(definition, status);
}

void TrajectoryAbstract::Pause() {
    m_IsPause = true;
    if (m_Rigidbody)
        m_Rigidbody->Sleep();
}

void TrajectoryAbstract::Resume() {
    m_IsPause = false;
    if (m_Rigidbody)
        m_Rigidbody->WakeUp();
}

void TrajectoryAbstract::Release() {
    if (m_Rigidbody)
        m_Rigidbody->Sleep();
}

// Contacts on other layers, and empty colliders, are dropped here, so OnGroundEnter can rely on a
// valid ground collider.
void TrajectoryAbstract::GroundEnter(const Handle<Collider>& collider) {
    if (collider && collider->GetSceneObject()->Layer() == LayerDefine::Ground)
        OnGroundEnter(collider);
}

// Without a target this gives the zero vector, which looks like a real position; callers therefore
// test for a target first.
Vector3 TrajectoryAbstract::GetTargetPosition() const {
    return m_Target ? m_Target->GetBulletTargetPosition() : Vector3{};
}

void TrajectoryAbstract::UpdateStep() {
    if (m_IsPause)
        return;
    // Age grows by frame time while the kinds read it in the physics step, so two physics steps
    // within one frame see the same age.
    m_ElapsedTime += Clock::DeltaTime();
    OnUpdate();
}

// The body is tested here for all kinds, which is why their OnFixedUpdate methods use m_Rigidbody
// without a check of their own.
void TrajectoryAbstract::FixedStep() {
    if (m_Rigidbody && !m_IsPause)
        OnFixedUpdate();
}

void TrajectoryAbstract::PlayFlightLineMarker(const std::string& name, int hash, float scale) {
    // An empty name turns the marker off, but the hash alone picks the effect that is played.
    if (name.empty() || !m_Rigidbody || !EffectManager::IsValid())
        return;
    const Vector3 velocity = m_Rigidbody->Velocity();
    // A body without velocity would give the ray no direction, so the facing stands in for it.
    const Vector3 direction = velocity.SqrMagnitude() > 0 ? velocity : GetTransform()->Forward();
    // The transform was moved just before, in Initialize; the sync lets the ray query work on
    // current positions.
    Physics::SyncTransforms();
    // The mask has only the ground layer's bit set. If the ray finds no ground within its length,
    // the bullet flies without a marker.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray(m_BeginPosition, direction), MARKER_RAY_LENGTH, {1 << LayerDefine::Ground, false});
    if (hit)
        m_TargetPointEffect =
            EffectManager::I()->Play(hash, hit->point + EFFECT_OFFSET, Quaternion::Identity(), Vector3::One() * scale);
}

// Clearing the lease makes a second call do nothing, so Release may run more than once.
void TrajectoryAbstract::StopMarker() {
    if (m_TargetPointEffect) {
        m_TargetPointEffect->Stop();
        m_TargetPointEffect->Release();
    }
    m_TargetPointEffect = nullptr;
}

// Linear.

void LinearTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>&) {
    const auto linear = definition.As<LinearBulletData>();
    m_PrevMoveRate = 0;
    // With a definition of another kind the bullet still flies straight at its constant speed,
    // without a marker.
    if (!linear) {
        m_IsMoveAnimation = false;
        return;
    }
    m_IsMoveAnimation = linear->m_IsMoveAnimation;
    m_MoveAnimationDistance = linear->m_MoveAnimationDistance;
    // The reciprocal turns age into curve time: a move time of 0.5 gives 2, so age 0.25 reads the
    // curve at 0.5. A move time of 0 gives 0, which avoids the division and keeps the curve at its
    // start.
    m_MoveAnimationTimeRcp = linear->m_MoveAnimationTime != 0 ? 1 / linear->m_MoveAnimationTime : 0;
    m_MoveAnimationCurve = linear->m_MoveAnimationCurve;
    PlayFlightLineMarker(linear->m_TargetPointEffectName, linear->TargetPointEffectHash,
                         linear->m_TargetPointEffectScale);
    // The curve moves the bullet by position, so the launch velocity has to go or it would be
    // added on top.
    if (m_IsMoveAnimation && m_Rigidbody)
        m_Rigidbody->SetVelocity({});
}

void LinearTrajectory::OnFixedUpdate() {
    const Handle<Transform> transform = GetTransform();
    if (!m_IsMoveAnimation) {
        m_Rigidbody->SetVelocity(transform->Forward() * m_Speed);
        return;
    }
    const float t = m_ElapsedTime * m_MoveAnimationTimeRcp;
    // Past the end of the curve the bullet stays where the last step put it.
    if (t > 1)
        return;
    const float rate = m_MoveAnimationCurve.Evaluate(t);
    // The curve gives the share of the distance covered so far, so each step adds only the
    // difference to the last one. With distance 10, a rise from 0.3 to 0.5 moves the bullet 2
    // units along its facing.
    transform->SetPosition(transform->Position() +
                           transform->Forward() * ((rate - m_PrevMoveRate) * m_MoveAnimationDistance));
    m_PrevMoveRate = rate;
}

void LinearTrajectory::Pause() {
    TrajectoryAbstract::Pause();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Pause();
}

void LinearTrajectory::Resume() {
    TrajectoryAbstract::Resume();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Resume();
}

void LinearTrajectory::Release() {
    TrajectoryAbstract::Release();
    StopMarker();
}

// Parabolic.

void ParabolicTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) {
    // An empty result is kept on purpose as the sign that there is no arc: OnFixedUpdate and
    // LandingPoint both test it.
    m_BulletData = definition.As<ParabolicBulletData>();
    m_ParabolicElapsedTime = 0;
    m_PrevElapsedTime = 0;
    m_IsGrounded = false;
    m_IsMarkerShown = false;
    if (!m_BulletData) {
        m_Velocity = {};
        return;
    }
    std::optional<Vector3> direction;
    // Prediction takes precedence over the plain target angle. Both can yield nothing, for example
    // at speed 0, where the flight time is not finite; the launch then falls back to the fixed
    // angle below.
    if (status && status->TargetObject) {
        if (m_BulletData->m_IsAutoTargetPrediction)
            direction = PredictedDirection();
        else if (m_BulletData->m_IsAutoTargetAngle) {
            const Vector3 point = GetTargetPosition();
            direction = AimedDirection(point, Vector3::Distance(point, m_BeginPosition) / m_Speed, true);
        }
    }
    m_Velocity = direction.value_or(LaunchAngleDirection()) * m_Speed;
    m_IsSpeedAnim = m_BulletData->m_IsSpeedAnim;
    // The arc places the body; its velocity stays the launch velocity, the direction of its hits.
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(true);
}

Vector3 ParabolicTrajectory::LaunchAngleDirection() const {
    const Handle<Transform> transform = GetTransform();
    // The minus sign tilts the facing upward about its right axis, the same sense AimedDirection
    // uses: an angle of 30 on a level facing launches 30 degrees above the horizon.
    return Quaternion::AngleAxis(-m_BulletData->m_ParabolicAngle, transform->Right()) * transform->Forward();
}

std::optional<Vector3> ParabolicTrajectory::AimedDirection(const Vector3& point, float flightTime,
                                                           bool keepHeading) const {
    const Vector3 d = point - m_BeginPosition;
    const float length = d.Magnitude();
    // The negated comparison also rejects a NaN length, which a plain test for zero would let
    // through.
    if (!(length > 0) || !std::isfinite(flightTime))
        return std::nullopt;
    // Works out how far gravity pulls the bullet during the flight time, places a point that far
    // below the target, and raises the aim by the angle between the two as seen from the launch
    // point. With gravity -10, scale 1, a level target 10 units away and a flight time of 1, the
    // drop is -5, the cosine is 200 / 223.6 and the aim rises by about 26.6 degrees.
    const float drop = flightTime * flightTime * (Physics::GRAVITY.y * 0.5f * m_BulletData->m_GravityScale);
    const Vector3 c = point + Vector3::Up() * drop;
    const float a = Vector3::Distance(point, c);
    const float b = Vector3::Distance(m_BeginPosition, c);
    if (!(b > 0))
        return std::nullopt;
    // The law of cosines; rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((length * length + b * b - a * a) / (2 * length * b), -1.0f, 1.0f);
    const float alpha = std::acos(cosine);
    const Handle<Transform> transform = GetTransform();
    Vector3 direction = Quaternion::AngleAxis(-alpha * RAD_TO_DEG, transform->Right()) * d.Normalized();
    // Keeps the elevation just found but turns it to the shot's own heading, so the target decides
    // the pitch and the shooter the direction. A vertical vector has no level heading, so the turn
    // is skipped then.
    if (keepHeading) {
        const Vector3 from = Horizontal(d);
        const Vector3 to = Horizontal(transform->Forward());
        if (from.SqrMagnitude() > 0 && to.SqrMagnitude() > 0)
            direction = Quaternion::FromToRotation(from, to) * direction;
    }
    return direction.Normalized();
}

std::optional<Vector3> ParabolicTrajectory::PredictedDirection() const {
    const Handle<Character> character = m_Target ? m_Target->GetCharacter() : nullptr;
    const float dt = Clock::DeltaTime();
    // The target's speed comes from a division by the frame time, so a halted clock gives no
    // prediction.
    if (!character || !character->Physics() || !(dt > 0))
        return std::nullopt;
    // Displacement over frame time gives the speed: 0.1 units in 0.02 seconds is 5 units per
    // second, and a flight of 0.5 seconds leads by 2.5 units. The level lead is laid along the
    // target's facing, whatever direction the displacement had.
    const Vector3 m = character->Physics()->DeltaPosition();
    const float horizontal = Vector3(m.x / dt, 0, m.z / dt).Magnitude();
    const float vertical = m.y / dt;
    const Vector3 p = GetTargetPosition();
    // The flight time is the straight distance to the target's current position over the speed; it
    // is not worked out again for the predicted point.
    const float t = Vector3::Distance(p, m_BeginPosition) / m_Speed;
    const Handle<Transform>& target = character->RootTransform();
    const Vector3 q = p + target->Forward() * (t * horizontal) + target->Up() * (vertical * t);
    return AimedDirection(q, t, false);
}

Vector3 ParabolicTrajectory::PositionAt(float time) const {
    // The position follows from the time alone, so steps add no drift and LandingPoint can sample
    // the future with the same formula.
    return m_BeginPosition + m_Velocity * time + Physics::GRAVITY * (0.5f * m_BulletData->m_GravityScale * time * time);
}

void ParabolicTrajectory::OnFixedUpdate() {
    if (!m_BulletData)
        return;
    if (!m_IsMarkerShown && m_ElapsedTime > m_BulletData->m_TargetPointEffectStartTime &&
        m_BulletData->TargetPointEffectHash != 0) {
        // The flag is set even if no effect can be played, so the sampling in LandingPoint runs at
        // most once per shot.
        m_IsMarkerShown = true;
        PlayLandingMarker();
    }
    if (!m_IsSpeedAnim)
        m_ParabolicElapsedTime = m_ElapsedTime;
    else {
        const float animTime = m_BulletData->m_SpeedAnimTime;
        const float at = animTime != 0 ? std::min(m_ElapsedTime / animTime, 1.0f) : 1.0f;
        // The curve scales how fast the arc's own time runs: at a value of 0.5, an age step of
        // 0.02 adds 0.01. It uses the age difference rather than the fixed step, so a second
        // physics step in the same frame adds nothing.
        m_ParabolicElapsedTime += (m_ElapsedTime - m_PrevElapsedTime) * m_BulletData->m_SpeedAnimCurve.Evaluate(at);
        m_PrevElapsedTime = m_ElapsedTime;
    }
    // Once grounded, the bullet keeps its place until the next Setup clears the flag.
    if (m_BulletData->m_IsStopOnGrounded && m_IsGrounded)
        return;
    Vector3 point = PositionAt(m_ParabolicElapsedTime);
    if (m_BulletData->m_IsStopOnGrounded) {
        const float ground = InGameManager::GetGroundHeight(point);
        const float radius = m_BulletData->m_GroundCollisionDetectSetting.m_Radius;
        // The bullet rests with its radius on the ground: with ground at 2 and radius 0.5, a point
        // at 2.3 is too low and is lifted to 2.5.
        if (point.y - ground < radius) {
            m_Rigidbody->SetVelocity({});
            m_IsGrounded = true;
            point.y = ground + radius;
        }
    }
    GetTransform()->SetPosition(point);
}

std::pair<Vector3, Vector3> ParabolicTrajectory::LandingPoint() const {
    if (!m_BulletData)
        return {m_BeginPosition, Vector3::Up()};
    const float lifeTime = m_BulletData->m_LifeTime;
    Vector3 previous = m_BeginPosition;
    for (int step = 1;; ++step) {
        // Samples are 0.1 seconds apart and the last is cut to the life time, which also ends the
        // loop: a life of 0.25 is sampled at 0.1, 0.2 and 0.25.
        const float t = TARGET_POINT_SLICE_TIME * static_cast<float>(step);
        const Vector3 sample = PositionAt(std::min(t, lifeTime));
        const float ground = InGameManager::GetGroundHeight(sample);
        if (sample.y <= ground - 1) {
            const float rise = sample.y - previous.y;
            // Goes back along the last slice to the ground height. From 0.5 to -1.5 over ground 0
            // the fraction is 0.25. If the previous sample was already slightly under, say -0.5,
            // the fraction is -0.5, so the interpolation must stay unclamped to reach back up to
            // 0.
            const float fraction = rise != 0 ? (ground - previous.y) / rise : 0;
            const Vector3 landing = Vector3::LerpUnclamped(previous, sample, fraction);
            return {landing, InGameManager::GetGroundNormal(landing)};
        }
        if (t >= lifeTime)
            return {sample, Vector3::Up()};
        previous = sample;
    }
}

void ParabolicTrajectory::PlayLandingMarker() {
    if (!EffectManager::IsValid())
        return;
    const auto [point, normal] = LandingPoint();
    const float cosine = std::clamp(Vector3::Dot(normal, Vector3::Up()), -1.0f, 1.0f);
    // On level ground the cross product is zero and gives no axis to turn about, so the marker
    // keeps its identity rotation; on a 30 degree slope it tilts by 30 degrees.
    const Vector3 axis = Vector3::Cross(Vector3::Up(), normal);
    const Quaternion rotation =
        axis.SqrMagnitude() > 0 ? Quaternion::AngleAxis(std::acos(cosine) * RAD_TO_DEG, axis) : Quaternion::Identity();
    m_TargetPointEffect =
        EffectManager::I()->Play(m_BulletData->TargetPointEffectHash, point, rotation, GetTransform()->LossyScale());
}

void ParabolicTrajectory::Pause() {
    TrajectoryAbstract::Pause();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Pause();
}

void ParabolicTrajectory::Resume() {
    TrajectoryAbstract::Resume();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Resume();
}

void ParabolicTrajectory::Release() {
    TrajectoryAbstract::Release();
    StopMarker();
}

// Curve.

void CurveTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>&) {
    // Cleared first, so that a definition of another kind leaves the steering off and the bullet
    // keeps its launch velocity.
    m_IsSetUp = false;
    const auto curve = definition.As<CurveBulletData>();
    if (!curve)
        return;
    m_Curve.loopType = Interpolator::LOOP::REPETE;
    m_Curve.Set(curve->m_LoopTime, 0, curve->m_CurveAngle, curve->m_CurveAnim);
    m_Curve.Play();
    m_CurveTime.loopType = Interpolator::LOOP::NONE;
    m_CurveTime.Set(curve->m_LifeTime, 1, 0, curve->m_TimeAnim);
    m_CurveTime.Play();
    m_CurveAxis = curve->m_CurveAxis;
    m_BaseRotation = Quaternion::Identity();
    m_IsSetUp = true;
}

void CurveTrajectory::OnFixedUpdate() {
    if (!m_IsSetUp)
        return;
    const Handle<Transform> transform = GetTransform();
    if (m_BaseRotation == Quaternion::Identity())
        m_BaseRotation = transform->Rotation();
    const float step = Clock::FixedDeltaTime();
    // The slowing factor is advanced first because it scales the time fed to the swing: at 0.5, a
    // fixed step of 0.02 moves the swing on by 0.01.
    m_CurveTime.Update(step);
    const float slowing = m_CurveTime.Get();
    m_Curve.Update(step * slowing);
    // The swing is multiplied on the right of the base rotation, so the axis is read in the
    // bullet's own space and not in the world's.
    transform->SetRotation(m_BaseRotation * Quaternion::AngleAxis(m_Curve.Get(), m_CurveAxis));
    m_Rigidbody->SetVelocity(transform->Forward() * m_Speed);
}

// Homing.

void HomingTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>&) {
    const auto homing = definition.As<HomingBulletData>();
    // Without homing data the limit is 0, so the bullet never turns toward its target.
    m_LimitAngle = homing ? homing->m_HomingLimitAngle : 0;
    m_LimitChangeStartTime = homing ? homing->m_HomingLimitChangeStartTime : 0;
    m_LimitChangeAngle = homing ? homing->m_HomingLimitChangeAngle : 0;
    m_HeightLock = homing && homing->m_HomingHeightLock;
}

void HomingTrajectory::OnFixedUpdate() {
    // Steering stops but the velocity is left alone, so a bullet that loses its target flies on in
    // its last direction.
    if (!m_Target || !m_Target->CanTarget())
        return;
    float rate = m_LimitAngle;
    // The turn rate falls linearly from the start time and stops at 0: with limit 90, start 1 and
    // change 30, it is 45 at age 2.5 and 0 from age 4.
    if (m_ElapsedTime > m_LimitChangeStartTime)
        rate = std::max(rate - (m_ElapsedTime - m_LimitChangeStartTime) * m_LimitChangeAngle, 0.0f);
    const Handle<Transform> transform = GetTransform();
    Vector3 direction = GetTargetPosition() - transform->Position();
    if (m_HeightLock)
        direction.y = 0;
    if (!(direction.SqrMagnitude() > 0))
        return;
    const float angle = Vector3::Angle(transform->Forward(), direction);
    // Already facing the target; leaving here also avoids the division by zero below.
    if (angle == 0)
        return;
    // Turns the rate into a share of the remaining angle: 90 degrees per second over 0.02 seconds
    // is 1.8 degrees, or 0.1 of an angle of 18. The cap at 1 prevents turning past the target.
    const float t = std::min(rate * Clock::FixedDeltaTime() / std::abs(angle), 1.0f);
    transform->SetRotation(Quaternion::Lerp(transform->Rotation(), Quaternion::LookRotation(direction), t));
    Vector3 velocity = transform->Forward() * m_Speed;
    if (m_HeightLock)
        velocity.y = 0;
    m_Rigidbody->SetVelocity(velocity);
}

void HomingTrajectory::Pause() {
    // The velocity must be read before the base puts the body to sleep. Restoring it in Resume
    // matters because the steering step can return without setting one, as when the target is
    // gone.
    if (m_Rigidbody)
        m_PauseVelocity = m_Rigidbody->Velocity();
    TrajectoryAbstract::Pause();
}

void HomingTrajectory::Resume() {
    TrajectoryAbstract::Resume();
    if (m_Rigidbody)
        m_Rigidbody->SetVelocity(m_PauseVelocity);
}

// Fall.

void FallTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>&) {
    const auto fall = definition.As<FallBulletData>();
    // Without fall data, the defaults let gravity act at its normal rate as soon as the bullet has
    // aged at all.
    m_BeginFallTime = fall ? fall->m_BeginFallTIme : 0;
    m_GravityRate = fall ? fall->m_GravityRate : 1;
    if (m_Rigidbody)
        m_Rigidbody->SetContinuous(true);
    if (fall)
        PlayFlightLineMarker(fall->m_TargetPointEffectName, fall->TargetPointEffectHash,
                             fall->m_TargetPointEffectScale);
}

void FallTrajectory::OnFixedUpdate() {
    const Handle<Transform> transform = GetTransform();
    const bool isFalling = m_BeginFallTime < m_ElapsedTime;
    // The velocity still holds the pull of the last step: facing along it bends the flight down step by step, at an
    // unchanged speed.
    const Vector3 velocity = m_Rigidbody->Velocity();
    if (isFalling && velocity.SqrMagnitude() > 0)
        transform->SetRotation(Quaternion::LookRotation(velocity));
    // The speed is reset before the pull is added, and the next step reads the sum. At speed 20 on
    // a level course, a pull adding 0.2 downward lowers the next facing by about 0.6 degrees, and
    // the speed returns to 20.
    m_Rigidbody->SetVelocity(transform->Forward() * m_Speed);
    if (isFalling)
        m_Rigidbody->AddForce(Physics::GRAVITY * m_GravityRate);
}

void FallTrajectory::Pause() {
    TrajectoryAbstract::Pause();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Pause();
}

void FallTrajectory::Resume() {
    TrajectoryAbstract::Resume();
    if (m_TargetPointEffect)
        m_TargetPointEffect->Resume();
}

void FallTrajectory::Release() {
    TrajectoryAbstract::Release();
    StopMarker();
}

// Node-attached.

void NodeAttachBulletTrajectory::Setup(const Ptr<BulletData>& definition, const Ptr<BulletStatus>& status) {
    m_Node = nullptr;
    m_Character = status ? status->Character : nullptr;
    m_StopRotateTime = 0;
    m_ShotTargetDirection = {};
    // With both handles empty, AfterFrameStep does nothing.
    if (!m_Character)
        return;
    if (m_Rigidbody) {
        // AfterFrameStep writes the position itself, so physics must not move the body as well.
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetVelocity({});
        m_Rigidbody->SetConstraints(BodyConstraints::FREEZE_POSITION_X | BodyConstraints::FREEZE_POSITION_Y |
                                    BodyConstraints::FREEZE_POSITION_Z);
    }
    const auto attach = definition.As<NodeAttachBulletData>();
    m_Offset = attach ? attach->m_NodeOffset : Vector3{};
    m_Rotation = attach ? attach->m_NodeRotation : Quaternion::Identity();
    m_FixedTimeBulletShotStopTime = attach ? attach->m_FixedTimeBulletShotStopTime : 0;
    // A transform given with the shot wins over the definition's node name. If neither leads to a
    // node, m_Node stays empty and the first AfterFrameStep releases the trajectory.
    if (status->AttachTransform)
        m_Node = status->AttachTransform;
    else if (m_Character->Transforms())
        m_Node = m_Character->Transforms()->Find(attach ? attach->NodeName()
                                                        : std::string(NodeAttachBulletData::DEFAULT_NODE_NAME));
}

void NodeAttachBulletTrajectory::AfterFrameStep() {
    // Both empty means never attached or already released; the next test handles an attachment
    // that has just been lost, or a dead shooter.
    if (!m_Character && !m_Node)
        return;
    if (!m_Node || !m_Character || m_Character->IsDead()) {
        Release();
        return;
    }
    const Handle<Transform> transform = GetTransform();
    const Quaternion shooterRotation = m_Character->GetTransform()->Rotation();
    // The offset turns with the shooter and not with the node, so an animated spin of the node
    // does not swing the bullet around.
    transform->SetPosition(m_Node->Position() + shooterRotation * m_Offset);
    if (m_StopRotateTime > 0)
        m_StopRotateTime -= Clock::DeltaTime();
    const Vector3 heading = Horizontal(m_ShotTargetDirection);
    if (m_StopRotateTime > 0 && heading.SqrMagnitude() > 0)
        // The facing keeps level: only the heading of the last shot counts.
        transform->SetRotation(Quaternion::LookRotation(heading) * m_Rotation);
    else {
        // Also ends a hold early when the last shot had no level heading.
        m_StopRotateTime = 0;
        transform->SetRotation(shooterRotation * m_Rotation);
    }
}

void NodeAttachBulletTrajectory::OnShotFixedTimeBullet(const Vector3& direction) {
    m_ShotTargetDirection = direction;
    // Each repeated shot starts the hold anew rather than adding to it; with a stop time of 0 the
    // direction is stored but not used.
    if (m_FixedTimeBulletShotStopTime > 0)
        m_StopRotateTime = m_FixedTimeBulletShotStopTime;
}

void NodeAttachBulletTrajectory::Release() {
    // Both handles are cleared so that later frames leave at the first test in AfterFrameStep.
    m_Node = nullptr;
    m_Character = nullptr;
    TrajectoryAbstract::Release();
}

VELK_REGISTER(TrajectoryAbstract) {}
VELK_REGISTER(LinearTrajectory) {}
VELK_REGISTER(ParabolicTrajectory) {}
VELK_REGISTER(CurveTrajectory) {}
VELK_REGISTER(HomingTrajectory) {}
VELK_REGISTER(FallTrajectory) {}
VELK_REGISTER(NodeAttachBulletTrajectory) {}

} // namespace Velk
