#pragma once

#include "engine/physics/Collider.h"

namespace Velk {

class Step;

/// A trigger that waits where a step's just-step window opened; an attack that reaches it while live is a just step.
class JustStepChecker : public Component {
public:
    void SetPosition(Vector3 position);
    void SetCheckCollider(float checkTime);
    void ResetParam();
    /// Asked by an attack volume that touches it.
    bool HitCheck();
    void Setup(const Ptr<Step>& stepModule) { m_StepModule = stepModule; }
    bool IsLive() const { return m_EnableTimeLeft > 0; }

    Action<> onHit;

protected:
    void WhenCreated() override;
    void WhenEnabled() override { ResetParam(); }

private:
    VELK_REFLECT(JustStepChecker);
    void FixedStep() override;
    void AfterFrameStep() override;

    Vector3 m_Pos;
    Weak<Step> m_StepModule;
    float m_EnableTimeLeft = 0;
    Handle<Collider> m_Collider;
};

} // namespace Velk
