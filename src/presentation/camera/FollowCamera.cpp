/*
 * A step moves an orbiting camera towards a goal pose built round the followed character.
 * OnExecute reads a Situation once, works out how fast yaw and pitch may turn, chooses where the
 * goal yaw points, tilts and clamps the goal pitch, then has UpdateProperty ease the current
 * record to the goal, shorten the distance at colliders and write the camera's property. The goal
 * lives in the shared parameter, the current record in this object. Order matters: the yaw rate is
 * measured against the goal before ChooseYaw moves it, and request flags are cleared last. Several
 * derived values are kept until their inputs change.
 */
#include "presentation/camera/FollowCamera.h"

#include <concepts>
#include <cstring>

#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/camera/FollowCameraTarget.h"

namespace Velk {

namespace {

// A layer number, compared with the layer of a hit object, whereas GROUND_MASK is a bit mask that
// selects layer 10 alone.
constexpr int OBSTACLE_LAYER = 24;
constexpr int GROUND_MASK = 1 << 10;
constexpr float BLOCKING_RADIUS = 0.3f;
constexpr float STICK_DEGREES_PER_STEP = 5;
// Compared with a squared length, so the stick counts as moved from a length of about 0.0032.
constexpr float STICK_DEAD_SQR = 0.00001f;
constexpr float RATE_THRESHOLD = 0.01f;
constexpr float PAD_LOCK_ON_PITCH_RATE = 0.25f;
constexpr float LOOK_AT_EASE = 0.1f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// The factor brings degrees into the curve's time range: 90 degrees reads it at about 0.5 and 180
// at about 1.
float CurveAt(const Curve& curve, float angle) {
    return curve.Evaluate(FollowCamera::ANGLE_TO_CURVE_TIME * angle);
}

/// Equal to the last bit, signed zeros included: a result kept from these inputs is the one they would give again.
/// The values are compared as whole words rather than float by float.
template <class T>
    requires std::same_as<T, float> || std::same_as<T, Vector3> || std::same_as<T, Quaternion>
bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) == sizeof(float) * (sizeof(T) / sizeof(float)), "no padding between the floats");
    // A NaN matches itself here, so it does not force the value to be made anew on each step.
    // Zeros of opposite sign differ, which costs no more than one needless recalculation.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// A ray along a direction that is of unit length already.
Ray UnitRay(Vector3 origin, Vector3 direction) {
    Ray ray;
    ray.origin = origin;
    ray.direction = direction;
    return ray;
}

/// The spherical interpolation by a rate clamped to 0..1, which stays put at 0 and arrives at 1.
Quaternion Ease(Quaternion from, Quaternion to, float rate) {
    // The exact returns at both ends matter to SettledTurn: a turn that has arrived keeps its
    // bits, so the kept result still matches.
    const float t = Math::Clamp01(rate);
    if (t == 0 || from == to)
        return from;
    return t == 1 ? to : Quaternion::Slerp(from, to, t);
}

} // namespace

/// What a step reads once: the target's state and where it and the camera stand, which nothing moves within a step.
struct FollowCamera::Situation {
    FollowTargetState target;
    // Borrowed for the length of one step. TargetForward dereferences it, which the character test
    // at the top of OnExecute makes possible.
    const Character* targetCharacter = nullptr;
    Vector3 targetPosition;
    /// `TargetTopPosition` and `TargetFocusPosition` of the parameter.
    Vector3 top;
    Vector3 focus;
    // Stands when the parameter has no camera to read a rotation from.
    Vector3 cameraForward = Vector3::Forward();
    bool attacking = false;
    bool stepping = false;
    bool moveMode = false;
    bool idle = false;
    bool pad = false;
    bool lockOn = false;

    /// Read on the first use: an idle target's camera needs none.
    Vector3 TargetForward() const {
        if (!targetForward)
            targetForward = FollowTargetForward(*targetCharacter);
        return *targetForward;
    }

private:
    mutable std::optional<Vector3> targetForward;
};

// Starts the current record on the goal itself, so that the first step does not sweep in from an
// older pose. The fades hold their defaults until the first UpdateFade.
void FollowCamera::Enter() {
    const CameraTransform& goal = m_Parameter->cameraTransform;
    m_CurrentTransform.SetPose(goal);
    m_CurrentTargetPosition = m_Parameter->TargetTopPosition();
    if (const auto& common = m_Parameter->FollowCommonSetting) {
        m_CharacterFadeParam = common->DefaultCharacterFadeParam;
        m_ObstacleFadeParam = common->DefaultObstacleFadeParam;
    }
}

