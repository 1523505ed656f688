#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Turns one neck bone of a model toward a target while a sequence asks it to: each turn eases over the rotate time
/// and is capped at the limit angle; the next aim waits until a turn is done.
class RotateNeck final : public Component {
public:
    /// Aims at the controlled player character, from a straight neck.
    void Initialize();
    void SetTarget(Handle<Transform> target) { m_TargetTransform = std::move(target); }

    Handle<Transform> m_NeckTransform;
    float m_LimitAngle = 60;
    float m_RotateTime = 0.1f;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(RotateNeck);
    void AfterFrameStep() override;

    Handle<Transform> m_Transform;
    Quaternion m_NeckRotate;
    Handle<Transform> m_TargetTransform;
    float m_TargetAngle = 0;
    float m_BeforeAngle = 0;
    float m_ElapsedTime = 0;
    bool m_IsLeft = false;
};

/// Lets the character's `RotateNeck` turn its neck toward the controlled player while the event lasts.
class RotateNeckEvent final : public AutoGenerate::RotateNeckEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(RotateNeckEvent);

    Handle<RotateNeck> m_Component;
};

} // namespace Velk
