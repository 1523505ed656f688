/*
 * Keeps a collider enabled for a limited time at a fixed spot and reports a hit through onHit,
 * counting the time down in the fixed step.
 */
#include "actors/control/JustStepChecker.h"

#include "actors/control/Step.h"
#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(JustStepChecker) {
    VELK_FIELDS(m_Collider);
}

void JustStepChecker::WhenCreated() {
    if (!m_Collider)
        m_Collider = GetComponent<Collider>();
    ResetParam();
}

void JustStepChecker::SetPosition(Vector3 position) {
    m_Pos = position;
    GetTransform()->SetPosition(position);
}

void JustStepChecker::SetCheckCollider(float checkTime) {
    m_EnableTimeLeft = checkTime;
    if (m_Collider)
        m_Collider->SetEnabled(true);
}

void JustStepChecker::ResetParam() {
    m_EnableTimeLeft = 0;
    if (m_Collider)
        m_Collider->SetEnabled(false);
}

bool JustStepChecker::HitCheck() {
    const Ptr<Step> step = m_StepModule.Pin();
    if (!IsLive() || !step || !step->CanJustAvoidRecheck())
        return false;
    onHit();
    return true;
}

void JustStepChecker::FixedStep() {
    if (!IsLive())
        return;
    // With 0.05 s set and a 0.02 s step, the third step takes the time below zero and disables the
    // collider.
    m_EnableTimeLeft -= Clock::FixedDeltaTime();
    if (m_EnableTimeLeft <= 0)
        ResetParam();
}

void JustStepChecker::AfterFrameStep() {
    // Set again after each frame so that the trigger stays put if a parent has moved it.
    if (IsLive())
        GetTransform()->SetPosition(m_Pos);
}

} // namespace Velk
