/*
 * Animates the width of a frame between 0 and the width of a target element. Show and Hide each
 * run a routine that turns elapsed time into a rate through a curve, and ApplyRate turns that rate
 * into a size. Hide works from the size that Show last read.
 */
#include "ingame/hud/UIPreferredSizeExpansionAnimationController.h"

#include "engine/core/Clock.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

VELK_REGISTER(UIPreferredSizeExpansionAnimationController) {
    VELK_FIELDS(m_TargetPreferredSizeUI, m_ExpansionUI, m_OpenCurve, m_OpenDuration, m_CloseCurve, m_CloseDuration);
    VELK_METHODS(Show, Hide, HideImmediately);
}

void UIPreferredSizeExpansionAnimationController::ReadPreferredSize() {
    if (m_TargetPreferredSizeUI)
        m_PreferredSize = m_TargetPreferredSizeUI->Size();
}

void UIPreferredSizeExpansionAnimationController::ApplyRate(float rate) {
    if (m_ExpansionUI)
        m_ExpansionUI->SetSizeDelta({m_PreferredSize.x * rate, m_PreferredSize.y});
}

void UIPreferredSizeExpansionAnimationController::Show() {
    // Stopping the running routine first leaves a single one writing the width when Show and Hide
    // follow each other quickly.
    m_Routine.Stop();
    m_Routine = StartRoutine(ShowRoutine());
}

void UIPreferredSizeExpansionAnimationController::Hide() {
    m_Routine.Stop();
    m_Routine = StartRoutine(HideRoutine());
}

Routine UIPreferredSizeExpansionAnimationController::ShowRoutine() {
    const double start = Clock::Time();
    while (Clock::Time() - start < m_OpenDuration) {
        // Read again on each frame, so the frame follows a target whose size changes while it
        // opens.
        ReadPreferredSize();
        // With the linear curve, 0.05 s into 0.2 s gives 0.25, so a target 200 wide gives a frame
        // 50 wide. A duration of 0 skips the loop and with it the division.
        ApplyRate(m_OpenCurve.Evaluate(static_cast<float>(Clock::Time() - start) / m_OpenDuration));
        co_await NextFrame();
    }
    // The loop ends before it samples the curve's end, so the full width is set here.
    ApplyRate(1);
}

Routine UIPreferredSizeExpansionAnimationController::HideRoutine() {
    const double start = Clock::Time();
    while (Clock::Time() - start < m_CloseDuration) {
        ApplyRate(1 - m_CloseCurve.Evaluate(static_cast<float>(Clock::Time() - start) / m_CloseDuration));
        co_await NextFrame();
    }
    ApplyRate(0);
}

void UIPreferredSizeExpansionAnimationController::AdjustFramePosition() {
    if (!m_TargetPreferredSizeUI || !m_ExpansionUI)
        return;
    const Handle<Transform> parent = m_ExpansionUI->Parent();
    const Vector3 world = m_TargetPreferredSizeUI->Position();
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const Vector2 size = m_TargetPreferredSizeUI->Size();
    const Vector2 pivot = m_ExpansionUI->Pivot();
    // The target's position is taken as its centre. With a width of 200 and a pivot x of 0, the
    // frame moves 100 to the left, which puts its left edge on the target's.
    m_ExpansionUI->SetLocalPosition(
        {local.x + size.x * (pivot.x - 0.5f), local.y + size.y * (pivot.y - 0.5f), m_ExpansionUI->LocalPosition().z});
}

} // namespace Velk
