/*
 * Evaluates each operation's curve at a moment on the animation's clock and hands the result to
 * the bound property. The set passes its calls on to all its behaviours. Initialize has to come
 * first, because relative values and SetDefault use the base that it records.
 */
#include "app/transitions/UITransitionOperationBehaviour.h"

#include "engine/core/Clock.h"

namespace Velk {

void UITransitionOperationBehaviour::Initialize(SceneObject& target) {
    OnInitialize(target);
    if (!m_Disable) {
        m_BaseValue = GetDefaultValue();
    }
}

void UITransitionOperationBehaviour::Apply(float time) {
    if (m_Disable) {
        return;
    }
    // An operation that starts at 0.1 and lasts 0.2 is halfway at time 0.2. If the curve gives 0.5
    // there, a factor of 100 yields 50, or 70 when relative to a base of 20.
    const float progress = (time - m_Operation.StartTime()) / m_Operation.Length();
    const float value = m_Operation.GetCurve().Evaluate(progress) * m_Operation.ScaleFactor();
    ApplyValue(m_Operation.Relative() ? value + m_BaseValue : value);
}

void UITransitionOperationBehaviour::SetDefault() {
    if (!m_Disable) {
        ApplyValue(m_BaseValue);
    }
}

UITransitionOperationBehaviourSet::UITransitionOperationBehaviourSet(
    std::span<const UITransitionOperation> operations) {
    for (const UITransitionOperation& operation : operations) {
        m_Behaviours.push_back(operation.CreateBehaviour());
        m_Length = std::max(m_Length, operation.EndTime());
    }
}

void UITransitionOperationBehaviourSet::Initialize(SceneObject& target) {
    for (const auto& behaviour : m_Behaviours) {
        behaviour->Initialize(target);
    }
}

void UITransitionOperationBehaviourSet::Apply(float time) {
    for (const auto& behaviour : m_Behaviours) {
        behaviour->Apply(time);
    }
}

void UITransitionOperationBehaviourSet::SetDefault() {
    for (const auto& behaviour : m_Behaviours) {
        behaviour->SetDefault();
    }
}

Routine UITransitionOperationBehaviourSet::Play() {
    float time = 0;
    while (time < m_Length) {
        Apply(time);
        time += Clock::DeltaTime();
        co_await NextFrame();
    }
    // The loop stops short of the end, so the final values are applied exactly here. An empty set
    // skips the loop and finishes without waiting a frame.
    Apply(m_Length);
}

} // namespace Velk
