/*
 * Builds the ready-made tweens that move, turn, scale, punch and shake a transform. Each function
 * pairs a functor that reads a vector of the transform, or one axis of it, with one that writes
 * it, and hands both to To, Punch or Shake, which start the tween. The reader runs when the tween
 * begins, after any delay, so the start is the value found then and not the one at the call. No
 * state is kept here.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

/// The getter and the setter of one of a transform's vectors.
template <auto Get>
auto Reader(const Handle<Transform>& target) {
    // The handle is captured by value, as the functor lives on in the tween after the caller's
    // reference has gone.
    return [target] { return Vector3(((*target).*Get)()); };
}

template <auto Set>
auto Writer(const Handle<Transform>& target) {
    return [target](Vector3 value) { ((*target).*Set)(value); };
}

/// Reads angles as the equal ones that are nearest to the goal.
template <auto Get>
auto ReaderNear(const Handle<Transform>& target, Vector3 goal) {
    return [target, goal] {
        Vector3 angles = ((*target).*Get)();
        for (int axis = 0; axis < 3; ++axis) {
            // DeltaAngle gives the signed shorter way from the read angle to the goal, and going
            // back by it from the goal lands on an equal angle. Read 350 with a goal of 10: the
            // way is 20, so the start becomes -10 and the tween crosses 20 degrees.
            angles[axis] = goal[axis] - Math::DeltaAngle(angles[axis], goal[axis]);
        }
        return angles;
    };
}

} // namespace

Ptr<Tween> Move(const Handle<Transform>& target, Vector3 position, float duration) {
    return To(target, Reader<&Transform::Position>(target), Writer<&Transform::SetPosition>(target), position,
              duration);
}

Ptr<Tween> LocalMove(const Handle<Transform>& target, Vector3 position, float duration) {
    return To(target, Reader<&Transform::LocalPosition>(target), Writer<&Transform::SetLocalPosition>(target), position,
              duration);
}

Ptr<Tween> LocalMoveAxis(const Handle<Transform>& target, int axis, float position, float duration) {
    const auto set = [target, axis](float value) {
        // The whole vector is read afresh at every write and one component replaced, so tweens on
        // the other axes keep what they have written.
        Vector3 moved = target->LocalPosition();
        moved[axis] = value;
        target->SetLocalPosition(moved);
    };
    return To(target, [target, axis] { return target->LocalPosition()[axis]; }, set, position, duration);
}

Ptr<Tween> Scale(const Handle<Transform>& target, Vector3 scale, float duration) {
    return To(target, Reader<&Transform::LocalScale>(target), Writer<&Transform::SetLocalScale>(target), scale,
              duration);
}

Ptr<Tween> Rotate(const Handle<Transform>& target, Vector3 angles, float duration, RotateMode mode) {
    // The plain reader leaves the angles as they are: from 350 to 10 the tween turns back through
    // 340 degrees.
    if (mode == RotateMode::FastBeyond360)
        return To(target, Reader<&Transform::EulerAngles>(target), Writer<&Transform::SetEulerAngles>(target), angles,
                  duration);
    return To(target, ReaderNear<&Transform::EulerAngles>(target, angles), Writer<&Transform::SetEulerAngles>(target),
              angles, duration);
}

Ptr<Tween> LocalRotate(const Handle<Transform>& target, Vector3 angles, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return To(target, Reader<&Transform::LocalEulerAngles>(target), Writer<&Transform::SetLocalEulerAngles>(target),
                  angles, duration);
    return To(target, ReaderNear<&Transform::LocalEulerAngles>(target, angles),
              Writer<&Transform::SetLocalEulerAngles>(target), angles, duration);
}

Ptr<Tween> PunchPosition(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing) {
    return Punch(target, Reader<&Transform::LocalPosition>(target), Writer<&Transform::SetLocalPosition>(target),
                 strength, duration, swing);
}

Ptr<Tween> ShakePosition(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing) {
    return Shake(target, Reader<&Transform::LocalPosition>(target), Writer<&Transform::SetLocalPosition>(target),
                 strength, duration, swing);
}

Ptr<Tween> PunchScale(const Handle<Transform>& target, Vector3 strength, float duration, Swing swing) {
    return Punch(target, Reader<&Transform::LocalScale>(target), Writer<&Transform::SetLocalScale>(target), strength,
                 duration, swing);
}

} // namespace Engine::Tweens
