#pragma once

#include "app/utility/interpolation/Interpolator.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// Animates the local pose of its scene object. A call with no duration sets the target at once.
class TransformInterpolator : public Component {
public:
    TransformInterpolator& Translate(float duration, Vector3 target, const Curve& ease = {}, Vector3 add = {},
                                     const Curve& addCurve = {});
    /// In angle mode each angle turns the shorter way round.
    TransformInterpolator& Rotate(float duration, Vector3 target, const Curve& ease = {}, Vector3 add = {},
                                  const Curve& addCurve = {}, bool angleMode = false);
    TransformInterpolator& Scaling(float duration, Vector3 target, const Curve& ease = {}, Vector3 add = {},
                                   const Curve& addCurve = {});

    /// From now on faces the target in every frame in which no rotation plays.
    TransformInterpolator& LookAt(Handle<Transform> target);
    TransformInterpolator& LookAt(Vector3 point);

    bool IsPlaying() const;
    /// Starts a routine that lasts while anything plays.
    RoutineHandle Wait();

    bool play = true;

private:
    /// One part of the pose.
    struct Channel {
        bool IsPlaying() const { return interpolator && interpolator->IsPlaying(); }

        void (Transform::*set)(const Vector3&);
        std::unique_ptr<Vector3Interpolator> interpolator = nullptr;
    };

    void UpdateStep() override;
    void Animate(Channel& channel, float duration, Vector3 current, Vector3 target, const Curve& ease, Vector3 add,
                 const Curve& addCurve);
    Routine WaitWhilePlaying();

    Channel m_Translate{&Transform::SetLocalPosition};
    Channel m_Rotate{&Transform::SetLocalEulerAngles};
    Channel m_Scaling{&Transform::SetLocalScale};
    std::variant<Handle<Transform>, Vector3> m_LookAt;
};

} // namespace Velk