// Needs a target character, since the handle is dereferenced at once; OnExecute tests for it
// first.
FollowCamera::Situation FollowCamera::ReadSituation() {
    const CameraParameter& p = *m_Parameter;
    Situation s;
    s.targetCharacter = p.cameraTransform.targetCharacter.Get();
    s.target = ReadFollowTarget(*s.targetCharacter);
    // Attacking and stepping are masked by the forced move mode, and stepping follows the step
    // module rather than the state. A character in the state Step with its module off thus has
    // `stepping` false but `moveMode` true. `idle` is the exact opposite of `moveMode`.
    const bool moved = s.target.moving || s.target.attacking || s.target.stepping;
    s.attacking = s.target.attacking && !p.isForceMoveMode;
    s.stepping = s.target.stepModuleActive && !p.isForceMoveMode;
    s.moveMode = moved || p.isForceMoveMode;
    s.idle = !moved && !p.isForceMoveMode;
    s.pad = p.isGamePadControl;
    // A lock-on character takes precedence over the bare target: if it may not be looked at, there
    // is no lock-on even when `lockOnTarget` is set.
    s.lockOn = p.lockOnCharacter ? CanLookAt(*p.lockOnCharacter) : static_cast<bool>(p.lockOnTarget);
    const FollowCameraParameterSetting* setting = p.FollowSetting().Get();
    const Vector3 topOffset = setting ? setting->DefaultPlayerTopOffset : Vector3::Zero();
    if (const Transform* target = p.cameraTransform.target.Get()) {
        s.targetPosition = target->Position();
        s.top = s.targetPosition + topOffset;
    } else {
        s.top = topOffset;
    }
    s.focus = s.top + (setting ? setting->DefaultFocusOffsetFromTop : Vector3::Zero());
    if (const Camera* camera = p.camera.Get())
        s.cameraForward = CameraForward(camera->GetTransform()->Rotation());
    return s;
}

Vector3 FollowCamera::CameraForward(Quaternion rotation) {
    CameraView& kept = m_CameraView;
    // The `known` flag is needed because a first rotation could equal the record's initial value,
    // whose forward has not been worked out yet.
    if (!kept.known || !SameBits(kept.rotation, rotation)) {
        kept.known = true;
        kept.rotation = rotation;
        // As the transform's `Forward` turns it.
        kept.forward = rotation * Vector3::Forward();
    }
    return kept.forward;
}

