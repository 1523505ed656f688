/*
 * Drives a teleport point's light and effect, and loads the template object for such points. The
 * light's own intensity is remembered at creation, set to 0 by Initialize, and climbed back to by
 * a routine that Activate starts. Inactivate stops that routine before it darkens the light, so no
 * later frame can brighten it again. The loader keeps its template after the first success and
 * hands the same one to later callers.
 */
#include "ingame/dungeon/DungeonTeleportPoint.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/Clock.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(DungeonTeleportPointObject) {
    VELK_FIELDS(m_PointLight, m_LightOnDuration, m_ActiveEffectName);
}

void DungeonTeleportPointObject::WhenCreated() {
    // This must be read before Initialize, which sets the intensity to 0; otherwise the fade would
    // climb to 0.
    if (m_PointLight)
        m_IntensityCache = m_PointLight->intensity;
}

void DungeonTeleportPointObject::Initialize() {
    Inactivate();
    if (!m_ActiveEffectName.empty() && EffectManager::IsValid())
        EffectManager::I()->LoadEffect(m_ActiveEffectName);
}

void DungeonTeleportPointObject::Inactivate() {
    m_LightOnRoutine.Stop();
    if (m_PointLight)
        m_PointLight->intensity = 0;
    if (m_EffectHandler)
        m_EffectHandler->Release();
    m_EffectHandler = nullptr;
}

void DungeonTeleportPointObject::Activate() {
    // A second activation restarts the fade from 0 instead of running two routines on the same
    // light.
    m_LightOnRoutine.Stop();
    m_LightOnRoutine = StartRoutine(LightOn());
}

Routine DungeonTeleportPointObject::LightOn() {
    // A handler still held from an earlier activation means the effect is not played again.
    if (!m_EffectHandler && !m_ActiveEffectName.empty() && EffectManager::IsValid())
        m_EffectHandler = EffectManager::I()->Play(EffectManager::NameToHash(m_ActiveEffectName),
                                                   GetTransform()->Position(), GetTransform()->Rotation());
    const auto start = static_cast<float>(Engine::Clock::Time());
    const float end = start + m_LightOnDuration;
    // The light rises linearly: with a duration of 2 seconds, half a second in gives a quarter of
    // the intensity. A duration of 0 skips the loop and so the division.
    for (auto now = start; now < end; now = static_cast<float>(Engine::Clock::Time())) {
        if (m_PointLight)
            m_PointLight->intensity = m_IntensityCache * (now - start) / m_LightOnDuration;
        co_await NextFrame();
    }
    // The last frame rarely falls on the exact end, so the full value is set here.
    if (m_PointLight)
        m_PointLight->intensity = m_IntensityCache;
}

Routine DungeonAssetLoader::LoadTeleportPointTemplate(Action<Ptr<SceneObject>> onLoaded) {
    if (!m_TeleportPointTemplate && ResourceManager::IsValid()) {
        std::string name = DungeonTeleportPointObject::TEMPLATE_NAME;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto loading = ResourceManager::I()->Load<SceneObject>(AssetPath::Gimmick::NameData(name));
        co_await loading;
        if (loading->Succeeded())
            m_TeleportPointTemplate = loading->GetValue();
    }
    // The callback also runs after a failed load, with null. The template then stays empty, so the
    // next call tries again.
    onLoaded(m_TeleportPointTemplate);
}

} // namespace Velk
