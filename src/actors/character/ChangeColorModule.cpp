/*
 * Blends a colour over time by way of the module's own switch: Start sets the timer and switches
 * on, Update writes the blend and switches off when the time runs out, and OnDeactive drops the
 * subscriptions and may restore the start colour. SetColorChanger comes first, since until its
 * flag is set Update just counts down.
 */
#include "actors/character/ChangeColorModule.h"

#include "actors/appearance/ShaderProperties.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "engine/core/Clock.h"

namespace Velk {

void ChangeColorModule::OnAttach(Character& character) {
    // A death ends a running change only: the module starts off, and each switch on subscribes again.
    m_Character = &character;
}

void ChangeColorModule::SetColorChanger(const Color& startColor, const Color& endColor, PropertyId shaderProperties) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    m_ShaderProperties = shaderProperties;
    m_EnableColorChange = true;
}

void ChangeColorModule::Start(float time, bool isResetOnFinished, bool isResetOnChangeSequence) {
    m_StartTime = time;
    m_TimeLeft = time;
    m_IsResetOnFinished = isResetOnFinished;
    m_IsResetOnChangeSequence = isResetOnChangeSequence;
    if (isResetOnChangeSequence && m_Character) {
        // Removed before it is added, so that a second Start during a run leaves one subscription,
        // not two.
        m_Character->onChangeCurrentSequence.RemoveAll(this);
        m_Character->onChangeCurrentSequence.Add(this, [this] { SetActive(false); });
        m_IsResetOnFinished = true;
    }
    SetActive(true);
}

void ChangeColorModule::OnActive() {
    if (m_Character) {
        m_Character->onDied.RemoveAll(this);
        m_Character->onDied.Add(this, [this] { SetActive(false); });
    }
}

void ChangeColorModule::Update() {
    m_TimeLeft -= Clock::DeltaTime();
    if (m_EnableColorChange && m_Character) {
        // With a time of 2 and 0.5 left, progress is 1 - 0.25 = 0.75. A time of 0 goes straight to
        // the end colour, and the clamp holds the last step at 1 when the time left is negative.
        const float progress = m_StartTime > 0 ? std::clamp(1 - m_TimeLeft / m_StartTime, 0.0f, 1.0f) : 1.0f;
        if (m_ShaderProperties == ShaderProperties::EmissionColor())
            m_Character->GetCharacterRenderer()->SetEmissionColor(Color::Lerp(m_StartColor, m_EndColor, progress));
    }
    if (m_TimeLeft <= 0)
        SetActive(false);
}

void ChangeColorModule::OnDeactive() {
    if (!m_Character)
        return;
    if (m_IsResetOnFinished && m_ShaderProperties == ShaderProperties::EmissionColor())
        m_Character->GetCharacterRenderer()->SetEmissionColor(m_StartColor);
    m_Character->onDied.RemoveAll(this);
    if (m_IsResetOnChangeSequence)
        m_Character->onChangeCurrentSequence.RemoveAll(this);
}

} // namespace Velk
