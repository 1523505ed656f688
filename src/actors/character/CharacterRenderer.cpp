#include "actors/character/CharacterRenderer.h"

#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Velk {

namespace {

/// The first wait before a blink, in seconds.
constexpr float FIRST_BLINK_MIN = 2;
constexpr float FIRST_BLINK_MAX = 3;

} // namespace

void CharacterRenderer::SetModel(Handle<SceneObject> main, Handle<SceneObject> sub) {
    m_MainSceneObject = std::move(main);
    m_SubSceneObject = std::move(sub);
    ResetModel();
}

void CharacterRenderer::ResetModel() {
    m_SubRenderers.clear();
    m_MainRenderers.clear();
    m_CachedParticleSystems.clear();
    if (m_SubSceneObject)
        m_SubRenderers = m_SubSceneObject->GetComponentsInChildren<Renderer>(Inactive::Include);
    if (!m_MainSceneObject)
        return;
    // The rider hangs under the main model: its renderers are its own.
    for (const Handle<Renderer>& renderer : m_MainSceneObject->GetComponentsInChildren<Renderer>(Inactive::Include))
        if (std::find(m_SubRenderers.begin(), m_SubRenderers.end(), renderer) == m_SubRenderers.end())
            m_MainRenderers.push_back(renderer);
    m_CachedParticleSystems = m_MainSceneObject->GetComponentsInChildren<ParticleSystem>(Inactive::Skip);
}

void CharacterRenderer::SetVisible(bool visible) {
    m_IsVisible = visible;
    for (const auto* list : {&m_MainRenderers, &m_SubRenderers})
        for (const Handle<Renderer>& renderer : *list)
            if (renderer)
                renderer->SetEnabled(visible);
    for (const Handle<ParticleSystem>& system : m_CachedParticleSystems) {
        if (!system)
            continue;
        if (visible) {
            system->SetEmissionEnabled(true);
            system->Play();
        } else {
            system->Stop(ParticleStop::Clear, WithChildren::Yes);
            system->SetEmissionEnabled(false);
        }
    }
    OnChangeVisible.Invoke(visible);
}

bool CharacterRenderer::IsOnCamera() const {
    return std::any_of(m_MainRenderers.begin(), m_MainRenderers.end(),
                       [](const Handle<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
}

void CharacterRenderer::SetFaceType(CharacterFaceType faceType) {
    if (faceType == m_CurrentFace)
        return;
    m_CurrentFace = faceType;
    SetFace(faceType);
}

void CharacterRenderer::SetFace(CharacterFaceType faceType) {
    if (faceType == CharacterFaceType::None)
        return;
    VELK_PENDING("CharacterRenderer::SetFace: the face sheets and atlases");
}

void CharacterRenderer::UpdateFace() {
    if (m_CurrentFace != CharacterFaceType::BlinkEye)
        return;
    if (m_IntervalTime < 0)
        m_IntervalTime = Engine::Random::Range(FIRST_BLINK_MIN, FIRST_BLINK_MAX);
    m_BlinkEyeTimer += Engine::Clock::DeltaTime();
    if (m_BlinkEyeTimer < m_IntervalTime)
        return;
    VELK_PENDING("CharacterRenderer::UpdateFace: the blink frames of the graphics configuration");
    m_BlinkEyeTimer = 0;
}

void CharacterRenderer::SetOpmonFlash(bool enabled) {
    if (m_OpmonFlashEnabled == enabled)
        return;
    if (enabled)
        VELK_PENDING("CharacterRenderer::SetOpmonFlash: the outline flash");
    m_OpmonFlashEnabled = enabled;
}

void CharacterRenderer::SetAura(bool enabled) {
    if (m_AuraEnabled == enabled)
        return;
    if (enabled)
        VELK_PENDING("CharacterRenderer::SetAura: the aura");
    m_AuraEnabled = enabled;
}

void CharacterRenderer::ResetEmissionColor() {
    if (!m_ChangedEmissionColor)
        return;
    m_ChangedEmissionColor = false;
}

void CharacterRenderer::Update(const Vector3&, float) {
    UpdateFace();
}

void CharacterRenderer::ResetForReuse() {
    SetOpmonFlash(false);
    SetAura(false);
    ResetEmissionColor();
    if (m_MainSceneObject)
        ResetTransparency();
}

void CharacterRenderer::Dispose() {
    m_MainRenderers.clear();
    m_SubRenderers.clear();
    m_CachedParticleSystems.clear();
}

} // namespace Velk
