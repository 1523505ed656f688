/*
 * Finds the map settings in its own scene, initialises them and sets the reflection keyword, then
 * updates the reflection surface's height every frame.
 */
#include "presentation/graphics/offline/Prerender.h"

#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"

namespace Velk::Prerender {

VELK_REGISTER(PrerenderManager) {
    VELK_FIELDS(isHighQualityReflection);
}

VELK_REGISTER(PrerenderCharacter) {}

VELK_REGISTER(PrerenderDirectEyeController) {}

VELK_REGISTER(PlayableDirectorFixedFPSController) {}

void PrerenderManager::Init() {
    for (const Handle<SceneObject>& root : GetSceneObject()->GetScene()->Roots()) {
        // The first root that has one wins; later roots are not searched.
        if (!m_MapSetting)
            m_MapSetting = root->GetComponentInChildren<MapSetting>();
    }
    m_MapSetting->Initialize();
    m_MapSetting->SetCameraParamater();
    // Set in both cases, so false also clears a keyword left on earlier.
    Shader::GlobalKeywords().Set("HIGH_QUALITY_REFLECTION", isHighQualityReflection);
}

void PrerenderManager::AfterFrameStep() {
    if (m_MapSetting)
        m_MapSetting->UpdateReflectionSurfaceHeight();
}

} // namespace Velk::Prerender