// Does nothing without a target character and both settings, and then leaves the request flags
// pending for a later step.
void FollowCamera::OnExecute() {
    CameraParameter& p = *m_Parameter;
    CameraTransform& goal = p.cameraTransform;
    if (!goal.targetCharacter || !p.FollowSetting() || !p.FollowCommonSetting)
        return;
    const FollowCameraParameterSetting& setting = *p.FollowSetting();
    const FollowCameraCommonParameterSetting& common = *p.FollowCommonSetting;
    const float dt = Clock::DeltaTime();
    const Situation situation = ReadSituation();

    // The look-at smooth time itself drifts to its goal by a tenth of the gap per step: from 0.05
    // towards 0.25 it goes to 0.07, then 0.088.
    const float lookAtGoal =
        p.isForceChangeSmoothTimeLookAt ? p.forceChangeSmoothTimeLookAtValue : setting.SmoothTimeLookAt;
    // A difference of exactly zero is always approximately none; only a step that eases needs the full test.
    if (lookAtGoal - m_CurrentSmoothTimeLookAt != 0 && !Math::Approximately(m_CurrentSmoothTimeLookAt, lookAtGoal))
        m_CurrentSmoothTimeLookAt += (lookAtGoal - m_CurrentSmoothTimeLookAt) * LOOK_AT_EASE;

    // Distance and field of view are taken anew from the setting on each step, so a value written
    // to the goal from elsewhere does not last.
    goal.distance = setting.DefaultDistance;
    goal.fov = setting.DefaultFOV > 0 ? setting.DefaultFOV : common.DefaultFOV;
    // Without a pad the pitch starts again from the setting, or the inclination multiplied in
    // below would pile up step after step. With a pad the goal keeps the pitch that the stick has
    // built up.
    if (!situation.pad)
        goal.verticalRot = SettingPitch(setting);

    // Passed on by reference: YawRate sets it to 1 for a pad's free view, and ChooseYaw sets its
    // own rate for a pad's lock-on.
    float pitchRate = SmoothFactor(dt, setting.SmoothTimeV);
    float yawRate = YawRate(situation, setting, dt, pitchRate);
    ChooseYaw(situation, setting, yawRate, pitchRate);
    m_IsLookingAt = p.IsLookRequest();

    if (!situation.pad || situation.lockOn)
        goal.verticalRot = goal.verticalRot * CalcInclination(situation);
    // Clamped after the inclination, so that neither the ground nor the stick can carry the goal
    // pitch past the limits.
    goal.verticalRot = ClampPitch(goal.verticalRot);

    // Smooths the rates themselves, so that a change of case does not jerk the camera. With an
    // ease of 0.25, a rate going from 0 to 0.4 becomes 0.1, then 0.175. From 1 upwards the new
    // rates apply at once.
    const float ease = common.SmoothTimeHSmooting;
    if (ease < 1) {
        yawRate = m_CurrentSmoothTimeH + ease * (yawRate - m_CurrentSmoothTimeH);
        pitchRate = m_CurrentSmoothTimeV + ease * (pitchRate - m_CurrentSmoothTimeV);
    }
    m_CurrentSmoothTimeH = yawRate;
    m_CurrentSmoothTimeV = pitchRate;

    UpdateProperty(situation, setting, common, dt, pitchRate, yawRate);

    // The requests last for one step. `isMoveImmediately` has to survive until UpdateProperty has
    // read it, so the clearing comes after that call.
    p.isLookForwardRequest = false;
    p.isLookDirectionRequest = false;
    p.isLookImmediately = false;
    p.isMoveImmediately = false;
}

// Gives the share of the remaining yaw to cover in this step. The first case that applies wins:
// free view, forced rate, lock-on, look request, then what the character is doing.
float FollowCamera::YawRate(const Situation& situation, const FollowCameraParameterSetting& setting, float dt,
                            float& pitchRate) {
    CameraParameter& p = *m_Parameter;
    if (p.isFreeViewRequest) {
        if (situation.pad)
            pitchRate = 1;
        return 1;
    }
    // Comes before the curve reads below, which would otherwise use the curves of an earlier
    // setting or range type.
    UpdateRotRangeCurve(setting, situation.target.longRange);
    if (p.isForceChangeSmoothRateH)
        return p.forceChangeSmoothRateH;
    const float rate = SmoothFactor(dt, setting.SmoothTimeH);
    const CameraTransform& goal = p.cameraTransform;
    if (situation.lockOn) {
        // The goal yaw is still the one left by the step before, as ChooseYaw runs later; the
        // angle is what the camera has yet to turn.
        const float angle = Quaternion::Angle(goal.horizontalRot, m_CurrentTransform.horizontalRot);
        return rate * CurveAt(situation.pad ? p.AttackRotRangeCurveForGamePad : p.AttackRotRangeCurve, angle);
    }
    // A look request turns at the plain rate, with no curve to slow it by angle.
    if (m_LookRequestMoveTimeLeft > 0)
        return rate;
    const bool attacking = situation.attacking || situation.stepping;
    // Zero holds the yaw still. An attacker whose targeted enemy is in view gets 0, and so does an
    // idle character; a walking one goes on to the move curve.
    if (attacking ? situation.target.targetEnemyOnScreen : situation.idle)
        return 0;
    // The angle from straight behind the character is measured only when a curve is to read it.
    const float behindAngle =
        Quaternion::Angle(m_CurrentTransform.horizontalRot, Quaternion::LookRotation(-situation.TargetForward()));
    // With a rate of 0.1 and a curve value of 0.5 at the measured angle, 0.05 of the remaining yaw
    // is covered.
    return rate * CurveAt(attacking ? p.AttackRotRangeCurve : p.MoveRotRangeCurve, behindAngle);
}

