/*
 * Applies an episode's shadow distance, shadow map size and render scale to the current render
 * quality, and later restores what was there. The two methods share the saved values, and a saved
 * shadow distance above zero marks that there is something to restore. Each change needs its reset
 * before the next one, because a second change would save the episode's values as the old ones.
 */
#include "episode/stage/EpisodeGraphicsController3D.h"

#include "app/shell/GameManager.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "episode/Episode.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {
namespace {

// A fixed size in the episode's setting wins over the graphics quality; any other value falls back
// to the table.
int32_t WantedResolution(Episode::EpisodeShadowResolution setting, std::size_t quality) {
    switch (setting) {
    case Episode::EpisodeShadowResolution::Low1024:
        return 1024;
    case Episode::EpisodeShadowResolution::Middle2048:
        return 2048;
    case Episode::EpisodeShadowResolution::High4096:
        return 4096;
    default:
        return EpisodeGraphicsController3D::SHADOW_MAP_RESOLUTIONS.at(quality);
    }
}

} // namespace

void EpisodeGraphicsController3D::ChangeGraphicsSetting(const Episode& episode) {
    const VelkQuality quality = GraphicsManager::IsValid() ? GraphicsManager::I()->CurrentQuality() : VelkQuality::None;
    const auto index = static_cast<std::size_t>(ToNumber(quality));
    const Episode::EpisodeShadowResolution setting =
        episode.EpisodeSetting() ? episode.EpisodeSetting()->ShadowSetting : Episode::EpisodeShadowResolution::None;
    // The checked access throws for an index past the table's five entries.
    const float distance = SHADOW_DISTANCES.at(index);
    const int32_t resolution = WantedResolution(setting, index);
    RenderQuality& current = RenderQuality::Current();
    const bool isPrologue = GameManager::IsValid() && GameManager::I()->IsPrologue();
    const bool changeRenderScale = quality == VelkQuality::High || isPrologue;
    // If distance 60 and size 1024 are wanted and already set, nothing is saved, so the reset has
    // nothing to undo. A render scale change always goes on.
    if (!changeRenderScale && current.shadowDistance == distance && current.shadowMapSize == resolution)
        return;
    m_BeforeShadowDistance = current.shadowDistance;
    m_BeforeShadowMapResolution = current.shadowMapSize;
    current.shadowDistance = distance;
    current.shadowMapSize = resolution;
    m_IsChangeRenderScale1080p = changeRenderScale;
    if (changeRenderScale) {
        // Saved only when replaced, which is why the reset checks the flag before it reads this
        // value.
        m_BeforeRenderScale = current.renderScale;
        current.renderScale = GraphicsManager::GetRenderScale(GraphicsManager::Resolution::_1080p);
    }
}

void EpisodeGraphicsController3D::ResetGraphicsSetting() {
    if (m_BeforeShadowDistance <= 0)
        return;
    RenderQuality& current = RenderQuality::Current();
    current.shadowDistance = m_BeforeShadowDistance;
    current.shadowMapSize = m_BeforeShadowMapResolution;
    if (m_IsChangeRenderScale1080p)
        current.renderScale = m_BeforeRenderScale;
    // Clearing the marker makes a repeated reset do nothing, so it cannot overwrite later changes
    // to the quality.
    m_BeforeShadowDistance = 0;
}

} // namespace Velk
