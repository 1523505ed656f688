/*
 * Passes the field m_Progress on to the picture's material, and plays and stops the particle
 * systems beneath it. FieldsWritten makes the link, sending the new value on whenever it is
 * called. PlayAnimation starts the clip alone; particles start through PlayEffect.
 */
#include "app/sceneui/windows/UIScreenEffect.h"

#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/render/Material.h"

namespace Velk {

VELK_REGISTER(UIScreenEffect) {
    VELK_FIELDS(m_Progress, m_Clip);
    VELK_METHODS(PlayEffect, StopEffect);
}

void UIScreenEffect::WhenCreated() {
    RawImage::WhenCreated();
    m_AnimationPlayer = GetComponent<SimpleAnimationPlayer>();
    // Collected once, inactive ones included; systems added later are not played or stopped from
    // here.
    m_ParticleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void UIScreenEffect::FieldsWritten() {
    RawImage::FieldsWritten();
    UpdateProgress();
}

void UIScreenEffect::UpdateProgress() {
    // The default UI material is left untouched, so the progress shows only with a material of the
    // picture's own.
    if (GetMaterial() != Material::DefaultUi())
        GetMaterial()->SetFloat("_Progress", m_Progress);
}

void UIScreenEffect::PlayAnimation(const Action<>& onComplete) {
    m_AnimationPlayer->Play(m_Clip, SimpleAnimationPlayer::DEFAULT_FADE, 1, 0, onComplete);
}

void UIScreenEffect::PlayEffect() {
    for (const Handle<ParticleSystem>& particles : m_ParticleSystems)
        particles->Play();
}

void UIScreenEffect::StopEffect() {
    for (const Handle<ParticleSystem>& particles : m_ParticleSystems) {
        // Particles age only while their system runs, so a paused one is set going before the stop
        // lets them live out.
        if (particles->IsPaused())
            particles->Play();
        particles->Stop(ParticleStop::LetLiveOut);
    }
}

} // namespace Velk