// Sets the goal yaw from the first source that applies: a look request or its remaining time, then
// the pad, then the cases without a pad. Where none applies, the goal yaw stays as it was.
// `yawRate` arrives before smoothing, while `m_CurrentSmoothTimeH` is still the last step's
// smoothed rate.
void FollowCamera::ChooseYaw(const Situation& situation, const FollowCameraParameterSetting& setting, float yawRate,
                             float& pitchRate) {
    CameraParameter& p = *m_Parameter;
    CameraTransform& goal = p.cameraTransform;
    const bool stick = p.freeViewDirection.SqrMagnitude() > STICK_DEAD_SQR;
    if (p.IsLookRequest() || m_LookRequestMoveTimeLeft > 0) {
        // Called before the countdown because a new request refills the time. At steps of 0.02
        // seconds, the 0.5 seconds hold the requested yaw for about 25 steps.
        LookAtRequestDirection(setting);
        m_LookRequestMoveTimeLeft -= Clock::DeltaTime();
    } else if (situation.pad) {
        if (situation.lockOn) {
            // Starts the pitch afresh from the setting, as the inclination is multiplied into it
            // later in a pad's lock-on.
            goal.verticalRot = SettingPitch(setting);
            LockOn(situation.focus);
            m_PrevIsTargetMoved = true;
            pitchRate = PAD_LOCK_ON_PITCH_RATE;
        } else if (p.isFreeViewRequest && stick) {
            // The stick turns from where the camera is now, which drops any rest of an earlier
            // turn still being eased.
            goal.horizontalRot = m_CurrentTransform.horizontalRot;
            goal.verticalRot = m_CurrentTransform.verticalRot;
            ReflectFreeCameraInput(true);
        }
    } else if (!p.isFreeViewRequest) {
        if (situation.lockOn) {
            LockOn(situation.focus);
            m_PrevIsTargetMoved = true;
        } else if ((situation.attacking || situation.stepping) && yawRate > RATE_THRESHOLD) {
            // A goal yaw points from the character to the camera, hence the minus sign: the camera
            // goes straight behind. Flat keeps height out of the yaw.
            goal.horizontalRot = Quaternion::LookRotation(Flat(-situation.TargetForward()));
            m_PrevIsTargetMoved = true;
        } else if (!situation.stepping && yawRate > RATE_THRESHOLD && situation.moveMode) {
            // Blends the character's facing with the camera's view. With a back speed of 1, a
            // character facing +x and a camera looking along +z give the direction (-1, 0, -1); a
            // larger speed pulls the camera further behind the character.
            goal.horizontalRot = Quaternion::LookRotation(
                Flat(-(situation.TargetForward() * setting.PositioningBackSpeed + situation.cameraForward)));
            m_PrevIsTargetMoved = true;
        } else if (m_PrevIsTargetMoved && m_CurrentSmoothTimeH < std::numeric_limits<float>::denorm_min()) {
            // Once the smoothed rate has sunk to zero, the goal is brought to the current yaw.
            // Otherwise the next non-zero rate could resume a turn towards an outdated goal.
            goal.horizontalRot = m_CurrentTransform.horizontalRot;
            m_PrevIsTargetMoved = false;
        }
    } else if (stick) {
        goal.horizontalRot = m_CurrentTransform.horizontalRot;
        ReflectFreeCameraInput(false);
    }
}

Quaternion FollowCamera::SettingPitch(const FollowCameraParameterSetting& setting) {
    Pitch& kept = m_Pitch;
    if (!kept.known || !SameBits(kept.raw, setting.DefaultVerticalRot)) {
        kept.known = true;
        kept.raw = setting.DefaultVerticalRot;
        kept.normalised = setting.VerticalRot();
    }
    return kept.normalised;
}

