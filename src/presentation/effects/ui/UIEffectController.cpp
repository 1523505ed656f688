/*
 * Plays an effect in one of two ways. A one-shot is handed to the manager and forgotten, so Stop,
 * Pause and Release do not reach it. An attached play goes through TakeInstance, which fetches an
 * instance once and keeps it for later plays. m_IsPlaying records that an attached effect is
 * wanted, and WhenEnabled uses it to start the effect again when its object comes back.
 */
#include "presentation/effects/ui/UIEffectController.h"

#include "engine/particles/ParticleSystem.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectPlacement.h"

namespace Velk {

VELK_REGISTER(UIEffectController) {
    VELK_FIELD(m_EffectName).With(EffectNameAttribute{});
    VELK_FIELDS(m_IsOneShot, m_Parent);
    type.Method("Play", static_cast<void (UIEffectController::*)()>(&UIEffectController::Play));
    VELK_METHODS(Stop, Release);
}

void UIEffectController::Play() {
    m_IsOneShot ? PlayOneShot() : Play(Target());
}

void UIEffectController::Play(bool isOneShot) {
    m_IsOneShot = isOneShot;
    Play();
}

// An instance that is still emitting is left to run, not restarted. One already held also keeps
// its first target; a new target counts only after Release.
void UIEffectController::Play(const Handle<Transform>& target) {
    m_IsPlaying = true;
    TakeInstance(target);
    if (m_EffectHandler && !m_EffectHandler->IsEmitting()) {
        // A pause may have left the instance inactive, so it is activated before it plays.
        m_EffectHandler->GetSceneObject()->SetActive(true);
        m_EffectHandler->Play();
    }
}

// Play comes first because it fetches the instance. The first particle system found is then
// cleared, limited and started again: with a count of 5 it has at most 5 particles, and its first
// burst emits 5. Other systems of the effect run as they are, and the new settings stay on the
// instance.
void UIEffectController::PlayCounted(int count) {
    Play(false);
    const Handle<ParticleSystem> particles =
        m_EffectHandler ? m_EffectHandler->GetSceneObject()->GetComponentInChildren<ParticleSystem>(Inactive::Include)
                        : nullptr;
    if (!particles)
        return;
    particles->Stop(ParticleStop::Clear);
    particles->settings.maxParticles = count;
    if (!particles->settings.bursts.empty())
        particles->settings.bursts.front().count = count;
    particles->Play();
}

void UIEffectController::PlayOneShot() {
    const Handle<EffectManager> manager = EffectManager::I();
    if (!manager)
        return;
    const int hash = EffectManager::NameToHash(m_EffectName);
    // The effect starts at this object's own place even when it follows m_Parent. Only without a
    // parent does it take the scale of the layout.
    const Transform& place = *GetTransform();
    if (m_Parent)
        manager->PlayAndTrackParent(hash, place.Position(), place.Rotation(), Vector3::One(), m_Parent);
    else
        manager->Play(hash, place.Position(), place.Rotation(), place.LossyScale());
}

void UIEffectController::PlayInactive() {
    if (m_IsOneShot)
        return;
    m_IsPlaying = true;
    // WhenEnabled plays only if there is an instance, so it has to be taken now.
    TakeInstance(Target());
}

// Does nothing if an instance is held or the manager is gone. The manager may have no instance to
// give, so callers check m_EffectHandler afterwards.
void UIEffectController::TakeInstance(const Handle<Transform>& target) {
    if (m_EffectHandler || !EffectManager::IsValid())
        return;
    m_EffectHandler = EffectManager::I()->GetEffect(EffectManager::NameToHash(m_EffectName));
    if (m_EffectHandler) {
        m_EffectHandler->SetupTrackTransform(target, target->Position(), target->Rotation(), Vector3::One());
        m_EffectHandler->IsAutoRelease = false;
    }
}

void UIEffectController::Stop(bool clear) {
    // Cleared even if nothing emits, which also cancels a play that PlayInactive prepared.
    m_IsPlaying = false;
    if (IsEmitting())
        m_EffectHandler->Stop(clear);
}

void UIEffectController::Pause(bool keepActive) {
    // Without this, activating the layout again would replay a paused effect through WhenEnabled.
    m_IsPlaying = false;
    if (IsEmitting()) {
        m_EffectHandler->Pause(); // first, or deactivating would stop it
        m_EffectHandler->GetSceneObject()->SetActive(keepActive);
    }
}

// Continues an effect but never starts one: without an emitting instance the call is ignored.
void UIEffectController::Resume(bool keepActive, bool simulate) {
    if (IsEmitting()) {
        m_IsPlaying = true;
        m_EffectHandler->GetSceneObject()->SetActive(keepActive);
        m_EffectHandler->Resume(simulate);
    }
}

void UIEffectController::Release() {
    // The member is emptied before the release, so code that is called back meanwhile, such as a
    // Stop, finds no instance.
    if (const EffectLease effect = std::exchange(m_EffectHandler, nullptr))
        effect->Release();
}

// The instance goes back before its effect is unloaded.
void UIEffectController::Dispose() {
    Release();
    if (EffectManager::IsValid())
        EffectManager::I()->ReleaseEffect(EffectManager::NameToHash(m_EffectName));
}

void UIEffectController::WhenEnabled() {
    if (m_IsPlaying && m_EffectHandler)
        Play();
}

} // namespace Velk
