#pragma once

#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// For its span the character moves along a vector in its own frame, shaped by the curve over the span's time.
class MoveToAnimationCurveEvent final : public AutoGenerate::MoveToAnimationCurveEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(MoveToAnimationCurveEvent);
};

/// Throws the character up: on an arc that comes down on its target, ahead along its facing and no farther than the
/// limit, or else with the event's own velocity; gravity does the rest.
class JumpEvent final : public AutoGenerate::JumpEventAutoGenerate {
public:
    void Begin() override;
    /// The velocity of a jump of that height from `from` that comes down at `target`'s height, `forward` along the
    /// ground by the offset to it but no more than `distanceLimit`; none when the arc has no real rise or fall time,
    /// as for a target above its top or without gravity.
    static std::optional<Vector3> TargetedVelocity(const Vector3& from, const Vector3& forward, const Vector3& target,
                                                   float height, float distanceLimit, float gravity);

private:
    VELK_REFLECT(JumpEvent);
};

/// Places the character at a point of the world.
class MovePositionEvent final : public AutoGenerate::MovePositionEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(MovePositionEvent);
};

} // namespace Velk