void FollowCamera::UpdateRotRangeCurve(const FollowCameraParameterSetting& setting, bool longRange) {
    CameraParameter& p = *m_Parameter;
    const bool overridden = setting.IsOverrideRangeCurve;
    // The object that the curves come from also serves as the identity to compare with the last
    // copy.
    const Object* owner =
        overridden ? static_cast<const Object*>(p.FollowSetting().Get()) : p.FollowCommonSetting.Get();
    if (!owner)
        return;
    // Only this behaviour writes the parameter's curves after it is made, so curves taken from the same setting need
    // no copy again; the sources are held, so that no other setting can take their place unseen.
    const RotRangeSources& last = m_RotRangeSources;
    if (last.parameter.Get() == &p && last.setting.Get() == owner && last.overridden == overridden &&
        last.longRange == longRange)
        return;
    // Stored after the copies below, so the record does not claim curves that have yet to be
    // taken.
    RotRangeSources sources{m_Parameter,
                            overridden ? Ptr<Object>(p.FollowSetting()) : Ptr<Object>(p.FollowCommonSetting),
                            overridden, longRange};
    if (overridden) {
        p.MoveRotRangeCurve = setting.MoveRotRangeCurve;
        // A change of range type alone brings a new copy, as it picks another attack curve; the
        // move curve has a single form.
        p.AttackRotRangeCurve = longRange ? setting.LongAttackRotRangeCurve : setting.ShortAttackRotRangeCurve;
    } else {
        const FollowCameraCommonParameterSetting& common = *p.FollowCommonSetting;
        p.MoveRotRangeCurve = common.MoveRotRangeCurve;
        p.AttackRotRangeCurve = longRange ? common.LongAttackRotRangeCurve : common.ShortAttackRotRangeCurve;
    }
    m_RotRangeSources = std::move(sources);
}

// Runs for a new request and again on each step of its remaining time. Only a request chooses a
// direction; the later steps reuse the stored one, so the yaw holds even if the character turns
// meanwhile.
void FollowCamera::LookAtRequestDirection(const FollowCameraParameterSetting& setting) {
    CameraParameter& p = *m_Parameter;
    CameraTransform& goal = p.cameraTransform;
    if (p.IsLookRequest())
        m_LookRequestMoveTimeLeft = LOOK_REQUEST_MOVE_TIME;
    const Vector3 targetPosition = goal.target ? goal.target->Position() : Vector3::Zero();
    if (p.isLookForwardRequest) {
        // Puts the camera on the far side of the character from the lock-on target: with the
        // character at the origin and the target at (0, 0, 5), the direction is (0, 0, -1).
        if (p.lockOnTarget)
            m_DirectionCameraFromTarget = (targetPosition - p.lockOnTarget->Position()).Normalized();
        else
            m_DirectionCameraFromTarget = goal.target ? -goal.target->Forward() : Vector3::Back();
    } else if (p.isLookDirectionRequest) {
        m_DirectionCameraFromTarget = -p.lookForwardRequestDirection;
    }
    m_DirectionCameraFromTarget.y = 0;
    goal.horizontalRot = Quaternion::LookRotation(m_DirectionCameraFromTarget);
    if (p.isLookForwardRequest)
        goal.verticalRot = SettingPitch(setting);
    p.isLookForwardRequest = false;
    p.isLookDirectionRequest = false;
    // Moving the current yaw to the goal leaves UpdateProperty nothing to ease, while pitch and
    // distance still go at their own rates.
    if (p.isLookImmediately) {
        m_CurrentTransform.horizontalRot = goal.horizontalRot;
        p.isLookImmediately = false;
    }
}

// The situation's lock-on can rest on the lock-on character alone; without a target transform the
// goal yaw is left alone.
void FollowCamera::LockOn(Vector3 focus) {
    CameraParameter& p = *m_Parameter;
    if (!p.lockOnTarget)
        return;
    p.cameraTransform.horizontalRot = Quaternion::LookRotation(Flat(focus - p.lockOnTarget->Position()));
}

void FollowCamera::ReflectFreeCameraInput(bool pad) {
    CameraParameter& p = *m_Parameter;
    CameraTransform& goal = p.cameraTransform;
    // The angle depends on the input, not on the step's length: an input of 0.5 turns 2.5 degrees.
    goal.horizontalRot =
        goal.horizontalRot * Quaternion::AngleAxis(STICK_DEGREES_PER_STEP * p.freeViewDirection.x, Vector3::Up());
    if (pad)
        goal.verticalRot =
            goal.verticalRot * Quaternion::AngleAxis(STICK_DEGREES_PER_STEP * p.freeViewDirection.y, Vector3::Right());
}

