#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Floats4.h"

#include <cmath>

namespace Engine::Detail {

inline constexpr Quaternion NO_TURN;
inline constexpr Vector3 NO_STEP;

/// What `Quaternion::Lerp` gives from no turn to `rotation` by the whole share, worked out without its products of the
/// first rotation's parts with no share, which are zeros.
inline Quaternion WholeShareOf(Quaternion rotation) {
    const Quaternion none;
    const float sign = Math::Sign(Quaternion::Dot(none, rotation));
    return Quaternion(0 + rotation.x * sign, 0 + rotation.y * sign, 0 + rotation.z * sign, 0 + rotation.w * sign)
        .Normalized();
}

/// Whether each part of a movement is finite: the sum of each part less itself is zero, which is undefined otherwise.
inline bool IsFinite(const Vector3& step) {
    const Vector3 noughts = step - step;
    return (noughts.x + noughts.y) + noughts.z == 0;
}

/// Joins a clip's own movement that `IsFinite`, which a clip played alone mostly knows already, to `pending` in place,
/// as `JoinedWhole` joins it. Mostly nothing is pending, which then takes the movement alone and keeps its no turn.
[[gnu::always_inline]] inline void JoinWholeFinite(RootDelta& pending, const RootDelta& own) {
    const auto isNone = [](const Quaternion& rotation) { return SameBits<sizeof(Quaternion)>(&rotation, &NO_TURN); };
    const Vector3& step = own.position;
    if (isNone(pending.rotation) && isNone(own.rotation) && SameBits<sizeof(Vector3)>(&pending.position, &NO_STEP)) {
        pending.position = {0 + step.x, 0 + step.y, 0 + step.z};
        return;
    }
    pending = pending.Then({Vector3::Lerp({}, step, 1), WholeShareOf(own.rotation)});
}

/// The motion pending once a clip's own motion has joined it, when the clip is the first that counts and so takes the
/// whole share: `pending.Then({Vector3::Lerp({}, own.position, 1), Quaternion::Lerp({}, own.rotation, 1)})`, to the
/// bit. A clip played alone mostly joins no motion yet, and a walk or a run mostly moves without turning: turned by
/// none, each part of a finite movement is kept but for the sign of a zero, which adding it to zero makes positive.
/// Inline, as every character that moves by its clip joins its motion so on every frame.
[[gnu::always_inline]] inline RootDelta JoinedWhole(const RootDelta& pending, const RootDelta& own) {
    if (IsFinite(own.position)) {
        RootDelta joined = pending;
        JoinWholeFinite(joined, own);
        return joined;
    }
    return pending.Then({Vector3::Lerp({}, own.position, 1), WholeShareOf(own.rotation)});
}

} // namespace Engine::Detail