// Gives the pitch to add for ground that rises or falls ahead of the character. A ray is dropped
// ahead of the focus, and the height it finds, scaled by a rate for up or down, becomes an angle.
Quaternion FollowCamera::CalcInclination(const Situation& situation) {
    const FollowCameraCommonParameterSetting& common = *m_Parameter->FollowCommonSetting;
    Inclination& kept = m_Inclination;
    if (!kept.hasAhead || !SameBits(kept.cameraForward, situation.cameraForward)) {
        kept.hasAhead = true;
        kept.cameraForward = situation.cameraForward;
        kept.ahead = Flat(situation.cameraForward).Normalized();
    }
    const Vector3 ahead = kept.ahead;
    const float d = common.InclinationTargetDist;
    const float k = INCLINATION_HEIGHT_TAN;
    const Vector3 focus = situation.focus;
    const float targetHeight = situation.targetPosition.y;
    // With a distance of 2, the ray starts about 2.1 above the focus and ends about 2.1 below the
    // target's height, so it finds slopes both ways.
    const Vector3 origin = focus + ahead * d + Vector3{0, 1.5f * k * d, 0};
    const float length = (focus.y - targetHeight) + 3 * k * d;
    const auto hit = Physics::Raycast(UnitRay(origin, Vector3::Down()), length, {.layerMask = GROUND_MASK});
    if (!hit)
        return Quaternion::Identity();
    const float rise = hit->point.y - targetHeight;
    const float rate = rise > 0 ? common.InclinationApplyLookUpRate : common.InclinationApplyLookDownRate;
    const float height = rate * rise;
    if (!kept.hasTurn || !SameBits(kept.height, height) || !SameBits(kept.distance, d)) {
        kept.hasTurn = true;
        kept.height = height;
        kept.distance = d;
        // Turns the slope's direction down to the level: a height of 0.5 over a distance of 2
        // gives about 14 degrees. A positive pitch lowers the camera, so that it looks up the
        // rising ground.
        kept.turn = Quaternion::FromToRotation({0, height, d}, {0, 0, d});
    }
    return kept.turn;
}

// `w` is the cosine of half the angle, and the sign of `x` tells the way of the turn. At 30
// degrees `w` is 0.966, below 0.985, so 20 is returned; at -30 the same `w` is above 0.940 and the
// pitch stays.
Quaternion FollowCamera::ClampPitch(Quaternion pitch) {
    if (pitch.x > 0 && pitch.w < MAX_VERTICAL_ANGLE_COS)
        return Quaternion::AngleAxis(MAX_VERTICAL_ANGLE, Vector3::Right());
    if (pitch.x < 0 && pitch.w < MIN_VERTICAL_ANGLE_COS)
        return Quaternion::AngleAxis(MIN_VERTICAL_ANGLE, Vector3::Right());
    return pitch;
}

std::pair<float, Handle<Collider>> FollowCamera::GetBlockingObjectDistance(Vector3 top, const CameraTransform& record,
                                                                           float distance) {
    const auto hit = BlockingHitAlong(top, (record.Rotation() * Vector3::Forward()).Normalized(), distance);
    // Without a hit the full distance comes back, so a null collider is what tells a free path
    // from a blocked one.
    if (!hit)
        return {distance, nullptr};
    return {hit->distance, hit->collider};
}

std::optional<RaycastHit> FollowCamera::BlockingHitAlong(Vector3 top, Vector3 direction, float distance) {
    // Triggers are left out, so volumes that merely detect entry do not push the camera in. The
    // direction must be of unit length.
    return Physics::SphereCast(UnitRay(top, direction), BLOCKING_RADIUS, distance,
                               {.layerMask = BLOCKING_LAYER_MASK, .hitTriggers = false});
}

void FollowCamera::UpdateProperty(const Situation& situation, const FollowCameraParameterSetting& setting,
                                  const FollowCameraCommonParameterSetting& common, float dt, float pitchRate,
                                  float yawRate) {
    const CameraParameter& p = *m_Parameter;
    const CameraTransform& goal = p.cameraTransform;
    CameraTransform& current = m_CurrentTransform;
    // Taken before the easing below, because an obstacle eases from the last step's distance
    // instead of the new one.
    const float before = current.distance;
    // The followed point is the top; the focus offset goes in here so that it is turned with the
    // yaw.
    const Vector3 goalOffset = goal.offset + setting.DefaultFocusOffsetFromTop;
    if (p.isMoveImmediately) {
        current.distance = goal.distance;
        current.verticalRot = goal.verticalRot;
        current.horizontalRot = goal.horizontalRot;
        current.fov = goal.fov;
        current.offset = goalOffset;
        m_CurrentTargetPosition = situation.top;
    } else {
        current.distance = Math::Lerp(current.distance, goal.distance, SmoothFactor(dt, setting.SmoothTimeD));
        current.verticalRot = Ease(current.verticalRot, goal.verticalRot, pitchRate);
        current.horizontalRot = Ease(current.horizontalRot, goal.horizontalRot, yawRate);
        current.fov = Math::Lerp(current.fov, goal.fov, SmoothFactor(dt, common.SmoothTimeFOV));
        current.offset = Vector3::Lerp(current.offset, goalOffset, SmoothFactor(dt, setting.SmoothTimeOffset));
        m_CurrentTargetPosition =
            Vector3::Lerp(m_CurrentTargetPosition, situation.top, SmoothFactor(dt, m_CurrentSmoothTimeLookAt));
    }
    current.overrideDistance = goal.overrideDistance;

    // The turn is settled now; only the distance is left to place.
    const Turn& turn = SettledTurn();
    // The cast reaches past the camera by the overtake offset, so that something just behind it is
    // noticed too.
    const Vector3 away = turn.away;
    if (const auto hit =
            BlockingHitAlong(m_CurrentTargetPosition, away, current.distance + common.OvertakeDestinationOffsetD)) {
        // Obstacles are approached smoothly: from 5, with a hit at 4, an offset of 0.5 and a
        // factor of 0.5, the distance becomes 4.25. Other colliders cut it at once, and only when
        // nearer than the camera.
        if (hit->collider->GetSceneObject()->Layer() == OBSTACLE_LAYER)
            current.distance = Math::Lerp(before, hit->distance - common.OvertakeDestinationOffsetD,
                                          SmoothFactor(dt, common.OvertakeTimeD));
        else if (hit->distance < current.distance)
            current.distance = hit->distance;
    }

    const Vector3 offset = turn.offset;
    float placed = current.distance;
    // A negative value means no override. An override places the camera regardless of the hit
    // above, and the kept distance goes to the goal, from where easing resumes once the override
    // ends.
    if (current.overrideDistance >= 0) {
        placed = current.overrideDistance;
        current.distance = goal.distance;
    }
    m_Property->position = m_CurrentTargetPosition + offset + away * placed;
    m_Property->rotation = turn.view;
    m_Property->fov = current.fov;
    UpdateFade(setting, common, placed);
}

// To be called once the yaw, pitch and offset of the current record are final for the step.
// Distance is no part of the key, so shortening it afterwards does not spoil the result.
const FollowCamera::Turn& FollowCamera::SettledTurn() {
    const CameraTransform& current = m_CurrentTransform;
    Turn& turn = m_Turn;
    if (turn.known && SameBits(turn.horizontal, current.horizontalRot) &&
        SameBits(turn.vertical, current.verticalRot) && SameBits(turn.localOffset, current.offset))
        return turn;
    turn.known = true;
    turn.horizontal = current.horizontalRot;
    turn.vertical = current.verticalRot;
    turn.localOffset = current.offset;
    const Quaternion rotation = current.Rotation();
    turn.away = rotation * Vector3::Forward();
    turn.offset = current.horizontalRot * current.offset;
    // `away` runs from the character to the camera, so half a turn about y makes the camera look
    // back.
    turn.view = rotation * CameraCommonParameterSetting::ROTATE_HORIZONTAL_Y_180_DEG();
    return turn;
}

void FollowCamera::UpdateFade(const FollowCameraParameterSetting& setting,
                              const FollowCameraCommonParameterSetting& common, float placedDistance) {
    const float maximum = ClientConfig::GetCameraSettingDistanceMax();
    // Stays 1 when the default distance is at or past the maximum, which also avoids a division by
    // zero. Otherwise a default of 6, a maximum of 10 and a placed distance of 8 give 0.5, halfway
    // between default and battle fades.
    float t = 1;
    if (setting.DefaultDistance < maximum)
        t = (placedDistance - setting.DefaultDistance) / (maximum - setting.DefaultDistance);
    t = Math::Clamp01(t);
    m_CharacterFadeParam = Vector4::Lerp(common.DefaultCharacterFadeParam, common.BattleCharacterFadeParam, t);
    m_ObstacleFadeParam = Vector4::Lerp(common.DefaultObstacleFadeParam, common.BattleObstacleFadeParam, t);
}

} // namespace Velk
